/*
 * Covers reading a grid proxy and two ways of giving its nodes new numbers. Renumbering puts
 * corner nodes in front and yields a map from old to new index, which separate calls then apply to
 * connectivity and coordinates. Compaction instead removes nodes that no element uses and keeps
 * the order of the others. The meshes are small enough to follow the expected lists by hand.
 */
#include "vomra2/grid/CompactGridProxy.h"
#include "vomra2/grid/ElementIterator.h"
#include "vomra2/grid/GridProxy.h"
#include "vomra2/grid/NodeRenumbering.h"
#include "vomra2/grid/MeshFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace mrbase::grid;
using namespace vomra2::grid::proxy;
using quarix::test::MeshFixture;
using Numbers = std::vector<std::uint64_t>;

namespace {

// One Quad9 whose mid-side nodes (0..3) and centre (4) come before the corners
// 5..8; node n sits at (n, 10 n) so coordinates show where a node went.
MeshFixture quad9WithCornersLast()
{
    MeshFixture mesh;
    for (int n = 0; n < 9; ++n)
        mesh.node(n, 10 * n);
    // The element still names its corners first; only the numbers behind them are out of order.
    mesh.element(Quad9, {5, 6, 7, 8, 0, 1, 2, 3, 4});
    return mesh;
}

std::vector<double> coordinatesOf(const GridProxy& proxy)
{
    return {proxy.coordinates, proxy.coordinates + proxy.numNodes * proxy.worldDim};
}

Numbers connectivityOf(const GridProxy& proxy)
{
    Numbers nodes;
    for (const auto& element : proxy)
        nodes.insert(nodes.end(), element.nodesBegin(), element.nodesEnd());
    return nodes;
}

} // namespace

TEST(GridProxy, EmptyProxy)
{
    const MeshFixture mesh;
    const GridProxy proxy = mesh.proxy();
    EXPECT_TRUE(isEmpty(proxy));
    // Without elements there is no order to report and no node that could break the corners-first
    // rule, so the results are 0 and true.
    EXPECT_EQ(approxOrder(proxy), 0u);
    EXPECT_TRUE(begin(proxy) == end(proxy));
    EXPECT_TRUE(verticesFirst(proxy));
}

TEST(GridProxy, AccessorsReadTheElementsAndNodes)
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1);
    mesh.element(Tria3, {0, 1, 2}).element(Quad4, {0, 1, 2, 3});
    const GridProxy proxy = mesh.proxy();
    EXPECT_EQ(elementType(1, proxy), Quad4);
    const NodeRange nodes = nodeRange(1, proxy);
    EXPECT_EQ(Numbers(nodes.begin(), nodes.end()), (Numbers{0, 1, 2, 3}));
    EXPECT_EQ(nodeRange(0, proxy).size(), 3u);
    const CoordinateRange point = coordinateRange(2, proxy);
    EXPECT_EQ(point.size(), 2u);
    EXPECT_EQ(point[0], 1.0);
    EXPECT_EQ(point[1], 1.0);
    ElementIterator it = begin(proxy);
    ++it;
    EXPECT_EQ((*it).type(), Quad4);
    EXPECT_EQ(it.nodesEnd() - it.nodesBegin(), 4);
    it += 1;
    EXPECT_TRUE(it == end(proxy));
    EXPECT_EQ(it - begin(proxy), 2);
}

