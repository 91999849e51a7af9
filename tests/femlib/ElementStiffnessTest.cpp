/*
 * Compares element stiffness matrices with closed-form integrals and energies, and checks their
 * size, symmetry and rigid-body null space over the geometry types. Displacement fields give a
 * deflection and two rotations per point; they are interpolated at the element's dof nodes, and
 * the matrix is applied to the resulting vector. Other tests cover the refusals, where a bad entry
 * is written to stderr and then raised as an exception, and the scan that finds such entries. The
 * material tests check the elasticity matrix, the accepted parameter ranges and the linear
 * thickness on which the stiffness tests rely.
 */
#include "femlib/ElementStiffness.h"

#include "ErrorText.h"
#include "PlateElements.h"
#include "femlib/FEBasis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace vomra2mr::karvel::plate;
using platetest::Field;
using platetest::Geometry;
using platetest::interpolate;

namespace {

// Returns u . K u without the factor 1/2, so it is twice the strain energy. The expected values in
// the tests leave out the half as well.
double energy(const Material& material, const Geometry& geometry, const Field& field)
{
    const Eigen::VectorXd u = interpolate(geometry, field);
    return u.dot(elementStiffness(material, geometry.type, geometry.coordinates.data()) * u);
}

} // namespace

TEST(ElementStiffness, UnitSquareKnownAnswers)
{
    // Exact integrals over the unit square with E = 1, nu = 0, t = 1 (G = 1/2, kappa G = 5/12):
    // K(0,0) = 5/12 * 2 * int q0'^2 * int q0^2 = 5/12 * 2 * 7/3 * 2/15.
    const double square[] = {0, 0, 1, 0, 1, 1, 0, 1};
    const Eigen::MatrixXd k = elementStiffness(platetest::material(1.0, 0.0, 1.0), mrbase::grid::Quad4, square);
    // The four nodes describe the geometry alone; the unknowns sit on the nine nodes of the
    // quadratic basis, with three dofs each.
    ASSERT_EQ(k.rows(), 27);
    ASSERT_EQ(k.cols(), 27);
    EXPECT_NEAR(k(0, 0), 7.0 / 27.0, 1e-15);
    // Bending and twist give 1/12 * 3/2 * 14/45 = 7/180 and shear gives 5/12 * 4/225 = 1/135,
    // together 5/108. The second rotation has the same value by symmetry of the square.
    EXPECT_NEAR(k(1, 1), 5.0 / 108.0, 1e-15);
    EXPECT_NEAR(k(2, 2), 5.0 / 108.0, 1e-15);
    // The deflections contribute 5/12 * 16 = 20/3 and the two rotations 2 * (1 + 4/15) = 38/15,
    // which adds up to 46/5.
    EXPECT_NEAR(k.trace(), 46.0 / 5.0, 1e-13);
}

TEST(ElementStiffness, SymmetricAndSizedByShapeForEveryGeometryType)
{
    const Material m = platetest::material(3e10, 0.2, 0.25, 0.3, 2.0);
    for (const Geometry& g : platetest::everyGeometryType()) {
        const Eigen::MatrixXd k = elementStiffness(m, g.type, g.coordinates.data());
        // The size follows from the shape and not from the geometry's order: 9 nodes or 6 nodes,
        // times 3 dofs.
        const int size = mrbase::grid::referenceElementTypeOf(g.type) == mrbase::grid::QUAD ? 27 : 18;
        ASSERT_EQ(k.rows(), size) << g.type;
        ASSERT_EQ(k.cols(), size) << g.type;
        EXPECT_LT((k - k.transpose()).norm(), 1e-14 * k.norm()) << g.type;
        EXPECT_GT(k.diagonal().minCoeff(), 0.0) << g.type;
    }
}

TEST(ElementStiffness, RigidBodyMotionsAreInTheNullSpace)
{
    const Material m = platetest::material(3e10, 0.2, 0.25, 0.3, 2.0);
    const double c0 = 0.7, c1 = -1.3, c2 = 0.4;
    // The constant rotations cause no curvature, and the slopes of the deflection cancel them in
    // the shear strains: dw/dx + c2 = 0 and dw/dy - c1 = 0.
    const Field rigid = [&](double x, double y) { return Eigen::Vector3d(c0 + c1 * y - c2 * x, c1, c2); };
    for (const Geometry& g : platetest::everyGeometryType()) {
        // On a cubic geometry x and y are cubic in the reference coordinates, so the quadratic
        // basis cannot represent this linear field exactly and the product would not vanish.
        if (mrbase::grid::approxOrderOf(g.type) > 2)
            continue;
        const Eigen::MatrixXd k = elementStiffness(m, g.type, g.coordinates.data());
        const Eigen::VectorXd u = interpolate(g, rigid);
        EXPECT_LT((k * u).norm(), 1e-13 * k.norm() * u.norm()) << g.type;
    }
}

