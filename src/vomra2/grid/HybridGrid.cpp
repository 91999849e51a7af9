/*
 * Builds the whole grid in its constructor: the proxy is validated, renumbered if its vertices do
 * not come first, compacted, and then turned into node, edge and element records. The entity
 * counts, index set and intersections are derived from the finished records. The records point at
 * each other, so the order in which they are created matters as much as their number.
 */
#include "vomra2/grid/HybridGrid.h"

#include "vomra2/grid/CompactGridProxy.h"
#include "vomra2/grid/Connectivity.h"
#include "vomra2/grid/ConnectivityHandler.h"
#include "vomra2/grid/ElementIterator.h"
#include "vomra2/grid/EntityCreation.h"
#include "vomra2/grid/NodeRenumbering.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace vomra2::volume2dGrid::hybrid {

namespace {

namespace proxy = vomra2::grid::proxy;
using mrbase::grid::ElementType;

[[noreturn]] void rejectProxy(const std::string& reason)
{
    throw std::runtime_error("vol2d::hybrid::Grid::initializeFromProxy_: " + reason);
}

void validateElement(const proxy::GridProxy& grid, std::uint64_t k)
{
    const std::uint64_t type = grid.types[k];
    // The type is checked before anything else because the node count looked up from it sets how
    // far the checks below read.
    if (type < mrbase::grid::Tria3 || type > mrbase::grid::Quad16)
        rejectProxy("Element " + std::to_string(k) + " has the type " + std::to_string(type)
                    + ", which is neither a triangle nor a quadrilateral!");
    // Node lists must be packed without gaps: after a Tria3 at offset 0 the next list has to start
    // at 3. The type of element k - 1 is already known to be valid, because elements are checked
    // in ascending order.
    if (k > 0 && grid.offsets[k] != grid.offsets[k - 1] + mrbase::grid::numberOfNodesOf(grid.types[k - 1]))
        rejectProxy("The node list of element " + std::to_string(k) + " does not follow the one of element "
                    + std::to_string(k - 1) + "!");
    for (std::uint64_t node : proxy::nodeRange(k, grid))
        if (node >= grid.numNodes)
            rejectProxy("Element " + std::to_string(k) + " refers to node " + std::to_string(node)
                        + ", but the proxy has " + std::to_string(grid.numNodes) + " nodes!");
}

// Everything the construction reads must be in range before it reads it.
void validateProxy(const proxy::GridProxy& grid)
{
    if (proxy::isEmpty(grid))
        throw std::runtime_error("vol2d::hybrid::Grid::initializeFromProxy_::Empty proxy!");
    if (grid.dim != 2)
        throw std::runtime_error("Connectivity::create: Dimensions do not fit!");
    // createEntities_ reads the first two coordinates of each node and ignores further ones.
    if (grid.worldDim < 2)
        rejectProxy("A node needs two coordinates, the proxy gives " + std::to_string(grid.worldDim) + "!");
    // This comes before the loop, which reads the types, offsets and connectivity.
    if (grid.coordinates == nullptr || grid.types == nullptr || grid.offsets == nullptr
        || grid.connectivity == nullptr)
        rejectProxy("The proxy lacks one of its arrays!");
    for (std::uint64_t k = 0; k < grid.numElements; ++k)
        validateElement(grid, k);
}

// The POINT count covers all geometry nodes, not just the corners, so for grids above first order
// it exceeds numVertices(). A shape that does not occur gets no entry in the map.
Grid::EntityCounts countEntities(const Level& level)
{
    Grid::EntityCounts counts;
    counts[mrbase::grid::POINT] = static_cast<std::uint32_t>(level.nodes.size());
    counts[mrbase::grid::SEGMENT] = static_cast<std::uint32_t>(level.edges.size());
    for (const Element& element : level.elements)
        ++counts[mrbase::grid::referenceElementTypeOf(element.type)];
    return counts;
}

} // namespace

Grid::Grid(const proxy::GridProxy& proxy, double scale)
{
    // The level must exist first, since createEntities_ fills levels_.back(). The steps after it
    // read the filled level, and the index set also needs the counts.
    levels_.push_back(std::make_unique<Level>());
    initializeFromProxy_(proxy, scale);
    entityCounts_.push_back(countEntities(leafLevel()));
    leafIndexSet_ = std::make_unique<LeafIndexSet>(entityCounts_.back());
    leafIntersections_ =
        std::make_unique<LeafIntersectionSet>(leafLevel().edges.size(), leafLevel().elements, edgeIndices);
    levelStorage_ = std::make_unique<LevelStorage>(LevelStorage{levels_.front().get()});
}

