#ifndef QUARIX_FEMLIB_DOFNODECOORDINATES_H
#define QUARIX_FEMLIB_DOFNODECOORDINATES_H

#include "vomra2/grid/NodeDofSpace.h"

#include <Eigen/Core>

#include <vector>

namespace vomra2addon::fe {

// One entry per vertex (edge) of the space's grid, by index: empty until an element of the
// space contains the entity, then the 2 x 1 position (x, y) of its dof node.
using NodeCoordinates = std::vector<Eigen::VectorXd>;

// The positions of the vertices and of the mid-edge nodes, as the elements of the space
// map their reference nodes; for a shared entity the last element in storage order wins.
// An element of a shape other than QUAD or TRIA throws std::logic_error
// "helper::ApplyUniversal: Reference element not contained in list!".
NodeCoordinates vertexCoordinates(const NodeDofSpace<3>& space);
NodeCoordinates edgeNodeCoordinates(const NodeDofSpace<3>& space);

} // namespace vomra2addon::fe

#endif
