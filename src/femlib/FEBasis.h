#ifndef QUARIX_FEMLIB_FEBASIS_H
#define QUARIX_FEMLIB_FEBASIS_H

#include "femlib/GeometryMaps.h"
#include "femlib/PhysicalGradients.h"
#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/HybridLevel.h"

#include <Eigen/Core>

// The quadratic Lagrange basis of the plate: the nine Quad9 functions on a quadrilateral
// and the six Tria6 functions on a triangle, one per dof node, in the node order
//
//   3---6---2                  2
//   |       |                 /|        vertices first, then the mid-edge nodes of
//   7   8   5                5 4        the edges {0,1}, {1,2}, {2,3}, {3,0}
//   |       |               /  |        (triangle {0,1}, {1,2}, {2,0}), then the
//   0---4---1              0-3-1        quadrilateral's centre.
//
// Node k carries the element-local dofs 3k (w), 3k + 1 (alpha), 3k + 2 (beta). The quadratic
// line basis on [-1, 1] has the nodes s = -1, 1, 0 (start, end, middle).
namespace vomra2::fe {

template <int order, int variant>
class FEBasis;

template <>
class FEBasis<2, 0>
{
public:
    // The nine (QUAD) or six (TRIA) basis values at an element-local point, in node order.
    // Other shapes throw std::logic_error "helper::ApplyUniversal: Reference element not
    // contained in list!".
    static Eigen::RowVectorXd evaluate(mrbase::grid::ElementType type, const Eigen::Vector2d& local);
    static Eigen::RowVectorXd evaluate(const volume2dGrid::hybrid::Element& element, const Eigen::Vector2d& local);
};

// Reference positions of the dof nodes, built on first use and shared.
const grid::PointBlock<9>& referenceNodesQuad9();
const grid::PointBlock<6>& referenceNodesTria6();
const Eigen::Matrix<double, 1, 3>& referenceNodesLine3();

// Tabulations at quadrature points. Each is filled from the points of its first call and
// returned unchanged by every later call, whatever points that call passes; every caller
// passes the points of the rule the name says (3x3 rule, six-point triangle rule, 3- and
// 4-point Gauss rules).
const ValueTable<9, 9>& basisValuesQuad9(const grid::PointBlock<9>& points);
const GradientTable<9, 9>& basisGradientsQuad9(const grid::PointBlock<9>& points);
const ValueTable<6, 6>& basisValuesTria6(const grid::PointBlock<6>& points);
const GradientTable<6, 6>& basisGradientsTria6(const grid::PointBlock<6>& points);
const ValueTable<3, 3>& lineBasisAtGauss3(const Eigen::Matrix<double, 1, 3>& points);
const ValueTable<3, 4>& lineBasisAtGauss4(const Eigen::Matrix<double, 1, 4>& points);

// The physical positions of the dof nodes of one element, column k = node k. The block is
// resized to 2 x 9 (2 x 6) only when its size differs.
void quadDofNodes(mrbase::grid::ElementType type, const double* coordinates, Eigen::MatrixXd& nodes);
void triaDofNodes(mrbase::grid::ElementType type, const double* coordinates, Eigen::MatrixXd& nodes);
void quadDofNodes(const volume2dGrid::hybrid::Element& element, Eigen::MatrixXd& nodes);
void triaDofNodes(const volume2dGrid::hybrid::Element& element, Eigen::MatrixXd& nodes);

} // namespace vomra2::fe

#endif
