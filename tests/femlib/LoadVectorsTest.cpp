/*
 * Checks element load vectors for surface loads and dead weight against closed-form integrals. The
 * vectors interleave three entries per node, so two helpers split them into deflection and
 * rotation parts before the comparison. Loads enter with a negative sign and act on the
 * deflections.
 */
#include "femlib/LoadVectors.h"

#include "PlateElements.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vomra2mr::karvel::plate;

namespace {

// The w entries (every third) of an element vector.
Eigen::VectorXd deflectionEntries(const Eigen::VectorXd& f)
{
    // The stride of 3 starts at entry 0. Returning a VectorXd copies the entries, so the result
    // does not depend on the argument's lifetime.
    return Eigen::Map<const Eigen::VectorXd, 0, Eigen::InnerStride<3>>(f.data(), f.size() / 3);
}

// Collects the other two entries of each node: 3n + 1 and 3n + 2 go to 2n and 2n + 1, so 27
// entries become 18.
Eigen::VectorXd rotationEntries(const Eigen::VectorXd& f)
{
    Eigen::VectorXd r(2 * f.size() / 3);
    for (Eigen::Index n = 0; n < f.size() / 3; ++n)
        r.segment<2>(2 * n) = f.segment<2>(3 * n + 1);
    return r;
}

} // namespace

TEST(LoadVectors, SquareUnderSurfaceLoad)
{
    const double q = 3.5e3, h = 0.8;
    const double square[] = {0, 0, h, 0, h, h, 0, h};
    const Eigen::VectorXd f = elementLoadVector(mrbase::grid::Quad4, square, SurfaceLoad{q});
    ASSERT_EQ(f.size(), 27);
    Eigen::VectorXd expected(9);
    // The one-dimensional integrals are 1/6, 4/6 and 1/6. Their products give 1/36 at vertices,
    // 4/36 at edge nodes and 16/36 at the centre, 36/36 in total.
    expected << 1, 1, 1, 1, 4, 4, 4, 4, 16;
    expected *= -q * h * h / 36.0;
    EXPECT_TRUE(deflectionEntries(f).isApprox(expected, 1e-14)) << deflectionEntries(f).transpose();
    EXPECT_NEAR(deflectionEntries(f).sum(), -q * h * h, 1e-12 * q);
    EXPECT_EQ(rotationEntries(f), Eigen::VectorXd::Zero(18));
}

TEST(LoadVectors, TriangleUnderSurfaceLoadLoadsOnlyItsEdgeNodes)
{
    const double q = 2.0;
    const std::vector<double> triangle = platetest::skewTria3();
    const double area = platetest::polygonArea(triangle, 3);
    const Eigen::VectorXd f = elementLoadVector(mrbase::grid::Tria3, triangle.data(), SurfaceLoad{q});
    ASSERT_EQ(f.size(), 18);
    const Eigen::VectorXd w = deflectionEntries(f);
    // The quadratic basis function of a triangle's vertex has integral zero. The three edge
    // functions take a third of the area each.
    for (int n = 0; n < 3; ++n)
        EXPECT_NEAR(w(n), 0.0, 1e-14) << "vertex " << n;
    for (int n = 3; n < 6; ++n)
        EXPECT_NEAR(w(n), -q * area / 3.0, 1e-14) << "edge node " << n;
    EXPECT_EQ(rotationEntries(f), Eigen::VectorXd::Zero(12));
}

TEST(LoadVectors, DeadWeightWithConstantThicknessIsASurfaceLoad)
{
    const double t0 = 0.22, rho = 2500.0, g = 9.80665;
    const Material m = platetest::material(3e10, 0.2, t0, t0, 1.5, rho);
    // 0.22 * 2500 * 9.80665 = 5393.6575, the weight per unit area of a plate with equal thickness
    // at both ends.
    const double q = t0 * rho * g;
    for (const platetest::Geometry& element : platetest::everyGeometryType()) {
        const Eigen::VectorXd dead = elementLoadVector(element.type, element.coordinates.data(), DeadWeight{m, g});
        const Eigen::VectorXd surface = elementLoadVector(element.type, element.coordinates.data(), SurfaceLoad{q});
        EXPECT_TRUE(dead.isApprox(surface, 1e-14)) << element.type;
    }
}

TEST(LoadVectors, DeadWeightTotalIsTheThicknessIntegral)
{
    // Trapezoid between y = 0 and y = width1 = 2 with t = 0.2 + 0.05 y.
    const double rho = 2500.0, g = 9.80665;
    // Thickness goes from 0.2 to 0.3 over the width 2, which gives the slope 0.05.
    const Material m = platetest::material(3e10, 0.2, 0.2, 0.3, 2.0, rho);
    const double trapezoid[] = {0, 0, 4, 0, 3, 2, 1, 2};
    // Width 4 - y, so int t dA = int_0^2 (0.2 + 0.05 y)(4 - y) dy = int_0^2 (0.8 - 0.05 y^2) dy.
    const double thicknessIntegral = 1.6 - 0.05 * 8.0 / 3.0;
    const Eigen::VectorXd f = elementLoadVector(mrbase::grid::Quad4, trapezoid, DeadWeight{m, g});
    EXPECT_NEAR(deflectionEntries(f).sum(), -rho * g * thicknessIntegral, 1e-12 * rho * g);
}

TEST(LoadVectors, ClockwiseElementContributesWithTheOppositeSign)
{
    const double q = 1.0;
    const double counter[] = {0, 0, 1, 0, 1, 1, 0, 1};
    const double clockwise[] = {0, 0, 0, 1, 1, 1, 1, 0};
    const Eigen::VectorXd f = elementLoadVector(mrbase::grid::Quad4, counter, SurfaceLoad{q});
    const Eigen::VectorXd r = elementLoadVector(mrbase::grid::Quad4, clockwise, SurfaceLoad{q});
    // The signed determinant changes the total from -1 to +1. Only sums are compared, because the
    // two vertex orders number the nodes differently.
    EXPECT_NEAR(deflectionEntries(r).sum(), -deflectionEntries(f).sum(), 1e-15);
}

TEST(LoadVectors, LineElementsAreRefused)
{
    const double q = 1.0;
    const double line[] = {0, 0, 1, 0};
    // An unsupported type is reported here by an exception, so the caller can recover.
    EXPECT_THROW(elementLoadVector(mrbase::grid::Segment2, line, SurfaceLoad{q}), std::logic_error);
}
