#ifndef QUARIX_VOMRA2_GRID_SPARSITYPATTERN_H
#define QUARIX_VOMRA2_GRID_SPARSITYPATTERN_H

#include "vomra2/grid/CurveFeSpace.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/LookupContainer.h"
#include "vomra2/grid/NodeDofSpace.h"

#include <cstdint>
#include <vector>

namespace vomra2addon::fe {

// The entries of a matrix between two sets of dofs that can be non-zero. A
// finished pattern holds one list per column with the rows of its entries,
// ascending and without duplicates (the column-major layout of the sparse
// matrix). While it is built the lists are per row and hold columns, each
// column once; transpose() sorts them.
class SparsityPattern
{
public:
    // The pattern of every element coupling the row map's dofs with the column
    // map's dofs of the same element; std::runtime_error "Cannot construct
    // pattern from different FE spaces" when the maps' spaces have different
    // grid-view factories.
    static SparsityPattern fromDofMaps(const DofMap& rowMap, const DofMap& columnMap);

    // The pattern of two curve spaces over the same curve grid factory, each
    // line coupling its own dofs only; the same std::runtime_error when the
    // factories differ.
    template <int R, int C>
    static SparsityPattern fromSpaces(const CurveFeSpace<R>& rowSpace, const CurveFeSpace<C>& columnSpace);
    // The pattern of the coupling matrix: rows = the curve space's dofs,
    // columns = the plate space's dofs; every dof of a line couples with every
    // dof of the plate element the line lies on.
    static SparsityPattern fromCoupling(const CurveFeSpace<3>& curveSpace, const NodeDofSpace<3>& plateSpace,
                                        const vomra2mr::grid::spacecurve::LookupContainer& lookup);

    // Row lists of a dof-map pattern, in no particular order; dofs outside a
    // map are skipped.
    void fillRows(const DofMap& rowMap, const DofMap& columnMap);
    // Row lists of a curve-space pattern.
    template <int R, int C>
    void fillCurveRows(const CurveFeSpace<R>& rowSpace, const CurveFeSpace<C>& columnSpace);
    // Row lists of the coupling pattern. std::runtime_error from the lookup
    // for a line it does not know.
    void buildCoupling(const CurveFeSpace<3>& curveSpace, const NodeDofSpace<3>& plateSpace,
                       const vomra2mr::grid::spacecurve::LookupContainer& lookup);
    // Turns row lists into column lists, each ascending; every entry must be
    // below numColumns.
    void transpose(std::int32_t numColumns);
    // The length of every list, in order.
    std::vector<std::int32_t> entriesPerColumn() const;

    std::int32_t rows() const { return rows_; }
    std::int32_t cols() const { return cols_; }
    const std::vector<std::vector<std::int32_t>>& lists() const { return lists_; }

private:
    // Appends every non-negative column to the list of every non-negative row;
    // sortLists_ then removes the duplicates in one pass per list, which costs
    // far less than keeping each list sorted while it grows.
    template <class Rows, class Columns>
    void couple_(const Rows& rows, const Columns& columns);
    // Sorts every list and removes its duplicates.
    void sortLists_();
    static void requireSameFactory_(const void* rowFactory, const void* columnFactory);

    std::int32_t rows_ = 0;
    std::int32_t cols_ = 0;
    std::vector<std::vector<std::int32_t>> lists_;
};

template <int R, int C>
SparsityPattern SparsityPattern::fromSpaces(const CurveFeSpace<R>& rowSpace, const CurveFeSpace<C>& columnSpace)
{
    requireSameFactory_(&rowSpace.factory(), &columnSpace.factory());
    SparsityPattern pattern;
    pattern.rows_ = rowSpace.numDofs();
    pattern.cols_ = columnSpace.numDofs();
    pattern.fillCurveRows(rowSpace, columnSpace);
    pattern.transpose(columnSpace.numDofs());
    return pattern;
}

template <int R, int C>
void SparsityPattern::fillCurveRows(const CurveFeSpace<R>& rowSpace, const CurveFeSpace<C>& columnSpace)
{
    lists_.resize(static_cast<std::size_t>(rowSpace.numDofs()));
    for (const auto& line : rowSpace.elements())
        couple_(rowSpace.row(line), columnSpace.row(line));
    sortLists_();
}

template <class Rows, class Columns>
void SparsityPattern::couple_(const Rows& rows, const Columns& columns)
{
    for (std::int32_t r : rows) {
        if (r < 0)
            continue;
        std::vector<std::int32_t>& list = lists_[static_cast<std::size_t>(r)];
        for (std::int32_t q : columns)
            if (q >= 0)
                list.push_back(q);
    }
}

} // namespace vomra2addon::fe

#endif
