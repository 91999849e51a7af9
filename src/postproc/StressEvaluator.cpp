/*
 * Computes the stress at one point of a plate element by treating the element as a shell.
 * elementStress picks the shape, and stressOn gathers node positions, thicknesses and
 * displacements, forms the Jacobian at the requested height and multiplies the strain matrix by
 * the displacements. globalStress then takes these covariant strains into a local orthonormal
 * frame, applies D there and turns the result back to the global axes. Nothing is cached, so each
 * call repeats the whole path, including the thickness function at every node.
 */
#include "postproc/StressEvaluator.h"

#include "femlib/FEBasis.h"
#include "femlib/GeometryMaps.h"
#include "femlib/QuadrilateralShapes.h"
#include "femlib/TriangleShapes.h"
#include "postproc/ShellKinematics.h"
#include "vomra2/grid/ApplyUniversal.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

namespace vomra2mr::karvel::plate {
namespace {

using vomra2::grid::shape::Quad9;
using vomra2::grid::shape::Tria6;
using vomra2addon::fe::Element;

// A symmetric tensor from its six components; the shears divided by `shearScale` (2 turns
// engineering strains into tensor components, 1 keeps stresses).
Eigen::Matrix3d toTensor(const StressVector& v, double shearScale)
{
    Eigen::Matrix3d tensor;
    tensor << v(XX), v(XY) / shearScale, v(XZ) / shearScale, //
        v(XY) / shearScale, v(YY), v(YZ) / shearScale,       //
        v(XZ) / shearScale, v(YZ) / shearScale, v(ZZ);
    return tensor;
}

// Reads only the upper triangle, so the tensor must be symmetric. It undoes toTensor for the same
// shearScale: with 2, an engineering shear of 0.02 becomes the entry 0.01 and returns as 0.02.
StressVector fromTensor(const Eigen::Matrix3d& tensor, double shearScale)
{
    StressVector v;
    v << tensor(0, 0), tensor(1, 1), tensor(2, 2), shearScale * tensor(0, 1), shearScale * tensor(0, 2),
        shearScale * tensor(1, 2);
    return v;
}

// Columns e1, e2, e3: the frame that follows the element's eta axis.
Eigen::Matrix3d localFrame(const Eigen::Matrix3d& jacobian)
{
    Eigen::Matrix3d frame;
    // The normal comes first and e1 last, as the cross product of the other two. That keeps the
    // frame orthonormal even where the element's xi and eta directions are not perpendicular; e1
    // then differs from the xi direction.
    frame.col(2) = jacobian.col(0).cross(jacobian.col(1)).normalized();
    frame.col(1) = jacobian.col(1).normalized();
    frame.col(0) = frame.col(1).cross(frame.col(2));
    return frame;
}

// D applied to the covariant strains in the local frame, the stresses turned back to x, y, z.
StressVector globalStress(const Eigen::Matrix3d& jacobian, const StressVector& covariant,
                          const Eigen::Matrix<double, 6, 6>& D)
{
    const Eigen::Matrix3d frame = localFrame(jacobian);
    // c(p, k) = g^p . e_k, the rows of the inverse being the contravariant base vectors.
    const Eigen::Matrix3d c = jacobian.inverse() * frame;
    // Strain component (k, l) is the sum over p, q of c(p, k) E(p, q) c(q, l), which holds for
    // tensor components only; hence the halved shears going in.
    const Eigen::Matrix3d localStrain = c.transpose() * toTensor(covariant, 2.0) * c;
    // D acts on engineering shears, so the strains are scaled back by 2 before the product. The
    // stresses carry no such factor and use scale 1 below.
    const StressVector localStress = D * fromTensor(localStrain, 2.0);
    return fromTensor(frame * toTensor(localStress, 1.0) * frame.transpose(), 1.0);
}

template <class Shape>
vomra2::grid::PointBlock<Shape::numNodes> nodePositions(const Element& element);

template <>
vomra2::grid::PointBlock<9> nodePositions<Quad9>(const Element& element)
{
    return vomra2::grid::mapReferencePoints9(element.geometry, vomra2::fe::referenceNodesQuad9());
}

template <>
vomra2::grid::PointBlock<6> nodePositions<Tria6>(const Element& element)
{
    return vomra2::grid::mapReferencePoints6(element.geometry, vomra2::fe::referenceNodesTria6());
}

// (u, v, w, alpha, beta) node after node, u = v = 0.
template <int n>
Eigen::Matrix<double, 5 * n, 1> displacements(const StressEvaluator& evaluator, const Element& element)
{
    const auto row = evaluator.space.row(element);
    Eigen::Matrix<double, 5 * n, 1> d = Eigen::Matrix<double, 5 * n, 1>::Zero();
    // The space stores three values per node and the strain matrix expects five, so each node's
    // triple lands behind its two zeros. For node 2 and k = 1, row[7] supplies d(13).
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            d(5 * i + 2 + k) = evaluator.solution(row[static_cast<std::size_t>(3 * i + k)]);
    return d;
}

template <class Shape>
StressVector stressOn(const StressEvaluator& evaluator, const Element& element, const Eigen::Vector2d& local,
                      double zeta)
{
    constexpr int n = Shape::numNodes;
    const auto planar = nodePositions<Shape>(element);
    NodeVectors<n> positions = NodeVectors<n>::Zero();
    // Only x and y are filled; the third row stays zero and puts the midsurface at z = 0.
    positions.template topRows<2>() = planar;
    NodeScalars<n> thicknesses;
    for (int i = 0; i < n; ++i)
        thicknesses(i) = (*evaluator.material.thickness)(planar.col(i));
    // Height of the point above the midsurface, node by node: zeta = 1 with a nodal thickness of
    // 0.2 gives 0.1.
    const NodeScalars<n> offsets = (zeta * thicknesses) / 2.0;
    const NodeVectors<n> directors = Eigen::Vector3d::UnitZ().replicate<1, n>();
    // The first angle turns about x and the second about y, in the order alpha, beta of the
    // displacement vector. Swapping the two axes would pair each angle with the wrong rotation.
    const NodeVectors<n> rotationsA = Eigen::Vector3d::UnitX().replicate<1, n>();
    const NodeVectors<n> rotationsB = Eigen::Vector3d::UnitY().replicate<1, n>();

    const NodeScalars<n> values = Shape::values(local(0), local(1));
    const NodeDerivatives<n> derivatives = Shape::derivatives(local(0), local(1));
    const Eigen::Matrix3d jacobian = shellJacobian<n>(values, derivatives, positions, thicknesses, offsets, directors);
    const StressVector covariant =
        covariantStrainMatrix<n>(jacobian, thicknesses, offsets, rotationsA, rotationsB, values, derivatives) *
        displacements<n>(evaluator, element);
    return globalStress(jacobian, covariant, evaluator.material.D);
}

} // namespace

StressVector elementStress(const StressEvaluator& evaluator, const Element& element, const Eigen::Vector2d& local,
                           double zeta)
{
    return vomra2::helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(element.type),
        [&] { return stressOn<Quad9>(evaluator, element, local, zeta); },
        [&] { return stressOn<Tria6>(evaluator, element, local, zeta); });
}

} // namespace vomra2mr::karvel::plate
