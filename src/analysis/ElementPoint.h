#ifndef QUARIX_ANALYSIS_ELEMENTPOINT_H
#define QUARIX_ANALYSIS_ELEMENTPOINT_H

#include <Eigen/Core>

namespace zeb::fem {

// A point of the slab given by the element that holds it and its local
// coordinates (xi, eta) in that element's unit square.
struct ElementPoint
{
    Eigen::Vector2d local;
    int element;
};

} // namespace zeb::fem

#endif
