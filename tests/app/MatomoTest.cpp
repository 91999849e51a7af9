#include "settings/Identity.h"
#include "settings/Logger.h"
#include "app/Matomo.h"

#include "HostileAnswers.h"
#include "LoopbackHttpServer.h"
#include "NetworkPrinters.h"
#include "RefusedAddress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

using quarix::test::hourLong;
using quarix::test::LoopbackHttpServer;
using quarix::test::processorPatience;
using quarix::test::readyWithin;
using Delivery = quarix::test::LoopbackHttpServer::Delivery;
using zeb::app::Logger;
using zeb::app::Matomo;

namespace {

using Items = QList<QPair<QString, QString>>;

const QStringList commonKeys = {"idsite", "_id", "cid", "res", "rec", "apiv", "ua", "lang"};

QString pageBase() { return zeb::app::analyticsPageBase(); }

// A client that talks to a loopback server answering 204. Its timer is
// far off: the tests run send cycles themselves, one tick at a time.
class MatomoClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Logger::instance()->clear();
        server.setDefaultResponse({204, {}, {}, 0});
        matomo.setTrackingURL(server.url(QStringLiteral("/matomo.php")).toString());
        matomo.setTrackingID(QStringLiteral("4"));
        matomo.setAppName(QStringLiteral("QUARIX"));
        matomo.setClientID(QStringLiteral("0123456789abcdef0123456789abcdef"));
        matomo.setSendInterval(3600000);
        matomo.setEnabled(true);
    }

    // One timer tick; returns when the cycle has ended.
    void tick()
    {
        matomo.postMessage();
        ASSERT_TRUE(readyWithin(processorPatience, [this] { return !matomo.isSending(); }));
    }

    // The page of every request so far, from its "url" item.
    QStringList pages() const
    {
        QStringList result;
        for (const auto& request : server.requests())
            result.append(request.query(QStringLiteral("url")).remove(pageBase() + "QUARIX/"));
        return result;
    }

    // The message stays queued through a failed request to the unreachable
    // address and goes at the next tick, once the server answers.
    void expectKeptThrough(const QString& unreachable)
    {
        matomo.setTrackingURL(unreachable);
        matomo.sendPageView("A");
        tick();
        EXPECT_EQ(errorLines().size(), 1);
        EXPECT_TRUE(server.requests().isEmpty());
        matomo.setTrackingURL(server.url(QStringLiteral("/matomo.php")).toString());
        tick();
        EXPECT_EQ(pages(), QStringList({"A.html"}));
    }

    QStringList errorLines() const
    {
        return Logger::instance()->getLog().split('\n').filter(QRegularExpression(QStringLiteral("^\\[M\\] Error: ")));
    }

    LoopbackHttpServer server;
    Matomo matomo;
};

struct ItemCase
{
    const char* name;
    std::function<void(Matomo&)> send;
    Items expected; // the items after the common ones, in order
};

std::ostream& operator<<(std::ostream& out, const ItemCase& item) { return out << item.name; }

