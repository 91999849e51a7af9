/*
 * Evaluates the Lagrange shape functions of quadrilaterals with 4, 8, 9 and 16 nodes, and their
 * first derivatives, at one point of the unit square. For 4, 9 and 16 nodes the functions are
 * tensor products: one-dimensional factors are computed once in xi and once in eta, and a node
 * table tells which two factors to multiply for each node. The 8-node element has no such product
 * form and is written out as polynomials. No state is kept between calls, and the coordinates are
 * not checked against the square.
 */
#include "femlib/QuadrilateralShapes.h"

#include <array>

namespace vomra2::grid::shape {
namespace {

// One-dimensional Lagrange factors on [0, 1] and their derivatives, in the order of their
// node positions as listed in each factory below.
template <int k>
struct Factors
{
    std::array<double, k> value;
    std::array<double, k> derivative;
};

// Nodes 0, 1.
Factors<2> linear(double t)
{
    return {{1.0 - t, t}, {-1.0, 1.0}};
}

// Nodes 0, 1, 1/2.
Factors<3> quadratic(double t)
{
    // Each factor is 1 at its own node and 0 at the other two, and the three add up to 1: t = 1/4
    // gives 0.375, -0.125 and 0.75.
    return {{(1.0 - t) * (1.0 - 2.0 * t), t * (2.0 * t - 1.0), 4.0 * t * (1.0 - t)},
            {4.0 * t - 3.0, 4.0 * t - 1.0, 4.0 - 8.0 * t}};
}

// Nodes 0, 1, 1/3, 2/3.
Factors<4> cubic(double t)
{
    const double t2 = t * t;
    const double t3 = t2 * t;
    // The end nodes come first here too, so the factor of the node at 1/3 has index 2; at t = 1/3
    // it gives 3 - 2.5 + 0.5 = 1.
    return {{1.0 - 5.5 * t + 9.0 * t2 - 4.5 * t3, t - 4.5 * t2 + 4.5 * t3,
             9.0 * t - 22.5 * t2 + 13.5 * t3, -4.5 * t + 18.0 * t2 - 13.5 * t3},
            {-5.5 + 18.0 * t - 13.5 * t2, 1.0 - 9.0 * t + 13.5 * t2, 9.0 - 45.0 * t + 40.5 * t2,
             -4.5 + 36.0 * t - 40.5 * t2}};
}

// Node k of a tensor-product element is factor a[k] in xi times factor b[k] in eta.
template <int n, int k>
struct TensorNodes
{
    std::array<int, n> a;
    std::array<int, n> b;
};

// The columns must follow the node numbering in the header: node 2 takes factor 1 in both
// directions and so lies at (1, 1).
constexpr TensorNodes<4, 2> quad4Nodes{{0, 1, 1, 0}, {0, 0, 1, 1}};
// Factor 2 is the midpoint factor.
constexpr TensorNodes<9, 3> quad9Nodes{{0, 1, 1, 0, 2, 1, 2, 0, 2}, {0, 0, 1, 1, 0, 2, 1, 2, 2}};
// Factors 2 and 3 belong to the nodes at 1/3 and 2/3.
constexpr TensorNodes<16, 4> quad16Nodes{{0, 1, 1, 0, 2, 3, 1, 1, 3, 2, 0, 0, 2, 3, 3, 2},
                                         {0, 0, 1, 1, 0, 0, 2, 3, 1, 1, 3, 2, 2, 2, 3, 3}};

template <int n, int k>
Eigen::Matrix<double, n, 1> tensorValues(const TensorNodes<n, k>& nodes, const Factors<k>& fx,
                                         const Factors<k>& fy)
{
    Eigen::Matrix<double, n, 1> v;
    for (int i = 0; i < n; ++i)
        v(i) = fx.value[nodes.a[i]] * fy.value[nodes.b[i]];
    return v;
}

template <int n, int k>
Eigen::Matrix<double, n, 2> tensorDerivatives(const TensorNodes<n, k>& nodes, const Factors<k>& fx,
                                              const Factors<k>& fy)
{
    Eigen::Matrix<double, n, 2> d;
    for (int i = 0; i < n; ++i) {
        // Each factor depends on a single coordinate, so a partial derivative replaces just one of
        // the two factors.
        d(i, 0) = fx.derivative[nodes.a[i]] * fy.value[nodes.b[i]];
        d(i, 1) = fx.value[nodes.a[i]] * fy.derivative[nodes.b[i]];
    }
    return d;
}

} // namespace

Quad4::Values Quad4::values(double xi, double eta)
{
    return tensorValues(quad4Nodes, linear(xi), linear(eta));
}

Quad4::Derivatives Quad4::derivatives(double xi, double eta)
{
    return tensorDerivatives(quad4Nodes, linear(xi), linear(eta));
}

Quad8::Values Quad8::values(double xi, double eta)
{
    const double a = 1.0 - xi;
    const double b = 1.0 - eta;
    Values v;
    // At the centre the four vertex functions are -1/4 each and the four edge functions 1/2 each,
    // which together still give 1.
    v << a * b * (1.0 - 2.0 * xi - 2.0 * eta), xi * b * (2.0 * xi - 2.0 * eta - 1.0),
        xi * eta * (2.0 * xi + 2.0 * eta - 3.0), a * eta * (2.0 * eta - 2.0 * xi - 1.0),
        4.0 * xi * a * b, 4.0 * xi * eta * b, 4.0 * xi * a * eta, 4.0 * a * eta * b;
    return v;
}

Quad8::Derivatives Quad8::derivatives(double xi, double eta)
{
    const double a = 1.0 - xi;
    const double b = 1.0 - eta;
    Derivatives d;
    // The comma initializer fills row by row, so each pair is d/dxi, d/deta of one node, in the
    // node order of values(). A change to a polynomial there has to be repeated here.
    d << b * (4.0 * xi + 2.0 * eta - 3.0), a * (2.0 * xi + 4.0 * eta - 3.0),
        b * (4.0 * xi - 2.0 * eta - 1.0), xi * (4.0 * eta - 2.0 * xi - 1.0),
        eta * (4.0 * xi + 2.0 * eta - 3.0), xi * (2.0 * xi + 4.0 * eta - 3.0),
        eta * (4.0 * xi - 2.0 * eta - 1.0), a * (4.0 * eta - 2.0 * xi - 1.0),
        4.0 * (1.0 - 2.0 * xi) * b, -4.0 * xi * a,
        4.0 * eta * b, 4.0 * xi * (1.0 - 2.0 * eta),
        4.0 * (1.0 - 2.0 * xi) * eta, 4.0 * xi * a,
        -4.0 * eta * b, 4.0 * a * (1.0 - 2.0 * eta);
    return d;
}

Quad9::Values Quad9::values(double xi, double eta)
{
    return tensorValues(quad9Nodes, quadratic(xi), quadratic(eta));
}

Quad9::Derivatives Quad9::derivatives(double xi, double eta)
{
    return tensorDerivatives(quad9Nodes, quadratic(xi), quadratic(eta));
}

Quad16::Values Quad16::values(double xi, double eta)
{
    // Edge {2,3} runs towards smaller xi, so node 8 pairs factor 3 with factor 1 and lies at (2/3,
    // 1), ahead of node 9 at (1/3, 1).
    return tensorValues(quad16Nodes, cubic(xi), cubic(eta));
}

Quad16::Derivatives Quad16::derivatives(double xi, double eta)
{
    return tensorDerivatives(quad16Nodes, cubic(xi), cubic(eta));
}

} // namespace vomra2::grid::shape
