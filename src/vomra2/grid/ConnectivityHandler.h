#ifndef QUARIX_VOMRA2_GRID_CONNECTIVITYHANDLER_H
#define QUARIX_VOMRA2_GRID_CONNECTIVITYHANDLER_H

#include "vomra2/grid/Connectivity.h"
#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/GridProxy.h"

#include <cstdint>
#include <vector>

namespace vomra2::grid {

// The records of a Connectivity as the three arrays of a grid proxy whose
// element dimension is the given proxy's minus the codimension: one element
// type per record (from its node count), contiguous offsets starting at 0, and
// the filled slots record after record.
class ConnectivityHandler
{
public:
    // Throws "ConnectivityHandler::initialize_: Wrong mesh dimension!" when the
    // lowered dimension is above 3 (a codimension above the proxy's dim wraps).
    ConnectivityHandler(const Connectivity& connectivity, const proxy::GridProxy& proxy, std::uint64_t codim);

    const std::vector<std::uint64_t>& types() const { return types_; }
    const std::vector<std::uint64_t>& offsets() const { return offsets_; }
    const std::vector<std::uint64_t>& connectivity() const { return connectivity_; }
    // The given proxy with the lowered dim; it still refers to its coordinates.
    const proxy::GridProxy& proxy() const { return proxy_; }

    // The element type of a dimension (0..3) with the given node count; a
    // count without a type in that dimension throws
    // "ConnectivityHandler::int2typeND_: Could not determine element type!".
    static mrbase::grid::ElementType int2type0D_(std::uint64_t numNodes);
    static mrbase::grid::ElementType int2type1D_(std::uint64_t numNodes);
    static mrbase::grid::ElementType int2type2D_(std::uint64_t numNodes);
    static mrbase::grid::ElementType int2type3D_(std::uint64_t numNodes);

private:
    void initialize_(const std::vector<Connectivity::Record>& records);

    std::vector<std::uint64_t> types_;
    std::vector<std::uint64_t> offsets_;
    std::vector<std::uint64_t> connectivity_;
    proxy::GridProxy proxy_;
};

} // namespace vomra2::grid

#endif
