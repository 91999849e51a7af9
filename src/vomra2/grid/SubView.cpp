/*
 * Translates grid elements into positions in the grid proxy and tests whether those are selected.
 * The constructor groups the proxy positions by shape and sorts the selection; contains then gets
 * an element's position from its shape and index and searches for it.
 */
#include "vomra2/grid/SubView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vomra2::volume2dGrid::hybrid {

namespace {

mrbase::grid::ReferenceElementType shapeOf(std::uint64_t k, const vomra2::grid::proxy::GridProxy& proxy)
{
    return mrbase::grid::referenceElementTypeOf(vomra2::grid::proxy::elementType(k, proxy));
}

} // namespace

SubView::SubView(const vomra2::grid::proxy::GridProxy& proxy, std::vector<std::uint64_t> selected)
    : elements_(std::move(selected))
{
    for (std::uint64_t k = 0; k < proxy.numElements; ++k) {
        auto& positions = positions_[shapeOf(k, proxy)];
        // A filled list means an earlier k collected the whole shape. For TRIA, QUAD, TRIA, step 0
        // stores {0,2}, step 1 stores {1} and step 2 is skipped.
        if (!positions.empty())
            continue;
        for (std::uint64_t j = k; j < proxy.numElements; ++j)
            if (shapeOf(j, proxy) == shapeOf(k, proxy))
                positions.push_back(j);
    }
    // The binary search in contains requires ascending order.
    std::sort(elements_.begin(), elements_.end());
}

bool SubView::contains(const Element& element) const
{
    return std::binary_search(elements_.begin(), elements_.end(), proxyPosition(element));
}

std::uint64_t SubView::proxyPosition(const Element& element) const
{
    const auto& positions = positions_[mrbase::grid::referenceElementTypeOf(element.type)];
    const auto k = static_cast<std::size_t>(element.index);
    if (k >= positions.size())
        throw std::out_of_range("invalid vector subscript");
    return positions[k];
}

} // namespace vomra2::volume2dGrid::hybrid
