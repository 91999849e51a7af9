#ifndef QUARIX_FEMLIB_GEOMETRYMAPS_H
#define QUARIX_FEMLIB_GEOMETRYMAPS_H

#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/GeometryStorage.h"

#include <Eigen/Core>

#include <array>

// Maps from the reference element to the physical plane. An element geometry is its
// element type and its node coordinates, held node after node as pairs (x, y) in the node
// order of the type. Surface operations know Tria3, Tria6, Tria10, Quad4, Quad8, Quad9 and
// Quad16; the tangent operation knows Segment2, Segment3 and Segment4. Any other type ends
// the program with the fatal typelist assertion. Nothing tests for degenerate geometry:
// a clockwise element gives det J < 0, points outside the reference element are mapped by
// the same polynomials. No operation allocates.
namespace vomra2::grid {

// J = [[dx/dxi, dx/deta], [dy/dxi, dy/deta]], held in this row order.
using Jacobian = Eigen::Matrix<double, 2, 2, Eigen::RowMajor>;

// m Jacobians, one per point in the order of the points.
template <int m>
using JacobianBlock = std::array<Jacobian, m>;

// m points of the plane, column j is point j: (xi, eta) or (x, y).
template <int m>
using PointBlock = Eigen::Matrix<double, 2, m>;

// dx/dxi * dy/deta - dy/dxi * dx/deta, with its sign.
double jacobianDeterminant(const Jacobian& jacobian);

Eigen::Vector2d geometryGlobal(mrbase::grid::ElementType type, const double* coordinates,
                               const Eigen::Vector2d& local);
Jacobian geometryJacobian(mrbase::grid::ElementType type, const double* coordinates, const Eigen::Vector2d& local);
double geometryJacobianDeterminant(mrbase::grid::ElementType type, const double* coordinates,
                                   const Eigen::Vector2d& local);

// The physical point of the reference centroid: (2/3, 1/3) on triangles, (1/2, 1/2) on
// quadrilaterals.
Eigen::Vector2d elementCenter(mrbase::grid::ElementType type, const double* coordinates);

// Column j of the result is the image of point j. Defined for m = 1, 6 and 9.
template <int m>
PointBlock<m> mapReferencePoints(mrbase::grid::ElementType type, const double* coordinates,
                                 const PointBlock<m>& points);
PointBlock<9> mapReferencePoints9(mrbase::grid::ElementType type, const double* coordinates,
                                  const PointBlock<9>& points);
PointBlock<6> mapReferencePoints6(mrbase::grid::ElementType type, const double* coordinates,
                                  const PointBlock<6>& points);

// The Jacobians at m reference points, usually those of the element rule. Defined for m = 1,
// 6 and 9.
template <int m>
JacobianBlock<m> geometryJacobians(mrbase::grid::ElementType type, const double* coordinates,
                                   const PointBlock<m>& points);
JacobianBlock<9> geometryJacobians9(mrbase::grid::ElementType type, const double* coordinates,
                                    const PointBlock<9>& points);
JacobianBlock<6> geometryJacobians6(mrbase::grid::ElementType type, const double* coordinates,
                                    const PointBlock<6>& points);

// The physical points of a line at m reference positions s in [-1, 1]; column j is the image
// of position j. Defined for m = 1 and 3.
template <int m>
PointBlock<m> mapLinePoints(mrbase::grid::ElementType type, const double* coordinates,
                            const Eigen::Matrix<double, 1, m>& points);

// Tangents (dx/ds, dy/ds) of a line at m reference positions; column j belongs to position j,
// its length is the length element there. Defined for m = 3 and 4.
template <int m>
PointBlock<m> lineTangents(mrbase::grid::ElementType type, const double* coordinates,
                           const Eigen::Matrix<double, 1, m>& points);

// Tangents (dx/ds, dy/ds) of a line at the four points of the 4-point Gauss rule; column i
// belongs to point i. Its length is the length element at that point.
Eigen::Matrix<double, 2, 4> lineTangentsAtGauss4(mrbase::grid::ElementType type, const double* coordinates,
                                                 const Eigen::Matrix<double, 1, 4>& points);

// The same operations on the geometry of a grid entity (ElementGeometry, LineGeometry).
template <std::uint64_t first, std::uint64_t last>
Eigen::Vector2d geometryGlobal(const GeometryStorage<first, last>& geometry, const Eigen::Vector2d& local)
{
    return geometryGlobal(geometry.type(), geometry.coordinates(), local);
}

template <std::uint64_t first, std::uint64_t last>
Jacobian geometryJacobian(const GeometryStorage<first, last>& geometry, const Eigen::Vector2d& local)
{
    return geometryJacobian(geometry.type(), geometry.coordinates(), local);
}

template <std::uint64_t first, std::uint64_t last>
double geometryJacobianDeterminant(const GeometryStorage<first, last>& geometry, const Eigen::Vector2d& local)
{
    return geometryJacobianDeterminant(geometry.type(), geometry.coordinates(), local);
}

template <std::uint64_t first, std::uint64_t last>
Eigen::Vector2d elementCenter(const GeometryStorage<first, last>& geometry)
{
    return elementCenter(geometry.type(), geometry.coordinates());
}

template <std::uint64_t first, std::uint64_t last>
PointBlock<9> mapReferencePoints9(const GeometryStorage<first, last>& geometry, const PointBlock<9>& points)
{
    return mapReferencePoints9(geometry.type(), geometry.coordinates(), points);
}

template <std::uint64_t first, std::uint64_t last>
PointBlock<6> mapReferencePoints6(const GeometryStorage<first, last>& geometry, const PointBlock<6>& points)
{
    return mapReferencePoints6(geometry.type(), geometry.coordinates(), points);
}

template <std::uint64_t first, std::uint64_t last>
JacobianBlock<9> geometryJacobians9(const GeometryStorage<first, last>& geometry, const PointBlock<9>& points)
{
    return geometryJacobians9(geometry.type(), geometry.coordinates(), points);
}

template <std::uint64_t first, std::uint64_t last>
JacobianBlock<6> geometryJacobians6(const GeometryStorage<first, last>& geometry, const PointBlock<6>& points)
{
    return geometryJacobians6(geometry.type(), geometry.coordinates(), points);
}

template <std::uint64_t first, std::uint64_t last>
Eigen::Matrix<double, 2, 4> lineTangentsAtGauss4(const GeometryStorage<first, last>& geometry,
                                                 const Eigen::Matrix<double, 1, 4>& points)
{
    return lineTangentsAtGauss4(geometry.type(), geometry.coordinates(), points);
}

} // namespace vomra2::grid

#endif
