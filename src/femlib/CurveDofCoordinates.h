#ifndef QUARIX_FEMLIB_CURVEDOFCOORDINATES_H
#define QUARIX_FEMLIB_CURVEDOFCOORDINATES_H

#include "vomra2/grid/CurveFeSpace.h"
#include "vomra2/grid/CurveLine.h"

#include <Eigen/Core>

namespace vomra2::fe {

// The physical positions of a line's three dof nodes, column j = node j: its geometry at
// s = -1, 1 and 0 (start, end, middle).
Eigen::Matrix<double, 2, 3> lineDofNodes(const vomra2mr::grid::spacecurve::Line& line);

} // namespace vomra2::fe

namespace vomra2addon::fe {

// One entry per dof of the two-component curve space: x at the first dof of a dof node, y at
// the second.
Eigen::VectorXd curveDofCoordinates(const CurveFeSpace<2>& space);

} // namespace vomra2addon::fe

#endif
