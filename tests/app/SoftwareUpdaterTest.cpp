/*
 * Drives a SoftwareUpdater against an HTTP server on the loopback interface and compares what it
 * reports with the manifest, redirection or broken answer it was served. A test usually queues the
 * server's answers first, starts a check and runs the event loop until connectedChanged marks the
 * end. Only then are the updater's getters, its debug log and the requests recorded by the server
 * read. Expected results are relative to the running version, 3.0.0, which the test application
 * sets. Several tests run two checks on one updater, because a failed check must neither discard
 * the earlier manifest nor hinder the next check.
 */
#include "settings/AppSettings.h"
#include "app/SoftwareUpdater.h"

#include "HostileAnswers.h"
#include "LoopbackHttpServer.h"
#include "NetworkPrinters.h"
#include "RefusedAddress.h"
#include "settings/TemporarySettingsStore.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using quarix::test::gzipBomb;
using quarix::test::hourLong;
using quarix::test::residentBytes;
using quarix::test::LoopbackHttpServer;
using quarix::test::processorPatience;
using quarix::test::readyWithin;
using zeb::interface::SoftwareUpdater;

namespace {

LoopbackHttpServer::Response manifest(const QByteArray& json)
{
    // The last value is the delay before the answer in milliseconds; 0 answers at once.
    return {200, {{"Content-Type", "application/json"}}, json, 0};
}

LoopbackHttpServer::Response redirect(const QByteArray& location)
{
    // The location goes out as given, so a test can pass an absolute address, a relative one or
    // one with another scheme.
    return {302, {{"Location", location}}, {}, 0};
}

class Updater : public TemporarySettingsStore
{
protected:
    void SetUp() override
    {
        TemporarySettingsStore::SetUp();
        updater.setUrl(server.url(QStringLiteral("/manifest.json")).toString());
        // The change log follows this setting, so a fixed value keeps its text independent of the
        // language another test chose.
        zeb::AppSettings::instance()->language()->setName(QStringLiteral("de_ch"));
    }

    // Runs one check to its end, redirections included.
    void check()
    {
        // The spy has to exist before the check starts: a connection refused inside the call can
        // end the check before the event loop runs, and that signal would be missed.
        QSignalSpy done(&updater, &SoftwareUpdater::connectedChanged);
        updater.check();
        // A redirection that is followed emits no connectedChanged, so the first signal ends the
        // whole chain. A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(readyWithin(processorPatience, [&] { return !done.isEmpty(); }))
            << updater.debugLog().toStdString();
        EXPECT_FALSE(updater.checking());
    }

    void checkWith(const QByteArray& json)
    {
        server.enqueue(manifest(json));
        check();
    }

