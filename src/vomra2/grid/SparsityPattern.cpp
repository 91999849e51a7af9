#include "vomra2/grid/SparsityPattern.h"

#include <algorithm>
#include <stdexcept>

namespace vomra2addon::fe {

SparsityPattern SparsityPattern::fromDofMaps(const DofMap& rowMap, const DofMap& columnMap)
{
    requireSameFactory_(&rowMap.space().factory(), &columnMap.space().factory());
    SparsityPattern pattern;
    pattern.rows_ = rowMap.size();
    pattern.cols_ = columnMap.size();
    pattern.fillRows(rowMap, columnMap);
    pattern.transpose(columnMap.size());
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
    lists_.resize(static_cast<std::size_t>(rowMap.size()));
    for (const Element& element : rowMap.space().elements())
        couple_(rowMap.row(element), columnMap.row(element));
}

void SparsityPattern::buildCoupling(const CurveFeSpace<3>& curveSpace, const NodeDofSpace<3>& plateSpace,
                                    const vomra2mr::grid::spacecurve::LookupContainer& lookup)
{
    lists_.resize(static_cast<std::size_t>(curveSpace.numDofs()));
    for (const auto& line : curveSpace.elements())
        couple_(curveSpace.row(line), plateSpace.row(*lookup.find(&line).element));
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

void SparsityPattern::requireSameFactory_(const void* rowFactory, const void* columnFactory)
{
    if (rowFactory != columnFactory)
        throw std::runtime_error("Cannot construct pattern from different FE spaces");
}

void SparsityPattern::insertSorted_(std::vector<std::int32_t>& list, std::int32_t v)
{
    const auto at = std::lower_bound(list.begin(), list.end(), v);
    if (at == list.end() || *at != v)
        list.insert(at, v);
}

} // namespace vomra2addon::fe
