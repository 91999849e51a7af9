/*
 * Answers where files belong and whether a URL can be written. The location calls cast an int to
 * Qt's enum and, where one writable folder is needed, go through writableLocation, whose empty
 * string means failure and becomes an empty URL or false further up. writeProblem is the core of
 * the write test: it checks URL form, link, folder and file kind before it touches the disk with a
 * real open, and an empty text means that no obstacle was found. isWritable only asks whether that
 * text is empty.
 */
#include "app/settings/StandardPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace zeb::interface {
namespace {

QStandardPaths::StandardLocation location(int standardLocation)
{
    return static_cast<QStandardPaths::StandardLocation>(standardLocation);
}

// Tests by opening the file, since that also meets obstacles which permission bits do not show.
// Append keeps the content; WriteOnly alone would truncate the file.
QString openProblem(const QString& path)
{
    // Must be asked before the open, which creates a missing file. Only a file that this probe
    // made may be removed again; asked later, the answer would be true for both.
    const bool existed = QFileInfo::exists(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return QStringLiteral("cannot open '%1' for writing: %2").arg(path, file.errorString());
    file.close();
    if (!existed)
        file.remove();
    return QString();
}

// Why no file can be made in folder; empty when one can.
QString folderProblem(const QString& folder)
{
    // AT_EACCESS checks the effective user, as a real open does. Making an entry in a folder takes
    // both write and search permission.
    if (faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return QString();
    return QStringLiteral("cannot make a file in the folder '%1': %2").arg(folder, qt_error_string(errno));
}

} // namespace

StandardPaths::StandardPaths(QObject* parent)
    : QObject(parent)
{
}

// Made on the first call and never deleted, so the pointer stays valid until the process ends.
StandardPaths* StandardPaths::instance()
{
    static StandardPaths* const paths = new StandardPaths();
    return paths;
}

QString StandardPaths::writeProblem(const QUrl& url)
{
    if (!url.isLocalFile() || url.toLocalFile().isEmpty())
        return QStringLiteral("'%1' is no local file").arg(url.toString());
    const QString requested = url.toLocalFile();
    // Must come before linkEnd, which hands a dangling link back unchanged; the probe would then
    // follow the link and create its target.
    if (isDanglingLink(requested))
        return QStringLiteral("cannot write '%1': it is a symbolic link that leads to no file").arg(requested);
    const QString path = linkEnd(requested);
    QFileInfo file(path);
    // The file is asked for again after the probe, so a cached answer from before it must not be
    // used.
    file.setCaching(false);
    if (!file.absoluteDir().exists())
        return QStringLiteral("cannot write '%1': the folder '%2' does not exist").arg(path, file.absolutePath());
    if (file.exists() && !file.isFile())
        return QStringLiteral("cannot write '%1': it is no regular file").arg(path);
    const QString problem = openProblem(path);
    // If the file does not exist after the probe, the probe has already shown that the folder
    // takes a new file. Only an existing file still needs the folder check, because it can be
    // writable in a folder that admits no new one.
    if (!problem.isEmpty() || !file.exists())
        return problem;
    return folderProblem(file.absolutePath());
}

QString StandardPaths::linkEnd(const QString& path)
{
    // canonicalFilePath is empty for a path that does not exist, so a new file keeps the path as
    // given.
    const QString end = QFileInfo(path).canonicalFilePath();
    return end.isEmpty() ? path : end;
}

bool StandardPaths::isDanglingLink(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows the link, so a link that does not "exist" is one whose target is missing.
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
    if (folder.isEmpty())
        return QUrl();
    return QUrl::fromLocalFile(folder + "/" + fileName);
}

QUrl StandardPaths::workingDirUrl(const QString& fileName) const
{
    // A relative name is resolved against the current directory at the time of the call; an
    // absolute one stays as it is.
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
    return info.exists() && info.isFile();
}

bool StandardPaths::folderExists(const QUrl& fileUrl) const
{
    // Looks at the parent folder only; the file itself need not exist.
    return fileUrl.isLocalFile() && QFileInfo(fileUrl.toLocalFile()).absoluteDir().exists();
}

bool StandardPaths::isWritable(const QUrl& fileUrl) const
{
    return writeProblem(fileUrl).isEmpty();
}

bool StandardPaths::leadsNowhere(const QUrl& fileUrl) const
{
    return fileUrl.isLocalFile() && isDanglingLink(fileUrl.toLocalFile());
}

} // namespace zeb::interface
