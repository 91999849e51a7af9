/*
 * Checks how many rigid body motions a set of supports leaves free: three, less the number of
 * linearly independent rows collected. Rows come from points, directions or ready matrices;
 * analyse turns them into the count and closes the object to further rows. The cases run from
 * hand-written coordinates to a meshed slab whose boundary nodes supply the points. The exception
 * that carries such a count is tested by itself.
 */
#include "ErrorText.h"
#include "analysis/RectangularGrid.h"
#include "analysis/RigidBodyModeException.h"
#include "analysis/RigidBodyModes.h"
#include "femlib/Boundary.h"
#include "femlib/RigidBodyRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

using vomra2mr::karvel::shell::RigidBodyModeException;
using vomra2mr::karvel::shell::RigidBodyModes;
using quarix::test::runtimeErrorOf;

namespace {

const char* const closed = "RBM has already been invalidated by calling analyse";

struct ModeCase {
    const char* name;
    // Flat list of x, y pairs, so {0, 0, 1, 3} is the two points (0, 0) and (1, 3).
    std::vector<double> points;
    std::vector<Eigen::Vector2d> directions;
    int modes;
};

int modesOf(const ModeCase& c)
{
    RigidBodyModes modes;
    modes.addPoints(c.points);
    modes.addDirections(c.directions);
    return modes.analyse(1e-8);
}

} // namespace

TEST(RigidBodyModes, CountsTheMotionsTheRowsLeaveFree)
{
    // The rank decides, not the number of rows: three points on y = 0 give (1, 0, 0), (1, 0, -1)
    // and (1, 0, -2), of rank 2, so one motion stays free. Repeated points and zero rows add no
    // rank.
    const std::vector<ModeCase> cases{
        {"no rows", {}, {}, 3},
        {"one point", {1, 2}, {}, 2},
        {"two points", {0, 0, 1, 3}, {}, 1},
        {"a triangle of points", {0, 0, 1, 0, 0, 1}, {}, 0},
        {"three points on a line", {0, 0, 1, 0, 2, 0}, {}, 1},
        {"the same point three times", {1, 1, 1, 1, 1, 1}, {}, 2},
        {"the same point twice", {1, 1, 1, 1}, {}, 2},
        {"points on x = 0", {0, 0, 0, 1, 0, 2}, {}, 1},
        {"points on x = 0 and a held beta", {0, 0, 0, 1, 0, 2}, {{0, 1}}, 0},
        {"one held rotation", {}, {{1, 0}}, 2},
        {"rows of zeros", {}, {{0, 0}, {0, 0}, {0, 0}}, 3},
    };
    for (const ModeCase& c : cases)
        EXPECT_EQ(modesOf(c), c.modes) << c.name;
}

TEST(RigidBodyModes, PointsAndDirectionsBecomeRowsInOrder)
{
    RigidBodyModes modes;
    modes.addPoints({2, 3, 4, 0.5, 7});
    modes.addDirections({{0.6, 0.8}});
    RigidBodyModes::Rows expected(3, 3);
    // A point (x, y) becomes (1, y, -x) and a direction (a, b) becomes (0, a, b). The fifth
    // coordinate, 7, has no partner and yields no row.
    expected << 1, 3, -2, 1, 0.5, -4, 0, 0.6, 0.8;
    EXPECT_EQ(modes.rows(), expected);
    modes.addRows(RigidBodyModes::Rows(0, 3));
    EXPECT_EQ(modes.rows(), expected);
}

TEST(RigidBodyModes, AnalyseClosesTheObjectForGood)
{
    RigidBodyModes modes;
    modes.addPoints({0, 0, 1, 0});
    EXPECT_FALSE(modes.invalidated());
    EXPECT_EQ(modes.analyse(1e-8), 1);
    EXPECT_TRUE(modes.invalidated());
    const RigidBodyModes::Rows before = modes.rows();
    EXPECT_EQ(runtimeErrorOf([&] { modes.addPoints({5, 5}); }), closed);
    // Empty input is refused too, so a closed object throws even when nothing would be added.
    EXPECT_EQ(runtimeErrorOf([&] { modes.addPoints({}); }), closed);
    EXPECT_EQ(runtimeErrorOf([&] { modes.addDirections({{1, 0}}); }), closed);
    EXPECT_EQ(runtimeErrorOf([&] { modes.addRows(RigidBodyModes::Rows(0, 3)); }), closed);
    EXPECT_EQ(modes.rows(), before);
    // Counting again stays allowed and gives the same answer; only adding is closed.
    EXPECT_EQ(modes.analyse(1e-8), 1);
}

