/*
 * Runs HttpGet against a loopback server whose answers are scripted, and checks the status, body,
 * failure and error text it ends with. A table of raw answers drives one parameterized test;
 * single tests cover reading work, the request sent, the time-out, redirection, abort and
 * addresses that cannot be reached. A request starts on construction, without a further call, so
 * an answer has to be queued at the server first. The tests connect their spy after construction,
 * which works only because the end is reported from the event loop and not from inside the
 * constructor.
 */
#include "app/HttpGet.h"

#include "HostileAnswers.h"
#include "LoopbackHttpServer.h"
#include "NetworkPrinters.h"
#include "RefusedAddress.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using quarix::test::failsInsideConnect;
using quarix::test::hourLong;
using quarix::test::LoopbackHttpServer;
using quarix::test::processorPatience;
using quarix::test::readyWithin;
using quarix::test::refusedAtOnce;
using zeb::app::HttpGet;
using Failure = zeb::app::HttpGet::Failure;

namespace {

struct AnswerCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The whole answer as the server writes it, before it closes.
    QByteArray written;
    // 0 when the request ends before it has the complete, acceptable head of a final answer. A
    // fault in the length or the chunks leaves the status readable: InvalidLength expects 200
    // together with Failure::Network.
    int status;
    // What was read up to the end, on failure too: CutShort announces 10 bytes, gets 5 and still
    // expects "short".
    QByteArray body;
    Failure failure;
};

// GoogleTest prints a parameter through this operator; without it a failing row would show up as a
// dump of raw bytes.
std::ostream& operator<<(std::ostream& out, const AnswerCase& item) { return out << item.name; }

// Each head ends with its blank line and has no body, so the next head can follow directly. The
// table lets ten pass and has twenty fail, which leaves the exact limit between them open.
QByteArray interimAnswers(int count)
{
    QByteArray heads;
    for (int i = 0; i < count; ++i)
        heads += "HTTP/1.1 102 Processing\r\n\r\n";
    return heads;
}

