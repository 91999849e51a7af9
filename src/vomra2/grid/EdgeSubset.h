#ifndef QUARIX_VOMRA2_GRID_EDGESUBSET_H
#define QUARIX_VOMRA2_GRID_EDGESUBSET_H

#include "vomra2/grid/Intersection.h"
#include "vomra2/grid/SubView.h"

#include <cstdint>
#include <vector>

namespace vomra2::volume2dGrid::hybrid {

// One element side: local edge `edge` (0 <= edge < the element's edge count)
// of the element at position `element` of the grid proxy.
struct ElementEdge {
    std::int32_t edge;
    std::int32_t element;
};

// A selection of element sides by local edge and proxy position, tested
// against intersections of the grid built from that proxy. Immutable.
class EdgeSubset
{
public:
    // The sides may come in any order.
    EdgeSubset(const vomra2::grid::proxy::GridProxy& proxy, std::vector<ElementEdge> edges);

    // Whether the intersection's inside element and inside local edge are a
    // selected side.
    bool contains(const Intersection& intersection) const;

    // The sides sorted by element position, then by local edge.
    const std::vector<ElementEdge>& edges() const { return edges_; }
    // The elements of the sides.
    const SubView& subView() const { return subView_; }

private:
    static std::vector<ElementEdge> sorted_(std::vector<ElementEdge> edges);
    static std::vector<std::uint64_t> elementsOf_(const std::vector<ElementEdge>& edges);

    std::vector<ElementEdge> edges_;
    SubView subView_;
};

} // namespace vomra2::volume2dGrid::hybrid

#endif
