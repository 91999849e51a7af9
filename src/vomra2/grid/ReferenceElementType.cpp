/*
 * Gives the number of sub-entities and the printed name of each reference shape from constant
 * tables. The counts must agree with the list lengths in ReferenceElementTopology, whose index
 * ranges are stated in terms of them.
 */
#include "vomra2/grid/ReferenceElementType.h"

#include <array>

namespace mrbase::grid {

namespace {

constexpr std::array<const char*, 9> shapeNames = {"POINT", "SEGMENT", "TRIA",  "QUAD",     "TETRA",
                                                   "HEXA",  "PRISM",   "PYRAMID", "UNDEFINED"};

// Counts per codimension 0..3, -1 where the shape has no such codimension.
using Counts = std::array<std::int32_t, 4>;

constexpr Counts countsOf(ReferenceElementType type)
{
    switch (type) {
    case SEGMENT:
        return {1, 2, -1, -1};
    case TRIA:
        return {1, 3, 3, -1};
    case QUAD:
        return {1, 4, 4, -1};
    case TETRA:
        return {1, 4, 6, 4};
    case HEXA:
        return {1, 6, 12, 8};
    case PRISM:
        return {1, 5, 9, 6};
    case PYRAMID:
        return {1, 5, 8, 5};
    default:
        return {1, -1, -1, -1};
    }
}

} // namespace

std::int32_t subEntityCount(ReferenceElementType type, std::uint32_t codim)
{
    // Guards the array read below; a negative argument converts to a large unsigned value and also
    // ends here.
    if (codim >= 4)
        return -1;
    return countsOf(type)[codim];
}

std::ostream& operator<<(std::ostream& stream, ReferenceElementType type)
{
    // The enum value is the index, so the names must stay in enum order.
    return stream << (type < shapeNames.size() ? shapeNames[type] : "UNKNOWN");
}

} // namespace mrbase::grid
