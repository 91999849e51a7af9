/*
 * Builds plane grids from small meshes and follows the relations between nodes, edges and elements
 * that result. Constructing a grid involves checking the proxy, numbering corners first, scaling
 * coordinates and deriving the edges. The leaf level holds the resulting objects, which refer to
 * one another by address, and the leaf view adds counts per shape and the way back from an edge to
 * its elements. The last test hands over broken proxies and pins the messages with which
 * construction stops.
 */
#include "ErrorText.h"
#include "vomra2/grid/HybridGrid.h"
#include "vomra2/grid/MeshFixture.h"
#include "vomra2/grid/ReferenceElementTopology.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace mrbase::grid;
using quarix::test::runtimeErrorOf;
using namespace vomra2::volume2dGrid::hybrid;
using quarix::test::MeshFixture;
using Indices = std::vector<std::int32_t>;

namespace {

// Copies the range into a vector of addresses, so a comparison checks both the identity of the
// elements and their order.
std::vector<const Element*> elementsOfEdge(const Grid& grid, std::size_t e)
{
    const auto range = grid.leafView().intersections->sources(e);
    return {range.begin(), range.end()};
}

std::vector<double> coordinatesOf(const ElementGeometry& geometry)
{
    return {geometry.coordinates(), geometry.coordinates() + 2 * geometry.numNodes()};
}

// Each call returns a separate mesh, so a test can damage one field without affecting the next
// case.
MeshFixture unitQuad()
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1).element(Quad4, {0, 1, 2, 3});
    return mesh;
}

} // namespace

