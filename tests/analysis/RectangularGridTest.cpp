// The rectangular slab of 2.0 m x 1.5 m with one interval on each of
// boundaries 0 and 1 and a mesh size of 0.15 m, with and without overhangs.

#include "analysis/RectangularGrid.h"
#include "analysis/MeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

namespace zeb::fem {
namespace {

// Defaults to no overhang, and the member order lets tests write make({left, right, top}).
struct Overhangs
{
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
};

class RectangularGridTest : public ::testing::Test
{
protected:
    // The core, its mesh size and the two clamped intervals stay fixed, so tests differ in the
    // overhangs only. Every grid writes to the same log.
    RectangularGrid make(Overhangs ext = {})
    {
        return RectangularGrid(2.0, 1.5, ext.left, ext.right, ext.top, 0.15, {2.0}, {1.5}, log);
    }

    // Reduces clamped edges to their element numbers and checks on the way that each edge has the
    // expected local number.
    static std::vector<int> elementsOf(const std::vector<ClampedEdge>& edges, int localEdge)
    {
        std::vector<int> elements;
        for (const ClampedEdge& edge : edges) {
            EXPECT_EQ(edge.edge, localEdge) << "element " << edge.element;
            elements.push_back(edge.element);
        }
        return elements;
    }

    // The last value is included: range(0, 126, 14) gives the ten numbers 0, 14, ..., 126.
    static std::vector<int> range(int first, int last, int step = 1)
    {
        std::vector<int> values;
        for (int v = first; v <= last; v += step) {
            values.push_back(v);
        }
        return values;
    }

    std::string printed(const Grid& grid)
    {
        std::ostringstream out;
        grid.print(out);
        return out.str();
    }

