// What a replaced file and its temporary file may be read by, and which
// group they belong to.

#include "OrdinaryUser.h"
#include "projectfile/FileReplacement.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using zeb::interface::FileReplacement;
using zeb::interface::WriteError;

namespace {

struct stat statusOf(const QString& path)
{
    struct stat status {};
    lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

mode_t modeOf(const QString& path)
{
    return statusOf(path).st_mode & 07777;
}

void makeFile(const QString& path, mode_t mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the old file\n");
    file.close();
    chmod(QFile::encodeName(path).constData(), mode);
}

// The file mode mask of the process while it lives.
class FileModeMask
{
public:
    explicit FileModeMask(mode_t mask) : m_previous(umask(mask)) {}
    ~FileModeMask() { umask(m_previous); }
    FileModeMask(const FileModeMask&) = delete;
    FileModeMask& operator=(const FileModeMask&) = delete;

private:
    mode_t m_previous;
};

// A group other than the process's own that it may give a file: any for
// root, else one of the user's further groups; -1 when there is none.
gid_t anotherGroup()
{
    if (geteuid() == 0)
        return getegid() + 4242;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    getgroups(static_cast<int>(groups.size()), groups.data());
    for (const gid_t group : groups) {
        if (group != getegid())
            return group;
    }
    return static_cast<gid_t>(-1);
}

struct ModeCase
{
    mode_t old;
    mode_t mask;
    // The file's mode after the replacement.
    mode_t replaced;
};

void PrintTo(const ModeCase& item, std::ostream* out)
{
    *out << std::oct << "old " << item.old << ", mask " << item.mask << std::dec;
}

class ReplacementMode : public testing::TestWithParam<ModeCase>
{
};

// While the new content is written nobody but its owner may read it, however
// open the old file and the file mode mask are; afterwards the file has the
// old file's permissions, and a new file those the mask leaves.
TEST_P(ReplacementMode, TemporaryFileIsTheOwnersAloneUntilItTakesThePlace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("house.cantilever.qxt");
    if (GetParam().old != 0)
        makeFile(path, GetParam().old);
    const FileModeMask mask(GetParam().mask);
    FileReplacement replacement(path);
    WriteError error;
    ASSERT_TRUE(replacement.open(error)) << error.text.toStdString();
    ASSERT_EQ(replacement.file().write("the new file\n"), 13);
    EXPECT_EQ(modeOf(path + ".part"), mode_t{0600});
    ASSERT_TRUE(replacement.commit(error)) << error.text.toStdString();
    EXPECT_EQ(modeOf(path), GetParam().replaced);
}

// "Old0600Mask022", "NewMask027".
std::string modeCaseName(const testing::TestParamInfo<ModeCase>& info)
{
    const auto octal = [](mode_t mode) { return QString::number(mode, 8).rightJustified(4, '0').toStdString(); };
    const std::string file = info.param.old == 0 ? "New" : "Old" + octal(info.param.old);
    return file + "Mask" + octal(info.param.mask).substr(1);
}

INSTANTIATE_TEST_SUITE_P(FileReplacement, ReplacementMode,
    testing::Values(ModeCase{0644, 022, 0644}, ModeCase{0664, 002, 0664}, ModeCase{0600, 022, 0600},
                    ModeCase{0, 022, 0644}, ModeCase{0, 027, 0640}),
    modeCaseName);

// A colleague in the file's group saves the project in the shared folder:
// the file stays in its group.
TEST(FileReplacement, ReplacedFileKeepsItsGroup)
{
    const gid_t group = anotherGroup();
    if (group == static_cast<gid_t>(-1))
        GTEST_SKIP() << "this process may give a file no other group";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("house.cantilever.qxt");
    makeFile(path, 0660);
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), static_cast<uid_t>(-1), group), 0);
    FileReplacement replacement(path);
    WriteError error;
    ASSERT_TRUE(replacement.open(error)) << error.text.toStdString();
    ASSERT_TRUE(replacement.commit(error)) << error.text.toStdString();
    EXPECT_EQ(statusOf(path).st_gid, group);
    EXPECT_EQ(modeOf(path), mode_t{0660});
}

// Saved by a user who is not in the file's group, the file is replaced all
// the same, in the user's own group.
TEST(FileReplacement, FileOfAGroupTheUserIsNotInIsReplacedInTheUsersGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes a file of a group that the ordinary user is not in";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("house.cantilever.qxt");
    makeFile(path, 0666);
    const QStringList said = quarix::test::runAsOrdinaryUser(folder.path(), [&] {
        FileReplacement replacement(path);
        WriteError error;
        const bool replaced = replacement.open(error) && replacement.commit(error);
        return QStringList{replaced ? "replaced" : error.text, QString::number(statusOf(path).st_gid == getegid())};
    });
    EXPECT_EQ(said, QStringList({"replaced", "1"}));
}

} // namespace
