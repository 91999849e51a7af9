/*
 * Prints element types by name and raises the error that the type queries share for values outside
 * the enum.
 */
#include "vomra2/grid/ElementType.h"

#include <stdexcept>
#include <string>

namespace mrbase::grid {

namespace {

// Entry t names the enumerator of value t, so the order must follow the enum; a name left out at
// the end would leave a null pointer.
constexpr std::array<const char*, numberOfElementTypes> typeNames = {
    "Point",  "Segment2", "Segment3", "Segment4", "Tria3",   "Tria6",   "Tria10",
    "Quad4",  "Quad8",    "Quad9",    "Quad16",   "Tetra4",  "Tetra10", "Hexa8",
    "Hexa20", "Prism6",   "Prism15",  "Pyramid5", "Pyramid13"};

} // namespace

namespace detail {

void throwUnknownElementType(const char* prefix, std::uint64_t type)
{
    throw std::runtime_error(prefix + std::to_string(type) + "' Unknown element type!");
}

} // namespace detail

std::ostream& operator<<(std::ostream& stream, ElementType type)
{
    if (type >= numberOfElementTypes)
        detail::throwUnknownElementType("mrbase::grid::operator<<:'", type);
    return stream << typeNames[type];
}

} // namespace mrbase::grid
