/*
 * Integrates the element stresses through the thickness at one point of the element. Both public
 * functions run the same quadrature loop and differ only in the lever they pass: 1 for forces, the
 * height z for moments.
 */
#include "postproc/StressResultants.h"

#include "femlib/GeometryMaps.h"
#include "femlib/QuadratureData.h"

namespace vomra2mr::karvel::plate {
namespace {

using vomra2addon::fe::Element;

// sum_k (t / 2) w_k lever(z_k) sigma(zeta_k) over the two-point rule.
template <class Lever>
StressVector throughThickness(const StressEvaluator& evaluator, const Element& element, const Eigen::Vector2d& local,
                              Lever lever)
{
    const auto* rule = vomra2::quad::QuadratureData<1, 2>::instance();
    const double t = (*evaluator.material.thickness)(vomra2::grid::geometryGlobal(element.geometry, local));
    StressVector sum = StressVector::Zero();
    for (int k = 0; k < rule->size; ++k) {
        const double zeta = rule->points(0, k);
        // The factor t / 2 converts dzeta to dz. With t = 0.2 and unit weights, a constant stress
        // of 5 sums to 5 * 0.1 * 2 = 1, which is stress times thickness; its moment cancels
        // between the two opposite heights.
        sum += (lever(zeta * t / 2.0) * (t / 2.0) * rule->weights(k)) * elementStress(evaluator, element, local, zeta);
    }
    return sum;
}

} // namespace

StressVector integrateForces(const StressEvaluator& evaluator, const Element& element, const Eigen::Vector2d& local)
{
    return throughThickness(evaluator, element, local, [](double) { return 1.0; });
}

StressVector integrateMoments(const StressEvaluator& evaluator, const Element& element, const Eigen::Vector2d& local)
{
    return throughThickness(evaluator, element, local, [](double z) { return z; });
}

} // namespace vomra2mr::karvel::plate
