#include "femlib/LineMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using vomra2::grid::LineGeometry;

TEST(LineCenter, IsThePointOfTheGeometryAtItsMiddle)
{
    EXPECT_EQ(vomra2::grid::lineCenter(LineGeometry(mrbase::grid::Segment2, {1, 2, 3, 6})), Eigen::Vector2d(2, 4));
    // A middle node off the halfway point is the centre all the same.
    EXPECT_EQ(vomra2::grid::lineCenter(LineGeometry(mrbase::grid::Segment3, {0, 0, 4, 0, 1, 0.5})),
              Eigen::Vector2d(1, 0.5));
    // Cubic nodes at s = -1, 1, -1/3, 1/3: -P0/16 - P1/16 + 9 P2/16 + 9 P3/16.
    const std::vector<double> cubic{0, 0, 3, 0, 1, 0.4, 2, 0.8};
    const Eigen::Vector2d expected = (-Eigen::Vector2d(0, 0) - Eigen::Vector2d(3, 0) + 9 * Eigen::Vector2d(1, 0.4)
                                      + 9 * Eigen::Vector2d(2, 0.8))
                                     / 16;
    EXPECT_LT((vomra2::grid::lineCenter(LineGeometry(mrbase::grid::Segment4, cubic)) - expected).norm(), 1e-15);
}

TEST(LineLength, StraightLineIsTheDistanceOfItsEnds)
{
    const double ends[] = {0, 0, 3, 4};
    EXPECT_NEAR(vomra2::grid::straightLineLength(ends)(0, 0), 5.0, 1e-15);
}

TEST(LineLength, CurvedLineWithEvenlySpacedNodesOnAStraightLineIsStraight)
{
    const double quadratic[] = {1, 1, 4, 5, 2.5, 3};
    EXPECT_NEAR(vomra2::grid::curvedLineLength(mrbase::grid::Segment3, quadratic), 5.0, 1e-14);
    const double cubic[] = {1, 1, 4, 5, 2, 1 + 4.0 / 3.0, 3, 1 + 8.0 / 3.0};
    EXPECT_NEAR(vomra2::grid::curvedLineLength(mrbase::grid::Segment4, cubic), 5.0, 1e-14);
}

TEST(LineLength, CurvedLineIsTheThreePointRuleOverItsLengthElement)
{
    // (0, 0), (2, 0), middle (1, 1): the tangent is (1, -2 s), the length element
    // sqrt(1 + 4 s^2); the rule gives 8/9 + 2 5/9 sqrt(1 + 12/5), a little less than the arc
    // length sqrt(5) + asinh(2) / 2 of the parabola.
    const double parabola[] = {0, 0, 2, 0, 1, 1};
    const double rule = 8.0 / 9.0 + 10.0 / 9.0 * std::sqrt(1.0 + 12.0 / 5.0);
    const double length = vomra2::grid::curvedLineLength(mrbase::grid::Segment3, parabola);
    EXPECT_NEAR(length, rule, 1e-14);
    EXPECT_GT(std::sqrt(5.0) + std::asinh(2.0) / 2.0 - length, 0.01);
}

TEST(LineLengthDeathTest, CurvedLengthOfASegment2Aborts)
{
    const double ends[] = {0, 0, 3, 4};
    EXPECT_DEATH(vomra2::grid::curvedLineLength(mrbase::grid::Segment2, ends),
                 "ApplyToHelper_ reached end of typelist");
}
