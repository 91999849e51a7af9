// The assembled plate system against statics: rigid-body motions cost no
// energy, the load vector carries the total load, and columns under a
// symmetric slab share the load equally.

#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/SlabFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zeb::fem {
namespace {

using vomra2addon::fe::Element;

// The (x, y) of every dof node of an element, column k = node k.
Eigen::MatrixXd dofNodes(const Element& element)
{
    // quadDofNodes fills nodes as an output argument. Row 0 holds x and row 1 holds y, which is
    // how the rigid-body test reads it.
    Eigen::MatrixXd nodes;
    vomra2::fe::quadDofNodes(element.geometry.type(), element.geometry.coordinates(), nodes);
    return nodes;
}

// Sum of the entries of component m (0 = w, 1 = alpha, 2 = beta).
double componentSum(const Eigen::VectorXd& vector, int m)
{
    // The three components are interleaved node by node, so starting at m and stepping by 3 stays
    // on one of them. With 75 entries and m = 1 the sum takes entries 1, 4, ..., 73.
    double sum = 0.0;
    for (Eigen::Index i = m; i < vector.size(); i += 3) {
        sum += vector(i);
    }
    return sum;
}

// Interpolates the deflection inside an element from the solved system. The element's basis values
// are weighted with every third local dof, which skips alpha and beta. Indices come from activeMap
// because u is read by active dof number, so solvePlateSystem must have run first.
double deflectionAt(const PlateSystem& system, const ElementPoint& point)
{
    const Element& element = system.space.elements()[static_cast<std::size_t>(point.element)];
    const auto dofs = system.activeMap.row(element);
    const Eigen::RowVectorXd n = vomra2::fe::FEBasis<2, 0>::evaluate(element.type, point.local);
    double w = 0.0;
    for (Eigen::Index k = 0; k < n.size(); ++k) {
        w += n(k) * system.u(dofs[static_cast<std::size_t>(3 * k)]);
    }
    return w;
}

// GoogleTest builds a new fixture for each test, so the log starts empty. As a member it also
// outlives the models and systems that the test bodies pass it to.
class PlateAssemblyTest : public ::testing::Test
{
protected:
    std::ostringstream log;
};

TEST_F(PlateAssemblyTest, BoundarySpringsAreLumpedOntoTheirIntervalsAndComponents)
{
    // Boundary 0 (axis x): an MV interval, then a V interval; boundary 1
    // (axis y): one MV interval whose kr acts on beta; boundary 2 is free.
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.3);
    // The interval lengths add up to the 2.0 m side of boundary 0, and each one takes the spring
    // pair at the same index.
    input.intervalLengths[0] = {1.2, 0.8};
    input.springs[0] = {{2e8, 3e7}, {5e8, 0.0}};
    input.springs[1] = {{1e8, 4e7}};
    input.springs[2] = {{0.0, 0.0}};
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    const BoundarySupports supports(model.grid(), system.space, input);
    assembleBoundarySprings(system, supports);
    // Summed over all nodes, the lumped springs must give stiffness times length: 2.4e8 + 4e8 +
    // 1e8 = 7.4e8 for w. How the mesh splits an interval must not change that.
    EXPECT_NEAR(componentSum(system.bedding, 0), 2e8 * 1.2 + 5e8 * 0.8 + 1e8 * 1.0, 1e-6);
    // Only the first interval of boundary 0 has a rotational spring, so alpha collects 3e7 * 1.2 =
    // 3.6e7 and the V interval adds nothing.
    EXPECT_NEAR(componentSum(system.bedding, 1), 3e7 * 1.2, 1e-7);
    EXPECT_NEAR(componentSum(system.bedding, 2), 4e7 * 1.0, 1e-7);
    EXPECT_EQ(supports.boundary(3), nullptr);
    // Boundary 2 has an interval with two zero stiffnesses and still gets a support object,
    // whereas boundary 3, for which this test sets no springs, yields a null pointer.
    EXPECT_NE(supports.boundary(2), nullptr);
}

// One parameter set of the balance test. Width is the extent in y, away from the clamped boundary;
// the extent in x is fixed at 1.8 m in the test body.
struct ClampedSlab
{
    double width;
    double h;
    double nu;
    // Translational spring stiffness, acting on w.
    double kt;
    // Rotational spring stiffness, acting on alpha because the springs lie on boundary 0.
    double kr;
};

class ClampedSlabTest : public ::testing::TestWithParam<ClampedSlab>
{
protected:
    std::ostringstream log;
};

