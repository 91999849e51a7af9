#ifndef QUARIX_TESTS_QML_MANIFESTSERVER_H
#define QUARIX_TESTS_QML_MANIFESTSERVER_H

#include "LoopbackHttpServer.h"

#include <QObject>
#include <QString>

namespace quarix::test {

// Serves one update manifest on the loopback address to the QML tests; QML
// reaches it as the singleton ManifestServer of the module QuarixTest.
class ManifestServer : public QObject
{
    Q_OBJECT

public:
    static ManifestServer* instance()
    {
        static auto* server = new ManifestServer();
        return server;
    }

    // Every later request is answered with json; gives the manifest's address.
    Q_INVOKABLE QString serve(const QString& json)
    {
        m_server.setDefaultResponse({200, {{"Content-Type", "application/json"}}, json.toUtf8(), 0});
        return m_server.url(QStringLiteral("/manifest.json")).toString();
    }

private:
    ManifestServer() = default;

    LoopbackHttpServer m_server;
};

} // namespace quarix::test

#endif
