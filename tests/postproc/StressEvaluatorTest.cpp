/*
 * Compares the stresses that elementStress returns at a point of a single plate element with
 * values derived by hand or by closedForm, a second, node-by-node evaluation of the same strains.
 * A PlateFixture joins a one-element mesh, a material and the nodal solution; field fills that
 * solution from a function giving (w, alpha, beta) and has to run before the stress is evaluated.
 * A point is given by its local (xi, eta) and by zeta, which is -1 and 1 on the two faces and 0 on
 * the midsurface. Tolerances are scaled by a typical stress, because many expected components are
 * zero.
 */
#include "postproc/StressEvaluator.h"

#include "femlib/GeometryMaps.h"
#include "femlib/QuadrilateralShapes.h"
#include "femlib/TriangleShapes.h"
#include "PlateFixture.h"

#include <Eigen/LU>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using posttest::PlateFixture;
using posttest::plateModulus;
using posttest::poisson;
using posttest::shearModulus;
using posttest::singleElement;
using posttest::youngsModulus;
using posttest::XX;
using posttest::XY;
using posttest::XZ;
using posttest::YY;
using posttest::YZ;
using posttest::ZZ;
using vomra2mr::karvel::plate::elementStress;
using vomra2mr::karvel::plate::StressVector;

namespace {

// The tapered slab: 0.2 m at y = 0 growing to 0.3 m at y = 1.5 m.
vomra2mr::karvel::plate::Material taperedSlab()
{
    // The thickness is linear in y, 0.2 + 0.1 / 1.5 * y, so a point at y = 0.75 has t = 0.25.
    return platetest::material(youngsModulus, poisson, 0.2, 0.3, 1.5);
}

// With one thickness everywhere, each ratio t_i / tbar is 1 and no thickness slope enters the
// in-plane strains.
vomra2mr::karvel::plate::Material constantSlab(double t)
{
    return platetest::material(youngsModulus, poisson, t);
}

// A smooth field with every component varying, for the cases whose expectation is computed
// from the nodal values.
Eigen::Vector3d generalField(const Eigen::Vector2d& p)
{
    const double x = p.x();
    const double y = p.y();
    // The order is w, alpha, beta, as in the dofs of a node. The size of the values is why callers
    // scale their tolerance by 0.01 * youngsModulus.
    return {0.01 * (1.0 + x - 2.0 * y + x * y), 0.003 * (x * x - y + 0.5), 0.002 * (1.0 + y * y + x)};
}

Eigen::Vector2d physical(const vomra2addon::fe::Element& element, const Eigen::Vector2d& local)
{
    return vomra2::grid::geometryGlobal(element.geometry, local);
}

// Every component within tolerance * scale of the expectation, with the names in the message.
void expectStress(const StressVector& expected, const StressVector& got, double scale, double tolerance = 1e-12)
{
    // The order has to follow the component indices, or a failure would name the wrong stress.
    const char* names[] = {"xx", "yy", "zz", "xy", "xz", "yz"};
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(got(c), expected(c), tolerance * scale) << "sigma_" << names[c];
}

// D applied to the global strains of the plate written out node by node: in-plane strains
// from each node's own thickness, transverse shears from t_i / tbar, derivatives by x and y
// through the geometry's own Jacobian.
StressVector closedForm(const PlateFixture& plate, const vomra2addon::fe::Element& element,
                        const Eigen::Vector2d& local, double zeta)
{
    // Only the reference shape matters here: the dofs are quadratic for every geometry type, so a
    // Quad4 also gets nine shape functions.
    const bool quad = mrbase::grid::referenceElementTypeOf(element.type) == mrbase::grid::QUAD;
    Eigen::MatrixXd nodes;
    Eigen::VectorXd values;
    Eigen::MatrixXd derivatives;
    if (quad) {
        vomra2::fe::quadDofNodes(element, nodes);
        values = vomra2::grid::shape::Quad9::values(local(0), local(1));
        derivatives = vomra2::grid::shape::Quad9::derivatives(local(0), local(1));
    } else {
        vomra2::fe::triaDofNodes(element, nodes);
        values = vomra2::grid::shape::Tria6::values(local(0), local(1));
        derivatives = vomra2::grid::shape::Tria6::derivatives(local(0), local(1));
    }
    // Each row of derivatives holds one node's derivatives by xi and eta; the inverse Jacobian on
    // the right turns it into derivatives by x and y.
    const Eigen::MatrixXd gradients = derivatives * vomra2::grid::geometryJacobian(element.geometry, local).inverse();
    const auto row = plate.space.row(element);
    const auto value = [&](Eigen::Index i, int component) {
        // The dofs are stored node by node, so beta of node 2 is entry 3 * 2 + 2 = 8 of the row.
        return plate.solution(row[static_cast<std::size_t>(3 * i + component)]);
    };
    Eigen::VectorXd t(values.size());
    for (Eigen::Index i = 0; i < t.size(); ++i)
        t(i) = (*plate.material.thickness)(nodes.col(i));
    // Dividing by this interpolated thickness makes the weights t_i / tbar * values(i) sum to 1,
    // so a constant rotation appears unchanged as transverse shear strain.
    const double tbar = values.dot(t);

    StressVector strain = StressVector::Zero();
    for (Eigen::Index i = 0; i < values.size(); ++i) {
        const double w = value(i, 0);
        const double alpha = value(i, 1);
        const double beta = value(i, 2);
        const double dx = gradients(i, 0);
        const double dy = gradients(i, 1);
        // At height z = zeta * t_i / 2 the displacements are u = z * beta and v = -z * alpha. t_i
        // stays inside the sum, so differences in thickness between nodes contribute to the
        // strains even when the rotations are constant.
        strain(XX) += zeta / 2.0 * t(i) * beta * dx;
        strain(YY) -= zeta / 2.0 * t(i) * alpha * dy;
        strain(XY) += zeta / 2.0 * t(i) * (beta * dy - alpha * dx);
        strain(XZ) += w * dx + t(i) / tbar * values(i) * beta;
        strain(YZ) += w * dy - t(i) / tbar * values(i) * alpha;
    }
    // D is applied in global axes, without a turn into the element's frame, so this reference
    // holds only for a material that is isotropic in the plane. The shear factor 5/6 is already
    // contained in D.
    return plate.material.D * strain;
}

struct GeometryCase {
    std::string name;
    mrbase::grid::ElementType type;
    std::vector<double> coordinates;
};

// Triangles and axis-parallel, distorted and curved quadrilaterals whose quadratic dof nodes
// carry the geometry exactly.
std::vector<GeometryCase> geometries()
{
    std::vector<GeometryCase> cases = {
        {"reference triangle", mrbase::grid::Tria3, {0, 0, 1, 0, 1, 1}},
        {"axis-parallel rectangle", mrbase::grid::Quad4, {0.5, 0.2, 2.5, 0.2, 2.5, 1.4, 0.5, 1.4}},
    };
    // The cubic types are left out because quadratic dof nodes cannot reproduce a cubic edge; a
    // field linear in x would then not be interpolated exactly, and the hand-derived expectations
    // would not hold.
    for (const auto& g : platetest::everyGeometryType())
        if (g.type != mrbase::grid::Tria10 && g.type != mrbase::grid::Quad16)
            cases.push_back({std::string("geometry type ") + std::to_string(g.type), g.type, g.coordinates});
    return cases;
}

// Each point has eta < xi, so it lies inside the triangle (0, 0), (1, 0), (1, 1) as well as the
// unit square. A point such as (0.2, 0.6) would serve quadrilaterals only.
const std::vector<Eigen::Vector2d> localPoints = {{0.2, 0.1}, {0.7, 0.4}, {0.9, 0.85}};

} // namespace

