/*
 * Pins down how boundary reactions are reduced to a signed peak and put in ascending order along a
 * boundary, with exact values.
 */
#include "analysis/BoundaryReactions.h"

#include <gtest/gtest.h>

namespace zeb::fem {
namespace {

TEST(PeakOf, KeepsTheValueOfLargestMagnitudeAndTheLaterOfEqualOnes)
{
    EXPECT_EQ(peakOf(0.0, -2.0), -2.0);
    EXPECT_EQ(peakOf(-5.0, 3.0), -5.0);
    // On a tie in magnitude the second argument wins, whichever sign it has.
    EXPECT_EQ(peakOf(-3.0, 3.0), 3.0);
    EXPECT_EQ(peakOf(3.0, -3.0), -3.0);
    EXPECT_EQ(peakOf(0.0, 0.0), 0.0);
}

TEST(ResortAscending, DescendingPointsAreSortedWithForcesAndMomentsNegated)
{
    // Two lines running from x = 2 down to x = 0; the forces jump at x = 1.
    std::vector<double> positions{2.0, 1.5, 1.0, 1.0, 0.5, 0.0};
    std::vector<double> forces{-1.0, -2.0, -3.0, -7.0, -8.0, -9.0};
    std::vector<double> moments{10.0, 20.0, 30.0, 70.0, 80.0, 90.0};
    EXPECT_TRUE(resortAscending(positions, forces, moments));
    EXPECT_EQ(positions, (std::vector<double>{0.0, 0.5, 1.0, 1.0, 1.5, 2.0}));
    // The two points at x = 1 keep their input order, -3 before -7, so the sort must be stable:
    // plain reversal would give 7 before 3.
    EXPECT_EQ(forces, (std::vector<double>{9.0, 8.0, 3.0, 7.0, 2.0, 1.0}));
    EXPECT_EQ(moments, (std::vector<double>{-90.0, -80.0, -30.0, -70.0, -20.0, -10.0}));
}

TEST(ResortAscending, AscendingPointsStayAsTheyAre)
{
    // The last point steps back from 1.0 to 0.9, yet nothing is sorted or negated: one backward
    // step does not make the points descending.
    std::vector<double> positions{0.0, 0.5, 1.0, 1.0, 0.9};
    std::vector<double> forces{1.0, 2.0, 3.0, 4.0, 5.0};
    std::vector<double> moments = forces;
    EXPECT_FALSE(resortAscending(positions, forces, moments));
    EXPECT_EQ(positions, (std::vector<double>{0.0, 0.5, 1.0, 1.0, 0.9}));
    EXPECT_EQ(forces, (std::vector<double>{1.0, 2.0, 3.0, 4.0, 5.0}));
}

} // namespace
} // namespace zeb::fem
