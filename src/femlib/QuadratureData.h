#ifndef QUARIX_FEMLIB_QUADRATUREDATA_H
#define QUARIX_FEMLIB_QUADRATUREDATA_H

#include <Eigen/Core>

namespace vomra2::quad {

// One fixed quadrature rule on a reference shape. refType is the integer value of the
// reference shape (1 segment [-1, 1], 2 triangle (0,0) (1,0) (1,1), 3 unit square) and n the
// number of points. The integral of f over the reference shape is
//     scale * sum_k weights[k] * f(points.col(k)).
// Exactness: Gauss<1,2> degree 3, Gauss<1,3> degree 5, Gauss<1,4> degree 7, the six-point
// triangle rule degree 4, the 3x3 tensor rule degree 5 in each coordinate.
template <int refType, int n>
struct QuadratureData
{
    static_assert(refType >= 1 && refType <= 3, "rules exist on segments, triangles and quadrilaterals");

    static constexpr int dimension = refType == 1 ? 1 : 2;
    static constexpr int size = n;
    using Points = Eigen::Matrix<double, dimension, n>;
    using Weights = Eigen::Matrix<double, n, 1>;

    // The measure of the reference shape divided by the weight sum.
    double scale = 0.0;
    // Column k is point k: s on the segment, (xi, eta) on the surface shapes.
    Points points = Points::Zero();
    // Weight k belongs to point k; the weights of the rule on its natural domain.
    Weights weights = Weights::Zero();

    // The one record of this rule, filled on the first call and read-only afterwards.
    static const QuadratureData* instance();
};

// The five rules that exist.
template <> const QuadratureData<1, 2>* QuadratureData<1, 2>::instance();
template <> const QuadratureData<1, 3>* QuadratureData<1, 3>::instance();
template <> const QuadratureData<1, 4>* QuadratureData<1, 4>::instance();
template <> const QuadratureData<2, 6>* QuadratureData<2, 6>::instance();
template <> const QuadratureData<3, 9>* QuadratureData<3, 9>::instance();

} // namespace vomra2::quad

#endif
