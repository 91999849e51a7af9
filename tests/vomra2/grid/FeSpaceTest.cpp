/*
 * Checks the dof numbering of plate and scalar spaces on quadrilaterals and triangles. Dofs are
 * handed out in blocks, first for vertices, then for edges and last for the interiors of
 * quadrilaterals; the row of an element lists its own dofs in the same order of blocks. A plate
 * space has three dofs where the scalar space has one, and several tests rely on this link. The
 * helpers that collect dofs per vertex or edge are compared with the rows, so a change in the
 * numbering has to keep both in step.
 */
#include "vomra2/grid/EntityDofIndices.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

using namespace vomra2addon::fe;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::PlateSpace;
using quarix::test::toVector;
using Dofs = std::vector<std::int32_t>;

namespace {

// Both ends are included, so range(12, 14) gives 12, 13, 14.
Dofs range(std::int32_t first, std::int32_t last)
{
    Dofs dofs;
    for (std::int32_t d = first; d <= last; ++d)
        dofs.push_back(d);
    return dofs;
}

Dofs concat(std::initializer_list<Dofs> parts)
{
    Dofs all;
    for (const Dofs& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Two triangles on the unit square and one on its right.
MeshFixture triangles()
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1).node(2, 0);
    mesh.element(mrbase::grid::Tria3, {0, 1, 2}).element(mrbase::grid::Tria3, {0, 2, 3});
    mesh.element(mrbase::grid::Tria3, {1, 4, 2});
    return mesh;
}

} // namespace

TEST(FeSpace, OneQuadrilateral)
{
    const GridFixture fixture(MeshFixture::quads(1, 1));
    const PlateSpace space(fixture.factory);
    // Four vertices, four edges and one interior make 9 nodes with 3 dofs each. Edge dofs start at
    // 12, so local edge 1, stored as edge 2, starts at 12 + 3 * 2 = 18.
    EXPECT_EQ(space.numDofs(), 27);
    // Edges are stored (0,1), (3,0), (1,2), (2,3): local edges 0..3 are edges 0, 2, 3, 1.
    EXPECT_EQ(toVector(space.row(fixture.element(0))),
              concat({range(0, 11), range(12, 14), range(18, 20), range(21, 23), range(15, 17), range(24, 26)}));
    const ScalarFeSpace scalar(fixture.factory);
    EXPECT_EQ(scalar.numDofs(), 9);
    EXPECT_EQ(toVector(scalar.row(fixture.element(0))), (Dofs{0, 1, 2, 3, 4, 6, 7, 5, 8}));
}

TEST(FeSpace, TwoQuadrilateralsSharingAnEdge)
{
    const GridFixture fixture(MeshFixture::quads(2, 1));
    const PlateSpace space(fixture.factory);
    // Six vertices take dofs 0 to 17, seven edges 18 to 38 and two interiors 39 to 44. The shared
    // edge has 27 to 29 in both rows, as local edge 1 of element 0 and local edge 3 of element 1.
    EXPECT_EQ(space.numDofs(), 45);
    EXPECT_EQ(toVector(space.row(fixture.element(0))),
              concat({range(0, 11), range(18, 20), range(27, 29), range(33, 35), range(21, 23), range(39, 41)}));
    EXPECT_EQ(toVector(space.row(fixture.element(1))),
              concat({range(3, 5), range(12, 17), range(6, 8), range(24, 26), range(30, 32), range(36, 38),
                      range(27, 29), range(42, 44)}));
}

TEST(FeSpace, StructuredMeshesNumberEveryNodeOnceAndScalarAndPlateAgree)
{
    for (const auto& [nx, ny] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 3}, {3, 2}, {4, 4}}) {
        SCOPED_TRACE(testing::Message() << nx << " x " << ny);
        const GridFixture fixture(MeshFixture::quads(nx, ny));
        const PlateSpace plate(fixture.factory);
        const ScalarFeSpace scalar(fixture.factory);
        // Vertices, edge middles and cell centres together form a grid of half the spacing: 3 x 2
        // cells give 7 * 5 = 35 nodes and 105 plate dofs.
        const std::int32_t nodes = (2 * nx + 1) * (2 * ny + 1);
        EXPECT_EQ(plate.numDofs(), 3 * nodes);
        EXPECT_EQ(scalar.numDofs(), nodes);
        std::set<std::int32_t> seen;
        for (const Element& element : plate.elements()) {
            const auto plateRow = plate.row(element);
            const auto scalarRow = scalar.row(element);
            ASSERT_EQ(plateRow.size(), 27u);
            for (std::size_t n = 0; n < scalarRow.size(); ++n)
                for (std::int32_t m = 0; m < 3; ++m)
                    EXPECT_EQ(plateRow[3 * n + static_cast<std::size_t>(m)], 3 * scalarRow[n] + m);
            seen.insert(plateRow.begin(), plateRow.end());
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(plate.numDofs()));
        // As many different dofs as the space claims, with the largest one below that number,
        // means that the numbering has no gaps.
        EXPECT_EQ(*seen.rbegin(), plate.numDofs() - 1);
    }
}

