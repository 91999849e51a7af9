#include "FileSystemLimits.h"
#include "OrdinaryUser.h"
#include "ReplacementCases.h"
#include "settings/StandardPaths.h"
#include "projectfile/PageObjects.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>

#include <dlfcn.h>

using quarix::test::ReplacementCase;
using zeb::interface::RectangularGeometry;
using zeb::interface::StandardPaths;
using zeb::interface::TextFileIO;

namespace {

// How many of the next calls of rename fail as a signal interrupting them
// makes them fail, before they touched anything.
int renamesToInterrupt = 0;

} // namespace

// The system's rename, which the save calls, in place of the C library's
// for the whole test program: a rename interrupted by a signal cannot be
// brought about for real on a local file system.
extern "C" int rename(const char* from, const char* to) noexcept
{
    if (renamesToInterrupt > 0) {
        --renamesToInterrupt;
        errno = EINTR;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return system(from, to);
}

namespace {

// A project saved over "target" as the user would: its result, the save's
// error text, what the page is then told against the file and the cause it
// gives of the failure.
QStringList save(const QString& folder, long fileSizeLimit)
{
    const QUrl url = QUrl::fromLocalFile(QDir(folder).filePath("target"));
    BalconyPage<RectangularGeometry> page("cantilever");
    TextFileIO io;
    std::unique_ptr<quarix::test::FileSizeLimit> limit;
    if (fileSizeLimit > 0)
        limit = std::make_unique<quarix::test::FileSizeLimit>(fileSizeLimit);
    const bool saved = page.save(io, url);
    limit.reset();
    return {saved ? "saved" : "refused", io.err(), StandardPaths::writeProblem(url),
            QString::number(StandardPaths::instance()->writeCause(io.writeError()))};
}

QStringList saveOver(const QString& folder, const ReplacementCase& replacement)
{
    replacement.arrange(folder);
    return save(folder, replacement.fileSizeLimit);
}

void expectSaid(const QStringList& said, const QString& folder, const ReplacementCase& replacement)
{
    ASSERT_EQ(said.size(), 4) << said.join('\n').toStdString();
    EXPECT_EQ(said[0].toStdString(), replacement.saved ? "saved" : "refused");
    if (replacement.saved) {
        EXPECT_EQ(said[1], "");
    } else {
        const QString failed = "failed to write '" + QDir(folder).filePath("target") + "': ";
        EXPECT_TRUE(said[1].startsWith(failed)) << said[1].toStdString();
        EXPECT_TRUE(said[1].contains(replacement.saveError)) << said[1].toStdString();
    }
    EXPECT_EQ(said[2].isEmpty(), QString(replacement.problem).isEmpty()) << said[2].toStdString();
    EXPECT_TRUE(said[2].contains(replacement.problem)) << said[2].toStdString();
    EXPECT_EQ(said[3].toInt(), replacement.cause);
    EXPECT_EQ(quarix::test::replacement::describe(folder).join('\n').toStdString(),
        replacement.afterwards.join('\n').toStdString());
}

class SaveReplacement : public testing::TestWithParam<ReplacementCase>
{
};

TEST_P(SaveReplacement, KeepsWhatTheUserProtectedAndFollowsNoPlantedLink)
{
    const ReplacementCase& replacement = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    const QStringList said
        = quarix::test::runAsOrdinaryUser(folder.path(), [&] { return saveOver(folder.path(), replacement); });

    expectSaid(said, folder.path(), replacement);
    chmod(QFile::encodeName(folder.path()).constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(TextFileIO, SaveReplacement, testing::ValuesIn(quarix::test::replacementCases));

// A rename that a signal interrupts, as one on a network file system may
// be, is made again: the save succeeds and the new file takes the old one's
// place, with its permissions, and no temporary file is left.
TEST(SaveReplacement, MakesAnInterruptedRenameAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    quarix::test::replacement::makeFile(folder.path(), "target", quarix::test::replacement::oldText, 0640);

    renamesToInterrupt = 1;
    const QStringList said = save(folder.path(), 0);
    const int interruptionsLeft = renamesToInterrupt;
    renamesToInterrupt = 0;

    EXPECT_EQ(interruptionsLeft, 0);
    ASSERT_EQ(said.size(), 4) << said.join('\n').toStdString();
    EXPECT_EQ(said[0].toStdString(), "saved");
    EXPECT_EQ(said[1].toStdString(), "");
    EXPECT_EQ(quarix::test::replacement::describe(folder.path()).join('\n').toStdString(), "target: new 640");
}

// A folder that everybody may write to but only owners remove from (the
// sticky bit, as /tmp) holds another user's file that everybody may write:
// the file may not be replaced, and the page says that a permission is
// missing, not that the disk may be full.
TEST(SaveReplacement, AnotherUsersFileInAStickyFolderIsRefusedForWantOfPermission)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root gives the ordinary user a folder with another user's file";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString shared = folder.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    chmod(QFile::encodeName(shared).constData(), 01777);
    quarix::test::replacement::makeFile(shared, "target", quarix::test::replacement::oldText, 0666);

    const QStringList said = quarix::test::runAsOrdinaryUser(folder.path(), [&] { return save(shared, 0); });

    ASSERT_EQ(said.size(), 4) << said.join('\n').toStdString();
    EXPECT_EQ(said[0], "refused");
    EXPECT_TRUE(said[1].contains("Operation not permitted")) << said[1].toStdString();
    EXPECT_EQ(said[3].toInt(), StandardPaths::NoPermission);
    EXPECT_EQ(quarix::test::replacement::describe(shared), QStringList("target: old 666"));
}

// A name that the system takes, but not with the ending ".part" of the
// temporary file added: the save is refused before anything is written, and
// the page says that the name is too long.
TEST(SaveReplacement, ANameWithoutRoomForTheTemporaryEndingIsTooLong)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QUrl url = QUrl::fromLocalFile(QDir(folder.path()).filePath(QString(NAME_MAX - 2, 'n')));
    BalconyPage<RectangularGeometry> page("cantilever");
    TextFileIO io;

    EXPECT_FALSE(page.save(io, url));

    EXPECT_EQ(StandardPaths::instance()->writeCause(io.writeError()), StandardPaths::NameTooLong);
    EXPECT_EQ(quarix::test::replacement::describe(folder.path()), QStringList());
}

// A folder, a pipe, a socket or a device, made by the test's own user (root
// where the tests run as root), under the target's name: the save is refused
// both for that user and for an ordinary one.
class SpecialFileSave : public testing::TestWithParam<std::tuple<ReplacementCase, bool>>
{
};

TEST_P(SpecialFileSave, IsRefusedAndLeavesItAsItWas)
{
    const auto& [replacement, asOrdinaryUser] = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList said;
    const auto saveHere = [&] { return save(folder.path(), 0); };
    if (!quarix::test::writeOverSpecialFile(folder.path(), replacement, asOrdinaryUser, saveHere, said))
        GTEST_SKIP() << "this process may not make a device";

    expectSaid(said, folder.path(), replacement);
}

INSTANTIATE_TEST_SUITE_P(TextFileIO, SpecialFileSave,
    testing::Combine(testing::ValuesIn(quarix::test::specialFileCases), testing::Bool()),
    quarix::test::specialFileTestName);

} // namespace