// No field is set, so this relies on the fixture starting from a zero solution. The comparison is
// exact, since sums and products of zeros leave no rounding error.
TEST(ElementStress, ZeroFieldGivesZeroStress)
{
    const PlateFixture plate(singleElement(mrbase::grid::Quad4, platetest::distortedQuad4()), taperedSlab());
    EXPECT_EQ(elementStress(plate.evaluator(), plate.element(), {0.3, 0.6}, 0.8), StressVector::Zero());
}

TEST(ElementStress, RigidTranslationGivesNoStress)
{
    for (const auto& g : geometries()) {
        SCOPED_TRACE(g.name);
        PlateFixture plate(singleElement(g.type, g.coordinates), taperedSlab());
        // For a constant w the shape function gradients cancel in the sum, leaving only rounding
        // of the order of w times the modulus, which sets the scale below.
        plate.field([](const Eigen::Vector2d&) { return Eigen::Vector3d(0.013, 0.0, 0.0); });
        for (const auto& local : localPoints)
            expectStress(StressVector::Zero(), elementStress(plate.evaluator(), plate.element(), local, 0.9),
                         0.013 * youngsModulus);
    }
}

TEST(ElementStress, MidsurfaceCarriesOnlyTransverseShear)
{
    PlateFixture plate(singleElement(mrbase::grid::Quad4, platetest::distortedQuad4()), taperedSlab());
    plate.field(generalField);
    for (const auto& local : localPoints) {
        const StressVector middle = elementStress(plate.evaluator(), plate.element(), local, 0.0);
        const StressVector top = elementStress(plate.evaluator(), plate.element(), local, 1.0);
        const double scale = 0.01 * youngsModulus;
        // The in-plane strains carry zeta as a factor and vanish at zeta = 0, which allows a
        // tighter bound than for the shears.
        EXPECT_NEAR(middle(XX), 0.0, 1e-14 * scale);
        EXPECT_NEAR(middle(YY), 0.0, 1e-14 * scale);
        EXPECT_NEAR(middle(XY), 0.0, 1e-14 * scale);
        EXPECT_NEAR(top(XZ), middle(XZ), 1e-12 * scale);
        EXPECT_NEAR(top(YZ), middle(YZ), 1e-12 * scale);
        // Without this check the two shear comparisons above would also pass if both shears were
        // zero.
        EXPECT_GT(std::abs(middle(XZ)), 1e-3 * scale);
    }
}

