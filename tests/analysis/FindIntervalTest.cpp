/*
 * Looks positions up in the running interval ends of a boundary: an end belongs to the interval it
 * closes, so 1.0 gives interval 0 and 1.01 gives interval 1, and a position past the last end
 * throws.
 */
#include "analysis/FindInterval.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zeb::fem {
namespace {

struct Lookup
{
    double x;
    unsigned int interval;
};

// Boundary 0 is unsupported; boundary 1 has intervals 1.0, 1.5, 1.5.
const std::vector<std::vector<double>> ends{{}, {1.0, 2.5, 4.0}};

class FindIntervalPositions : public ::testing::TestWithParam<Lookup>
{
};

TEST_P(FindIntervalPositions, FindsTheFirstEndNotBelowThePosition)
{
    EXPECT_EQ(findInterval(ends, GetParam().x, 1), GetParam().interval);
}

// The position -0.3 still finds interval 0: its end 1.0 is the first one not below it.
INSTANTIATE_TEST_SUITE_P(Positions, FindIntervalPositions,
    ::testing::Values(Lookup{-0.3, 0}, Lookup{1.0, 0}, Lookup{1.01, 1}, Lookup{2.5, 1}, Lookup{4.0, 2}));

TEST(FindInterval, PositionBeyondTheLastEndNamesItWithSixDecimals)
{
    try {
        findInterval(ends, 4.2, 1);
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to find x =4.200000 at boundary 1");
    }
}

TEST(FindInterval, BoundaryWithoutIntervalsFindsNothing)
{
    EXPECT_THROW(findInterval(ends, 0.0, 0), std::runtime_error);
}

} // namespace
} // namespace zeb::fem
