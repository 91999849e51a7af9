/*
 * Checks that the system summary is four texts joined in a fixed order by a comma and a blank.
 */
#include "settings/SystemInfo.h"

#include <gtest/gtest.h>

using zeb::SystemInfo;

TEST(SystemInfo, SummaryJoinsItsFourPartsWithCommaAndBlank)
{
    EXPECT_EQ(SystemInfo::summaryOf("Windows 10", "x86_64", "10.0.19045", "HOST"),
              QString("Windows 10, x86_64, 10.0.19045, HOST"));
}

// An empty part is not dropped, so the text ends in a separator.
TEST(SystemInfo, EmptyHostLeavesTheSeparator)
{
    EXPECT_EQ(SystemInfo::summaryOf("Debian", "x86_64", "6.1", ""), QString("Debian, x86_64, 6.1, "));
}

TEST(SystemInfo, SummaryUsesTheRunningSystem)
{
    SystemInfo info;
    // Both sides read the running system, so this holds on any machine.
    EXPECT_EQ(info.summary(), SystemInfo::summaryOf(info.prettyProductName(), info.currentCpuArchitecture(),
                                                    info.kernelVersion(), info.machineHostName()));
}
