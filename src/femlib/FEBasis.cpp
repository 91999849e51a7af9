/*
 * Supplies the quadratic basis of the plate: reference dof nodes, basis values at one point, and
 * tables of values and gradients at quadrature points. The numbers come from the shape structs
 * that also describe element geometry. The node blocks and tables are function-local statics,
 * built once and handed out by reference, so the assembly loop pays for them on its first element
 * only. Physical dof positions come from sending the reference nodes through the element's
 * geometry map.
 */
#include "femlib/FEBasis.h"

#include "femlib/ShapeFunctions.h"
#include "vomra2/grid/ApplyUniversal.h"
#include "vomra2/grid/ReferenceElementTopology.h"

namespace vomra2::fe {
namespace {

using grid::PointBlock;
using mrbase::grid::ReferenceElementType;

// The vertices of a reference shape, then the midpoints of its edges in edge order.
template <int nodes>
PointBlock<nodes> verticesAndEdgeMidpoints(ReferenceElementType shape, int numVertices)
{
    // Uninitialised at first: the loops fill 2 * numVertices columns, so with nine nodes column 8
    // is still unset on return and the caller must write it.
    PointBlock<nodes> block;
    for (int v = 0; v < numVertices; ++v)
        block.col(v) = ReferenceElementTopology::vertex(shape, static_cast<std::uint32_t>(v));
    // A polygon has as many edges as vertices, so one count bounds both loops. The vertex columns
    // must be complete first, because the midpoints are computed from them.
    for (int e = 0; e < numVertices; ++e) {
        const auto edge = ReferenceElementTopology::subEntity(shape, 1, static_cast<std::uint32_t>(e));
        const Eigen::Vector2d a = block.col(edge[0]);
        const Eigen::Vector2d b = block.col(edge[1]);
        // For the quadrilateral's edge {1,2}, from (1, 0) to (1, 1), e = 1 puts (1, 0.5) in column
        // 5.
        block.col(numVertices + e) = a + (b - a) * 0.5;
    }
    return block;
}

PointBlock<9> buildReferenceNodesQuad9()
{
    PointBlock<9> block = verticesAndEdgeMidpoints<9>(mrbase::grid::QUAD, 4);
    block.col(8) << 0.5, 0.5;
    return block;
}

template <class Shape, int m>
GradientTable<Shape::numNodes, m> gradientTable(const grid::ReferencePoints<Shape, m>& points)
{
    const auto derivatives = grid::shapeDerivatives<Shape, m>(points);
    GradientTable<Shape::numNodes, m> table;
    // The derivatives hold one row per node and two columns per point, so point 2 owns columns 4
    // and 5. Transposing gives the 2 x nodes layout of a GradientTable entry.
    for (int q = 0; q < m; ++q)
        table[static_cast<std::size_t>(q)] = derivatives.template middleCols<2>(2 * q).transpose();
    return table;
}

} // namespace

Eigen::RowVectorXd FEBasis<2, 0>::evaluate(mrbase::grid::ElementType type, const Eigen::Vector2d& local)
{
    // The quadrilateral branch comes first, the triangle second. The spelled-out return type gives
    // both branches one type although they yield nine and six entries.
    return helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(type),
        [&]() -> Eigen::RowVectorXd { return grid::shape::Quad9::values(local(0), local(1)).transpose(); },
        [&]() -> Eigen::RowVectorXd { return grid::shape::Tria6::values(local(0), local(1)).transpose(); });
}

Eigen::RowVectorXd FEBasis<2, 0>::evaluate(const volume2dGrid::hybrid::Element& element, const Eigen::Vector2d& local)
{
    return evaluate(element.type, local);
}

const PointBlock<9>& referenceNodesQuad9()
{
    static const PointBlock<9> nodes = buildReferenceNodesQuad9();
    return nodes;
}

const PointBlock<6>& referenceNodesTria6()
{
    static const PointBlock<6> nodes = verticesAndEdgeMidpoints<6>(mrbase::grid::TRIA, 3);
    return nodes;
}

const Eigen::Matrix<double, 1, 3>& referenceNodesLine3()
{
    static const Eigen::Matrix<double, 1, 3> nodes(-1.0, 1.0, 0.0);
    return nodes;
}

// Column q holds the nine values at point q, which is how the stiffness integration reads it.
const ValueTable<9, 9>& basisValuesQuad9(const PointBlock<9>& points)
{
    static const ValueTable<9, 9> table = grid::shapeValues<grid::shape::Quad9, 9>(points);
    return table;
}

// Entry q must belong to the same point as Jacobian q, since physicalGradients receives both
// arrays together; the point order therefore has to agree.
const GradientTable<9, 9>& basisGradientsQuad9(const PointBlock<9>& points)
{
    static const GradientTable<9, 9> table = gradientTable<grid::shape::Quad9, 9>(points);
    return table;
}

const ValueTable<6, 6>& basisValuesTria6(const PointBlock<6>& points)
{
    static const ValueTable<6, 6> table = grid::shapeValues<grid::shape::Tria6, 6>(points);
    return table;
}

const GradientTable<6, 6>& basisGradientsTria6(const PointBlock<6>& points)
{
    static const GradientTable<6, 6> table = gradientTable<grid::shape::Tria6, 6>(points);
    return table;
}

const ValueTable<3, 3>& lineBasisAtGauss3(const Eigen::Matrix<double, 1, 3>& points)
{
    static const ValueTable<3, 3> table = grid::shapeValues<grid::shape::Segment3, 3>(points);
    return table;
}

const ValueTable<3, 4>& lineBasisAtGauss4(const Eigen::Matrix<double, 1, 4>& points)
{
    static const ValueTable<3, 4> table = grid::shapeValues<grid::shape::Segment3, 4>(points);
    return table;
}

// The geometry type may have fewer nodes than the basis: a Quad4 element still gets nine dof
// nodes, interpolated from its four corners.
void quadDofNodes(mrbase::grid::ElementType type, const double* coordinates, Eigen::MatrixXd& nodes)
{
    nodes = grid::mapReferencePoints9(type, coordinates, referenceNodesQuad9());
}

void triaDofNodes(mrbase::grid::ElementType type, const double* coordinates, Eigen::MatrixXd& nodes)
{
    nodes = grid::mapReferencePoints6(type, coordinates, referenceNodesTria6());
}

void quadDofNodes(const volume2dGrid::hybrid::Element& element, Eigen::MatrixXd& nodes)
{
    quadDofNodes(element.geometry.type(), element.geometry.coordinates(), nodes);
}

void triaDofNodes(const volume2dGrid::hybrid::Element& element, Eigen::MatrixXd& nodes)
{
    triaDofNodes(element.geometry.type(), element.geometry.coordinates(), nodes);
}

} // namespace vomra2::fe
