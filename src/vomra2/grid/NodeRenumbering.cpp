/*
 * Computes a node order with the vertices in front and applies it to the connectivity and the
 * coordinates of a grid proxy. The order is found by first marking each used node with its role
 * and then replacing the marks by numbers, vertices before the rest. Both apply functions need the
 * renumbering made from the same proxy, since they index it by that proxy's old node numbers.
 */
#include "vomra2/grid/NodeRenumbering.h"

#include "vomra2/grid/ElementType.h"

#include <algorithm>
#include <stdexcept>

namespace vomra2::grid::proxy {

namespace {

// Marks are negative and differ from unusedNode, so they cannot be confused with a new number or
// an unused node.
constexpr std::int64_t vertexMark = -1;
constexpr std::int64_t otherMark = -2;

// Numbers every entry that carries `mark` in ascending old order, from `next` on.
std::int64_t numberMarked(std::vector<std::int64_t>& newIndex, std::int64_t mark, std::int64_t next)
{
    for (std::int64_t& entry : newIndex)
        if (entry == mark)
            entry = next++;
    return next;
}

} // namespace

NodeRenumbering renumberVerticesFirst(const GridProxy& proxy)
{
    NodeRenumbering renumbering;
    if (approxOrder(proxy) == 1) {
        renumbering.numVertices = proxy.numNodes;
        for (std::uint64_t n = 0; n < proxy.numNodes; ++n)
            renumbering.newIndex.push_back(static_cast<std::int64_t>(n));
        return renumbering;
    }
    std::vector<std::int64_t>& newIndex = renumbering.newIndex;
    newIndex.assign(proxy.numNodes, NodeRenumbering::unusedNode);
    for (std::uint64_t k = 0; k < proxy.numElements; ++k) {
        const NodeRange nodes = nodeRange(k, proxy);
        const std::uint64_t vertices = numElementVertices(k, proxy);
        // An element lists its vertices first. For a single six-node triangle 4, 0, 2, 1, 5, 3 the
        // vertices 0, 2, 4 become 0, 1, 2 and the nodes 1, 3, 5 become 3, 4, 5.
        for (std::uint64_t j = 0; j < nodes.size(); ++j)
            newIndex[nodes[j]] = j < vertices ? vertexMark : otherMark;
    }
    const std::int64_t vertexCount = numberMarked(newIndex, vertexMark, 0);
    numberMarked(newIndex, otherMark, vertexCount);
    renumbering.numVertices = static_cast<std::uint64_t>(vertexCount);
    return renumbering;
}

std::vector<std::uint64_t> renumberConnectivity(const GridProxy& proxy, const NodeRenumbering& renumbering)
{
    if (isEmpty(proxy))
        return {};
    // Without elements this unsigned subtraction would wrap around, hence the early return.
    const std::uint64_t last = proxy.numElements - 1;
    const std::uint64_t length = proxy.offsets[last] + mrbase::grid::numberOfNodesOf(proxy.types[last]);
    std::vector<std::uint64_t> connectivity(proxy.connectivity, proxy.connectivity + length);
    for (std::uint64_t k = 0; k < proxy.numElements; ++k) {
        const std::uint64_t first = proxy.offsets[k];
        for (std::uint64_t j = first; j < first + mrbase::grid::numberOfNodesOf(proxy.types[k]); ++j) {
            if (connectivity[j] >= renumbering.newIndex.size())
                throw std::out_of_range("invalid vector subscript");
            // Entries are replaced in place, so each must be visited once; element ranges that
            // overlapped would be renumbered twice.
            connectivity[j] = static_cast<std::uint64_t>(renumbering.newIndex[connectivity[j]]);
        }
    }
    return connectivity;
}

std::vector<double> renumberCoordinates(const GridProxy& proxy, const NodeRenumbering& renumbering)
{
    std::vector<double> coordinates(proxy.worldDim * proxy.numNodes, 0.0);
    for (std::uint64_t n = 0; n < proxy.numNodes; ++n) {
        const std::int64_t target = renumbering.newIndex[n];
        // A negative marker cast to unsigned would give a huge offset.
        if (target < 0)
            continue;
        const CoordinateRange source = coordinateRange(n, proxy);
        std::copy(source.begin(), source.end(),
                  coordinates.begin() + static_cast<std::ptrdiff_t>(static_cast<std::uint64_t>(target) * proxy.worldDim));
    }
    return coordinates;
}

} // namespace vomra2::grid::proxy
