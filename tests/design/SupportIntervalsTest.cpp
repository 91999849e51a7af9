/*
 * Checks how the interval lists of a slab's boundaries become lengths, rib heights and spring
 * pairs for the analysis. The input lists may be shorter than the number of boundaries, and the
 * results are a thousandth of the given lengths and heights. Bad input is answered in two ways: an
 * unknown interval kind is logged and yields no result, while lists that disagree in size throw.
 */
#include "design/SupportIntervals.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using namespace zeb::interface;
using zeb::fem::SpringPair;

namespace {

const double kt = 2.5e8;
const double kr = 1e7;

// Makes a value outside the known kinds; taking the number lets a test build the expected log text
// from it.
BoundaryType unknownType(int value)
{
    return static_cast<BoundaryType>(value);
}

} // namespace

TEST(SupportIntervals, EveryKindHasItsSpringPair)
{
    // Only MV and V receive stiffness, and only MV a rotational one. The three remaining kinds
    // yield a valid pair of zeros, which differs from the empty result for an unknown kind.
    const struct
    {
        BoundaryType type;
        SpringPair pair;
    } cases[] = {
        {BoundaryType::MV, {kt, kr}},
        {BoundaryType::V, {kt, 0.0}},
        {BoundaryType::FREE, {0.0, 0.0}},
        {BoundaryType::BLOCKED, {0.0, 0.0}},
        {BoundaryType::CORNER, {0.0, 0.0}},
    };
    for (const auto& c : cases) {
        const auto pair = springPair(c.type, kt, kr);
        ASSERT_TRUE(pair.has_value()) << static_cast<int>(c.type);
        EXPECT_EQ(*pair, c.pair) << static_cast<int>(c.type);
    }
    EXPECT_FALSE(springPair(unknownType(5), kt, kr).has_value());
    EXPECT_FALSE(springPair(unknownType(-1), kt, kr).has_value());
}

TEST(SupportIntervals, BoundariesWithIntervalsAreSupportedOthersGetTheirInnerLength)
{
    // Boundary 0 carries two intervals, boundary 1 only free ones, boundary 2
    // an empty list and boundary 3 lies beyond the container's lists.
    const SupportIntervals::Lists<double> lengths{{1000.0, 1000.0}, {600.0, 400.0}, {}};
    // The kinds of boundary 1 have no stiffness, yet its intervals are kept with their own lengths
    // and zero springs rather than replaced by the inner length.
    const SupportIntervals::Lists<BoundaryType> types{
        {BoundaryType::MV, BoundaryType::V}, {BoundaryType::FREE, BoundaryType::CORNER}, {}};
    const SupportIntervals::Lists<double> ribHeights{{150.0, 130.0}, {0.0, 0.0}, {}};
    std::ostringstream log;
    const auto intervals
        = supportIntervals(4, lengths, types, ribHeights, {2000.0, 1000.0, 2000.0, 1000.0}, kt, kr, true, log);
    ASSERT_TRUE(intervals.has_value());
    // Boundaries 2 and 3 fall back to their inner lengths, 2000 / 1000 = 2.0 and 1000 / 1000 =
    // 1.0, while their rib heights and springs stay empty. Code that walks the springs must
    // therefore not assume one per length.
    const SupportIntervals::Lists<double> expectedLengths{{1.0, 1.0}, {0.6, 0.4}, {2.0}, {1.0}};
    const SupportIntervals::Lists<double> expectedRibHeights{{0.15, 0.13}, {0.0, 0.0}, {}, {}};
    const SupportIntervals::Lists<SpringPair> expectedSprings{{{kt, kr}, {kt, 0.0}}, {{0.0, 0.0}, {0.0, 0.0}}, {}, {}};
    ASSERT_EQ(intervals->lengths.size(), 4u);
    for (std::size_t b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        // Sizes are asserted first, since the loops below index both lists.
        ASSERT_EQ(intervals->lengths[b].size(), expectedLengths[b].size());
        for (std::size_t j = 0; j < expectedLengths[b].size(); ++j)
            EXPECT_DOUBLE_EQ(intervals->lengths[b][j], expectedLengths[b][j]);
        ASSERT_EQ(intervals->ribHeights[b].size(), expectedRibHeights[b].size());
        for (std::size_t j = 0; j < expectedRibHeights[b].size(); ++j)
            EXPECT_DOUBLE_EQ(intervals->ribHeights[b][j], expectedRibHeights[b][j]);
        EXPECT_EQ(intervals->springs[b], expectedSprings[b]);
    }
    EXPECT_EQ(intervals->types[1], types[1]);
    EXPECT_TRUE(intervals->types[2].empty());
    // Only boundaries that came with intervals are logged, so 2 and 3 leave no line. The calls in
    // the next test pass false for the last flag and get no such lines.
    EXPECT_EQ(log.str(), "{CalcFEM}     Boundary 0 has 2 intervals (2)\n"
                         "{CalcFEM}     Boundary 1 has 2 intervals (2)\n");
}

TEST(SupportIntervals, AnUnknownKindIsLoggedAndGivesNoIntervals)
{
    // The unknown kind comes last, after valid intervals on both boundaries, so the test shows
    // that one bad interval discards the whole result. The two numbers lie above and below the
    // known kinds.
    for (int value : {5, -1}) {
        SCOPED_TRACE(value);
        std::ostringstream log;
        const auto intervals = supportIntervals(4, {{1000.0}, {500.0, 500.0}}, {{BoundaryType::MV},
            {BoundaryType::V, unknownType(value)}}, {{150.0}, {150.0, 150.0}}, {2000.0, 1000.0, 2000.0, 1000.0},
            kt, kr, false, log);
        EXPECT_FALSE(intervals.has_value());
        EXPECT_EQ(log.str(), "{CalcFEM} [E] Error: unknown boundary type (" + std::to_string(value) + ")\n");
    }
}

TEST(SupportIntervals, ListsThatDisagreeAreRefused)
{
    std::ostringstream log;
    // Valid inner lengths for all four boundaries, so that the exception can only stem from the
    // interval lists.
    const std::vector<double> inner{2000.0, 1000.0, 2000.0, 1000.0};
    // Fewer kinds than lengths on a boundary.
    EXPECT_THROW(supportIntervals(4, {{500.0, 500.0}}, {{BoundaryType::MV}}, {{150.0, 150.0}}, inner, kt, kr, false,
                     log),
        std::out_of_range);
    // No rib-height list for a boundary with intervals.
    EXPECT_THROW(supportIntervals(4, {{1000.0}}, {{BoundaryType::MV}}, {}, inner, kt, kr, false, log),
        std::out_of_range);
}
