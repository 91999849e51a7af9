/*
 * Computes the centre of a boundary line by mapping s = 0, and its length by summing the length
 * element over the 3-point Gauss rule. The straight case needs only the two end nodes, while the
 * curved case evaluates a tangent per point.
 */
#include "femlib/LineMeasures.h"

#include "femlib/GeometryMaps.h"
#include "femlib/QuadratureData.h"

namespace vomra2::grid {

Eigen::Vector2d lineCenter(const LineGeometry& geometry)
{
    return mapLinePoints<1>(geometry.type(), geometry.coordinates(), Eigen::Matrix<double, 1, 1>(0.0));
}

Eigen::Matrix<double, 1, 1> straightLineLength(const double* coordinates)
{
    const auto* rule = quad::QuadratureData<1, 3>::instance();
    const Eigen::Vector2d p0(coordinates[0], coordinates[1]);
    const Eigen::Vector2d p1(coordinates[2], coordinates[3]);
    // Constant along the line: (0, 0) to (6, 8) gives 5, and the weights, which sum to 2, make it
    // 10.
    const double speed = (0.5 * p1 - 0.5 * p0).norm();
    double length = 0.0;
    for (int k = 0; k < 3; ++k)
        length += rule->weights(k) * speed * rule->scale;
    return Eigen::Matrix<double, 1, 1>(length);
}

double curvedLineLength(mrbase::grid::ElementType type, const double* coordinates)
{
    // Needed because lineTangents would also accept a Segment2.
    if (type != mrbase::grid::Segment3 && type != mrbase::grid::Segment4)
        reachedEndOfTypelist();
    const auto* rule = quad::QuadratureData<1, 3>::instance();
    const PointBlock<3> tangents = lineTangents<3>(type, coordinates, rule->points);
    double length = 0.0;
    for (int k = 0; k < 3; ++k)
        length += rule->weights(k) * tangents.col(k).norm() * rule->scale;
    return length;
}

} // namespace vomra2::grid
