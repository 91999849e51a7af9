#ifndef QUARIX_FEMLIB_RIGIDBODYROWS_H
#define QUARIX_FEMLIB_RIGIDBODYROWS_H

#include "femlib/DofNodeCoordinates.h"
#include "vomra2/grid/Constraints.h"

#include <Eigen/Core>

#include <vector>

// The conditions that supports of the plate put on its rigid-body motions (c0, c1, c2):
// w = c0 + c1 y - c2 x, alpha = c1, beta = c2. Each supported quantity gives one row of
// coefficients for (c0, c1, c2):
//   deflection w at (x, y)   component 0   (1, y, -x)
//   rotation alpha           component 1   (0, 1, 0)
//   rotation beta            component 2   (0, 0, 1)
// The rows go to the plate analysis's rigid-body-mode object (any Modes with
// addRows(Eigen::Matrix<double, Eigen::Dynamic, 3>)), which counts the motions left free.
namespace vomra2mr::karvel::plate {

using RigidBodyRows = Eigen::Matrix<double, Eigen::Dynamic, 3>;

// One row per (component, vertex) pair, in list order. std::logic_error "Only 3 DoFs are
// considered here" for a component outside 0..2; std::out_of_range for a deflection pair
// whose vertex has no coordinates.
RigidBodyRows constraintRows(const vomra2addon::fe::NodeCoordinates& vertices,
                             const std::vector<vomra2addon::fe::Constraints::Pair>& pairs);

// The row (1, y, -x) of a point support at (x, y).
RigidBodyRows pointRow(const Eigen::Vector2d& point);

// Appends the rows of constrained vertex dofs; on an error nothing is appended.
template <class Modes>
void rigidBodyRowsOfConstraints(Modes& modes, const vomra2addon::fe::NodeCoordinates& vertices,
                                const std::vector<vomra2addon::fe::Constraints::Pair>& pairs)
{
    modes.addRows(constraintRows(vertices, pairs));
}

// Appends the row of a point support such as a column.
template <class Modes>
void rigidBodyRowOfPoint(Modes& modes, const Eigen::Vector2d& point)
{
    modes.addRows(pointRow(point));
}

} // namespace vomra2mr::karvel::plate

#endif
