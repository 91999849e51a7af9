#ifndef QUARIX_VOMRA2_GRID_CURVEDOFTABLE_H
#define QUARIX_VOMRA2_GRID_CURVEDOFTABLE_H

#include "vomra2/grid/CurveGrid.h"
#include "vomra2/grid/Span.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vomra2addon::fe {

// The dof rows of a curve space with D components per node: per line, indexed
// by its `index`, 3 D entries, zero when created. Keeps the curve grid alive.
template <int D>
class CurveDofTable
{
public:
    using Line = vomra2mr::grid::spacecurve::Line;
    using Row = vomra2::grid::Span<std::int32_t>;
    using ConstRow = vomra2::grid::Span<const std::int32_t>;
    static constexpr std::size_t rowLength = 3 * D;

    explicit CurveDofTable(std::shared_ptr<const vomra2mr::grid::spacecurve::CurveGrid> grid)
        : grid_(std::move(grid)), view_(grid_->leafView()),
          rows_(rowLength * view_.indexSet->size(mrbase::grid::SEGMENT), 0)
    {
    }

    Row row(const Line& line) { return rowAt_<Row>(rows_.data(), line); }
    ConstRow row(const Line& line) const { return rowAt_<ConstRow>(rows_.data(), line); }

    const vomra2mr::grid::spacecurve::GridView& view() const { return view_; }

private:
    template <class RowType, class T>
    static RowType rowAt_(T* data, const Line& line)
    {
        T* first = data + rowLength * static_cast<std::size_t>(line.index);
        return RowType(first, first + rowLength);
    }

    std::shared_ptr<const vomra2mr::grid::spacecurve::CurveGrid> grid_;
    vomra2mr::grid::spacecurve::GridView view_;
    std::vector<std::int32_t> rows_;
};

} // namespace vomra2addon::fe

#endif
