#ifndef QUARIX_VOMRA2_GRID_NODEGRAPH_H
#define QUARIX_VOMRA2_GRID_NODEGRAPH_H

#include "vomra2/grid/NodeDofSpace.h"
#include "vomra2/grid/Span.h"

#include <cstdint>
#include <vector>

namespace vomra2addon::fe {

// Which dof nodes of a node-dof space share an element: the pattern of a
// matrix over the space's dofs, one entry per pair of nodes instead of one per
// pair of dofs. Node n of a space with N components owns the dofs N n .. N n +
// N - 1 (the numbering contract of NodeDofSpace), so the nodes of an element
// are the entries N k of its row, divided by N.
//
// Contract: the graph has the nodes 0 .. size() - 1; neighbours(n) lists every
// node that shares an element with n, n itself included, ascending and each
// once; n is in the list of m exactly when m is in the list of n.
class NodeGraph
{
public:
    using Nodes = vomra2::grid::Span<const std::int32_t>;

    // The graph of the nodes 0 .. numNodes - 1 of the space; the nodes beyond
    // take no part. With numNodes the number of vertices and edges, the
    // quadrilaterals' centres (numbered last) are left out.
    template <int components>
    NodeGraph(const NodeDofSpace<components>& space, std::int32_t numNodes);

    // The same graph with every node n renamed to name[n]; name must be a
    // permutation of 0 .. size() - 1.
    NodeGraph renamed(const std::vector<std::int32_t>& name) const;

    std::int32_t size() const { return static_cast<std::int32_t>(starts_.size()) - 1; }
    Nodes neighbours(std::int32_t n) const;
    // Node n's list starts at entry starts()[n] of nodes(): the compressed
    // column layout of the pattern.
    const std::vector<std::int32_t>& starts() const { return starts_; }
    const std::vector<std::int32_t>& nodes() const { return nodes_; }

private:
    NodeGraph() = default;

    std::vector<std::int32_t> starts_;
    std::vector<std::int32_t> nodes_;
};

} // namespace vomra2addon::fe

#endif
