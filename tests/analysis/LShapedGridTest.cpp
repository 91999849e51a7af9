// The L-shaped slab with a 1.2 m leg, 3.0 m along boundary 1, a 1.5 m upper
// block and 2.4 m along boundary 0, one interval on each, mesh size 0.15 m:
// nLength1 8, nLength2 20, nWidth1 10, nWidth2 16, 28 cells per upper row,
// 16 leg rows, first upper element 128.

#include "analysis/LShapedGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace zeb::fem {
namespace {

// Elements are numbered left to right and then row by row upwards, so the 16 x 8 leg cells come
// before the upper block. Both constants hold without overhangs: a bottom overhang adds leg rows
// and moves E0 up, and a right overhang makes the upper rows longer than Kup.
constexpr int E0 = 128;
constexpr int Kup = 28;

class LShapedGridTest : public ::testing::Test
{
protected:
    LShapedGrid make(double extRight = 0.0, double extBottom = 0.0)
    {
        return LShapedGrid(1.2, 3.0, 1.5, 2.4, extRight, extBottom, 0.15, {3.0}, {2.4}, log);
    }

    // A fixture member because a grid goes on writing to this stream in later calls such as
    // clampedEdges and boundaryPoint, so it has to outlive the grid a test builds.
    std::ostringstream log;
};

TEST_F(LShapedGridTest, CountsAndCorners)
{
    const LShapedGrid grid = make();
    // The leg has 16 x 8 = 128 cells and the upper block 10 x 28 = 280. Their nodes are 17 x 9 =
    // 153 and 11 x 29 = 319, less the 9 on the line both blocks share.
    EXPECT_EQ(grid.numElements(), 408u);
    EXPECT_EQ(grid.numNodes(), 463u);
    struct Corner
    {
        int element;
        Eigen::Vector2d local;
    };
    // Counter-clockwise from the lower end of boundary 0. E0 + 9 * Kup = 380 is the leftmost cell
    // of the topmost row.
    const Corner corners[] = {
        {7, {1, 0}}, {E0 + 7, {1, 0}}, {E0 + Kup - 1, {1, 0}}, {407, {1, 1}}, {E0 + 9 * Kup, {0, 1}}, {0, {0, 0}}};
    for (unsigned int k = 0; k < 6; ++k) {
        const ElementPoint point = grid.cornerPoint(k);
        EXPECT_EQ(point.element, corners[k].element) << "corner " << k;
        EXPECT_EQ(point.local, corners[k].local) << "corner " << k;
    }
    // The re-entrant corner also touches leg element 127 and upper element 136; the expected
    // answer is the upper cell to its left.
    EXPECT_EQ(grid.cornerPoint(1).element, 135);
}

TEST_F(LShapedGridTest, PrintListsTheSections)
{
    std::ostringstream out;
    make().print(out);
    EXPECT_EQ(out.str(),
        "# L-Shape of dimension (1.2 + 3) x (1.5 + 2.4)\n"
        "# Elements: (8 + 20) x (10 + 16)\n"
        "# (h,N) along boundary 0 (bottom to center): \n#(0.15, 16) \n"
        "# (h,N) along boundary 1 (center to right): \n#(0.15, 20) \n");
}

TEST_F(LShapedGridTest, PrintNamesTheOverhangCellCounts)
{
    std::ostringstream out;
    make(0.45, 0.3).print(out);
    EXPECT_NE(out.str().find("# Elements: (8 + 20 + 3) x (10 + 16 + 2)\n"), std::string::npos) << out.str();
}

TEST_F(LShapedGridTest, ConstructionLog)
{
    make();
    EXPECT_EQ(log.str(),
        "{VUVAVU::LShapedGrid} # Creation of L-shaped grid ... \n"
        "{VUVAVU::LShapedGrid} # Nodes \n"
        "{VUVAVU::LShapedGrid} # Elements \n");
}

TEST_F(LShapedGridTest, BottomOverhangIsOnBoundaryZeroButNotClamped)
{
    const LShapedGrid grid = make(0.0, 0.3);
    // The overhang of 0.3 at mesh size 0.15 adds two leg rows, giving 144 + 280 = 424 cells.
    EXPECT_EQ(grid.numElements(), 18u * 8 + 10 * Kup);
    log.str("");
    const std::vector<ClampedEdge> clamped = grid.clampedEdges(0);
    ASSERT_EQ(clamped.size(), 16u);
    // Overhang rows hold elements 0 to 15, so the first clamped cell is the right end of the third
    // row, 2 * 8 + 7 = 23.
    EXPECT_EQ(clamped.front().element, 23);
    EXPECT_EQ(clamped.front().edge, 1);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(log.str().rfind("{VUVAVU::LShapedGrid} # Clamped edges: (23, 1) (31, 1) (39, 1) ", 0), 0u)
        << log.str();
    // The expected tail is 11 characters long and names the last leg cell, 17 * 8 + 7 = 143.
    EXPECT_EQ(log.str().substr(log.str().size() - 11), " (143, 1) \n");
    const std::vector<BoundaryEdge> edges = grid.boundaryEdges(0);
    ASSERT_EQ(edges.size(), 18u);
    // Unlike the clamped edges, the boundary edges include the overhang and so start at the bottom
    // row. The first point of an edge is its upper end.
    EXPECT_EQ(edges.front().element, 7);
    EXPECT_EQ(edges.front().first, Eigen::Vector2d(1, 1));
    EXPECT_EQ(edges.front().second, Eigen::Vector2d(1, 0));
}

TEST_F(LShapedGridTest, ClampedEdgesOfBoundaryOneLieUnderItsSections)
{
    const LShapedGrid grid = make(0.45);
    const std::vector<ClampedEdge> clamped = grid.clampedEdges(1);
    ASSERT_EQ(clamped.size(), 20u);
    for (int j = 0; j < 20; ++j) {
        // The three overhang cells follow the section cells in the row, so the first upper row
        // still starts at E0, with 8 cells above the leg to skip.
        EXPECT_EQ(clamped[j].element, E0 + 8 + j);
        EXPECT_EQ(clamped[j].edge, 0);
    }
}

TEST_F(LShapedGridTest, OnlyTheBuildingFacesAreSupported)
{
    const LShapedGrid grid = make();
    EXPECT_EQ(grid.intervalOrigin(0), -2.4);
    EXPECT_EQ(grid.intervalOrigin(1), 0.0);
    for (unsigned int b = 2; b < 7; ++b) {
        // The inner handler checks the text and rethrows, so that EXPECT_THROW can still check the
        // type.
        EXPECT_THROW(
            try { grid.clampedEdges(b); } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Other clamped boundaries are not implemented");
                throw;
            },
            std::runtime_error);
        EXPECT_THROW(
            try { grid.intervalOrigin(b); } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "L-Shape has no other supported boundary considered so far");
                throw;
            },
            std::runtime_error);
    }
}

