#ifndef QUARIX_VOMRA2_GRID_INTERSECTION_H
#define QUARIX_VOMRA2_GRID_INTERSECTION_H

#include "vomra2/grid/HybridGridView.h"
#include "vomra2/grid/HybridLevel.h"

#include <cstdint>

namespace vomra2 {

template <class GridTraits>
struct Intersection;

// One local edge of an element seen from that element (`inside`): the
// neighbour across it (`outside`), or, on the grid boundary, the element
// itself. The local edge numbers are positions in the elements' `edges`; on
// the boundary both are the inside one.
template <>
struct Intersection<volume2dGrid::hybrid::GridTraits> {
    const volume2dGrid::hybrid::Edge* edge;
    const volume2dGrid::hybrid::Element* inside;
    const volume2dGrid::hybrid::Element* outside;
    bool onBoundary;
    std::int32_t insideLocalEdge;
    std::int32_t outsideLocalEdge;
};

namespace volume2dGrid::hybrid {
using Intersection = vomra2::Intersection<GridTraits>;
} // namespace volume2dGrid::hybrid

} // namespace vomra2

#endif