TEST(ElementStress, ConstantCurvatureGivesBendingStressAndLinearShear)
{
    const double t = 0.25;
    const double kappa = 0.01;
    const double zeta = 0.6;
    for (const auto& g : geometries()) {
        SCOPED_TRACE(g.name);
        PlateFixture plate(singleElement(g.type, g.coordinates), constantSlab(t));
        plate.field([&](const Eigen::Vector2d& p) { return Eigen::Vector3d(0.0, 0.0, kappa * p.x()); });
        for (const auto& local : localPoints) {
            const double x = physical(plate.element(), local).x();
            StressVector expected = StressVector::Zero();
            // The strain is zeta * t / 2 * kappa = 0.6 * 0.125 * 0.01 = 7.5e-4. There is no strain
            // in y, so sigma_yy comes from the Poisson coupling alone.
            expected(XX) = plateModulus * zeta * (t / 2.0) * kappa;
            expected(YY) = poisson * expected(XX);
            // With w = 0 the shear strain is beta itself, kappa * x, so x has to be the global
            // coordinate of the point and not xi.
            expected(XZ) = 5.0 / 6.0 * shearModulus * kappa * x;
            expectStress(expected, elementStress(plate.evaluator(), plate.element(), local, zeta),
                         kappa * youngsModulus);
        }
    }
}

// beta = 1 on a slab thickening in y with slope s: g_xz = 1 and g_xy = zeta s / 2.
TEST(ElementStress, ConstantRotationOnATaperedSlabStrainsThePlane)
{
    PlateFixture plate(singleElement(mrbase::grid::Quad4, {0.0, 0.0, 1.0, 0.0, 1.0, 1.5, 0.0, 1.5}), taperedSlab());
    plate.field([](const Eigen::Vector2d&) { return Eigen::Vector3d(0.0, 0.0, 1.0); });
    const double zeta = 0.5;
    const double slope = 0.1 / 1.5;
    for (const auto& local : localPoints) {
        const StressVector sigma = elementStress(plate.evaluator(), plate.element(), local, zeta);
        StressVector expected = StressVector::Zero();
        // The weights t_i / tbar * values(i) sum to 1, so the taper does not change this shear,
        // while g_xy = 0.5 * 0.0667 / 2 = 0.0167 exists only because of the taper.
        expected(XZ) = 5.0 / 6.0 * shearModulus;
        expected(XY) = shearModulus * zeta * slope / 2.0;
        expectStress(expected, sigma, youngsModulus);
        // The literals pin the absolute size: the expectations above use the same constants as the
        // fixture and would follow any change in them.
        EXPECT_NEAR(sigma(XZ), 1.0417e10, 1e-4 * 1.0417e10);
        EXPECT_NEAR(sigma(XY), 2.0833e8, 1e-4 * 2.0833e8);
    }
}

