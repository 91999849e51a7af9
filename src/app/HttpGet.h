#ifndef QUARIX_APP_HTTPGET_H
#define QUARIX_APP_HTTPGET_H

#include "app/ReceivedBytes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>
#include <QUrl>

class QTcpSocket;

namespace zeb::app {

// One HTTP/1.1 GET over a connection of its own (TLS for an https address),
// read on the thread that makes it. The answer as it is sent, status line,
// headers and body together, interim answers (1xx) before it included, may
// take at most maximumBytes; connecting may take at most timeout
// milliseconds, and so may the answer, counted from when the request went
// out; a longer or slower answer is ended. Neither count starts before the
// event loop runs the request, so a maker whose thread is busy for a while
// (a slow first frame) does not give up before it asked.
// The answer is read as HTTP/1.1 writes it: interim answers are passed over,
// a few of them at most; a switch of protocols, which the request never asks
// for, and an answer whose framing is malformed or contradicts itself end
// the request, since its body's end could only be guessed.
// However the request ends (answered, failed, too large, too slow, aborted),
// its connection is closed at once, so that no peer keeps the program
// reading. The body is kept as it is sent, never inflated.
// Life cycle: the request starts once the event loop runs after it was made,
// and emits finished() once, never before its maker could connect to it;
// then its status, headers and body stay readable. Delete it later than the
// slot that finished() calls.
class HttpGet : public QObject
{
    Q_OBJECT

public:
    using Header = QPair<QByteArray, QByteArray>;

    enum class Failure {
        None,
        // No connection, a broken one, or an answer that is no HTTP/1.x or
        // is framed wrongly.
        Network,
        // A status of 400 or above.
        Status,
        TooLarge,
        TimedOut,
        Aborted,
    };

    // headers go out besides Host, Connection and Accept-Encoding, which ask
    // for the answer as it is, on a connection that closes after it.
    HttpGet(const QUrl& url, const QList<Header>& headers, qint64 maximumBytes, int timeout,
            QObject* parent = nullptr);
    ~HttpGet() override;

    QUrl url() const;
    bool isRunning() const;
    // The status of a complete head; 0 before it or without one.
    int status() const;
    // A header of the answer, the name compared without case; empty when
    // it has none.
    QByteArray header(const QByteArray& name) const;
    // Where a redirection status (301, 302, 303, 307, 308) points, as
    // written; empty for any other answer.
    QUrl redirectionTarget() const;
    QByteArray body() const;
    Failure failure() const;
    // Why the request failed; empty while it has not.
    QString errorString() const;

    // The work of reading the answer: its bytes searched, copied and moved,
    // each time that happened. It stays within a few times the answer's
    // size, however the answer is cut into pieces.
    qint64 readingWork() const;

    // Ends a running request as Aborted; finished() is emitted before it returns.
    void abort();

signals:
    void finished();

private:
    enum class Framing { Length, Chunked, UntilClose, None };
    // The part of a chunk that is read next.
    enum class ChunkPart { Size, Data, DataEnd };

    void start();
    void send();
    void read();
    bool readHead();
    bool readFinalHead(const QList<QByteArray>& lines);
    void frameBody();
    void frameByLength();
    qint64 roomLeft() const;
    void readBody();
    void readChunks();
    void readChunkSize(const QByteArray& line);
    void connectionClosed();
    void connectionFailed();
    void complete();
    void end(Failure failure, const QString& error);

    QUrl m_url;
    QTcpSocket* m_socket;
    QTimer m_timer;
    int m_timeout;
    qint64 m_maximumBytes;
    QByteArray m_request;
    // What has come and is not read yet.
    ReceivedBytes m_pending;
    // How much of m_pending holds no end of the head, or of a chunk's size
    // line, that the reader waits for.
    int m_searched = 0;
    qint64 m_received = 0;
    bool m_running = true;
    int m_interimHeads = 0;
    bool m_headRead = false;
    int m_status = 0;
    QByteArray m_reason;
    QList<Header> m_headers;
    Framing m_framing = Framing::UntilClose;
    qint64 m_length = 0;
    ChunkPart m_chunkPart = ChunkPart::Size;
    qint64 m_chunkLeft = 0;
    QByteArray m_body;
    Failure m_failure = Failure::None;
    QString m_error;
};

} // namespace zeb::app

#endif
