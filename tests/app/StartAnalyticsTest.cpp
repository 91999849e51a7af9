/*
 * Runs the start-up analytics against an HTTP server on the loopback interface and checks the
 * client's settings as well as the requests it sends. The endpoint has to be in the settings
 * before startAnalytics() runs; that call only queues, and shortening the send interval afterwards
 * lets the timer deliver. Client and settings are shared instances, so the fixture silences the
 * client after the test.
 */
#include "settings/AppSettings.h"
#include "settings/Identity.h"
#include "app/Matomo.h"
#include "app/StartAnalytics.h"

#include "HostileAnswers.h"
#include "LoopbackHttpServer.h"
#include "NetworkPrinters.h"
#include "settings/TemporarySettingsStore.h"

#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <gtest/gtest.h>

using quarix::test::LoopbackHttpServer;
using quarix::test::processorPatience;
using quarix::test::readyWithin;
using zeb::app::Matomo;

namespace {

using Items = QList<QPair<QString, QString>>;

class StartAnalytics : public TemporarySettingsStore
{
protected:
    void TearDown() override
    {
        // The one client outlives this test; keep it from sending anywhere.
        Matomo::instance()->setEnabled(false);
        Matomo::instance()->setSendInterval(3600000);
    }
};

// The endpoint comes from the settings entry, so the client talks to the
// loopback server only.
TEST_F(StartAnalytics, QueuesTheFiveStartMessagesAndSendsThemInOneCycle)
{
    LoopbackHttpServer server;
    server.setDefaultResponse({204, {}, {}, 0});
    zeb::AppSettings* settings = zeb::AppSettings::instance();
    settings->set(QStringLiteral("AppSettings/updateURL"), server.url(QStringLiteral("/apps/quarix.php")).toString());

    QString log = QStringLiteral("Register QML singletons: ...");
    zeb::app::startAnalytics(log);

    const QString system = QSysInfo::prettyProductName() + "; " + QSysInfo::currentCpuArchitecture();
    const QString agent =
        "MORVANE/3.0.0 (" + system + "; de-ch; QUARIX/3.0.0) QUARIX/3.0.0 (MORVANE/51210) Version/3.0.0";
    // The argument works both ways: the log text passed in is gone and the user agent stands in
    // its place.
    EXPECT_EQ(log, agent);
    Matomo* matomo = Matomo::instance();
    EXPECT_TRUE(matomo->enabled());
    // 5400000 ms are 90 minutes, so no timer tick can empty the queue before the checks here are
    // done.
    EXPECT_EQ(matomo->sendInterval(), 5400000);
    EXPECT_EQ(matomo->trackingID(), QString("4"));
    EXPECT_EQ(matomo->appVersion(), QString("3.0.0"));
    EXPECT_TRUE(server.requests().isEmpty());

    matomo->setSendInterval(50);
    // Five requests at the server do not mean the client is done: the last reply may still be on
    // its way, hence the second condition.
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return server.requests().size() == 5 && !matomo->isSending(); }));
    // The timer runs again: the next tick finds the queue empty.
    ASSERT_TRUE(readyWithin(processorPatience,
                            [&] { return matomo->debugLog().endsWith("<p>empty queue</p><p>empty queue</p>"); }));
    EXPECT_EQ(server.requests().size(), 5);

    const QString id = settings->user()->id().left(16);
    const Items common = {{"idsite", "4"}, {"_id", id}, {"cid", id}, {"res", "666x666"}, {"rec", "1"},
                          {"apiv", "1"}, {"ua", agent}, {"lang", "de-ch"}};
    const QString base = zeb::app::analyticsPageBase();
    // Listed in sending order. The raw strings of the last entry break off around the system name,
    // so that the JSON quotes enclose it.
    const Items own[] = {
        {{"action_name", "View"}, {"url", base + "QUARIX/MainWindow.html"}},
        {{"action_name", "Action"}, {"e_c", "System"}, {"e_a", "UserAgent"}, {"e_n", agent},
         {"url", base + "QUARIXEvent.html"}},
        {{"url", base + "QUARIX/CustomVariable.html"}, {"_cvar", R"({"1":["Application","QUARIX"]})"}},
        {{"url", base + "QUARIX/CustomVariable.html"}, {"_cvar", R"({"2":["Version","3.0.0"]})"}},
        {{"url", base + "QUARIX/CustomVariable.html"},
         {"_cvar", R"({"3":["System",")" + system + R"("]})"}},
    };
    for (int i = 0; i < 5; ++i) {
        const auto& request = server.requests()[i];
        EXPECT_EQ(request.path, QByteArray("/apps/quarix.php")) << i;
        // Lists of pairs compare in order, so the shared items must come first and each message's
        // own items after them.
        EXPECT_EQ(request.queryItems, common + own[i]) << i;
    }
}

} // namespace
