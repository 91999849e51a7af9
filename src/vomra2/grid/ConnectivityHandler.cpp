#include "vomra2/grid/ConnectivityHandler.h"

#include <stdexcept>

namespace vomra2::grid {

using namespace mrbase::grid;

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
