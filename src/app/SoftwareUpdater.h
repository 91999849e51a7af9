#ifndef QUARIX_APP_SOFTWAREUPDATER_H
#define QUARIX_APP_SOFTWAREUPDATER_H

#include <QJsonObject>
#include <QObject>
#include <QString>

class QVersionNumber;

namespace zeb::app {
class HttpGet;
}

namespace zeb::interface {

// Asks the update endpoint for its JSON manifest and answers from the
// manifest's platform object: whether the running version is the newest,
// whether it may no longer be used, the newest version, its download page
// and the change log in the user's language.
// Life cycle: check() starts a request; its answer replaces the held
// manifest when it is readable and keeps the earlier one otherwise. The
// last check started decides: a check abandons the request of one still
// running, whose answer (a redirection included) then changes nothing, so
// no earlier failure shows while it runs.
class SoftwareUpdater : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(int logLength READ logLength WRITE setLogLength NOTIFY logLengthChanged)
    Q_PROPERTY(bool isLatest READ isLatest NOTIFY isLatestChanged)
    Q_PROPERTY(bool isObsolete READ isObsolete NOTIFY isObsoleteChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(QString changeLog READ changeLog NOTIFY changeLogChanged)
    Q_PROPERTY(QString downloadLink READ downloadLink NOTIFY downloadLinkChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY latestVersionChanged)
    Q_PROPERTY(QString debugLog READ debugLog WRITE setDebugLog NOTIFY debugLogChanged)

public:
    explicit SoftwareUpdater(QObject* parent = nullptr);
    ~SoftwareUpdater() override;

    QString url() const;
    int timeout() const;
    int logLength() const;
    // The manifest's "latest" is not above the running version; true
    // without a manifest.
    bool isLatest() const;
    // The running version is below the manifest's "min".
    bool isObsolete() const;
    bool connected() const;
    bool checking() const;
    // "v<version>\n<text>\n\n" for at most logLength versions with a text in
    // the user's language or in English, newest version first.
    QString changeLog() const;
    // The manifest's "download" when it is an absolute http(s) address,
    // else empty: the obsolete dialog opens it without asking.
    QString downloadLink() const;
    // "latest" as version text ("3.01" reads "3.1").
    QString latestVersion() const;
    QString debugLog() const;
    void setUrl(const QString& value);
    void setTimeout(int milliseconds);
    void setLogLength(int value);
    void setDebugLog(const QString& value);

public slots:
    void check();
    // Handles the finished request that sends it; ignores an abandoned one.
    void onReply();

signals:
    void urlChanged();
    void timeoutChanged();
    void connectedChanged();
    void isLatestChanged();
    void isObsoleteChanged();
    void checkingChanged();
    void logLengthChanged();
    void changeLogChanged();
    void downloadLinkChanged();
    void latestVersionChanged();
    void debugLogChanged();

private:
    void request();
    void logAbort(const app::HttpGet& reply);
    bool followRedirect(const app::HttpGet& reply);
    void readManifest(const QByteArray& body);
    void fail(const QString& entry);
    QVersionNumber manifestVersion(const QString& key) const;
    void appendDebugLog(const QString& text);

    QString m_debugLog;
    QString m_url;
    int m_timeout = 10000;
    bool m_connected = false;
    bool m_checking = false;
    int m_logLength = 6;
    QJsonObject m_manifest;
    // Redirections followed since the last check() from outside.
    int m_redirects = 0;
    // The request whose answer counts; null when none runs.
    app::HttpGet* m_request = nullptr;
};

} // namespace zeb::interface

#endif
