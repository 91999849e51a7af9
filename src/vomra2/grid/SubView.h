#ifndef QUARIX_VOMRA2_GRID_SUBVIEW_H
#define QUARIX_VOMRA2_GRID_SUBVIEW_H

#include "vomra2/grid/GridProxy.h"
#include "vomra2/grid/HybridLevel.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vomra2::volume2dGrid::hybrid {

// A selection of the grid's elements by their positions in the grid proxy the
// grid was built from. The grid creates its elements in proxy order and counts
// them per shape, so the k-th element of shape s is the k-th proxy element of
// shape s. Immutable; it keeps nothing of the proxy.
class SubView
{
public:
    // `selected` are proxy positions, in any order; repeats are kept.
    SubView(const vomra2::grid::proxy::GridProxy& proxy, std::vector<std::uint64_t> selected);

    // Whether the element's proxy position is selected.
    bool contains(const Element& element) const;

    // The proxy position of a grid element: the proxy element of its shape
    // whose rank among the proxy elements of that shape is the element's
    // index. std::out_of_range "invalid vector subscript" when the proxy has
    // fewer elements of that shape than the grid (a sub-view built from
    // another proxy).
    std::uint64_t proxyPosition(const Element& element) const;

    // The selected positions, ascending.
    const std::vector<std::uint64_t>& elements() const { return elements_; }

private:
    static constexpr std::size_t numShapes = mrbase::grid::PYRAMID + 1;

    // Per reference shape the proxy positions of its elements, ascending.
    std::array<std::vector<std::uint64_t>, numShapes> positions_;
    std::vector<std::uint64_t> elements_;
};

} // namespace vomra2::volume2dGrid::hybrid

#endif
