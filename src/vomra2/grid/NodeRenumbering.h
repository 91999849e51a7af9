#ifndef QUARIX_VOMRA2_GRID_NODERENUMBERING_H
#define QUARIX_VOMRA2_GRID_NODERENUMBERING_H

#include "vomra2/grid/GridProxy.h"

#include <cstdint>
#include <vector>

namespace vomra2::grid::proxy {

// A renumbering that puts the vertex nodes first: vertices get 0 ..
// numVertices - 1 and the other used nodes follow, both groups in the order of
// their old numbers. newIndex[old] is the new number, or unusedNode for a node
// no element uses.
struct NodeRenumbering {
    static constexpr std::int64_t unusedNode = -3;

    std::uint64_t numVertices = 0;
    std::vector<std::int64_t> newIndex;
};

// The identity for first-order proxies. A node that is a vertex of one element
// and a further node of another takes the role of the later element.
NodeRenumbering renumberVerticesFirst(const GridProxy& proxy);

// The node lists from the first element's start to the last element's end,
// each entry replaced by its new number. An old number without an entry in
// the renumbering throws std::out_of_range "invalid vector subscript".
std::vector<std::uint64_t> renumberConnectivity(const GridProxy& proxy, const NodeRenumbering& renumbering);

// worldDim x numNodes coordinates, each used node's at its new place; slots no
// node lands in stay 0.
std::vector<double> renumberCoordinates(const GridProxy& proxy, const NodeRenumbering& renumbering);

} // namespace vomra2::grid::proxy

#endif
