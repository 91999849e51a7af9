#ifndef QUARIX_VOMRA2_GRID_REFERENCEELEMENTTYPE_H
#define QUARIX_VOMRA2_GRID_REFERENCEELEMENTTYPE_H

#include <cstdint>
#include <ostream>

namespace mrbase::grid {

// The reference shapes on which every element operation dispatches. Stored
// and passed as an unsigned 64-bit word; values above UNDEFINED are invalid.
enum ReferenceElementType : std::uint64_t {
    POINT = 0,
    SEGMENT = 1,
    TRIA = 2,
    QUAD = 3,
    TETRA = 4,
    HEXA = 5,
    PRISM = 6,
    PYRAMID = 7,
    UNDEFINED = 8
};

// Number of sub-entities of `type` in codimension `codim` (0 = the shape
// itself, the last codimension = its vertices; for 3-D shapes 1 = faces and
// 2 = edges). Answers -1 where the shape has no such codimension. POINT,
// UNDEFINED and invalid values have only codimension 0.
std::int32_t subEntityCount(ReferenceElementType type, std::uint32_t codim);

// Writes the shape's name; "UNKNOWN" for values above UNDEFINED. Never throws.
std::ostream& operator<<(std::ostream& stream, ReferenceElementType type);

} // namespace mrbase::grid

#endif