// The rows fix where a body ends. A length of 5 takes "hello" and ignores " and more"; chunks of 5
// and 6 bytes join to "hello world", the note after the second size being skipped; with neither,
// the close ends the body. A number too large to hold is TooLarge, while one that is not plain
// digits is Network. A chunk that was read whole stays in the body even if what follows it is
// malformed, as in ChunkWithoutItsLineBreak.
const AnswerCase answerCases[] = {
    {"ContentLength", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and more", 200, "hello", Failure::None},
    {"Chunked",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n6;note=x\r\n world\r\n0\r\n\r\n", 200,
     "hello world", Failure::None},
    {"UntilTheClose", "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it", 200, "all of it",
     Failure::None},
    {"LineFeedsOnly", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", 200, "ok", Failure::None},
    {"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", 204, "", Failure::None},
    {"NotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", 404, "gone", Failure::Status},
    {"CutShort", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", 200, "short", Failure::Network},
    {"HeadCutShort", "HTTP/1.1 200 OK\r\nContent-Le", 0, "", Failure::Network},
    {"NoHttp", "SSH-2.0-OpenSSH_9.2\r\n\r\n", 0, "", Failure::Network},
    {"InvalidChunkSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello\r\n0\r\n\r\n", 200, "",
     Failure::Network},
    {"InvalidLength", "HTTP/1.1 200 OK\r\nContent-Length: -3\r\n\r\nabc", 200, "", Failure::Network},
    // Interim answers come before the answer and are passed over; a switch
    // of protocols was never asked for.
    {"InterimThenAnswer",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a.css>; rel=preload\r\n\r\n"
     "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
     200, "ok", Failure::None},
    {"InterimThenNoContent", "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\nHTTP/1.1 204 No Content\r\n\r\n",
     204, "", Failure::None},
    {"TenInterimAnswers", interimAnswers(10) + "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200, "ok",
     Failure::None},
    {"TwentyInterimAnswers", interimAnswers(20) + "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 0, "",
     Failure::Network},
    {"UnaskedSwitch",
     "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n"
     "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
     0, "", Failure::Network},
    // Lengths beyond any number end the request before a byte of the body.
    {"LargestLength", "HTTP/1.1 200 OK\r\nContent-Length: 9223372036854775807\r\n\r\nabc", 200, "",
     Failure::TooLarge},
    {"LengthBeyondAnyNumber", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nabc", 200, "",
     Failure::TooLarge},
    {"ChunkBeyondAnyNumber",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffffffff\r\nabc\r\n0\r\n\r\n", 200, "",
     Failure::TooLarge},
    // One length, however often it is given.
    {"RepeatedLength", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 2, 02\r\n\r\nok", 200, "ok",
     Failure::None},
    // Framing that is malformed or contradicts itself.
    {"ConflictingLengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\nhello", 200, "",
     Failure::Network},
    {"ConflictingLengthList", "HTTP/1.1 200 OK\r\nContent-Length: 5, 2\r\n\r\nhello", 200, "", Failure::Network},
    {"SignedLength", "HTTP/1.1 200 OK\r\nContent-Length: +2\r\n\r\nok", 200, "", Failure::Network},
    {"EmptyLength", "HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\nok", 200, "", Failure::Network},
    {"LengthAndChunked",
     "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 200, "",
     Failure::Network},
    {"PrefixedChunkSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0x2\r\nok\r\n0\r\n\r\n", 200, "",
     Failure::Network},
    {"SignedChunkSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n+2\r\nok\r\n0\r\n\r\n", 200, "",
     Failure::Network},
    {"ChunkWithoutItsLineBreak", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok0\r\n\r\n", 200,
     "ok", Failure::Network},
    {"ChunkLongerThanItsSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nokay\r\n0\r\n\r\n",
     200, "ok", Failure::Network},
    {"SignedStatus", "HTTP/1.1 +200 OK\r\nContent-Length: 2\r\n\r\nok", 0, "", Failure::Network},
    {"FourDigitStatus", "HTTP/1.1 0200 OK\r\nContent-Length: 2\r\n\r\nok", 0, "", Failure::Network},
    {"HttpTwo", "HTTP/2 200\r\nContent-Length: 2\r\n\r\nok", 0, "", Failure::Network},
    {"BlankBeforeHttp", " HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 0, "", Failure::Network},
    {"StatusWithoutReason", "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", 200, "ok", Failure::None},
};

class HttpGetAnswer : public ::testing::TestWithParam<AnswerCase>
{
};

// Whatever the answer, its connection is closed when the request ends, and
// the next request to the server gets its answer.
TEST_P(HttpGetAnswer, ReadsStatusAndBody)
{
    LoopbackHttpServer server;
    // The queued answer serves the first request only, the default 204 the one after it. With
    // AsWritten the client sees just the bytes of the row, so the 200 given here does not reach
    // it.
    server.enqueue({200, {}, GetParam().written, 0, LoopbackHttpServer::Delivery::AsWritten});
    server.setDefaultResponse({204, {}, {}, 0});
    // The hour-long time-out keeps the clock from deciding a result. The bound is not reached by
    // bytes received either: twenty interim heads of 27 bytes make 540, so that row fails by their
    // number and not by their size.
    HttpGet request(server.url("/x"), {}, 1024, hourLong);
    QSignalSpy finished(&request, &HttpGet::finished);
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(request.isRunning());
    EXPECT_EQ(request.status(), GetParam().status);
    EXPECT_EQ(request.body(), GetParam().body);
    EXPECT_EQ(request.failure(), GetParam().failure) << request.errorString().toStdString();
    // The error text is empty exactly when there is no failure, so a 404 that was read completely
    // must have one as well.
    EXPECT_EQ(request.errorString().isEmpty(), GetParam().failure == Failure::None);
    // The request object is still alive here, so the close must come from the end of the request
    // and not from its destructor. The server notices it a little later, hence the wait.
    EXPECT_TRUE(readyWithin(processorPatience, [&] { return server.openConnections() == 0; }));

    HttpGet next(server.url("/y"), {}, 1024, hourLong);
    QSignalSpy nextFinished(&next, &HttpGet::finished);
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !nextFinished.isEmpty(); }));
    EXPECT_EQ(next.status(), 204);
    EXPECT_EQ(next.failure(), Failure::None);
    // One request from each object: no row makes the client ask again.
    EXPECT_EQ(server.requests().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, HttpGetAnswer, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An answer of one-byte chunks up to the bound of 1 MiB (six bytes of
// answer per byte of body) is read with a work of a few bytes per byte, not
// with the rest of a piece moved for every chunk read.
TEST(HttpGet, ReadsOneByteChunksWithWorkLinearInTheAnswer)
{
    constexpr qint64 bound = 1024 * 1024;
    const QByteArray head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray end = "0\r\n\r\n";
    // A chunk takes 6 bytes: size, line break, byte, line break. Head and end take 47 and 5, so
    // (1048576 - 52) / 6 gives 174754 chunks without a rest, and the whole answer is exactly as
    // long as the bound even with its head counted.
    const int chunks = static_cast<int>((bound - head.size() - end.size()) / 6);
    QByteArray answer = head;
    for (int i = 0; i < chunks; ++i)
        answer += "1\r\nx\r\n";
    answer += end;
    LoopbackHttpServer server;
    server.enqueue({200, {}, answer, 0, LoopbackHttpServer::Delivery::AsWritten});
    HttpGet request(server.url("/x"), {}, bound, 60000);
    QSignalSpy finished(&request, &HttpGet::finished);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(request.failure(), Failure::None) << request.errorString().toStdString();
    EXPECT_EQ(request.body(), QByteArray(chunks, 'x'));
    // Counting work instead of time makes the check independent of the machine's speed. The limit
    // is about 4.2 million; moving on average 8 KiB for each of the 174754 chunks would come to
    // more than a billion.
    EXPECT_LE(request.readingWork(), 4 * answer.size());
}

TEST(HttpGet, SendsOneGetWithItsHeadersOnAConnectionThatCloses)
{
    LoopbackHttpServer server;
    server.setDefaultResponse({204, {}, {}, 0});
    QUrl address = server.url("/apps/quarix.php");
    // The escapes must arrive unchanged: a "%2B" decoded to "+" is commonly read as a blank in a
    // query.
    address.setQuery("a=1%2B1&b=x%20y");
    HttpGet request(address, {{"User-Agent", "QUARIX3.0.0"}}, 1024, hourLong);
    QSignalSpy finished(&request, &HttpGet::finished);
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !finished.isEmpty(); }));
    ASSERT_EQ(server.requests().size(), 1);
    const LoopbackHttpServer::Request& sent = server.requests().first();
    EXPECT_EQ(sent.requestLine, QByteArray("GET /apps/quarix.php?a=1%2B1&b=x%20y HTTP/1.1"));
    EXPECT_EQ(sent.header("Host"), QByteArray("127.0.0.1:") + QByteArray::number(server.url().port()));
    EXPECT_EQ(sent.header("User-Agent"), QByteArray("QUARIX3.0.0"));
    // Asks for a body that is not compressed, so that the bytes received are the bytes of the
    // body.
    EXPECT_EQ(sent.header("Accept-Encoding"), QByteArray("identity"));
    // HTTP/1.1 keeps a connection open unless told otherwise, and an answer without a length ends
    // only at the close.
    EXPECT_EQ(sent.header("Connection"), QByteArray("close"));
    EXPECT_EQ(request.failure(), Failure::None);
}

// The time-out counts from when the request goes out: a maker whose thread
// stays busy longer than the time-out (the program's first frame on a loaded
// machine) still gets the answer of a server that answers at once, whether
// the thread is busy before the request starts or while it connects.
TEST(HttpGet, ABusyThreadDoesNotUseUpTheTimeOut)
{
    // A constant, so the lambda below can use it without a capture. The thread is busy for 2500 ms
    // against a time-out of 2000.
    const int timeout = 2000;
    for (const bool whileConnecting : {false, true}) {
        LoopbackHttpServer server;
        server.setDefaultResponse({200, {}, "ok", 0});
        HttpGet request(server.url("/manifest.json"), {}, 1024, timeout);
        QSignalSpy finished(&request, &HttpGet::finished);
        const auto busy = [] { QThread::msleep(timeout + 500); };
        // Queued, the busy time runs only once the wait below turns the event loop; called
        // directly, it passes before the loop has run at all.
        if (whileConnecting)
            QMetaObject::invokeMethod(&request, busy, Qt::QueuedConnection);
        else
            busy();
        ASSERT_TRUE(readyWithin(processorPatience, [&] { return !finished.isEmpty(); })) << "busy while connecting: " << whileConnecting;
        EXPECT_EQ(request.failure(), Failure::None) << "busy while connecting: " << whileConnecting;
        EXPECT_EQ(request.body(), QByteArray("ok"));
        // The server is new in each pass, so one request means the delay caused no second attempt.
        EXPECT_EQ(server.requests().size(), 1);
    }
}

TEST(HttpGet, RedirectionNamesItsTarget)
{
    LoopbackHttpServer server;
    server.enqueue({302, {{"Location", "other/place.json"}}, {}, 0});
    HttpGet request(server.url("/x"), {}, 1024, hourLong);
    QSignalSpy finished(&request, &HttpGet::finished);
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !finished.isEmpty(); }));
    // A redirection is not a failure, unlike a 404, and its target is given as the server wrote
    // it: still relative, for the caller to resolve.
    EXPECT_EQ(request.failure(), Failure::None);
    EXPECT_EQ(request.redirectionTarget(), QUrl("other/place.json"));
}