// A slab clamped by springs along boundary 0 only carries the whole load and
// its moment about the boundary there, whatever the mesh, nu or stiffness.
TEST_P(ClampedSlabTest, SpringReactionsBalanceTheLoadAndItsMoment)
{
    const ClampedSlab slab = GetParam();
    AnalysisInput input = test::rectangularSlab(1.8, slab.width, slab.h);
    input.nu = slab.nu;
    // Both intervals get the same spring pair, so the split at 1.0 m must leave the totals
    // unchanged.
    input.intervalLengths[0] = {1.0, 0.8};
    input.springs[0] = {{slab.kt, slab.kr}, {slab.kt, slab.kr}};
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    const BoundarySupports supports(model.grid(), system.space, input);
    const double q = 6000.0;
    // The boundary springs are collected in system.bedding first; addSpringDiagonal then takes
    // only the system, so it has to follow both this call and the stiffness assembly.
    assembleBoundarySprings(system, supports);
    assembleStiffness(system, model.material());
    addSpringDiagonal(system);
    assembleAreaLoads(system, model.material(), q, system.rhs, log);
    solvePlateSystem(system, LoadSituations(input), log);
    const double area = 1.8 * slab.width;
    // For a width of 1.0 the area is 1.8, so the springs must return 6000 * 1.8 = 10800. The
    // tolerances scale with the load, which keeps them meaningful for every parameter set.
    EXPECT_NEAR(componentSum(system.r, 0), q * area, 1e-9 * q * area);
    // The resultant of a uniform load acts at half the width, so a width of 1.0 gives a moment of
    // 10800 * 0.5 = 5400 about the boundary.
    EXPECT_NEAR(componentSum(system.r, 1), q * area * slab.width / 2.0, 1e-9 * q * area * slab.width);
    // Springs on boundary 0 turn about alpha only, so no reaction may appear on beta.
    EXPECT_NEAR(componentSum(system.r, 2), 0.0, 1e-9 * q * area * slab.width);
    // Loads enter with a negative sign because they push against positive w, while the reactions
    // above are positive.
    EXPECT_NEAR(componentSum(system.f, 0), -q * area, 1e-9 * q * area);
}

// The sets vary mesh size, Poisson's ratio and stiffness together, with kt running from 1e6 to
// 1e11. A balance that held only for one well-scaled system would show up here.
INSTANTIATE_TEST_SUITE_P(MeshesAndMaterials, ClampedSlabTest,
    ::testing::Values(ClampedSlab{1.0, 0.15, 0.0, 2.5e8, 1e7}, ClampedSlab{1.3, 0.4, 0.2, 2.5e8, 1e7},
        ClampedSlab{0.9, 0.25, 0.3, 1e11, 1e10}, ClampedSlab{1.6, 0.2, 0.2, 1e6, 1e5}));

TEST_F(PlateAssemblyTest, StiffnessIsSymmetricAndFreeOfRigidBodyEnergy)
{
    AnalysisInput input = test::lShapedSlab(1.0, 1.5, 1.0, 0.8, 0.3);
    // A thickness that varies over the slab makes the element matrices differ, so symmetry and
    // zero energy are not tested on identical elements only.
    input.thickOut = 0.15;
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    assembleStiffness(system, model.material());
    const auto& k = system.matrix.matrix();
    // The transpose is copied into a SparseMatrix of its own because Eigen cannot combine sparse
    // operands of different storage order in one expression.
    EXPECT_LT((k - Eigen::SparseMatrix<double>(k.transpose())).norm(), 1e-12 * k.norm());

    const double c0 = 0.3, c1 = -0.7, c2 = 1.1;
    // The vector is filled by the total dof numbers of system.space and later multiplied by k, so
    // the test relies on every dof being active.
    Eigen::VectorXd motion = Eigen::VectorXd::Zero(system.space.numDofs());
    for (const Element& element : system.space.elements()) {
        const Eigen::MatrixXd nodes = dofNodes(element);
        const auto dofs = system.space.row(element);
        for (Eigen::Index n = 0; n < nodes.cols(); ++n) {
            // With w = c0 + c1 * y - c2 * x, the rotations alpha = dw/dy and beta = -dw/dx are
            // constant, so curvature and transverse shear both vanish. At (1, 2) w is 0.3 - 1.4 -
            // 1.1 = -2.2. Nodes shared by elements are written repeatedly, but with equal values,
            // since the value depends on position alone.
            motion(dofs[3 * n]) = c0 + c1 * nodes(1, n) - c2 * nodes(0, n);
            motion(dofs[3 * n + 1]) = c1;
            motion(dofs[3 * n + 2]) = c2;
        }
    }
    EXPECT_LT((k * motion).norm(), 1e-9 * k.norm() * motion.norm());
}

