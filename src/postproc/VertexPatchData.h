#ifndef QUARIX_POSTPROC_VERTEXPATCHDATA_H
#define QUARIX_POSTPROC_VERTEXPATCHDATA_H

#include "postproc/PatchVertexInfo.h"
#include "postproc/VertexPatch.h"
#include "vomra2/grid/CellTable.h"

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <vector>

namespace vomra2mr::karvel::plate {

// The end vertices of every edge, the smaller vertex index first, indexed by edge index.
using EdgeVertices = std::vector<std::array<std::int32_t, 2>>;
// Per vertex the edges that end at it, in ascending edge index.
using VertexEdges = std::vector<std::vector<std::int32_t>>;

// The connectivity and per-vertex data of one smoothing run:
//   buildVertexPatches -> construct (classifies the vertices) -> buildPatchProjectors.
// Indices: vertices and edges by their grid index, elements by their position in the leaf
// view's sequence.
class VertexPatchData
{
public:
    // Keeps a reference to `patches`, which must outlive the object.
    VertexPatchData(const vomra2addon::fe::Grid& grid, const std::vector<VertexPatch>& patches);
    VertexPatchData(const VertexPatchData&) = delete;
    VertexPatchData& operator=(const VertexPatchData&) = delete;

    const std::vector<VertexPatch>& patches;
    EdgeVertices edges;
    VertexEdges vertexEdges;
    // One per vertex.
    std::vector<PatchVertexInfo> vertexInfos;
    // One per vertex once filled: the least-squares projector of an INTERIOR (6 rows) or
    // LINEAR (3 rows) vertex, 0 x 0 for a BORROWING one. Empty after construction.
    std::vector<Eigen::MatrixXd> projectors;
};

// The type of every vertex, in vertex index order. A vertex is INTERIOR when it ends no
// boundary edge (an edge of one element only). A boundary vertex lists as neighbours the
// interior vertices at the other end of its edges, in ascending edge order; when there are
// none, the interior vertices of the elements of its boundary edges, edge by edge and each
// element's vertices in local order, repeats kept (a slab corner reaches the interior vertex
// of its element through both of its edges). With neighbours it is BORROWING, else LINEAR.
std::vector<PatchVertexInfo> classifyPatchVertices(const vomra2addon::fe::Grid& grid, const EdgeVertices& edges,
                                                   const VertexEdges& vertexEdges);

} // namespace vomra2mr::karvel::plate

#endif
