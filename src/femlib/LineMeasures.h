#ifndef QUARIX_FEMLIB_LINEMEASURES_H
#define QUARIX_FEMLIB_LINEMEASURES_H

#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/GeometryStorage.h"

#include <Eigen/Core>

// Centre and length of a boundary line. A line geometry is its element type and its node
// coordinates (x0, y0, x1, y1, ...), end nodes first. Types outside the ones each operation
// names end the program with the fatal typelist assertion.
namespace vomra2::grid {

// The point at s = 0: the midpoint of a Segment2, the middle node of a Segment3, the cubic
// geometry at s = 0 of a Segment4.
Eigen::Vector2d lineCenter(const LineGeometry& geometry);

// |P1 - P0| of the first two nodes, summed over the 3-point Gauss rule, as a 1 x 1 matrix.
Eigen::Matrix<double, 1, 1> straightLineLength(const double* coordinates);

// The length of a Segment3 or Segment4 by the 3-point Gauss rule over the length element;
// exact for a straight line with evenly spaced nodes, an approximation of the arc length of
// a curved one.
double curvedLineLength(mrbase::grid::ElementType type, const double* coordinates);

} // namespace vomra2::grid

#endif