    // Members are destroyed in reverse order, so the updater goes first, while the server it talks
    // to still exists.
    LoopbackHttpServer server;
    SoftwareUpdater updater;
};

// One manifest and what the updater must answer from it. The rows are filled in by position, so a
// member added or moved here changes the meaning of each row.
struct ManifestCase
{
    const char* name;
    QByteArray json;
    bool isLatest;
    bool isObsolete;
    QString latestVersion;
    QString downloadLink;
};

// GoogleTest prints a parameter through this operator, which it finds because it stands in the
// parameter type's namespace; without it a failure would show the raw bytes of the object.
std::ostream& operator<<(std::ostream& out, const ManifestCase& item) { return out << item.name; }

// With 3.0.0 running, a latest of 3.0.1 and a min of 3.0.0 give neither latest nor obsolete, while
// a min of 3.1 gives obsolete. Version parts are numbers, so 3.01 is reported as 3.1. Without a
// Windows member there is nothing to compare with, which counts as latest. A refused download
// address empties only the link; the version is still reported.
const ManifestCase manifestCases[] = {
    {"LatestIsRunning", R"({"Windows":{"latest":"3.0.0","min":"2.0","download":"https://dl.example/q"}})", true,
     false, "3.0.0", "https://dl.example/q"},
    {"NewerLatest", R"({"Windows":{"latest":"3.0.1","min":"3.0.0","download":"http://dl.example/q"}})", false,
     false, "3.0.1", "http://dl.example/q"},
    {"MinAboveRunning", R"({"Windows":{"latest":"3.2","min":"3.1"}})", false, true, "3.2", ""},
    {"LeadingZeroNormalised", R"({"Windows":{"latest":"3.01"}})", false, false, "3.1", ""},
    {"NoPlatformMember", R"({"Linux":{"latest":"9.0.0","min":"9.0.0","download":"https://dl.example/q"}})", true,
     false, "", ""},
    {"FileDownloadRefused", R"({"Windows":{"latest":"3.0.0","download":"file:///home/user/setup.exe"}})", true,
     false, "3.0.0", ""},
    {"RelativeDownloadRefused", R"({"Windows":{"latest":"3.0.0","download":"/downloads/setup.exe"}})", true, false,
     "3.0.0", ""},
};

// Updater already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class UpdaterManifest : public Updater, public ::testing::WithParamInterface<ManifestCase>
{
};

TEST_P(UpdaterManifest, AnswersFromThePlatformObject)
{
    checkWith(GetParam().json);
    EXPECT_TRUE(updater.connected());
    EXPECT_EQ(updater.isLatest(), GetParam().isLatest);
    EXPECT_EQ(updater.isObsolete(), GetParam().isObsolete);
    EXPECT_EQ(updater.latestVersion(), GetParam().latestVersion);
    EXPECT_EQ(updater.downloadLink(), GetParam().downloadLink);
    EXPECT_TRUE(updater.debugLog().contains("<p>JSON has been read</p>"));
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, UpdaterManifest, ::testing::ValuesIn(manifestCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Updater, RefusedDownloadAddressIsLogged)
{
    checkWith(R"({"Windows":{"download":"file:///tmp/x"}})");
    EXPECT_TRUE(updater.debugLog().contains("[W] download address ignored"));
}

TEST_F(Updater, RequestCarriesTheProgramsUserAgent)
{
    checkWith(R"({"Windows":{}})");
    // Fatal, because the lines below index the list.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].requestLine, QByteArray("GET /manifest.json HTTP/1.1"));
    EXPECT_EQ(server.requests()[0].header("User-Agent"), QByteArray("QUARIX3.0.0(Qt; Beispiel QUARIX"));
}

// check() waits only for connectedChanged, the first of the six, so the other five must have been
// emitted by the time it returns.
TEST_F(Updater, SignalsAfterAReadableManifestInOrder)
{
    server.enqueue(manifest(R"({"Windows":{"latest":"3.0.0"}})"));
    const QList<QPair<QString, void (SoftwareUpdater::*)()>> signalNames = {
        {"connectedChanged", &SoftwareUpdater::connectedChanged},
        {"isLatestChanged", &SoftwareUpdater::isLatestChanged},
        {"isObsoleteChanged", &SoftwareUpdater::isObsoleteChanged},
        {"changeLogChanged", &SoftwareUpdater::changeLogChanged},
        {"latestVersionChanged", &SoftwareUpdater::latestVersionChanged},
        {"downloadLinkChanged", &SoftwareUpdater::downloadLinkChanged}};
    QStringList order;
    // Each lambda keeps its own copy of the pair, as the loop's reference is gone when the signal
    // comes.
    for (const auto& named : signalNames)
        QObject::connect(&updater, named.second, &updater, [&order, named] { order.append(named.first); });
    check();
    EXPECT_EQ(order, QStringList({"connectedChanged", "isLatestChanged", "isObsoleteChanged", "changeLogChanged",
                                  "latestVersionChanged", "downloadLinkChanged"}));
}

TEST_F(Updater, ManifestAfterAnInterimAnswerIsRead)
{
    // AsWritten sends the body as the raw bytes of the connection, so both status lines are
    // spelled out here. The manifest is 30 characters long; changing it means changing
    // Content-Length too.
    server.enqueue({200, {}, "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\n"
                             R"({"Windows":{"latest":"3.0.1"}})",
                    0, LoopbackHttpServer::Delivery::AsWritten});
    check();
    EXPECT_TRUE(updater.connected()) << updater.debugLog().toStdString();
    EXPECT_EQ(updater.latestVersion(), QString("3.0.1"));
}

// connected() tells how the last check ended, while the version getters keep answering from the
// last manifest that could be read: 3.0.1 remains, so the running 3.0.0 is still not the latest.
TEST_F(Updater, InvalidBodyKeepsTheEarlierManifest)
{
    checkWith(R"({"Windows":{"latest":"3.0.1"}})");
    checkWith("this is not JSON");
    EXPECT_FALSE(updater.connected());
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] empty document</p>"));
    EXPECT_EQ(updater.latestVersion(), QString("3.0.1"));
    EXPECT_FALSE(updater.isLatest());
}

// Compared as text, 2.9.1 would come before 2.10.0; by number 10 is above 9. The texts are English
// because the fixture's language, German, has none here.
TEST_F(Updater, NewestVersionFirstByNumber)
{
    checkWith(R"({"Windows":{"changes":{"2.9.1":{"en":"C"},"3.0.0":{"en":"A"},"2.10.0":{"en":"B"}}}})");
    EXPECT_EQ(updater.changeLog(), QString("v3.0.0\nA\n\nv2.10.0\nB\n\nv2.9.1\nC\n\n"));
}

TEST_F(Updater, ChangeLogInTheUsersLanguageElseEnglish)
{
    zeb::AppSettings::instance()->language()->setName(QStringLiteral("fr_fr"));
    checkWith(R"({"Windows":{"changes":{
        "3.0.0":{"fr":"Nouveau","en":"New"},
        "2.10.0":{"it":"Nuovo"},
        "2.9.1":{"en":"Fixed"},
        "2.0.0":{"fr":"Ancien"}}}})");
    // Set after the check: the log is cut from the manifest already held, without a new request.
    // The two places go to 3.0.0 and 2.9.1, so 2.0.0 drops out although it has a French text.
    updater.setLogLength(2);
    // 2.10.0 has neither French nor English: left out and not counted.
    EXPECT_EQ(updater.changeLog(), QString("v3.0.0\nNouveau\n\nv2.9.1\nFixed\n\n"));
    updater.setLogLength(0);
    EXPECT_EQ(updater.changeLog(), QString());
}