const ItemCase itemCases[] = {
    {"EventWithoutLabel", [](Matomo& m) { m.sendEvent("Page", "Open"); },
     {{"action_name", "Action"}, {"e_c", "Page"}, {"e_a", "Open"}, {"url", pageBase() + "QUARIXEvent.html"}}},
    // "+" and "%41" arrive as they were written, not as a blank and "A".
    {"EventWithLabelAndValue", [](Matomo& m) { m.sendEvent("File", "Save", "50% + 1 %41 & more", 3); },
     {{"action_name", "Action"}, {"e_c", "File"}, {"e_a", "Save"}, {"e_n", "50% + 1 %41 & more"}, {"e_v", "3"},
      {"url", pageBase() + "QUARIXEvent.html"}}},
    {"TimingWithEmptyLabel", [](Matomo& m) { m.sendTiming("Load", "", 1234); },
     {{"action_name", "Timing"}, {"e_c", "Timing"}, {"e_a", "Load"}, {"e_n", ""}, {"e_v", "1234"},
      {"gt_ms", "1234"}}},
    {"ExceptionWithoutCode", [](Matomo& m) { m.sendException("Translator", "first;second"); },
     {{"action_name", "Action"}, {"e_c", "Error"}, {"e_a", "Translator"}, {"e_n", "first;second"}, {"e_v", "0"},
      {"url", pageBase() + "QUARIXEvent.html"}}},
    {"PageView", [](Matomo& m) { m.sendPageView("Settings"); },
     {{"action_name", "View"}, {"url", pageBase() + "QUARIX/Settings.html"}}},
    {"Outlink", [](Matomo& m) { m.sendExternalPageView("https://www.beispiel-bauteile.example/a?b=c"); },
     {{"action_name", "View"}, {"url", "https://www.beispiel-bauteile.example/a?b=c"},
      {"link", "https://www.beispiel-bauteile.example/a?b=c"}}},
    // A quote and a backslash in a value keep the JSON valid.
    {"CustomVariableWithQuote", [](Matomo& m) { m.sendCustomVariable(3, "System", "Say \"hi\" C:\\"); },
     {{"url", pageBase() + "QUARIX/CustomVariable.html"}, {"_cvar", R"({"3":["System","Say \"hi\" C:\\"]})"}}},
};

class MatomoItems : public MatomoClient, public ::testing::WithParamInterface<ItemCase>
{
};

TEST_P(MatomoItems, CommonItemsFirstThenTheMessagesOwnInOrder)
{
    GetParam().send(matomo);
    tick();
    ASSERT_EQ(server.requests().size(), 1);
    const auto& request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray("GET"));
    EXPECT_EQ(request.path, QByteArray("/matomo.php"));
    const Items common = request.queryItems.mid(0, commonKeys.size());
    EXPECT_EQ(request.queryKeys().mid(0, commonKeys.size()), commonKeys);
    EXPECT_EQ(common.value(0).second, QString("4"));
    EXPECT_EQ(common.value(1).second, QString("0123456789abcdef"));
    EXPECT_EQ(common.value(2).second, QString("0123456789abcdef"));
    EXPECT_EQ(common.value(3).second, QString("666x666"));
    EXPECT_EQ(common.value(4).second, QString("1"));
    EXPECT_EQ(common.value(5).second, QString("1"));
    EXPECT_EQ(common.value(6).second, matomo.userAgent());
    EXPECT_EQ(common.value(7).second, QString("de-ch"));
    EXPECT_EQ(request.queryItems.mid(commonKeys.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MatomoItems, ::testing::ValuesIn(itemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatomoClient, CustomVariableReadsBackAsTheSameValue)
{
    const QString value = QStringLiteral("Ubuntu \"24.04\" \\ x86_64 ü");
    matomo.sendCustomVariable(5, "Product", value);
    tick();
    ASSERT_EQ(server.requests().size(), 1);
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(server.requests()[0].query("_cvar").toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(json.object().value("5").toArray(), QJsonArray({"Product", value}));
}

TEST_F(MatomoClient, EmptyScreenResolutionLeavesResOut)
{
    matomo.setScreenRes(QString());
    matomo.sendPageView("Start");
    tick();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests()[0].hasQuery("res"));
    EXPECT_EQ(server.requests()[0].queryKeys().mid(0, 3), QStringList({"idsite", "_id", "cid"}));
}

// The items are fixed when a message is queued, not when it is sent.
TEST_F(MatomoClient, ResolutionOfTheMomentOfQueueing)
{
    matomo.sendPageView("Before");
    matomo.setScreenRes("1920x1080");
    matomo.sendPageView("After");
    tick();
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].query("res"), QString("666x666"));
    EXPECT_EQ(server.requests()[1].query("res"), QString("1920x1080"));
}

TEST_F(MatomoClient, FiveMessagesGoInOneCycleInOrder)
{
    for (const char* page : {"A", "B", "C", "D", "E"})
        matomo.sendPageView(page);
    tick();
    EXPECT_EQ(pages(), QStringList({"A.html", "B.html", "C.html", "D.html", "E.html"}));
    EXPECT_TRUE(matomo.debugLog().endsWith("<p>ok</p><p>empty queue</p>"));
    tick();
    EXPECT_EQ(server.requests().size(), 5);
}

