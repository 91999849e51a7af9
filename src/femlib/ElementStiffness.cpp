#include "femlib/ElementStiffness.h"

#include "femlib/FEBasis.h"
#include "femlib/FixedNotation.h"
#include "femlib/GeometryMaps.h"
#include "femlib/PhysicalGradients.h"
#include "femlib/QuadratureData.h"
#include "vomra2/grid/ApplyUniversal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vomra2mr::karvel::plate {
namespace {

using mrbase::grid::ElementType;

template <int nodes>
using Stiffness = Eigen::Matrix<double, 3 * nodes, 3 * nodes>;

// k += B^T Dt B det(J) w at one point, with B the strain-displacement matrix of
// the basis values and physical gradients:
//   xx = d(beta)/dx, yy = -d(alpha)/dy, xy = d(beta)/dy - d(alpha)/dx,
//   xz = dw/dx + beta, yz = dw/dy - alpha.
// Each column of B holds two or three non-zeros of six, so the products run
// over those only: the same sums as the dense products, without the zeros.
// Only the lower triangle is summed; the matrix is symmetric.
template <int nodes>
void addPointStiffness(Stiffness<nodes>& k, const Eigen::Matrix<double, nodes, 1>& values,
                       const Eigen::Matrix<double, 2, nodes>& gradients, const Eigen::Matrix<double, 6, 6>& dt,
                       double detJ, double weight)
{
    Eigen::Matrix<double, 3 * nodes, 6> bd; // B^T Dt
    for (int n = 0; n < nodes; ++n) {
        const double value = values(n);
        const double nx = gradients(0, n);
        const double ny = gradients(1, n);
        bd.row(3 * n) = nx * dt.row(XZ) + ny * dt.row(YZ);
        bd.row(3 * n + 1) = (-ny) * dt.row(YY) + (-nx) * dt.row(XY) + (-value) * dt.row(YZ);
        bd.row(3 * n + 2) = nx * dt.row(XX) + ny * dt.row(XY) + value * dt.row(XZ);
    }
    for (int n = 0; n < nodes; ++n) {
        const double value = values(n);
        const double nx = gradients(0, n);
        const double ny = gradients(1, n);
        const auto lower = [&bd](int column, int strain) { return bd.col(strain).tail(3 * nodes - column); };
        k.col(3 * n).tail(3 * nodes - 3 * n) += ((lower(3 * n, XZ) * nx + lower(3 * n, YZ) * ny) * detJ) * weight;
        k.col(3 * n + 1).tail(3 * nodes - 3 * n - 1) +=
            ((lower(3 * n + 1, YY) * (-ny) + lower(3 * n + 1, XY) * (-nx) + lower(3 * n + 1, YZ) * (-value)) * detJ) *
            weight;
        k.col(3 * n + 2).tail(3 * nodes - 3 * n - 2) +=
            ((lower(3 * n + 2, XX) * nx + lower(3 * n + 2, XY) * ny + lower(3 * n + 2, XZ) * value) * detJ) * weight;
    }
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

// The most coordinates of a plane element: Quad16's sixteen nodes.
constexpr std::size_t mostCoordinates = 32;
using Coordinates = std::array<double, mostCoordinates>;

// The coordinates relative to the first node, in the first 2 numberOfNodesOf(type) places.
Coordinates relativeTo(ElementType type, const double* coordinates)
{
    Coordinates relative{};
    const auto count = std::min<std::size_t>(2 * mrbase::grid::numberOfNodesOf(type), mostCoordinates);
    for (std::size_t i = 0; i < count; ++i)
        relative[i] = coordinates[i] - coordinates[i % 2];
    return relative;
}

// The thickness at the element's images of the reference points.
template <int count>
Eigen::Matrix<double, count, 1> thicknessesAt(const Material& material, ElementType type, const double* coordinates,
                                              const vomra2::grid::PointBlock<count>& points)
{
    const auto physicalPoints = vomra2::grid::mapReferencePoints<count>(type, coordinates, points);
    Eigen::Matrix<double, count, 1> thicknesses;
    for (int q = 0; q < count; ++q)
        thicknesses(q) = (*material.thickness)(physicalPoints.col(q));
    return thicknesses;
}

// Integrates the element with the rule and the basis tables of its shape; Rule has `nodes`
// points, as many as the basis has functions. The geometry enters through the coordinates
// relative to the first node alone and the thickness through its values at the points, so
// that two elements equal in both get the same matrix to the last bit (ElementMatrices).
template <int nodes, class Rule>
Eigen::MatrixXd integrate(const Material& material, ElementType type, const double* coordinates, const Rule& rule,
                          const vomra2::fe::ValueTable<nodes, nodes>& values,
                          const vomra2::fe::GradientTable<nodes, nodes>& referenceGradients)
{
    const Coordinates relative = relativeTo(type, coordinates);
    const auto jacobians = vomra2::grid::geometryJacobians<nodes>(type, relative.data(), rule.points);
    const auto gradients = vomra2::fe::physicalGradients<nodes, nodes>(jacobians, referenceGradients);
    const auto thicknesses = thicknessesAt<nodes>(material, type, coordinates, rule.points);
    Stiffness<nodes> k = Stiffness<nodes>::Zero();
    for (int q = 0; q < nodes; ++q) {
        const auto index = static_cast<std::size_t>(q);
        addPointStiffness<nodes>(k, values.col(q), gradients[index], throughThickness(material.D, thicknesses(q)),
                                 vomra2::grid::jacobianDeterminant(jacobians[index]), rule.weights(q));
    }
    for (int j = 1; j < 3 * nodes; ++j)
        for (int i = 0; i < j; ++i)
            k(i, j) = k(j, i);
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

std::vector<double> relativeCoordinates(ElementType type, const double* coordinates)
{
    const Coordinates relative = relativeTo(type, coordinates);
    const auto count = std::min<std::size_t>(2 * mrbase::grid::numberOfNodesOf(type), mostCoordinates);
    return {relative.begin(), relative.begin() + static_cast<std::ptrdiff_t>(count)};
}

Eigen::VectorXd pointThicknesses(const Material& material, ElementType type, const double* coordinates)
{
    return vomra2::helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(type),
        [&]() -> Eigen::VectorXd {
            return thicknessesAt<9>(material, type, coordinates, vomra2::quad::QuadratureData<3, 9>::instance()->points);
        },
        [&]() -> Eigen::VectorXd {
            return thicknessesAt<6>(material, type, coordinates, vomra2::quad::QuadratureData<2, 6>::instance()->points);
        });
}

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
