/*
 * Checks the quadratic basis on quadrilaterals, triangles and lines: reference nodes, values at
 * free points, tables at quadrature points and the mapping of dof nodes to real elements. The
 * tables are kept from their first call, so the tests share them as state within one program. They
 * therefore pass the same quadrature rules wherever they ask for a table, which keeps the results
 * independent of the order in which the tests run.
 */
#include "femlib/FEBasis.h"

#include "femlib/QuadratureData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace vomra2::fe;
using vomra2::quad::QuadratureData;

namespace {

// Tests that need the quadrilateral tables take their points from here. Calling a table function
// first with other points would leave those values in place for the tests that follow.
const QuadratureData<3, 9>& quadRule()
{
    return *QuadratureData<3, 9>::instance();
}

const QuadratureData<2, 6>& triaRule()
{
    return *QuadratureData<2, 6>::instance();
}

} // namespace

TEST(FEBasis, ReferenceNodeTables)
{
    vomra2::grid::PointBlock<9> quad;
    quad << 0, 1, 1, 0, 0.5, 1, 0.5, 0, 0.5,
            0, 0, 1, 1, 0, 0.5, 1, 0.5, 0.5;
    vomra2::grid::PointBlock<6> tria;
    // The corners are (0, 0), (1, 0) and (1, 1), so the reference triangle is the region with eta
    // <= xi. Mid-edge nodes follow the corners.
    tria << 0, 1, 1, 0.5, 1, 0.5,
            0, 0, 1, 0, 0.5, 0.5;
    EXPECT_EQ(referenceNodesQuad9(), quad);
    EXPECT_EQ(referenceNodesTria6(), tria);
    EXPECT_EQ(referenceNodesLine3(), Eigen::RowVector3d(-1, 1, 0));
    // Equal addresses show that the table is one lasting object and not rebuilt per call.
    EXPECT_EQ(&referenceNodesQuad9(), &referenceNodesQuad9());
}

TEST(FEBasis, EvaluateIsOneAtItsNodeAndZeroAtTheOthers)
{
    for (int k = 0; k < 9; ++k) {
        // Quad4 merely selects the shape here: nine values come back although the geometry type
        // has four nodes.
        const Eigen::RowVectorXd row = FEBasis<2, 0>::evaluate(mrbase::grid::Quad4, referenceNodesQuad9().col(k));
        ASSERT_EQ(row.size(), 9);
        EXPECT_TRUE(row.isApprox(Eigen::RowVectorXd::Unit(9, k))) << "node " << k << ": " << row;
    }
    for (int k = 0; k < 6; ++k) {
        const Eigen::RowVectorXd row = FEBasis<2, 0>::evaluate(mrbase::grid::Tria6, referenceNodesTria6().col(k));
        ASSERT_EQ(row.size(), 6);
        EXPECT_TRUE(row.isApprox(Eigen::RowVectorXd::Unit(6, k))) << "node " << k << ": " << row;
    }
}

TEST(FEBasis, EvaluateOutsideTheTriangleGivesThePolynomialValues)
{
    // At (0, 1): l0 = 1, l1 = -1, l2 = 1.
    Eigen::RowVectorXd expected(6);
    // Corners follow l (2 l - 1), so l1 = -1 gives 3. The edges are 4 l0 l1 = -4, 4 l1 l2 = -4 and
    // 4 l2 l0 = 4. The six values still sum to 1 outside the triangle.
    expected << 1, 3, 1, -4, -4, 4;
    EXPECT_EQ((FEBasis<2, 0>::evaluate(mrbase::grid::Tria3, Eigen::Vector2d(0, 1))), expected);
}

TEST(FEBasis, EvaluateRefusesOtherShapes)
{
    try {
        FEBasis<2, 0>::evaluate(mrbase::grid::Segment3, {0, 0});
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "helper::ApplyUniversal: Reference element not contained in list!");
    }
}

