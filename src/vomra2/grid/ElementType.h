#ifndef QUARIX_VOMRA2_GRID_ELEMENTTYPE_H
#define QUARIX_VOMRA2_GRID_ELEMENTTYPE_H

#include "vomra2/grid/ReferenceElementType.h"

#include <array>
#include <cstdint>
#include <ostream>

namespace mrbase::grid {

// An element type is a reference shape with a number of geometry nodes and an
// approximation order. Stored and passed as an unsigned 64-bit word (the grid
// proxy holds one per element); valid values are 0..18.
enum ElementType : std::uint64_t {
    Point = 0,
    Segment2 = 1,
    Segment3 = 2,
    Segment4 = 3,
    Tria3 = 4,
    Tria6 = 5,
    Tria10 = 6,
    Quad4 = 7,
    Quad8 = 8,
    Quad9 = 9,
    Quad16 = 10,
    Tetra4 = 11,
    Tetra10 = 12,
    Hexa8 = 13,
    Hexa20 = 14,
    Prism6 = 15,
    Prism15 = 16,
    Pyramid5 = 17,
    Pyramid13 = 18
};

inline constexpr std::uint64_t numberOfElementTypes = 19;

// The per-type queries of elementApply: each names its value type and holds
// one table entry per element type.
struct ReferenceElementTypeQuery {
    using Value = ReferenceElementType;
    static constexpr std::array<Value, numberOfElementTypes> table = {
        POINT, SEGMENT, SEGMENT, SEGMENT, TRIA, TRIA,  TRIA,  QUAD,    QUAD,   QUAD,
        QUAD,  TETRA,   TETRA,   HEXA,    HEXA, PRISM, PRISM, PYRAMID, PYRAMID};
};

struct NumberOfNodesQuery {
    using Value = std::uint64_t;
    static constexpr std::array<Value, numberOfElementTypes> table = {1, 2,  3,  4, 3,  6,  10, 4,  8, 9,
                                                                      16, 4, 10, 8, 20, 6, 15, 5, 13};
};

struct ApproxOrderQuery {
    using Value = std::uint64_t;
    static constexpr std::array<Value, numberOfElementTypes> table = {0, 1, 2, 3, 1, 2, 3, 1, 2, 2,
                                                                      3, 1, 2, 1, 2, 1, 2, 1, 2};
};

namespace detail {
// Throws std::runtime_error: prefix, the value in unsigned decimal, "' Unknown element type!".
[[noreturn]] void throwUnknownElementType(const char* prefix, std::uint64_t type);
} // namespace detail

// Reads the query's table entry for a run-time element type. Types of 19 and
// above throw "mrbase::grid::elementApply: '<type>' Unknown element type!".
template <class Query>
typename Query::Value elementApply(std::uint64_t type)
{
    if (type >= numberOfElementTypes)
        detail::throwUnknownElementType("mrbase::grid::elementApply: '", type);
    return Query::table[type];
}

inline ReferenceElementType referenceElementTypeOf(std::uint64_t type)
{
    return elementApply<ReferenceElementTypeQuery>(type);
}

inline std::uint64_t numberOfNodesOf(std::uint64_t type)
{
    return elementApply<NumberOfNodesQuery>(type);
}

inline std::uint64_t approxOrderOf(std::uint64_t type)
{
    return elementApply<ApproxOrderQuery>(type);
}

// Writes the type's name ("Quad9"). Types of 19 and above write nothing and
// throw "mrbase::grid::operator<<:'<type>' Unknown element type!".
std::ostream& operator<<(std::ostream& stream, ElementType type);

} // namespace mrbase::grid

#endif
