/*
 * Looks up, for each element shape, which local edge supplies each mid-edge node of a quadratic
 * VTK cell. The tables are function-local statics, so callers share them and must not delete the
 * returned pointer.
 */
#include "postproc/VtuNode2LocaEdgeIDs.h"

#include <stdexcept>

namespace vtu {

const VtuNode2LocaEdgeIDs::List* VtuNode2LocaEdgeIDs::get(mrbase::grid::ReferenceElementType shape)
{
    switch (shape) {
    case mrbase::grid::SEGMENT: {
        static const List segment{0};
        return &segment;
    }
    case mrbase::grid::TRIA: {
        static const List tria{0, 1, 2};
        return &tria;
    }
    case mrbase::grid::QUAD: {
        static const List quad{0, 1, 2, 3};
        return &quad;
    }
    case mrbase::grid::TETRA: {
        // A tetrahedron has 4 vertices, so entry 1 describes cell node 5, which takes the midpoint
        // of local edge 3.
        static const List tetra{0, 3, 1, 2, 4, 5};
        return &tetra;
    }
    case mrbase::grid::HEXA: {
        static const List hexa{0, 3, 5, 1, 8, 10, 11, 9, 2, 4, 6, 7};
        return &hexa;
    }
    case mrbase::grid::PRISM: {
        static const List prism{0, 3, 1, 6, 8, 7, 2, 4, 5};
        return &prism;
    }
    case mrbase::grid::PYRAMID: {
        static const List pyramid{0, 3, 5, 1, 2, 4, 6, 7};
        return &pyramid;
    }
    default:
        throw std::runtime_error("VtuNode2LocaEdgeIDs::get(): Unknown element type!");
    }
}

} // namespace vtu