    std::ostringstream log;
};

TEST_F(RectangularGridTest, CoreWithoutOverhangs)
{
    const RectangularGrid grid = make();
    // 14 x 10 cells have 15 x 11 = 165 corner nodes. Numbering starts at 0, so the element at the
    // far corner is 139.
    EXPECT_EQ(grid.numElements(), 140u);
    EXPECT_EQ(grid.numNodes(), 165u);
    const ElementPoint corner2 = grid.cornerPoint(2);
    EXPECT_EQ(corner2.element, 139);
    EXPECT_EQ(corner2.local, Eigen::Vector2d(1, 1));
    EXPECT_EQ(printed(grid), "# Rectangular shape of dimension 2 x 1.5\n# Elements: 14 x 10\n");
}

TEST_F(RectangularGridTest, ConstructionAndCornerLog)
{
    const RectangularGrid grid = make();
    // The returned point is ignored; the call is made for the log line it adds.
    grid.cornerPoint(2);
    EXPECT_EQ(log.str(),
        "{VUVAVU::RectangularGrid} # Creation of rectangular grid ... \n"
        "{VUVAVU::RectangularGrid} # Nodes \n"
        "{VUVAVU::RectangularGrid} # Elements\n"
        "{VUVAVU::RectangularGrid} # done\n"
        "{VUVAVU::RectangularGrid}   - corner vertex 2: xi=(1, 1), element 139\n");
}

TEST_F(RectangularGridTest, PrintNamesTheOverhangCellCounts)
{
    struct Case
    {
        Overhangs ext;
        std::string elements;
    };
    // Each overhang is divided by the mesh size: 0.3 gives 2 cells and 0.45 gives 3. Sides without
    // an overhang get no term and no brackets.
    const Case cases[] = {
        {{0.3, 0.0, 0.0}, "(2 + 14) x 10"},
        {{0.0, 0.45, 0.0}, "(14 + 3) x 10"},
        {{0.3, 0.45, 0.0}, "(2 + 14 + 3) x 10"},
        {{0.0, 0.0, 0.3}, "14 x (10 + 2)"},
        {{0.3, 0.45, 0.3}, "(2 + 14 + 3) x (10 + 2)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printed(make(c.ext)),
            "# Rectangular shape of dimension 2 x 1.5\n# Elements: " + c.elements + "\n");
    }
}

TEST_F(RectangularGridTest, LeftOverhangShiftsTheCoreColumns)
{
    const RectangularGrid grid = make({0.3, 0.0, 0.0});
    EXPECT_EQ(grid.numElements(), 160u);
    EXPECT_DOUBLE_EQ(test::nodeAt(grid, 0).x(), -0.3);
    EXPECT_DOUBLE_EQ(test::nodeAt(grid, 1).x(), -0.15);
    // Compared exactly, unlike the overhang nodes: the core has to begin at 0 without rounding
    // error.
    EXPECT_EQ(test::nodeAt(grid, 2).x(), 0.0);
    // The two overhang cells take numbers 0 and 1 of the bottom row, so the 14 clamped core
    // elements are 2 to 15.
    EXPECT_EQ(elementsOf(grid.clampedEdges(0), 0), range(2, 15));
}

TEST_F(RectangularGridTest, TopOverhangIsOnTheBoundaryButNotClamped)
{
    const RectangularGrid grid = make({0.0, 0.0, 0.3});
    const std::vector<BoundaryEdge> edges = grid.boundaryEdges(3);
    // The boundary covers all 10 + 2 rows, and the loop below reads one edge for each of them.
    ASSERT_EQ(edges.size(), 12u);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        EXPECT_EQ(edges[i].element, static_cast<int>(14 * i));
        // Boundary 3 is traversed downwards, so each edge starts at the upper local corner and
        // ends at the lower one.
        EXPECT_EQ(edges[i].first, Eigen::Vector2d(0, 1));
        EXPECT_EQ(edges[i].second, Eigen::Vector2d(0, 0));
    }
    // Only the ten core rows are clamped; the overhang elements 140 and 154 are missing from the
    // list.
    EXPECT_EQ(elementsOf(grid.clampedEdges(3), 3), range(0, 9 * 14, 14));
}

TEST_F(RectangularGridTest, TopRowIsNumberedWithTheFullRowWidth)
{
    const RectangularGrid grid = make({0.3, 0.45, 0.0});
    // A full row has 2 + 14 + 3 = 19 elements. The tenth row starts at 171, and its core part is
    // 173 to 186.
    EXPECT_EQ(elementsOf(grid.clampedEdges(2), 2), range(9 * 19 + 2, 9 * 19 + 15));
    // The edges of boundary 1 lie in the last column, right overhang included: 18, 37, ..., 189.
    EXPECT_EQ(elementsOf(grid.clampedEdges(1), 1), range(18, 189, 19));
}

TEST_F(RectangularGridTest, FarEndOfTheRightBoundaryIsFoundThroughTheTolerance)
{
    const Overhangs cases[] = {{}, {0.3, 0.0, 0.0}, {0.3, 0.45, 0.0}};
    for (const Overhangs& ext : cases) {
        const RectangularGrid grid = make(ext);
        // Corner 1 ends the bottom row, so its element number plus one is the row width: 14, 16
        // and 19 for the three cases.
        const int K = grid.cornerPoint(1).element + 1;
        const ElementPoint point = grid.boundaryPoint(1, 1.0);
        // This is the last element of the tenth row; for K = 14 it is 9 * 14 + 13 = 139.
        EXPECT_EQ(point.element, 9 * K + K - 1);
        EXPECT_EQ(point.local, Eigen::Vector2d(1, 1));
    }
}

TEST_F(RectangularGridTest, PointOnARowLineGoesToTheLowerRow)
{
    const RectangularGrid grid = make();
    const ElementPoint point = grid.boundaryPoint(3, 0.2);
    // The point is at y = 0.2 * 1.5 = 0.3, exactly between rows 1 and 2. It goes to row 1, whose
    // first element is 14, with the local coordinate at its upper end.
    EXPECT_EQ(point.element, 14);
    EXPECT_EQ(point.local, Eigen::Vector2d(0, 1));
}

TEST_F(RectangularGridTest, StartOfTheBottomBoundary)
{
    const RectangularGrid grid = make();
    // Drops the lines written by the constructor, so the comparison below sees the search alone.
    log.str("");
    const ElementPoint point = grid.boundaryPoint(0, 0.0);
    EXPECT_EQ(point.element, 0);
    EXPECT_EQ(point.local, Eigen::Vector2d(0, 0));
    EXPECT_EQ(log.str(),
        "{VUVAVU::RectangularGrid}   - Search for point on boundary 0 with arclength=0\n"
        "{VUVAVU::RectangularGrid}     x=0, mid sect., bottom, xi=( 0, 0), n=( 0, 0)\n");
}

TEST_F(RectangularGridTest, SearchAlongYLogsTheTopOverhang)
{
    const RectangularGrid grid = make({0.0, 0.0, 0.3});
    const ElementPoint point = grid.boundaryPoint(1, 0.95);
    // Arclength 0.95 on a height of 1.8 is y = 1.71, which is 0.21 above the core. That falls into
    // the second overhang row, so the row is 10 + 1 = 11 and the element 167.
    EXPECT_EQ(point.element, 11 * 14 + 13);
    const std::string text = log.str();
    // The expected text stops before the second local coordinate, leaving its digits unchecked.
    EXPECT_NE(text.find("{VUVAVU::RectangularGrid}     y=1.71, top ext., dy=0.15, yT=0.21, nT=1, right, xi=( 1, "),
        std::string::npos)
        << text;
}

TEST_F(RectangularGridTest, FarEndOfACoreThatEndsJustShortIsNotFound)
{
    const RectangularGrid grid = make();
    try {
        grid.boundaryPoint(0, 1.0);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot find point at x=2.000000 on boundary 0 of an rectangular grid");
    }
    // The failed section is logged before the exception leaves the search, so the log shows where
    // it ended.
    EXPECT_NE(log.str().find("    x=2, mid sect., not found\n"), std::string::npos) << log.str();
}

TEST_F(RectangularGridTest, RejectedArgumentsNameTheValue)
{
    const RectangularGrid grid = make();
    // Wraps a call as a function object, so that different methods can run through one loop.
    struct Case
    {
        std::function<void()> call;
        std::string message;
    };
    // The interval is closed, so the values lie clearly outside it. NaN needs its own case because
    // every ordered comparison with it is false, and a test for below 0 or above 1 would let it
    // through.
    const Case domainErrors[] = {
        {[&] { grid.boundaryPoint(2, 1.5); }, "1.500000 is not in [0,1]"},
        {[&] { grid.boundaryPoint(2, -0.25); }, "-0.250000 is not in [0,1]"},
        {[&] { grid.boundaryPoint(2, std::nan("")); }, "nan is not in [0,1]"},
        {[&] { grid.boundaryPoint(4, 0.5); }, "4 has to be in [0,4) "},
        {[&] { grid.boundaryEdges(4); }, "4 has to be in [0,4) "},
    };
    // std::domain_error is a logic_error and not a runtime_error, so the two groups need separate
    // loops and handlers.
    for (const Case& c : domainErrors) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::domain_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    const Case runtimeErrors[] = {
        {[&] { grid.cornerPoint(7); }, "Unknown case 7"},
        {[&] { grid.clampedEdges(4); }, "Cannot find boundary 4"},
    };
    for (const Case& c : runtimeErrors) {
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(RectangularGridTest, ArclengthIsLoggedBeforeItIsChecked)
{
    const RectangularGrid grid = make();
    EXPECT_THROW(grid.boundaryPoint(2, 1.5), std::domain_error);
    // The search line must be in the log although the call threw, so a rejected value can be
    // traced there.
    EXPECT_NE(log.str().find("  - Search for point on boundary 2 with arclength=1.5\n"), std::string::npos);
}

} // namespace
} // namespace zeb::fem
