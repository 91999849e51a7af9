// The first-order scalar space: its numbering contract, its agreement with the
// quadratic scalar space and its vertex tables.

#include "postproc/LinearScalarFeSpace.h"

#include "SmoothingMeshes.h"
#include "vomra2/grid/ScalarFeSpace.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::toVector;
using vomra2addon::fe::LinearScalarFeSpace;

namespace {

// The name is passed to SCOPED_TRACE, so that a failure inside a loop over the meshes tells which
// one it belongs to.
struct NamedMesh {
    std::string name;
    MeshFixture mesh;
};

std::vector<NamedMesh> meshes()
{
    // Coordinates are stored flat as x, y pairs, so node 5 occupies entries 10 and 11. With four
    // nodes per row it is an interior node, and moving it distorts the elements around it without
    // changing the connectivity.
    MeshFixture distorted = MeshFixture::quads(3, 2);
    distorted.coordinates[2 * 5] = 1.1234567;
    distorted.coordinates[2 * 5 + 1] = 0.9876543;
    return {{"quadrilaterals", distorted},
            {"L-shape", posttest::lShape()},
            {"strip", posttest::mixedStrip()},
            {"triangles and quadrilaterals", posttest::triangulatedColumn()}};
}

// Quad4 5, 6, 1, 0 first, then a quadrilateral and a triangle that share vertices with it.
MeshFixture shuffledVertices()
{
    // Node numbers differ from the order in which the elements reach them: node 5 is met first and
    // node 0 only fourth. A numbering that simply copied the vertex index would fail on this mesh.
    MeshFixture mesh;
    mesh.node(0, 1).node(1, 1).node(1, 2).node(0, 2).node(2, 1).node(0, 0).node(1, 0);
    mesh.element(mrbase::grid::Quad4, {5, 6, 1, 0})
        .element(mrbase::grid::Quad4, {0, 1, 2, 3})
        .element(mrbase::grid::Tria3, {1, 4, 2});
    return mesh;
}

} // namespace

TEST(LinearScalarFeSpace, DofsFollowTheFirstAppearanceOfTheVertices)
{
    const GridFixture grid(shuffledVertices());
    const LinearScalarFeSpace space(grid.factory);
    EXPECT_EQ(space.numDofs(), 7);
    // Element 0 numbers its nodes 5, 6, 1, 0 as 0 to 3. Element 1 meets nodes 0 and 1 again, which
    // keep 3 and 2, and gives 4 and 5 to nodes 2 and 3. Element 2 adds only node 4, as dof 6.
    EXPECT_EQ(toVector(space.row(grid.element(0))), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(toVector(space.row(grid.element(1))), (std::vector<std::int32_t>{3, 2, 4, 5}));
    EXPECT_EQ(toVector(space.row(grid.element(2))), (std::vector<std::int32_t>{2, 6, 4}));
    const auto dofs = vomra2addon::fe::vertexDofIndices(space);
    // The same numbering read by vertex: vertex 0 has dof 3, vertex 5 has dof 0.
    const std::vector<std::int32_t> dofOfVertex{3, 2, 4, 5, 6, 0, 1};
    ASSERT_EQ(dofs.size(), dofOfVertex.size());
    for (std::size_t v = 0; v < dofs.size(); ++v)
        EXPECT_EQ(dofs[v], std::vector<std::int32_t>{dofOfVertex[v]}) << "vertex " << v;
}

// Unique, zero-based, consecutive; one dof per vertex, the same in every record and in the
// vertex part of the quadratic scalar space.
TEST(LinearScalarFeSpace, NumberingContractHoldsOnEveryMesh)
{
    for (const auto& [name, mesh] : meshes()) {
        SCOPED_TRACE(name);
        const GridFixture grid(mesh);
        const LinearScalarFeSpace space(grid.factory);
        const vomra2addon::fe::ScalarFeSpace quadratic(grid.factory);
        const auto numVertices = static_cast<std::int32_t>(grid.factory.grid()->numVertices());
        ASSERT_EQ(space.numDofs(), numVertices);
        const auto dofs = vomra2addon::fe::vertexDofIndices(space);
        std::vector<std::int32_t> all;
        for (const auto& list : dofs) {
            ASSERT_EQ(list.size(), 1u);
            all.push_back(list[0]);
        }
        // Sorted, the dofs must equal 0, 1, ..., n - 1. A duplicate, a gap or a shifted start
        // would each break this one comparison.
        std::sort(all.begin(), all.end());
        std::vector<std::int32_t> expected(static_cast<std::size_t>(numVertices));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(all, expected);
        for (const auto& element : space.elements()) {
            const auto record = space.row(element);
            // Sizes are equal because the space has vertex dofs only. The quadratic row is longer,
            // but its leading entries are the vertex dofs in the same local order, so index i
            // serves both.
            ASSERT_EQ(record.size(), element.vertices.size());
            for (std::size_t i = 0; i < record.size(); ++i) {
                EXPECT_EQ(record[i], dofs[static_cast<std::size_t>(element.vertices[i]->index)][0]);
                EXPECT_EQ(record[i], quadratic.row(element)[i]) << "vertex dof of the quadratic space";
            }
        }
    }
}

TEST(LinearScalarFeSpace, VertexPositionsAreTheCornerNodesBitForBit)
{
    for (const auto& [name, mesh] : meshes()) {
        SCOPED_TRACE(name);
        const GridFixture grid(mesh);
        const LinearScalarFeSpace space(grid.factory);
        const auto positions = vomra2addon::fe::vertexCoordinates(space);
        // Positions and nodes are compared at the same index, which relies on node v of the leaf
        // level being vertex v.
        const auto& nodes = grid.factory.grid()->leafLevel().nodes;
        ASSERT_EQ(positions.size(), grid.factory.grid()->numVertices());
        for (std::size_t v = 0; v < positions.size(); ++v) {
            ASSERT_EQ(positions[v].size(), 2);
            // The comparison is exact on purpose of the contract: the stored coordinates have to
            // come through without any arithmetic that rounds.
            EXPECT_EQ(positions[v](0), nodes[v].coordinates(0)) << "vertex " << v;
            EXPECT_EQ(positions[v](1), nodes[v].coordinates(1)) << "vertex " << v;
        }
    }
}

TEST(LinearScalarFeSpace, InitializeNumbersAgain)
{
    const GridFixture grid(MeshFixture::quads(2, 1));
    LinearScalarFeSpace space(grid.factory);
    // The constructor has already numbered the space, so this is a second pass. Counting on from
    // the first one would give more than the six vertices of the mesh.
    EXPECT_EQ(space.initialize(), 6);
    EXPECT_EQ(space.numDofs(), 6);
    // Element 1 shares dofs 1 and 2 with element 0 and adds 4 and 5, the same record as a first
    // numbering gives.
    EXPECT_EQ(toVector(space.row(grid.element(1))), (std::vector<std::int32_t>{1, 4, 5, 2}));
}
