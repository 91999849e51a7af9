/*
 * Checks the node graph of a plate space against the dof sparsity pattern of the same space. A
 * space is built over a small mesh, its unconstrained dof pattern is reduced to node lists, and
 * the graph's neighbour lists must equal them entry by entry. That comparison covers the full
 * graph; the later tests compare a graph cut off at a node limit, and a renumbered one, with lists
 * derived from a full graph.
 */
#include "vomra2/grid/NodeGraph.h"

#include "vomra2/grid/Constraints.h"
#include "vomra2/grid/SparsityPattern.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

using namespace vomra2addon::fe;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::PlateSpace;
using Nodes = std::vector<std::int32_t>;

namespace {

Nodes listOf(NodeGraph::Nodes nodes)
{
    return {nodes.begin(), nodes.end()};
}

// The node pattern the dof pattern of the whole space gives: column 3 n's
// rows divided by three.
std::vector<Nodes> nodesOfDofPattern(const PlateSpace& space)
{
    // With no pairs given nothing is constrained, so the map numbers the whole space and pattern
    // indices can be read as space dofs.
    std::unique_ptr<Constraints> free;
    Constraints::build(space, {}, vertexDofIndices(space), edgeDofIndices(space), free);
    const DofMap map(space, *free);
    const SparsityPattern pattern = SparsityPattern::fromDofMaps(map, map);
    std::vector<Nodes> nodes;
    // Node n owns dofs 3n to 3n+2, so one column per node is enough. Rows 0, 1, 2, 12, 13, 14 in
    // column 3n reduce to nodes 0 and 4.
    for (std::size_t c = 0; c < pattern.lists().size(); c += 3) {
        Nodes column;
        for (const std::int32_t row : pattern.lists()[c])
            if (row % 3 == 0)
                column.push_back(row / 3);
        nodes.push_back(column);
    }
    return nodes;
}

} // namespace

TEST(NodeGraph, AllNodesGiveTheDofPatternNodeByNode)
{
    for (const MeshFixture& mesh : {quarix::test::MeshFixture::quadsAndTriangle(), MeshFixture::quads(3, 2)}) {
        const GridFixture grid(mesh);
        const PlateSpace space(grid.factory);
        const NodeGraph graph(space, space.numDofs() / 3);
        const std::vector<Nodes> expected = nodesOfDofPattern(space);
        ASSERT_EQ(graph.size(), static_cast<std::int32_t>(expected.size()));
        for (std::int32_t n = 0; n < graph.size(); ++n)
            EXPECT_EQ(listOf(graph.neighbours(n)), expected[static_cast<std::size_t>(n)]) << "node " << n;
        // The last start closes the last node's range, so it must equal the length of the
        // concatenated neighbour lists.
        EXPECT_EQ(graph.starts().back(), static_cast<std::int32_t>(graph.nodes().size()));
    }
}

// The quadrilaterals' centres come last; leaving them out leaves the other
// nodes' neighbours among themselves.
TEST(NodeGraph, NodesBeyondTheLimitTakeNoPart)
{
    const GridFixture grid(quarix::test::MeshFixture::quadsAndTriangle());
    const PlateSpace space(grid.factory);
    const std::int32_t kept = space.numDofs() / 3 - 2;
    const NodeGraph all(space, space.numDofs() / 3);
    const NodeGraph graph(space, kept);
    ASSERT_EQ(graph.size(), kept);
    // A node counts among its own neighbours. Vertex 0 therefore has eight here, itself included,
    // and the cut-off centre would be the ninth.
    for (std::int32_t n = 0; n < kept; ++n) {
        Nodes expected;
        for (const std::int32_t m : all.neighbours(n))
            if (m < kept)
                expected.push_back(m);
        EXPECT_EQ(listOf(graph.neighbours(n)), expected) << "node " << n;
    }
    // Vertex 0 lies in the first quadrilateral only: its four vertices and
    // four mid-edge nodes.
    EXPECT_EQ(graph.neighbours(0).size(), 8u);
}

TEST(NodeGraph, RenamedGraphHasTheSameEdgesUnderTheNewNames)
{
    const GridFixture grid(MeshFixture::quads(3, 2));
    const PlateSpace space(grid.factory);
    const NodeGraph graph(space, space.numDofs() / 3);
    std::vector<std::int32_t> name(static_cast<std::size_t>(graph.size()));
    // Reversal alone is its own inverse and would not tell old-to-new from new-to-old. After the
    // swap, with 35 nodes, 2 maps to 27 but 27 maps to 7.
    std::iota(name.rbegin(), name.rend(), 0);
    std::swap(name[2], name[7]);
    const NodeGraph renamed = graph.renamed(name);
    ASSERT_EQ(renamed.size(), graph.size());
    for (std::int32_t n = 0; n < graph.size(); ++n) {
        // The set sorts the new names, so the comparison also demands that renamed lists are
        // ascending again.
        std::set<std::int32_t> expected;
        for (const std::int32_t m : graph.neighbours(n))
            expected.insert(name[static_cast<std::size_t>(m)]);
        const Nodes list = listOf(renamed.neighbours(name[static_cast<std::size_t>(n)]));
        EXPECT_EQ(list, Nodes(expected.begin(), expected.end())) << "node " << n;
    }
}
