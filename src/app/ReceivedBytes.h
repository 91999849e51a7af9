#ifndef QUARIX_APP_RECEIVEDBYTES_H
#define QUARIX_APP_RECEIVEDBYTES_H

#include <QByteArray>

namespace zeb::app {

// The bytes of an answer that came and are not read yet, read from the
// front. Reading is cheap however small the pieces read: taking bytes only
// moves the front, and the bytes left unread move to the start of the buffer
// once per append. So the work of one append and of all reads up to the next
// is linear in the bytes that came and the bytes that were left.
// work() counts that work: every byte searched, copied or moved.
class ReceivedBytes
{
public:
    void append(const QByteArray& bytes);
    // The bytes not read yet.
    int size() const;
    // Where the first byte of what lies, counted from the front, searching
    // from from (0 <= from <= size()); -1 when it is not there.
    int indexOf(const char* what, int from);
    int indexOf(char what, int from);
    // Reads count bytes (0 <= count <= size()) from the front.
    QByteArray take(int count);
    qint64 work() const;

private:
    int found(int at, int from);

    QByteArray m_bytes;
    int m_front = 0;
    qint64 m_work = 0;
};

} // namespace zeb::app

#endif
