#ifndef QUARIX_TESTS_VOMRA2_GRID_CURVEFIXTURE_H
#define QUARIX_TESTS_VOMRA2_GRID_CURVEFIXTURE_H

#include "vomra2/grid/CurveGrid.h"
#include "vomra2/grid/EdgeSubset.h"
#include "vomra2/grid/SpaceFixture.h"

#include <memory>
#include <vector>

namespace quarix::test {

using Sides = std::vector<vomra2::volume2dGrid::hybrid::ElementEdge>;

// Local edge 0 of the first n elements: the bottom row of a quads() mesh.
inline Sides bottomSides(int n)
{
    Sides sides;
    for (int k = 0; k < n; ++k)
        sides.push_back({0, k});
    return sides;
}

// A boundary curve grid over selected sides of a plate grid.
struct CurveFixture {
    CurveFixture(const GridFixture& plate, const MeshFixture& mesh, const Sides& sides, bool boundaryOnly = true)
        : subset(mesh.proxy(), sides),
          grid(std::make_shared<const vomra2mr::grid::spacecurve::CurveGrid>(plate.factory, lookup, subset,
                                                                             boundaryOnly)),
          factory(grid)
    {
    }

    const vomra2mr::grid::spacecurve::Line& line(std::size_t k) const { return grid->lines()[k]; }

    vomra2::volume2dGrid::hybrid::EdgeSubset subset;
    vomra2mr::grid::spacecurve::LookupContainer lookup;
    std::shared_ptr<const vomra2mr::grid::spacecurve::CurveGrid> grid;
    vomra2mr::grid::spacecurve::GridViewFactory factory;
};

} // namespace quarix::test

#endif
