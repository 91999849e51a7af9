/*
 * Builds the line mass matrix as a sum of symmetric rank-one 3 x 3 terms, one per Gauss point.
 */
#include "femlib/LineMass.h"

#include "femlib/FEBasis.h"
#include "femlib/GeometryMaps.h"
#include "femlib/QuadratureData.h"

namespace vomra2mr::karvel::plate {

Eigen::Matrix3d lineMassMatrix(double coefficient, const vomra2mr::grid::spacecurve::Line& line)
{
    const auto* rule = vomra2::quad::QuadratureData<1, 4>::instance();
    const auto tangents =
        vomra2::grid::lineTangentsAtGauss4(line.geometry, rule->points);
    const auto& basis = vomra2::fe::lineBasisAtGauss4(rule->points);
    Eigen::Matrix3d mass = Eigen::Matrix3d::Zero();
    // The tangent's length converts ds to physical length: a straight, evenly spaced line of
    // length 6 gives 3 at each point.
    for (int i = 0; i < 4; ++i)
        mass += (coefficient * tangents.col(i).norm() * rule->weights(i)) * basis.col(i) * basis.col(i).transpose();
    return rule->scale * mass;
}

} // namespace vomra2mr::karvel::plate