// An endpoint that sends early hints before its answer takes each message
// once: the hints are no answer.
TEST_F(MatomoClient, InterimAnswersBeforeTheAnswerSendEachMessageOnce)
{
    const QByteArray answer = "HTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n"
                              "HTTP/1.1 204 No Content\r\n\r\n";
    for (int i = 0; i < 2; ++i)
        server.enqueue({200, {}, answer, 0, Delivery::AsWritten});
    matomo.sendPageView("A");
    matomo.sendPageView("B");
    tick();
    EXPECT_EQ(pages(), QStringList({"A.html", "B.html"}));
    EXPECT_TRUE(matomo.debugLog().endsWith("<p>ok</p><p>empty queue</p>")) << matomo.debugLog().toStdString();
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(MatomoClient, ServerErrorKeepsTheMessageForTheNextTick)
{
    server.enqueue({500, {}, "broken", 0});
    matomo.sendPageView("A");
    matomo.sendPageView("B");
    tick();
    EXPECT_EQ(pages(), QStringList({"A.html"}));
    EXPECT_EQ(errorLines().size(), 1);
    EXPECT_TRUE(matomo.debugLog().contains("<p>Error: "));
    EXPECT_FALSE(matomo.isSending());

    tick();
    EXPECT_EQ(pages(), QStringList({"A.html", "A.html", "B.html"}));
    EXPECT_EQ(errorLines().size(), 1);
}

TEST_F(MatomoClient, UnreachableEndpointKeepsTheMessage)
{
    quint16 port = 0;
    {
        LoopbackHttpServer closed;
        port = closed.url().port();
    }
    expectKeptThrough(QStringLiteral("http://127.0.0.1:%1/matomo.php").arg(port));
}

// The system refuses the connection while the request is being made.
TEST_F(MatomoClient, EndpointRefusedAtOnceKeepsTheMessage)
{
    if (!quarix::test::failsInsideConnect(quarix::test::refusedAtOnce()))
        GTEST_SKIP() << "this system does not refuse " << quarix::test::refusedAtOnce().toString().toStdString()
                     << " at once";
    expectKeptThrough(quarix::test::refusedAtOnce(QStringLiteral("/matomo.php")).toString());
}

// Messages exactly four hours old still go; older ones are dropped in the
// same cycle, however many there are.
TEST_F(MatomoClient, MessagesOlderThanFourHoursAreDropped)
{
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    matomo.setClock([&now] { return now; });
    for (int i = 0; i < 5000; ++i)
        matomo.sendPageView("Stale");
    now = now.addMSecs(1);
    matomo.sendPageView("Exactly");
    now = now.addSecs(4 * 3600);
    matomo.sendPageView("Fresh");
    tick();
    EXPECT_EQ(pages(), QStringList({"Exactly.html", "Fresh.html"}));
}

TEST_F(MatomoClient, LockedClientDropsNewMessages)
{
    matomo.sendPageView("Queued");
    matomo.setLocked(true);
    matomo.sendPageView("Dropped");
    matomo.sendEvent("Page", "Dropped");
    tick();
    EXPECT_EQ(pages(), QStringList({"Queued.html"}));
}

TEST_F(MatomoClient, DisabledClientEmptiesTheQueueAtTheNextTick)
{
    matomo.sendPageView("A");
    matomo.sendPageView("B");
    matomo.setEnabled(false);
    tick();
    EXPECT_TRUE(matomo.debugLog().endsWith("<p>disabled</p>"));
    matomo.setEnabled(true);
    tick();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(matomo.debugLog().endsWith("<p>empty queue</p>"));
}

// The head is requested a second time; its second answer must neither
// remove the message sent after it nor start a cycle of its own.
TEST_F(MatomoClient, StartSendingDuringACycleLosesNothing)
{
    server.enqueue({204, {}, {}, 100}); // A, first request
    server.enqueue({204, {}, {}, 150}); // A, second request
    server.enqueue({500, {}, {}, 200}); // B fails
    matomo.sendPageView("A");
    matomo.sendPageView("B");
    matomo.sendPageView("C");
    QSignalSpy received(&server, &LoopbackHttpServer::requestReceived);
    matomo.postMessage();
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !received.isEmpty(); }));
    matomo.startSending();
    ASSERT_TRUE(readyWithin(processorPatience, [this] { return !matomo.isSending(); }));
    EXPECT_EQ(pages(), QStringList({"A.html", "A.html", "B.html"}));

    tick();
    EXPECT_EQ(pages(), QStringList({"A.html", "A.html", "B.html", "B.html", "C.html"}));
}

