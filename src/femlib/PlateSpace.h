#ifndef QUARIX_FEMLIB_PLATESPACE_H
#define QUARIX_FEMLIB_PLATESPACE_H

#include "femlib/FEBasis.h"
#include "vomra2/grid/FeSpace.h"

namespace vomra2mr::karvel::plate {

// The plate space: the quadratic Lagrange basis with three dofs (w, alpha, beta) per node
// over the leaf view of a hybrid grid.
using PlateSpace = vomra2addon::fe::FeSpace<vomra2::fe::FEBasis<2, 0>, vomra2addon::fe::GridViewFactory,
                                            vomra2addon::fe::DofDim<3>>;

} // namespace vomra2mr::karvel::plate

#endif
