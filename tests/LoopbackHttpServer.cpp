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
    m_default = response;
}

void LoopbackHttpServer::enqueue(const Response& response)
{
    m_script.push_back(response);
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
    const QByteArray answer = encode(response);
    QTimer::singleShot(response.delay, socket, [socket, answer] {
        socket->write(answer);
        socket->disconnectFromHost();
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

QByteArray LoopbackHttpServer::encode(const Response& response)
{
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reasonPhrase(response.status) + "\r\n";
    for (const Header& header : response.headers)
        answer += header.first + ": " + header.second + "\r\n";
    answer += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    return answer + response.body;
}

} // namespace quarix::test