TEST_F(LShapedGridTest, PointsOnTheBoundaries)
{
    const LShapedGrid grid = make();
    struct Case
    {
        unsigned int boundary;
        double s;
        int element;
        Eigen::Vector2d local;
    };
    // s runs from the lower to the higher coordinate. On boundary 4, 0.9 * 3.9 = 3.51 lies 1.11
    // above the leg, which is 7.4 rows: element 128 + 7 * 28 = 324 at height 0.4.
    const Case cases[] = {
        {2, 0.5, 295, {1, 0}},
        {4, 0.9, 324, {0, 0.4}},
        {1, 0.0, 136, {0, 0}},
        {5, 0.0, 0, {0, 0}},
        {5, 1.0, 7, {1, 0}},
        {0, 1.0, 127, {1, 1}},
    };
    for (const Case& c : cases) {
        const ElementPoint point = grid.boundaryPoint(c.boundary, c.s);
        EXPECT_EQ(point.element, c.element) << "boundary " << c.boundary << ", s = " << c.s;
        EXPECT_NEAR((point.local - c.local).norm(), 0.0, 1e-12) << "boundary " << c.boundary << ", s = " << c.s;
    }
}

TEST_F(LShapedGridTest, SearchAlongYIsLogged)
{
    const LShapedGrid grid = make(0.0, 0.3);
    log.str("");
    grid.boundaryPoint(2, 0.5);
    grid.boundaryPoint(0, 0.05);
    // Half of 4.2 is y = 2.1, a mesh line. The search reports it as the top of row 13, counted
    // from the overhang, hence element 13 * 8 = 104.
    grid.boundaryPoint(4, 0.5);
    EXPECT_EQ(log.str(),
        "{VUVAVU::LShapedGrid}   - Search for point on boundary 2 with arclength=0.5\n"
        "{VUVAVU::LShapedGrid}     y=0.75, top, top right, xi=( 1, 0), elemNum=" + std::to_string(18 * 8 + 6 * Kup - 1)
            + "\n"
              "{VUVAVU::LShapedGrid}   - Search for point on boundary 0 with arclength=0.05\n"
              "{VUVAVU::LShapedGrid}     y=0.135, bot. ext., dy=0.15, ny=0, bottom right, xi=( 1, 0.9), elemNum=7\n"
              "{VUVAVU::LShapedGrid}   - Search for point on boundary 4 with arclength=0.5\n"
              "{VUVAVU::LShapedGrid}     y=2.1, mid, ny=13, left, xi=( 0, 1), elemNum=104\n");
}

TEST_F(LShapedGridTest, FarEndOfSectionsThatEndJustShortIsNotFound)
{
    const LShapedGrid grid = make();
    try {
        // Boundary 3 is 1.2 + 3.0 = 4.2 long, and the message carries that position rather than s.
        grid.boundaryPoint(3, 1.0);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find 4.200000");
    }
}

TEST_F(LShapedGridTest, RejectedArgumentsNameTheValue)
{
    const LShapedGrid grid = make();
    try {
        grid.cornerPoint(6);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown case 6");
    }
    // These calls throw std::domain_error, which is not a std::runtime_error, so they need a
    // handler of their own.
    const std::pair<std::function<void()>, std::string> domainErrors[] = {
        {[&] { grid.boundaryEdges(6); }, "6 has to be in [0,6) "},
        {[&] { grid.boundaryPoint(6, 0.5); }, "6 has to be in [0,6) "},
        {[&] { grid.boundaryPoint(1, 1.25); }, "1.250000 is not in [0,1]"},
    };
    for (const auto& [call, message] : domainErrors) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::domain_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace zeb::fem
