/*
 * Checks how an interval's rib factor and length turn into a kind, a rib count, a used capacity
 * and a failure flag. A table of worked cases runs through one parameterised test, which builds
 * the result without and then with fire protection. Two plain tests add the refused arguments and
 * a sweep of lengths and factors that must keep the general rules.
 */
#include "design/IntervalRibs.h"

#include "model/ConnectorSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

using zeb::interface::ConnectorSettings;
using zeb::interface::IntervalRibs;
using Kind = IntervalRibs::Kind;

namespace {

struct RibCase
{
    // The length comes first here but second in the IntervalRibs constructor; both are doubles, so
    // a swap would still compile.
    double length; // m
    double ribFactor;
    Kind kind;
    // The rib factor rounded up; for a half element it counts pairs, so 2.5 gives 3 needed and 6
    // ribs.
    int needed;
    // A full element gets at least 2 ribs, while Kind::Other is filled by its length, one per 100
    // mm rounded: 0.25 m gets 3 even if 1 is needed.
    int ribs;
    double capacity;
    // Not the same as a capacity above 1: a full element ends at 10 ribs, so 10.5 needs 11 and
    // fails at 10.5 / 11. With no rib placed, as at 0.04 m, the capacity is the rib factor itself.
    bool failed;
};

std::ostream& operator<<(std::ostream& os, const RibCase& c)
{
    return os << c.length << " m, rib factor " << c.ribFactor;
}

class IntervalRibsRule : public testing::TestWithParam<RibCase>
{
};

} // namespace

// The capacity is the load per rib actually placed: rib factor / ribs, except
// that both halves of a half element count as one connector.
TEST_P(IntervalRibsRule, RibsCapacityAndFailure)
{
    const RibCase& c = GetParam();
    ConnectorSettings settings;
    const IntervalRibs ribs(c.ribFactor, c.length, settings);
    EXPECT_EQ(ribs.kind, c.kind);
    EXPECT_EQ(ribs.needed, c.needed);
    EXPECT_EQ(ribs.ribs, c.ribs);
    EXPECT_DOUBLE_EQ(ribs.capacity, c.capacity);
    EXPECT_EQ(ribs.failed, c.failed);

    settings.setFireProtection(true);
    const IntervalRibs withFireProtection(c.ribFactor, c.length, settings);
    EXPECT_EQ(withFireProtection.kind, c.kind) << "the fire-protection extra length is 0";
    EXPECT_EQ(withFireProtection.ribs, c.ribs);
}

INSTANTIATE_TEST_SUITE_P(Lengths, IntervalRibsRule,
    testing::Values(RibCase{1.0, 1.2, Kind::Full, 2, 2, 0.6, false},
        RibCase{1.0, 0.4, Kind::Full, 1, 2, 0.2, false},
        RibCase{1.0, 10.0, Kind::Full, 10, 10, 1.0, false},
        RibCase{1.0, 10.5, Kind::Full, 11, 11, 10.5 / 11, true},
        RibCase{0.9996, 3.0, Kind::Full, 3, 3, 1.0, false}, // 999.6 mm rounds to a full element
        RibCase{0.5, 2.5, Kind::Half, 3, 6, 2.5 / 3, false},
        RibCase{0.5, 5.0, Kind::Half, 5, 10, 1.0, false},
        RibCase{0.5, 5.2, Kind::Half, 6, 12, 5.2 / 6, true},
        RibCase{0.3, 2.2, Kind::Other, 3, 3, 2.2 / 3, false},
        RibCase{0.3, 3.1, Kind::Other, 4, 3, 3.1 / 3, true},
        RibCase{0.25, 1.0, Kind::Other, 1, 3, 1.0 / 3, false},
        RibCase{0.7, 7.0, Kind::Other, 7, 7, 1.0, false},
        RibCase{1.2, 11.5, Kind::Other, 12, 12, 11.5 / 12, false},
        RibCase{1.0, 0.0, Kind::Full, 0, 2, 0.0, false},
        RibCase{0.5, 0.0, Kind::Half, 0, 0, 0.0, false},
        RibCase{0.3, 0.0, Kind::Other, 0, 3, 0.0, false},
        RibCase{0.04, 0.0, Kind::Other, 0, 0, 0.0, false},
        RibCase{0.04, 0.3, Kind::Other, 1, 0, 0.3, true}));

TEST(IntervalRibs, ArgumentsOutOfRangeAreRefused)
{
    const ConnectorSettings settings;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double ribFactor : {-0.1, nan, inf, 2e9})
        EXPECT_THROW(IntervalRibs(ribFactor, 1.0, settings), std::invalid_argument) << ribFactor;
    // 3e6 m is 3e9 mm, more than a 32-bit int can hold.
    for (const double length : {-0.001, nan, inf, 3e6})
        EXPECT_THROW(IntervalRibs(1.0, length, settings), std::invalid_argument) << length;
}

// Every capacity is finite, so it can be stored and written; an interval that
// does not fail has at least the ribs it needs and is used at most fully.
TEST(IntervalRibs, CapacityIsFiniteAndAtMostOneUnlessFailed)
{
    const ConnectorSettings settings;
    for (int mm = 0; mm <= 1200; mm += 10) {
        // 4.99 lies just below the 5 a half element can take, and 12.0 exceeds a full element's 10
        // but fits the 12 ribs of 1200 mm.
        for (const double ribFactor : {0.0, 0.01, 1.0, 4.99, 12.0}) {
            const IntervalRibs ribs(ribFactor, mm / 1000.0, settings);
            EXPECT_TRUE(std::isfinite(ribs.capacity)) << mm << " mm, " << ribFactor;
            EXPECT_GE(ribs.capacity, 0.0);
            if (!ribs.failed) {
                EXPECT_GE(ribs.ribs, ribs.needed) << mm << " mm, " << ribFactor;
                EXPECT_LE(ribs.capacity, 1.0) << mm << " mm, " << ribFactor;
            }
        }
    }
}
