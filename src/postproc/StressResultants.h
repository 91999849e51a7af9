#ifndef QUARIX_POSTPROC_STRESSRESULTANTS_H
#define QUARIX_POSTPROC_STRESSRESULTANTS_H

#include "postproc/StressEvaluator.h"

#include <Eigen/Core>

// Stress resultants per unit length at one element-local point (xi, eta): the element
// stresses integrated over the thickness z in [-t/2, t/2], t = t(y) at the point, by the
// two-point Gauss rule in zeta (z = zeta t / 2). The stresses are at most linear in zeta, so
// the rule is exact. Both keep the stress order xx, yy, zz, xy, xz, yz; the plate reads the
// shear forces Q_x, Q_y (4, 5) of the forces and the moments M_xx, M_yy, M_xy (0, 1, 3) of
// the moments. The errors of elementStress pass through.
namespace vomra2mr::karvel::plate {

// sum_k (t / 2) w_k sigma(zeta_k), the integral of sigma dz.
StressVector integrateForces(const StressEvaluator& evaluator, const vomra2addon::fe::Element& element,
                             const Eigen::Vector2d& local);

// sum_k (zeta_k t / 2) (t / 2) w_k sigma(zeta_k), the integral of sigma z dz.
StressVector integrateMoments(const StressEvaluator& evaluator, const vomra2addon::fe::Element& element,
                              const Eigen::Vector2d& local);

} // namespace vomra2mr::karvel::plate

#endif
