/*
 * Builds a soft boundary object on the plate space for each input boundary that has springs, and
 * answers queries about its axis, intervals and springs. The constructor fills three arrays that
 * share the boundary number as index; the queries then read only these and the referenced input. A
 * boundary without springs keeps a null object, axis 0 and an empty list of ends, so a null
 * boundary(b) tells that the axis and ends carry no meaning.
 */
#include "analysis/BoundarySupports.h"

#include "analysis/FindInterval.h"
#include "femlib/LineMeasures.h"

#include <tuple>

namespace zeb::fem {
namespace {

// The plate is held by springs only: soft deflection and soft rotation.
constexpr vomra2mr::karvel::plate::SupportCondition softSupport{2, 2};

std::vector<vomra2::volume2dGrid::hybrid::ElementEdge> sidesOf(const std::vector<ClampedEdge>& edges)
{
    std::vector<vomra2::volume2dGrid::hybrid::ElementEdge> sides;
    for (const ClampedEdge& edge : edges) {
        sides.push_back({edge.edge, edge.element});
    }
    return sides;
}

std::vector<double> endsOf(double origin, const std::vector<double>& lengths)
{
    std::vector<double> ends;
    double end = origin;
    for (const double length : lengths) {
        // A running sum, so origin 1.0 with lengths 2.0 and 0.5 gives the ends 3.0 and 3.5; the
        // origin itself is not stored.
        end += length;
        ends.push_back(end);
    }
    return ends;
}

} // namespace

BoundarySupports::BoundarySupports(
    const Grid& grid, const vomra2mr::karvel::plate::PlateSpace& space, const AnalysisInput& input)
    : input_(input)
    , boundaries_(input.springs.size())
    , axes_(input.springs.size(), 0)
    , intervalEnds_(input.springs.size())
{
    for (unsigned int b = 0; b < size(); ++b) {
        if (input.springs[b].empty()) {
            continue;
        }
        boundaries_[b] =
            std::make_shared<const Boundary>(space, grid.proxy(), sidesOf(grid.clampedEdges(b)), softSupport);
        axes_[b] = grid.tangentAxis(b);
        intervalEnds_[b] = endsOf(grid.intervalOrigin(b), input.intervalLengths[b]);
    }
}

unsigned int BoundarySupports::size() const
{
    return static_cast<unsigned int>(boundaries_.size());
}

const BoundarySupports::Boundary* BoundarySupports::boundary(unsigned int b) const
{
    return boundaries_[b].get();
}

unsigned int BoundarySupports::tangentAxis(unsigned int b) const
{
    return axes_[b];
}

Eigen::Vector2d BoundarySupports::tangentDirection(unsigned int b) const
{
    return axes_[b] == 0 ? Eigen::Vector2d(1.0, 0.0) : Eigen::Vector2d(0.0, 1.0);
}

const std::vector<double>& BoundarySupports::intervalLengths(unsigned int b) const
{
    return input_.intervalLengths[b];
}

const std::vector<SpringPair>& BoundarySupports::springs(unsigned int b) const
{
    return input_.springs[b];
}

unsigned int BoundarySupports::intervalOf(unsigned int b, const Line& line) const
{
    // The centre is measured along the same axis as the ends were summed, as an absolute grid
    // coordinate and not as a distance from the interval origin.
    return findInterval(intervalEnds_, vomra2::grid::lineCenter(line.geometry)(axes_[b]), b);
}

Eigen::Vector3d BoundarySupports::springVector(unsigned int b, unsigned int j) const
{
    const auto [kt, kr] = input_.springs[b][j];
    Eigen::Vector3d v(kt, 0.0, 0.0);
    // Index 0 is w, so axis 0 puts kr at index 1 and axis 1 at index 2: kt = 100, kr = 5 on axis 1
    // gives (100, 0, 5).
    v(1 + axes_[b]) = kr;
    return v;
}

} // namespace zeb::fem