GridView Grid::leafView() const
{
    return {this, 0, leafIndexSet_.get(), leafIntersections_.get()};
}

void Grid::initializeFromProxy_(const proxy::GridProxy& source, double scale)
{
    validateProxy(source);
    // Copies only the pointers and sizes, so the caller's arrays stay untouched when two of the
    // pointers are redirected below.
    proxy::GridProxy vertexFirst = source;
    std::vector<std::uint64_t> connectivity;
    std::vector<double> coordinates;
    // Mixed approximation orders already throw here, before any record is created.
    const bool ordered = proxy::verticesFirst(source);
    std::uint64_t vertexCount = 0;
    if (!ordered) {
        const proxy::NodeRenumbering renumbering = proxy::renumberVerticesFirst(source);
        connectivity = proxy::renumberConnectivity(source, renumbering);
        coordinates = proxy::renumberCoordinates(source, renumbering);
        // Types and offsets still come from the source, so the renumbered connectivity must keep
        // each node list at its old position. The two vectors are declared outside this block
        // because the proxy points into them until the records are built.
        vertexFirst.connectivity = connectivity.data();
        vertexFirst.coordinates = coordinates.data();
        vertexCount = renumbering.numVertices;
    }
    const proxy::CompactGridProxy compact(vertexFirst);
    // Counted after compaction, so that nodes no element uses are not counted.
    vertexCounts_.push_back(static_cast<std::uint32_t>(ordered ? proxy::numVertices(compact) : vertexCount));
    createEntities_(compact, scale);
}

// Creates nodes, then edges, then elements, because each kind of record refers to those made
// before it. Edges are described by a proxy of their own, one dimension lower, which shares the
// node numbers and coordinates of the grid.
void Grid::createEntities_(const proxy::GridProxy& grid, double scale)
{
    // The connectivity is released as soon as the handler holds its edges.
    const vomra2::grid::ConnectivityHandler handler(vomra2::grid::Connectivity::create(grid), grid, 1);
    // The edge arrays belong to the handler, which therefore has to outlive this proxy.
    const proxy::GridProxy edgeProxy{grid.worldDim,          grid.dim - 1,
                                     handler.types().size(), grid.numNodes,
                                     grid.coordinates,       handler.types().data(),
                                     handler.offsets().data(), handler.connectivity().data()};
    Level& level = *levels_.back();
    // The three reserves must match the loops below: a reallocation would leave the node and edge
    // pointers held by the elements dangling.
    level.nodes.reserve(grid.numNodes);
    level.edges.reserve(edgeProxy.numElements);
    level.elements.reserve(grid.numElements);
    for (std::uint64_t n = 0; n < grid.numNodes; ++n) {
        const proxy::CoordinateRange point = proxy::coordinateRange(n, grid);
        level.nodes.push_back({static_cast<std::int32_t>(n), Eigen::Vector2d(scale * point[0], scale * point[1])});
    }
    for (std::uint64_t i = 0; i < edgeProxy.numElements; ++i)
        level.edges.push_back(createEdge(static_cast<std::int32_t>(i), proxy::nodeRange(i, edgeProxy), level));
    const EdgeLookup lookup(edgeProxy, grid.numNodes);
    EntityCounts perShape;
    std::vector<const Node*> nodes;
    for (std::uint64_t k = 0; k < grid.numElements; ++k) {
        const auto type = static_cast<ElementType>(proxy::elementType(k, grid));
        nodes.clear();
        for (std::uint64_t node : proxy::nodeRange(k, grid))
            nodes.push_back(&level.nodes[node]);
        // Counts per shape, starting from the map's default of 0: a triangle, a quadrilateral and
        // another triangle get 0, 0 and 1. The index is thus not the position in level.elements.
        const auto index = static_cast<std::int32_t>(perShape[mrbase::grid::referenceElementTypeOf(type)]++);
        level.elements.push_back(createElement(type, index, nodes, edgeProxy, lookup, level.edges));
    }
}

} // namespace vomra2::volume2dGrid::hybrid
