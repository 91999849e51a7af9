#ifndef QUARIX_POSTPROC_SHELLKINEMATICS_H
#define QUARIX_POSTPROC_SHELLKINEMATICS_H

#include <Eigen/Core>

// The kinematics of a plate element read as a degenerated shell element with n nodes
// (n = 9 on quadrilaterals, 6 on triangles). Node i has a position X_i on the midsurface, a
// thickness t_i, the offset h_i = zeta t_i / 2 of the evaluated height from the midsurface,
// a director n_i and two rotation vectors a_i (rotation beta) and b_i (rotation alpha, taken
// with a minus sign). Its five displacement values are (u_i, v_i, w_i, alpha_i, beta_i), so
//     u(xi, eta, zeta) = sum_i N_i [(u_i, v_i, w_i) + zeta t_i / 2 (beta_i a_i - alpha_i b_i)].
// Every size is fixed: nothing here allocates.
namespace vomra2mr::karvel::plate {

// One value per node: shape-function values N_i, thicknesses t_i, offsets h_i.
template <int n>
using NodeScalars = Eigen::Matrix<double, n, 1>;

// Shape-function derivatives: row i = (dN_i/dxi, dN_i/deta).
template <int n>
using NodeDerivatives = Eigen::Matrix<double, n, 2>;

// One 3-vector per node, column i = node i.
template <int n>
using NodeVectors = Eigen::Matrix<double, 3, n>;

// Maps the 5 n element displacement values, node after node, to the covariant strains
// (e_xixi, e_etaeta, e_zetazeta, g_xieta, g_xizeta, g_etazeta), the shears as engineering
// values.
template <int n>
using CovariantStrainMatrix = Eigen::Matrix<double, 6, 5 * n>;

// Column 0 = sum_i dN_i/dxi v_i, column 1 = sum_i dN_i/deta v_i.
template <int n>
Eigen::Matrix<double, 3, 2> parametricDerivatives(const NodeDerivatives<n>& derivatives,
                                                  const NodeVectors<n>& vectors);

// The covariant base at (xi, eta, zeta), columns g_xi, g_eta, g_zeta. With m = sum N_i n_i
// and the unit director m / |m|: g_xi = sum dN_i/dxi X_i + (sum N_i h_i) d(m / |m|)/dxi,
// g_eta likewise, g_zeta = (sum N_i t_i) / 2 m / |m|. The change of the thickness along the
// surface does not enter g_xi and g_eta.
template <int n>
Eigen::Matrix3d shellJacobian(const NodeScalars<n>& values, const NodeDerivatives<n>& derivatives,
                              const NodeVectors<n>& positions, const NodeScalars<n>& thicknesses,
                              const NodeScalars<n>& offsets, const NodeVectors<n>& directors);

// Row r of the result applied to the element displacement vector is covariant strain r:
// g_xi.u_xi, g_eta.u_eta, g_zeta.u_zeta, g_xi.u_eta + g_eta.u_xi, g_xi.u_zeta + g_zeta.u_xi,
// g_eta.u_zeta + g_zeta.u_eta, with u_xi the derivative of the displacement by xi.
template <int n>
CovariantStrainMatrix<n> covariantStrainMatrix(const Eigen::Matrix3d& jacobian, const NodeScalars<n>& thicknesses,
                                               const NodeScalars<n>& offsets, const NodeVectors<n>& rotationsA,
                                               const NodeVectors<n>& rotationsB, const NodeScalars<n>& values,
                                               const NodeDerivatives<n>& derivatives);

} // namespace vomra2mr::karvel::plate

#endif
