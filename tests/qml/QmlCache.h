#ifndef QUARIX_TESTS_QML_QMLCACHE_H
#define QUARIX_TESTS_QML_QMLCACHE_H

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QQmlFile>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace quarix::test {

// Qt's cache of the QML it compiles at run time. The engine compiles a QML
// file that has no compiled form built into the program when it first loads
// it, and keeps the result in the folder qmlcache of the cache location,
// named by the SHA-1 of the file's path (":/..." for a resource). QML reaches
// it as the singleton QmlCache of the module QuarixTest.
class QmlCache : public QObject
{
    Q_OBJECT

public:
    static QmlCache* instance()
    {
        static auto* cache = new QmlCache();
        return cache;
    }

    // Empties the cache, so that what holds() finds was compiled since.
    Q_INVOKABLE bool clear() const { return QDir(folder()).removeRecursively(); }

    // Whether the engine compiled the file at run time.
    Q_INVOKABLE bool holds(const QUrl& url) const
    {
        const QString path = QQmlFile::urlToLocalFileOrQrc(url);
        const QByteArray name = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
        return QFileInfo::exists(folder() + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1Char('.')
                                 + QFileInfo(path).suffix() + QLatin1Char('c'));
    }

    // The QML files of a resource folder, such as ":/pages", as qrc URLs.
    Q_INVOKABLE QStringList resourceFiles(const QString& folder) const
    {
        QStringList urls;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.qml")}, QDir::Files))
            urls.append(QStringLiteral("qrc") + folder + QLatin1Char('/') + name);
        return urls;
    }

private:
    QmlCache() = default;

    static QString folder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/qmlcache");
    }
};

} // namespace quarix::test

#endif
