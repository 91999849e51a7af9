#ifndef QUARIX_VOMRA2_GRID_SCALARFESPACE_H
#define QUARIX_VOMRA2_GRID_SCALARFESPACE_H

#include "vomra2/grid/NodeDofSpace.h"

namespace vomra2addon::fe {

// The quadratic scalar space over the plate space's grid: one dof per dof
// node, numbered like the plate space, so scalar dof n and plate dofs 3n,
// 3n + 1, 3n + 2 belong to the same node. Rows hold 9 or 6 dofs.
class ScalarFeSpace : public NodeDofSpace<1>
{
public:
    using NodeDofSpace<1>::NodeDofSpace;
};

} // namespace vomra2addon::fe

#endif
