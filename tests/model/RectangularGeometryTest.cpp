/*
 * Checks the rectangular slab's geometry: its corners and side lengths, points along its sides,
 * and which corner or side a clicked point hits. Most cases start from the rectangular() fixture,
 * a 3000 by 1500 slab with overhangs of 200 on the left and 300 at the top. Two frames are in
 * play: in the model frame y grows upwards and the left overhang has negative x, while in the view
 * frame the origin is the top left corner and y grows downwards. Sides and corners are numbered
 * from 0 to 3, starting at the bottom side and its left corner.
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
using testing::rectangular;

TEST(RectangularGeometry, workedExample)
{
    const auto geometry = rectangular();
    EXPECT_EQ(geometry->cornerVertices(), (std::vector<std::vector<int>>{{-200, 0}, {3000, 0}, {3000, 1800}, {-200, 1800}}));
    EXPECT_EQ(geometry->boundaryLengths(), (std::vector<int>{3200, 1800, 3200, 1800}));
    // The inner lengths leave the overhangs out: 3200 - 200 = 3000 and 1800 - 300 = 1500.
    EXPECT_EQ(geometry->innerBoundaryLengths(), (std::vector<double>{3000, 1500, 3000, 1500}));
    EXPECT_EQ(geometry->totalLength(), 3200);
    EXPECT_EQ(geometry->totalWidth(), 1800);
    // Half of the total length and width, in the view frame: 3200 / 2 and 1800 / 2.
    EXPECT_EQ(geometry->topCenter(), QVariant(QVariantList{1600.0, 900.0}));
}

TEST(RectangularGeometry, pointsOnBoundaries)
{
    const auto geometry = rectangular();
    struct Row
    {
        int boundary;
        double t;
        std::vector<int> point;
    };
    // t is the share of the side's full length, measured from the left on sides 0 and 2 and from
    // the bottom on sides 1 and 3. Side 0 at 0.5 gives -200 + 0.5 * 3200 = 1400. At 0.0001 the
    // offset of 0.32 is truncated to 0, so the point stays on the corner.
    const Row rows[] = {
        {0, 0.5, {1400, 0}},
        {2, 0.25, {600, 1800}},
        {3, 1.0, {-200, 1800}},
        {3, 0.0, {-200, 0}},
        {1, 0.5, {3000, 900}},
        {0, 0.0001, {-200, 0}},
        // Backward boundaries truncate len - t * len = 3199.68 to 3199.
        {2, 0.0001, {-199, 1800}},
        // Outside [0, 1]: on the boundary's extension.
        {0, 1.5, {4600, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(geometry->pointOnBoundary(row.boundary, row.t), row.point) << row.boundary << " at " << row.t;
}

TEST(RectangularGeometry, pointOnAMissingBoundaryIsOutOfRange)
{
    const auto geometry = rectangular();
    for (int boundary : {-1, 4}) {
        // Caught by hand because the message is checked as well as the type. std::out_of_range is
        // not a std::runtime_error, which the other methods throw for a wrong index, so a handler
        // for one misses the other.
        try {
            geometry->pointOnBoundary(boundary, 0.5);
            ADD_FAILURE() << "no exception for " << boundary;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Wrong boundary index");
        }
    }
}

TEST(RectangularGeometry, boundaryEndsInBothFrames)
{
    const auto geometry = rectangular();
    // The view frame follows from the model frame as (x + 200, 1800 - y). Side 0 lies at y = 0 in
    // the model and so at y = 1800 in the view.
    EXPECT_EQ(geometry->boundaryVertices(0), (Segment{{{0, 1800}, {3200, 1800}}}));
    EXPECT_EQ(geometry->boundaryVertices(1), (Segment{{{3200, 1800}, {3200, 0}}}));
    EXPECT_EQ(geometry->boundaryVertices(2), (Segment{{{0, 0}, {3200, 0}}}));
    EXPECT_EQ(geometry->boundaryVertices(3), (Segment{{{0, 1800}, {0, 0}}}));
    // The inner side starts where the overhang ends: x = 200 on the left here, and y = 300 at the
    // top for sides 1 to 3.
    EXPECT_EQ(geometry->innerBoundaryVertices(0), (Segment{{{200, 1800}, {3200, 1800}}}));
    EXPECT_EQ(geometry->innerBoundaryVertices(1), (Segment{{{3200, 1800}, {3200, 300}}}));
    EXPECT_EQ(geometry->innerBoundaryVertices(2), (Segment{{{200, 300}, {3200, 300}}}));
    EXPECT_EQ(geometry->innerBoundaryVertices(3), (Segment{{{200, 1800}, {200, 300}}}));
    EXPECT_EQ(geometry->boundaryVerticesModel(3), (Segment{{{-200, 0}, {-200, 1800}}}));
    EXPECT_EQ(geometry->boundaryVerticesModel(2), (Segment{{{-200, 1800}, {3000, 1800}}}));
    EXPECT_EQ(geometry->getBoundaryVertices(0),
              QVariant(QVariantList{QVariantList{0, 1800}, QVariantList{3200, 1800}}));
    // Despite the View in its name, this gives the model frame's numbers, the same as
    // boundaryVerticesModel(3), but as doubles.
    EXPECT_EQ(geometry->getBoundaryVerticesView(3),
              QVariant(QVariantList{QVariantList{-200.0, 0.0}, QVariantList{-200.0, 1800.0}}));
    const QStringList axes{"x", "y", "x", "y"};
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(geometry->getBoundaryAxesName(b), axes[b]);
}

TEST(RectangularGeometry, overhangsCountOnlyWhileSwitchedOn)
{
    // Built without the fixture, which already has overhangs switched on.
    RectangularGeometry geometry;
    geometry.setLength1(3000);
    geometry.setWidth1(1500);
    const auto corners = geometry.cornerVertices();
    const auto lengths = geometry.boundaryLengths();
    // The sizes are stored while the switches are off, so corners, lengths and total must stay as
    // they were captured above.
    geometry.setExtLeft(500);
    geometry.setExtRight(500);
    geometry.setExtTop(500);
    geometry.setExtBottom(500);
    EXPECT_EQ(geometry.cornerVertices(), corners);
    EXPECT_EQ(geometry.boundaryLengths(), lengths);
    EXPECT_EQ(geometry.totalLength(), 3000);
    geometry.setWithExtLeft(true);
    geometry.setWithExtBottom(true);
    // Only the left and bottom overhangs count now: x starts at -500 and y at -500, while the
    // right and top sides stay at 3000 and 1500 although sizes are stored for them.
    EXPECT_EQ(geometry.cornerVertices(), (std::vector<std::vector<int>>{{-500, -500}, {3000, -500}, {3000, 1500}, {-500, 1500}}));
    EXPECT_EQ(geometry.boundaryLengths(), (std::vector<int>{3500, 2000, 3500, 2000}));
    EXPECT_EQ(geometry.innerBoundaryLengths(), (std::vector<double>{3000, 1500, 3000, 1500}));
    // The bottom overhang stays outside the view frame.
    EXPECT_EQ(geometry.totalWidth(), 1500);
}

TEST(RectangularGeometry, cornerHits)
{
    auto geometry = rectangular();
    // Each row holds x and y in the view frame, the size of the square at a corner, and the
    // expected corner or -1. Corner 3 lies at (0, 0) in the view, so (100, 100) is inside its
    // square of 150. The bounds are exclusive on all edges, which is why x = 150 and x = 0 both
    // miss.
    const testing::Hit hits[] = {
        {100, 100, 150, 3},
        {100, 1750, 150, -1}, // corner 0 may not carry a column
        {3100, 100, 150, 2},
        {3100, 1750, 150, -1},
        {150, 100, 150, -1},  // on the square's edge
        {0, 100, 150, -1},
        {100, 0, 150, -1},
        {100, 900, 150, -1},
        {1600, 100, 150, -1},
    };
    expectCornerHits(*geometry, hits);
    // With corners 0 and 1 permitted, the same points that missed above are hits.
    geometry->replacePossibleCornerColumns({true, true, true, true});
    EXPECT_EQ(geometry->whichCorner(QVariantList{100, 1750}, 150), 0);
    EXPECT_EQ(geometry->whichCorner(QVariantList{3100, 1750}, 150), 1);
    // A narrow slab: both squares hold the point, the support corner wins.
    geometry->setWidth1(0);
    // The slab is now 200 deep in all, so (100, 100) is 100 away from both corner 0 and corner 3,
    // and the order of the search decides.
    geometry->setExtTop(200);
    EXPECT_EQ(geometry->whichCorner(QVariantList{100, 100}, 150), 0);
    EXPECT_EQ(geometry->whichCorner(QVariantList{3100, 100}, 150), 1);
}

TEST(RectangularGeometry, boundaryHits)
{
    auto geometry = rectangular();
    // A side is hit in a strip along its inner edge that ends where the corner squares begin.
    // (1600, 50) is 50 below side 2 at y = 0 and so within 100; (50, 50) belongs to a corner. As
    // with the corners, a point exactly on a bound misses.
    const testing::Hit hits[] = {
        {1600, 50, 100, 2},
        {50, 50, 100, -1},    // corner square
        {1600, 900, 100, -1}, // inside the slab
        {3150, 900, 100, 1},
        {50, 900, 100, 3},
        {1600, 1750, 100, -1}, // boundary 0 carries no columns on this page
        {100, 50, 100, -1},    // x exactly on the strip's end
        {1600, 100, 100, -1},  // y exactly on the strip's edge
        {1600, 0, 100, -1},
        {3200, 900, 100, -1},
    };
    expectBoundaryHits(*geometry, hits);
    geometry->replacePossibleBoundaryColumns({true, true, true, true});
    EXPECT_EQ(geometry->whichBoundary(QVariantList{1600, 1750}, 100), 0);
}

TEST(RectangularGeometry, pointWithoutTwoCoordinatesHitsNothing)
{
    auto geometry = rectangular();
    // Every corner is permitted, so -1 can only come from the malformed point: a list with one
    // entry, an invalid variant and a plain number.
    geometry->replacePossibleCornerColumns({true, true, true, true});
    for (const QVariant& point : {QVariant(QVariantList{100}), QVariant(), QVariant(100)}) {
        EXPECT_EQ(geometry->whichCorner(point, 150), -1);
        EXPECT_EQ(geometry->whichBoundary(point, 150), -1);
    }
}

TEST(RectangularGeometry, wrongBoundaryIndexThrowsBeforeAnyChange)
{
    auto geometry = rectangular();
    geometry->replaceCornerColumns({true, true, true, true});
    for (int num : {-1, 4}) {
        SCOPED_TRACE(num);
        EXPECT_THROW(geometry->boundaryVertices(num), std::runtime_error);
        EXPECT_THROW(geometry->innerBoundaryVertices(num), std::runtime_error);
        EXPECT_THROW(geometry->boundaryVerticesModel(num), std::runtime_error);
        EXPECT_THROW(geometry->boundaryAxesName(num), std::runtime_error);
        EXPECT_THROW(geometry->boundaryColumnsWithCorners(num), std::runtime_error);
        try {
            // An empty list would clear the columns at the side's two end corners, so the four
            // corners still being set afterwards shows that the index is checked first.
            geometry->applyBoundaryColumns(num, {});
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Wrong boundary index");
        }
        EXPECT_EQ(geometry->cornerColumns(), (std::vector<bool>{true, true, true, true}));
    }
}

TEST(RectangularGeometry, boundaryColumnsWithTheirCorners)
{
    auto geometry = rectangular();
    geometry->replacePossibleCornerColumns({true, false, true, true});
    geometry->replaceCornerColumns({true, false, false, true});
    // Side 3 runs from corner 0 to corner 3, so 0.0 and 1.0 are kept as corner columns and only
    // 0.5 is stored with the side. Reading with corners puts the three together again.
    geometry->applyBoundaryColumns(3, {0.0, 0.5, 1.0});
    EXPECT_EQ(geometry->boundaryColumnsWithCorners(3), (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_EQ(geometry->boundaryColumns()[3], std::vector<double>{0.5});
    // Corner 0 ends boundaries 0 and 3.
    EXPECT_EQ(geometry->boundaryColumnsWithCorners(0), std::vector<double>{0.0});
    EXPECT_EQ(geometry->getBoundaryColumns(3), QVariant(QVariantList{0.0, 0.5, 1.0}));
    // Without 0.0 and 1.0 in the list both end corners are cleared. As corner 0 is shared, side 0
    // loses its column there too.
    geometry->setBoundaryColumns(3, QVariantList{0.5});
    EXPECT_EQ(geometry->cornerColumns(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(geometry->boundaryColumnsWithCorners(3), std::vector<double>{0.5});
}

} // namespace
} // namespace zeb::interface
