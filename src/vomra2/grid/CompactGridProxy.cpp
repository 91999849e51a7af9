/*
 * Copies a grid proxy and, when some nodes belong to no element, replaces its arrays with own ones
 * that hold just the used nodes, numbered without gaps in their old order. When every node is
 * used, the copy keeps pointing at the source's arrays, which must then outlive it.
 */
#include "vomra2/grid/CompactGridProxy.h"

#include "vomra2/grid/ElementType.h"

#include <algorithm>
#include <limits>

namespace vomra2::grid::proxy {

namespace {

std::vector<std::uint64_t> usedNodesOf(const GridProxy& proxy)
{
    std::vector<std::uint64_t> used;
    for (std::uint64_t k = 0; k < proxy.numElements; ++k) {
        const NodeRange nodes = nodeRange(k, proxy);
        used.insert(used.end(), nodes.begin(), nodes.end());
    }
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

} // namespace

CompactGridProxy::CompactGridProxy(const GridProxy& source) : GridProxy(source)
{
    const std::vector<std::uint64_t> used = usedNodesOf(source);
    if (used.size() != numNodes)
        compact_(used);
}

void CompactGridProxy::compact_(const std::vector<std::uint64_t>& usedNodes)
{
    constexpr std::uint64_t noNode = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::uint64_t> newNumber(numNodes, noNode);
    for (std::uint64_t i = 0; i < usedNodes.size(); ++i) {
        // With used nodes 2, 5 and 7, old node 5 becomes 1.
        newNumber[usedNodes[i]] = i;
        const CoordinateRange point = coordinateRange(usedNodes[i], *this);
        ownCoordinates_.insert(ownCoordinates_.end(), point.begin(), point.end());
    }
    // The source's offsets may start above 0; the own ones are shifted to start there: 6, 9, 13
    // become 0, 3, 7.
    const std::uint64_t base = numElements == 0 ? 0 : offsets[0];
    std::uint64_t total = 0;
    for (std::uint64_t k = 0; k < numElements; ++k) {
        total += mrbase::grid::numberOfNodesOf(types[k]);
        ownOffsets_.push_back(offsets[k] - base);
    }
    for (std::uint64_t j = 0; j < total; ++j)
        ownConnectivity_.push_back(newNumber[connectivity[base + j]]);
    numNodes = usedNodes.size();
    // Switched over last, since the loops above still read the old arrays and a growing vector can
    // move its data.
    coordinates = ownCoordinates_.data();
    connectivity = ownConnectivity_.data();
    offsets = ownOffsets_.data();
}

} // namespace vomra2::grid::proxy
