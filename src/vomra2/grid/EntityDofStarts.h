#ifndef QUARIX_VOMRA2_GRID_ENTITYDOFSTARTS_H
#define QUARIX_VOMRA2_GRID_ENTITYDOFSTARTS_H

#include "vomra2/grid/CellTable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vomra2addon::fe {

// The first dof of every vertex or every edge node, indexed by the entity's
// index; zero when created. Keeps the grid alive.
class EntityDofStarts
{
public:
    // One entry per node record of the leaf view (the vertices come first).
    static EntityDofStarts forVertices(const GridViewFactory& factory);
    // One entry per edge of the leaf view.
    static EntityDofStarts forEdges(const GridViewFactory& factory);

    std::int32_t& operator[](std::int32_t index) { return starts_[static_cast<std::size_t>(index)]; }
    std::int32_t operator[](std::int32_t index) const { return starts_[static_cast<std::size_t>(index)]; }
    std::size_t size() const { return starts_.size(); }

private:
    EntityDofStarts(const GridViewFactory& factory, mrbase::grid::ReferenceElementType shape);

    std::shared_ptr<const Grid> grid_;
    std::vector<std::int32_t> starts_;
};

// The first-dof containers of one numbering run.
struct DofStarts {
    EntityDofStarts vertices;
    EntityDofStarts edges;
    CellDofStarts cells;

    static DofStarts create(const GridViewFactory& factory);
};

} // namespace vomra2addon::fe

#endif
