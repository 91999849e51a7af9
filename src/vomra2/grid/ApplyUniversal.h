#ifndef QUARIX_VOMRA2_GRID_APPLYUNIVERSAL_H
#define QUARIX_VOMRA2_GRID_APPLYUNIVERSAL_H

#include "vomra2/grid/ReferenceElementType.h"

#include <stdexcept>

namespace vomra2::helper {

// The dispatch of every per-element table of the plate library, which knows
// only quadrilaterals and triangles: runs onQuad() for QUAD and onTria() for
// TRIA and returns its value; every other shape throws std::logic_error
// "helper::ApplyUniversal: Reference element not contained in list!".
template <class OnQuad, class OnTria>
decltype(auto) applyUniversal(mrbase::grid::ReferenceElementType type, OnQuad&& onQuad, OnTria&& onTria)
{
    if (type == mrbase::grid::QUAD)
        return onQuad();
    if (type == mrbase::grid::TRIA)
        return onTria();
    throw std::logic_error("helper::ApplyUniversal: Reference element not contained in list!");
}

} // namespace vomra2::helper

#endif
