#ifndef QUARIX_VOMRA2_GRID_CONNECTIVITY_H
#define QUARIX_VOMRA2_GRID_CONNECTIVITY_H

#include "vomra2/grid/GridProxy.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vomra2::grid {

// The edges of a two-dimensional grid proxy, each once. A record holds the
// edge's two vertices in the direction of the element whose record survived,
// then its inner geometry nodes; unused slots are -1. The records are ordered
// ascending by their node numbers sorted (inner nodes included), which is the
// order in which the hybrid grid stores and searches its edges.
class Connectivity
{
public:
    static constexpr std::int64_t emptySlot = -1;
    using Record = std::array<std::int64_t, 4>;

    // Throws for a proxy whose dim is not 2, an empty proxy, mixed orders and
    // elements that are neither triangles nor quadrilaterals.
    static Connectivity create(const proxy::GridProxy& proxy);

    const std::vector<Record>& entities() const { return entities_; }

private:
    void appendEdges_(const proxy::GridProxy& proxy, std::uint64_t k, std::uint64_t order);
    // Of equal node sets keeps the first record in creation order.
    void removeDuplicates_();

    std::vector<Record> entities_;
};

} // namespace vomra2::grid

#endif
