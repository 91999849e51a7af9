/*
 * Runs StandardPaths against a real file system below a temporary folder that each test gets anew.
 * The fixture points the cache location at a subfolder it does not create, so a test makes that
 * folder itself when it needs one. The tests follow a path from its making as a URL, through the
 * checks for existence and the trial for writing, to the error number and the cause that
 * writeCause makes of it. Where Qt's messages matter, collect gathers them in g_messages while a
 * call runs, and the former handler is put back before the checks.
 */
#include "settings/StandardPaths.h"

#include "FileSystemLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <utility>

using zeb::interface::StandardPaths;

namespace {

// Qt takes the message handler as a plain function pointer, which carries no state, so the
// messages have to go to a global; SetUp empties it for each test.
QStringList g_messages;

// Keeps the text only, whatever the message type, and passes nothing on, so a gathered message
// does not show up in the test output.
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages.append(message);
}

class StandardPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(home.isValid());
        // The environment belongs to the whole process, so each test sets the variable again to
        // its own folder. The folder "cache" is only named here, not made.
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
        g_messages.clear();
    }

    // GoogleTest makes one fixture object per test, and the destructor of QTemporaryDir removes
    // the folder with its contents, so files of one test are not seen by the next.
    QTemporaryDir home;
    StandardPaths paths;
};

// An empty name is still joined with a separator: "<home>/cache", "/" and "" give "<home>/cache/".
TEST_F(StandardPathsTest, FileUrlWithEmptyNameEndsWithSlash)
{
    const QUrl url = paths.fileUrl(StandardPaths::GenericCacheLocation, "");
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_TRUE(url.toLocalFile().endsWith("/"));
    EXPECT_EQ(url.toLocalFile(), home.filePath("cache") + "/");
}

// fileUrl only composes a path: it neither needs nor makes the folders in it. With a location
// alone exists asks for the folder, with a name as well it asks for a file in it.
TEST_F(StandardPathsTest, MissingFolderDoesNotExistButHasAUrl)
{
    EXPECT_FALSE(paths.exists(StandardPaths::GenericCacheLocation));
    EXPECT_EQ(paths.fileUrl(StandardPaths::GenericCacheLocation, "a/b.txt").toLocalFile(),
              home.filePath("cache") + "/a/b.txt");
    EXPECT_FALSE(paths.exists(StandardPaths::GenericCacheLocation, "a/b.txt"));
}

TEST_F(StandardPathsTest, FoldersAreNotFiles)
{
    ASSERT_TRUE(QDir().mkpath(home.filePath("cache/sub")));
    EXPECT_TRUE(paths.exists(StandardPaths::GenericCacheLocation));
    // An empty name leads to the location folder itself, which is there but is no file, hence
    // false where the call above gives true.
    EXPECT_FALSE(paths.exists(StandardPaths::GenericCacheLocation, ""));
    EXPECT_FALSE(paths.exists(StandardPaths::GenericCacheLocation, "sub"));
    EXPECT_FALSE(paths.exists(home.filePath("cache/sub")));
}

