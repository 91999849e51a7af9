/*
 * Checks the Logger's line list: how lines are joined, that add() signals each line, and that
 * clear() empties the list silently.
 */
#include "settings/Logger.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using zeb::app::Logger;

TEST(Logger, EmptyLogIsEmptyText)
{
    Logger log;
    EXPECT_EQ(log.getLog(), QString());
    EXPECT_EQ(log.join(";"), QString());
}

TEST(Logger, LinesJoinWithLineBreakAndNoTrailingBreak)
{
    Logger log;
    log.add("first");
    log.add("second");
    EXPECT_EQ(log.getLog(), QString("first\nsecond"));
    EXPECT_EQ(log.property("log").toString(), QString("first\nsecond"));
    EXPECT_EQ(log.join(";"), QString("first;second"));
}

TEST(Logger, EveryAddEmitsOnceEvenForAnEmptyLine)
{
    Logger log;
    QSignalSpy spy(&log, &Logger::logChanged);
    // An empty line counts as a line, which is why the final text starts with a break.
    log.add("");
    EXPECT_EQ(spy.count(), 1);
    log.add("x");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(log.getLog(), QString("\nx"));
}

TEST(Logger, ClearEmitsNothing)
{
    Logger log;
    log.add("line");
    QSignalSpy spy(&log, &Logger::logChanged);
    log.clear();
    // Views bound to the log keep the old text until the next add().
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(log.getLog(), QString());
}

TEST(Logger, InstanceIsOneObject)
{
    EXPECT_EQ(Logger::instance(), Logger::instance());
    EXPECT_NE(Logger::instance(), nullptr);
}
