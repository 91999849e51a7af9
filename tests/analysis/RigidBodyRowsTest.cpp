/*
 * Checks how point supports and constrained components of mesh vertices become rows of a
 * RigidBodyModes. A constraint pairs a component with a vertex, whose coordinates are looked up in
 * a small mesh. The rows are compared directly or through the count that analyse returns, and
 * refused calls must leave the rows as they were.
 */
#include "ErrorText.h"
#include "analysis/RigidBodyModes.h"
#include "femlib/DofNodeCoordinates.h"
#include "femlib/PlateSpace.h"
#include "femlib/RigidBodyRows.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using vomra2mr::karvel::plate::rigidBodyRowOfPoint;
using vomra2mr::karvel::plate::rigidBodyRowsOfConstraints;
using vomra2mr::karvel::shell::RigidBodyModes;
using Pairs = std::vector<vomra2addon::fe::Constraints::Pair>;
using quarix::test::runtimeErrorOf;

namespace {

// The vertex coordinates of a 3 x 3 mesh of unit cells; vertex 4 j + i sits at (i, j).
vomra2addon::fe::NodeCoordinates unitVertices()
{
    const quarix::test::GridFixture grid(quarix::test::MeshFixture::quads(3, 3));
    const vomra2mr::karvel::plate::PlateSpace space(grid.factory);
    return vomra2addon::fe::vertexCoordinates(space);
}

// 4 * 3 + 2 = 14, the vertex at (2, 3).
constexpr std::int32_t vertexAt23 = 14;

} // namespace

TEST(RigidBodyRows, ConstrainedComponentsOfAVertexAppendTheirRows)
{
    RigidBodyModes modes;
    rigidBodyRowOfPoint(modes, Eigen::Vector2d(4, 0.5));
    rigidBodyRowsOfConstraints(modes, unitVertices(), {{0, vertexAt23}, {1, vertexAt23}, {2, vertexAt23}});
    RigidBodyModes::Rows expected(4, 3);
    // Component 0 gives the point row (1, y, -x), here (1, 3, -2); components 1 and 2 give (0, 1,
    // 0) and (0, 0, 1) wherever the vertex lies. The first row, from the earlier point, stays in
    // front.
    expected << 1, 0.5, -4, 1, 3, -2, 0, 1, 0, 0, 0, 1;
    EXPECT_EQ(modes.rows(), expected);
    rigidBodyRowsOfConstraints(modes, unitVertices(), {});
    EXPECT_EQ(modes.rows(), expected);
}

TEST(RigidBodyRows, UnknownComponentAppendsNothing)
{
    RigidBodyModes modes;
    rigidBodyRowOfPoint(modes, Eigen::Vector2d(1, 1));
    try {
        // The first two pairs are valid, yet the unknown component 3 in the last one must keep
        // their rows out as well.
        rigidBodyRowsOfConstraints(modes, unitVertices(), {{0, 1}, {1, 2}, {3, 5}});
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Only 3 DoFs are considered here");
    }
    EXPECT_EQ(modes.rows().rows(), 1);
    // The mesh has 4 * 4 = 16 vertices, so 15 is the last valid index.
    EXPECT_THROW(rigidBodyRowsOfConstraints(modes, unitVertices(), {{0, 16}}), std::out_of_range);
    EXPECT_EQ(modes.rows().rows(), 1);
}

TEST(RigidBodyRows, NothingIsAppendedAfterTheCount)
{
    RigidBodyModes modes;
    modes.analyse(1e-8);
    const char* closed = "RBM has already been invalidated by calling analyse";
    EXPECT_EQ(runtimeErrorOf([&] { rigidBodyRowOfPoint(modes, Eigen::Vector2d(0, 0)); }), closed);
    EXPECT_EQ(runtimeErrorOf([&] { rigidBodyRowsOfConstraints(modes, unitVertices(), {{0, 0}}); }), closed);
    EXPECT_EQ(modes.rows().rows(), 0);
}

TEST(RigidBodyRows, ThreePointsHoldThePlateUnlessTheyAreInLine)
{
    RigidBodyModes triangle;
    // Vertices 0, 3 and 14 lie at (0, 0), (3, 0) and (2, 3), a true triangle, so the rank is 3.
    rigidBodyRowsOfConstraints(triangle, unitVertices(), {{0, 0}, {0, 3}, {0, vertexAt23}});
    EXPECT_EQ(triangle.analyse(1e-8), 0);
    RigidBodyModes line;
    // On y = 2x the third row (1, 6, -3) is twice the second, (1, 3, -1.5), less the first, (1, 0,
    // 0), so the rank stays 2.
    for (double x : {0.0, 1.5, 3.0})
        rigidBodyRowOfPoint(line, Eigen::Vector2d(x, 2.0 * x));
    EXPECT_EQ(line.analyse(1e-8), 1);
}
