/*
 * Checks the L-shaped geometry against one worked shape, outerCorner(), whose corners, lengths,
 * boundary ends, click targets and columns are compared with numbers worked out by hand from its
 * sides and overhangs. Two frames are in play. Model coordinates have their origin at corner 1,
 * the inner corner of the L; view coordinates have it at corner 4, with y running the other way,
 * so a model point (x, y) appears at (x + 2000, 1500 - y). Clicks are given in view coordinates.
 */
#include "GeometryFixtures.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include <stdexcept>

namespace zeb::interface {
namespace {

using Segment = BalconyGeometry::Segment;
using testing::expectCornerHits;
using testing::expectBoundaryHits;
using testing::outerCorner;

TEST(LShapedGeometry, workedExample)
{
    const auto geometry = outerCorner();
    // The overhangs push out corners 0, 2, 3 and 5: y = -(2500 + 300) = -2800 and x = 3000 + 400 =
    // 3400.
    EXPECT_EQ(geometry->cornerVertices(),
              (std::vector<std::vector<int>>{{0, -2800}, {0, 0}, {3400, 0}, {3400, 1500}, {-2000, 1500}, {-2000, -2800}}));
    // Outer lengths include the overhangs, for example 5400 = 2000 + 3000 + 400 and 4300 = 1500 +
    // 2500 + 300. The inner ones below leave them out, which gives 5000 and 4000.
    EXPECT_EQ(geometry->boundaryLengths(), (std::vector<int>{2800, 3400, 1500, 5400, 4300, 2000}));
    EXPECT_EQ(geometry->innerBoundaryLengths(), (std::vector<double>{2500, 3000, 1500, 5000, 4000, 2000}));
    EXPECT_EQ(geometry->totalLength(), 5400);
    EXPECT_EQ(geometry->totalWidth(), 4300);
    // Half of 5400 and half of 4300, the middle of the bounding box. The point lies in the cut-out
    // of the L, not on the slab.
    EXPECT_EQ(geometry->topCenter(), QVariant(QVariantList{2700.0, 2150.0}));
}

TEST(LShapedGeometry, pointsOnBoundaries)
{
    const auto geometry = outerCorner();
    EXPECT_EQ(geometry->pointOnBoundary(0, 1.0), (std::vector<int>{0, 0}));
    // Boundary 3 runs from corner 4 to corner 3, so halfway is x = -2000 + 0.5 * 5400 = 700.
    EXPECT_EQ(geometry->pointOnBoundary(3, 0.5), (std::vector<int>{700, 1500}));
    EXPECT_EQ(geometry->pointOnBoundary(4, 0.5), (std::vector<int>{-2000, -650}));
    EXPECT_EQ(geometry->pointOnBoundary(5, 0.25), (std::vector<int>{-1500, -2800}));
    EXPECT_EQ(geometry->pointOnBoundary(2, 0.5), (std::vector<int>{3400, 750}));
    EXPECT_THROW(geometry->pointOnBoundary(6, 0.5), std::out_of_range);
    EXPECT_THROW(geometry->pointOnBoundary(-1, 0.5), std::out_of_range);
}

TEST(LShapedGeometry, boundaryEndsInBothFrames)
{
    const auto geometry = outerCorner();
    // Corner 0, at (0, -2800) in the model, becomes (2000, 4300) here.
    const Segment outer[] = {
        {{{2000, 4300}, {2000, 1500}}}, {{{2000, 1500}, {5400, 1500}}}, {{{5400, 1500}, {5400, 0}}},
        {{{0, 0}, {5400, 0}}},          {{{0, 4300}, {0, 0}}},          {{{0, 4300}, {2000, 4300}}},
    };
    const Segment inner[] = {
        {{{2000, 4000}, {2000, 1500}}}, {{{2000, 1500}, {5000, 1500}}}, {{{5000, 1500}, {5000, 0}}},
        {{{0, 0}, {5000, 0}}},          {{{0, 4000}, {0, 0}}},          {{{0, 4000}, {2000, 4000}}},
    };
    const QStringList axes{"y", "x", "y", "x", "y", "x"};
    for (int b = 0; b < 6; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(geometry->boundaryVertices(b), outer[b]);
        EXPECT_EQ(geometry->innerBoundaryVertices(b), inner[b]);
        EXPECT_EQ(geometry->getBoundaryAxesName(b), axes[b]);
    }
    EXPECT_EQ(geometry->boundaryVerticesModel(0), (Segment{{{0, -2800}, {0, 0}}}));
    EXPECT_EQ(geometry->getInnerBoundaryVertices(4), QVariant(QVariantList{QVariantList{0, 4000}, QVariantList{0, 0}}));
}

TEST(LShapedGeometry, leftAndFrontOverhangsDoNotApply)
{
    const auto geometry = outerCorner();
    const auto corners = geometry->cornerVertices();
    const auto lengths = geometry->boundaryLengths();
    const Segment front = geometry->boundaryVertices(3);
    // An overhang counts only while its switch is on, so both the value and the switch are set.
    geometry->setExtLeft(800);
    geometry->setWithExtLeft(true);
    geometry->setExtTop(900);
    geometry->setWithExtTop(true);
    EXPECT_EQ(geometry->cornerVertices(), corners);
    EXPECT_EQ(geometry->boundaryLengths(), lengths);
    EXPECT_EQ(geometry->boundaryVertices(3), front);
    EXPECT_EQ(geometry->totalLength(), 5400);
    EXPECT_EQ(geometry->totalWidth(), 4300);
}

TEST(LShapedGeometry, cornerHits)
{
    auto geometry = outerCorner();
    // The target at a corner is a square of one column size. The click (5300, 100) is 100 away
    // from the edges x = 5400 and y = 0, less than 150, and so hits corner 3.
    const testing::Hit hits[] = {
        {100, 4200, 150, 5},
        {100, 100, 150, 4},
        {5300, 100, 150, 3},
        {1950, 1450, 150, -1}, // corner 1 may not carry a column
        {5300, 1450, 150, -1}, // corner 2 needs the right overhang's permission
        {1950, 4200, 150, -1},
        {2000, 4200, 150, -1}, // x on the leg's wall line
        {2500, 1450, 150, -1},
    };
    expectCornerHits(*geometry, hits);
    // Three of the points that gave -1 now hit corners 1, 0 and 2: it was the permission that
    // stopped them, not their position.
    geometry->replacePossibleCornerColumns({true, true, true, true, true, true});
    EXPECT_EQ(geometry->whichCorner(QVariantList{1950, 1450}, 150), 1);
    EXPECT_EQ(geometry->whichCorner(QVariantList{1950, 4200}, 150), 0);
    EXPECT_EQ(geometry->whichCorner(QVariantList{5300, 1450}, 150), 2);
}

TEST(LShapedGeometry, boundaryHits)
{
    auto geometry = outerCorner();
    const testing::Hit hits[] = {
        {3000, 50, 100, 3},
        {1950, 100, 100, -1}, // the leg's wall strip comes first
        {50, 2000, 100, 4},
        {5350, 700, 100, 2},
        {1000, 4250, 100, 5},
        {1950, 3000, 100, -1}, // boundary 0 carries no columns on this page
        {3000, 1450, 100, -1}, // nor does boundary 1
        {1000, 2000, 100, -1}, // inside the leg
        {100, 2000, 100, -1},  // on the strip's edge
        {5350, 1400, 100, -1}, // on the edge of the end square
    };
    expectBoundaryHits(*geometry, hits);
    // Again the same clicks as above, now with every boundary permitted.
    geometry->replacePossibleBoundaryColumns({true, true, true, true, true, true});
    EXPECT_EQ(geometry->whichBoundary(QVariantList{1950, 3000}, 100), 0);
    EXPECT_EQ(geometry->whichBoundary(QVariantList{3000, 1450}, 100), 1);
}

TEST(LShapedGeometry, boundaryColumnsWithTheirCorners)
{
    auto geometry = outerCorner();
    geometry->replaceCornerColumns({false, false, false, false, false, true});
    geometry->applyBoundaryColumns(5, {0.3});
    // Corner 5 starts boundaries 4 and 5, corner 0 ends boundary 5; storing
    // boundary 5 without a 0.0 cleared corner 5.
    EXPECT_EQ(geometry->cornerColumns()[5], false);
    // Set once more, because applyBoundaryColumns has just cleared it.
    geometry->replaceCornerColumns({false, false, false, false, false, true});
    // The corner column joins the stored 0.3 as 0.0, since boundary 5 starts at corner 5. Boundary
    // 4 starts there too and has no columns of its own, so it yields 0.0 alone.
    EXPECT_EQ(geometry->getBoundaryColumns(5), QVariant(QVariantList{0.0, 0.3}));
    EXPECT_EQ(geometry->boundaryColumnsWithCorners(4), std::vector<double>{0.0});
    // A bad index throws runtime_error here but out_of_range in pointOnBoundary. Neither type
    // derives from the other, so a handler for one doesn't catch the other.
    EXPECT_THROW(geometry->boundaryColumnsWithCorners(6), std::runtime_error);
    EXPECT_THROW(geometry->boundaryAxesName(-1), std::runtime_error);
}

} // namespace
} // namespace zeb::interface
