/*
 * Plays scripted HTTP answers over loopback, driven by Qt signals and timers, so it needs a
 * running event loop. An accepted socket feeds readRequest() until its request is complete; the
 * request is then recorded, the next response is taken off the script, and a timer hands it to
 * answer(). From there the delivery decides which bytes go out and whether the server or the
 * client ends the connection. The answering functions are static and tie their callbacks to the
 * socket, so these end with it, while the records and the connection count belong to the server.
 */
#include "LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace quarix::test {
namespace {

const QByteArray headerEnd = QByteArrayLiteral("\r\n\r\n");

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

QString formDecoded(QByteArray text)
{
    // Before the percent escapes, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QList<QPair<QString, QString>> decodeQuery(const QByteArray& query)
{
    QList<QPair<QString, QString>> items;
    if (query.isEmpty())
        return items;
    // Split before decoding, so that an escaped "&" or "=" stays part of its text. Only the first
    // "=" separates: "a=1=2&b" gives a the value "1=2" and b a null one.
    for (const QByteArray& pair : query.split('&')) {
        const int equals = pair.indexOf('=');
        if (equals < 0)
            items.append({formDecoded(pair), QString()});
        else
            items.append({formDecoded(pair.left(equals)), formDecoded(pair.mid(equals + 1))});
    }
    return items;
}

// Parses the head of a request; the body is not kept.
LoopbackHttpServer::Request parseHead(const QByteArray& head)
{
    LoopbackHttpServer::Request request;
    // Splitting at "\n" leaves a "\r" at the line ends, which trimmed() takes off.
    const QList<QByteArray> lines = head.split('\n');
    request.requestLine = lines.first().trimmed();
    const QList<QByteArray> parts = request.requestLine.split(' ');
    // value() gives an empty array for a missing part, so a malformed request line leaves method
    // or path empty instead of reading out of range.
    request.method = parts.value(0);
    const QByteArray target = parts.value(1);
    const int question = target.indexOf('?');
    request.path = question < 0 ? target : target.left(question);
    request.queryItems = decodeQuery(question < 0 ? QByteArray() : target.mid(question + 1));
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    return request;
}

} // namespace

QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const
{
    // The first match wins when a header was sent more than once.
    for (const Header& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

QString LoopbackHttpServer::Request::query(const QString& key) const
{
    for (const auto& item : queryItems) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

bool LoopbackHttpServer::Request::hasQuery(const QString& key) const
{
    return queryKeys().contains(key);
}

QStringList LoopbackHttpServer::Request::queryKeys() const
{
    QStringList keys;
    for (const auto& item : queryItems)
        keys.append(item.first);
    return keys;
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QObject(parent)
{
    // Without a port given, the system picks a free one, which url() reads back; servers of
    // parallel tests do not collide.
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::acceptConnections);
}

// The connections still open go with the server, after its records: what
// they would tell of their end is no longer taken.
LoopbackHttpServer::~LoopbackHttpServer()
{
    // The sockets are children of m_server, which is declared before m_requests and so destroyed
    // after it; a late disconnected signal would write into a list already gone.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        disconnect(socket, nullptr, this, nullptr);
}

QUrl LoopbackHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LoopbackHttpServer::setDefaultResponse(const Response& response)
{
    m_default = checked(response);
}

void LoopbackHttpServer::enqueue(const Response& response)
{
    m_script.push_back(checked(response));
}

// Refused here, where the test sets the answer: an endless answer of no
// bytes would be none (a chunk of no bytes even ends the body).
const LoopbackHttpServer::Response& LoopbackHttpServer::checked(const Response& response)
{
    const bool endless = response.delivery == Delivery::EndlessChunks
                         || response.delivery == Delivery::EndlessHeaderLine
                         || response.delivery == Delivery::EndlessHeaderLines;
    if (endless && response.body.isEmpty())
        throw std::logic_error("LoopbackHttpServer: an endless answer needs a non-empty body to repeat");
    // This is the caller's own argument, not a copy; both callers copy it at once.
    return response;
}

void LoopbackHttpServer::acceptConnections()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_openConnections;
        connect(socket, &QTcpSocket::disconnected, this, [this] { --m_openConnections; });
        // Deferred, because the socket is still emitting this signal.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

// Waits until the head and the announced body are in; a connection carries
// one request.
void LoopbackHttpServer::readRequest(QTcpSocket* socket)
{
    // Only peeks: an incomplete request stays in the socket, and the next readyRead sees it again
    // from its start.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const int end = received.indexOf(headerEnd);
    if (end < 0)
        return;
    Request request = parseHead(received.left(end));
    // A missing or unreadable length gives 0, so the request is complete with its head. With the
    // blank line at 100 and a length of 20, 124 bytes must be in.
    const int bodyLength = request.header("Content-Length").toInt();
    if (received.size() < end + headerEnd.size() + bodyLength)
        return;
    socket->readAll();
    // Later bytes on this connection must not be taken for another request and use up a scripted
    // response.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    m_requests.append(request);
    // An index, since a reference into the list could dangle once later requests are appended.
    const int index = m_requests.size() - 1;
    // Shared by both callbacks below, which outlive this call. It is set before answer() runs,
    // because the disconnect that answer() itself causes must not count as unanswered.
    const auto answered = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::disconnected, this, [this, index, answered] {
        if (!*answered)
            m_requests[index].closedUnanswered = true;
    });
    // Taken now and not after the delay, so that responses follow the order in which requests were
    // completed, whatever their delays.
    const Response response = nextResponse();
    // With the socket as context, the answer is dropped if the socket is deleted first. Even a
    // delay of 0 waits for the event loop, so requestReceived() is emitted before the answer.
    QTimer::singleShot(response.delay, socket, [socket, response, answered] {
        *answered = true;
        answer(socket, response);
    });
    emit requestReceived();
}

LoopbackHttpServer::Response LoopbackHttpServer::nextResponse()
{
    if (m_script.empty())
        return m_default;
    Response response = m_script.front();
    m_script.pop_front();
    return response;
}

qint64 LoopbackHttpServer::headSize(const Response& response)
{
    // Holds for Whole, EndlessChunks and OneBytePerSecond, the deliveries for which answer() sends
    // this head.
    return head(response, framing(response)).size();
}

void LoopbackHttpServer::answer(QTcpSocket* socket, const Response& response)
{
    switch (response.delivery) {
    case Delivery::Whole:
        socket->write(head(response, framing(response)) + response.body);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
        break;
    case Delivery::EndlessChunks:
        socket->write(head(response, framing(response)));
        // The chunk size is hexadecimal: a body of 26 bytes goes out behind "1a". The closing
        // chunk of size 0 is never sent.
        writeWithoutEnd(socket, QByteArray::number(response.body.size(), 16) + "\r\n" + response.body + "\r\n");
        break;
    case Delivery::OneBytePerSecond:
        socket->write(head(response, framing(response)));
        trickle(socket, response.body);
        break;
    case Delivery::EndlessHeaderLine:
        socket->write(statusLine(response.status) + "X-Filler: ");
        writeWithoutEnd(socket, response.body);
        break;
    case Delivery::EndlessHeaderLines:
        socket->write(statusLine(response.status));
        writeWithoutEnd(socket, "X-Filler: " + response.body + "\r\n");
        break;
    case Delivery::AsWritten:
        socket->write(response.body);
        socket->disconnectFromHost();
        break;
    }
}

QByteArray LoopbackHttpServer::framing(const Response& response)
{
    if (response.delivery == Delivery::EndlessChunks)
        return "Transfer-Encoding: chunked\r\n";
    // An announced length may differ from the body's to feign a broken answer: 100 announced for a
    // Whole body of 10 bytes closes 90 bytes short.
    const qint64 length = response.announcedLength < 0 ? response.body.size() : response.announcedLength;
    return "Content-Length: " + QByteArray::number(length) + "\r\n";
}

QByteArray LoopbackHttpServer::statusLine(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " " + reasonPhrase(status) + "\r\n";
}

QByteArray LoopbackHttpServer::head(const Response& response, const QByteArray& framing)
{
    QByteArray head = statusLine(response.status);
    for (const Header& header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    return head + framing + "Connection: close\r\n\r\n";
}

// Pieces again each time the socket has passed some on, so that the server
// itself never holds more than two pieces or 64 KiB, until the client closes.
void LoopbackHttpServer::writeWithoutEnd(QTcpSocket* socket, const QByteArray& piece)
{
    // Pieces of 1000 bytes give a mark of 65536, pieces of 100000 bytes one of 200000.
    const qint64 ahead = std::max(2 * piece.size(), 64 * 1024);
    const auto refill = [socket, piece, ahead] {
        // The loop ends only because each write raises bytesToWrite(): a closed socket takes
        // nothing, hence the check of its state, and an empty piece adds nothing, hence checked().
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < ahead)
            socket->write(piece);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, refill);
    refill();
}

void LoopbackHttpServer::trickle(QTcpSocket* socket, const QByteArray& body)
{
    // Owned by the socket, so a client that closes early ends the trickle too.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
        // A body of 3 bytes goes out at 1, 2 and 3 seconds, and the third tick also closes; an
        // empty body closes at the first tick.
        if (*sent < body.size())
            socket->write(body.mid((*sent)++, 1));
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(1000);
}

} // namespace quarix::test
