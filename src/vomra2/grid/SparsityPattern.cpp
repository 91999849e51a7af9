/*
 * Builds the non-zero structure of a sparse matrix from the dofs that meet on common elements. The
 * factory functions first fill one list of columns per row, then turn these into one sorted list
 * of rows per column, by transposing or, for a map coupled with itself, by sorting alone. All
 * steps work on the same member lists, whose meaning changes from rows to columns on the way, so
 * filling has to come before transposing.
 */
#include "vomra2/grid/SparsityPattern.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vomra2addon::fe {

namespace {

// The elements of every row of a dof map: the element indices of row r are
// elements[starts[r]] to elements[starts[r + 1] - 1], in storage order.
struct RowElements
{
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> elements;
};

// Inverts the map from elements to rows with a counting sort: one pass counts the elements of each
// row, a running sum turns the counts into offsets, and a second pass writes the element indices.
// Negative dofs are skipped in both passes, which must agree or the offsets would not fit.
RowElements elementsOfRows(const DofMap& map)
{
    const auto elements = map.space().elements();
    RowElements rows;
    rows.starts.assign(static_cast<std::size_t>(map.size()) + 1, 0);
    for (const Element& element : elements)
        for (std::int32_t r : map.row(element))
            if (r >= 0)
                ++rows.starts[static_cast<std::size_t>(r) + 1];
    // Counts are stored one place to the right, so the sum gives start offsets directly: rows with
    // 2, 0 and 1 elements go from {0,2,0,1} to {0,2,2,3}.
    std::partial_sum(rows.starts.begin(), rows.starts.end(), rows.starts.begin());
    rows.elements.resize(static_cast<std::size_t>(rows.starts.back()));
    // These write positions advance as the rows fill, so they are a copy and the start offsets
    // stay intact.
    std::vector<std::int32_t> next(rows.starts.begin(), rows.starts.end() - 1);
    for (std::size_t k = 0; k < elements.size(); ++k)
        for (std::int32_t r : map.row(elements[k]))
            if (r >= 0)
                rows.elements[static_cast<std::size_t>(next[static_cast<std::size_t>(r)]++)] = static_cast<std::int32_t>(k);
    return rows;
}

} // namespace

SparsityPattern SparsityPattern::fromDofMaps(const DofMap& rowMap, const DofMap& columnMap)
{
    // The filling step passes elements of the row map's space to the column map, so both must stem
    // from the same factory.
    requireSameFactory_(&rowMap.space().factory(), &columnMap.space().factory());
    SparsityPattern pattern;
    pattern.rows_ = rowMap.size();
    pattern.cols_ = columnMap.size();
    pattern.fillRows(rowMap, columnMap);
    if (&rowMap == &columnMap) {
        // A map coupled with itself gives a symmetric pattern: each row's
        // list is its column's, which only needs sorting.
        for (auto& list : pattern.lists_)
            std::sort(list.begin(), list.end());
    } else {
        pattern.transpose(columnMap.size());
    }
    return pattern;
}

SparsityPattern SparsityPattern::fromCoupling(const CurveFeSpace<3>& curveSpace, const NodeDofSpace<3>& plateSpace,
                                              const vomra2mr::grid::spacecurve::LookupContainer& lookup)
{
    SparsityPattern pattern;
    pattern.rows_ = curveSpace.numDofs();
    pattern.cols_ = plateSpace.numDofs();
    pattern.buildCoupling(curveSpace, plateSpace, lookup);
    pattern.transpose(plateSpace.numDofs());
    return pattern;
}

void SparsityPattern::fillRows(const DofMap& rowMap, const DofMap& columnMap)
{
    const auto elements = rowMap.space().elements();
    const RowElements rowElements = elementsOfRows(rowMap);
    // Row by row, a column that several of the row's elements share goes into
    // the list once: each column remembers the last row that took it.
    std::vector<std::int32_t> takenBy(static_cast<std::size_t>(columnMap.size()), -1);
    lists_.resize(static_cast<std::size_t>(rowMap.size()));
    for (std::int32_t r = 0; r < rowMap.size(); ++r) {
        std::vector<std::int32_t>& list = lists_[static_cast<std::size_t>(r)];
        const auto begin = rowElements.elements.begin() + rowElements.starts[static_cast<std::size_t>(r)];
        const auto end = rowElements.elements.begin() + rowElements.starts[static_cast<std::size_t>(r) + 1];
        // This is an upper bound, since it also counts shared and negative columns; it spares the
        // list from growing while it is filled.
        std::size_t room = 0;
        for (auto element = begin; element != end; ++element)
            room += columnMap.row(elements[static_cast<std::size_t>(*element)]).size();
        list.reserve(room);
        for (auto element = begin; element != end; ++element)
            for (std::int32_t q : columnMap.row(elements[static_cast<std::size_t>(*element)]))
                if (q >= 0 && takenBy[static_cast<std::size_t>(q)] != r) {
                    // Rows start at 0, so the initial -1 matches none of them. If two elements of
                    // row 5 both hold column 8, the first sets the mark to 5 and the second finds
                    // it there and skips the column.
                    takenBy[static_cast<std::size_t>(q)] = r;
                    list.push_back(q);
                }
    }
}

void SparsityPattern::buildCoupling(const CurveFeSpace<3>& curveSpace, const NodeDofSpace<3>& plateSpace,
                                    const vomra2mr::grid::spacecurve::LookupContainer& lookup)
{
    lists_.resize(static_cast<std::size_t>(curveSpace.numDofs()));
    // The lookup receives the address of the line, so the loop has to bind by reference; a copy
    // would pass the address of a local variable.
    for (const auto& line : curveSpace.elements())
        couple_(curveSpace.row(line), plateSpace.row(*lookup.find(&line).element));
    sortLists_();
}

// Swaps the roles of rows and columns, counting first so that each new list is allocated once at
// its exact length. With two columns, the row lists {1,0} and {1} become the column lists {0} and
// {0,1}.
void SparsityPattern::transpose(std::int32_t numColumns)
{
    std::vector<std::int32_t> counts(static_cast<std::size_t>(numColumns), 0);
    for (const auto& list : lists_)
        for (std::int32_t q : list)
            ++counts[static_cast<std::size_t>(q)];
    std::vector<std::vector<std::int32_t>> columns(static_cast<std::size_t>(numColumns));
    for (std::size_t q = 0; q < columns.size(); ++q)
        columns[q].reserve(static_cast<std::size_t>(counts[q]));
    // Rows in ascending order: every column list grows sorted.
    for (std::size_t r = 0; r < lists_.size(); ++r)
        for (std::int32_t q : lists_[r])
            columns[static_cast<std::size_t>(q)].push_back(static_cast<std::int32_t>(r));
    lists_ = std::move(columns);
}

// The position in the result is a column only once the lists have been turned into column lists;
// before that the lengths belong to rows.
std::vector<std::int32_t> SparsityPattern::entriesPerColumn() const
{
    std::vector<std::int32_t> counts;
    counts.reserve(lists_.size());
    for (const auto& list : lists_)
        counts.push_back(static_cast<std::int32_t>(list.size()));
    return counts;
}

void SparsityPattern::requireSameFactory_(const void* rowFactory, const void* columnFactory)
{
    if (rowFactory != columnFactory)
        throw std::runtime_error("Cannot construct pattern from different FE spaces");
}

void SparsityPattern::sortLists_()
{
    for (auto& list : lists_) {
        // Sorting has to come first because std::unique drops only adjacent repeats: {4,1,4}
        // becomes {1,4,4} and then {1,4}.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
}

} // namespace vomra2addon::fe
