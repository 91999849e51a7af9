#ifndef QUARIX_FEMLIB_SHAPEBASE_H
#define QUARIX_FEMLIB_SHAPEBASE_H

#include "vomra2/grid/ReferenceElementType.h"

#include <Eigen/Core>

namespace vomra2::grid::shape {

// What every shape-function struct of one geometry type has: its reference shape, the
// dimension of its reference coordinates, its node count and the fixed-size types of its
// values and of its derivatives (n x d, column c = derivatives by reference coordinate c).
template <mrbase::grid::ReferenceElementType shape, int nodes>
struct ShapeBase
{
    static constexpr mrbase::grid::ReferenceElementType reference = shape;
    static constexpr int dimension = shape == mrbase::grid::SEGMENT ? 1 : 2;
    static constexpr int numNodes = nodes;
    using Values = Eigen::Matrix<double, nodes, 1>;
    using Derivatives = Eigen::Matrix<double, nodes, dimension>;
};

} // namespace vomra2::grid::shape

#endif
