#ifndef QUARIX_FEMLIB_LINEMASS_H
#define QUARIX_FEMLIB_LINEMASS_H

#include "vomra2/grid/CurveLine.h"

#include <Eigen/Core>

namespace vomra2mr::karvel::plate {

// The mass matrix of the quadratic line basis (nodes s = -1, 1, 0) on one boundary line,
// weighted by the constant coefficient a: a * integral of N N^T over the line, by the 4-point
// Gauss rule. A straight line of length L gives a L / 30 [[4, -1, 2], [-1, 4, 2], [2, 2, 16]].
Eigen::Matrix3d lineMassMatrix(double coefficient, const vomra2mr::grid::spacecurve::Line& line);

} // namespace vomra2mr::karvel::plate

#endif
