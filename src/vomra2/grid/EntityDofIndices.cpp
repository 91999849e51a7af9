/*
 * Turns per-element data around into tables by vertex and by edge. vertexDofIndices and
 * edgeDofIndices size a result and share collectNodeDofs, differing in the entity list and in
 * where its nodes start in the element row. edgeVertexConnectivity uses no dofs: it packs the end
 * vertices of the edges first and then derives the edge lists of the vertices from the packed
 * values.
 */
#include "vomra2/grid/EntityDofIndices.h"

#include "vomra2/grid/ReferenceElementTopology.h"

#include <algorithm>

namespace vomra2addon::fe {

namespace {

// For every element and every local node of one kind (vertices from local
// node 0, edges from local node numVertices), the node's entity index gets
// the element's row entries of that node.
template <int components, class Entities>
void collectNodeDofs(const NodeDofSpace<components>& space, EntityDofs& result, Entities entitiesOf,
                     bool afterVertices)
{
    for (const Element& element : space.elements()) {
        const auto row = space.row(element);
        const std::size_t first = afterVertices ? element.vertices.size() : 0;
        const auto entities = entitiesOf(element);
        for (std::size_t k = 0; k < entities.size(); ++k) {
            // Rows run node by node with the components together. With three components on a
            // quadrilateral, edge 1 is local node 5 and owns entries 15 to 17.
            const std::size_t start = components * (first + k);
            // Assigning replaces what a neighbouring element stored for a shared entity, so the
            // list keeps one entry per component instead of growing.
            result[static_cast<std::size_t>(entities[k])].assign(row.begin() + start,
                                                                 row.begin() + start + components);
        }
    }
}

} // namespace

template <int components>
EntityDofs vertexDofIndices(const NodeDofSpace<components>& space)
{
    // A vertex that no element lists keeps an empty entry.
    EntityDofs result(space.factory().leafView().numVertices());
    collectNodeDofs(space, result, vomra2::volume2dGrid::hybrid::vertexIndices, false);
    return result;
}

template <int components>
EntityDofs edgeDofIndices(const NodeDofSpace<components>& space)
{
    EntityDofs result(space.factory().leafView().leafLevel().edges.size());
    collectNodeDofs(space, result, vomra2::volume2dGrid::hybrid::edgeIndices, true);
    return result;
}

void edgeVertexConnectivity(const GridView& view, std::vector<std::uint64_t>& edgeVertices,
                            std::vector<std::vector<std::int32_t>>& vertexEdges)
{
    // Lists a caller hands in again start empty, so no stale entries remain.
    edgeVertices.assign(view.leafLevel().edges.size(), 0);
    vertexEdges.assign(view.numVertices(), {});
    for (const Element& element : view.leafLevel().elements) {
        const auto shape = mrbase::grid::referenceElementTypeOf(element.type);
        for (std::size_t j = 0; j < element.edges.size(); ++j) {
            const auto local = vomra2::ReferenceElementTopology::subEntity(shape, 1, static_cast<std::uint32_t>(j));
            const std::int32_t a = element.vertices[static_cast<std::size_t>(local[0])]->index;
            const std::int32_t b = element.vertices[static_cast<std::size_t>(local[1])]->index;
            // Ordering the pair removes the element's direction, so neighbours write the same
            // value for a shared edge. Vertices 7 and 3 pack as (7 << 32) | 3 from either side.
            edgeVertices[static_cast<std::size_t>(element.edges[j]->index)] =
                (static_cast<std::uint64_t>(std::max(a, b)) << 32) | static_cast<std::uint32_t>(std::min(a, b));
        }
    }
    // Runs once all pairs are packed. Going through the edges in ascending order is what leaves
    // each vertex's list sorted without a separate sort.
    for (std::size_t e = 0; e < edgeVertices.size(); ++e) {
        vertexEdges[static_cast<std::size_t>(smallerVertex(edgeVertices[e]))].push_back(static_cast<std::int32_t>(e));
        vertexEdges[static_cast<std::size_t>(largerVertex(edgeVertices[e]))].push_back(static_cast<std::int32_t>(e));
    }
}

// The template bodies are in this source file, so a further component count needs its own
// instantiation here to link.
template EntityDofs vertexDofIndices(const NodeDofSpace<1>&);
template EntityDofs vertexDofIndices(const NodeDofSpace<3>&);
template EntityDofs edgeDofIndices(const NodeDofSpace<1>&);
template EntityDofs edgeDofIndices(const NodeDofSpace<3>&);

} // namespace vomra2addon::fe
