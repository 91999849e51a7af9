#ifndef QUARIX_VOMRA2_GRID_ENTITYDOFINDICES_H
#define QUARIX_VOMRA2_GRID_ENTITYDOFINDICES_H

#include "vomra2/grid/NodeDofSpace.h"

#include <cstdint>
#include <vector>

namespace vomra2addon::fe {

// Per entity index, the dofs of its node (one per component).
using EntityDofs = std::vector<std::vector<std::int32_t>>;

// The dofs of every vertex, indexed by vertex index.
template <int components>
EntityDofs vertexDofIndices(const NodeDofSpace<components>& space);

// The dofs of every edge's mid-edge node, indexed by edge index.
template <int components>
EntityDofs edgeDofIndices(const NodeDofSpace<components>& space);

// The vertex pair of every edge, packed as (larger vertex index << 32) |
// smaller vertex index, and the edges of every vertex in increasing edge
// index. Vertex lists cover the grid's vertices.
void edgeVertexConnectivity(const GridView& view, std::vector<std::uint64_t>& edgeVertices,
                            std::vector<std::vector<std::int32_t>>& vertexEdges);

// The same for anything with a leaf view (a grid or its view factory).
template <class GridSource>
void edgeVertexConnectivity(const GridSource& source, std::vector<std::uint64_t>& edgeVertices,
                            std::vector<std::vector<std::int32_t>>& vertexEdges)
{
    edgeVertexConnectivity(source.leafView(), edgeVertices, vertexEdges);
}

// Another name of edgeVertexConnectivity, as the stress smoothing knows it.
template <class GridSource>
void subEntityDofIndices(const GridSource& source, std::vector<std::uint64_t>& edgeVertices,
                         std::vector<std::vector<std::int32_t>>& vertexEdges)
{
    edgeVertexConnectivity(source.leafView(), edgeVertices, vertexEdges);
}

// The smaller and the larger vertex index of a packed edge value.
inline std::int32_t smallerVertex(std::uint64_t packed)
{
    return static_cast<std::int32_t>(packed & 0xffffffffu);
}

inline std::int32_t largerVertex(std::uint64_t packed)
{
    return static_cast<std::int32_t>(packed >> 32);
}

} // namespace vomra2addon::fe

#endif
