/*
 * Watches a network reply with a timer and, if the reply is still running when the time is up,
 * announces this and aborts or closes it.
 */
#include "app/NetworkReplyTimeout.h"

#include <QNetworkReply>
#include <QTimerEvent>

namespace zeb::interface::detail {

NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply* reply, int milliseconds, int mode)
    : QObject(reply)
    , m_mode(mode)
{
    if (!reply || !reply->isRunning())
        return;
    m_timer.start(milliseconds, this);
    connect(reply, &QNetworkReply::finished, this, &QObject::deleteLater);
}

NetworkReplyTimeout::~NetworkReplyTimeout()
{
    m_timer.stop();
}

void NetworkReplyTimeout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (!reply || !reply->isRunning())
        return;
    // Must come before the reply is ended: abort() emits finished, and listeners should know the
    // reason by then.
    emit timedOut();
    if (m_mode == Abort)
        reply->abort();
    else
        reply->close();
    m_timer.stop();
}

} // namespace zeb::interface::detail
