/*
 * Buffers received bytes behind a moving front: take only advances m_front, and the next append
 * drops the used bytes in one go. Positions passed in and returned count from that front, and
 * m_work adds up the bytes moved or searched.
 */
#include "app/ReceivedBytes.h"

namespace zeb::app {

void ReceivedBytes::append(const QByteArray& bytes)
{
    m_bytes.remove(0, m_front);
    m_work += m_bytes.size() + bytes.size();
    m_front = 0;
    m_bytes += bytes;
}

int ReceivedBytes::size() const { return m_bytes.size() - m_front; }

int ReceivedBytes::indexOf(const char* what, int from)
{
    return found(m_bytes.indexOf(what, m_front + from), from);
}

int ReceivedBytes::indexOf(char what, int from)
{
    return found(m_bytes.indexOf(what, m_front + from), from);
}

// A search went through the bytes up to where it found, or to the end.
int ReceivedBytes::found(int at, int from)
{
    const int end = at < 0 ? size() : at - m_front;
    m_work += end - from;
    return at < 0 ? -1 : end;
}

QByteArray ReceivedBytes::take(int count)
{
    const QByteArray taken = m_bytes.mid(m_front, count);
    // count must not exceed size(), or the front would pass the end.
    m_front += count;
    m_work += count;
    return taken;
}

qint64 ReceivedBytes::work() const { return m_work; }

} // namespace zeb::app
