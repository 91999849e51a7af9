#ifndef QUARIX_VOMRA2_GRID_CONNECTIVITYHANDLER_H
#define QUARIX_VOMRA2_GRID_CONNECTIVITYHANDLER_H

#include "vomra2/grid/ElementType.h"

#include <cstdint>

namespace vomra2::grid {

class ConnectivityHandler
{
public:
    // The element type of a dimension (0..3) with the given node count; a
    // count without a type in that dimension throws
    // "ConnectivityHandler::int2typeND_: Could not determine element type!".
    static mrbase::grid::ElementType int2type0D_(std::uint64_t numNodes);
    static mrbase::grid::ElementType int2type1D_(std::uint64_t numNodes);
    static mrbase::grid::ElementType int2type2D_(std::uint64_t numNodes);
    static mrbase::grid::ElementType int2type3D_(std::uint64_t numNodes);
};

} // namespace vomra2::grid

#endif