TEST(FEBasis, ValueTablesArePartitionsOfUnity)
{
    const ValueTable<9, 9>& quad = basisValuesQuad9(quadRule().points);
    const ValueTable<6, 6>& tria = basisValuesTria6(triaRule().points);
    for (int q = 0; q < 9; ++q)
        EXPECT_NEAR(quad.col(q).sum(), 1.0, 1e-14) << "point " << q;
    for (int q = 0; q < 6; ++q)
        EXPECT_NEAR(tria.col(q).sum(), 1.0, 1e-14) << "point " << q;
    // Point 0 of the 3x3 rule is the centre, where only the centre node is non-zero.
    EXPECT_EQ(quad.col(0), (Eigen::Matrix<double, 9, 1>::Unit(8)));
}

TEST(FEBasis, GradientTablesSumToZeroAndMatchTheShapeDerivatives)
{
    const GradientTable<9, 9>& quad = basisGradientsQuad9(quadRule().points);
    const GradientTable<6, 6>& tria = basisGradientsTria6(triaRule().points);
    // There is one matrix per point, with the xi-derivatives in row 0 and the eta-derivatives in
    // row 1. Each row sums to zero because the basis functions sum to the constant one.
    for (std::size_t q = 0; q < 9; ++q) {
        EXPECT_NEAR(quad[q].row(0).sum(), 0.0, 1e-13);
        EXPECT_NEAR(quad[q].row(1).sum(), 0.0, 1e-13);
    }
    for (std::size_t q = 0; q < 6; ++q) {
        EXPECT_NEAR(tria[q].row(0).sum(), 0.0, 1e-13);
        EXPECT_NEAR(tria[q].row(1).sum(), 0.0, 1e-13);
    }
    // Quad9 node 1 is q1(xi) q0(eta): at point 1 (lo, lo) its xi-derivative is q1'(lo) q0(lo).
    const double lo = quadRule().points(0, 1);
    EXPECT_NEAR(quad[1](0, 1), (4 * lo - 1) * (1 - lo) * (1 - 2 * lo), 1e-15);
    // The eta-derivative is q1(lo) q0'(lo), with q1(x) = x (2x - 1) and q0'(x) = 4x - 3.
    EXPECT_NEAR(quad[1](1, 1), lo * (2 * lo - 1) * (4 * lo - 3), 1e-15);
}

TEST(FEBasis, LineBasisAtGaussPoints)
{
    const ValueTable<3, 3>& gauss3 = lineBasisAtGauss3(QuadratureData<1, 3>::instance()->points);
    // The first point is s = -sqrt(0.6), where the ends give s (s - 1) / 2 and s (s + 1) / 2 and
    // the middle gives 1 - s^2 = 0.4. The second point is s = 0, so just the middle function
    // remains.
    EXPECT_TRUE(gauss3.col(0).isApprox(Eigen::Vector3d(0.6872983346207417, -0.08729833462074169, 0.4), 1e-15));
    EXPECT_EQ(gauss3.col(1), Eigen::Vector3d(0, 0, 1));
    const ValueTable<3, 4>& gauss4 = lineBasisAtGauss4(QuadratureData<1, 4>::instance()->points);
    for (int q = 0; q < 4; ++q)
        EXPECT_NEAR(gauss4.col(q).sum(), 1.0, 1e-15);
}

TEST(FEBasis, DofNodesOfAQuadrilateral)
{
    const double quad4[] = {0, 0, 2, 0, 2, 1, 0, 1};
    // Starts empty, so the call has to size it to 2 x 9 itself.
    Eigen::MatrixXd nodes;
    quadDofNodes(mrbase::grid::Quad4, quad4, nodes);
    Eigen::Matrix<double, 2, 9> expected;
    expected << 0, 2, 2, 0, 1, 2, 1, 0, 1,
                0, 0, 1, 1, 0, 0.5, 1, 0.5, 0.5;
    EXPECT_EQ(nodes, expected);
}

TEST(FEBasis, DofNodesOfATriangleReuseTheBlock)
{
    const double tria3[] = {0, 0, 4, 0, 4, 2};
    Eigen::MatrixXd nodes(2, 6);
    // The block already has the right size, so the call must fill it in place; the pointer
    // compared at the end would reveal a new allocation.
    const double* storage = nodes.data();
    triaDofNodes(mrbase::grid::Tria3, tria3, nodes);
    Eigen::Matrix<double, 2, 6> expected;
    expected << 0, 4, 4, 2, 4, 2,
                0, 0, 2, 0, 1, 1;
    EXPECT_EQ(nodes, expected);
    EXPECT_EQ(nodes.data(), storage);
}