TEST_F(PlateAssemblyTest, AreaLoadsSumToSurfaceLoadPlusDeadWeight)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.3);
    input.thickIn = 0.2;
    input.thickOut = 0.16;
    // The overhang extends the slab to y = 1.5, and the thickness keeps falling by 0.04 per metre
    // beyond y = 1.0.
    input.extTop = 0.5;
    input.density = 2500.0;
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    assembleAreaLoads(system, model.material(), 5000.0, system.rhs, log);
    // Area 2.0 x 1.5; the mean thickness over y in [0, 1.5] is t(0.75) = 0.17.
    const double area = 3.0;
    // The surface load gives 15000 and the dead weight 2500 * 9.80665 * 0.17 * 3 = 12503.48, so
    // the sum is about -27503.48. The mean thickness is enough because the thickness is linear in
    // y.
    const double expected = -(5000.0 * area + 2500.0 * 9.80665 * 0.17 * area);
    EXPECT_NEAR(componentSum(system.rhs, 0), expected, 1e-9 * std::abs(expected));
    // Entries 1 and 2 are alpha and beta of the first node. An area load does no work on
    // rotations, so they must stay exactly zero.
    EXPECT_EQ(system.rhs.segment(1, 2).norm(), 0.0);
    EXPECT_NE(log.str().find("{VUVAVU::analyse} # Surface load = 5000\n"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("{VUVAVU::analyse} # Compute dead weight\n"), std::string::npos) << log.str();
}

TEST_F(PlateAssemblyTest, LineLoadsActAlongTheWholeBoundaryIncludingOverhangs)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.3);
    input.extLeft = 0.4;
    input.extRight = 0.6;
    input.lineLoads = {1000.0, 0.0, 0.0, 0.0};
    input.lineMoments = {0.0, 0.0, 0.0, 300.0};
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    // Only the right-hand side is inspected, so neither stiffness nor supports are assembled.
    assembleLineLoads(system, model.edgeLoads(), system.rhs);
    // Boundary 0 runs from x = -0.4 to 2.6; boundary 3 (x = -0.4, orientation
    // -1) carries its moment on beta.
    EXPECT_NEAR(componentSum(system.rhs, 0), -1000.0 * 3.0, 1e-9);
    // Alpha takes the moments of boundaries 0 and 2, and both are zero here.
    EXPECT_NEAR(componentSum(system.rhs, 1), 0.0, 1e-12);
    EXPECT_NEAR(componentSum(system.rhs, 2), -300.0 * 1.0, 1e-9);
}

TEST_F(PlateAssemblyTest, FourCornerColumnsOfASymmetricSlabShareTheLoadEqually)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.2, 0.2);
    input.cornerColumns = {true, true, true, true};
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    const double kc = 1e9;
    const double q = 8000.0;
    // No boundary springs are assembled, so the column springs alone hold the slab. Without them
    // the matrix would keep its rigid-body motions and be singular.
    assembleStiffness(system, model.material());
    assembleColumnSprings(system, model.columnPoints(), kc);
    assembleAreaLoads(system, model.material(), q, system.rhs, log);
    solvePlateSystem(system, LoadSituations(input), log);
    for (const ElementPoint& column : model.columnPoints()) {
        // A column's reaction is its stiffness times the downward deflection. Each one must carry
        // 8000 * 2.4 / 4 = 4800, which corresponds to w = -4.8e-6.
        EXPECT_NEAR(-kc * deflectionAt(system, column), q * 2.0 * 1.2 / 4.0, 1e-6 * q);
    }
}

TEST_F(PlateAssemblyTest, ColumnOutsideTheGridIsRefused)
{
    // A mesh size of 0.5 gives 4 x 2 elements numbered 0 to 7, so element 8 is the first number
    // out of range.
    const PlateModel model(test::rectangularSlab(2.0, 1.0, 0.5), log);
    PlateSystem system(model.hybridGrid(), log);
    assembleStiffness(system, model.material());
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the message and rethrows, so that EXPECT_THROW can
                // still check the type.
                assembleColumnSprings(system, {{{0.5, 0.5}, 8}}, 1e9);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Element number 8 is out of bound");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(PlateAssemblyTest, SystemLogsEqualTotalAndActiveDofCounts)
{
    const PlateModel model(test::rectangularSlab(1.0, 1.0, 0.5), log);
    const PlateSystem system(model.hybridGrid(), log);
    // 2 x 2 Quad9 cells: 5 x 5 dof nodes with three dofs each.
    EXPECT_EQ(system.space.numDofs(), 75);
    // Both counts belong to one log entry, so only its first line carries the prefix.
    EXPECT_NE(log.str().find("{VUVAVU::analyse} # total  DoFs: 75\n# active DoFs: 75\n"), std::string::npos)
        << log.str();
}

} // namespace
} // namespace zeb::fem
