/*
 * Holds the node lists of the element types that have nodes beyond their vertices. Each macro use
 * defines the two getters of one specialisation, and the pair of lists only makes sense together:
 * the offsets start at 0, and the last one equals the number of indices.
 */
#include "vomra2/grid/GeometryNodes.h"

namespace vomra2::grid {

// Each list is a function-local static, built on the first call. Callers may keep the returned
// reference, and no getter depends on the initialisation order of other source files.
#define QUARIX_GEOMETRY_NODES_DEFINE(TYPE, ORDER, INDICES, OFFSETS)                                                 \
    const std::vector<std::int32_t>& GeometryNodes<mrbase::grid::TYPE, ORDER>::indices()                            \
    {                                                                                                               \
        static const std::vector<std::int32_t> list = INDICES;                                                      \
        return list;                                                                                                \
    }                                                                                                               \
    const std::vector<std::int32_t>& GeometryNodes<mrbase::grid::TYPE, ORDER>::offsets()                            \
    {                                                                                                               \
        static const std::vector<std::int32_t> list = OFFSETS;                                                      \
        return list;                                                                                                \
    }

// A bare {3, 4, 5} would be split at its commas into several macro arguments; the parentheses of
// this wrapper keep the list in one piece.
#define QUARIX_LIST(...) {__VA_ARGS__}

// For example, edge 1 of Tria10 covers positions 2 and 3 of the indices, which are nodes 5 and 6.
// In the solid types the sub-entities are faces, so a node on an edge is listed once for each face
// that meets there: Tetra10 has node 6 on faces 0 and 1.
QUARIX_GEOMETRY_NODES_DEFINE(Tria6, 2, QUARIX_LIST(3, 4, 5), QUARIX_LIST(0, 1, 2, 3))
QUARIX_GEOMETRY_NODES_DEFINE(Tria10, 3, QUARIX_LIST(3, 4, 5, 6, 7, 8), QUARIX_LIST(0, 2, 4, 6))
QUARIX_GEOMETRY_NODES_DEFINE(Quad8, 2, QUARIX_LIST(4, 5, 6, 7), QUARIX_LIST(0, 1, 2, 3, 4))
QUARIX_GEOMETRY_NODES_DEFINE(Quad9, 2, QUARIX_LIST(4, 5, 6, 7), QUARIX_LIST(0, 1, 2, 3, 4))
QUARIX_GEOMETRY_NODES_DEFINE(Quad16, 3, QUARIX_LIST(4, 5, 6, 7, 8, 9, 10, 11), QUARIX_LIST(0, 2, 4, 6, 8))
QUARIX_GEOMETRY_NODES_DEFINE(Tetra10, 2, QUARIX_LIST(6, 5, 4, 7, 8, 6, 4, 9, 7, 5, 8, 9),
                             QUARIX_LIST(0, 3, 6, 9, 12))
QUARIX_GEOMETRY_NODES_DEFINE(Hexa20, 2,
                             QUARIX_LIST(9, 13, 11, 8, 16, 18, 19, 17, 10, 17, 15, 9, 11, 14, 18, 12, 13, 15, 19, 14,
                                         8, 12, 16, 10),
                             QUARIX_LIST(0, 4, 8, 12, 16, 20, 24))
QUARIX_GEOMETRY_NODES_DEFINE(Prism15, 2,
                             QUARIX_LIST(7, 9, 6, 12, 14, 13, 9, 11, 14, 10, 8, 13, 11, 7, 6, 10, 12, 8),
                             QUARIX_LIST(0, 3, 6, 10, 14, 18))
QUARIX_GEOMETRY_NODES_DEFINE(Pyramid13, 2, QUARIX_LIST(6, 10, 8, 5, 5, 9, 7, 8, 11, 9, 10, 12, 11, 7, 12, 6),
                             QUARIX_LIST(0, 4, 7, 10, 13, 16))

#undef QUARIX_LIST
#undef QUARIX_GEOMETRY_NODES_DEFINE

} // namespace vomra2::grid