TEST(FeSpace, TrianglesHaveNoInteriorDofs)
{
    const GridFixture fixture(triangles());
    const PlateSpace space(fixture.factory);
    const std::int32_t vertices = 5;
    // Three triangles have nine sides, and two of the edges are shared, which leaves seven.
    const std::int32_t edges = 7;
    EXPECT_EQ(space.numDofs(), 3 * (vertices + edges));
    EXPECT_EQ(space.row(fixture.element(2)).size(), 18u);
    const ScalarFeSpace scalar(fixture.factory);
    EXPECT_EQ(scalar.numDofs(), vertices + edges);
}

TEST(FeSpace, VertexAndEdgeDofIndicesAgreeWithEveryRow)
{
    const GridFixture fixture(MeshFixture::quads(2, 2));
    const PlateSpace space(fixture.factory);
    const EntityDofs vertexDofs = vertexDofIndices(space);
    const EntityDofs edgeDofs = edgeDofIndices(space);
    ASSERT_EQ(vertexDofs.size(), 9u);
    ASSERT_EQ(edgeDofs.size(), 12u);
    int rowsWithCentre = 0;
    for (const Element& element : space.elements()) {
        const auto row = space.row(element);
        // A row holds 4 * 3 vertex dofs and then 4 * 3 edge dofs, so vertex k starts at 3k and
        // edge k at 12 + 3k.
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(vertexDofs[static_cast<std::size_t>(element.vertices[k]->index)],
                      Dofs(row.begin() + 3 * k, row.begin() + 3 * k + 3));
            EXPECT_EQ(edgeDofs[static_cast<std::size_t>(element.edges[k]->index)],
                      Dofs(row.begin() + 12 + 3 * k, row.begin() + 15 + 3 * k));
        }
        // Counts the elements that touch node 4 in the middle of the mesh, found by its address.
        // The result of 4 confirms that its dofs were compared from four different rows.
        rowsWithCentre += std::count(element.vertices.begin(), element.vertices.end(),
                                     &fixture.factory.grid()->leafLevel().nodes[4]);
    }
    EXPECT_EQ(rowsWithCentre, 4);
    // The first plate dof of a vertex is three times its scalar dof, so dividing by 3 gives the
    // scalar one.
    EXPECT_EQ(vertexDofIndices(ScalarFeSpace(fixture.factory))[4], Dofs{vertexDofs[4][0] / 3});
}

TEST(FeSpace, EdgeVertexConnectivityPacksTheVertexPair)
{
    const GridFixture fixture(MeshFixture::quads(1, 1)); // vertices 0, 1, 3, 2 counter-clockwise
    std::vector<std::uint64_t> edgeVertices;
    // Starts with five lists of junk, so the result also shows that old content is replaced and
    // the size set to the four vertices.
    std::vector<std::vector<std::int32_t>> vertexEdges = {{99}, {99}, {99}, {99}, {99}};
    edgeVertexConnectivity(fixture.factory, edgeVertices, vertexEdges);
    // Edges stored (0,1), (2,0), (1,3), (3,2).
    EXPECT_EQ(edgeVertices, (std::vector<std::uint64_t>{1ull << 32, 2ull << 32, (3ull << 32) | 1, (3ull << 32) | 2}));
    EXPECT_EQ(vertexEdges, (std::vector<std::vector<std::int32_t>>{{0, 1}, {0, 2}, {1, 3}, {2, 3}}));

    MeshFixture quad;
    quad.node(0, 0).node(1, 0).node(1, 1).node(0, 1).element(mrbase::grid::Quad4, {0, 1, 2, 3});
    const GridFixture unit(quad);
    std::vector<std::uint64_t> packed;
    std::vector<std::vector<std::int32_t>> lists;
    subEntityDofIndices(*unit.factory.grid(), packed, lists);
    EXPECT_EQ(packed[1], (3ull << 32) | 0); // edge {3,0}
    EXPECT_EQ(lists[0], (std::vector<std::int32_t>{0, 1}));
}

TEST(FeSpace, EdgeDofsAreTheEdgesVerticesThenItsMiddle)
{
    const GridFixture quads(MeshFixture::quads(1, 1));
    // These are positions within the element and not global dofs. Edge 3 of a quadrilateral runs
    // from vertex 3 to vertex 0, and its middle follows the four vertices at 4 + 3 = 7; in a
    // triangle the middles start at 3.
    EXPECT_EQ(PlateSpace::edgeDofs(quads.element(0), 3), (std::array<std::int32_t, 3>{3, 0, 7}));
    EXPECT_EQ(PlateSpace::edgeDofs(quads.element(0), 0), (std::array<std::int32_t, 3>{0, 1, 4}));
    const GridFixture trias(triangles());
    EXPECT_EQ(PlateSpace::edgeDofs(trias.element(0), 2), (std::array<std::int32_t, 3>{2, 0, 5}));
}