TEST(HybridGrid, UnitQuad4)
{
    const MeshFixture mesh = unitQuad();
    const Grid grid(mesh.proxy(), 1.0);
    const Level& level = grid.leafLevel();
    ASSERT_EQ(level.nodes.size(), 4u);
    EXPECT_EQ(level.nodes[2].index, 2);
    EXPECT_EQ(level.nodes[2].coordinates, Eigen::Vector2d(1.0, 1.0));
    ASSERT_EQ(level.edges.size(), 4u);
    // Edges are ordered by their sorted node pair but keep the direction of the element: the side
    // from 3 to 0 is stored as {3, 0} and sorts as (0, 3), between (0, 1) and (1, 2).
    const std::vector<Indices> edgeNodes = {{0, 1}, {3, 0}, {1, 2}, {2, 3}};
    for (std::size_t e = 0; e < 4; ++e) {
        EXPECT_EQ(level.edges[e].index, static_cast<std::int32_t>(e));
        EXPECT_EQ(level.edges[e].nodes, edgeNodes[e]);
        EXPECT_EQ(level.edges[e].level, &level);
        EXPECT_EQ(level.edges[e].geometry.type(), Segment2);
        EXPECT_EQ(elementsOfEdge(grid, e), std::vector<const Element*>{&level.elements[0]});
    }
    EXPECT_EQ(level.edges[1].geometry.node(0), Eigen::Vector2d(0.0, 1.0));
    ASSERT_EQ(level.elements.size(), 1u);
    const Element& quad = level.elements[0];
    EXPECT_EQ(quad.index, 0);
    EXPECT_EQ(quad.type, Quad4);
    EXPECT_EQ(vertexIndices(quad), (Indices{0, 1, 2, 3}));
    // The local edges run 0-1, 1-2, 2-3 and 3-0; in the list above these are positions 0, 2, 3 and
    // 1.
    EXPECT_EQ(edgeIndices(quad), (Indices{0, 2, 3, 1}));
    // True means that the element runs along the edge in its stored direction. With a single
    // element nothing else could have set that direction.
    EXPECT_EQ(quad.edgeOrientation, std::vector<bool>(4, true));
    EXPECT_EQ(quad.edgeShift, std::vector<std::uint8_t>(4, 0));
    EXPECT_EQ(coordinatesOf(quad.geometry), (std::vector<double>{0, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(grid.entityCounts(), (Grid::EntityCounts{{POINT, 4}, {SEGMENT, 4}, {QUAD, 1}}));
    EXPECT_EQ(grid.numVertices(), 4u);

    const GridView view = grid.leafView();
    EXPECT_EQ(view.grid, &grid);
    EXPECT_EQ(view.level, 0);
    EXPECT_EQ(view.indexSet->size(TRIA), 0u);
    EXPECT_EQ(view.indexSet->size(QUAD), 1u);
    EXPECT_EQ(&view.leafLevel(), &level);
    EXPECT_EQ(grid.levelStorage().level, &level);
}

TEST(HybridGrid, TwoQuadsShareOneEdgeSeenInOppositeDirections)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const Grid grid(mesh.proxy(), 1.0);
    const Level& level = grid.leafLevel();
    ASSERT_EQ(level.edges.size(), 7u);
    // The lower row holds nodes 0 to 2 and the upper one 3 to 5, so the common side joins 1 and 4.
    // Which direction is stored does not matter here, so both are accepted.
    const auto shared = std::find_if(level.edges.begin(), level.edges.end(), [](const Edge& edge) {
        return edge.nodes == Indices{1, 4} || edge.nodes == Indices{4, 1};
    });
    ASSERT_NE(shared, level.edges.end());
    const auto e = static_cast<std::size_t>(shared->index);
    EXPECT_EQ(elementsOfEdge(grid, e), (std::vector<const Element*>{&level.elements[0], &level.elements[1]}));
    // Local edge 1 of the left quad and local edge 3 of the right quad.
    EXPECT_EQ(level.elements[0].edges[1], &*shared);
    EXPECT_EQ(level.elements[1].edges[3], &*shared);
    // The left quad runs from 1 to 4 and the right one from 4 to 1, so just one of them can match
    // the stored direction.
    EXPECT_NE(level.elements[0].edgeOrientation[1], level.elements[1].edgeOrientation[3]);
}

TEST(HybridGrid, StructuredMeshRelationsAreConsistent)
{
    const int nx = 3;
    const int ny = 2;
    const MeshFixture mesh = MeshFixture::quads(nx, ny);
    const Grid grid(mesh.proxy(), 1.0);
    const Level& level = grid.leafLevel();
    // For 3 by 2 cells these are 3 * 3 horizontal and 2 * 4 vertical edges, 17 in all; without
    // sharing, the six quads would have 24.
    EXPECT_EQ(level.edges.size(), static_cast<std::size_t>(nx * (ny + 1) + ny * (nx + 1)));
    for (const Element& element : level.elements)
        for (std::uint32_t j = 0; j < 4; ++j) {
            // The topology gives the two local corners of side j; going through the element's
            // vertices turns them into node numbers, in the direction this element sees.
            const Indices local = vomra2::ReferenceElementTopology::subEntity(QUAD, 1, j);
            const Indices seen = {element.vertices[local[0]]->index, element.vertices[local[1]]->index};
            const Indices& stored = element.edges[j]->nodes;
            EXPECT_EQ(element.edgeOrientation[j], seen == stored);
            EXPECT_TRUE(seen == stored || seen == (Indices{stored[1], stored[0]}));
        }
    std::size_t boundaryEdges = 0;
    for (std::size_t e = 0; e < level.edges.size(); ++e) {
        const std::size_t count = elementsOfEdge(grid, e).size();
        EXPECT_TRUE(count == 1 || count == 2);
        boundaryEdges += count == 1 ? 1 : 0;
        if (e > 0) {
            // Sorting the pair removes the direction. Demanding strictly smaller also rules out
            // two edges with the same pair.
            Indices previous = level.edges[e - 1].nodes;
            Indices current = level.edges[e].nodes;
            std::sort(previous.begin(), previous.end());
            std::sort(current.begin(), current.end());
            EXPECT_LT(previous, current);
        }
    }
    EXPECT_EQ(boundaryEdges, static_cast<std::size_t>(2 * (nx + ny)));
}

TEST(HybridGrid, ElementsAreIndexedPerShape)
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1).node(2, 0).node(2, 1).node(3, 0);
    mesh.element(Tria3, {0, 1, 2}).element(Tria3, {0, 2, 3}).element(Quad4, {1, 4, 5, 2}).element(Tria3, {4, 6, 5});
    const Grid grid(mesh.proxy(), 1.0);
    Indices indices;
    for (const Element& element : grid.leafLevel().elements)
        indices.push_back(element.index);
    // Each shape has its own counter: the quad starts at 0 and the last triangle goes on with 2.
    // An index therefore identifies an element only together with its shape.
    EXPECT_EQ(indices, (Indices{0, 1, 0, 2}));
    // The four elements have 13 sides, and three of these are shared by two elements, which leaves
    // 10 edges.
    EXPECT_EQ(grid.entityCounts(), (Grid::EntityCounts{{POINT, 7}, {SEGMENT, 10}, {TRIA, 3}, {QUAD, 1}}));
}

TEST(HybridGrid, ScaleMultipliesEveryCoordinateAndLeavesTheProxyAlone)
{
    MeshFixture mesh;
    mesh.node(0, 0).node(2, 0).node(1, 3).node(1, 0).node(1.5, 1.5).node(0.5, 1.5);
    mesh.element(Tria6, {0, 1, 2, 3, 4, 5});
    const std::vector<double> before = mesh.coordinates;
    const Grid grid(mesh.proxy(), 2.0);
    const Level& level = grid.leafLevel();
    EXPECT_EQ(mesh.coordinates, before);
    // Nodes can be matched by position because the corners 0 to 2 already come first, so no number
    // changes. Exact comparison works since doubling these values loses no bits.
    for (std::size_t n = 0; n < level.nodes.size(); ++n)
        EXPECT_EQ(level.nodes[n].coordinates, 2.0 * Eigen::Vector2d(before[2 * n], before[2 * n + 1]));
    std::vector<double> doubled;
    for (double value : before)
        doubled.push_back(2.0 * value);
    EXPECT_EQ(coordinatesOf(level.elements[0].geometry), doubled);
    // Edges of a Tria6 carry a middle node, hence Segment3, and their geometry must be scaled like
    // the nodes.
    for (const Edge& edge : level.edges) {
        EXPECT_EQ(edge.geometry.type(), Segment3);
        for (std::size_t j = 0; j < edge.nodes.size(); ++j)
            EXPECT_EQ(edge.geometry.node(j), level.nodes[static_cast<std::size_t>(edge.nodes[j])].coordinates);
    }
    EXPECT_EQ(grid.numVertices(), 3u);
}

