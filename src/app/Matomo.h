#ifndef QUARIX_APP_MATOMO_H
#define QUARIX_APP_MATOMO_H

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QUrlQuery>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>

namespace zeb::app {

class HttpGet;

// Usage-analytics client speaking the Matomo HTTP tracking interface: one GET
// per message, all data in query items. Messages wait in a first-in,
// first-out queue and are sent one after the other from a repeating timer;
// only a 2xx answer removes a message, anything else keeps it for the next
// tick until it is more than four hours old. An answer is never inflated nor
// kept: one larger than 64 KiB, head and body together, or not finished
// within 15 s, is ended, and its connection closed.
// Life cycle: the timer runs from construction; startAnalytics configures
// and enables the one client; once locked, new messages are dropped.
class Matomo : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString appName READ appName WRITE setAppName NOTIFY appNameChanged)
    Q_PROPERTY(QString appVersion READ appVersion WRITE setAppVersion NOTIFY appVersionChanged)
    Q_PROPERTY(QString trackingURL READ trackingURL WRITE setTrackingURL NOTIFY trackingURLChanged)
    Q_PROPERTY(QString trackingID READ trackingID WRITE setTrackingID NOTIFY trackingIDChanged)
    Q_PROPERTY(QString screenRes READ screenRes WRITE setScreenRes NOTIFY screenResChanged)
    Q_PROPERTY(QString debugLog READ debugLog WRITE setDebugLog NOTIFY debugLogChanged)
    Q_PROPERTY(QString clientID READ clientID WRITE setClientID NOTIFY clientIDChanged)
    Q_PROPERTY(int sendInterval READ sendInterval WRITE setSendInterval NOTIFY sendIntervalChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
    Q_PROPERTY(bool debug READ debug WRITE setDebug NOTIFY debugChanged)

public:
    // One queued message: its query items are complete when it is queued.
    struct Message
    {
        QUrlQuery query;
        QDateTime time;
    };
    using Clock = std::function<QDateTime()>;

    explicit Matomo(QObject* parent = nullptr);
    ~Matomo() override;

    // The process-wide client. It is never deleted, so it outlives every QML engine.
    static Matomo* instance();

    void classBegin() override;
    void componentComplete() override;

    QString appName() const;
    QString appVersion() const;
    QString trackingURL() const;
    QString trackingID() const;
    QString screenRes() const;
    QString debugLog() const;
    QString clientID() const;
    int sendInterval() const;
    bool isSending() const;
    bool enabled() const;
    bool locked() const;
    bool debug() const;
    void setAppName(const QString& value);
    void setAppVersion(const QString& value);
    void setTrackingURL(const QString& value);
    void setTrackingID(const QString& value);
    void setScreenRes(const QString& value);
    void setDebugLog(const QString& value);
    // A value of 16 or more characters gives its first 16; anything shorter
    // gives a new random id of 16 hex digits. Always emits.
    void setClientID(const QString& value);
    void setSendInterval(int milliseconds);
    void setEnabled(bool value);
    void setLocked(bool value);
    void setDebug(bool value);

    // Lets a cycle under way go on with the next message at once; otherwise
    // the timer starts the next cycle.
    void startSending();
    // "MORVANE/<version> (<system>; <locale>; <app>/<version>) ..." of the
    // application object's name and version.
    QString userAgent() const;
    // "Macintosh " on macOS, then the pretty product name, "; " and the CPU architecture.
    static QString systemName();
    // The system locale's name in lower case with "-", e.g. "de-ch".
    static QString localeName();
    // The local time that stamps and ages messages; tests replace it.
    void setClock(Clock clock);
    // How long a request may take before it is aborted; tests shorten it.
    void setReplyTimeout(int milliseconds);

public slots:
    void postMessage();
    void postMessageFinished();
    void sendEvent(const QString& category, const QString& action, const QString& label = QString(),
                   const QVariant& value = QVariant());
    void sendTiming(const QString& action, const QString& label, int time);
    void sendException(const QString& action, const QString& errorMessage, int errorCode = 0);
    void sendPageView(const QString& page);
    void sendExternalPageView(const QString& link);
    void sendCustomVariable(uint id, const QString& name, const QString& value);

signals:
    void appNameChanged();
    void appVersionChanged();
    void trackingURLChanged();
    void trackingIDChanged();
    void clientIDChanged();
    void screenResChanged();
    void sendIntervalChanged();
    void isSendingChanged(bool isSending);
    void enabledChanged();
    void lockedChanged();
    void debugChanged();
    void debugLogChanged();
    void postNextMessage();

private:
    void initialize();
    QUrlQuery baseQuery() const;
    void enqueue(const QUrlQuery& query);
    void dropStaleMessages();
    void send(const std::shared_ptr<const Message>& message);
    // Says why a request was ended: too large or too slow.
    void logAbort(const HttpGet& reply);
    bool removeFromQueue(const std::shared_ptr<const Message>& message);
    void endCycleOnEmptyQueue();
    void setSending(bool sending);
    void appendDebugLog(const QString& text);
    void log(const QString& line) const;

    QString m_appName;
    QString m_appVersion;
    QString m_trackingURL;
    QString m_trackingID;
    QString m_clientID;
    QString m_screenRes = QStringLiteral("666x666");
    QString m_debugLog = QStringLiteral("<p>Matomo debug log</p>");
    std::deque<std::shared_ptr<const Message>> m_queue;
    // The message each outstanding request carries, so that its answer
    // completes that message and no other.
    QHash<HttpGet*, std::shared_ptr<const Message>> m_requests;
    QTimer m_sendTimer;
    bool m_isSending = false;
    bool m_enabled = false;
    bool m_locked = false;
    bool m_debug = false;
    int m_replyTimeout = 15000;
    Clock m_clock;
};

} // namespace zeb::app

#endif
