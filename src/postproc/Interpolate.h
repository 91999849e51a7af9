#ifndef QUARIX_POSTPROC_INTERPOLATE_H
#define QUARIX_POSTPROC_INTERPOLATE_H

#include "femlib/FeFunction.h"
#include "postproc/LinearScalarFeSpace.h"
#include "vomra2/grid/ScalarFeSpace.h"

#include <Eigen/Core>

namespace vomra2addon::fe {

// The coefficient vector of the quadratic scalar space that takes the values
// of a first-order function at its dof nodes: at a vertex the vertex's value,
// at a mid-edge node the mean of the edge's two ends, at a quadrilateral's
// centre the mean of its four vertices. Every element of the target writes
// the dofs of its record (a negative entry is skipped, a dof no record names
// stays 0). The function and the target must stand on the same grid; nothing
// checks this. Shapes other than QUAD and TRIA throw std::logic_error
// "helper::ApplyUniversal: Reference element not contained in list!".
Eigen::VectorXd interpolate(const FeFunction<LinearScalarFeSpace>& function, const ScalarFeSpace& target);

} // namespace vomra2addon::fe

#endif
