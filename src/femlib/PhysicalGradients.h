#ifndef QUARIX_FEMLIB_PHYSICALGRADIENTS_H
#define QUARIX_FEMLIB_PHYSICALGRADIENTS_H

#include "femlib/GeometryMaps.h"

#include <Eigen/Core>

#include <array>

namespace vomra2::fe {

// Values of n functions at m points: column q holds the n values at point q.
template <int n, int m>
using ValueTable = Eigen::Matrix<double, n, m>;

// Gradients of n functions at m points: entry q, column k is the gradient of function k at
// point q, (d/dxi, d/deta) for reference gradients and (d/dx, d/dy) for physical ones.
template <int n, int m>
using GradientTable = std::array<Eigen::Matrix<double, 2, n>, m>;

// Applies the transposed inverse of the Jacobian at each point to the reference gradients
// at the same point. A zero determinant gives infinite or NaN gradients.
template <int n, int m>
GradientTable<n, m> physicalGradients(const grid::JacobianBlock<m>& jacobians, const GradientTable<n, m>& reference)
{
    GradientTable<n, m> physical;
    for (std::size_t q = 0; q < static_cast<std::size_t>(m); ++q) {
        const grid::Jacobian& j = jacobians[q];
        const double inverseDeterminant = 1.0 / grid::jacobianDeterminant(j);
        for (int k = 0; k < n; ++k) {
            const double gxi = reference[q](0, k);
            const double geta = reference[q](1, k);
            physical[q](0, k) = (j(1, 1) * gxi - j(1, 0) * geta) * inverseDeterminant;
            physical[q](1, k) = (j(0, 0) * geta - j(0, 1) * gxi) * inverseDeterminant;
        }
    }
    return physical;
}

// The Quad9 gradients at the nine points of the 3x3 rule; the Jacobians belong to the same
// points in the same order.
GradientTable<9, 9> physicalGradientsQuad9(const grid::JacobianBlock<9>& jacobians,
                                           const GradientTable<9, 9>& reference);

} // namespace vomra2::fe

#endif
