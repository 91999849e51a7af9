#ifndef QUARIX_FEMLIB_LOADVECTORS_H
#define QUARIX_FEMLIB_LOADVECTORS_H

#include "femlib/PlateMaterial.h"
#include "femlib/VectorManager.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/ElementType.h"

#include <Eigen/Core>

namespace vomra2mr::karvel::plate {

// Load functions: the load per unit area at a physical point on (w, alpha, beta). Both
// act on the deflection only and point in the negative w direction.

// (-q, 0, 0) everywhere; q is the caller's surface-load value in N/m^2.
struct SurfaceLoad
{
    const double& q;

    Eigen::Vector3d operator()(const Eigen::Vector2d& point) const;
};

// (-(t(y) rho g), 0, 0) with the thickness function and the dead-weight density rho of the
// material record.
struct DeadWeight
{
    const Material& material;
    double g;

    Eigen::Vector3d operator()(const Eigen::Vector2d& point) const;
};

// The load vector of one element with the quadratic basis: 27 entries for shape QUAD, 18 for
// TRIA, entry 3i + m for node i and component m. The determinant is used with its sign.
// Other shapes throw std::logic_error "helper::ApplyUniversal: Reference element not
// contained in list!".
Eigen::VectorXd elementLoadVector(mrbase::grid::ElementType type, const double* coordinates, const SurfaceLoad& load);
Eigen::VectorXd elementLoadVector(mrbase::grid::ElementType type, const double* coordinates, const DeadWeight& load);

// Adds the load vector of every element of the map's space, in storage order, into the
// managed vector at the element's row of the map (negative rows are skipped). The vector is
// never cleared: assembling twice doubles it. A manager that was not initialised throws at
// the first element.
void assembleSurfaceLoad(const vomra2addon::fe::DofMap& map, const SurfaceLoad& load, la::VectorManager& vector);
void assembleDeadWeight(const vomra2addon::fe::DofMap& map, const DeadWeight& load, la::VectorManager& vector);

} // namespace vomra2mr::karvel::plate

#endif
