#ifndef QUARIX_ANALYSIS_BOUNDARYEDGE_H
#define QUARIX_ANALYSIS_BOUNDARYEDGE_H

#include <Eigen/Core>

namespace zeb::fem {

// One element side on a boundary, given by its two ends in the element's
// local coordinates: first the end with the larger coordinate along the
// boundary, then the end with the smaller one.
struct BoundaryEdge
{
    Eigen::Vector2d first;
    Eigen::Vector2d second;
    int element;
};

} // namespace zeb::fem

#endif
