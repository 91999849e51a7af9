#include "vomra2/grid/SparsityPattern.h"

#include <algorithm>
#include <stdexcept>

namespace vomra2addon::fe {

SparsityPattern SparsityPattern::fromDofMaps(const DofMap& rowMap, const DofMap& columnMap)
{
    if (&rowMap.space().factory() != &columnMap.space().factory())
        throw std::runtime_error("Cannot construct pattern from different FE spaces");
    SparsityPattern pattern;
    pattern.rows_ = rowMap.size();
    pattern.cols_ = columnMap.size();
    pattern.fillRows(rowMap, columnMap);
    pattern.transpose(columnMap.size());
    return pattern;
}

void SparsityPattern::fillRows(const DofMap& rowMap, const DofMap& columnMap)
{
    lists_.resize(static_cast<std::size_t>(rowMap.size()));
    for (const Element& element : rowMap.space().elements()) {
        const auto columns = columnMap.row(element);
        for (std::int32_t r : rowMap.row(element)) {
            if (r < 0)
                continue;
            for (std::int32_t q : columns)
                if (q >= 0)
                    insertSorted_(lists_[static_cast<std::size_t>(r)], q);
        }
    }
}

void SparsityPattern::transpose(std::int32_t numColumns)
{
    std::vector<std::vector<std::int32_t>> columns(static_cast<std::size_t>(numColumns));
    for (std::size_t r = 0; r < lists_.size(); ++r)
        for (std::int32_t q : lists_[r])
            insertSorted_(columns[static_cast<std::size_t>(q)], static_cast<std::int32_t>(r));
    lists_ = std::move(columns);
}

std::vector<std::int32_t> SparsityPattern::entriesPerColumn() const
{
    std::vector<std::int32_t> counts;
    counts.reserve(lists_.size());
    for (const auto& list : lists_)
        counts.push_back(static_cast<std::int32_t>(list.size()));
    return counts;
}

void SparsityPattern::insertSorted_(std::vector<std::int32_t>& list, std::int32_t v)
{
    const auto at = std::lower_bound(list.begin(), list.end(), v);
    if (at == list.end() || *at != v)
        list.insert(at, v);
}

} // namespace vomra2addon::fe