// 7 differs from the default of 6, so the first call is a change; the second sets the same value
// and must stay silent.
TEST_F(Updater, LogLengthEmitsOnlyItsOwnSignal)
{
    QSignalSpy length(&updater, &SoftwareUpdater::logLengthChanged);
    QSignalSpy changeLog(&updater, &SoftwareUpdater::changeLogChanged);
    updater.setLogLength(7);
    updater.setLogLength(7);
    EXPECT_EQ(length.count(), 1);
    EXPECT_EQ(changeLog.count(), 0);
}

// The target replaces the updater's own address, which is why urlChanged comes once and a later
// check would go straight to /moved.json.
TEST_F(Updater, RedirectionStartsANewRequestAtTheTarget)
{
    server.enqueue(redirect(server.url(QStringLiteral("/moved.json")).toEncoded()));
    server.enqueue(manifest(R"({"Windows":{"latest":"3.0.1"}})"));
    QSignalSpy url(&updater, &SoftwareUpdater::urlChanged);
    check();
    EXPECT_EQ(url.count(), 1);
    EXPECT_EQ(updater.url(), server.url(QStringLiteral("/moved.json")).toString());
    EXPECT_TRUE(updater.connected());
    EXPECT_EQ(updater.latestVersion(), QString("3.0.1"));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].path, QByteArray("/moved.json"));
    EXPECT_EQ(server.requests()[1].header("User-Agent"), QByteArray("QUARIX3.0.0(Qt; Beispiel QUARIX"));
    // The log of the redirected request starts afresh.
    EXPECT_TRUE(updater.debugLog().startsWith("<p>Software updater debug log</b></p><p>Check</p>"));
    EXPECT_FALSE(updater.debugLog().contains("redirect"));
}

// A relative location replaces the last segment of the request's path: from /manifest.json,
// other/manifest.json leads to /other/manifest.json.
TEST_F(Updater, RelativeRedirectionIsResolvedAgainstTheRequest)
{
    server.enqueue(redirect("other/manifest.json"));
    server.enqueue(manifest(R"({"Windows":{"latest":"3.0.0"}})"));
    check();
    EXPECT_TRUE(updater.connected());
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].path, QByteArray("/other/manifest.json"));
}

TEST_F(Updater, EndlessRedirectionStopsAfterFive)
{
    server.setDefaultResponse(redirect("/manifest.json"));
    check();
    EXPECT_FALSE(updater.connected());
    // The original request and the five redirections followed; the sixth redirection ends the
    // check.
    EXPECT_EQ(server.requests().size(), 6);
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] error</p>"));

    // A new check may follow five redirections again.
    server.setDefaultResponse(manifest(R"({"Windows":{}})"));
    // The queued redirections use up the whole allowance, and the sixth request gets the default
    // answer, the manifest. A count carried over from the first check would fail here.
    for (int i = 0; i < 5; ++i)
        server.enqueue(redirect("/manifest.json"));
    check();
    EXPECT_TRUE(updater.connected());
}

