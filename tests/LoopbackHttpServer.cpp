#include "LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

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
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

QList<QPair<QString, QString>> decodeQuery(const QByteArray& query)
{
    QList<QPair<QString, QString>> items;
    if (query.isEmpty())
        return items;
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
    const QList<QByteArray> lines = head.split('\n');
    request.requestLine = lines.first().trimmed();
    const QList<QByteArray> parts = request.requestLine.split(' ');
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
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::acceptConnections);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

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

// Refused here, where the test sets the answer: a chunk of no bytes would
// end the body.
const LoopbackHttpServer::Response& LoopbackHttpServer::checked(const Response& response)
{
    if (response.delivery == Delivery::EndlessChunks && response.body.isEmpty())
        throw std::logic_error("LoopbackHttpServer: an endless chunked body needs a non-empty chunk");
    return response;
}

void LoopbackHttpServer::acceptConnections()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

// Waits until the head and the announced body are in; a connection carries
// one request.
void LoopbackHttpServer::readRequest(QTcpSocket* socket)
{
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const int end = received.indexOf(headerEnd);
    if (end < 0)
        return;
    Request request = parseHead(received.left(end));
    const int bodyLength = request.header("Content-Length").toInt();
    if (received.size() < end + headerEnd.size() + bodyLength)
        return;
    socket->readAll();
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    m_requests.append(request);
    const Response response = nextResponse();
    QTimer::singleShot(response.delay, socket, [socket, response] { answer(socket, response); });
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

void LoopbackHttpServer::answer(QTcpSocket* socket, const Response& response)
{
    const QByteArray length = "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    switch (response.delivery) {
    case Delivery::Whole:
        socket->write(head(response, length) + response.body);
        socket->disconnectFromHost();
        break;
    case Delivery::EndlessChunks:
        socket->write(head(response, "Transfer-Encoding: chunked\r\n"));
        writeChunksWithoutEnd(socket, response.body);
        break;
    case Delivery::OneBytePerSecond:
        socket->write(head(response, length));
        trickle(socket, response.body);
        break;
    }
}

QByteArray LoopbackHttpServer::head(const Response& response, const QByteArray& framing)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reasonPhrase(response.status) + "\r\n";
    for (const Header& header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    return head + framing + "Connection: close\r\n\r\n";
}

// A chunk more each time the socket has passed one on, so that the server
// itself never holds more than a few.
void LoopbackHttpServer::writeChunksWithoutEnd(QTcpSocket* socket, const QByteArray& body)
{
    const QByteArray chunk = QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
    const auto refill = [socket, chunk] {
        while (socket->bytesToWrite() < 2 * chunk.size())
            socket->write(chunk);
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, refill);
    refill();
}

void LoopbackHttpServer::trickle(QTcpSocket* socket, const QByteArray& body)
{
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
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
