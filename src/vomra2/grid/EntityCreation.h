#ifndef QUARIX_VOMRA2_GRID_ENTITYCREATION_H
#define QUARIX_VOMRA2_GRID_ENTITYCREATION_H

#include "vomra2/grid/EdgeLookup.h"
#include "vomra2/grid/ElementIterator.h"
#include "vomra2/grid/GridProxy.h"
#include "vomra2/grid/HybridLevel.h"

#include <cstdint>
#include <vector>

namespace vomra2::volume2dGrid::hybrid {

// The edge record with index i over the node numbers of `nodes` (2, 3 or 4 of
// them, else std::runtime_error "Unknown entity type"), its geometry copied
// from the level's node records.
Edge createEdge(std::int32_t i, const vomra2::grid::proxy::NodeRange& nodes, const Level& level);

// The element record of type Tria3..Quad16 with the given per-shape index.
// `nodes` are the pointers to the records of its whole node list; each local
// edge is found in the edge proxy by its vertices (through the proxy's lookup)
// and taken from `edges`, which holds the edge records in the proxy's order.
// An edge that is not found throws std::runtime_error; an edge found with
// other vertices throws the Permutation error.
Element createElement(mrbase::grid::ElementType type, std::int32_t index, const std::vector<const Node*>& nodes,
                      const vomra2::grid::proxy::GridProxy& edgeProxy, const EdgeLookup& lookup,
                      const std::vector<Edge>& edges);

// The entry of a proxy sorted by its sorted node lists whose vertices are
// exactly the node numbers of `key` (in any order), or the end iterator.
// Throws std::logic_error "Internal fault: ..." for a key, or an entry met on
// the way, of more than twenty nodes, more than any element type has.
vomra2::grid::proxy::ElementIterator findEntity(const vomra2::grid::proxy::GridProxy& proxy,
                                                const std::vector<std::int32_t>& key);

} // namespace vomra2::volume2dGrid::hybrid

#endif