TEST_F(MatomoClient, SendIntervalEmitsOnlyOnChange)
{
    QSignalSpy spy(&matomo, &Matomo::sendIntervalChanged);
    matomo.setSendInterval(3600000);
    EXPECT_EQ(spy.count(), 0);
    matomo.setSendInterval(1000);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(matomo.sendInterval(), 1000);
}

TEST_F(MatomoClient, ClientIdEmitsOnEveryWrite)
{
    QSignalSpy spy(&matomo, &Matomo::clientIDChanged);
    matomo.setClientID(matomo.clientID());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(matomo.clientID(), QString("0123456789abcdef"));
}

// Answers the endpoint may give that are no tracking answer: each is aborted,
// the process holding at most a little of it, and the abort is logged.
struct HostileCase
{
    const char* name;
    LoopbackHttpServer::Response (*answer)();
    int timeout;
    const char* entry;
};

std::ostream& operator<<(std::ostream& out, const HostileCase& item) { return out << item.name; }

const char* const oversize = "reply larger than 65536 bytes: aborted";
constexpr qint64 bound = 64 * 1024;

// The answer with as many bytes of body as make it, head included, total
// bytes long. Twice, since the head announces the body's length.
LoopbackHttpServer::Response ofSize(LoopbackHttpServer::Response answer, qint64 total)
{
    for (int i = 0; i < 2; ++i)
        answer.body = QByteArray(static_cast<int>(total - LoopbackHttpServer::headSize(answer)), 'x');
    return answer;
}

const HostileCase hostileCases[] = {
    {"GzipBomb",
     [] { return LoopbackHttpServer::Response{200, {{"Content-Encoding", "gzip"}}, quarix::test::gzipBomb(), 0}; },
     hourLong, oversize},
    {"EndlessChunks",
     [] { return LoopbackHttpServer::Response{200, {}, QByteArray(16 * 1024, 'x'), 0, Delivery::EndlessChunks}; },
     hourLong, oversize},
    {"OneByteOverTheBound", [] { return ofSize({200, {}, {}, 0}, bound + 1); }, hourLong, oversize},
    // The head counts like the body.
    {"HeadOverTheBound",
     [] { return LoopbackHttpServer::Response{200, {{"X-Filler", QByteArray(bound, 'x')}}, {}, 0}; }, hourLong,
     oversize},
    {"EndlessHeaderLine",
     [] { return LoopbackHttpServer::Response{200, {}, QByteArray(16 * 1024, 'x'), 0, Delivery::EndlessHeaderLine}; },
     hourLong, oversize},
    {"EndlessHeaderLines",
     [] { return LoopbackHttpServer::Response{200, {}, QByteArray(100, 'x'), 0, Delivery::EndlessHeaderLines}; },
     hourLong, oversize},
    {"AnnouncedHugeLength",
     [] {
         return LoopbackHttpServer::Response{200, {}, QByteArray(600, 'x'), 0, Delivery::OneBytePerSecond,
                                             Q_INT64_C(1) << 50};
     },
     hourLong, oversize},
    {"OneBytePerSecond",
     [] { return LoopbackHttpServer::Response{200, {}, QByteArray(600, 'x'), 0, Delivery::OneBytePerSecond}; },
     1000, "no reply within 1000 ms: aborted"},
};