TEST_F(StandardPathsTest, ExistingFileIsFound)
{
    ASSERT_TRUE(QDir().mkpath(home.filePath("cache")));
    QFile file(home.filePath("cache/data.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(paths.exists(StandardPaths::GenericCacheLocation, "data.txt"));
    EXPECT_TRUE(paths.exists(home.filePath("cache/data.txt")));
    // localFile undoes fileUrl, so a location and a name survive the way through a URL unchanged.
    EXPECT_EQ(paths.localFile(paths.fileUrl(StandardPaths::GenericCacheLocation, "data.txt")),
              home.filePath("cache/data.txt"));
}

// The trial leaves an existing file as it was and no new one behind.
TEST_F(StandardPathsTest, WritableTargetsStayAsTheyWere)
{
    const QString existing = home.filePath("report.pdf");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old report");
    file.close();
    const QString fresh = home.filePath("fresh.pdf");

    // An empty result means that the target can be written.
    EXPECT_EQ(StandardPaths::writeProblem(QUrl::fromLocalFile(existing)), QString());
    EXPECT_EQ(StandardPaths::writeProblem(QUrl::fromLocalFile(fresh)), QString());

    // Reading the old text back shows that the trial did not truncate the file; a check for
    // existence alone would miss that.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old report"));
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST_F(StandardPathsTest, UnwritableTargetsNameTheirProblem)
{
    // The helper gives an empty string where no folder can be closed to this process. GTEST_SKIP
    // leaves the test at once, so everything below runs only where such a folder was made.
    const QString unwritable = quarix::test::unwritableFolder(home.path());
    if (unwritable.isEmpty())
        GTEST_SKIP() << "this process can write everywhere";
    const QUrl locked = QUrl::fromLocalFile(unwritable + "/report.pdf");
    const QUrl missing = QUrl::fromLocalFile(home.filePath("missing/report.pdf"));

    // Only the start is compared, because the end of the message is the system's own text for the
    // error.
    EXPECT_TRUE(StandardPaths::writeProblem(locked).startsWith("cannot open '" + locked.toLocalFile() + "' for writing: "))
        << StandardPaths::writeProblem(locked).toStdString();
    // folderExists takes the URL of a file and answers for the folder that holds it: true here
    // although nothing can be written there, false for the missing one below.
    EXPECT_TRUE(paths.folderExists(locked));
    EXPECT_EQ(StandardPaths::writeProblem(missing), "cannot write '" + missing.toLocalFile() + "': the folder '"
                                                         + home.filePath("missing") + "' does not exist");
    EXPECT_FALSE(paths.folderExists(missing));
    int errorNumber = 0;
    // The target is itself a folder. The error number reported beside the text is what writeCause
    // needs to find the matching cause.
    EXPECT_EQ(StandardPaths::writeProblem(QUrl::fromLocalFile(home.path()), &errorNumber),
              "cannot write '" + home.path() + "': it is no regular file");
    EXPECT_EQ(paths.writeCause(errorNumber), StandardPaths::NotARegularFile);
    EXPECT_EQ(StandardPaths::writeProblem(QUrl("https://www.morvane.example/a.pdf")),
              "'https://www.morvane.example/a.pdf' is no local file");
    EXPECT_FALSE(paths.folderExists(QUrl("https://www.morvane.example/a.pdf")));
}

// A folder that does not exist is named in a message that fills each of its
// places, without a warning of Qt's.
TEST_F(StandardPathsTest, AMissingFolderIsNamedWithoutAWarning)
{
    const QUrl missing = QUrl::fromLocalFile(home.filePath("missing/report.pdf"));
    int errorNumber = 0;
    // The handler is in place for this one call only, so messages from the set-up or the checks
    // cannot end up in the list. QString::arg, for one, warns when it has an argument but no place
    // marker left for it.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QString problem = StandardPaths::writeProblem(missing, &errorNumber);
    qInstallMessageHandler(previous);

    EXPECT_EQ(problem, "cannot write '" + missing.toLocalFile() + "': the folder '" + home.filePath("missing")
                           + "' does not exist");
    // writeCause has no cause of its own for ENOENT and answers OtherCause, so a missing folder
    // has to be told by folderExists or by this number.
    EXPECT_EQ(errorNumber, ENOENT);
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join("\n").toStdString();
}

// A file, or a loop of symbolic links, where the path needs a folder: the
// system's error number, never a folder that does not exist.
TEST_F(StandardPathsTest, AFileOrALoopInTheFoldersPlaceIsNamedByTheSystem)
{
    QFile blocker(home.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The link names itself as its target, so following it never ends and the system gives up with
    // ELOOP.
    ASSERT_TRUE(QFile::link(home.filePath("loop"), home.filePath("loop")));
    // The message names the folder right above the target, even when the obstacle lies higher up:
    // for "file/below" it is "<home>/file/below", although "file" is what blocks the way. The
    // first entry spells out std::pair to give the list its element type.
    for (const auto& [folder, expected] : {std::pair{"file", ENOTDIR}, {"file/below", ENOTDIR}, {"loop", ELOOP}}) {
        const QUrl below = QUrl::fromLocalFile(home.filePath(folder) + "/report.pdf");
        int errorNumber = 0;
        EXPECT_EQ(StandardPaths::writeProblem(below, &errorNumber),
            "cannot write '" + below.toLocalFile() + "': '" + home.filePath(folder) + "' is no folder: "
                + qt_error_string(expected));
        EXPECT_EQ(errorNumber, expected) << folder;
    }
}

// A folder is made with the missing ones above it; what stops it is named
// by the system's error number, a file in its way as ENOTDIR.
TEST_F(StandardPathsTest, MakeFolderGivesTheSystemsCause)
{
    const QString nested = home.filePath("cache/a/b");
    // 0 means success, any other result is an error number. The second call below finds the folder
    // in place and has to give 0 as well.
    EXPECT_EQ(StandardPaths::makeFolder(nested), 0);
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_EQ(StandardPaths::makeFolder(nested), 0);

    QFile blocker(home.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A bare mkdir on a name already taken by a file reports EEXIST; ENOTDIR is expected here, as
    // for a path that leads through the file.
    EXPECT_EQ(StandardPaths::makeFolder(home.filePath("file")), ENOTDIR);
    EXPECT_EQ(StandardPaths::makeFolder(home.filePath("file/below")), ENOTDIR);
    ASSERT_TRUE(QFile::link(home.filePath("loop"), home.filePath("loop")));
    EXPECT_EQ(StandardPaths::makeFolder(home.filePath("loop")), ELOOP);
    EXPECT_EQ(StandardPaths::makeFolder(home.filePath("loop/below")), ELOOP);
    // The link's target is never made. The name is taken but leads nowhere, so the folder below it
    // cannot be made and the missing target is not created instead.
    ASSERT_TRUE(QFile::link(home.filePath("nowhere"), home.filePath("dangling")));
    EXPECT_EQ(StandardPaths::makeFolder(home.filePath("dangling/below")), ENOENT);

    EXPECT_EQ(paths.makeLocation(StandardPaths::GenericCacheLocation), 0);
    EXPECT_TRUE(paths.exists(StandardPaths::GenericCacheLocation));
    // 99 is no location type, so there is no path to make; the result is still an error number and
    // not 0.
    EXPECT_EQ(paths.makeLocation(99), ENOENT);

    const QString unwritable = quarix::test::unwritableFolder(home.path());
    if (unwritable.isEmpty())
        GTEST_SKIP() << "this process can write everywhere";
    // Two levels are missing below the closed folder. The check goes through writeCause, so EACCES
    // and EPERM both pass, and the last line makes sure that no half-made path stays behind.
    const int refused = StandardPaths::makeFolder(unwritable + "/cache/sub");
    EXPECT_EQ(paths.writeCause(refused), StandardPaths::NoPermission) << std::strerror(refused);
    EXPECT_FALSE(QFileInfo(unwritable + "/cache").exists());
}

TEST_F(StandardPathsTest, UnknownTypeGivesEmptyAndOneMessagePerCall)
{
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    // Each of the four calls must log exactly once, even if one of them uses another internally.
    // The results are kept in variables, because the checks run only after the old handler is
    // back.
    const QString location = paths.writableLocation(99);
    const QUrl url = paths.fileUrl(99, "x");
    const bool folder = paths.exists(99);
    const bool file = paths.exists(99, "x");
    qInstallMessageHandler(previous);

    EXPECT_EQ(location, QString());
    EXPECT_TRUE(url.isEmpty());
    EXPECT_FALSE(folder);
    EXPECT_FALSE(file);
    const QString expected = "Could not determine standard location for location type 99";
    EXPECT_EQ(g_messages, QStringList({expected, expected, expected, expected}));
}

// A viewer started from another folder needs the absolute address of a file
// that the program names relative to its working directory.
TEST_F(StandardPathsTest, WorkingDirUrlIsAbsolute)
{
    // The working directory belongs to the whole process, so it is put back before the checks. The
    // URL has to be made while the temporary folder is current; the named file need not exist.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(home.path()));
    const QUrl url = paths.workingDirUrl("LicenseQX.rtf");
    QDir::setCurrent(before);
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_EQ(url.toLocalFile(), QDir(home.path()).absoluteFilePath("LicenseQX.rtf"));
}

// The numbers are those of QStandardPaths in Qt 5, where both names share the value 9. Callers may
// pass plain integers, as the tests do with 99, so renumbering would change what such calls mean.
TEST(StandardPathsEnum, AppLocalDataSharesTheDataValue)
{
    EXPECT_EQ(StandardPaths::AppLocalDataLocation, 9);
    EXPECT_EQ(StandardPaths::DataLocation, 9);
    EXPECT_EQ(StandardPaths::AppConfigLocation, 18);
}

// The page tells a full disk, a missing permission, a name that holds no
// regular file, the file-size limit, a read-only file system, a name too
// long, too many open files and a running program by the error number the
// write failed with; every other error by what the write could not do.
TEST_F(StandardPathsTest, WriteCausesFollowTheErrorNumber)
{
    // Several numbers can share a cause, as ENOSPC and EDQUOT both mean a full disk to the user.
    // ENXIO is what opening a socket, or a pipe without a reader, can give. 0, which is no error,
    // also ends in OtherCause.
    const std::pair<int, StandardPaths::WriteCause> causes[] = {{ENOSPC, StandardPaths::DiskFull},
        {EDQUOT, StandardPaths::DiskFull}, {EACCES, StandardPaths::NoPermission},
        {EPERM, StandardPaths::NoPermission}, {EISDIR, StandardPaths::NotARegularFile},
        {ENXIO, StandardPaths::NotARegularFile}, {EFBIG, StandardPaths::FileTooLarge},
        {EROFS, StandardPaths::ReadOnlyFileSystem}, {ENAMETOOLONG, StandardPaths::NameTooLong},
        {EMFILE, StandardPaths::TooManyOpenFiles}, {ENFILE, StandardPaths::TooManyOpenFiles},
        {ETXTBSY, StandardPaths::RunningProgram}, {ENOTDIR, StandardPaths::PathThroughFile},
        {ELOOP, StandardPaths::LinkLoop}, {EIO, StandardPaths::OtherCause}, {ENOENT, StandardPaths::OtherCause},
        {0, StandardPaths::OtherCause}};
    for (const auto& [number, cause] : causes)
        EXPECT_EQ(paths.writeCause(number), cause) << qt_error_string(number).toStdString();
}

} // namespace