// The single request shows that the check ended at the redirection instead of going on to the
// file.
TEST_F(Updater, RedirectionToAFileIsRefused)
{
    server.enqueue(redirect("file:///etc/hostname"));
    check();
    EXPECT_FALSE(updater.connected());
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] error</p>"));
}

TEST_F(Updater, SlowServerTimesOut)
{
    // The answer is due after 3000 ms, far beyond the time-out of 200 ms, so a busy machine cannot
    // turn the order round.
    server.enqueue({200, {}, R"({"Windows":{"latest":"3.0.0"}})", 3000});
    updater.setTimeout(200);
    check();
    EXPECT_FALSE(updater.connected());
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] error</p>"));
}

// The system refuses the connection while the check is being started: the
// check still ends, as one that could not reach its server.
TEST_F(Updater, RefusalInsideTheConnectEndsTheCheck)
{
    // Where the system reports the refusal only later, from the event loop, this case cannot be
    // produced, so the test is skipped.
    if (!quarix::test::failsInsideConnect(quarix::test::refusedAtOnce()))
        GTEST_SKIP() << "this system does not refuse " << quarix::test::refusedAtOnce().toString().toStdString()
                     << " at once";
    updater.setUrl(quarix::test::refusedAtOnce(QStringLiteral("/manifest.json")).toString());
    check();
    EXPECT_FALSE(updater.connected());
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] error</p>"));
}

TEST_F(Updater, ServerErrorIsANetworkError)
{
    checkWith(R"({"Windows":{"latest":"3.0.1"}})");
    // The body is a readable manifest on purpose: were it read in spite of the status 500, the
    // version would become 9.0.0.
    server.enqueue({500, {}, R"({"Windows":{"latest":"9.0.0"}})", 0});
    check();
    EXPECT_FALSE(updater.connected());
    EXPECT_EQ(updater.latestVersion(), QString("3.0.1"));
}

// Two checks a user starts one after the other (the start-up check and a
// click, or two clicks), the second once the server has the first request:
// whatever the server does with the first, and whenever, the status follows
// the second. Nothing shows while it runs, and once it has ended no late
// answer of the first changes the status, the address or the manifest. The
// second check abandons the first's request: its connection is closed before
// the server answers it, not left open until it answers or times out.
struct OutOfOrderCase
{
    const char* name;
    LoopbackHttpServer::Response first;
    LoopbackHttpServer::Response second;
    QString latestVersion;
};

std::ostream& operator<<(std::ostream& out, const OutOfOrderCase& item) { return out << item.name; }

// The delays set the order of events. With 200 ms against 900 ms the first's failure or
// redirection falls due while the second check runs; with 900 ms against 200 ms it falls due after
// the second has ended. A delay of 60000 ms outlasts the test. The first's versions differ from
// 3.0.1, so a manifest taken from the wrong answer shows.
const OutOfOrderCase outOfOrderCases[] = {
    {"FirstNeverAnswered", {200, {}, R"({"Windows":{"latest":"9.0.0"}})", 60000},
     {200, {}, R"({"Windows":{"latest":"3.0.1"}})", 200}, "3.0.1"},
    {"FirstFailsBeforeTheSecondAnswers", {500, {}, {}, 200}, {200, {}, R"({"Windows":{"latest":"3.0.1"}})", 900},
     "3.0.1"},
    {"FirstRedirectsBeforeTheSecondAnswers", {302, {{"Location", "/moved.json"}}, {}, 200},
     {200, {}, R"({"Windows":{"latest":"3.0.1"}})", 900}, "3.0.1"},
    {"FirstAnswersAfterTheSecond", {200, {}, R"({"Windows":{"latest":"3.0.2"}})", 900},
     {200, {}, R"({"Windows":{"latest":"3.0.1"}})", 200}, "3.0.1"},
};

class UpdaterOutOfOrder : public Updater, public ::testing::WithParamInterface<OutOfOrderCase>
{
};

