#ifndef QUARIX_FEMLIB_LINEEVALUATION_H
#define QUARIX_FEMLIB_LINEEVALUATION_H

#include "vomra2/grid/CurveFeSpace.h"
#include "vomra2/grid/CurveLine.h"

#include <Eigen/Core>

// A three-component field along a boundary line, on the quadratic line basis with the nodes
// s = -1 (start), 1 (end) and 0 (middle), whatever the order of the line's geometry:
//   N0 = (s - 1) s / 2,   N1 = (s + 1) s / 2,   N2 = 1 - s^2.
namespace vomra2addon::fe {

// The line's nine coefficients: start (w, alpha, beta), end, middle. A dof outside the
// numbering (negative index) gives 0. The vector holds one value per dof of the space, else
// std::runtime_error "Coefficient vector has not the correct size:<size> != <numDofs>".
Eigen::Matrix<double, 9, 1> lineCoefficients(const vomra2mr::grid::spacecurve::Line& line,
                                             const CurveFeSpace<3>& space, const Eigen::VectorXd& coefficients);

// (w, alpha, beta) at the local coordinate s of the line (any of Segment2 to Segment4, the
// only types a line geometry can have).
Eigen::Vector3d evaluateOnLine(const vomra2mr::grid::spacecurve::Line& line, double s,
                               const Eigen::Matrix<double, 9, 1>& coefficients);

} // namespace vomra2addon::fe

#endif
