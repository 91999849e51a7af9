#ifndef QUARIX_VOMRA2_GRID_EDGELOOKUP_H
#define QUARIX_VOMRA2_GRID_EDGELOOKUP_H

#include "vomra2/grid/GridProxy.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vomra2::volume2dGrid::hybrid {

// The edges of an edge proxy by their two vertices, the first two entries of
// each edge's node list (as the connectivity writes them). An edge is found
// among the few that share its smaller vertex, not by a search through all
// edges: an element of the grid finds each of its edges in constant time.
class EdgeLookup
{
public:
    // Node numbers of the edges lie below numNodes.
    EdgeLookup(const vomra2::grid::proxy::GridProxy& edgeProxy, std::uint64_t numNodes);

    // The position in the proxy of the edge with the vertices a and b, in
    // either order, or -1 when there is none.
    std::int64_t find(std::uint64_t a, std::uint64_t b) const;

private:
    // The edges whose smaller vertex is v are entries starts_[v] to
    // starts_[v + 1] - 1 of edges_, each its larger vertex and position.
    std::vector<std::uint64_t> starts_;
    std::vector<std::pair<std::uint64_t, std::int64_t>> edges_;
};

} // namespace vomra2::volume2dGrid::hybrid

#endif
