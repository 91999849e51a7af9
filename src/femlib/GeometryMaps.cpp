/*
 * Maps reference points of surface and line elements to the plane and differentiates those maps. A
 * switch turns the runtime element type into a shape struct, and from there the sizes are fixed at
 * compile time. Positions are node coordinates times shape values; Jacobians and tangents are the
 * same coordinates times shape derivatives. The single-point functions and the ones with a count
 * in their name forward to the block templates, so the arithmetic exists once.
 */
#include "femlib/GeometryMaps.h"

#include "femlib/ShapeFunctions.h"
#include "vomra2/grid/FatalAssertion.h"

namespace vomra2::grid {
namespace {

using mrbase::grid::ElementType;

// Runs f with the shape struct of a surface type.
template <class F>
decltype(auto) applyToSurfaceType(ElementType type, F&& f)
{
    // With decltype(auto) each case must return the same type, so a callable passed here may use
    // the shape inside but its result type must not depend on it.
    switch (type) {
    case mrbase::grid::Tria3: return f(shape::Tria3{});
    case mrbase::grid::Tria6: return f(shape::Tria6{});
    case mrbase::grid::Tria10: return f(shape::Tria10{});
    case mrbase::grid::Quad4: return f(shape::Quad4{});
    case mrbase::grid::Quad8: return f(shape::Quad8{});
    case mrbase::grid::Quad9: return f(shape::Quad9{});
    case mrbase::grid::Quad16: return f(shape::Quad16{});
    default: reachedEndOfTypelist();
    }
}

// Runs f with the shape struct of a line type.
template <class F>
decltype(auto) applyToLineType(ElementType type, F&& f)
{
    switch (type) {
    case mrbase::grid::Segment2: return f(shape::Segment2{});
    case mrbase::grid::Segment3: return f(shape::Segment3{});
    case mrbase::grid::Segment4: return f(shape::Segment4{});
    default: reachedEndOfTypelist();
    }
}

// The node coordinates as a 2 x n block, column k = node k.
template <class Shape>
Eigen::Map<const Eigen::Matrix<double, 2, Shape::numNodes>> nodesOf(const double* coordinates)
{
    // A view without a copy: it reads 2 * numNodes doubles, 16 for Quad8, so the array must be
    // that long and stay alive while the map is in use. Column-major storage makes x0, y0 the
    // first column.
    return Eigen::Map<const Eigen::Matrix<double, 2, Shape::numNodes>>(coordinates);
}

template <class Shape, int m>
PointBlock<m> mapPoints(const double* coordinates, const PointBlock<m>& points)
{
    // (2 x n) times (n x m) gives 2 x m: column j is the sum of the node positions weighted by the
    // shape values at point j.
    return nodesOf<Shape>(coordinates) * shapeValues<Shape, m>(points);
}

template <class Shape, int m>
JacobianBlock<m> jacobiansAt(const double* coordinates, const PointBlock<m>& points)
{
    const auto derivatives = shapeDerivatives<Shape, m>(points);
    const auto nodes = nodesOf<Shape>(coordinates);
    JacobianBlock<m> jacobians;
    // Columns 2j and 2j + 1 are the two local derivatives at point j, so each product is 2 x 2
    // with the physical coordinate as row and the local one as column. Shifting all nodes equally
    // leaves it unchanged in exact arithmetic, which lets the stiffness code pass coordinates
    // relative to the first node.
    for (int j = 0; j < m; ++j)
        jacobians[static_cast<std::size_t>(j)] = nodes * derivatives.template middleCols<2>(2 * j);
    return jacobians;
}

} // namespace

template <int m>
PointBlock<m> mapReferencePoints(ElementType type, const double* coordinates, const PointBlock<m>& points)
{
    return applyToSurfaceType(type, [&](auto shape) { return mapPoints<decltype(shape), m>(coordinates, points); });
}

template <int m>
JacobianBlock<m> geometryJacobians(ElementType type, const double* coordinates, const PointBlock<m>& points)
{
    return applyToSurfaceType(type, [&](auto shape) { return jacobiansAt<decltype(shape), m>(coordinates, points); });
}

// The template bodies live in this source file, so other sources can link only against the point
// counts instantiated here. Using another count needs another line.
template PointBlock<1> mapReferencePoints<1>(ElementType, const double*, const PointBlock<1>&);
template PointBlock<6> mapReferencePoints<6>(ElementType, const double*, const PointBlock<6>&);
template PointBlock<9> mapReferencePoints<9>(ElementType, const double*, const PointBlock<9>&);
template JacobianBlock<1> geometryJacobians<1>(ElementType, const double*, const PointBlock<1>&);
template JacobianBlock<6> geometryJacobians<6>(ElementType, const double*, const PointBlock<6>&);
template JacobianBlock<9> geometryJacobians<9>(ElementType, const double*, const PointBlock<9>&);

double jacobianDeterminant(const Jacobian& jacobian)
{
    // The sign is kept: it is negative when the map reverses orientation and zero where it
    // collapses. An axis-parallel 2 x 3 rectangle on the unit reference square has the Jacobian
    // diag(2, 3) and the determinant 6, its area.
    return jacobian(0, 0) * jacobian(1, 1) - jacobian(1, 0) * jacobian(0, 1);
}

Eigen::Vector2d geometryGlobal(ElementType type, const double* coordinates, const Eigen::Vector2d& local)
{
    // One point is a block with a single column, hence the instance for m = 1.
    return mapReferencePoints<1>(type, coordinates, local);
}

Jacobian geometryJacobian(ElementType type, const double* coordinates, const Eigen::Vector2d& local)
{
    return geometryJacobians<1>(type, coordinates, local)[0];
}

double geometryJacobianDeterminant(ElementType type, const double* coordinates, const Eigen::Vector2d& local)
{
    return jacobianDeterminant(geometryJacobian(type, coordinates, local));
}

Eigen::Vector2d elementCenter(ElementType type, const double* coordinates)
{
    return applyToSurfaceType(type, [&](auto shape) -> Eigen::Vector2d {
        using Shape = decltype(shape);
        // The reference triangle has the vertices (0, 0), (1, 0), (1, 1), so its centroid is ((0 +
        // 1 + 1) / 3, (0 + 0 + 1) / 3) = (2/3, 1/3), not the (1/3, 1/3) of the triangle with its
        // right angle at the origin.
        const Eigen::Vector2d centroid =
            Shape::reference == mrbase::grid::TRIA ? Eigen::Vector2d(2.0 / 3.0, 1.0 / 3.0) : Eigen::Vector2d(0.5, 0.5);
        // This is the image of the reference centre. On a Quad4 it equals the mean of the corners;
        // on a curved element it can differ from the centroid of the area.
        return mapPoints<Shape, 1>(coordinates, centroid);
    });
}

PointBlock<9> mapReferencePoints9(ElementType type, const double* coordinates, const PointBlock<9>& points)
{
    return mapReferencePoints<9>(type, coordinates, points);
}

PointBlock<6> mapReferencePoints6(ElementType type, const double* coordinates, const PointBlock<6>& points)
{
    return mapReferencePoints<6>(type, coordinates, points);
}

JacobianBlock<9> geometryJacobians9(ElementType type, const double* coordinates, const PointBlock<9>& points)
{
    return geometryJacobians<9>(type, coordinates, points);
}

JacobianBlock<6> geometryJacobians6(ElementType type, const double* coordinates, const PointBlock<6>& points)
{
    return geometryJacobians<6>(type, coordinates, points);
}

template <int m>
PointBlock<m> mapLinePoints(ElementType type, const double* coordinates, const Eigen::Matrix<double, 1, m>& points)
{
    // The explicit return type evaluates the product inside the lambda. A deduced one would be an
    // Eigen expression whose type varies with the shape and which could refer to temporaries
    // already gone.
    return applyToLineType(type, [&](auto shape) -> PointBlock<m> {
        using Shape = decltype(shape);
        return nodesOf<Shape>(coordinates) * shapeValues<Shape, m>(points);
    });
}

template <int m>
PointBlock<m> lineTangents(ElementType type, const double* coordinates, const Eigen::Matrix<double, 1, m>& points)
{
    return applyToLineType(type, [&](auto shape) -> PointBlock<m> {
        using Shape = decltype(shape);
        // The tangents are derivatives by the line parameter and are not normalised. A Segment3
        // with nodes (0, 0), (4, 0), (2, 0) on [-1, 1] gives (2, 0) everywhere: its length 4 over
        // the parameter length 2.
        return nodesOf<Shape>(coordinates) * shapeDerivatives<Shape, m>(points);
    });
}

// Positions and tangents are instantiated for different counts: 1 and 3 for positions, 3 and 4 for
// tangents.
template PointBlock<1> mapLinePoints<1>(ElementType, const double*, const Eigen::Matrix<double, 1, 1>&);
template PointBlock<3> mapLinePoints<3>(ElementType, const double*, const Eigen::Matrix<double, 1, 3>&);
template PointBlock<3> lineTangents<3>(ElementType, const double*, const Eigen::Matrix<double, 1, 3>&);
template PointBlock<4> lineTangents<4>(ElementType, const double*, const Eigen::Matrix<double, 1, 4>&);

Eigen::Matrix<double, 2, 4> lineTangentsAtGauss4(ElementType type, const double* coordinates,
                                                 const Eigen::Matrix<double, 1, 4>& points)
{
    return lineTangents<4>(type, coordinates, points);
}

} // namespace vomra2::grid
