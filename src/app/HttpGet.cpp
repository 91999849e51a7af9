#include "app/HttpGet.h"

#include <QSslSocket>
#include <QTcpSocket>

#include <algorithm>

namespace zeb::app {
namespace {

const QString canceled = QStringLiteral("Operation canceled");

bool isRedirection(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The request line's target: the path, "/" for none, and the query.
QByteArray target(const QUrl& url)
{
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    if (path.isEmpty())
        path = "/";
    return url.hasQuery() ? path + "?" + url.query(QUrl::FullyEncoded).toLatin1() : path;
}

// Where the head ends, after the blank line that ends it; -1 while it goes
// on. The search starts at from, before which no head ended.
int headEnd(const QByteArray& received, int from)
{
    const int crlf = received.indexOf("\r\n\r\n", from);
    const int lf = received.indexOf("\n\n", from);
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

} // namespace

HttpGet::HttpGet(const QUrl& url, const QList<Header>& headers, qint64 maximumBytes, int timeout, QObject* parent)
    : QObject(parent)
    , m_url(url)
    , m_socket(url.scheme() == QLatin1String("https") ? new QSslSocket(this) : new QTcpSocket(this))
    , m_maximumBytes(maximumBytes)
{
    m_request = "GET " + target(url) + " HTTP/1.1\r\nHost: "
                + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    for (const Header& header : headers)
        m_request += header.first + ": " + header.second + "\r\n";
    m_request += "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { end(Failure::TimedOut, canceled); });
    m_timer.start(timeout);
    m_socket->setReadBufferSize(maximumBytes + 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpGet::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpGet::connectionClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpGet::connectionFailed);
    if (auto* secure = qobject_cast<QSslSocket*>(m_socket)) {
        connect(secure, &QSslSocket::encrypted, this, &HttpGet::send);
        secure->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
    } else if (url.scheme() == QLatin1String("http") && !url.host().isEmpty()) {
        connect(m_socket, &QTcpSocket::connected, this, &HttpGet::send);
        m_socket->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
    } else {
        QMetaObject::invokeMethod(
            this, [this] { end(Failure::Network, QStringLiteral("no http(s) address: ") + m_url.toString()); },
            Qt::QueuedConnection);
    }
}

HttpGet::~HttpGet()
{
    m_socket->disconnect(this);
    m_socket->abort();
}

QUrl HttpGet::url() const { return m_url; }

bool HttpGet::isRunning() const { return m_running; }

int HttpGet::status() const { return m_headRead ? m_status : 0; }

QByteArray HttpGet::header(const QByteArray& name) const
{
    for (const Header& header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QUrl HttpGet::redirectionTarget() const
{
    return isRedirection(status()) ? QUrl::fromEncoded(header("Location")) : QUrl();
}

QByteArray HttpGet::body() const { return m_body; }

HttpGet::Failure HttpGet::failure() const { return m_failure; }

QString HttpGet::errorString() const { return m_error; }

void HttpGet::abort()
{
    end(Failure::Aborted, canceled);
}

void HttpGet::send()
{
    m_socket->write(m_request);
}

// Everything that has come is taken at once and counted against the bound;
// the socket never holds more than the bound either.
void HttpGet::read()
{
    const QByteArray received = m_socket->readAll();
    m_received += received.size();
    if (m_received > m_maximumBytes) {
        end(Failure::TooLarge, canceled);
        return;
    }
    m_pending += received;
    if (!m_headRead)
        readHead();
    if (m_running && m_headRead)
        readBody();
}

// Each byte of a head is searched once for its end, however small the
// pieces it comes in.
void HttpGet::readHead()
{
    const int headSize = headEnd(m_pending, m_searched);
    if (headSize < 0) {
        m_searched = std::max(0, m_pending.size() - 3);
        return;
    }
    const QList<QByteArray> lines = m_pending.left(headSize).trimmed().split('\n');
    m_pending.remove(0, headSize);
    m_searched = 0;
    const QByteArray statusLine = lines.first().trimmed();
    const QList<QByteArray> parts = statusLine.split(' ');
    bool number = false;
    m_status = parts.value(1).toInt(&number);
    if (!parts.first().startsWith("HTTP/") || !number || m_status < 100 || m_status > 999) {
        end(Failure::Network, QStringLiteral("no HTTP answer"));
        return;
    }
    m_reason = statusLine.mid(parts.value(0).size() + parts.value(1).size() + 2);
    for (const QByteArray& line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            m_headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    m_headRead = true;
    frameBody(headSize);
}

// An announced length that the bound cannot take ends the request at once.
void HttpGet::frameBody(qint64 headSize)
{
    const QByteArray length = header("Content-Length");
    if (header("Transfer-Encoding").toLower().contains("chunked"))
        m_framing = Framing::Chunked;
    else if (m_status == 204 || m_status == 304 || m_status < 200)
        m_framing = Framing::None;
    else if (!length.isEmpty())
        m_framing = Framing::Length;
    if (m_framing != Framing::Length)
        return;
    bool valid = false;
    m_length = length.toLongLong(&valid);
    if (!valid || m_length < 0)
        end(Failure::Network, QStringLiteral("invalid Content-Length: ") + QString::fromLatin1(length));
    else if (headSize + m_length > m_maximumBytes)
        end(Failure::TooLarge, canceled);
}

void HttpGet::readBody()
{
    switch (m_framing) {
    case Framing::None:
        complete();
        break;
    case Framing::Length:
        m_body += m_pending.left(static_cast<int>(m_length - m_body.size()));
        m_pending.clear();
        if (m_body.size() == m_length)
            complete();
        break;
    case Framing::Chunked:
        readChunks();
        break;
    case Framing::UntilClose:
        m_body += m_pending;
        m_pending.clear();
        break;
    }
}

// Each chunk is its size in hexadecimal on a line of its own, then its
// bytes and a line break; the chunk of size 0 ends the body, and what
// follows it is not read.
void HttpGet::readChunks()
{
    while (m_running) {
        if (m_chunkLeft == 0) {
            const int lineEnd = m_pending.indexOf('\n', m_searched);
            if (lineEnd < 0) {
                m_searched = m_pending.size();
                return;
            }
            const QByteArray line = m_pending.left(lineEnd).trimmed();
            m_pending.remove(0, lineEnd + 1);
            m_searched = 0;
            if (line.isEmpty())
                continue;
            bool valid = false;
            m_chunkLeft = line.split(';').first().trimmed().toLongLong(&valid, 16);
            if (!valid || m_chunkLeft < 0)
                end(Failure::Network, QStringLiteral("invalid chunk size: ") + QString::fromLatin1(line));
            else if (m_chunkLeft == 0)
                complete();
            continue;
        }
        const QByteArray data = m_pending.left(static_cast<int>(std::min<qint64>(m_chunkLeft, m_pending.size())));
        m_body += data;
        m_pending.remove(0, data.size());
        m_chunkLeft -= data.size();
        if (m_pending.isEmpty())
            return;
    }
}

// A body that runs until the connection closes is complete then; any other
// answer was cut short.
void HttpGet::connectionClosed()
{
    read();
    if (!m_running)
        return;
    if (m_headRead && m_framing == Framing::UntilClose)
        complete();
    else
        end(Failure::Network, QStringLiteral("Connection closed"));
}

void HttpGet::connectionFailed()
{
    if (m_socket->error() != QAbstractSocket::RemoteHostClosedError)
        end(Failure::Network, m_socket->errorString());
}

void HttpGet::complete()
{
    if (m_status >= 400)
        end(Failure::Status, QStringLiteral("server replied: %1 %2").arg(m_status).arg(QString::fromLatin1(m_reason)));
    else
        end(Failure::None, QString());
}

void HttpGet::end(Failure failure, const QString& error)
{
    if (!m_running)
        return;
    m_running = false;
    m_failure = failure;
    m_error = error;
    m_timer.stop();
    m_socket->disconnect(this);
    m_socket->abort();
    emit finished();
}

} // namespace zeb::app
