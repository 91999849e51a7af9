#include "app/SoftwareUpdater.h"

#include "app/HttpGet.h"
#include "settings/AppSettings.h"
#include "settings/Identity.h"
#include "settings/Logger.h"

#include <QJsonDocument>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>
#include <utility>

namespace zeb::interface {
namespace {

const QString freshDebugLog = QStringLiteral("<p>Software updater debug log</b></p>");
// The connector maker's manifest; the main window points the updater at the
// edition's endpoint instead. A reserved domain, so it never resolves.
const QString builtInManifest = QStringLiteral("http://www.connector-maker.example/software/quarix.json");
// More redirections in a row than this end the check like a network error.
constexpr int maximumRedirects = 5;
// A manifest is a few kilobytes; an answer beyond this, its head counted
// with its body, is no manifest, and at most this much of it is ever held.
constexpr qint64 maximumReplyBytes = 1024 * 1024;

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

// Newest first by version number; equal numbers by text, so the order is
// fixed whatever order the manifest had.
QStringList byVersionDescending(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b));
        return order != 0 ? order > 0 : a > b;
    });
    return names;
}

} // namespace

SoftwareUpdater::SoftwareUpdater(QObject* parent)
    : QObject(parent)
    , m_debugLog(freshDebugLog)
    , m_url(builtInManifest)
{
}

// Requests still running go with their parent, this object: their
// connections close and their answers are never handled.
SoftwareUpdater::~SoftwareUpdater() = default;

QString SoftwareUpdater::url() const { return m_url; }

int SoftwareUpdater::timeout() const { return m_timeout; }

int SoftwareUpdater::logLength() const { return m_logLength; }

bool SoftwareUpdater::isLatest() const
{
    return QVersionNumber::compare(manifestVersion(QStringLiteral("latest")), app::appVersionNumber()) <= 0;
}

bool SoftwareUpdater::isObsolete() const
{
    return QVersionNumber::compare(app::appVersionNumber(), manifestVersion(QStringLiteral("min"))) < 0;
}

bool SoftwareUpdater::connected() const { return m_connected; }

bool SoftwareUpdater::checking() const { return m_checking; }

QString SoftwareUpdater::changeLog() const
{
    const QJsonObject changes = m_manifest.value(QStringLiteral("changes")).toObject();
    const QString language = AppSettings::instance()->language()->name().left(2).toLower();
    QString log;
    int count = 0;
    for (const QString& name : byVersionDescending(changes.keys())) {
        if (count >= m_logLength)
            break;
        const QJsonObject texts = changes.value(name).toObject();
        QString text = texts.value(language).toString();
        if (text.isEmpty())
            text = texts.value(QStringLiteral("en")).toString();
        if (text.isEmpty())
            continue;
        log += QStringLiteral("v") + name + "\n" + text + "\n\n";
        ++count;
    }
    return log;
}

QString SoftwareUpdater::downloadLink() const
{
    const QString link = m_manifest.value(QStringLiteral("download")).toString();
    return isWebAddress(QUrl(link, QUrl::StrictMode)) ? link : QString();
}

QString SoftwareUpdater::latestVersion() const
{
    return manifestVersion(QStringLiteral("latest")).toString();
}

QString SoftwareUpdater::debugLog() const { return m_debugLog; }

void SoftwareUpdater::setUrl(const QString& value)
{
    if (value == m_url)
        return;
    m_url = value;
    emit urlChanged();
}

void SoftwareUpdater::setTimeout(int milliseconds)
{
    if (milliseconds == m_timeout)
        return;
    m_timeout = milliseconds;
    emit timeoutChanged();
}

void SoftwareUpdater::setLogLength(int value)
{
    if (value == m_logLength)
        return;
    m_logLength = value;
    emit logLengthChanged();
}

void SoftwareUpdater::setDebugLog(const QString& value)
{
    if (value == m_debugLog)
        return;
    m_debugLog = value;
    emit debugLogChanged();
}

void SoftwareUpdater::check()
{
    m_redirects = 0;
    request();
}

