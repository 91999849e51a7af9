#ifndef QUARIX_VOMRA2_GRID_HYBRIDGRIDVIEW_H
#define QUARIX_VOMRA2_GRID_HYBRIDGRIDVIEW_H

#include "vomra2/grid/HybridLevel.h"
#include "vomra2/grid/IndexSet.h"
#include "vomra2/grid/IntersectionSet.h"

#include <cstdint>

namespace vomra2::volume2dGrid::hybrid {

class Grid;

struct GridTraits {
    using GridType = Grid;
};

template <int dim>
struct ViewTraits {
    using GridTraits = hybrid::GridTraits;
};

using LeafIndexSet = vomra2::IndexSet<ViewTraits<2>>;
using LeafIntersectionSet = vomra2::grid::IntersectionSet<Element>;

// The leaf view of a hybrid grid: copied freely, valid while the grid lives.
struct GridView {
    const Grid* grid;
    std::int32_t level;
    const LeafIndexSet* indexSet;
    const LeafIntersectionSet* intersections;

    // The grid's records, each list in storage order.
    const Level& leafLevel() const;
    // Number of vertex nodes; they are the first nodes of leafLevel().
    std::uint32_t numVertices() const;
};

} // namespace vomra2::volume2dGrid::hybrid

#endif
