/*
 * Integrates a load function against the quadratic basis on each element and adds the results to a
 * managed global vector. The assemble functions walk the elements of the map's space,
 * elementVector picks rule and basis by reference shape, and integrate sums over the points. The
 * load types supply only the value at a physical point, so both share the same path.
 */
#include "femlib/LoadVectors.h"

#include "femlib/FEBasis.h"
#include "femlib/GeometryMaps.h"
#include "femlib/QuadratureData.h"
#include "vomra2/grid/ApplyUniversal.h"

namespace vomra2mr::karvel::plate {
namespace {

using mrbase::grid::ElementType;

// F[3i + m] = scale * sum_k (det_k (N_i(p_k) f_k[m])) w_k over the rule's points in order.
template <int nodes, class Rule, class Load>
Eigen::VectorXd integrate(ElementType type, const double* coordinates, const Rule& rule,
                          const vomra2::fe::ValueTable<nodes, nodes>& values, const Load& load)
{
    // The rules have as many points as the basis has functions, so nodes serves as the point count
    // here too.
    const auto jacobians = vomra2::grid::geometryJacobians<nodes>(type, coordinates, rule.points);
    const auto physicalPoints = vomra2::grid::mapReferencePoints<nodes>(type, coordinates, rule.points);
    Eigen::Matrix<double, 3 * nodes, 1> f = Eigen::Matrix<double, 3 * nodes, 1>::Zero();
    for (int k = 0; k < nodes; ++k) {
        const double det = vomra2::grid::jacobianDeterminant(jacobians[static_cast<std::size_t>(k)]);
        // Evaluated once per point, outside the node loop, because it depends only on the physical
        // position.
        const Eigen::Vector3d loadAtPoint = load(physicalPoints.col(k));
        // The basis functions sum to 1 at a point, so on a counterclockwise unit square with q = 2
        // the nine entries f(3i) add up to -2.
        for (int i = 0; i < nodes; ++i)
            for (int m = 0; m < 3; ++m)
                f(3 * i + m) += (det * (values(i, k) * loadAtPoint(m))) * rule.weights(k);
    }
    return rule.scale * f;
}

template <class Load>
Eigen::VectorXd elementVector(ElementType type, const double* coordinates, const Load& load)
{
    // The first callable serves quadrilaterals, the second triangles. Only the shape decides, not
    // the geometry order: a Quad4 element still yields 27 entries.
    return vomra2::helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(type),
        [&] {
            const auto* rule = vomra2::quad::QuadratureData<3, 9>::instance();
            return integrate<9>(type, coordinates, *rule, vomra2::fe::basisValuesQuad9(rule->points), load);
        },
        [&] {
            const auto* rule = vomra2::quad::QuadratureData<2, 6>::instance();
            return integrate<6>(type, coordinates, *rule, vomra2::fe::basisValuesTria6(rule->points), load);
        });
}

template <class Load>
void assemble(const vomra2addon::fe::DofMap& map, const Load& load, la::VectorManager& vector)
{
    for (const auto& element : map.space().elements()) {
        const auto row = map.row(element);
        vector.addLocal(row, elementVector(element.geometry.type(), element.geometry.coordinates(), load));
    }
}

} // namespace

// q is a reference, so the caller's variable must outlive this object, and a later change to it
// shows in the next evaluation.
Eigen::Vector3d SurfaceLoad::operator()(const Eigen::Vector2d&) const
{
    return {-q, 0.0, 0.0};
}

Eigen::Vector3d DeadWeight::operator()(const Eigen::Vector2d& point) const
{
    // The thickness pointer must be set. With t = 0.2, density 2500 and g = 10 the load is -5000.
    const double t = (*material.thickness)(point);
    return {-((t * material.density) * g), 0.0, 0.0};
}

Eigen::VectorXd elementLoadVector(ElementType type, const double* coordinates, const SurfaceLoad& load)
{
    return elementVector(type, coordinates, load);
}

Eigen::VectorXd elementLoadVector(ElementType type, const double* coordinates, const DeadWeight& load)
{
    return elementVector(type, coordinates, load);
}

void assembleSurfaceLoad(const vomra2addon::fe::DofMap& map, const SurfaceLoad& load, la::VectorManager& vector)
{
    assemble(map, load, vector);
}

void assembleDeadWeight(const vomra2addon::fe::DofMap& map, const DeadWeight& load, la::VectorManager& vector)
{
    assemble(map, load, vector);
}

} // namespace vomra2mr::karvel::plate
