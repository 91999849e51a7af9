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

// A server says little before its answer: a few interim answers at most.
constexpr int maximumInterimHeads = 10;

// Where the head ends, after the blank line that ends it; -1 while it goes
// on. The search starts at from, before which no head ended.
int headEnd(ReceivedBytes& received, int from)
{
    const int crlf = received.indexOf("\r\n\r\n", from);
    const int lf = received.indexOf("\n\n", from);
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

// The lines of a head, each without its line break, the blank line that
// ends the head left out.
QList<QByteArray> headLines(const QByteArray& head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit; -1 for any other character.
int digitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The status of a status line "HTTP/1.x nnn reason" (the reason may be
// missing, its blank too), 100 to 999; 0 for any other line.
int statusOf(const QByteArray& line)
{
    const bool version = line.startsWith("HTTP/1.") && line.size() >= 12 && isDigit(line[7]) && line[8] == ' ';
    if (!version || !isDigit(line[9]) || !isDigit(line[10]) || !isDigit(line[11])
        || (line.size() > 12 && line[12] != ' '))
        return 0;
    const int status = line.mid(9, 3).toInt();
    return status >= 100 ? status : 0;
}

// The value of a number of the given base written in digits alone, at least
// one; -1 for any other text. A value beyond limit reads as limit + 1, so that
// no number, however long, overflows.
qint64 number(const QByteArray& text, int base, qint64 limit)
{
    qint64 value = 0;
    for (const char c : text) {
        const int digit = digitValue(c);
        if (digit < 0 || digit >= base)
            return -1;
        value = std::min(value * base + digit, limit + 1);
    }
    return text.isEmpty() ? -1 : value;
}

// The elements of a header's values, its lines' lists joined, each without
// the blanks around it.
QList<QByteArray> listElements(const QList<HttpGet::Header>& headers, const QByteArray& name)
{
    QList<QByteArray> elements;
    for (const HttpGet::Header& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& element : header.second.split(','))
            elements.append(element.trimmed());
    }
    return elements;
}

// The length that the Content-Length headers announce: one decimal number,
// however often it is repeated; -1 when two differ or one is no number.
qint64 announcedLength(const QList<QByteArray>& elements, qint64 limit)
{
    qint64 length = -1;
    for (const QByteArray& element : elements) {
        const qint64 value = number(element, 10, limit);
        if (value < 0 || (length >= 0 && value != length))
            return -1;
        length = value;
    }
    return length;
}

// The size a chunk's size line "size[;extensions]" gives, with its CRLF;
// -1 for a line that is no such line.
qint64 chunkSize(QByteArray line, qint64 limit)
{
    if (!line.endsWith("\r\n"))
        return -1;
    line.chop(2);
    const int semicolon = line.indexOf(';');
    QByteArray size = semicolon < 0 ? line : line.left(semicolon);
    if (semicolon >= 0) {
        while (size.endsWith(' ') || size.endsWith('\t'))
            size.chop(1);
    }
    return number(size, 16, limit);
}

} // namespace

HttpGet::HttpGet(const QUrl& url, const QList<Header>& headers, qint64 maximumBytes, int timeout, QObject* parent)
    : QObject(parent)
    , m_url(url)
    , m_socket(url.scheme() == QLatin1String("https") ? new QSslSocket(this) : new QTcpSocket(this))
    , m_timeout(timeout)
    , m_maximumBytes(maximumBytes)
{
    m_request = "GET " + target(url) + " HTTP/1.1\r\nHost: "
                + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    for (const Header& header : headers)
        m_request += header.first + ": " + header.second + "\r\n";
    m_request += "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { end(Failure::TimedOut, canceled); });
    m_socket->setReadBufferSize(maximumBytes + 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpGet::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpGet::connectionClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpGet::connectionFailed);
    // The system may refuse a connection inside the call that asks for it
    // (no route, a firewall, a host it already looked up): started from the
    // event loop, the request ends only once its maker has connected to
    // finished().
    QMetaObject::invokeMethod(this, &HttpGet::start, Qt::QueuedConnection);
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

void HttpGet::start()
{
    if (!m_running)
        return;
    m_timer.start(m_timeout);
    if (auto* secure = qobject_cast<QSslSocket*>(m_socket)) {
        connect(secure, &QSslSocket::encrypted, this, &HttpGet::send);
        secure->connectToHostEncrypted(m_url.host(), static_cast<quint16>(m_url.port(443)));
    } else if (m_url.scheme() == QLatin1String("http") && !m_url.host().isEmpty()) {
        connect(m_socket, &QTcpSocket::connected, this, &HttpGet::send);
        m_socket->connectToHost(m_url.host(), static_cast<quint16>(m_url.port(80)));
    } else {
        end(Failure::Network, QStringLiteral("no http(s) address: ") + m_url.toString());
    }
}

// The answer's time counts from here: the request is handed to the system
// at once rather than on the next turn of the event loop, which a busy
// thread may hold back beyond the time-out.
void HttpGet::send()
{
    m_socket->write(m_request);
    m_socket->flush();
    m_timer.start(m_timeout);
}

qint64 HttpGet::readingWork() const { return m_pending.work(); }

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
    m_pending.append(received);
    while (m_running && !m_headRead && readHead()) {
    }
    if (m_running && m_headRead)
        readBody();
}

// Reads a head that has come whole: an interim one is passed over. Each byte
// of a head is searched once for its end, however small the pieces it comes
// in. False while the head has not come, or when it ended the request.
bool HttpGet::readHead()
{
    const int headSize = headEnd(m_pending, m_searched);
    if (headSize < 0) {
        m_searched = std::max(0, m_pending.size() - 3);
        return false;
    }
    const QList<QByteArray> lines = headLines(m_pending.take(headSize));
    m_searched = 0;
    const int status = statusOf(lines.value(0));
    if (status == 0)
        end(Failure::Network, QStringLiteral("no HTTP/1.x answer"));
    else if (status == 101)
        end(Failure::Network, QStringLiteral("a switch of protocols that was not asked for"));
    else if (status >= 200)
        return readFinalHead(lines);
    else if (++m_interimHeads > maximumInterimHeads)
        end(Failure::Network, QStringLiteral("more than %1 interim answers").arg(maximumInterimHeads));
    return m_running;
}

bool HttpGet::readFinalHead(const QList<QByteArray>& lines)
{
    m_status = statusOf(lines.first());
    m_reason = lines.first().mid(13);
    for (const QByteArray& line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            m_headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    m_headRead = true;
    frameBody();
    return true;
}

// Decides where the body ends as HTTP/1.1 does; framing it cannot trust
// ends the request.
void HttpGet::frameBody()
{
    const QList<QByteArray> codings = listElements(m_headers, "Transfer-Encoding");
    const bool hasLength = !listElements(m_headers, "Content-Length").isEmpty();
    if (m_status == 204 || m_status == 304)
        m_framing = Framing::None;
    else if (!codings.isEmpty() && hasLength)
        end(Failure::Network, QStringLiteral("both Transfer-Encoding and Content-Length"));
    else if (!codings.isEmpty())
        m_framing = codings.last().compare("chunked", Qt::CaseInsensitive) == 0 ? Framing::Chunked
                                                                                : Framing::UntilClose;
    else if (hasLength)
        frameByLength();
}

// An announced length that the bound cannot take ends the request at once.
void HttpGet::frameByLength()
{
    m_framing = Framing::Length;
    m_length = announcedLength(listElements(m_headers, "Content-Length"), m_maximumBytes);
    if (m_length < 0)
        end(Failure::Network, QStringLiteral("invalid Content-Length: ") + QString::fromLatin1(header("Content-Length")));
    else if (m_length > roomLeft())
        end(Failure::TooLarge, canceled);
}

// How many more bytes the bound lets the answer have beyond those read.
qint64 HttpGet::roomLeft() const
{
    return m_maximumBytes - (m_received - m_pending.size());
}

void HttpGet::readBody()
{
    switch (m_framing) {
    case Framing::None:
        complete();
        break;
    case Framing::Length:
        m_body += m_pending.take(static_cast<int>(std::min<qint64>(m_length - m_body.size(), m_pending.size())));
        if (m_body.size() == m_length)
            complete();
        break;
    case Framing::Chunked:
        readChunks();
        break;
    case Framing::UntilClose:
        m_body += m_pending.take(m_pending.size());
        break;
    }
}

// Each chunk is its size in hexadecimal on a line of its own, then its
// bytes and a line break; the chunk of size 0 ends the body, and what
// follows it is not read.
void HttpGet::readChunks()
{
    while (m_running) {
        switch (m_chunkPart) {
        case ChunkPart::Size: {
            const int lineEnd = m_pending.indexOf('\n', m_searched);
            if (lineEnd < 0) {
                m_searched = m_pending.size();
                return;
            }
            m_searched = 0;
            readChunkSize(m_pending.take(lineEnd + 1));
            break;
        }
        case ChunkPart::Data: {
            const auto size = static_cast<int>(std::min<qint64>(m_chunkLeft, m_pending.size()));
            m_body += m_pending.take(size);
            m_chunkLeft -= size;
            if (m_chunkLeft > 0)
                return;
            m_chunkPart = ChunkPart::DataEnd;
            break;
        }
        case ChunkPart::DataEnd:
            if (m_pending.size() < 2)
                return;
            if (m_pending.take(2) != "\r\n")
                end(Failure::Network, QStringLiteral("chunk data not followed by its line break"));
            m_chunkPart = ChunkPart::Size;
            break;
        }
    }
}

// A chunk that the bound cannot take ends the request at once.
void HttpGet::readChunkSize(const QByteArray& line)
{
    m_chunkLeft = chunkSize(line, m_maximumBytes);
    if (m_chunkLeft < 0)
        end(Failure::Network, QStringLiteral("invalid chunk size: ") + QString::fromLatin1(line.trimmed()));
    else if (m_chunkLeft > roomLeft())
        end(Failure::TooLarge, canceled);
    else if (m_chunkLeft == 0)
        complete();
    else
        m_chunkPart = ChunkPart::Data;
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