TEST(ElementStress, EqualsTheClosedFormOnEveryGeometry)
{
    for (const auto& g : geometries()) {
        SCOPED_TRACE(g.name);
        PlateFixture plate(singleElement(g.type, g.coordinates), taperedSlab());
        plate.field(generalField);
        // Both faces and a height between them are tried; zeta = -1 shows a wrong sign in the
        // bending part.
        for (const double zeta : {-1.0, 0.3, 1.0})
            for (const auto& local : localPoints)
                expectStress(closedForm(plate, plate.element(), local, zeta),
                             elementStress(plate.evaluator(), plate.element(), local, zeta), 0.01 * youngsModulus);
    }
}

// Vertices taken in the order 0, 3, 2, 1: the point (xi, eta) becomes (eta, xi), the frame's
// normal points down, and the isotropic material gives the same stresses.
TEST(ElementStress, ClockwiseNumberingGivesTheSameStresses)
{
    const std::vector<double> c = platetest::distortedQuad4();
    // Vertices 1 and 3 trade places as coordinate pairs: c[6], c[7] move forward and c[2], c[3] go
    // last.
    const std::vector<double> clockwise = {c[0], c[1], c[6], c[7], c[4], c[5], c[2], c[3]};
    PlateFixture forward(singleElement(mrbase::grid::Quad4, c), taperedSlab());
    PlateFixture backward(singleElement(mrbase::grid::Quad4, clockwise), taperedSlab());
    forward.field(generalField);
    backward.field(generalField);
    for (const auto& local : localPoints) {
        const Eigen::Vector2d swapped(local(1), local(0));
        // Confirms that both local points are the same physical point; otherwise the stress
        // comparison would mean nothing.
        ASSERT_TRUE(physical(forward.element(), local).isApprox(physical(backward.element(), swapped)));
        // zeta is 0.7 on both sides although the normals are opposite, so the test also requires
        // zeta to be measured along the global axis and not along the element's normal.
        expectStress(elementStress(forward.evaluator(), forward.element(), local, 0.7),
                     elementStress(backward.evaluator(), backward.element(), swapped, 0.7), 0.01 * youngsModulus);
    }
}

// With D11 = 1 alone the material only sees the strain along e1 = e2 x e3, which on this
// square (eta axis along -x) is the global y axis: sigma_yy = e_yy, nothing else.
TEST(ElementStress, AnisotropicMaterialActsInTheFrameOfTheEtaAxis)
{
    auto material = constantSlab(0.2);
    material.D.setZero();
    material.D(XX, XX) = 1.0;
    // xi runs along +y and eta along -x, so the element's frame differs from the global axes and a
    // D applied globally would give sigma_xx instead.
    PlateFixture plate(singleElement(mrbase::grid::Quad4, {0, 0, 0, 1, -1, 1, -1, 0}), material);
    const double a = 0.3;
    const double b = 0.7;
    plate.field([&](const Eigen::Vector2d& p) { return Eigen::Vector3d(0.0, -b * p.y(), a * p.x()); });
    const double zeta = 0.5;
    StressVector expected = StressVector::Zero();
    // The half thickness is 0.1, so the stress is 0.5 * 0.1 * 0.7 = 0.035. The strain in x, 0.5 *
    // 0.1 * 0.3 = 0.015, must not show up; the different a and b keep the two apart.
    expected(YY) = zeta * 0.1 * b;
    for (const auto& local : localPoints)
        expectStress(expected, elementStress(plate.evaluator(), plate.element(), local, zeta), 1.0);
}
