#ifndef QUARIX_VOMRA2_GRID_GEOMETRYNODES_H
#define QUARIX_VOMRA2_GRID_GEOMETRYNODES_H

#include "vomra2/grid/ElementType.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vomra2::grid {

// Which further geometry nodes (local numbers from the vertex count on) lie on
// each codimension-1 sub-entity of an element type of a given approximation
// order, as a compressed-row table over the sub-entities in reference order:
// the nodes of sub-entity i are indices()[offsets()[i] .. offsets()[i+1]).
// On cubic edges the node nearer the edge's first vertex comes first.
//
//   Tria6             Quad8 / Quad9            Quad9 adds the centre 8,
//         2              3 ---6--- 2           which lies on no edge.
//       / |              |         |
//      5  4              7   (8)   5
//     /   |              |         |
//    0--3-1              0 ---4--- 1
//
// Only the nine types with further nodes have tables, at their own order;
// every other pair throws.
template <std::uint64_t type, int order>
struct GeometryNodes {
    static const std::vector<std::int32_t>& indices()
    {
        throw std::runtime_error("GeometryNodes::indices(): Method is not to be called!");
    }
    static const std::vector<std::int32_t>& offsets()
    {
        throw std::runtime_error("GeometryNodes::offsets(): Method is not to be called!");
    }
};

#define QUARIX_GEOMETRY_NODES_TABLE(TYPE, ORDER)                                                                    \
    template <>                                                                                                     \
    struct GeometryNodes<mrbase::grid::TYPE, ORDER> {                                                               \
        static const std::vector<std::int32_t>& indices();                                                          \
        static const std::vector<std::int32_t>& offsets();                                                          \
    };

QUARIX_GEOMETRY_NODES_TABLE(Tria6, 2)
QUARIX_GEOMETRY_NODES_TABLE(Tria10, 3)
QUARIX_GEOMETRY_NODES_TABLE(Quad8, 2)
QUARIX_GEOMETRY_NODES_TABLE(Quad9, 2)
QUARIX_GEOMETRY_NODES_TABLE(Quad16, 3)
QUARIX_GEOMETRY_NODES_TABLE(Tetra10, 2)
QUARIX_GEOMETRY_NODES_TABLE(Hexa20, 2)
QUARIX_GEOMETRY_NODES_TABLE(Prism15, 2)
QUARIX_GEOMETRY_NODES_TABLE(Pyramid13, 2)

#undef QUARIX_GEOMETRY_NODES_TABLE

} // namespace vomra2::grid

#endif
