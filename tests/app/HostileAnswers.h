#ifndef QUARIX_TESTS_APP_HOSTILEANSWERS_H
#define QUARIX_TESTS_APP_HOSTILEANSWERS_H

#include "ProcessorDeadline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quarix::test {

// 3 MB of gzip that inflate to 3 GB of zeros: one gzip member of 64 MiB of
// zeros, repeated.
inline QByteArray gzipBomb()
{
    QProcess gzip;
    gzip.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("head -c 67108864 /dev/zero | gzip -9 -c")});
    EXPECT_TRUE(ProcessorDeadline::waitForFinished(gzip));
    const QByteArray member = gzip.readAllStandardOutput();
    QByteArray bomb;
    while (!member.isEmpty() && bomb.size() < 3 * 1024 * 1024)
        bomb += member;
    return bomb;
}

// The memory the process holds now, in bytes: its resident pages.
inline long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toLong() * sysconf(_SC_PAGESIZE);
}

// A client's time-out that no hostile answer reaches: its bound on size
// ends the reading, not the clock, however slowly a crowded machine reads.
constexpr int hourLong = 3600000;

// Seconds of this process's processor time for what costs it work, an
// exchange with its own loopback server or a check read to its end or to its
// bound: far more than any takes.
constexpr int processorPatience = 30;

// Waits until ready returns true, for that many seconds of this process's
// processor time at most: client and server both run in it, and reading an
// answer up to its bound costs the same processor time however busy the
// machine is. Whether ready did.
template<typename Ready>
bool readyWithin(int seconds, Ready ready)
{
    const ProcessorDeadline limit(QCoreApplication::applicationPid(), seconds);
    while (!ready() && !limit.hasExpired())
        QTest::qWait(10);
    return ready();
}

} // namespace quarix::test

#endif
