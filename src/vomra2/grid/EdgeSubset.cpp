/*
 * Keeps selected element sides ordered by element and then local edge, so that membership is a
 * binary search. The constructor sorts the sides and derives the sub-view from them; contains asks
 * the sub-view before it searches.
 */
#include "vomra2/grid/EdgeSubset.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vomra2::volume2dGrid::hybrid {

namespace {

bool lessByElement(const ElementEdge& a, const ElementEdge& b)
{
    return std::tie(a.element, a.edge) < std::tie(b.element, b.edge);
}

} // namespace

// edges_ is declared before subView_ and is therefore initialised first, which elementsOf_(edges_)
// relies on.
EdgeSubset::EdgeSubset(const vomra2::grid::proxy::GridProxy& proxy, std::vector<ElementEdge> edges)
    : edges_(sorted_(std::move(edges))), subView_(proxy, elementsOf_(edges_))
{
}

bool EdgeSubset::contains(const Intersection& intersection) const
{
    const Element& element = *intersection.inside;
    if (!subView_.contains(element))
        return false;
    const ElementEdge side{intersection.insideLocalEdge, static_cast<std::int32_t>(subView_.proxyPosition(element))};
    // The search needs the same ordering that sorted_ used.
    return std::binary_search(edges_.begin(), edges_.end(), side, lessByElement);
}

std::vector<ElementEdge> EdgeSubset::sorted_(std::vector<ElementEdge> edges)
{
    std::sort(edges.begin(), edges.end(), lessByElement);
    return edges;
}

std::vector<std::uint64_t> EdgeSubset::elementsOf_(const std::vector<ElementEdge>& edges)
{
    std::vector<std::uint64_t> elements;
    elements.reserve(edges.size());
    // An element with two selected sides is listed twice here.
    for (const ElementEdge& side : edges)
        elements.push_back(static_cast<std::uint64_t>(side.element));
    return elements;
}

} // namespace vomra2::volume2dGrid::hybrid
