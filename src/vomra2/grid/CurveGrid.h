#ifndef QUARIX_VOMRA2_GRID_CURVEGRID_H
#define QUARIX_VOMRA2_GRID_CURVEGRID_H

#include "vomra2/grid/CurveLine.h"
#include "vomra2/grid/EdgeSubset.h"
#include "vomra2/grid/GridViewFactory.h"
#include "vomra2/grid/HybridGrid.h"
#include "vomra2/grid/IndexSet.h"
#include "vomra2/grid/IntersectionSet.h"
#include "vomra2/grid/LookupContainer.h"

#include <memory>
#include <vector>

namespace vomra2mr::grid::spacecurve {

template <class Traits>
class Grid;

template <int dimworld>
struct GridTraits {
    using GridType = Grid<GridTraits<dimworld>>;
};

struct ViewTraits {
    using GridTraits = spacecurve::GridTraits<2>;
};

using CurveGrid = Grid<GridTraits<2>>;
using IndexSet = vomra2::IndexSet<ViewTraits>;
// Per curve vertex the lines that have it as an end vertex, in line order.
using Incidence = vomra2::grid::IntersectionSet<Line>;

// What the curve spaces number: the grid, its counts (SEGMENT: lines, POINT:
// vertices) and its vertex-to-line incidence.
struct GridView {
    const CurveGrid* grid;
    const IndexSet* indexSet;
    const Incidence* incidence;
};

// Shares a curve grid with the spaces built over it.
using GridViewFactory = uvo::grids::utils::GridViewFactory<CurveGrid, 1>;

// A one-dimensional grid along selected element sides of a hybrid grid: one
// line per accepted intersection, in the order (plate element storage order,
// local edge order), and one curve vertex per plate node on an accepted side,
// in plate node order (mid-edge nodes of a higher-order grid included; only
// end vertices belong to lines). Built once, never changed; hold it in a
// shared pointer.
template <>
class Grid<GridTraits<2>>
{
public:
    using PlateFactory = uvo::grids::utils::GridViewFactory<vomra2::volume2dGrid::hybrid::Grid, 2>;

    // Accepts every intersection that `edges` contains and, with
    // boundaryOnly, lies on the plate grid's boundary; appends one entry per
    // line to `lookup` and sorts it. std::runtime_error "Are trying p-FEM? "
    // for a side with other than 2 to 4 nodes; failures of the intersections
    // and of the edge subset propagate.
    Grid(const PlateFactory& factory, LookupContainer& lookup, const vomra2::volume2dGrid::hybrid::EdgeSubset& edges,
         bool boundaryOnly);
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    GridView leafView() const { return {this, indexSet_.get(), incidence_.get()}; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Line>& lines() const { return lines_; }
    const IndexSet& indexSet() const { return *indexSet_; }
    const Incidence& incidence() const { return *incidence_; }

private:
    using Intersection = vomra2::volume2dGrid::hybrid::Intersection;

    static std::vector<Intersection> acceptedSides_(const PlateFactory& factory,
                                                    const vomra2::volume2dGrid::hybrid::EdgeSubset& edges,
                                                    bool boundaryOnly);
    // Returns, per plate node, the index of its curve vertex or -1.
    std::vector<std::int32_t> createVertices_(const vomra2::volume2dGrid::hybrid::Level& level,
                                              const std::vector<Intersection>& sides);
    void createLines_(const std::vector<Intersection>& sides, const std::vector<std::int32_t>& vertexOfNode,
                      LookupContainer& lookup);

    std::vector<Vertex> vertices_;
    std::vector<Line> lines_;
    std::unique_ptr<IndexSet> indexSet_;
    std::unique_ptr<Incidence> incidence_;
};

} // namespace vomra2mr::grid::spacecurve

#endif
