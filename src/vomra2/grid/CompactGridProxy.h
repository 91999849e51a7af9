#ifndef QUARIX_VOMRA2_GRID_COMPACTGRIDPROXY_H
#define QUARIX_VOMRA2_GRID_COMPACTGRIDPROXY_H

#include "vomra2/grid/GridProxy.h"

#include <cstdint>
#include <vector>

namespace vomra2::grid::proxy {

// A grid proxy without nodes that no element uses. When every node is used it
// keeps pointing at the source arrays; otherwise it owns rebased offsets (the
// first element starts at 0), the mapped node lists and the kept coordinates,
// and node numbers keep their relative order. Read it through its GridProxy
// base; its arrays live as long as the object, so it is neither copied nor
// moved.
class CompactGridProxy : public GridProxy
{
public:
    explicit CompactGridProxy(const GridProxy& source);
    CompactGridProxy(const CompactGridProxy&) = delete;
    CompactGridProxy& operator=(const CompactGridProxy&) = delete;

private:
    void compact_(const std::vector<std::uint64_t>& usedNodes);

    std::vector<std::uint64_t> ownOffsets_;
    std::vector<std::uint64_t> ownConnectivity_;
    std::vector<double> ownCoordinates_;
};

} // namespace vomra2::grid::proxy

#endif
