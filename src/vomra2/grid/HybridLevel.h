#ifndef QUARIX_VOMRA2_GRID_HYBRIDLEVEL_H
#define QUARIX_VOMRA2_GRID_HYBRIDLEVEL_H

#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/GeometryStorage.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace vomra2::volume2dGrid::hybrid {

struct Level;

// A geometry node of the grid; index = its position in the level's nodes.
// Vertex nodes (element corners) come first.
struct Node {
    std::int32_t index;
    Eigen::Vector2d coordinates;
};

// An edge; index = its position in the level's edges. `nodes` holds its two
// vertices in the direction of the element whose record was kept, then its
// inner geometry nodes.
struct Edge {
    std::int32_t index;
    std::vector<std::int32_t> nodes;
    const Level* level;
    vomra2::grid::LineGeometry geometry;
};

// The geometry of a triangle or quadrilateral (Tria3..Quad16).
using ElementGeometry = vomra2::grid::GeometryStorage<mrbase::grid::Tria3, mrbase::grid::Quad16>;

// A triangle or quadrilateral. `index` counts within its reference shape
// (triangles 0, 1, ... and quadrilaterals 0, 1, ... separately, in proxy
// order). `edges` follow the reference edges (local edge i joins local
// vertices i and i+1); edgeOrientation[i] is set when the element runs
// through edge i in the direction of the edge's own `nodes`.
struct Element {
    std::int32_t index;
    mrbase::grid::ElementType type;
    std::vector<const Node*> vertices;
    std::vector<const Edge*> edges;
    ElementGeometry geometry;
    std::vector<bool> edgeOrientation;
    std::vector<std::uint8_t> edgeShift;
};

// The indices of an element's vertices and of its edges, in local order.
inline std::vector<std::int32_t> vertexIndices(const Element& element)
{
    std::vector<std::int32_t> indices;
    for (const Node* vertex : element.vertices)
        indices.push_back(vertex->index);
    return indices;
}

inline std::vector<std::int32_t> edgeIndices(const Element& element)
{
    std::vector<std::int32_t> indices;
    for (const Edge* edge : element.edges)
        indices.push_back(edge->index);
    return indices;
}

// The records of one grid level. Each list is reserved to its final length
// before it is filled, so records never move and may point at each other.
struct Level {
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::vector<Element> elements;
};

} // namespace vomra2::volume2dGrid::hybrid

#endif