TEST(ElementStiffness, PureBendingAndTwistEnergies)
{
    const double e = 2.1e3, nu = 0.3, t = 0.2, c = 0.7;
    const Material m = platetest::material(e, nu, t);
    const double bending = t * t * t / 12.0;
    const double shearModulus = e / (2.0 * (1.0 + nu));
    // Constant curvature xx = c, and constant twist xy = 2c, both without shear strain.
    const Field bend = [&](double x, double) { return Eigen::Vector3d(-c * x * x / 2.0, 0.0, c * x); };
    // Both shear strains cancel: dw/dx = -c y against the second rotation c y, and dw/dy = -c x
    // against the first rotation -c x. The two rotation gradients add up to the twist 2c.
    const Field twist = [&](double x, double y) { return Eigen::Vector3d(-c * x * y, -c * x, c * y); };
    // These geometries have linear or bilinear maps, under which x * x and x * y stay within the
    // quadratic basis. Interpolation is then exact, and a tolerance near rounding is justified.
    const Geometry elements[] = {{mrbase::grid::Quad4, platetest::distortedQuad4()},
                                 {mrbase::grid::Tria3, platetest::skewTria3()}};
    for (const Geometry& g : elements) {
        const double area = platetest::polygonArea(g.coordinates, g.type == mrbase::grid::Quad4 ? 4 : 3);
        const double expectedBending = bending * e / (1.0 - nu * nu) * c * c * area;
        const double expectedTwist = bending * shearModulus * (2.0 * c) * (2.0 * c) * area;
        EXPECT_NEAR(energy(m, g, bend), expectedBending, 1e-12 * expectedBending) << g.type;
        EXPECT_NEAR(energy(m, g, twist), expectedTwist, 1e-12 * expectedTwist) << g.type;
    }
}

TEST(ElementStiffness, BendingWithLinearThickness)
{
    // On [0, 2] x [0, 1] with t = 0.2 + 0.1 y the bending energy is E' c^2 / 12 * int t^3 dA,
    // int t^3 dA = 2 (0.3^4 - 0.2^4) / 0.4.
    const double e = 1e4, nu = 0.25, c = 0.5;
    const Material m = platetest::material(e, nu, 0.2, 0.3, 1.0);
    const Geometry rectangle{mrbase::grid::Quad4, {0, 0, 2, 0, 2, 1, 0, 1}};
    const Field bend = [&](double x, double) { return Eigen::Vector3d(-c * x * x / 2.0, 0.0, c * x); };
    // This comes to 0.0325. A constant mean thickness of 0.25 would give 0.03125, so the test
    // notices if the variation across the element is ignored.
    const double integral = 2.0 * (0.0081 - 0.0016) / 0.4;
    const double expected = e / (1.0 - nu * nu) * c * c / 12.0 * integral;
    EXPECT_NEAR(energy(m, rectangle, bend), expected, 1e-12 * expected);
}

TEST(ElementStiffness, DegenerateElementIsReportedAndRefused)
{
    // All four nodes coincide at (1, 2), so the Jacobian vanishes and the message names that point
    // as the centre.
    const double point[] = {1, 2, 1, 2, 1, 2, 1, 2};
    testing::internal::CaptureStderr();
    EXPECT_EQ(quarix::test::runtimeErrorOf(
                  [&] { elementStiffness(platetest::material(1.0, 0.0, 1.0), mrbase::grid::Quad4, point); }),
              "Bad matrix entry for element with center = 1.000000, 2.000000");
    // The sign of a NaN is not fixed, so the pattern allows an optional minus. Reading the
    // captured text also ends the capture started above.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("\\(0, 0\\) = -?nan is nan or inf \n"));
}

