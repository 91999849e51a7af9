/*
 * Answers questions about files and folders: where Qt's standard locations lie, whether something
 * exists there, and whether a file could be written. The write check resolves symbolic links,
 * looks at the folder and the kind of file, and then tries a real open, returning a message plus
 * the system's error number. Folder creation returns the same kind of number, with 0 for success,
 * and writeCause sorts such numbers into causes a caller can tell apart.
 */
#include "settings/StandardPaths.h"

#include "settings/RetryInterrupted.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeb::interface {
namespace {

QStandardPaths::StandardLocation location(int standardLocation)
{
    // The number is not checked, so callers must pass a value of Qt's StandardLocation.
    return static_cast<QStandardPaths::StandardLocation>(standardLocation);
}

// The text of a problem, its error number kept in number.
QString problem(int& number, int errorNumber, const QString& text)
{
    number = errorNumber;
    return text;
}

QString openProblem(const QString& path, int& number)
{
    // Asked before the open, because O_CREAT may make the file and the answer decides whether it
    // is removed again.
    const bool existed = QFileInfo::exists(path);
    const QByteArray name = QFile::encodeName(path);
    // Without O_TRUNC an existing file keeps its content. O_CLOEXEC keeps the handle out of
    // programs started meanwhile.
    const int handle
        = retryInterrupted([&] { return ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666); });
    if (handle < 0) {
        // Saved at once, since building the message may make calls that change errno.
        const int error = errno;
        return problem(number, error, QStringLiteral("cannot open '%1' for writing: %2").arg(path, qt_error_string(error)));
    }
    close(handle);
    if (!existed)
        unlink(name.constData());
    return QString();
}

// Why no file can be made in folder; empty when one can.
QString folderProblem(const QString& folder, int& number)
{
    const QByteArray name = QFile::encodeName(folder);
    // Making an entry in a folder needs both write and search permission. AT_EACCESS tests with
    // the effective user, as a real open would, where the plain check uses the real one.
    if (retryInterrupted([&] { return faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS); }) == 0)
        return QString();
    const int error = errno;
    return problem(number, error,
        QStringLiteral("cannot make a file in the folder '%1': %2").arg(folder, qt_error_string(error)));
}

// The system's error number of why no file can be made below folder: 0 for
// a folder, ENOTDIR for anything else that stands there, else what looking
// it up answered (ENOENT, ENOTDIR where a part of its path is a file, ELOOP).
int notAFolder(const QString& folder)
{
    struct stat status {};
    // stat follows symbolic links, so a link to a folder counts as a folder.
    if (stat(QFile::encodeName(folder).constData(), &status) != 0)
        return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

} // namespace

StandardPaths::StandardPaths(QObject* parent)
    : QObject(parent)
{
}

StandardPaths* StandardPaths::instance()
{
    static StandardPaths* const paths = new StandardPaths();
    return paths;
}

QString StandardPaths::writeProblem(const QUrl& url, int* errorNumber)
{
    int ignored = 0;
    // Lets the rest write the number without testing for null; without a caller's variable it
    // lands in a local one.
    int& number = errorNumber ? *errorNumber : ignored;
    number = 0;
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return problem(number, ENOENT, QStringLiteral("'%1' is no local file").arg(url.toString()));
    const QString requested = url.toLocalFile();
    // Must come before the trial open: O_CREAT would make the link's missing target, and the
    // unlink after it would remove the link itself.
    if (isDanglingLink(requested))
        return problem(number, ENOENT,
            QStringLiteral("cannot write '%1': it is a symbolic link that leads to no file").arg(requested));
    // From here on the link's end counts: for a link in one folder to a file in another, the
    // second folder is the one checked.
    const QString path = linkEnd(requested);
    QFileInfo file(path);
    // exists() is asked both before and after the trial open, and a cached answer would hide what
    // changed between them.
    file.setCaching(false);
    if (const int error = notAFolder(file.absolutePath())) {
        const QString folder = error == ENOENT
            ? QStringLiteral("the folder '%1' does not exist").arg(file.absolutePath())
            : QStringLiteral("'%1' is no folder: %2").arg(file.absolutePath(), qt_error_string(error));
        return problem(number, error, QStringLiteral("cannot write '%1': ").arg(path) + folder);
    }
    // Has to precede the open, because opening a named pipe for writing waits until something
    // reads from it. Both numbers lead to NotARegularFile in writeCause.
    if (file.exists() && !file.isFile())
        return problem(number, file.isDir() ? EISDIR : ENXIO,
            QStringLiteral("cannot write '%1': it is no regular file").arg(path));
    const QString openFailure = openProblem(path, number);
    // A file still missing here was new: the trial made and removed it, which shows that the
    // folder accepts files. An existing file proves only itself, so its folder is tested next.
    if (!openFailure.isEmpty() || !file.exists())
        return openFailure;
    return folderProblem(file.absolutePath(), number);
}

