#ifndef QUARIX_VOMRA2_GRID_SPARSITYPATTERN_H
#define QUARIX_VOMRA2_GRID_SPARSITYPATTERN_H

#include "vomra2/grid/DofMap.h"

#include <cstdint>
#include <vector>

namespace vomra2addon::fe {

// The entries of a matrix between two sets of dofs that can be non-zero. A
// finished pattern holds one list per column with the rows of its entries,
// ascending and without duplicates (the column-major layout of the sparse
// matrix). While it is built the lists are per row and hold columns.
class SparsityPattern
{
public:
    // The pattern of every element coupling the row map's dofs with the column
    // map's dofs of the same element; std::runtime_error "Cannot construct
    // pattern from different FE spaces" when the maps' spaces have different
    // grid-view factories.
    static SparsityPattern fromDofMaps(const DofMap& rowMap, const DofMap& columnMap);

    // Row lists of a dof-map pattern; dofs outside a map are skipped.
    void fillRows(const DofMap& rowMap, const DofMap& columnMap);
    // Turns row lists into column lists; every entry must be below numColumns.
    void transpose(std::int32_t numColumns);
    // The length of every list, in order.
    std::vector<std::int32_t> entriesPerColumn() const;

    std::int32_t rows() const { return rows_; }
    std::int32_t cols() const { return cols_; }
    const std::vector<std::vector<std::int32_t>>& lists() const { return lists_; }

private:
    // Inserts v into the sorted list unless it is there already.
    static void insertSorted_(std::vector<std::int32_t>& list, std::int32_t v);

    std::int32_t rows_ = 0;
    std::int32_t cols_ = 0;
    std::vector<std::vector<std::int32_t>> lists_;
};

} // namespace vomra2addon::fe

#endif
