#ifndef QUARIX_VOMRA2_GRID_FESPACE_H
#define QUARIX_VOMRA2_GRID_FESPACE_H

#include "vomra2/grid/NodeDofSpace.h"

#include <type_traits>

namespace vomra2addon::fe {

// The number of dofs per dof node.
template <int n>
struct DofDim {
    static constexpr int value = n;
};

// The plate space: FeSpace<vomra2::fe::FEBasis<2,0>, GridViewFactory<Grid, 2>,
// DofDim<3>> numbers three dofs per node (w, alpha, beta) for the quadratic
// basis; element rows hold 27 (quadrilateral) or 18 (triangle) dofs. The basis
// is stateless; the space only names it.
template <class Basis, class Factory, class Dim>
class FeSpace : public NodeDofSpace<Dim::value>
{
    static_assert(std::is_same_v<Factory, GridViewFactory>, "the space numbers the hybrid grid's leaf view");

public:
    using BasisType = Basis;
    using NodeDofSpace<Dim::value>::NodeDofSpace;
};

} // namespace vomra2addon::fe

#endif
