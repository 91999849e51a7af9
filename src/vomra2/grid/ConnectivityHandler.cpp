/*
 * Flattens fixed-width edge records into the type, offset and connectivity arrays that describe a
 * mesh of lower dimension. The constructor lowers the dimension first, because initialize_ uses it
 * to choose how a node count becomes an element type. A first pass over the records counts nodes
 * and sets offsets, and a second copies the nodes in the same order, so the offsets match the
 * copied data.
 */
#include "vomra2/grid/ConnectivityHandler.h"

#include <array>
#include <stdexcept>

namespace vomra2::grid {

using namespace mrbase::grid;

ConnectivityHandler::ConnectivityHandler(const Connectivity& connectivity, const proxy::GridProxy& proxy,
                                         std::uint64_t codim)
    : proxy_(proxy)
{
    proxy_.dim = proxy.dim - codim;
    initialize_(connectivity.entities());
}

void ConnectivityHandler::initialize_(const std::vector<Connectivity::Record>& records)
{
    types_.reserve(records.size());
    offsets_.reserve(records.size());
    std::uint64_t offset = 0;
    for (const Connectivity::Record& record : records) {
        std::uint64_t count = 0;
        for (std::int64_t node : record)
            if (node != Connectivity::emptySlot)
                ++count;
        // types_ holds plain node counts until the loop further down replaces them with element
        // types.
        types_.push_back(count);
        // Each offset is the start of its record and no closing total is stored: records with 2
        // and 3 nodes give offsets 0 and 2.
        offsets_.push_back(offset);
        offset += count;
    }
    // Must come before the table lookup, which has entries for dimensions 0 to 3 only.
    if (proxy_.dim >= 4)
        throw std::runtime_error("ConnectivityHandler::initialize_: Wrong mesh dimension!");
    using TypeOfCount = ElementType (*)(std::uint64_t);
    // Indexed by dimension, since a count alone is ambiguous: 4 nodes mean Segment4 in dimension
    // 1, Quad4 in 2 and Tetra4 in 3.
    constexpr std::array<TypeOfCount, 4> typeOfCount = {&int2type0D_, &int2type1D_, &int2type2D_, &int2type3D_};
    for (std::uint64_t& type : types_)
        type = typeOfCount[proxy_.dim](type);
    // offset has by now grown to the total number of filled slots, so this reservation is exact.
    connectivity_.reserve(offset);
    for (const Connectivity::Record& record : records)
        for (std::int64_t node : record)
            if (node != Connectivity::emptySlot)
                connectivity_.push_back(static_cast<std::uint64_t>(node));
}

ElementType ConnectivityHandler::int2type0D_(std::uint64_t numNodes)
{
    if (numNodes == 1)
        return Point;
    throw std::runtime_error("ConnectivityHandler::int2type0D_: Could not determine element type!");
}

ElementType ConnectivityHandler::int2type1D_(std::uint64_t numNodes)
{
    switch (numNodes) {
    case 2:
        return Segment2;
    case 3:
        return Segment3;
    case 4:
        return Segment4;
    default:
        throw std::runtime_error("ConnectivityHandler::int2type1D_: Could not determine element type!");
    }
}

// initialize_ passes at most 4, the number of slots in a record; larger counts arrive only through
// direct calls.
ElementType ConnectivityHandler::int2type2D_(std::uint64_t numNodes)
{
    switch (numNodes) {
    case 3:
        return Tria3;
    case 4:
        return Quad4;
    case 6:
        return Tria6;
    case 8:
        return Quad8;
    case 9:
        return Quad9;
    case 10:
        return Tria10;
    case 16:
        return Quad16;
    default:
        throw std::runtime_error("ConnectivityHandler::int2type2D_: Could not determine element type!");
    }
}

ElementType ConnectivityHandler::int2type3D_(std::uint64_t numNodes)
{
    switch (numNodes) {
    case 4:
        return Tetra4;
    case 5:
        return Pyramid5;
    case 6:
        return Prism6;
    case 8:
        return Hexa8;
    case 10:
        return Tetra10;
    case 13:
        return Pyramid13;
    case 15:
        return Prism15;
    case 20:
        return Hexa20;
    default:
        throw std::runtime_error("ConnectivityHandler::int2type3D_: Could not determine element type!");
    }
}

} // namespace vomra2::grid
