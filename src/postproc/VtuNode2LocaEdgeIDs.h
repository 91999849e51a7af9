#ifndef QUARIX_POSTPROC_VTUNODE2LOCAEDGEIDS_H
#define QUARIX_POSTPROC_VTUNODE2LOCAEDGEIDS_H

#include "vomra2/grid/ReferenceElementType.h"

#include <cstdint>
#include <vector>

namespace vtu {

// The order in which a quadratic VTK cell lists its mid-edge nodes, in the
// local edge numbers of our reference shapes: entry k names the local edge
// whose midpoint is node (vertex count + k) of the cell.
//
//        TRIA: 0, 1, 2                      QUAD: 0, 1, 2, 3
//
//              2                          3 ----6---- 2
//            / |                          |           |
//           5  4                          7           5
//          /   |                          |           |
//         0-3--1                          0 ----4---- 1
//
// For the two-dimensional shapes this is the identity; the rows of the
// three-dimensional shapes translate VTK's edge order into ours. Every writer
// and sampler of mid-edge values reads this one table, so a value sampled on
// local edge j always lands on the node the cell places there.
class VtuNode2LocaEdgeIDs
{
public:
    using List = std::vector<std::int32_t>;

    // The list of a shape from SEGMENT to PYRAMID, built on first request and
    // kept until the program ends. Other shapes throw std::runtime_error
    // "VtuNode2LocaEdgeIDs::get(): Unknown element type!".
    static const List* get(mrbase::grid::ReferenceElementType shape);
};

} // namespace vtu

#endif
