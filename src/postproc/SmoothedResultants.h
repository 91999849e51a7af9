#ifndef QUARIX_POSTPROC_SMOOTHEDRESULTANTS_H
#define QUARIX_POSTPROC_SMOOTHEDRESULTANTS_H

#include "postproc/StressEvaluator.h"
#include "vomra2/grid/ScalarFeSpace.h"

#include <Eigen/Core>

namespace vomra2mr::karvel::plate {

// The stress resultants of a solved plate as smooth fields of the quadratic
// scalar space, one value per scalar dof: the shear forces qx, qy (N/m) and
// the moments mxx, myy, mxy (N m/m).
struct SmoothedResultants
{
    Eigen::VectorXd qx;
    Eigen::VectorXd qy;
    Eigen::VectorXd mxx;
    Eigen::VectorXd myy;
    Eigen::VectorXd mxy;
};

// Recovers the five fields from the plate solution of the evaluator:
// 1. samples the through-thickness resultants (integrateForces components xz,
//    yz; integrateMoments components xx, yy, xy) at the sampling points of
//    every element; each integral is evaluated once per point and shared by
//    the fields that read it;
// 2. fits every INTERIOR and LINEAR vertex's patch samples by its projector;
// 3. turns the fits into vertex values and fields (assignSmoothedValues).
// Patches, types and projectors are built once for the five fields. The
// scalar space must stand on the grid of the evaluator's plate space. Throws
// the errors of the patches and projectors ("Cannot have an empty patch for
// this type of vertex", "Cannot create a projector ") and of the element
// routines, before any field is replaced.
void smoothStressResultants(const StressEvaluator& evaluator, const vomra2addon::fe::ScalarFeSpace& scalarSpace,
                            SmoothedResultants& fields);

} // namespace vomra2mr::karvel::plate

#endif
