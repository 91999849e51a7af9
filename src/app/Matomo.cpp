/*
 * Builds usage messages as ready-made query strings and sends them to a tracking server one at a
 * time. The public send methods start from baseQuery and end in enqueue, which stamps and queues
 * the message. A timer tick runs postMessage, which requests the front message;
 * postMessageFinished removes it after a 2xx status and emits postNextMessage, which runs
 * postMessage again at once. The timer rests during such a cycle and starts again when the queue
 * is empty, the client is disabled or a request fails. m_requests ties each open request to its
 * message.
 */
#include "app/Matomo.h"

#include "app/HttpGet.h"
#include "settings/Identity.h"
#include "settings/Logger.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSysInfo>
#include <QTime>
#include <QUuid>

#include <algorithm>

namespace zeb::app {
namespace {

constexpr int initialInterval = 30000;
// In milliseconds: 4 * 60 * 60 * 1000 = 14,400,000. The comparison is strict, so a message of
// exactly this age is still sent.
constexpr qint64 maximumAge = 4 * 60 * 60 * 1000;
constexpr int clientIdLength = 16;
// The endpoint answers with nothing or a tiny image; an answer beyond this,
// its head counted with its body, is none of its.
constexpr qint64 maximumReplyBytes = 64 * 1024;
// The tracking server's reports group visits by this Qt version text.
const QString reportedQtVersion = QStringLiteral("51210");

// Values go in fully percent-encoded: Qt's query class would leave "+"
// as it is (a form-reading server takes it for a blank) and read "%41" in a
// label as an escape.
void addItem(QUrlQuery& query, const QString& key, const QString& value)
{
    // A label "a+b" becomes "a%2Bb" and "%41" becomes "%2541". The encoded text is plain ASCII, so
    // fromLatin1 loses nothing.
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

Matomo::Matomo(QObject* parent)
    : QObject(parent)
    , m_clock(&QDateTime::currentDateTime)
{
    // An empty value is too short to keep, so this draws a random id, and baseQuery has one even
    // if none is ever set.
    setClientID(QString());
    initialize();
}

// A send cycle under way gets one more step; the requests it leaves are
// abandoned, their connections closed and their answers never handled.
Matomo::~Matomo()
{
    // Comes before the list is taken, because the step it may trigger can add one more request,
    // which must be deleted too.
    startSending();
    const QList<HttpGet*> requests = m_requests.keys();
    m_requests.clear();
    qDeleteAll(requests);
}

Matomo* Matomo::instance()
{
    // The timer belongs to the thread of the first call, which needs a running event loop for the
    // ticks to arrive.
    static Matomo* const client = new Matomo();
    return client;
}

void Matomo::classBegin() {}

void Matomo::componentComplete() {}

QString Matomo::appName() const { return m_appName; }

QString Matomo::appVersion() const { return m_appVersion; }

QString Matomo::trackingURL() const { return m_trackingURL; }

QString Matomo::trackingID() const { return m_trackingID; }

QString Matomo::screenRes() const { return m_screenRes; }

QString Matomo::debugLog() const { return m_debugLog; }

QString Matomo::clientID() const { return m_clientID; }

int Matomo::sendInterval() const { return m_sendTimer.interval(); }

bool Matomo::isSending() const { return m_isSending; }

bool Matomo::enabled() const { return m_enabled; }

bool Matomo::locked() const { return m_locked; }

bool Matomo::debug() const { return m_debug; }

void Matomo::setAppName(const QString& value)
{
    if (value == m_appName)
        return;
    m_appName = value;
    emit appNameChanged();
}

void Matomo::setAppVersion(const QString& value)
{
    if (value == m_appVersion)
        return;
    m_appVersion = value;
    emit appVersionChanged();
}

// The address is read when a message is sent, so messages already queued go to the new one. The
// tracking id, in contrast, is fixed in a message when it is built.
void Matomo::setTrackingURL(const QString& value)
{
    if (value == m_trackingURL)
        return;
    m_trackingURL = value;
    emit trackingURLChanged();
}

void Matomo::setTrackingID(const QString& value)
{
    if (value == m_trackingID)
        return;
    m_trackingID = value;
    emit trackingIDChanged();
}

void Matomo::setScreenRes(const QString& value)
{
    if (value == m_screenRes)
        return;
    m_screenRes = value;
    emit screenResChanged();
}

void Matomo::setDebugLog(const QString& value)
{
    if (value == m_debugLog)
        return;
    m_debugLog = value;
    emit debugLogChanged();
}

void Matomo::setClientID(const QString& value)
{
    if (value.size() >= clientIdLength) {
        m_clientID = value.left(clientIdLength);
    } else {
        // The old id, a fresh UUID and the current millisecond are hashed; MD5 gives 32 hex
        // digits, of which the first 16 are kept.
        const QString seed = m_clientID + QUuid::createUuid().toString() + QString::number(QTime::currentTime().msec());
        const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Md5).toHex();
        m_clientID = QString::fromLatin1(digest.left(clientIdLength));
    }
    emit clientIDChanged();
}

void Matomo::setSendInterval(int milliseconds)
{
    if (milliseconds == m_sendTimer.interval())
        return;
    // On a running timer this starts the wait afresh with the new interval; during a send cycle
    // the timer is stopped, and the interval counts from its next start.
    m_sendTimer.setInterval(milliseconds);
    emit sendIntervalChanged();
}

// Switching off does not empty the queue at once; the next postMessage does. Messages queued while
// disabled survive if the client is enabled before that.
void Matomo::setEnabled(bool value)
{
    if (value == m_enabled)
        return;
    m_enabled = value;
    emit enabledChanged();
}

// Only enqueue looks at this flag, so messages queued before locking are still sent.
void Matomo::setLocked(bool value)
{
    if (value == m_locked)
        return;
    m_locked = value;
    emit lockedChanged();
}

void Matomo::setDebug(bool value)
{
    if (value == m_debug)
        return;
    m_debug = value;
    emit debugChanged();
}

void Matomo::startSending()
{
    appendDebugLog(QStringLiteral("Start sending"));
    log(QStringLiteral("[M] start sending"));
    if (!m_isSending)
        return;
    log(QStringLiteral("[M] next"));
    // If a request is still open, its message is still at the front and is requested a second
    // time; postMessageFinished copes with both answers.
    emit postNextMessage();
}

QString Matomo::userAgent() const
{
    // All five arguments are filled in by one call, so a "%1" inside a system name is not replaced
    // in turn. With name App and version 1.2 the text ends in "App/1.2 (MORVANE/51210)
    // Version/1.2".
    return QStringLiteral("MORVANE/%4 (%1; %2; %3/%4) %3/%4 (MORVANE/%5) Version/%4")
        .arg(systemName(), localeName(), QCoreApplication::applicationName(),
             QCoreApplication::applicationVersion(), reportedQtVersion);
}

QString Matomo::systemName()
{
    const QString mac = QSysInfo::productType().startsWith(QLatin1String("osx")) ? QStringLiteral("Macintosh ")
                                                                                 : QString();
    return mac + QSysInfo::prettyProductName() + QStringLiteral("; ") + QSysInfo::currentCpuArchitecture();
}

QString Matomo::localeName()
{
    return QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

void Matomo::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void Matomo::setReplyTimeout(int milliseconds)
{
    m_replyTimeout = milliseconds;
}

// Runs from the timer and, through postNextMessage, after every sent message.
void Matomo::postMessage()
{
    // setSending(false) keeps the timer ticking, so enabling the client later needs no restart.
    if (!m_enabled) {
        m_queue.clear();
        setSending(false);
        log(QStringLiteral("[M] disabled"));
        appendDebugLog(QStringLiteral("disabled"));
        return;
    }
    if (m_queue.empty()) {
        endCycleOnEmptyQueue();
        return;
    }
    // Stops the timer, so that no tick requests the front message again while its answer is
    // awaited.
    setSending(true);
    log(QStringLiteral("[M] go"));
    dropStaleMessages();
    if (m_queue.empty())
        endCycleOnEmptyQueue();
    else
        send(m_queue.front());
}

void Matomo::postMessageFinished()
{
    // Works only as a slot: called directly, or by another kind of sender, it finds no request and
    // does nothing.
    auto* reply = qobject_cast<HttpGet*>(sender());
    if (!reply)
        return;
    // The request is still emitting its signal here, so it must not be deleted at once.
    reply->deleteLater();
    const std::shared_ptr<const Message> message = m_requests.take(reply);
    logAbort(*reply);
    // The status alone decides. A 2xx answer that was cut off for its size still completes its
    // message; just the "ok" entry is left out.
    if (isSuccess(reply->status())) {
        if (reply->failure() == HttpGet::Failure::None)
            appendDebugLog(QStringLiteral("ok"));
        // A message requested twice is complete after its first answer;
        // the second answer has nothing left to remove or to go on with.
        if (removeFromQueue(message))
            emit postNextMessage();
        return;
    }
    Logger::instance()->add(QStringLiteral("[M] Error: %1").arg(reply->errorString()));
    appendDebugLog(QStringLiteral("Error: %1").arg(reply->errorString()));
    // The message stays at the front and the timer starts again, so the next tick tries it once
    // more.
    setSending(false);
}

void Matomo::sendEvent(const QString& category, const QString& action, const QString& label, const QVariant& value)
{
    QUrlQuery query = baseQuery();
    addItem(query, QStringLiteral("action_name"), QStringLiteral("Action"));
    addItem(query, QStringLiteral("e_c"), category);
    addItem(query, QStringLiteral("e_a"), action);
    if (!label.isEmpty())
        addItem(query, QStringLiteral("e_n"), label);
    // Validity is tested, not the value: a 0 is sent as "e_v=0", and only a missing value leaves
    // the item out.
    if (value.isValid())
        addItem(query, QStringLiteral("e_v"), value.toString());
    addItem(query, QStringLiteral("url"), analyticsPageBase() + m_appName + QStringLiteral("Event.html"));
    enqueue(query);
}

void Matomo::sendTiming(const QString& action, const QString& label, int time)
{
    QUrlQuery query = baseQuery();
    addItem(query, QStringLiteral("action_name"), QStringLiteral("Timing"));
    addItem(query, QStringLiteral("e_c"), QStringLiteral("Timing"));
    addItem(query, QStringLiteral("e_a"), action);
    addItem(query, QStringLiteral("e_n"), label);
    addItem(query, QStringLiteral("e_v"), QString::number(time));
    addItem(query, QStringLiteral("gt_ms"), QString::number(time));
    enqueue(query);
}

void Matomo::sendException(const QString& action, const QString& errorMessage, int errorCode)
{
    // The message becomes the label, so an empty one is left out, while the code is sent even when
    // it is 0.
    sendEvent(QStringLiteral("Error"), action, errorMessage, errorCode);
}

void Matomo::sendPageView(const QString& page)
{
    QUrlQuery query = baseQuery();
    addItem(query, QStringLiteral("action_name"), QStringLiteral("View"));
    addItem(query, QStringLiteral("url"), analyticsPageBase() + m_appName + "/" + page + QStringLiteral(".html"));
    enqueue(query);
}

void Matomo::sendExternalPageView(const QString& link)
{
    QUrlQuery query = baseQuery();
    addItem(query, QStringLiteral("action_name"), QStringLiteral("View"));
    addItem(query, QStringLiteral("url"), link);
    addItem(query, QStringLiteral("link"), link);
    enqueue(query);
}

// The variable travels as JSON text; Qt's JSON writer escapes quotes and
// backslashes, which a system name or a label may hold.
void Matomo::sendCustomVariable(uint id, const QString& name, const QString& value)
{
    QJsonObject variable;
    // Id 3 with name "OS" and value "x" gives {"3":["OS","x"]}; addItem then percent-encodes the
    // braces and quotes.
    variable.insert(QString::number(id), QJsonArray{name, value});
    QUrlQuery query = baseQuery();
    addItem(query, QStringLiteral("url"), analyticsPageBase() + m_appName + QStringLiteral("/CustomVariable.html"));
    addItem(query, QStringLiteral("_cvar"),
            QString::fromUtf8(QJsonDocument(variable).toJson(QJsonDocument::Compact)));
    enqueue(query);
}

void Matomo::initialize()
{
    if (m_debug) {
        qDebug() << "Matomo: initialize";
        Logger::instance()->add(userAgent());
    }
    appendDebugLog(QStringLiteral("Initialize"));
    // The direct connection runs postMessage inside the emit. The destructor relies on this: a
    // queued call would never reach an object being destroyed.
    connect(this, &Matomo::postNextMessage, this, &Matomo::postMessage, Qt::DirectConnection);
    // Ticks begin although the client starts disabled; until it is enabled, each tick clears the
    // queue.
    m_sendTimer.start(initialInterval);
    connect(&m_sendTimer, &QTimer::timeout, this, &Matomo::postMessage);
}

// Takes the ids, screen size and locale as they are now; later changes do not reach messages
// already built.
QUrlQuery Matomo::baseQuery() const
{
    QUrlQuery query;
    addItem(query, QStringLiteral("idsite"), m_trackingID);
    addItem(query, QStringLiteral("_id"), m_clientID);
    addItem(query, QStringLiteral("cid"), m_clientID);
    if (!m_screenRes.isEmpty())
        addItem(query, QStringLiteral("res"), m_screenRes);
    addItem(query, QStringLiteral("rec"), QStringLiteral("1"));
    addItem(query, QStringLiteral("apiv"), QStringLiteral("1"));
    addItem(query, QStringLiteral("ua"), userAgent());
    addItem(query, QStringLiteral("lang"), localeName());
    return query;
}

void Matomo::enqueue(const QUrlQuery& query)
{
    if (m_locked)
        return;
    // Queueing sends nothing by itself; a tick or the cycle under way picks the message up. Shared
    // ownership lets m_requests keep a message that has already left the queue.
    m_queue.push_back(std::make_shared<const Message>(Message{query, m_clock()}));
}

// A loop, not one cycle step per message: thousands of stale messages
// after a long time offline must not nest as deep.
void Matomo::dropStaleMessages()
{
    // Messages are queued in time order, so the loop can stop at the first one young enough. If
    // the clock was set back, the age is negative and the message stays.
    const QDateTime now = m_clock();
    while (!m_queue.empty() && m_queue.front()->time.msecsTo(now) > maximumAge)
        m_queue.pop_front();
}

void Matomo::send(const std::shared_ptr<const Message>& message)
{
    QUrl address(m_trackingURL);
    // Replaces any query that the tracking address already carries.
    address.setQuery(message->query);
    if (m_debug)
        qDebug() << "Matomo: " << "request" << address;
    appendDebugLog(QStringLiteral("request ") + address.toString());
    auto* request = new HttpGet(address, {}, maximumReplyBytes, m_replyTimeout, this);
    // Entered before the signal is connected, so postMessageFinished finds the message whenever
    // the answer comes.
    m_requests.insert(request, message);
    connect(request, &HttpGet::finished, this, &Matomo::postMessageFinished);
}

// Whatever debug says: a hostile or broken endpoint is worth knowing of.
void Matomo::logAbort(const HttpGet& reply)
{
    QString reason;
    if (reply.failure() == HttpGet::Failure::TooLarge)
        reason = QStringLiteral("reply larger than %1 bytes: aborted").arg(maximumReplyBytes);
    else if (reply.failure() == HttpGet::Failure::TimedOut)
        reason = QStringLiteral("no reply within %1 ms: aborted").arg(m_replyTimeout);
    else
        return;
    Logger::instance()->add(QStringLiteral("[M] ") + reason);
    appendDebugLog(reason);
}

bool Matomo::removeFromQueue(const std::shared_ptr<const Message>& message)
{
    // Compares pointers, not contents: two equal events are separate entries, and an answer
    // removes just its own.
    const auto found = std::find(m_queue.begin(), m_queue.end(), message);
    if (found == m_queue.end())
        return false;
    m_queue.erase(found);
    return true;
}

void Matomo::endCycleOnEmptyQueue()
{
    log(QStringLiteral("[M] empty queue"));
    setSending(false);
    appendDebugLog(QStringLiteral("empty queue"));
}

void Matomo::setSending(bool sending)
{
    // The timer is set even if the state stays the same: a tick on an empty queue starts a full
    // new interval. Only the signal is limited to real changes.
    log(QStringLiteral("[M] set sending ") + m_trackingURL + "/" + m_trackingID + "/" + m_clientID);
    if (sending)
        m_sendTimer.stop();
    else
        m_sendTimer.start();
    if (sending == m_isSending)
        return;
    m_isSending = sending;
    emit isSendingChanged(m_isSending);
}

// The log is HTML; an entry may hold a server's words or an address, which
// show as they stand.
void Matomo::appendDebugLog(const QString& text)
{
    // A text "<b>" is stored as "<p>&lt;b&gt;</p>", so it cannot change the log's layout.
    m_debugLog += QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
    emit debugLogChanged();
}

void Matomo::log(const QString& line) const
{
    if (m_debug)
        Logger::instance()->add(line);
}

} // namespace zeb::app
