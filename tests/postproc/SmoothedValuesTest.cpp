// Vertex values from the patch fits and the field that carries them.

#include "postproc/SmoothedValues.h"

#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <vector>

using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using vomra2addon::fe::LinearScalarFeSpace;
using vomra2addon::fe::ScalarFeSpace;
using vomra2mr::karvel::plate::assignSmoothedValues;
using vomra2mr::karvel::plate::BORROWING;
using vomra2mr::karvel::plate::buildVertexPatches;
using vomra2mr::karvel::plate::evaluatePatchFits;
using vomra2mr::karvel::plate::INTERIOR;
using vomra2mr::karvel::plate::LINEAR;
using vomra2mr::karvel::plate::PatchVertexInfo;
using vomra2mr::karvel::plate::VertexPatch;

namespace {

// 2 x 2 unit squares: vertex 4 at (1, 1) is the centre, vertex 0 the corner (0, 0). Every
// vertex starts LINEAR with the fit 0.
struct SquareGrid {
    SquareGrid()
        : grid(MeshFixture::quads(2, 2)), linear(grid.factory), infos(9, PatchVertexInfo{LINEAR, {}}),
          coefficients(9, Eigen::Vector3d::Zero())
    {
        buildVertexPatches(*grid.factory.grid(), patches);
    }

    // The value of vertex v after evaluatePatchFits.
    double valueAt(std::size_t v) const
    {
        Eigen::VectorXd values = Eigen::VectorXd::Zero(linear.numDofs());
        evaluatePatchFits(linear, infos, coefficients, patches, values);
        return values(vomra2addon::fe::vertexDofIndices(linear)[v][0]);
    }

    GridFixture grid;
    LinearScalarFeSpace linear;
    std::vector<PatchVertexInfo> infos;
    std::vector<Eigen::VectorXd> coefficients;
    std::vector<VertexPatch> patches;
};

Eigen::VectorXd quadratic(double a0, double a1, double a2, double a3, double a4, double a5)
{
    Eigen::VectorXd a(6);
    a << a0, a1, a2, a3, a4, a5;
    return a;
}

} // namespace

TEST(PatchFits, OwnFitAtTheCentreIsTheConstantCoefficient)
{
    SquareGrid square;
    square.coefficients[0] = Eigen::Vector3d(5.0, 1.0, 1.0);
    square.infos[4] = {INTERIOR, {}};
    square.coefficients[4] = quadratic(5.0, -3.0, 2.0, 7.0, 1.0, -4.0);
    EXPECT_DOUBLE_EQ(square.valueAt(0), 5.0);
    EXPECT_DOUBLE_EQ(square.valueAt(4), 5.0);
}

// Vertex 0 borrows from vertex 4 twice and from vertex 5 (at (2, 1)) once; both fits are
// evaluated at (0, 0) in their own patch coordinates.
TEST(PatchFits, BorrowingVertexTakesTheMeanOverItsListWithRepeats)
{
    SquareGrid square;
    square.infos[4] = {INTERIOR, {}};
    square.coefficients[4] = quadratic(1.0, 2.0, 3.0, 0.5, 0.25, -1.0);
    square.infos[5] = {INTERIOR, {}};
    square.coefficients[5] = quadratic(-2.0, 1.0, 0.0, 0.0, 1.0, 2.0);
    square.infos[0] = {BORROWING, {4, 4, 5}};
    // (xi, eta) = (-1, -1) in the patch of 4, (-2, -1) in the patch of 5.
    const double p = 1.0 - 2.0 - 3.0 + 0.5 + 0.25 - 1.0;
    const double q = -2.0 - 2.0 + 0.0 + 0.0 + 2.0 + 2.0;
    EXPECT_DOUBLE_EQ(square.valueAt(0), (2.0 * p + q) / 3.0);

    square.infos[0] = {BORROWING, {5}};
    EXPECT_DOUBLE_EQ(square.valueAt(0), q) << "one neighbour: its fit extrapolated";
}

TEST(PatchFits, FieldHasOneValuePerQuadraticDofAndKeepsTheVertexValues)
{
    SquareGrid square;
    for (std::size_t v = 0; v < 9; ++v)
        square.coefficients[v] = Eigen::Vector3d(static_cast<double>(v), 0.0, 0.0);
    const ScalarFeSpace target(square.grid.factory);
    Eigen::VectorXd field = Eigen::VectorXd::Constant(3, 99.0);
    assignSmoothedValues(target, square.infos, square.coefficients, square.patches, field);
    ASSERT_EQ(field.size(), 25);
    const auto element = target.row(square.grid.element(0));
    // Element 0 has the vertices 0, 1, 4, 3.
    EXPECT_EQ(field(element[0]), 0.0);
    EXPECT_EQ(field(element[1]), 1.0);
    EXPECT_EQ(field(element[2]), 4.0);
    EXPECT_EQ(field(element[3]), 3.0);
    EXPECT_EQ(field(element[4]), 0.5);
    EXPECT_EQ(field(element[8]), 2.0);
}