TEST(GridProxy, FirstOrderProxiesAreVerticesFirstAndRenumberToTheIdentity)
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1).node(2, 0);
    mesh.element(Quad4, {3, 0, 1, 2}).element(Tria3, {1, 4, 2});
    const GridProxy proxy = mesh.proxy();
    EXPECT_EQ(approxOrder(proxy), 1u);
    EXPECT_TRUE(verticesFirst(proxy));
    EXPECT_EQ(numVertices(proxy), 5u);
    // First-order elements consist of corners, so all five nodes count as vertices. New numbers
    // follow the old node order, not the order in which elements name them: the quad starts with
    // node 3, yet node 3 stays 3.
    const NodeRenumbering renumbering = renumberVerticesFirst(proxy);
    EXPECT_EQ(renumbering.numVertices, 5u);
    EXPECT_EQ(renumbering.newIndex, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

TEST(GridProxy, MixedOrdersFailButQuad8AndQuad9Share2)
{
    MeshFixture mixedQuads;
    for (int n = 0; n < 13; ++n)
        mixedQuads.node(n, 0);
    mixedQuads.element(Quad8, {0, 1, 2, 3, 4, 5, 6, 7}).element(Quad9, {1, 8, 9, 2, 10, 11, 12, 5, 3});
    EXPECT_EQ(approxOrder(mixedQuads.proxy()), 2u);

    MeshFixture mixedTrias;
    for (int n = 0; n < 6; ++n)
        mixedTrias.node(n, 0);
    mixedTrias.element(Tria3, {0, 1, 2}).element(Tria6, {0, 1, 2, 3, 4, 5});
    const GridProxy proxy = mixedTrias.proxy();
    // Lambdas without captures convert to function pointers, so one loop can drive the four calls.
    // They must all fail with the message of approxOrder, whatever else they compute.
    for (const auto& call : std::vector<void (*)(const GridProxy&)>{
             [](const GridProxy& p) { approxOrder(p); }, [](const GridProxy& p) { verticesFirst(p); },
             [](const GridProxy& p) { numVertices(p); }, [](const GridProxy& p) { renumberVerticesFirst(p); }}) {
        try {
            call(proxy);
            ADD_FAILURE() << "mixed orders accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "vomra2::grid::proxy::approxOrder: Different approx. orders detected!");
        }
    }
}

TEST(GridProxy, Quad9WithCornersLastIsRenumberedCornersFirst)
{
    const MeshFixture mesh = quad9WithCornersLast();
    const GridProxy proxy = mesh.proxy();
    EXPECT_FALSE(verticesFirst(proxy));
    EXPECT_EQ(numVertices(proxy), 4u);
    const NodeRenumbering renumbering = renumberVerticesFirst(proxy);
    EXPECT_EQ(renumbering.numVertices, 4u);
    // The position is the old number, the value the new one. The corners take 0 to 3, so old node
    // 5 becomes 0 and old node 0 becomes 4, the first number after the corners.
    EXPECT_EQ(renumbering.newIndex, (std::vector<std::int64_t>{4, 5, 6, 7, 8, 0, 1, 2, 3}));
    EXPECT_EQ(renumberConnectivity(proxy, renumbering), (Numbers{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(renumberCoordinates(proxy, renumbering),
              (std::vector<double>{5, 50, 6, 60, 7, 70, 8, 80, 0, 0, 1, 10, 2, 20, 3, 30, 4, 40}));
}

TEST(GridProxy, NodeThatIsVertexAndOtherNodeTakesTheRoleOfTheLaterElement)
{
    // Node 4 is a mid-side node of the first triangle and a corner of the second.
    MeshFixture mesh;
    for (int n = 0; n < 9; ++n)
        mesh.node(n, 0);
    mesh.element(Tria6, {0, 1, 2, 3, 4, 5}).element(Tria6, {4, 6, 7, 8, 3, 1});
    const NodeRenumbering renumbering = renumberVerticesFirst(mesh.proxy());
    EXPECT_EQ(renumbering.numVertices, 5u);
    // The last element naming a node decides: 4 ends as a corner, 1 as a mid-side node. Corners 0,
    // 2, 4, 6 and 7 therefore get 0 to 4, and the remaining 1, 3, 5 and 8 get 5 to 8.
    EXPECT_EQ(renumbering.newIndex, (std::vector<std::int64_t>{0, 5, 1, 6, 2, 7, 3, 4, 8}));
}

TEST(GridProxy, UnusedNodesAreMarkedAndKeepNoCoordinates)
{
    MeshFixture mesh = quad9WithCornersLast();
    mesh.node(99, 990); // node 9, used by nobody
    const GridProxy proxy = mesh.proxy();
    const NodeRenumbering renumbering = renumberVerticesFirst(proxy);
    EXPECT_EQ(renumbering.newIndex[9], NodeRenumbering::unusedNode);
    const std::vector<double> coordinates = renumberCoordinates(proxy, renumbering);
    // The array keeps room for all ten old nodes, two values each. The nine used ones fill slots 0
    // to 8, so the last pair stays zero and (99, 990) is not carried over.
    ASSERT_EQ(coordinates.size(), 20u);
    EXPECT_EQ(coordinates[18], 0.0);
    EXPECT_EQ(coordinates[19], 0.0);
}

TEST(GridProxy, RenumberingWithoutAnEntryForANodeFails)
{
    const MeshFixture mesh = quad9WithCornersLast();
    NodeRenumbering renumbering;
    // The element names node 5 first, beyond these three entries, so the lookup must throw.
    renumbering.newIndex = {0, 1, 2};
    try {
        renumberConnectivity(mesh.proxy(), renumbering);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
}

TEST(GridProxy, CompactionDropsUnusedNodes)
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(7, 7).node(1, 1).node(0, 1);
    mesh.element(Tria3, {0, 1, 3}).element(Tria3, {0, 3, 4});
    const CompactGridProxy compact(mesh.proxy());
    EXPECT_EQ(compact.numNodes, 4u);
    // Node 2 at (7, 7) has no user, so nodes 3 and 4 move down to 2 and 3, and the second triangle
    // 0, 3, 4 becomes 0, 2, 3.
    EXPECT_EQ(connectivityOf(compact), (Numbers{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(coordinatesOf(compact), (std::vector<double>{0, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(compact.offsets[1], 3u);
}

TEST(GridProxy, CompactionRebasesOffsetsAndKeepsOnlyTheElementsEntries)
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(5, 5);
    // Setting the arrays directly places five entries ahead of the triangle's list. The 9s name no
    // node of this mesh; compaction must leave them out and shift the offset from 5 to 0.
    mesh.connectivity = {9, 9, 9, 9, 9, 0, 1, 2};
    mesh.types = {Tria3};
    mesh.offsets = {5};
    const CompactGridProxy compact(mesh.proxy());
    EXPECT_EQ(compact.offsets[0], 0u);
    EXPECT_EQ(Numbers(compact.connectivity, compact.connectivity + 3), (Numbers{0, 1, 2}));
    EXPECT_EQ(compact.numNodes, 3u);
}

TEST(GridProxy, CompactionOfAFullyUsedProxyKeepsTheSourceArrays)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const GridProxy proxy = mesh.proxy();
    const CompactGridProxy compact(proxy);
    // Equal pointers show that nothing was copied, so the source arrays must stay alive while
    // compact is in use.
    EXPECT_EQ(compact.coordinates, proxy.coordinates);
    EXPECT_EQ(compact.connectivity, proxy.connectivity);
    EXPECT_EQ(compact.numNodes, proxy.numNodes);
}

TEST(GridProxy, IteratorsOfDifferentProxiesCannotBeComparedOrAssigned)
{
    const MeshFixture mesh = MeshFixture::quads(1, 1);
    const GridProxy first = mesh.proxy();
    // Both proxies describe the same mesh, yet an iterator is tied to one proxy object, not to the
    // arrays behind it.
    const GridProxy second = mesh.proxy();
    ElementIterator a = begin(first);
    ElementIterator b = end(second);
    EXPECT_THROW((void)(a == b), std::logic_error);
    EXPECT_THROW((void)(a != b), std::logic_error);
    try {
        a = b;
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Interfaces do not match");
    }
    // The refused assignment leaves a at its old position. The difference, unlike the comparison,
    // accepts iterators of two proxies: 1 minus 0 is 1.
    EXPECT_EQ(a.index(), 0u);
    EXPECT_EQ(b - a, 1);
    a = a;
    a = end(first);
    EXPECT_TRUE(a == end(first));
}
