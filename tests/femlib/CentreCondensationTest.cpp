#include "femlib/CentreCondensation.h"

#include "ErrorText.h"
#include "PlateElements.h"
#include "femlib/ElementStiffness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vomra2mr::karvel::plate;
using platetest::Field;
using platetest::Geometry;
using platetest::interpolate;

namespace {

// The nine-node elements of every geometry order.
std::vector<Geometry> nineNodeElements()
{
    std::vector<Geometry> quadrilaterals;
    for (const Geometry& g : platetest::everyGeometryType())
        if (mrbase::grid::referenceElementTypeOf(g.type) == mrbase::grid::QUAD)
            quadrilaterals.push_back(g);
    return quadrilaterals;
}

// Their stiffness on a slab whose thickness varies across them.
Eigen::MatrixXd taperedStiffness(const Geometry& g)
{
    return elementStiffness(platetest::material(3e10, 0.2, 0.25, 0.15, 2.0), g.type, g.coordinates.data());
}

// A deflection that bends and twists the element and shears it through
// thickness, with rotations of their own.
const Field bentAndSheared = [](double x, double y) {
    return Eigen::Vector3d(0.3 - 0.2 * x + 0.7 * x * y - 0.4 * y * y, 0.5 * x - 0.1 * y, -0.3 + 0.6 * y);
};

} // namespace

// Under a known displacement field, the loads K u it takes put on the
// element give its centre back from the other nodes, and the condensed
// equations hold for the other nodes.
TEST(CentreCondensation, RecoversTheCentreOfAKnownDisplacementField)
{
    for (const Geometry& g : nineNodeElements()) {
        const Eigen::MatrixXd k = taperedStiffness(g);
        const Eigen::VectorXd u = interpolate(g, bentAndSheared);
        const Eigen::VectorXd f = k * u;
        const CentreCondensation centre(k, 0);
        const CentreCondensation::Kept ub = u.head<24>();
        const Eigen::Vector3d fi = f.tail<3>();
        const Eigen::Vector3d ui = centre.centreValues(ub, fi);
        EXPECT_LT((ui - u.tail<3>()).norm(), 1e-12 * u.norm()) << g.type << ": " << ui.transpose();
        const CentreCondensation::Kept condensed =
            centre.condensedMatrix(k) * ub - (f.head<24>() + centre.loadTransfer(fi));
        EXPECT_LT(condensed.norm(), 1e-12 * f.norm()) << g.type;
        EXPECT_LT(centre.centreResidual(ub, ui, fi).norm(), 1e-12 * f.norm()) << g.type;
    }
}

// The condensed matrix is symmetric and keeps the element's rigid-body
// motions in its null space; a centre load moves to the other nodes without
// changing its sum.
TEST(CentreCondensation, CondensedMatrixKeepsSymmetryRigidBodiesAndTheLoad)
{
    const Field rigid = [](double x, double y) { return Eigen::Vector3d(0.7 - 1.3 * y - 0.4 * x, -1.3, 0.4); };
    for (const Geometry& g : nineNodeElements()) {
        const Eigen::MatrixXd k = taperedStiffness(g);
        const CentreCondensation centre(k, 0);
        const CentreCondensation::Matrix s = centre.condensedMatrix(k);
        EXPECT_LT((s - s.transpose()).norm(), 1e-14 * s.norm()) << g.type;
        // The quadratic basis moves a cubic geometry's nodes rigidly only
        // approximately.
        const CentreCondensation::Kept motion = interpolate(g, rigid).head<24>();
        if (mrbase::grid::approxOrderOf(g.type) <= 2) {
            EXPECT_LT((s * motion).norm(), 1e-12 * s.norm() * motion.norm()) << g.type;
        }
        // A downward point load at the centre: the transferred loads carry it
        // to the other nodes' deflections.
        const CentreCondensation::Kept transfer = centre.loadTransfer({-1000.0, 0.0, 0.0});
        double sum = 0.0;
        for (int n = 0; n < 8; ++n)
            sum += transfer(3 * n);
        EXPECT_NEAR(sum, -1000.0, 1e-9) << g.type;
    }
}

// A centre block that is regular but not positive definite (a thickness
// below zero) condenses all the same; a singular one is refused.
TEST(CentreCondensation, OnlyASingularCentreBlockIsRefused)
{
    const Geometry g = nineNodeElements().front();
    const Eigen::MatrixXd k = -taperedStiffness(g);
    const Eigen::VectorXd u = interpolate(g, bentAndSheared);
    const Eigen::VectorXd f = k * u;
    const CentreCondensation centre(k, 0);
    const Eigen::Vector3d ui = centre.centreValues(u.head<24>(), f.tail<3>());
    EXPECT_LT((ui - u.tail<3>()).norm(), 1e-12 * u.norm()) << ui.transpose();
    Eigen::MatrixXd singular = k;
    singular.bottomRightCorner<3, 3>().setZero();
    EXPECT_EQ(quarix::test::runtimeErrorOf([&] { const CentreCondensation refused(singular, 17); }),
              "The centre block of element 17 is singular");
}

namespace {

struct CentreBlock {
    const char* name;
    // In units of the element's own centre block.
    Eigen::Matrix3d block;
    bool regular;
};

std::vector<CentreBlock> centreBlocks()
{
    Eigen::Matrix3d positiveDefinite;
    positiveDefinite << 4.0, 1.0, 0.0, 1.0, 3.0, 1.0, 0.0, 1.0, 2.0;
    Eigen::Matrix3d indefinite;
    indefinite << 0.0, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0;
    Eigen::Matrix3d singular;
    singular << 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0;
    Eigen::Matrix3d roundingAway = singular;
    roundingAway(1, 1) += 1e-15;
    Eigen::Matrix3d nearlySingular = singular;
    nearlySingular(1, 1) += 1e-12;
    return {{"positive definite", positiveDefinite, true},
            {"indefinite, determinant -1", indefinite, true},
            {"singular but for 1e-12", nearlySingular, false},
            {"singular but for 1e-15", roundingAway, false},
            {"singular", singular, false}};
}

} // namespace

// Any regular centre block condenses to the Schur complement, whatever the
// signs of its pivots; a block singular to working precision is refused and
// named, also when rounding has left it a pivot of 1e-15 or 1e-12.
TEST(CentreCondensation, CondensedMatrixIsTheSchurComplementOfAnyRegularBlock)
{
    for (const Geometry& g : nineNodeElements()) {
        const Eigen::MatrixXd stiffness = taperedStiffness(g);
        const double scale = stiffness.bottomRightCorner<3, 3>().norm();
        for (const CentreBlock& row : centreBlocks()) {
            Eigen::MatrixXd k = stiffness;
            k.bottomRightCorner<3, 3>() = scale * row.block;
            if (!row.regular) {
                EXPECT_EQ(quarix::test::runtimeErrorOf([&] { const CentreCondensation refused(k, 3); }),
                          "The centre block of element 3 is singular")
                    << g.type << ", " << row.name;
                continue;
            }
            // The inverse by cofactors, apart from the factorisation.
            const Eigen::Matrix3d inverse = (scale * row.block).inverse();
            const Eigen::MatrixXd schur =
                k.topLeftCorner<24, 24>() - k.topRightCorner<24, 3>() * inverse * k.bottomLeftCorner<3, 24>();
            const CentreCondensation centre(k, 3);
            EXPECT_LE((centre.condensedMatrix(k) - schur).cwiseAbs().maxCoeff(),
                      1e-12 * schur.cwiseAbs().maxCoeff())
                << g.type << ", " << row.name;
        }
    }
}
