/*
 * Extracts a one-dimensional grid from the element sides of a plate grid. The constructor collects
 * the accepted sides, makes vertices from their nodes, then builds lines that point to those
 * vertices and lookup entries that point to the lines. Because of these pointers, neither vector
 * may reallocate once its elements are referenced. Counts and incidence come last, as they are
 * taken from the finished vectors.
 */
#include "vomra2/grid/CurveGrid.h"

#include "vomra2/grid/IntersectionHelper.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace vomra2mr::grid::spacecurve {

namespace {

namespace hybrid = vomra2::volume2dGrid::hybrid;

const std::vector<std::int32_t>& nodesOf(const hybrid::Intersection& side)
{
    return side.inside->edges[static_cast<std::size_t>(side.insideLocalEdge)]->nodes;
}

std::array<std::int32_t, 2> endVertices(const Line& line)
{
    return {line.vertex(0).index, line.vertex(1).index};
}

} // namespace

CurveGrid::Grid(const PlateFactory& factory, LookupContainer& lookup, const hybrid::EdgeSubset& edges,
                bool boundaryOnly)
{
    const hybrid::Level& level = *factory.grid()->levelStorage().level;
    const std::vector<Intersection> sides = acceptedSides_(factory, edges, boundaryOnly);
    // createVertices_ runs as an argument and so completes before createLines_ takes addresses in
    // vertices_.
    createLines_(sides, createVertices_(level, sides), lookup);
    lookup.sort();
    indexSet_ = std::make_unique<IndexSet>(IndexSet::Counts{
        {mrbase::grid::SEGMENT, static_cast<std::uint32_t>(lines_.size())},
        {mrbase::grid::POINT, static_cast<std::uint32_t>(vertices_.size())}});
    incidence_ = std::make_unique<Incidence>(vertices_.size(), lines_, endVertices);
}

std::vector<hybrid::Intersection> CurveGrid::acceptedSides_(const PlateFactory& factory,
                                                            const hybrid::EdgeSubset& edges, bool boundaryOnly)
{
    // Sides are not merged here: each accepted side becomes its own line, even if another one lies
    // on the same edge.
    const hybrid::GridView view = factory.leafView();
    std::vector<Intersection> sides;
    for (const hybrid::Element& element : view.leafLevel().elements)
        for (const Intersection& side : hybrid::intersections(view, element))
            if ((!boundaryOnly || side.onBoundary) && edges.contains(side))
                sides.push_back(side);
    return sides;
}

std::vector<std::int32_t> CurveGrid::createVertices_(const hybrid::Level& level, const std::vector<Intersection>& sides)
{
    // Holds marks first and curve indices afterwards. With five nodes of which 1 and 4 are used,
    // (-1, 1, -1, -1, 1) becomes (-1, 0, -1, -1, 1).
    std::vector<std::int32_t> vertexOfNode(level.nodes.size(), -1);
    for (const Intersection& side : sides)
        for (std::int32_t node : nodesOf(side))
            vertexOfNode[static_cast<std::size_t>(node)] = 1;
    std::int32_t next = 0;
    for (std::int32_t& mark : vertexOfNode)
        mark = mark == 1 ? next++ : -1;
    vertices_.reserve(static_cast<std::size_t>(next));
    // Lines find a vertex by using its index as a position in vertices_, so the nodes have to be
    // visited in ascending index order.
    for (const hybrid::Node& node : level.nodes) {
        const std::int32_t index = vertexOfNode[static_cast<std::size_t>(node.index)];
        if (index >= 0)
            vertices_.push_back({index, node.coordinates});
    }
    return vertexOfNode;
}

void CurveGrid::createLines_(const std::vector<Intersection>& sides, const std::vector<std::int32_t>& vertexOfNode,
                             LookupContainer& lookup)
{
    const auto vertexAt = [&](std::int32_t node) {
        return &vertices_[static_cast<std::size_t>(vertexOfNode[static_cast<std::size_t>(node)])];
    };
    // Required for correctness, not just speed: lookup entries keep the address of each new line,
    // and growth of the vector would invalidate them.
    lines_.reserve(sides.size());
    lookup.reserve(sides.size());
    for (const Intersection& side : sides) {
        const std::vector<std::int32_t>& nodes = nodesOf(side);
        // Comes before the direct access to nodes[0] and nodes[1] and limits the type computed
        // below to three values.
        if (nodes.size() < 2 || nodes.size() > 4)
            throw std::runtime_error("Are trying p-FEM? ");
        std::vector<double> coordinates;
        for (std::int32_t node : nodes) {
            coordinates.push_back(vertexAt(node)->coordinates.x());
            coordinates.push_back(vertexAt(node)->coordinates.y());
        }
        // Relies on Segment2, Segment3 and Segment4 being consecutive enumerators: 3 nodes give
        // Segment2 + 1.
        const auto type = static_cast<mrbase::grid::ElementType>(mrbase::grid::Segment2 + nodes.size() - 2);
        // Only the first two nodes become end vertices; further nodes enter the line through its
        // geometry, whose coordinates alternate x and y.
        lines_.push_back({{vertexAt(nodes[0]), vertexAt(nodes[1])}, static_cast<std::int32_t>(lines_.size()),
                          vomra2::grid::LineGeometry(type, std::move(coordinates))});
        lookup.append({side.insideLocalEdge, side.inside, &lines_.back()});
    }
}

} // namespace vomra2mr::grid::spacecurve