QString StandardPaths::linkEnd(const QString& path)
{
    // canonicalFilePath is empty for a path that does not exist, so the name of a new file comes
    // back unchanged.
    const QString end = QFileInfo(path).canonicalFilePath();
    return end.isEmpty() ? path : end;
}

bool StandardPaths::isDanglingLink(const QString& path)
{
    const QFileInfo info(path);
    // isSymLink looks at the link itself, exists at what it leads to; a link that loops counts as
    // dangling as well.
    return info.isSymLink() && !info.exists();
}

QStringList StandardPaths::standardLocations(int standardLocation) const
{
    return QStandardPaths::standardLocations(location(standardLocation));
}

QString StandardPaths::writableLocation(int standardLocation) const
{
    const QString path = QStandardPaths::writableLocation(location(standardLocation));
    if (path.isEmpty())
        qDebug().noquote() << "Could not determine standard location for location type" << standardLocation;
    return path;
}

QString StandardPaths::displayName(int standardLocation) const
{
    return QStandardPaths::displayName(location(standardLocation));
}

QUrl StandardPaths::fileUrl(int standardLocation, const QString& fileName) const
{
    const QString folder = writableLocation(standardLocation);
    // Without this an unknown location would put the file directly below the root, as "/" plus its
    // name.
    if (folder.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(folder + "/" + fileName);
}

QUrl StandardPaths::workingDirUrl(const QString& fileName) const
{
    // A file name that is already absolute stays as it is.
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName));
}

QString StandardPaths::localFile(const QUrl& url) const
{
    return url.toLocalFile();
}

bool StandardPaths::exists(int standardLocation) const
{
    const QString folder = writableLocation(standardLocation);
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    return info.exists() && info.isDir();
}

bool StandardPaths::exists(int standardLocation, const QString& fileName) const
{
    const QUrl url = fileUrl(standardLocation, fileName);
    return !url.isEmpty() && exists(url.toLocalFile());
}

bool StandardPaths::exists(const QString& path) const
{
    const QFileInfo info(path);
    // Only a regular file, or a link to one, counts; a folder of that name gives false.
    return info.exists() && info.isFile();
}

int StandardPaths::makeFolder(const QString& path)
{
    // Cleaning removes ".." and a trailing slash; with the slash left on, path() would return the
    // folder itself instead of its parent.
    const QFileInfo folder(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (folder.isDir())
        return 0;
    const QString parent = folder.path();
    // Parents are made first. For "/a/b/c" where only "/a" exists, the calls go up to "/a", then
    // make "/a/b" and "/a/b/c". The root is its own parent and ends the climb. Parents made before
    // a failure stay.
    if (parent != folder.filePath()) {
        if (const int error = makeFolder(parent))
            return error;
    }
    // The process's umask takes its bits away from 0777.
    if (::mkdir(QFile::encodeName(folder.filePath()).constData(), 0777) == 0)
        return 0;
    const int error = errno;
    // Something stands there already: a folder made meanwhile, a file, or a
    // symbolic link that leads nowhere or round in a loop.
    return error == EEXIST ? notAFolder(folder.filePath()) : error;
}

int StandardPaths::makeLocation(int standardLocation) const
{
    const QString folder = writableLocation(standardLocation);
    // A location without a path is reported as ENOENT, the number for something that does not
    // exist.
    return folder.isEmpty() ? ENOENT : makeFolder(folder);
}

bool StandardPaths::folderExists(const QUrl& fileUrl) const
{
    // Tests the folder that holds the file, not the file: for "/a/b.txt" it looks for "/a".
    return fileUrl.isLocalFile() && QFileInfo(fileUrl.toLocalFile()).absoluteDir().exists();
}

bool StandardPaths::leadsNowhere(const QUrl& fileUrl) const
{
    return fileUrl.isLocalFile() && isDanglingLink(fileUrl.toLocalFile());
}

int StandardPaths::writeCause(int errorNumber) const
{
    // Numbers with the same meaning for the user share a cause, such as a full disk and a used-up
    // quota. Unlisted ones, ENOENT and 0 among them, give OtherCause, so success must be sorted
    // out beforehand.
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return DiskFull;
    case EACCES:
    case EPERM:
        return NoPermission;
    case EISDIR:
    case ENXIO:
        return NotARegularFile;
    case EFBIG:
        return FileTooLarge;
    case EROFS:
        return ReadOnlyFileSystem;
    case ENAMETOOLONG:
        return NameTooLong;
    case EMFILE:
    case ENFILE:
        return TooManyOpenFiles;
    case ETXTBSY:
        return RunningProgram;
    case ENOTDIR:
        return PathThroughFile;
    case ELOOP:
        return LinkLoop;
    default:
        return OtherCause;
    }
}

} // namespace zeb::interface