TEST_P(UpdaterOutOfOrder, TheLastCheckStartedDecides)
{
    // Short enough that a first request left running would time out meanwhile.
    updater.setTimeout(1500);
    // Following a redirection changes the address, so the comparison at the end shows whether the
    // first's /moved.json was taken up.
    const QString address = updater.url();
    server.enqueue(GetParam().first);
    server.enqueue(GetParam().second);
    // Each change of the status as the settings page reads it: (checking, connected).
    QList<QPair<bool, bool>> shown;
    QObject::connect(&updater, &SoftwareUpdater::connectedChanged, &updater,
                     [&] { shown.append({updater.checking(), updater.connected()}); });
    // Answers are handed out in the order of the requests, so the second check waits until the
    // server has the first request; started earlier, it could be given the first's answer.
    QSignalSpy received(&server, &LoopbackHttpServer::requestReceived);
    updater.check();
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !received.isEmpty(); }));
    updater.check();
    EXPECT_TRUE(updater.checking());
    QSignalSpy ended(&updater, &SoftwareUpdater::connectedChanged);
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !ended.isEmpty(); }));
    // One entry only: neither starting a check nor abandoning the first may emit connectedChanged.
    EXPECT_EQ(shown, (QList<QPair<bool, bool>>{{false, true}}));
    EXPECT_EQ(updater.latestVersion(), GetParam().latestVersion);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.requests()[0].closedUnanswered);
    EXPECT_FALSE(server.requests()[1].closedUnanswered);

    // Longer than the first's answer and its time-out.
    QTest::qWait(2000);
    EXPECT_EQ(shown, (QList<QPair<bool, bool>>{{false, true}}));
    EXPECT_FALSE(updater.checking());
    EXPECT_EQ(updater.latestVersion(), GetParam().latestVersion);
    EXPECT_EQ(updater.url(), address);
    EXPECT_EQ(server.requests().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, UpdaterOutOfOrder, ::testing::ValuesIn(outOfOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The most memory the process holds at any moment while it lives, sampled
// every millisecond from the event loop that a check waits in. The process's
// highest mark so far would hide growth below a peak an earlier test left.
class MemoryPeak
{
public:
    MemoryPeak()
        : m_peak(residentBytes())
    {
        // The connection needs no context object: the timer is a member, so it ends together with
        // the object the lambda points to.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sample(); });
        m_timer.start(1);
    }

    long peak()
    {
        // One more sample covers growth since the last tick of the timer.
        sample();
        return m_peak;
    }

private:
    void sample() { m_peak = std::max(m_peak, residentBytes()); }

    QTimer m_timer;
    long m_peak;
};

// 3 MiB of digits in a manifest's place.
QByteArray longManifest()
{
    // The text is well-formed JSON of more than 3145728 bytes, so only its size, not its content,
    // can make the check fail.
    return "{\"Windows\":{\"latest\":\"" + QByteArray(3 * 1024 * 1024, '9') + "\"}}";
}

struct OversizeCase
{
    const char* name;
    QList<LoopbackHttpServer::Header> headers;
    // A function rather than the bytes, so that the large body is built when its test runs and not
    // while the cases are being registered.
    QByteArray (*body)();
};

std::ostream& operator<<(std::ostream& out, const OversizeCase& item) { return out << item.name; }

class UpdaterOversize : public Updater, public ::testing::WithParamInterface<OversizeCase>
{
};

// An answer far beyond any manifest ends the check as failed, with at most
// 1 MiB of it held: the stated bound on the memory the check takes is 64 MiB.
TEST_P(UpdaterOversize, IsAbortedAndNeverInflated)
{
    const OversizeCase& answer = GetParam();
    const QByteArray body = answer.body();
    // The bytes sent must themselves exceed the limit of 1048576, for the compressed answer too;
    // otherwise the abort expected below would not come.
    ASSERT_GT(body.size(), 2 * 1024 * 1024);
    server.enqueue({200, answer.headers, body, 0});
    // Measured after the body has been built and queued, so that its memory is not charged to the
    // check.
    const long before = residentBytes();
    MemoryPeak during;
    check();
    EXPECT_LT(during.peak() - before, 64L * 1024 * 1024);
    EXPECT_FALSE(updater.connected());
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] reply larger than 1048576 bytes: aborted</p>"));
    ASSERT_EQ(server.requests().size(), 1);
    // Qt inflates a reply by itself only if it chose the Accept-Encoding header; a request that
    // sets its own gets the bytes as they were sent.
    EXPECT_EQ(server.requests()[0].header("Accept-Encoding"), QByteArray("identity"));
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdaterOversize,
    ::testing::Values(
        OversizeCase{"GzipBomb", {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}}, gzipBomb},
        OversizeCase{"PlainAnswer", {{"Content-Type", "application/json"}}, longManifest}),
    [](const ::testing::TestParamInfo<OversizeCase>& info) { return std::string(info.param.name); });