class MatomoHostileAnswer : public MatomoClient, public ::testing::WithParamInterface<HostileCase>
{
};

// The memory is looked at all along the cycle: an answer that takes more
// ends the wait at once instead of filling the machine. Once the request
// ends, the server sees its connection closed, and the client goes on with
// its next message at the next tick.
TEST_P(MatomoHostileAnswer, IsAbortedItsConnectionClosedAndTheNextMessageSent)
{
    constexpr long memoryBound = 50L * 1024 * 1024;
    server.enqueue(GetParam().answer());
    matomo.setReplyTimeout(GetParam().timeout);
    matomo.sendPageView("A");
    const long before = quarix::test::residentBytes();
    long growth = 0;
    matomo.postMessage();
    ASSERT_TRUE(readyWithin(processorPatience, [&] {
        growth = std::max(growth, quarix::test::residentBytes() - before);
        return !matomo.isSending() || growth > memoryBound;
    })) << matomo.debugLog().toStdString();

    EXPECT_LT(growth, memoryBound);
    EXPECT_FALSE(matomo.isSending());
    const QString entry = QString::fromLatin1(GetParam().entry);
    EXPECT_TRUE(matomo.debugLog().contains("<p>" + entry + "</p>")) << matomo.debugLog().toStdString();
    EXPECT_TRUE(Logger::instance()->getLog().split('\n').contains("[M] " + entry));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].header("Accept-Encoding"), QByteArray("identity"));
    EXPECT_TRUE(readyWithin(processorPatience, [this] { return server.openConnections() == 0; }));

    matomo.sendPageView("B");
    tick();
    EXPECT_EQ(pages().last(), QString("B.html"));
    EXPECT_TRUE(matomo.debugLog().endsWith("<p>ok</p><p>empty queue</p>")) << matomo.debugLog().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, MatomoHostileAnswer, ::testing::ValuesIn(hostileCases),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

class MatomoTrackingAnswer : public MatomoClient, public ::testing::WithParamInterface<qint64>
{
};

// An answer up to the bound, its head counted with its body, is a tracking
// answer like an empty one.
TEST_P(MatomoTrackingAnswer, CountsAsSent)
{
    server.enqueue(ofSize({200, {{"Content-Type", "image/gif"}}, {}, 0}, GetParam()));
    matomo.sendPageView("A");
    tick();
    EXPECT_TRUE(matomo.debugLog().endsWith("<p>ok</p><p>empty queue</p>")) << matomo.debugLog().toStdString();
    tick();
    EXPECT_EQ(pages(), QStringList({"A.html"}));
    EXPECT_EQ(server.requests()[0].header("Accept-Encoding"), QByteArray("identity"));
}

// Whole answers of a small image and of exactly the bound.
INSTANTIATE_TEST_SUITE_P(AnswerSizes, MatomoTrackingAnswer, ::testing::Values(Q_INT64_C(150), bound));

TEST(Matomo, ShortClientIdGivesANewRandomId)
{
    const QRegularExpression hex16(QStringLiteral("^[0-9a-f]{16}$"));
    Matomo matomo;
    const QString first = matomo.clientID();
    EXPECT_TRUE(hex16.match(first).hasMatch()) << first.toStdString();
    for (const QString& shortId : {QString(), QStringLiteral("abc"), QStringLiteral("0123456789abcde")}) {
        matomo.setClientID(shortId);
        EXPECT_TRUE(hex16.match(matomo.clientID()).hasMatch()) << matomo.clientID().toStdString();
        EXPECT_NE(matomo.clientID(), first);
    }
}

TEST(Matomo, UserAgentNamesSystemLocaleApplicationAndQt)
{
    const QString system = QSysInfo::prettyProductName() + "; " + QSysInfo::currentCpuArchitecture();
    EXPECT_EQ(Matomo::systemName(), system);
    EXPECT_EQ(Matomo().userAgent(), "MORVANE/3.0.0 (" + system +
                                        "; de-ch; QUARIX/3.0.0) QUARIX/3.0.0 (MORVANE/51210) Version/3.0.0");
}

} // namespace
