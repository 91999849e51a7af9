/*
 * Plays the program's error path through to its end, with a loopback server in the place of the
 * analytics service. A logged failure is queued as an exception, the error window is loaded from
 * QML, its dialog is compared with the log, and the requests that reach the server are checked by
 * their query values. Settings, log and analytics client are single instances shared by the
 * process, so the order matters: they are set up before the window loads, and the fixture resets
 * the client afterwards.
 */
#include "settings/AppSettings.h"
#include "settings/Logger.h"
#include "app/Matomo.h"
#include "app/QmlRegistration.h"
#include "app/StartAnalytics.h"
#include "model/ConnectorName.h"

#include "HostileAnswers.h"
#include "LoopbackHttpServer.h"
#include "NetworkPrinters.h"
#include "settings/TemporarySettingsStore.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using quarix::test::LoopbackHttpServer;
using quarix::test::processorPatience;
using quarix::test::readyWithin;
using zeb::app::Logger;
using zeb::app::Matomo;

namespace {

// The one analytics client outlives this test, which shares its process with
// the other tests of the client: it ends sending nowhere, with the screen
// resolution it had before the window set its screen's.
class ErrorWindow : public TemporarySettingsStore
{
protected:
    void SetUp() override
    {
        TemporarySettingsStore::SetUp();
        m_screenRes = Matomo::instance()->screenRes();
    }

    void TearDown() override
    {
        Matomo::instance()->setEnabled(false);
        // An hour in milliseconds, in place of the one second that the window leaves behind.
        Matomo::instance()->setSendInterval(3600000);
        Matomo::instance()->setScreenRes(m_screenRes);
    }

    // The first request that carries key=value.
    const LoopbackHttpServer::Request* find(const QString& key, const QString& value) const
    {
        for (const auto& request : server.requests()) {
            if (request.query(key) == value)
                return &request;
        }
        // While the test waits, null means not arrived yet, and readyWithin asks again.
        return nullptr;
    }

    LoopbackHttpServer server;
    QString m_screenRes;
};

// The program's error path: the exception is queued before the window
// opens, the window adds its hits and sends once a second.
TEST_F(ErrorWindow, ShowsTheLogSendsTheErrorAndQuitsOnOk)
{
    server.setDefaultResponse({204, {}, {}, 0});
    zeb::AppSettings* settings = zeb::AppSettings::instance();
    // The server's address reaches the program only through this setting, so it has to be stored
    // before the analytics start.
    settings->set(QStringLiteral("AppSettings/updateURL"), server.url(QStringLiteral("/apps/quarix.php")).toString());
    settings->language()->setName(QStringLiteral("pl_pl"));
    QString text;
    zeb::app::registerQmlTypes(text);
    zeb::app::registerQmlSingletons(text);
    zeb::app::startAnalytics(text);

    Logger* log = Logger::instance();
    // Entries left by other tests would be joined into the exception's text and break the exact
    // comparison of e_n below.
    log->clear();
    log->add(QStringLiteral("Loading translator ((pl_PL, Polish, Latin, Poland)) failed"));
    log->add(QStringLiteral("Installing translator failed"));
    // The log is joined here, so the exception carries the two entries made so far and none added
    // later.
    Matomo::instance()->sendException(QStringLiteral("Translator"), log->join(QStringLiteral(";")), -12);
    Matomo::instance()->startSending();

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:///ErrorWindow.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    // Added once the window is loaded: the dialog's text has to follow the log, while e_n below
    // still holds only the first two entries.
    log->add(QStringLiteral("Loading translator failed"));

    QObject* window = engine.rootObjects().first();
    EXPECT_EQ(window->property("title").toString(), QString("Error"));
    EXPECT_EQ(window->property("width").toInt(), 800);
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("errorDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), QString("Error"));
    EXPECT_EQ(dialog->property("text").toString(), QString("An error occured"));
    // The log, line by line, shown as it stands.
    EXPECT_EQ(dialog->property("informativeText").toString(),
        "<p>" + log->getLog().toHtmlEscaped().replace('\n', "<br/>") + "</p>");
    EXPECT_TRUE(dialog->property("visible").toBool());

    // Both conditions have to hold at the same moment, the count being exactly 8. The limit is 30
    // seconds of processor time, so a busy machine does not end the wait early; a failure prints
    // how many requests came.
    ASSERT_TRUE(readyWithin(processorPatience, [this] { return find("e_a", "Translator") && server.requests().size() == 8; }))
        << server.requests().size();
    // The arguments of sendException come back as e_a, e_n and e_v, the number -12 as text.
    const auto* exception = find("e_a", "Translator");
    EXPECT_EQ(exception->query("e_c"), QString("Error"));
    EXPECT_EQ(exception->query("e_n"),
              QString("Loading translator ((pl_PL, Polish, Latin, Poland)) failed;Installing translator failed"));
    EXPECT_EQ(exception->query("e_v"), QString("-12"));
    EXPECT_NE(find("_cvar", R"({"4":["Language","pl_pl;de_ch;de_ch"]})"), nullptr);
    // The raw string is closed and reopened around the product name, which gives
    // {"5":["Product","..."]} with the name in the second place.
    EXPECT_NE(find("_cvar", R"({"5":["Product",")" + zeb::interface::ConnectorName::getProductName(true) + R"("]})"),
              nullptr);
    EXPECT_EQ(Matomo::instance()->sendInterval(), 1000);
    EXPECT_FALSE(Matomo::instance()->locked());

    // Fires only once exec() below runs the event loop; accepting the dialog earlier would ask a
    // loop to quit that has not started.
    QTimer::singleShot(0, dialog, [dialog] { QMetaObject::invokeMethod(dialog, "accept"); });
    // If accepting the dialog does not quit the program, this ends the loop after 10 seconds with
    // code 2, and the test fails instead of hanging.
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    failsafe.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