// Aborted while the server still sends, the request ends before abort
// returns, and the server sees the connection closed.
TEST(HttpGet, AbortEndsAtOnceAndClosesTheConnection)
{
    LoopbackHttpServer server;
    // At one byte per second the 100 bytes take far longer than the test needs to reach abort.
    server.enqueue({200, {}, QByteArray(100, 'x'), 0, LoopbackHttpServer::Delivery::OneBytePerSecond});
    HttpGet request(server.url("/x"), {}, 1024, hourLong);
    // Status 200 shows that the head has been read, so the abort falls into the body.
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !server.requests().isEmpty() && request.status() == 200; }));
    QSignalSpy finished(&request, &HttpGet::finished);
    request.abort();
    // No event loop runs between abort and this check, so the signal must have been emitted inside
    // abort. The second abort below must not emit it again.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(request.failure(), Failure::Aborted);
    EXPECT_TRUE(readyWithin(processorPatience, [&] { return server.openConnections() == 0; }));
    request.abort();
    EXPECT_EQ(finished.count(), 1);
}

TEST(HttpGet, AddressesWithoutAServerFail)
{
    quint16 closedPort = 0;
    {
        // Lives only long enough to obtain a port; after the block nothing of this test listens on
        // it.
        LoopbackHttpServer closed;
        closedPort = static_cast<quint16>(closed.url().port());
    }
    // A refused port, a scheme that is not HTTP and an address without a host all end the same
    // way, through finished().
    for (const QString& address : {QStringLiteral("http://127.0.0.1:%1/").arg(closedPort),
                                   QStringLiteral("ftp://127.0.0.1/manifest.json"), QStringLiteral("http:///x")}) {
        HttpGet request(QUrl(address), {}, 1024, hourLong);
        QSignalSpy finished(&request, &HttpGet::finished);
        ASSERT_TRUE(readyWithin(processorPatience, [&] { return !finished.isEmpty(); })) << address.toStdString();
        EXPECT_EQ(request.failure(), Failure::Network) << address.toStdString();
        EXPECT_FALSE(request.errorString().isEmpty());
    }
}

// A connection that the system refuses while the request is being made
// still ends the request after its maker connected to finished().
TEST(HttpGet, ARefusalInsideTheConnectReachesTheCaller)
{
    // Whether a connect fails within the call depends on the system; where it does not, the test
    // would not reach the case it is for and is skipped.
    if (!failsInsideConnect(refusedAtOnce()))
        GTEST_SKIP() << "this system does not refuse " << refusedAtOnce().toString().toStdString() << " at once";
    HttpGet request(refusedAtOnce(), {}, 1024, hourLong);
    QSignalSpy finished(&request, &HttpGet::finished);
    ASSERT_TRUE(readyWithin(processorPatience, [&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(request.failure(), Failure::Network);
    EXPECT_FALSE(request.errorString().isEmpty());
}

} // namespace
