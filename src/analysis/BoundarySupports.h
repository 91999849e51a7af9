#ifndef QUARIX_ANALYSIS_BOUNDARYSUPPORTS_H
#define QUARIX_ANALYSIS_BOUNDARYSUPPORTS_H

#include "analysis/AnalysisInput.h"
#include "analysis/Grid.h"
#include "femlib/Boundary.h"
#include "femlib/PlateSpace.h"

#include <Eigen/Core>

#include <memory>
#include <vector>

namespace zeb::fem {

// The spring supports along the slab's boundaries: per entry of the input's
// spring list a boundary object over the plate space when the list is not
// empty, the ends of its connector intervals along its tangent axis and the
// spring pair of every interval.
class BoundarySupports
{
public:
    using Boundary = vomra2mr::karvel::plate::Boundary<vomra2mr::karvel::plate::PlateSpace>;
    using Line = vomra2mr::grid::spacecurve::Line;

    // Builds a soft-supported boundary (kinds 2, 2) over the grid's clamped
    // edges for every boundary with springs. The interval ends of boundary b
    // run from the grid's interval origin: end[0] = origin + L0, end[i] =
    // end[i - 1] + Li. The grid, the space and the input must outlive the
    // supports. Throws the grid's errors for a boundary it cannot support.
    BoundarySupports(const Grid& grid, const vomra2mr::karvel::plate::PlateSpace& space, const AnalysisInput& input);

    // The number of entries of the spring list.
    unsigned int size() const;
    // Null for an unsupported boundary.
    const Boundary* boundary(unsigned int b) const;
    // The coordinate along which boundary b runs (0 = x, 1 = y).
    unsigned int tangentAxis(unsigned int b) const;
    // The unit vector of the tangent axis.
    Eigen::Vector2d tangentDirection(unsigned int b) const;
    const std::vector<double>& intervalLengths(unsigned int b) const;
    const std::vector<SpringPair>& springs(unsigned int b) const;
    // The interval of boundary b that holds the centre of a line of its
    // curve; std::runtime_error "Failed to find x =..." beyond the last.
    unsigned int intervalOf(unsigned int b, const Line& line) const;
    // The springs of interval j on (w, alpha, beta): kt on w and kr on the
    // rotation about the tangent, component 1 + tangent axis.
    Eigen::Vector3d springVector(unsigned int b, unsigned int j) const;

private:
    const AnalysisInput& input_;
    std::vector<std::shared_ptr<const Boundary>> boundaries_;
    std::vector<unsigned int> axes_;
    std::vector<std::vector<double>> intervalEnds_;
};

} // namespace zeb::fem

#endif
