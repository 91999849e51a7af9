/*
 * Builds the node adjacency from the element rows of a dof space. The rows are first reduced to
 * node lists per element, then transposed to element lists per node; the neighbours of a node are
 * the union of the node lists of its elements. All lists share one layout, a starts array with one
 * entry more than there are lists and a flat entries array, so an empty list is two equal starts.
 */
#include "vomra2/grid/NodeGraph.h"

#include <algorithm>
#include <numeric>

namespace vomra2addon::fe {

namespace {

// A list of lists in two arrays: list i is entries[starts[i]] to
// entries[starts[i + 1] - 1].
struct Lists {
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> entries;

    explicit Lists(std::int32_t count) : starts(static_cast<std::size_t>(count) + 1, 0) {}

    const std::int32_t* begin(std::int32_t i) const { return entries.data() + starts[static_cast<std::size_t>(i)]; }
    const std::int32_t* end(std::int32_t i) const { return entries.data() + starts[static_cast<std::size_t>(i) + 1]; }
};

// The nodes below numNodes of every element, in element order.
template <int components>
Lists nodesOfElements(const NodeDofSpace<components>& space, std::int32_t numNodes)
{
    const auto elements = space.elements();
    Lists lists(static_cast<std::int32_t>(elements.size()));
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const auto row = space.row(elements[e]);
        // Each node fills `components` consecutive entries, so looking at the first of them is
        // enough. Its dof is a multiple of `components`, which makes the division exact: with 3
        // components, dof 12 belongs to node 4.
        for (std::size_t k = 0; k < row.size(); k += components)
            if (const std::int32_t node = row[k] / components; node < numNodes)
                lists.entries.push_back(node);
        lists.starts[e + 1] = static_cast<std::int32_t>(lists.entries.size());
    }
    return lists;
}

// The elements of every node, transposed from the nodes of every element.
Lists elementsOfNodes(const Lists& nodesOfElements, std::int32_t numNodes)
{
    Lists lists(numNodes);
    // Counts go one place to the right, so that the running sum turns them into starts. For the
    // elements {0, 1} and {1, 2} the counts 0, 1, 2, 1 become the starts 0, 1, 3, 4, and node 1
    // gets the elements 0 and 1 in entries 1 and 2.
    for (const std::int32_t node : nodesOfElements.entries)
        ++lists.starts[static_cast<std::size_t>(node) + 1];
    std::partial_sum(lists.starts.begin(), lists.starts.end(), lists.starts.begin());
    lists.entries.resize(nodesOfElements.entries.size());
    // The write positions advance while filling, so they are a copy; the starts themselves must
    // stay as they are.
    std::vector<std::int32_t> next(lists.starts.begin(), lists.starts.end() - 1);
    for (std::int32_t e = 0; e + 1 < static_cast<std::int32_t>(nodesOfElements.starts.size()); ++e)
        for (const std::int32_t* node = nodesOfElements.begin(e); node != nodesOfElements.end(e); ++node)
            lists.entries[static_cast<std::size_t>(next[static_cast<std::size_t>(*node)]++)] = e;
    return lists;
}

} // namespace

template <int components>
NodeGraph::NodeGraph(const NodeDofSpace<components>& space, std::int32_t numNodes)
{
    const Lists byElement = nodesOfElements(space, numNodes);
    const Lists byNode = elementsOfNodes(byElement, numNodes);
    // Node by node, a neighbour that several of the node's elements share is
    // taken once: each node remembers the last node that took it. A first
    // pass counts, so that the lists are laid out at their final size.
    std::vector<std::int32_t> takenBy;
    // A mark equal to n means that m is already in the list of n. Moving on to another n makes all
    // older marks invalid by itself, so nothing is cleared between nodes. Node n meets itself in
    // its own elements and is therefore listed too; a node without elements gets an empty list.
    const auto visitNeighbours = [&](std::int32_t n, auto&& take) {
        for (const std::int32_t* e = byNode.begin(n); e != byNode.end(n); ++e)
            for (const std::int32_t* m = byElement.begin(*e); m != byElement.end(*e); ++m)
                if (takenBy[static_cast<std::size_t>(*m)] != n) {
                    takenBy[static_cast<std::size_t>(*m)] = n;
                    take(*m);
                }
    };
    starts_.assign(static_cast<std::size_t>(numNodes) + 1, 0);
    takenBy.assign(static_cast<std::size_t>(numNodes), -1);
    for (std::int32_t n = 0; n < numNodes; ++n) {
        std::int32_t count = 0;
        visitNeighbours(n, [&count](std::int32_t) { ++count; });
        starts_[static_cast<std::size_t>(n) + 1] = starts_[static_cast<std::size_t>(n)] + count;
    }
    nodes_.resize(static_cast<std::size_t>(starts_.back()));
    // The marks of the counting pass must go. They still name the last node that took each m, and
    // when the second pass reached that node it would skip m and write fewer entries than were
    // counted.
    takenBy.assign(static_cast<std::size_t>(numNodes), -1);
    for (std::int32_t n = 0; n < numNodes; ++n) {
        std::int32_t* out = nodes_.data() + starts_[static_cast<std::size_t>(n)];
        visitNeighbours(n, [&out](std::int32_t m) { *out++ = m; });
        // Neighbours arrive in element order, not by number; after the visit `out` is the end of
        // this node's list.
        std::sort(nodes_.data() + starts_[static_cast<std::size_t>(n)], out);
    }
}

NodeGraph NodeGraph::renamed(const std::vector<std::int32_t>& name) const
{
    NodeGraph graph;
    graph.starts_.assign(starts_.size(), 0);
    // Each list length is stored under the new name. A name given twice would overwrite a length,
    // and the starts would no longer add up to the number of entries.
    for (std::int32_t n = 0; n < size(); ++n)
        graph.starts_[static_cast<std::size_t>(name[static_cast<std::size_t>(n)]) + 1] =
            static_cast<std::int32_t>(neighbours(n).size());
    std::partial_sum(graph.starts_.begin(), graph.starts_.end(), graph.starts_.begin());
    graph.nodes_.resize(nodes_.size());
    for (std::int32_t n = 0; n < size(); ++n) {
        std::int32_t* first = graph.nodes_.data() + graph.starts_[static_cast<std::size_t>(name[static_cast<std::size_t>(n)])];
        const Nodes old = neighbours(n);
        std::transform(old.begin(), old.end(), first,
                       [&name](std::int32_t m) { return name[static_cast<std::size_t>(m)]; });
        // Renaming can break the ascending order: with the names {2, 0, 1}, the list {0, 1} of
        // node 0 becomes {2, 0} and is sorted to {0, 2} as the list of node 2.
        std::sort(first, first + old.size());
    }
    return graph;
}

// The span refers to this graph's own storage, so it must not outlive the graph.
NodeGraph::Nodes NodeGraph::neighbours(std::int32_t n) const
{
    const std::int32_t* first = nodes_.data();
    return {first + starts_[static_cast<std::size_t>(n)], first + starts_[static_cast<std::size_t>(n) + 1]};
}

template NodeGraph::NodeGraph(const NodeDofSpace<1>&, std::int32_t);
template NodeGraph::NodeGraph(const NodeDofSpace<3>&, std::int32_t);

} // namespace vomra2addon::fe
