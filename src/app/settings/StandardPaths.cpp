#include "app/settings/StandardPaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace zeb::interface {
namespace {

QStandardPaths::StandardLocation location(int standardLocation)
{
    return static_cast<QStandardPaths::StandardLocation>(standardLocation);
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

} // namespace zeb::interface
