/*
 * Checks the through-thickness integrals of the element stress against closed formulas, on one
 * quadrilateral and one triangle. A PlateFixture is given a field whose stress is known at every
 * height; integrateForces sums that stress over the thickness, and integrateMoments weights it
 * with the height first. The two tests complement each other: one has bending stress odd in the
 * height, the other only shear that is constant over it. Both results use the six-component order
 * of the stress vector.
 */
#include "postproc/StressResultants.h"

#include "femlib/GeometryMaps.h"
#include "PlateFixture.h"

#include <gtest/gtest.h>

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
using vomra2mr::karvel::plate::integrateForces;
using vomra2mr::karvel::plate::integrateMoments;
using vomra2mr::karvel::plate::StressVector;

namespace {

// The coordinates are x, y pairs in vertex order.
struct ElementCase {
    std::string name;
    mrbase::grid::ElementType type;
    std::vector<double> coordinates;
};

const std::vector<ElementCase> elements = {
    {"distorted quadrilateral", mrbase::grid::Quad4, platetest::distortedQuad4()},
    {"triangle", mrbase::grid::Tria3, platetest::skewTria3()},
};

// Both points have eta < xi, which puts them inside the reference triangle too, so one list serves
// both elements.
const std::vector<Eigen::Vector2d> resultantPoints = {{0.25, 0.1}, {0.8, 0.5}};

// The scale comes from the caller because most expected components are zero and offer no size for
// a relative bound.
void expectComponents(const StressVector& expected, const StressVector& got, double scale)
{
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(got(c), expected(c), 1e-12 * scale) << "component " << c;
}

} // namespace

// beta = kappa x on a slab of constant thickness: M_xx = E' kappa t^3 / 12, M_yy = nu M_xx,
// Q_x = t (5/6) G kappa x; no membrane forces.
TEST(StressResultants, ConstantCurvatureGivesTheBendingMomentsAndShear)
{
    const double t = 0.25;
    const double kappa = 0.01;
    for (const auto& e : elements) {
        SCOPED_TRACE(e.name);
        PlateFixture plate(singleElement(e.type, e.coordinates), platetest::material(youngsModulus, poisson, t));
        plate.field([&](const Eigen::Vector2d& p) { return Eigen::Vector3d(0.0, 0.0, kappa * p.x()); });
        for (const auto& local : resultantPoints) {
            // The shear grows with the global x, so the local point has to be mapped first.
            const double x = vomra2::grid::geometryGlobal(plate.element().geometry, local).x();
            const StressVector forces = integrateForces(plate.evaluator(), plate.element(), local);
            const StressVector moments = integrateMoments(plate.evaluator(), plate.element(), local);

            StressVector expectedForces = StressVector::Zero();
            // Only the shear survives in the forces: the bending stress is proportional to the
            // height, and its parts above and below the midsurface cancel.
            expectedForces(XZ) = t * 5.0 / 6.0 * shearModulus * kappa * x;
            expectComponents(expectedForces, forces, youngsModulus * kappa * t);

            StressVector expectedMoments = StressVector::Zero();
            // The stress is plateModulus * kappa * z; weighting it with z and integrating z * z
            // from -t / 2 to t / 2 gives t^3 / 12, here 0.015625 / 12 = 1.302e-3.
            expectedMoments(XX) = plateModulus * kappa * t * t * t / 12.0;
            expectedMoments(YY) = poisson * expectedMoments(XX);
            expectComponents(expectedMoments, moments, youngsModulus * kappa * t * t);
            // The literals fix the absolute values independently of the fixture's constants; their
            // ratio, 8.14e4 / 4.07e5 = 0.2, is the Poisson ratio.
            EXPECT_NEAR(moments(XX), 4.07e5, 0.01e5);
            EXPECT_NEAR(moments(YY), 8.14e4, 0.01e4);
        }
    }
}

// w = c x alone: a transverse shear stress constant through the thickness, whose force is
// t(y) times it at the point's own thickness, and no moment.
TEST(StressResultants, StressConstantThroughTheThicknessGivesForceWithoutMoment)
{
    const double c = 0.002;
    for (const auto& e : elements) {
        SCOPED_TRACE(e.name);
        PlateFixture plate(singleElement(e.type, e.coordinates),
                           platetest::material(youngsModulus, poisson, 0.2, 0.3, 1.5));
        plate.field([&](const Eigen::Vector2d& p) { return Eigen::Vector3d(c * p.x(), 0.0, 0.0); });
        for (const auto& local : resultantPoints) {
            const double y = vomra2::grid::geometryGlobal(plate.element().geometry, local).y();
            // This repeats the taper handed to the material above and has to change with it. At y
            // = 0.75 the thickness is 0.25.
            const double t = 0.2 + 0.1 / 1.5 * y;
            StressVector expectedForces = StressVector::Zero();
            expectedForces(XZ) = t * 5.0 / 6.0 * shearModulus * c;
            expectComponents(expectedForces, integrateForces(plate.evaluator(), plate.element(), local),
                             youngsModulus * c);
            // A constant stress times the height integrates to zero over a thickness symmetric
            // about the midsurface, so the shear must leave no moment behind.
            expectComponents(StressVector::Zero(), integrateMoments(plate.evaluator(), plate.element(), local),
                             youngsModulus * c);
        }
    }
}
