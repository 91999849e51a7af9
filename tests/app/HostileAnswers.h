#ifndef QUARIX_TESTS_APP_HOSTILEANSWERS_H
#define QUARIX_TESTS_APP_HOSTILEANSWERS_H

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

namespace quarix::test {

// 3 MB of gzip that inflate to 3 GB of zeros: one gzip member of 64 MiB of
// zeros, repeated.
inline QByteArray gzipBomb()
{
    QProcess gzip;
    gzip.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("head -c 67108864 /dev/zero | gzip -9 -c")});
    EXPECT_TRUE(gzip.waitForFinished(60000));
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

} // namespace quarix::test

#endif
