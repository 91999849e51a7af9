#ifndef QUARIX_VOMRA2_GRID_HYBRIDGRID_H
#define QUARIX_VOMRA2_GRID_HYBRIDGRID_H

#include "vomra2/grid/GridProxy.h"
#include "vomra2/grid/HybridGridView.h"
#include "vomra2/grid/HybridLevel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vomra2::volume2dGrid::hybrid {

// The two-dimensional grid of triangles and quadrilaterals of one geometric
// order (1 to 3), built once from a grid proxy and read-only afterwards. It
// has one level, which is its leaf.
//
// Numbering, on which every later numbering stands:
// - nodes: vertices first; a proxy whose vertices come first and whose nodes
//   are all used keeps its numbers, otherwise vertices and then the other
//   nodes keep their relative order and unused nodes are dropped;
// - edges: ascending by their sorted node numbers ((smaller, larger) vertex
//   for first-order grids);
// - elements: proxy order, `index` counted per reference shape.
class Grid
{
public:
    using EntityCounts = std::map<mrbase::grid::ReferenceElementType, std::uint32_t>;

    // Node coordinates are multiplied by `scale`; the proxy is only read.
    // Throws std::runtime_error for an empty proxy
    // ("vol2d::hybrid::Grid::initializeFromProxy_::Empty proxy!"), a proxy
    // whose dim is not 2 ("Connectivity::create: Dimensions do not fit!"), and
    // a proxy that is not well formed (fewer than two coordinates per node,
    // missing arrays, element types other than Tria3..Quad16, node lists that
    // are not contiguous, node numbers not below numNodes), as well as for
    // mixed orders and edges that do not match.
    Grid(const vomra2::grid::proxy::GridProxy& proxy, double scale);
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    GridView leafView() const;
    const Level& leafLevel() const { return *levels_.back(); }
    std::uint32_t numVertices() const { return vertexCounts_.back(); }
    const EntityCounts& entityCounts() const { return entityCounts_.back(); }

    // Gives the boundary curve grid the level whose node records it reads.
    struct LevelStorage {
        const Level* level;
    };
    const LevelStorage& levelStorage() const { return *levelStorage_; }

private:
    void initializeFromProxy_(const vomra2::grid::proxy::GridProxy& proxy, double scale);
    void createEntities_(const vomra2::grid::proxy::GridProxy& proxy, double scale);

    // Destroyed in reverse order: storage handle, intersections, index set,
    // counts, level, vertex counts.
    std::vector<std::uint32_t> vertexCounts_;
    std::vector<std::unique_ptr<Level>> levels_;
    std::vector<EntityCounts> entityCounts_;
    std::unique_ptr<LeafIndexSet> leafIndexSet_;
    std::unique_ptr<LeafIntersectionSet> leafIntersections_;
    std::unique_ptr<LevelStorage> levelStorage_;
};

} // namespace vomra2::volume2dGrid::hybrid

#endif
