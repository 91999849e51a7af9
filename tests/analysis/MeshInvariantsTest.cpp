// Properties every balcony mesh must have, checked on rectangular and
// L-shaped slabs with and without overhangs and with several intervals.

#include "analysis/LShapedGrid.h"
#include "analysis/RectangularGrid.h"
#include "analysis/MeshGeometry.h"
#include "femlib/GeometryMaps.h"
#include "vomra2/grid/HybridGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace zeb::fem {
namespace {

using test::cornersOf;
using test::jacobianDeterminant;
using test::mapLocal;
using test::nodeAt;
using test::signedArea;

// Absolute and in the unit of the slab dimensions. It leaves room for the rounding that builds up
// when cell sizes are summed along a side.
constexpr double tolerance = 1e-9;

// The stretch of a boundary that carries connectors, measured along the boundary's tangent axis.
struct SupportedBoundary
{
    // Coordinate at which the first interval starts. It differs from the boundary's lower end
    // where an overhang lies before it: RectangleLeft starts at x = -0.3, but its intervals start
    // at 0.
    double origin;
    std::vector<double> intervals;
};

// One parameter of the suite: how to build a grid, and the geometry expected of it. The
// expectations come from the slab dimensions alone, so they do not depend on the grid's own
// answers.
struct MeshedSlab
{
    std::string name;
    // A factory rather than a finished grid, so that each test builds its own grid with its own
    // log.
    std::function<std::unique_ptr<Grid>(std::ostream&)> make;
    // Corner k of the slab, counter-clockwise.
    std::vector<Eigen::Vector2d> corners;
    // Keyed by boundary number. Boundaries left out are not asked for clamped edges, which an
    // L-shape refuses for numbers from 2 up.
    std::map<unsigned int, SupportedBoundary> supported;
    // Boundaries whose far end (s = 1) is not found: their section cells sum
    // to just below the boundary's end.
    std::set<unsigned int> farEndMissing;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of MeshedSlab. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const MeshedSlab& slab, std::ostream* out)
{
    *out << slab.name;
}

// Boundary k runs from corner k to corner k + 1, so the corner order below numbers the sides
// bottom, right, top, left. The supported origins are 0 on all four, since overhangs lie outside
// the intervals.
MeshedSlab rectangle(const std::string& name, double length1, double width1, double extLeft, double extRight,
    double extTop, double h, std::vector<double> sectionsX, std::vector<double> sectionsY,
    std::set<unsigned int> farEndMissing)
{
    const double left = -extLeft;
    const double right = length1 + extRight;
    const double top = width1 + extTop;
    return {name,
        [=](std::ostream& log) {
            return std::make_unique<RectangularGrid>(
                length1, width1, extLeft, extRight, extTop, h, sectionsX, sectionsY, log);
        },
        {{left, 0.0}, {right, 0.0}, {right, top}, {left, top}},
        {{0, {0.0, sectionsX}}, {1, {0.0, sectionsY}}, {2, {0.0, sectionsX}}, {3, {0.0, sectionsY}}},
        farEndMissing};
}

// The coordinate origin is the re-entrant corner, with the leg at negative x and y. Boundary 0
// goes up the leg's right side and takes sectionsY; boundary 1 goes right from the origin and
// takes sectionsX. Intervals of boundary 0 start at -width2, above any bottom overhang.
MeshedSlab lShape(const std::string& name, double length1, double length2, double width1, double width2,
    double extRight, double extBottom, double h, std::vector<double> sectionsX, std::vector<double> sectionsY,
    std::set<unsigned int> farEndMissing)
{
    const double bottom = -(width2 + extBottom);
    const double right = length2 + extRight;
    return {name,
        [=](std::ostream& log) {
            return std::make_unique<LShapedGrid>(
                length1, length2, width1, width2, extRight, extBottom, h, sectionsX, sectionsY, log);
        },
        {{0.0, bottom}, {0.0, 0.0}, {right, 0.0}, {right, width1}, {-length1, width1}, {-length1, bottom}},
        {{0, {-width2, sectionsY}}, {1, {0.0, sectionsX}}},
        farEndMissing};
}

std::vector<MeshedSlab> slabs()
{
    // The intervals of a side must add up to its length without overhangs, for example 0.5 + 1.25
    // + 0.6 = 2.35. The slabs with several intervals use lengths that are not multiples of the
    // mesh size, so cells have to be fitted to the interval ends.
    return {
        rectangle("Rectangle", 2.0, 1.5, 0.0, 0.0, 0.0, 0.15, {2.0}, {1.5}, {0, 2}),
        rectangle("RectangleLeft", 2.0, 1.5, 0.3, 0.0, 0.0, 0.15, {2.0}, {1.5}, {0, 2}),
        rectangle("RectangleTop", 2.0, 1.5, 0.0, 0.0, 0.3, 0.15, {2.0}, {1.5}, {0, 2}),
        rectangle("RectangleLeftRight", 2.0, 1.5, 0.3, 0.45, 0.0, 0.15, {2.0}, {1.5}, {}),
        rectangle("RectangleAllOverhangs", 2.35, 1.7, 0.2, 0.33, 0.41, 0.1, {0.5, 1.25, 0.6}, {0.7, 1.0}, {}),
        lShape("LShape", 1.2, 3.0, 1.5, 2.4, 0.0, 0.0, 0.15, {3.0}, {2.4}, {1, 3}),
        lShape("LShapeBottom", 1.2, 3.0, 1.5, 2.4, 0.0, 0.3, 0.15, {3.0}, {2.4}, {1, 3}),
        lShape("LShapeRightBottom", 1.2, 3.0, 1.5, 2.4, 0.45, 0.3, 0.15, {3.0}, {2.4}, {}),
        lShape("LShapeSections", 1.05, 2.9, 1.37, 2.2, 0.25, 0.18, 0.12, {1.0, 0.4, 1.5}, {1.2, 1.0}, {}),
    };
}

double polygonArea(const std::vector<Eigen::Vector2d>& corners)
{
    // Shoelace sum, positive because the corners are listed counter-clockwise. For LShape the
    // cross products add up to 18.36, so the area is 9.18, which is 1.2 x 3.9 for the left strip
    // plus 3.0 x 1.5 for the rest.
    double twice = 0.0;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Eigen::Vector2d& a = corners[k];
        const Eigen::Vector2d& b = corners[(k + 1) % corners.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

// Local node of the unit square at a corner point (0/1, 0/1).
int localNode(const Eigen::Vector2d& local)
{
    // Exact comparison is intended for coordinates that are exactly 0 or 1. A point inside a side
    // would be taken for one of the corners without any error.
    if (local.y() == 0.0) {
        return local.x() == 0.0 ? 0 : 1;
    }
    return local.x() == 1.0 ? 2 : 3;
}

using Side = std::pair<std::uint64_t, std::uint64_t>;

// Names a side by its global nodes, smaller one first. Two counter-clockwise neighbours run
// through their common side in opposite directions, and the sorting gives both the same key. The
// arguments a and b are local corner numbers.
Side sideOf(const Grid& grid, int element, int a, int b)
{
    const std::uint64_t first = grid.offsets()[element];
    const std::uint64_t na = grid.connectivity()[first + a];
    const std::uint64_t nb = grid.connectivity()[first + b];
    return {std::min(na, nb), std::max(na, nb)};
}

// Runs each property on each slab. The tests compare three things: the flat arrays, read through
// the MeshGeometry helpers; the answers of the grid's boundary methods; and the expected geometry
// in the parameter.
class MeshInvariants : public ::testing::TestWithParam<MeshedSlab>
{
protected:
    void SetUp() override { grid = GetParam().make(log); }

    const Eigen::Vector2d& corner(unsigned int k) const
    {
        // The modulo closes the polygon, so corner(b + 1) also works for the last boundary: on a
        // rectangle, corner(4) is corner 0.
        const auto& corners = GetParam().corners;
        return corners[k % corners.size()];
    }

    unsigned int numBoundaries() const { return static_cast<unsigned int>(GetParam().corners.size()); }

    // Declared before the grid and therefore destroyed after it, as the grid can still write to it
    // after construction.
    std::ostringstream log;
    std::unique_ptr<Grid> grid;
};

TEST_P(MeshInvariants, FlatArraysAreConsistentAndUseEveryNode)
{
    const std::uint64_t elements = grid->numElements();
    // The sizes are asserted, not just expected, because the loops below index the arrays by them.
    ASSERT_EQ(grid->coordinates().size(), 2 * grid->numNodes());
    ASSERT_EQ(grid->elementTypes().size(), elements);
    ASSERT_EQ(grid->offsets().size(), elements);
    ASSERT_EQ(grid->connectivity().size(), 4 * elements);
    std::vector<bool> used(grid->numNodes(), false);
    for (std::uint64_t e = 0; e < elements; ++e) {
        EXPECT_EQ(grid->elementTypes()[e], 7u) << "element " << e;
        EXPECT_EQ(grid->offsets()[e], 4 * e) << "element " << e;
    }
    for (const std::uint64_t node : grid->connectivity()) {
        // Stops the test before an out-of-range node number is used as an index in the next line.
        ASSERT_LT(node, grid->numNodes());
        used[node] = true;
    }
    // A node that belongs to no cell would leave its entry false.
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
}

TEST_P(MeshInvariants, ProxyPointsIntoTheGrid)
{
    const vomra2::grid::proxy::GridProxy proxy = grid->proxy();
    EXPECT_EQ(proxy.worldDim, 2u);
    EXPECT_EQ(proxy.dim, 2u);
    EXPECT_EQ(proxy.numElements, grid->numElements());
    EXPECT_EQ(proxy.numNodes, grid->coordinates().size() / 2);
    // Compares addresses, not contents: the proxy refers to the grid's own arrays, so the grid
    // must outlive any use of it.
    EXPECT_EQ(proxy.coordinates, grid->coordinates().data());
    EXPECT_EQ(proxy.types, grid->elementTypes().data());
    EXPECT_EQ(proxy.offsets, grid->offsets().data());
    EXPECT_EQ(proxy.connectivity, grid->connectivity().data());
    // There is one offset per element and no closing one, so numElements - 1 is the last valid
    // index.
    EXPECT_EQ(proxy.offsets[proxy.numElements - 1], 4 * (proxy.numElements - 1));
}

TEST_P(MeshInvariants, ProxyBuildsAHybridGridCoveringTheSlab)
{
    const vomra2::volume2dGrid::hybrid::Grid hybrid(grid->proxy(), 1.0);
    // The counts for LShape show the Euler check below at work: 463 nodes, 870 sides and 408 cells
    // give 463 - 870 + 408 = 1.
    const auto& level = hybrid.leafView().leafLevel();
    ASSERT_EQ(level.elements.size(), grid->numElements());
    ASSERT_EQ(hybrid.numVertices(), grid->numNodes());
    // Euler's formula for a simply connected plane mesh, V - E + F = 1, fails
    // for a hanging node, a gap or a node doubled along a mesh line.
    EXPECT_EQ(static_cast<std::int64_t>(level.nodes.size()) - static_cast<std::int64_t>(level.edges.size())
            + static_cast<std::int64_t>(level.elements.size()),
        1);
    // The 2 x 2 Gauss rule integrates the bilinear det J exactly.
    const double g = 1.0 / (2.0 * std::sqrt(3.0));
    // On the unit interval the rule's points lie at 0.5 - 0.2887 = 0.2113 and 0.5 + 0.2887 =
    // 0.7887.
    const Eigen::Vector2d gauss[] = {{0.5 - g, 0.5 - g}, {0.5 + g, 0.5 - g}, {0.5 + g, 0.5 + g}, {0.5 - g, 0.5 + g}};
    double area = 0.0;
    for (int e = 0; e < static_cast<int>(level.elements.size()); ++e) {
        const auto& element = level.elements[e];
        // The records name elements by their position in the proxy.
        ASSERT_EQ(element.index, e);
        ASSERT_EQ(element.type, mrbase::grid::Quad4);
        for (int k = 0; k < 4; ++k) {
            // The order of the vertices matters as well as the set: local coordinates and edge
            // numbers refer to it.
            ASSERT_EQ(static_cast<std::uint64_t>(element.vertices[k]->index), grid->connectivity()[4 * e + k]);
        }
        for (const Eigen::Vector2d& point : gauss) {
            // Uses the library's own geometry map instead of the test helper, so the two
            // determinant checks are independent.
            const double det = vomra2::grid::geometryJacobianDeterminant(
                element.geometry.type(), element.geometry.coordinates(), point);
            ASSERT_GT(det, 0.0) << "element " << e;
            // Each of the four points weighs a quarter of the unit square. A cell of 0.15 x 0.15
            // has the determinant 0.0225 at all four and so adds 0.0225.
            area += det / 4;
        }
    }
    EXPECT_NEAR(area, polygonArea(GetParam().corners), tolerance);
}

TEST_P(MeshInvariants, EveryElementIsCounterClockwise)
{
    // The determinant of a bilinear map is linear in the local coordinates, so positive values at
    // the four corners make it positive in the whole cell. The centre is an extra sample.
    const Eigen::Vector2d points[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}};
    for (int e = 0; e < static_cast<int>(grid->numElements()); ++e) {
        for (const Eigen::Vector2d& local : points) {
            ASSERT_GT(jacobianDeterminant(*grid, e, local), 0.0)
                << "element " << e << " at (" << local.x() << ", " << local.y() << ")";
        }
    }
}

TEST_P(MeshInvariants, CellsCoverTheSlab)
{
    double area = 0.0;
    for (int e = 0; e < static_cast<int>(grid->numElements()); ++e) {
        // The areas are signed, so an inverted cell would reduce the sum instead of hiding in it.
        area += signedArea(*grid, e);
    }
    EXPECT_NEAR(area, polygonArea(GetParam().corners), tolerance);
}

TEST_P(MeshInvariants, BoundaryEdgesAreExactlyTheUnsharedSides)
{
    // Counts how many cells use each side: two for an inner side, one for a side on the outline.
    // LShape has 4 * 408 = 1632 uses, which is 2 * 870 sides less the 108 on its outline.
    std::map<Side, int> uses;
    for (int e = 0; e < static_cast<int>(grid->numElements()); ++e) {
        for (int k = 0; k < 4; ++k) {
            ++uses[sideOf(*grid, e, k, (k + 1) % 4)];
        }
    }
    std::set<Side> unshared;
    for (const auto& [side, count] : uses) {
        // A third cell on a side would mean that cells overlap.
        ASSERT_LE(count, 2) << "side " << side.first << "-" << side.second;
        if (count == 1) {
            unshared.insert(side);
        }
    }
    std::set<Side> listed;
    for (unsigned int b = 0; b < numBoundaries(); ++b) {
        for (const BoundaryEdge& edge : grid->boundaryEdges(b)) {
            const Side side = sideOf(*grid, edge.element, localNode(edge.first), localNode(edge.second));
            // insert reports false for a side that is already there, so this also catches a side
            // listed by two different boundaries.
            EXPECT_TRUE(listed.insert(side).second) << "boundary " << b << " lists element " << edge.element
                                                    << " twice";
        }
    }
    // Comparing the whole sets finds both an outline side that no boundary lists and an inner side
    // listed by mistake.
    EXPECT_EQ(listed, unshared);
}

TEST_P(MeshInvariants, BoundaryEdgesRunAlongTheBoundaryInOrder)
{
    for (unsigned int b = 0; b < numBoundaries(); ++b) {
        SCOPED_TRACE("boundary " + std::to_string(b));
        const unsigned int axis = grid->tangentAxis(b);
        const unsigned int normal = 1 - axis;
        // Edges are expected by rising coordinate whichever way the boundary itself runs. The top
        // of a rectangle goes from right to left, so there the lower end is corner(b + 1).
        const Eigen::Vector2d lower = corner(b)[axis] < corner(b + 1)[axis] ? corner(b) : corner(b + 1);
        const Eigen::Vector2d upper = corner(b)[axis] < corner(b + 1)[axis] ? corner(b + 1) : corner(b);
        // End of the part covered so far. Each edge has to start here with its second point and
        // moves it on to its first, so a gap, an overlap or a wrong order shows at the edge where
        // it occurs.
        Eigen::Vector2d reached = lower;
        for (const BoundaryEdge& edge : grid->boundaryEdges(b)) {
            const Eigen::Vector2d first = mapLocal(*grid, edge.element, edge.first);
            const Eigen::Vector2d second = mapLocal(*grid, edge.element, edge.second);
            EXPECT_NEAR(first[normal], lower[normal], tolerance);
            EXPECT_NEAR(second[normal], lower[normal], tolerance);
            EXPECT_GT(first[axis], second[axis]) << "element " << edge.element;
            EXPECT_NEAR(second[axis], reached[axis], tolerance) << "element " << edge.element;
            reached = first;
        }
        // Without this check, a list that stops early, or an empty one, would pass.
        EXPECT_NEAR(reached[axis], upper[axis], tolerance);
    }
}

TEST_P(MeshInvariants, ClampedEdgesCoverTheConnectorIntervals)
{
    for (const auto& [b, supported] : GetParam().supported) {
        SCOPED_TRACE("boundary " + std::to_string(b));
        const unsigned int axis = grid->tangentAxis(b);
        const unsigned int normal = 1 - axis;
        EXPECT_DOUBLE_EQ(grid->intervalOrigin(b), supported.origin);
        // Running sums of the interval lengths: {1.0, 0.4, 1.5} from origin 0 gives the ends 0,
        // 1.0, 1.4 and 2.9.
        std::vector<double> ends{supported.origin};
        for (const double length : supported.intervals) {
            ends.push_back(ends.back() + length);
        }
        std::vector<double> meshLines;
        for (const ClampedEdge& edge : grid->clampedEdges(b)) {
            // Asserted because the edge number is an index into the four corners below.
            ASSERT_GE(edge.edge, 0);
            ASSERT_LT(edge.edge, 4);
            const auto c = cornersOf(*grid, edge.element);
            const Eigen::Vector2d& start = c[edge.edge];
            // Edge k joins local corners k and k + 1, and the modulo leads edge 3 back to corner
            // 0.
            const Eigen::Vector2d& end = c[(edge.edge + 1) % 4];
            EXPECT_NEAR(start[normal], corner(b)[normal], tolerance) << "element " << edge.element;
            EXPECT_NEAR(end[normal], corner(b)[normal], tolerance) << "element " << edge.element;
            // Counter-clockwise cells run through their top and left sides towards falling
            // coordinates, so the two ends are sorted first.
            const double from = std::min(start[axis], end[axis]);
            const double to = std::max(start[axis], end[axis]);
            // From the second edge on, each must start where the one before ended. The first has
            // no predecessor and adds its own start as the first mesh line.
            if (!meshLines.empty()) {
                EXPECT_NEAR(from, meshLines.back(), tolerance) << "element " << edge.element;
            } else {
                meshLines.push_back(from);
            }
            meshLines.push_back(to);
        }
        // front and back must not be called on an empty vector.
        ASSERT_FALSE(meshLines.empty());
        EXPECT_NEAR(meshLines.front(), ends.front(), tolerance);
        EXPECT_NEAR(meshLines.back(), ends.back(), tolerance);
        // Covering the full length is not enough: each interval end needs a mesh line of its own,
        // or a cell would straddle two intervals. The nearest line is looked up and must coincide
        // with the end.
        for (const double end : ends) {
            const auto line = std::min_element(meshLines.begin(), meshLines.end(),
                [end](double a, double b) { return std::abs(a - end) < std::abs(b - end); });
            EXPECT_NEAR(*line, end, tolerance) << "no mesh line at the interval end " << end;
        }
    }
}

TEST_P(MeshInvariants, CornerPointsLieAtTheSlabCorners)
{
    for (unsigned int k = 0; k < numBoundaries(); ++k) {
        const ElementPoint point = grid->cornerPoint(k);
        // Compares positions, not element numbers, as several cells can meet at one corner.
        const Eigen::Vector2d at = mapLocal(*grid, point.element, point.local);
        EXPECT_NEAR((at - corner(k)).norm(), 0.0, tolerance) << "corner " << k;
    }
}

TEST_P(MeshInvariants, OrientationAndRotationFollowTheBoundaryDirection)
{
    ASSERT_EQ(grid->orientationSigns().size(), numBoundaries());
    ASSERT_EQ(grid->rotationDofIndices().size(), numBoundaries());
    for (unsigned int b = 0; b < numBoundaries(); ++b) {
        const unsigned int axis = grid->tangentAxis(b);
        const Eigen::Vector2d direction = corner(b + 1) - corner(b);
        // Exact zero is right here, because both corners take this coordinate from the same value.
        EXPECT_EQ(direction[1 - axis], 0.0) << "boundary " << b << " does not run along axis " << axis;
        // Positive where the boundary runs towards rising coordinates. For a rectangle that gives
        // 1, 1, -1, -1 for bottom, right, top and left.
        EXPECT_EQ(grid->orientationSigns()[b], direction[axis] > 0 ? 1.0 : -1.0) << "boundary " << b;
        // Index 1 belongs to boundaries along x and index 2 to those along y.
        EXPECT_EQ(grid->rotationDofIndices()[b], static_cast<int>(1 + axis)) << "boundary " << b;
    }
}

TEST_P(MeshInvariants, BoundaryPointsLieOnTheBoundary)
{
    for (unsigned int b = 0; b < numBoundaries(); ++b) {
        const unsigned int axis = grid->tangentAxis(b);
        const Eigen::Vector2d lower = corner(b)[axis] < corner(b + 1)[axis] ? corner(b) : corner(b + 1);
        const Eigen::Vector2d upper = corner(b)[axis] < corner(b + 1)[axis] ? corner(b + 1) : corner(b);
        for (int step = 0; step <= 40; ++step) {
            // Step 40 gives exactly 1.0, so the far end itself is tested and not a point just
            // before it.
            const double s = step / 40.0;
            SCOPED_TRACE("boundary " + std::to_string(b) + ", s = " + std::to_string(s));
            // The throw is required for the listed boundaries, so the list has to match the grid
            // in both directions: a missing entry fails below, and a superfluous one fails here.
            if (step == 40 && GetParam().farEndMissing.count(b) != 0) {
                EXPECT_THROW(grid->boundaryPoint(b, s), std::runtime_error);
                continue;
            }
            const ElementPoint point = grid->boundaryPoint(b, s);
            // Checked before mapLocal uses the element number to index the arrays.
            ASSERT_GE(point.element, 0);
            ASSERT_LT(point.element, static_cast<int>(grid->numElements()));
            // No tolerance here: rounding must not push a local coordinate outside the unit
            // square.
            EXPECT_GE(point.local.minCoeff(), 0.0);
            EXPECT_LE(point.local.maxCoeff(), 1.0);
            const Eigen::Vector2d expected = lower + s * (upper - lower);
            EXPECT_NEAR((mapLocal(*grid, point.element, point.local) - expected).norm(), 0.0, tolerance);
        }
    }
}

// The slab names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Slabs, MeshInvariants, ::testing::ValuesIn(slabs()),
    [](const ::testing::TestParamInfo<MeshedSlab>& info) { return info.param.name; });

} // namespace
} // namespace zeb::fem
