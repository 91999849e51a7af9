/*
 * Gathers the nine coefficients of one boundary line from a vector over the whole space, then
 * interpolates them at a local coordinate. Both functions rely on one layout, three components per
 * node with the nodes in basis order, so the result of lineCoefficients can go straight into
 * evaluateOnLine.
 */
#include "femlib/LineEvaluation.h"

#include "femlib/FeFunction.h"

namespace vomra2addon::fe {

Eigen::Matrix<double, 9, 1> lineCoefficients(const vomra2mr::grid::spacecurve::Line& line,
                                             const CurveFeSpace<3>& space, const Eigen::VectorXd& coefficients)
{
    // Comes first because the loop below indexes the vector by dof.
    detail::checkCoefficientCount(coefficients.size(), space.numDofs());
    const auto row = space.row(line);
    Eigen::Matrix<double, 9, 1> local;
    for (std::size_t j = 0; j < 9; ++j)
        local(static_cast<Eigen::Index>(j)) = row[j] < 0 ? 0.0 : coefficients(row[j]);
    return local;
}

Eigen::Vector3d evaluateOnLine(const vomra2mr::grid::spacecurve::Line&, double s,
                               const Eigen::Matrix<double, 9, 1>& coefficients)
{
    // At s = 0.5 the three values are -0.125, 0.375 and 0.75; they sum to 1.
    const double n0 = (s - 1.0) * 0.5 * s;
    const double n1 = (s + 1.0) * 0.5 * s;
    const double n2 = 1.0 - s * s;
    Eigen::Vector3d value = Eigen::Vector3d::Zero();
    value += n0 * coefficients.segment<3>(0);
    value += n1 * coefficients.segment<3>(3);
    value += n2 * coefficients.segment<3>(6);
    return value;
}

} // namespace vomra2addon::fe
