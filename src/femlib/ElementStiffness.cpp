#include "femlib/ElementStiffness.h"

#include "femlib/FEBasis.h"
#include "femlib/FixedNotation.h"
#include "femlib/GeometryMaps.h"
#include "femlib/PhysicalGradients.h"
#include "femlib/QuadratureData.h"
#include "vomra2/grid/ApplyUniversal.h"

#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

namespace vomra2mr::karvel::plate {
namespace {

using mrbase::grid::ElementType;

template <int nodes>
using Strains = Eigen::Matrix<double, 6, 3 * nodes>;

template <int nodes>
using Stiffness = Eigen::Matrix<double, 3 * nodes, 3 * nodes>;

// Strain-displacement matrix at one point from the basis values and physical gradients.
template <int nodes>
Strains<nodes> strainDisplacement(const Eigen::Matrix<double, nodes, 1>& values,
                                  const Eigen::Matrix<double, 2, nodes>& gradients)
{
    Strains<nodes> b = Strains<nodes>::Zero();
    for (int n = 0; n < nodes; ++n) {
        const double value = values(n);
        const double nx = gradients(0, n);
        const double ny = gradients(1, n);
        const int w = 3 * n;
        const int alpha = w + 1;
        const int beta = w + 2;
        b(XX, beta) = nx;
        b(YY, alpha) = -ny;
        b(XY, alpha) = -nx;
        b(XY, beta) = ny;
        b(XZ, w) = nx;
        b(XZ, beta) = value;
        b(YZ, w) = ny;
        b(YZ, alpha) = -value;
    }
    return b;
}

// D with the bending rows scaled by t^3/12 and the shear rows by t.
Eigen::Matrix<double, 6, 6> throughThickness(const Eigen::Matrix<double, 6, 6>& d, double t)
{
    const double bending = t * t * t / 12.0;
    Eigen::Matrix<double, 6, 6> scaled = d;
    scaled.row(XX) *= bending;
    scaled.row(YY) *= bending;
    scaled.row(XY) *= bending;
    scaled.row(XZ) *= t;
    scaled.row(YZ) *= t;
    return scaled;
}

[[noreturn]] void throwBadEntry(ElementType type, const double* coordinates)
{
    const Eigen::Vector2d centre = vomra2::grid::elementCenter(type, coordinates);
    throw std::runtime_error("Bad matrix entry for element with center = " + detail::fixedNotation(centre.x()) +
                             ", " + detail::fixedNotation(centre.y()));
}

bool hasNanOrInf(const Stiffness<9>& k)
{
    return vomra2addon::fe::hasNanOrInf27(k);
}

bool hasNanOrInf(const Stiffness<6>& k)
{
    return vomra2addon::fe::hasNanOrInf18(k);
}

// Integrates the element with the rule and the basis tables of its shape; Rule has `nodes`
// points, as many as the basis has functions.
template <int nodes, class Rule>
Eigen::MatrixXd integrate(const Material& material, ElementType type, const double* coordinates, const Rule& rule,
                          const vomra2::fe::ValueTable<nodes, nodes>& values,
                          const vomra2::fe::GradientTable<nodes, nodes>& referenceGradients)
{
    const auto jacobians = vomra2::grid::geometryJacobians<nodes>(type, coordinates, rule.points);
    const auto physicalPoints = vomra2::grid::mapReferencePoints<nodes>(type, coordinates, rule.points);
    const auto gradients = vomra2::fe::physicalGradients<nodes, nodes>(jacobians, referenceGradients);
    Stiffness<nodes> k = Stiffness<nodes>::Zero();
    for (int q = 0; q < nodes; ++q) {
        const auto index = static_cast<std::size_t>(q);
        const Strains<nodes> b = strainDisplacement<nodes>(values.col(q), gradients[index]);
        const double t = (*material.thickness)(physicalPoints.col(q));
        const Eigen::Matrix<double, 3 * nodes, 6> bd = b.transpose() * throughThickness(material.D, t);
        k += ((bd * b) * vomra2::grid::jacobianDeterminant(jacobians[index])) * rule.weights(q);
    }
    if (hasNanOrInf(k))
        throwBadEntry(type, coordinates);
    return rule.scale * k;
}

template <class Matrix>
bool reportNanOrInf(const Matrix& matrix)
{
    for (int i = 0; i < matrix.rows(); ++i)
        for (int j = 0; j < matrix.cols(); ++j)
            if (!std::isfinite(matrix(i, j))) {
                std::cerr << "(" << i << ", " << j << ") = " << matrix(i, j) << " is nan or inf " << std::endl;
                return true;
            }
    return false;
}

} // namespace

Eigen::MatrixXd elementStiffness(const Material& material, ElementType type, const double* coordinates)
{
    return vomra2::helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(type),
        [&] {
            const auto* rule = vomra2::quad::QuadratureData<3, 9>::instance();
            return integrate<9>(material, type, coordinates, *rule, vomra2::fe::basisValuesQuad9(rule->points),
                                vomra2::fe::basisGradientsQuad9(rule->points));
        },
        [&] {
            const auto* rule = vomra2::quad::QuadratureData<2, 6>::instance();
            return integrate<6>(material, type, coordinates, *rule, vomra2::fe::basisValuesTria6(rule->points),
                                vomra2::fe::basisGradientsTria6(rule->points));
        });
}

Eigen::MatrixXd elementStiffness(const Material& material, const vomra2::volume2dGrid::hybrid::Element& element)
{
    return elementStiffness(material, element.geometry.type(), element.geometry.coordinates());
}

} // namespace vomra2mr::karvel::plate

namespace vomra2addon::fe {

bool hasNanOrInf27(const Eigen::Matrix<double, 27, 27>& matrix)
{
    return vomra2mr::karvel::plate::reportNanOrInf(matrix);
}

bool hasNanOrInf18(const Eigen::Matrix<double, 18, 18>& matrix)
{
    return vomra2mr::karvel::plate::reportNanOrInf(matrix);
}

} // namespace vomra2addon::fe