TEST(RigidBodyModeException, CarriesTheCountAndItsMessage)
{
    try {
        throw RigidBodyModeException(3);
    } catch (const RigidBodyModeException& caught) {
        const RigidBodyModeException copy = caught;
        EXPECT_STREQ(copy.what(), "Found 3 rigid body mode(s)");
        EXPECT_EQ(copy.numModes(), 3);
    }
    // The reference to the base class keeps the whole temporary alive until the end of the test,
    // so what() can still be called on it.
    const std::exception& base = RigidBodyModeException(-1);
    EXPECT_STREQ(base.what(), "Found -1 rigid body mode(s)");
}

namespace {

// A 2 m x 1 m slab meshed by the balcony mesh, with its plate space.
struct SpacedSlab {
    SpacedSlab()
        : mesh(2.0, 1.0, 0.0, 0.0, 0.0, 0.25, {2.0}, {1.0}, log),
          factory(std::make_shared<const vomra2addon::fe::Grid>(mesh.proxy(), 1.0)), space(factory)
    {
    }

    // The rows of a boundary held by translational and rotational springs: every node of the
    // boundary's curve and the boundary's tangent direction.
    void clamp(RigidBodyModes& modes, unsigned int boundary, const Eigen::Vector2d& tangent) const
    {
        std::vector<vomra2::volume2dGrid::hybrid::ElementEdge> sides;
        for (const zeb::fem::ClampedEdge& edge : mesh.clampedEdges(boundary))
            sides.push_back({edge.edge, edge.element});
        const vomra2mr::karvel::plate::Boundary<vomra2mr::karvel::plate::PlateSpace> held(space, mesh.proxy(), sides,
                                                                                          {2, 2});
        // The coordinates lie as x, y pairs in one vector, the layout addPoints takes, so they are
        // copied over unchanged.
        const Eigen::VectorXd& xy = held.nodeCoordinates();
        modes.addPoints(std::vector<double>(xy.data(), xy.data() + xy.size()));
        modes.addDirections({tangent});
    }

    // Members are built in the order declared: the mesh takes the log, the factory the mesh and
    // the space the factory. Reordering them would hand over objects not yet built.
    std::ostringstream log;
    zeb::fem::RectangularGrid mesh;
    vomra2addon::fe::GridViewFactory factory;
    vomra2mr::karvel::plate::PlateSpace space;
};

} // namespace

TEST(RigidBodyModes, SupportsOfASlab)
{
    const SpacedSlab slab;
    {
        RigidBodyModes none;
        EXPECT_EQ(none.analyse(1e-8), 3);
    }
    {
        RigidBodyModes clamped;
        // Nodes along a line give rank 2 at most, leaving the rotation about that line. The
        // tangent (1, 0) adds the row (0, 1, 0), which brings the rank to 3.
        slab.clamp(clamped, 0, {1, 0});
        EXPECT_EQ(clamped.analyse(1e-8), 0);
    }
    {
        RigidBodyModes oneColumn;
        vomra2mr::karvel::plate::rigidBodyRowOfPoint(oneColumn, Eigen::Vector2d(0, 1));
        EXPECT_EQ(oneColumn.analyse(1e-8), 2);
    }
    {
        RigidBodyModes twoColumns;
        vomra2mr::karvel::plate::rigidBodyRowOfPoint(twoColumns, Eigen::Vector2d(0, 1));
        vomra2mr::karvel::plate::rigidBodyRowOfPoint(twoColumns, Eigen::Vector2d(2, 1));
        // The rows (1, 1, 0) and (1, 1, -2) are independent, so 3 - 2 = 1: the slab can still turn
        // about the line through both columns.
        EXPECT_EQ(twoColumns.analyse(1e-8), 1);
    }
}
