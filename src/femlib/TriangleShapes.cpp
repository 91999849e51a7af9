/*
 * Evaluates the linear, quadratic and cubic Lagrange shape functions of a triangle and their first
 * derivatives at one reference point. The polynomials are written in barycentric coordinates,
 * where each is a short product; the quadratic and cubic derivatives fill one row per node with
 * the partials in l0, l1 and l2, and chainRule maps these to (xi, eta). Values and derivatives
 * must list the nodes in the same order.
 */
#include "femlib/TriangleShapes.h"

namespace vomra2::grid::shape {
namespace {

struct Barycentric
{
    double l0;
    double l1;
    double l2;
};

// The three sum to 1: (0.5, 0.25) gives 0.5, 0.25 and 0.25. Outside the triangle at least one is
// negative, which is not refused.
Barycentric barycentric(double xi, double eta)
{
    return {1.0 - xi, xi - eta, eta};
}

// Turns the partial derivatives in (l0, l1, l2) into derivatives in (xi, eta):
// d/dxi = -d/dl0 + d/dl1, d/deta = -d/dl1 + d/dl2.
template <int n>
Eigen::Matrix<double, n, 2> chainRule(const Eigen::Matrix<double, n, 3>& byLambda)
{
    Eigen::Matrix<double, n, 2> d;
    d.col(0) = byLambda.col(1) - byLambda.col(0);
    d.col(1) = byLambda.col(2) - byLambda.col(1);
    return d;
}

// Cubic vertex function l(3l - 1)(3l - 2)/2 and its derivative.
double cubicVertex(double l)
{
    return 0.5 * l * (3.0 * l - 1.0) * (3.0 * l - 2.0);
}

// Comes from the expanded product 4.5 l^3 - 4.5 l^2 + l, so it must change together with
// cubicVertex.
double cubicVertexDerivative(double l)
{
    return 13.5 * l * l - 9.0 * l + 1.0;
}

} // namespace

Tria3::Values Tria3::values(double xi, double eta)
{
    const Barycentric b = barycentric(xi, eta);
    return Values(b.l0, b.l1, b.l2);
}

// Linear functions have the same slope everywhere, so the point is ignored.
Tria3::Derivatives Tria3::derivatives(double, double)
{
    Derivatives d;
    d << -1.0, 0.0, 1.0, -1.0, 0.0, 1.0;
    return d;
}

Tria6::Values Tria6::values(double xi, double eta)
{
    const auto [l0, l1, l2] = barycentric(xi, eta);
    Values v;
    v << l0 * (2.0 * l0 - 1.0), l1 * (2.0 * l1 - 1.0), l2 * (2.0 * l2 - 1.0), 4.0 * l0 * l1,
        4.0 * l1 * l2, 4.0 * l2 * l0;
    return v;
}

Tria6::Derivatives Tria6::derivatives(double xi, double eta)
{
    const auto [l0, l1, l2] = barycentric(xi, eta);
    Eigen::Matrix<double, numNodes, 3> byLambda;
    byLambda << 4.0 * l0 - 1.0, 0.0, 0.0,
                0.0, 4.0 * l1 - 1.0, 0.0,
                0.0, 0.0, 4.0 * l2 - 1.0,
                4.0 * l1, 4.0 * l0, 0.0,
                0.0, 4.0 * l2, 4.0 * l1,
                4.0 * l2, 0.0, 4.0 * l0;
    return chainRule<numNodes>(byLambda);
}

Tria10::Values Tria10::values(double xi, double eta)
{
    const auto [l0, l1, l2] = barycentric(xi, eta);
    Values v;
    // Each function is 1 at its own node: node 3 has l0 = 2/3 and l1 = 1/3, so 4.5 * 2/9 * (2 - 1)
    // = 1.
    v << cubicVertex(l0), cubicVertex(l1), cubicVertex(l2),
        4.5 * l0 * l1 * (3.0 * l0 - 1.0), 4.5 * l0 * l1 * (3.0 * l1 - 1.0),
        4.5 * l1 * l2 * (3.0 * l1 - 1.0), 4.5 * l1 * l2 * (3.0 * l2 - 1.0),
        4.5 * l2 * l0 * (3.0 * l2 - 1.0), 4.5 * l2 * l0 * (3.0 * l0 - 1.0),
        27.0 * l0 * l1 * l2;
    return v;
}

Tria10::Derivatives Tria10::derivatives(double xi, double eta)
{
    const auto [l0, l1, l2] = barycentric(xi, eta);
    Eigen::Matrix<double, numNodes, 3> byLambda;
    byLambda << cubicVertexDerivative(l0), 0.0, 0.0,
                0.0, cubicVertexDerivative(l1), 0.0,
                0.0, 0.0, cubicVertexDerivative(l2),
                4.5 * l1 * (6.0 * l0 - 1.0), 4.5 * l0 * (3.0 * l0 - 1.0), 0.0,
                4.5 * l1 * (3.0 * l1 - 1.0), 4.5 * l0 * (6.0 * l1 - 1.0), 0.0,
                0.0, 4.5 * l2 * (6.0 * l1 - 1.0), 4.5 * l1 * (3.0 * l1 - 1.0),
                0.0, 4.5 * l2 * (3.0 * l2 - 1.0), 4.5 * l1 * (6.0 * l2 - 1.0),
                4.5 * l2 * (3.0 * l2 - 1.0), 0.0, 4.5 * l0 * (6.0 * l2 - 1.0),
                4.5 * l2 * (6.0 * l0 - 1.0), 0.0, 4.5 * l0 * (3.0 * l0 - 1.0),
                27.0 * l1 * l2, 27.0 * l0 * l2, 27.0 * l0 * l1;
    return chainRule<numNodes>(byLambda);
}

} // namespace vomra2::grid::shape
