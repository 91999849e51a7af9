/*
 * Maps an element type and order known only at run time to the matching GeometryNodes
 * specialisation, through two constant tables of function pointers. Both list queries share one
 * lookup, which checks its arguments before it indexes. A pair that is in range but has no node
 * lists still has a getter, and that getter throws when it is called.
 */
#include "vomra2/grid/GeometryElement.h"

#include "vomra2/grid/GeometryNodes.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace vomra2::grid {

namespace {

using List = std::vector<std::int32_t>;
using Getter = const List& (*)();

constexpr std::uint64_t firstType = mrbase::grid::Tria3;
constexpr std::uint64_t lastType = mrbase::grid::Pyramid13;
constexpr std::size_t numTypes = lastType - firstType + 1;
constexpr int numOrders = 3;

// One getter per (type, order) pair from Tria3..Pyramid13 and orders 1..3,
// at position (type - Tria3) * 3 + order - 1.
template <std::size_t... pair>
constexpr std::array<Getter, sizeof...(pair)> indicesGetters(std::index_sequence<pair...>)
{
    // With three orders, pair 7 stands for type firstType + 2 and order 2, since 7 / 3 = 2 and 7 %
    // 3 = 1. lookUp computes the inverse, so the two formulas must change together.
    return {&GeometryNodes<firstType + pair / numOrders, 1 + pair % numOrders>::indices...};
}

template <std::size_t... pair>
constexpr std::array<Getter, sizeof...(pair)> offsetsGetters(std::index_sequence<pair...>)
{
    return {&GeometryNodes<firstType + pair / numOrders, 1 + pair % numOrders>::offsets...};
}

constexpr auto indicesTable = indicesGetters(std::make_index_sequence<numTypes * numOrders>{});
constexpr auto offsetsTable = offsetsGetters(std::make_index_sequence<numTypes * numOrders>{});

const List& lookUp(const std::array<Getter, numTypes * numOrders>& table, std::uint64_t type, std::int32_t order,
                   const char* typeError, const char* orderError)
{
    // This must precede the subtraction below: the values are unsigned, so a type under firstType
    // would wrap to a huge index.
    if (type < firstType || type > lastType)
        throw std::runtime_error(typeError);
    if (order < 1 || order > numOrders)
        throw std::runtime_error(orderError);
    return table[(type - firstType) * numOrders + static_cast<std::size_t>(order - 1)]();
}

} // namespace

mrbase::grid::ReferenceElementType GeometryElement::refElType(std::uint64_t type)
{
    // The type is unsigned, so one upper bound keeps the table index in range.
    if (type >= mrbase::grid::numberOfElementTypes)
        throw std::runtime_error("GeometryElement::refElType: Unknonw element type!");
    return mrbase::grid::ReferenceElementTypeQuery::table[type];
}

const std::vector<std::int32_t>& GeometryElement::nodesOnEntity(std::uint64_t type, std::int32_t order)
{
    return lookUp(indicesTable, type, order, "GeometryElement::nodesOnEntity: Unknown element type!",
                  "GeometryElement_::nodesOnEntity: Unknown approximation order!");
}

const std::vector<std::int32_t>& GeometryElement::entityOffsets(std::uint64_t type, std::int32_t order)
{
    return lookUp(offsetsTable, type, order, "GeometryElement::entityOffsets: Unknown element type!",
                  "GeometryElement::entityOffsets: Unknown approximation order!");
}

} // namespace vomra2::grid
