/*
 * Prepares the connectivity for the stress smoothing and decides how each vertex obtains its
 * value. The constructor fetches the packed edges and the edges of each vertex, unpacks the edges
 * and passes both to classifyPatchVertices. That function marks which edges have an element on
 * both sides, derives the interior vertices from them, and then searches for interior neighbours
 * of each remaining vertex, first along its edges and then in the elements at its boundary edges.
 */
#include "postproc/VertexPatchData.h"

#include "vomra2/grid/EntityDofIndices.h"
#include "vomra2/grid/IntersectionHelper.h"

#include <utility>

namespace vomra2mr::karvel::plate {
namespace {

using vomra2addon::fe::Element;

// Remains in boundaryElement for an edge that no element reports as boundary. It must not be used
// as an index.
constexpr std::int32_t noElement = -1;

// Per edge: whether an element lies on each side, or else the one element it belongs to.
struct EdgeSides
{
    std::vector<bool> interior;
    std::vector<std::int32_t> boundaryElement;
};

EdgeSides edgeSides(const vomra2addon::fe::GridView& view, std::size_t numEdges)
{
    EdgeSides sides{std::vector<bool>(numEdges, false), std::vector<std::int32_t>(numEdges, noElement)};
    const auto& elements = view.leafLevel().elements;
    for (std::size_t e = 0; e < elements.size(); ++e)
        for (const auto& intersection : vomra2::volume2dGrid::hybrid::intersections(view, elements[e])) {
            const auto local = static_cast<std::size_t>(intersection.insideLocalEdge);
            const auto edge = static_cast<std::size_t>(elements[e].edges[local]->index);
            // A shared edge is visited from both of its elements and gets the same flag twice. A
            // boundary edge is visited from one element only, so its owner is not overwritten.
            if (intersection.onBoundary)
                sides.boundaryElement[edge] = static_cast<std::int32_t>(e);
            else
                sides.interior[edge] = true;
        }
    return sides;
}

// A vertex is interior when it ends no boundary edge.
std::vector<bool> interiorVertices(std::size_t numVertices, const EdgeVertices& edges, const EdgeSides& sides)
{
    // Vertices start as interior and lose the mark at the first boundary edge that ends there; a
    // single one is enough.
    std::vector<bool> interior(numVertices, true);
    for (std::size_t edge = 0; edge < edges.size(); ++edge)
        if (!sides.interior[edge])
            for (const std::int32_t vertex : edges[edge])
                interior[static_cast<std::size_t>(vertex)] = false;
    return interior;
}

// The interior vertices at the far ends of the vertex's edges.
std::vector<std::int32_t> interiorEdgeNeighbours(std::int32_t vertex, const EdgeVertices& edges,
                                                 const std::vector<std::int32_t>& vertexEdges,
                                                 const std::vector<bool>& interior)
{
    std::vector<std::int32_t> neighbours;
    for (const std::int32_t edge : vertexEdges) {
        const auto& ends = edges[static_cast<std::size_t>(edge)];
        // The ends are sorted by index, so this vertex can be either of them. For ends {3, 8} and
        // vertex 8 the other end is 3.
        const std::int32_t other = ends[0] == vertex ? ends[1] : ends[0];
        if (interior[static_cast<std::size_t>(other)])
            neighbours.push_back(other);
    }
    return neighbours;
}

// The interior vertices of the elements of the vertex's boundary edges, repeats kept.
std::vector<std::int32_t> interiorElementNeighbours(const std::vector<Element>& elements,
                                                    const std::vector<std::int32_t>& vertexEdges,
                                                    const EdgeSides& sides, const std::vector<bool>& interior)
{
    std::vector<std::int32_t> neighbours;
    for (const std::int32_t edge : vertexEdges) {
        // Interior edges have no owner recorded, so they must be skipped before the lookup below.
        if (sides.interior[static_cast<std::size_t>(edge)])
            continue;
        const std::int32_t owner = sides.boundaryElement[static_cast<std::size_t>(edge)];
        const Element& element = elements[static_cast<std::size_t>(owner)];
        // The vertex itself is not interior and drops out of this loop. At a slab corner both
        // edges may belong to one quadrilateral whose opposite vertex 7 is the only interior one;
        // the result is then {7, 7}, whose mean equals the single value.
        for (const auto* corner : element.vertices)
            if (interior[static_cast<std::size_t>(corner->index)])
                neighbours.push_back(corner->index);
    }
    return neighbours;
}

EdgeVertices unpacked(const std::vector<std::uint64_t>& packed)
{
    EdgeVertices edges;
    edges.reserve(packed.size());
    for (const std::uint64_t edge : packed)
        edges.push_back({vomra2addon::fe::smallerVertex(edge), vomra2addon::fe::largerVertex(edge)});
    return edges;
}

} // namespace

VertexPatchData::VertexPatchData(const vomra2addon::fe::Grid& grid, const std::vector<VertexPatch>& patches)
    : patches(patches)
{
    std::vector<std::uint64_t> packed;
    vomra2addon::fe::subEntityDofIndices(grid, packed, vertexEdges);
    // The edges have to be unpacked before classification, which reads both end vertices of each
    // edge.
    edges = unpacked(packed);
    vertexInfos = classifyPatchVertices(grid, edges, vertexEdges);
}

std::vector<PatchVertexInfo> classifyPatchVertices(const vomra2addon::fe::Grid& grid, const EdgeVertices& edges,
                                                   const VertexEdges& vertexEdges)
{
    const auto view = grid.leafView();
    const EdgeSides sides = edgeSides(view, edges.size());
    const std::vector<bool> interior = interiorVertices(view.numVertices(), edges, sides);
    std::vector<PatchVertexInfo> infos(view.numVertices());
    for (std::size_t v = 0; v < infos.size(); ++v) {
        // An interior vertex keeps its default-constructed info, so the default type of
        // PatchVertexInfo matters here.
        if (interior[v])
            continue;
        const auto vertex = static_cast<std::int32_t>(v);
        auto neighbours = interiorEdgeNeighbours(vertex, edges, vertexEdges[v], interior);
        // The element search is a fallback only, so neighbours along edges are never mixed with
        // those found through elements.
        if (neighbours.empty())
            neighbours = interiorElementNeighbours(view.leafLevel().elements, vertexEdges[v], sides, interior);
        // The type is chosen before the list is moved away, since a moved-from vector can no
        // longer tell whether neighbours were found.
        infos[v].type = neighbours.empty() ? LINEAR : BORROWING;
        infos[v].neighbours = std::move(neighbours);
    }
    return infos;
}

} // namespace vomra2mr::karvel::plate