// Answers that would keep a check reading: each ends the check as failed,
// too large or too slow, and closes its connection at once, which the
// server sees; the next check reads its manifest.
struct HostileCase
{
    const char* name;
    LoopbackHttpServer::Response answer;
    // An hour where the size limit has to end the check, so that the time-out cannot do it
    // instead.
    int timeout;
    bool tooLarge;
};

std::ostream& operator<<(std::ostream& out, const HostileCase& item) { return out << item.name; }

using Delivery = LoopbackHttpServer::Delivery;

// A length of 1 << 50 bytes is announced while the two bytes of the body trickle in, so that check
// must end on the announcement. The last manifest has 14 bytes and would take some 14 seconds at
// one byte per second, against a time-out of 1000 ms.
const HostileCase hostileCases[] = {
    {"EndlessHeaderLine", {200, {}, QByteArray(16 * 1024, 'x'), 0, Delivery::EndlessHeaderLine}, hourLong, true},
    {"EndlessHeaderLines", {200, {}, QByteArray(100, 'x'), 0, Delivery::EndlessHeaderLines}, hourLong, true},
    {"AnnouncedHugeLength", {200, {}, "{}", 0, Delivery::OneBytePerSecond, Q_INT64_C(1) << 50}, hourLong, true},
    {"OneBytePerSecond", {200, {}, R"({"Windows":{}})", 0, Delivery::OneBytePerSecond}, 1000, false},
};

class UpdaterHostileAnswer : public Updater, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(UpdaterHostileAnswer, EndsTheCheckAndClosesTheConnection)
{
    server.enqueue(GetParam().answer);
    updater.setTimeout(GetParam().timeout);
    check();
    EXPECT_FALSE(updater.connected());
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] error</p>")) << updater.debugLog().toStdString();
    // Both kinds of failure log the general error; the line about the size must appear only for
    // answers that are too large.
    EXPECT_EQ(updater.debugLog().contains("<p>[E] reply larger than 1048576 bytes: aborted</p>"), GetParam().tooLarge);
    // The server learns of the closing through the event loop, so the count is waited for rather
    // than read once.
    EXPECT_TRUE(readyWithin(processorPatience, [this] { return server.openConnections() == 0; }));

    checkWith(R"({"Windows":{"latest":"3.0.1"}})");
    EXPECT_TRUE(updater.connected());
    EXPECT_EQ(updater.latestVersion(), QString("3.0.1"));
}

INSTANTIATE_TEST_SUITE_P(Table, UpdaterHostileAnswer, ::testing::ValuesIn(hostileCases),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A compressed manifest is not inflated: it reads as no manifest.
TEST_F(Updater, CompressedManifestIsNoManifest)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
    gzip.write(R"({"Windows":{"latest":"9.0.0"}})");
    // gzip writes the end of its output only after its input has ended; without this the wait
    // below would run to its deadline.
    gzip.closeWriteChannel();
    ASSERT_TRUE(quarix::test::ProcessorDeadline::waitForFinished(gzip));
    // The header names the encoding correctly and the content is a valid manifest, so an updater
    // that inflated it would report 9.0.0.
    server.enqueue({200, {{"Content-Encoding", "gzip"}}, gzip.readAllStandardOutput(), 0});
    check();
    EXPECT_FALSE(updater.connected());
    EXPECT_TRUE(updater.debugLog().contains("<p>[E] empty document</p>"));
}

// Needs neither server nor settings fixture, as no check is started: these are the values before
// the first manifest, when the running version counts as the latest.
TEST(SoftwareUpdater, WithoutManifest)
{
    SoftwareUpdater updater;
    EXPECT_TRUE(updater.isLatest());
    EXPECT_FALSE(updater.isObsolete());
    EXPECT_FALSE(updater.connected());
    EXPECT_FALSE(updater.checking());
    EXPECT_EQ(updater.timeout(), 10000);
    EXPECT_EQ(updater.logLength(), 6);
    EXPECT_EQ(updater.latestVersion(), QString());
    EXPECT_EQ(updater.downloadLink(), QString());
    EXPECT_EQ(updater.debugLog(), QString("<p>Software updater debug log</b></p>"));
}

} // namespace