void SoftwareUpdater::onReply()
{
    auto* reply = qobject_cast<app::HttpGet*>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    if (reply != m_request)
        return;
    m_request = nullptr;
    logAbort(*reply);
    appendDebugLog(QStringLiteral("On reply:"));
    if (m_checking) {
        m_checking = false;
        emit checkingChanged();
    }
    if (followRedirect(*reply))
        return;
    if (reply->failure() != app::HttpGet::Failure::None) {
        fail(QStringLiteral("[E] error"));
        return;
    }
    readManifest(reply->body());
}

// One request for url; a check and each of its redirections start afresh.
// A request still running is abandoned: its finished() comes before the new
// one counts, and is ignored.
void SoftwareUpdater::request()
{
    if (app::HttpGet* abandoned = std::exchange(m_request, nullptr))
        abandoned->abort();
    m_debugLog = freshDebugLog;
    appendDebugLog(QStringLiteral("Check"));
    if (!m_checking) {
        m_checking = true;
        emit checkingChanged();
    }
    appendDebugLog(QStringLiteral("Download JSON"));
    auto* reply = new app::HttpGet(QUrl(m_url), {{"User-Agent", app::updaterUserAgent().toUtf8()}},
                                   maximumReplyBytes, m_timeout, this);
    connect(reply, &app::HttpGet::finished, this, &SoftwareUpdater::onReply);
    m_request = reply;
}

// An answer that was too large says so in both logs.
void SoftwareUpdater::logAbort(const app::HttpGet& reply)
{
    if (reply.failure() != app::HttpGet::Failure::TooLarge)
        return;
    const QString entry = QStringLiteral("[E] reply larger than %1 bytes: aborted").arg(maximumReplyBytes);
    appendDebugLog(entry);
    app::Logger::instance()->add(QStringLiteral("Software updater: ") + entry);
}

// A relative target is resolved against the request. Only http(s) targets
// are followed, never from https down to http, and at most
// maximumRedirects in a row.
bool SoftwareUpdater::followRedirect(const app::HttpGet& reply)
{
    const QUrl target = reply.redirectionTarget();
    if (target.isEmpty())
        return false;
    appendDebugLog(QStringLiteral("  redirect"));
    const QUrl next = reply.url().resolved(target);
    const bool downgrade = reply.url().scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
    if (!isWebAddress(next) || downgrade) {
        appendDebugLog(QStringLiteral("  redirection refused"));
        fail(QStringLiteral("[E] error"));
        return true;
    }
    if (m_redirects >= maximumRedirects) {
        appendDebugLog(QStringLiteral("  too many redirections"));
        fail(QStringLiteral("[E] error"));
        return true;
    }
    ++m_redirects;
    m_url = next.toString();
    emit urlChanged();
    request();
    return true;
}

void SoftwareUpdater::readManifest(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull() || document.isEmpty()) {
        fail(QStringLiteral("[E] empty document"));
        return;
    }
    m_manifest = document.object().value(app::appPlatform()).toObject();
    m_connected = true;
    appendDebugLog(QStringLiteral("JSON has been read"));
    if (m_manifest.contains(QStringLiteral("download")) && downloadLink().isEmpty())
        appendDebugLog(QStringLiteral("[W] download address ignored: not an absolute http(s) address"));
    emit connectedChanged();
    emit isLatestChanged();
    emit isObsoleteChanged();
    emit changeLogChanged();
    emit latestVersionChanged();
    emit downloadLinkChanged();
}

void SoftwareUpdater::fail(const QString& entry)
{
    appendDebugLog(entry);
    m_connected = false;
    emit connectedChanged();
}

QVersionNumber SoftwareUpdater::manifestVersion(const QString& key) const
{
    return QVersionNumber::fromString(m_manifest.value(key).toString());
}

// The log is HTML; an entry may hold a server's words or an address, which
// show as they stand.
void SoftwareUpdater::appendDebugLog(const QString& text)
{
    m_debugLog += QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
    emit debugLogChanged();
}

} // namespace zeb::interface
