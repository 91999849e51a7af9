#ifndef QUARIX_TESTS_REFUSEDADDRESS_H
#define QUARIX_TESTS_REFUSEDADDRESS_H

#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QUrl>

namespace quarix::test {

// An http address whose connection the system refuses inside the call that
// asks for it, as it does where there is no route, behind a local firewall
// or for a host it looked up before: Linux routes no TCP connection to a
// multicast address (ENETUNREACH), whatever interfaces the machine has.
inline QUrl refusedAtOnce(const QString& path = QStringLiteral("/"))
{
    return QUrl(QStringLiteral("http://224.0.0.1:9") + path);
}

// Whether a connection to url fails before connectToHost returns: the
// premise of every test that uses refusedAtOnce, which skips where it does
// not hold.
inline bool failsInsideConnect(const QUrl& url)
{
    QTcpSocket socket;
    bool failed = false;
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [&failed] { failed = true; });
    socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    return failed;
}

} // namespace quarix::test

#endif