TEST(ElementStiffness, NanThicknessIsRefused)
{
    // width1 = 0 with equal thicknesses gives 0/0 in the slope.
    const double triangle[] = {0, 0, 1, 0, 1, 1};
    testing::internal::CaptureStderr();
    // The material is built inside the checked statement too, but a refusal there is a
    // std::domain_error, which is no std::runtime_error and would fail this test.
    EXPECT_THROW(elementStiffness(platetest::material(1.0, 0.0, 0.2, 0.2, 0.0), mrbase::grid::Tria3, triangle),
                 std::runtime_error);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is nan or inf"));
}

TEST(ElementStiffness, LineElementsAreRefused)
{
    const double line[] = {0, 0, 1, 0, 0.5, 0};
    // This refusal is a std::logic_error, unlike the std::runtime_error for bad entries, hence a
    // handler of its own that can compare the text.
    try {
        elementStiffness(platetest::material(1.0, 0.0, 1.0), mrbase::grid::Segment3, line);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "helper::ApplyUniversal: Reference element not contained in list!");
    }
}

TEST(NanOrInfScan, ReportsTheFirstBadEntryRowByRow)
{
    Eigen::Matrix<double, 18, 18> m = Eigen::Matrix<double, 18, 18>::Zero();
    EXPECT_FALSE(vomra2addon::fe::hasNanOrInf18(m));
    // The entries are set out of order on purpose of the scan direction: row by row the first hit
    // is (2, 9), whereas column by column it would be (5, 1). The full text is compared, so a
    // second reported entry would fail as well.
    m(3, 7) = std::numeric_limits<double>::infinity();
    m(2, 9) = -std::numeric_limits<double>::infinity();
    m(5, 1) = std::numeric_limits<double>::quiet_NaN();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(vomra2addon::fe::hasNanOrInf18(m));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "(2, 9) = -inf is nan or inf \n");
}

TEST(PlateMaterial, MaterialMatrixAndChecks)
{
    const Material m = platetest::material(2.0e10, 0.25, 0.2);
    const double e1 = 2.0e10 / (1.0 - 0.0625);
    Eigen::Matrix<double, 6, 6> d = Eigen::Matrix<double, 6, 6>::Zero();
    d(XX, XX) = d(YY, YY) = e1;
    d(XX, YY) = d(YY, XX) = 0.25 * e1;
    // The shear modulus E / (2 (1 + nu)) equals e1 * (1 - nu) / 2, which is 0.375 e1 for nu =
    // 0.25. The transverse shear terms carry the factor 5/6 in addition.
    d(XY, XY) = 0.375 * e1;
    d(XZ, XZ) = d(YZ, YZ) = 0.375 * 5.0 / 6.0 * e1;
    EXPECT_TRUE(m.D.isApprox(d, 1e-15));
    EXPECT_EQ(m.kappa, 5.0 / 6.0);
    EXPECT_EQ(m.epsilon, 1e-5);
    EXPECT_DOUBLE_EQ((*m.thickness)({7.0, 0.5}), 0.2);

    struct Case
    {
        double e;
        double nu;
        const char* message;
    };
    // The limits themselves are refused: E = 0, nu = 0.5 and nu = -1. In the second case both
    // values are bad, and the expected message shows that E is checked first.
    const Case cases[] = {{0.0, 0.2, "Young's modulus has to be >0 "},
                          {-1.0, 0.7, "Young's modulus has to be >0 "},
                          {1.0, 0.5, "Expected -1 < nu < 0.5 "},
                          {1.0, -1.0, "Expected -1 < nu < 0.5 "}};
    for (const Case& c : cases) {
        try {
            platetest::material(c.e, c.nu, 0.2);
            ADD_FAILURE() << "no exception for E " << c.e << ", nu " << c.nu;
        } catch (const std::domain_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(PlateMaterial, ThicknessGrowsLinearlyInY)
{
    // The fields are the thickness at y = 0, the thickness at y = width, and the width. Halfway,
    // at y = 0.75, this gives 0.25; the differing x values must have no effect.
    const LinearThickness t{0.2, 0.3, 1.5};
    EXPECT_DOUBLE_EQ(t({9.0, 0.0}), 0.2);
    EXPECT_DOUBLE_EQ(t({-3.0, 1.5}), 0.3);
    EXPECT_DOUBLE_EQ(t({0.0, 0.75}), 0.25);
}
