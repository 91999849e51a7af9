#ifndef QUARIX_TESTS_QML_MANIFESTSERVER_H
#define QUARIX_TESTS_QML_MANIFESTSERVER_H

#include "LoopbackHttpServer.h"
#include "RefusedAddress.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace quarix::test {

// Serves one update manifest on the loopback address to the QML tests, and
// takes what the analytics client sends there; QML reaches it as the
// singleton ManifestServer of the module QuarixTest.
class ManifestServer : public QObject
{
    Q_OBJECT

public:
    static ManifestServer* instance()
    {
        static auto* server = new ManifestServer();
        return server;
    }

    // Every later request is answered with json, after delay milliseconds;
    // gives the manifest's address.
    Q_INVOKABLE QString serve(const QString& json, int delay = 0)
    {
        m_server.setDefaultResponse({200, {{"Content-Type", "application/json"}}, json.toUtf8(), delay});
        return m_server.url(QStringLiteral("/manifest.json")).toString();
    }

    // A manifest's address whose connection the system refuses inside the
    // call that asks for it; empty where the system refuses none at once.
    Q_INVOKABLE QString refusedAtOnce() const
    {
        const QUrl address = quarix::test::refusedAtOnce(QStringLiteral("/manifest.json"));
        return quarix::test::failsInsideConnect(address) ? address.toString() : QString();
    }

    // How many requests arrived so far.
    Q_INVOKABLE int requestCount() const { return m_server.requests().size(); }

    // The paths of the requests from the index'th on, in the order they arrived.
    Q_INVOKABLE QStringList requestPaths(int index) const
    {
        QStringList paths;
        const auto& requests = m_server.requests();
        for (int i = index; i < requests.size(); ++i)
            paths.append(QString::fromUtf8(requests.at(i).path));
        return paths;
    }

    // The decoded query item key of each request from the index'th on, in
    // the order they arrived; a null text where a request lacks it.
    Q_INVOKABLE QStringList requestQueries(int index, const QString& key) const
    {
        QStringList values;
        const auto& requests = m_server.requests();
        for (int i = index; i < requests.size(); ++i)
            values.append(requests.at(i).query(key));
        return values;
    }

private:
    ManifestServer() = default;

    LoopbackHttpServer m_server;
};

} // namespace quarix::test

#endif
