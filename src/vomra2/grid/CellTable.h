#ifndef QUARIX_VOMRA2_GRID_CELLTABLE_H
#define QUARIX_VOMRA2_GRID_CELLTABLE_H

#include "vomra2/grid/ApplyUniversal.h"
#include "vomra2/grid/GridViewFactory.h"
#include "vomra2/grid/HybridGrid.h"
#include "vomra2/grid/Span.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vomra2addon::fe {

using Grid = vomra2::volume2dGrid::hybrid::Grid;
using GridView = vomra2::volume2dGrid::hybrid::GridView;
using Element = vomra2::volume2dGrid::hybrid::Element;
using GridViewFactory = uvo::grids::utils::GridViewFactory<Grid, 2>;

// A fixed-length row of signed 32-bit entries per cell of the leaf view,
// quadLength per quadrilateral and triaLength per triangle, indexed by the
// cell's index within its shape. Rows are zero when created. Keeps the grid
// alive. Any cell that is neither QUAD nor TRIA raises the ApplyUniversal
// logic_error.
template <std::size_t quadLength, std::size_t triaLength>
class CellTable
{
public:
    using Row = vomra2::grid::Span<std::int32_t>;
    using ConstRow = vomra2::grid::Span<const std::int32_t>;

    explicit CellTable(std::shared_ptr<const Grid> grid)
        : grid_(std::move(grid)), view_(grid_->leafView()), quadIndexSet_(view_.indexSet),
          triaIndexSet_(view_.indexSet)
    {
        resize();
    }
    explicit CellTable(const GridViewFactory& factory) : CellTable(factory.grid()) {}

    // Sizes the rows to the index set's QUAD and TRIA counts, all zero.
    void resize()
    {
        quadRows_.assign(quadLength * quadIndexSet_->size(mrbase::grid::QUAD), 0);
        triaRows_.assign(triaLength * triaIndexSet_->size(mrbase::grid::TRIA), 0);
    }

    Row row(const Element& element) { return rowOf_<Row>(*this, element); }
    ConstRow row(const Element& element) const { return rowOf_<ConstRow>(*this, element); }

    const GridView& view() const { return view_; }

private:
    template <class RowType, class Self>
    static RowType rowOf_(Self& self, const Element& element)
    {
        const auto start = static_cast<std::size_t>(element.index);
        return vomra2::helper::applyUniversal(
            mrbase::grid::referenceElementTypeOf(element.type),
            [&] {
                auto* first = self.quadRows_.data() + quadLength * start;
                return RowType(first, first + quadLength);
            },
            [&] {
                auto* first = self.triaRows_.data() + triaLength * start;
                return RowType(first, first + triaLength);
            });
    }

    std::shared_ptr<const Grid> grid_;
    GridView view_;
    const vomra2::volume2dGrid::hybrid::LeafIndexSet* quadIndexSet_;
    std::vector<std::int32_t> quadRows_;
    const vomra2::volume2dGrid::hybrid::LeafIndexSet* triaIndexSet_;
    std::vector<std::int32_t> triaRows_;
};

// The plate dofs of an element: three per local node (w, alpha, beta).
using DofHandler = CellTable<27, 18>;
// One dof per local node.
using ScalarDofHandler = CellTable<9, 6>;
// One dof per local vertex: the first-order scalar space.
using LinearDofHandler = CellTable<4, 3>;
// One entry per cell: the first dof of a quadrilateral's interior node during
// a numbering, or the activity flag of a dof map.
using CellDofStarts = CellTable<1, 1>;

} // namespace vomra2addon::fe

#endif
