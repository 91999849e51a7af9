#ifndef QUARIX_TESTS_LOOPBACKHTTPSERVER_H
#define QUARIX_TESTS_LOOPBACKHTTPSERVER_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <deque>

class QTcpSocket;

namespace quarix::test {

// A small HTTP/1.1 server on 127.0.0.1 for the tests of network clients.
// It answers every request with the next scripted response, or with the
// default response once the script is used up, and closes the connection
// after each answer. Requests are recorded in the order they arrived.
// Lifetime: listening from construction until destruction; open
// connections are dropped with it.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    using Header = QPair<QByteArray, QByteArray>;

    // How the answer goes out. Endless answers are written as fast as the
    // client takes them, never more than two pieces or 64 KiB ahead, until
    // the client closes.
    enum class Delivery {
        // At once, behind its Content-Length; then the connection closes.
        Whole,
        // As chunks without end, the body (not empty) being each chunk.
        EndlessChunks,
        // Behind its Content-Length, one byte a second after a head sent at
        // once.
        OneBytePerSecond,
        // The status line, then one header line that never ends, of the
        // body's bytes (not empty) over and over.
        EndlessHeaderLine,
        // The status line, then header lines without end, each the body
        // (not empty) as the value of a header "X-Filler".
        EndlessHeaderLines,
        // The body alone, as the whole answer with its head; then the
        // connection closes.
        AsWritten,
    };

    struct Response
    {
        int status = 200;
        QList<Header> headers;
        QByteArray body;
        // Milliseconds between receiving the request and answering it.
        int delay = 0;
        Delivery delivery = Delivery::Whole;
        // The Content-Length that the head announces; -1 for the body's.
        qint64 announcedLength = -1;
    };

    struct Request
    {
        QByteArray method;
        // The request line as received, without its line break.
        QByteArray requestLine;
        QByteArray path;
        // Decoded as a form-reading server does: "+" is a blank, then
        // percent escapes are resolved.
        QList<QPair<QString, QString>> queryItems;
        // Names as sent; look them up with header().
        QList<Header> headers;
        // The client closed the connection before its answer went out.
        bool closedUnanswered = false;

        // The value of a header, the name compared without case; empty
        // when the request lacks it.
        QByteArray header(const QByteArray& name) const;
        // The decoded value of a query item; a null text when it is missing.
        QString query(const QString& key) const;
        bool hasQuery(const QString& key) const;
        QStringList queryKeys() const;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    // The server's address with the given path, e.g. "http://127.0.0.1:4711/x".
    QUrl url(const QString& path = QStringLiteral("/")) const;

    void setDefaultResponse(const Response& response);
    // Answers the next request with response, after those scripted before.
    void enqueue(const Response& response);

    const QList<Request>& requests() const { return m_requests; }
    // The connections accepted and not closed yet, by either side.
    int openConnections() const { return m_openConnections; }
    // The bytes of the head that answer() sends before the body.
    static qint64 headSize(const Response& response);

signals:
    // A request was read completely; its answer may still be delayed.
    void requestReceived();

private:
    void acceptConnections();
    void readRequest(QTcpSocket* socket);
    Response nextResponse();
    static const Response& checked(const Response& response);
    static void answer(QTcpSocket* socket, const Response& response);
    static QByteArray framing(const Response& response);
    static QByteArray statusLine(int status);
    static QByteArray head(const Response& response, const QByteArray& framing);
    static void writeWithoutEnd(QTcpSocket* socket, const QByteArray& piece);
    static void trickle(QTcpSocket* socket, const QByteArray& body);

    QTcpServer m_server;
    std::deque<Response> m_script;
    Response m_default;
    QList<Request> m_requests;
    int m_openConnections = 0;
};

} // namespace quarix::test

#endif