TEST(HybridGrid, Quad9WithCornersLastIsRenumberedCornersFirst)
{
    MeshFixture mesh;
    // Mid-side nodes 0..3 and centre 4 before the corners 5..8.
    mesh.node(0.5, 0).node(1, 0.5).node(0.5, 1).node(0, 0.5).node(0.5, 0.5);
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1);
    mesh.element(Quad9, {5, 6, 7, 8, 0, 1, 2, 3, 4});
    const Grid grid(mesh.proxy(), 1.0);
    const Level& level = grid.leafLevel();
    EXPECT_EQ(grid.numVertices(), 4u);
    EXPECT_EQ(vertexIndices(level.elements[0]), (Indices{0, 1, 2, 3}));
    EXPECT_EQ(level.nodes[0].coordinates, Eigen::Vector2d(0.0, 0.0));
    EXPECT_EQ(level.nodes[4].coordinates, Eigen::Vector2d(0.5, 0.0));
    EXPECT_EQ(level.nodes[8].coordinates, Eigen::Vector2d(0.5, 0.5));
    // An edge lists its two end corners before its middle node. Node 4 is the old node 0 at (0.5,
    // 0), halfway between corners 0 and 1.
    EXPECT_EQ(level.edges[0].nodes, (Indices{0, 1, 4}));
}

TEST(HybridGrid, VertexCountExcludesUnusedNodes)
{
    MeshFixture mesh = unitQuad();
    mesh.node(9, 9);
    const Grid grid(mesh.proxy(), 1.0);
    EXPECT_EQ(grid.numVertices(), 4u);
    // The unused node is gone from the level itself, not just from the vertex count.
    EXPECT_EQ(grid.leafLevel().nodes.size(), 4u);
}

TEST(HybridGrid, RejectsBadProxiesBeforeReadingThem)
{
    const std::string prefix = "vol2d::hybrid::Grid::initializeFromProxy_: ";
    MeshFixture empty;
    // The dimension is wrong for this grid too, so the message shows that emptiness is reported
    // first.
    empty.dim = 3;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(empty.proxy(), 1.0); }),
              "vol2d::hybrid::Grid::initializeFromProxy_::Empty proxy!");

    MeshFixture solid = unitQuad();
    solid.dim = 3;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(solid.proxy(), 1.0); }), "Connectivity::create: Dimensions do not fit!");

    MeshFixture outOfRange = unitQuad();
    // Four nodes allow the numbers 0 to 3, so 4 is the smallest that must be refused.
    outOfRange.connectivity[2] = 4;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(outOfRange.proxy(), 1.0); }),
              prefix + "Element 0 refers to node 4, but the proxy has 4 nodes!");

    MeshFixture gap = MeshFixture::quads(2, 1);
    // The extra entry sits between the two lists: element 0 ends at 4 while element 1 starts at 5,
    // and the lists must join without a gap.
    gap.connectivity.insert(gap.connectivity.begin() + 4, 0);
    gap.offsets[1] = 5;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(gap.proxy(), 1.0); }),
              prefix + "The node list of element 1 does not follow the one of element 0!");

    MeshFixture segment = unitQuad();
    segment.types[0] = Segment2;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(segment.proxy(), 1.0); }),
              prefix + "Element 0 has the type 1, which is neither a triangle nor a quadrilateral!");

    MeshFixture unknown = unitQuad();
    unknown.types[0] = 77;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(unknown.proxy(), 1.0); }),
              prefix + "Element 0 has the type 77, which is neither a triangle nor a quadrilateral!");

    const MeshFixture flat = unitQuad();
    // Changing the proxy object leaves the fixture intact, so it can supply the next case as well.
    vomra2::grid::proxy::GridProxy oneCoordinate = flat.proxy();
    oneCoordinate.worldDim = 1;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(oneCoordinate, 1.0); }),
              prefix + "A node needs two coordinates, the proxy gives 1!");

    vomra2::grid::proxy::GridProxy noConnectivity = flat.proxy();
    noConnectivity.connectivity = nullptr;
    EXPECT_EQ(runtimeErrorOf([&] { Grid(noConnectivity, 1.0); }), prefix + "The proxy lacks one of its arrays!");

    MeshFixture mixed;
    for (int n = 0; n < 7; ++n)
        mixed.node(n, n * n);
    // Order 1 meets order 2. The message comes through from approxOrder without the prefix of the
    // grid.
    mixed.element(Tria3, {0, 1, 2}).element(Tria6, {1, 3, 2, 4, 5, 6});
    EXPECT_EQ(runtimeErrorOf([&] { Grid(mixed.proxy(), 1.0); }),
              "vomra2::grid::proxy::approxOrder: Different approx. orders detected!");
}
