#ifndef QUARIX_POSTPROC_STRESSEVALUATOR_H
#define QUARIX_POSTPROC_STRESSEVALUATOR_H

#include "femlib/PlateMaterial.h"
#include "femlib/PlateSpace.h"

#include <Eigen/Core>

namespace vomra2mr::karvel::plate {

// Six stresses or strains in the global axes, ordered xx, yy, zz, xy, xz, yz (indices 0 to
// 5, the shear strains as engineering values), z upward.
using StressVector = Eigen::Matrix<double, 6, 1>;

// What the stresses of a solved plate are computed from. Refers to its three parts and owns
// none of them, so they must outlive it. Every entry of the space's element rows is a valid
// index into `solution`.
struct StressEvaluator
{
    const PlateSpace& space;
    // One value per dof of the space: w, alpha, beta of every node.
    const Eigen::VectorXd& solution;
    // Thickness function t(y) and material matrix D.
    const PlateMaterial& material;
};

// The stresses at the element-local point (xi, eta) and the height zeta of one element
// (zeta = -1 bottom face, 0 midsurface, +1 top face; z = zeta t / 2).
//
// The element is read as a degenerated shell (ShellKinematics.h) with the plate kinematics
// u = z beta, v = -z alpha, w = w, flat midsurface z = 0, directors (0, 0, 1) and each node's
// own thickness t(y_i). The covariant strains are turned into the frame e2 = g_eta / |g_eta|,
// e3 = (g_xi x g_eta) / |g_xi x g_eta|, e1 = e2 x e3, multiplied there by D and the stresses
// turned back to x, y, z. For a D that is unchanged by rotations about z (the plate's) this
// is D times the global strains:
//     e_xx = zeta / 2 sum t_i beta_i dN_i/dx        e_yy = -zeta / 2 sum t_i alpha_i dN_i/dy
//     g_xy = zeta / 2 sum t_i (beta_i dN_i/dy - alpha_i dN_i/dx)          e_zz = 0
//     g_xz = sum (w_i dN_i/dx + t_i / tbar N_i beta_i)
//     g_yz = sum (w_i dN_i/dy - t_i / tbar N_i alpha_i),   tbar = sum N_i t_i;
// another D gives stresses that turn with the element's eta axis. On a tapered slab the
// nodal thicknesses make constant rotations strain the plane.
//
// Shapes other than QUAD and TRIA throw std::logic_error "helper::ApplyUniversal: Reference
// element not contained in list!". Nothing else is checked: a degenerate element gives
// infinite or undefined values.
StressVector elementStress(const StressEvaluator& evaluator, const vomra2addon::fe::Element& element,
                           const Eigen::Vector2d& local, double zeta);

} // namespace vomra2mr::karvel::plate

#endif
