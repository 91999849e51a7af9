#ifndef QUARIX_VOMRA2_GRID_GEOMETRYELEMENT_H
#define QUARIX_VOMRA2_GRID_GEOMETRYELEMENT_H

#include "vomra2/grid/ReferenceElementType.h"

#include <cstdint>
#include <vector>

namespace vomra2::grid {

// Run-time access to the per-type geometry tables, as the entity connectivity
// reads them.
class GeometryElement
{
public:
    // The reference shape of an element type; types of 19 and above throw
    // "GeometryElement::refElType: Unknonw element type!".
    static mrbase::grid::ReferenceElementType refElType(std::uint64_t type);

    // GeometryNodes<type, order>::indices(). The type (Tria3..Pyramid13) is
    // checked first, then the order (1..3), then whether the pair has a table.
    static const std::vector<std::int32_t>& nodesOnEntity(std::uint64_t type, std::int32_t order);

    // GeometryNodes<type, order>::offsets(), checked in the same order.
    static const std::vector<std::int32_t>& entityOffsets(std::uint64_t type, std::int32_t order);
};

} // namespace vomra2::grid

#endif
