#ifndef QUARIX_APP_NETWORKREPLYTIMEOUT_H
#define QUARIX_APP_NETWORKREPLYTIMEOUT_H

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

namespace zeb::interface::detail {

// Ends a request that has not finished within its time-out, counted from
// the start whatever data arrives meanwhile. It is a child of the reply it
// watches and goes away with it, or once the reply has finished.
class NetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    enum Mode { Abort = 0, Close = 1 };

    // Does nothing for a null or already finished reply.
    NetworkReplyTimeout(QNetworkReply* reply, int milliseconds, int mode = Abort);
    ~NetworkReplyTimeout() override;

signals:
    // The time ran out with the reply still running; it is ended next.
    void timedOut();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_mode;
};

} // namespace zeb::interface::detail

#endif
