#ifndef QUARIX_FEMLIB_SHAPEFUNCTIONS_H
#define QUARIX_FEMLIB_SHAPEFUNCTIONS_H

#include "femlib/QuadrilateralShapes.h"
#include "femlib/SegmentShapes.h"
#include "femlib/TriangleShapes.h"

#include <Eigen/Core>

// Shape functions of one geometry type (a struct of vomra2::grid::shape) at a fixed set of m
// reference points; m = 1 is the one-point form. All sizes are fixed, so nothing allocates.
namespace vomra2::grid {

// A reference point: s on a segment, (xi, eta) on a surface.
template <class Shape>
using ReferencePoint = Eigen::Matrix<double, Shape::dimension, 1>;

// m reference points, column j is point j.
template <class Shape, int m>
using ReferencePoints = Eigen::Matrix<double, Shape::dimension, m>;

namespace detail {

template <class Shape>
typename Shape::Values valuesAt(const ReferencePoint<Shape>& point)
{
    if constexpr (Shape::dimension == 1)
        return Shape::values(point(0));
    else
        return Shape::values(point(0), point(1));
}

template <class Shape>
typename Shape::Derivatives derivativesAt(const ReferencePoint<Shape>& point)
{
    if constexpr (Shape::dimension == 1)
        return Shape::derivatives(point(0));
    else
        return Shape::derivatives(point(0), point(1));
}

} // namespace detail

// n x m table: column j holds the n values at point j.
template <class Shape, int m>
Eigen::Matrix<double, Shape::numNodes, m> shapeValues(const ReferencePoints<Shape, m>& points)
{
    Eigen::Matrix<double, Shape::numNodes, m> table;
    for (int j = 0; j < m; ++j)
        table.col(j) = detail::valuesAt<Shape>(points.col(j));
    return table;
}

// n x (d m) table: the d columns from d j on hold the derivative block of point j.
template <class Shape, int m>
Eigen::Matrix<double, Shape::numNodes, Shape::dimension * m> shapeDerivatives(const ReferencePoints<Shape, m>& points)
{
    constexpr int d = Shape::dimension;
    Eigen::Matrix<double, Shape::numNodes, d * m> table;
    for (int j = 0; j < m; ++j)
        table.template middleCols<d>(d * j) = detail::derivativesAt<Shape>(points.col(j));
    return table;
}

} // namespace vomra2::grid

#endif
