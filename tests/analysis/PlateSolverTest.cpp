#include "analysis/PlateSolver.h"

#include "analysis/BoundarySupports.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSystem.h"
#include "analysis/SlabFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeb::fem {
namespace {

PlateSolver::Matrix matrixOf(int n, const std::vector<Eigen::Triplet<double, std::int32_t>>& entries)
{
    PlateSolver::Matrix matrix(n, n);
    matrix.setFromTriplets(entries.begin(), entries.end());
    matrix.makeCompressed();
    return matrix;
}

TEST(PlateSolver, SolvesAndReportsTheResidualOnStandardOutput)
{
    const auto matrix = matrixOf(3, {{0, 0, 4.0}, {0, 1, 1.0}, {1, 0, 1.0}, {1, 1, 3.0}, {2, 2, 2.0}});
    const Eigen::Vector3d rhs(1.0, 2.0, 4.0);
    testing::internal::CaptureStdout();
    const PlateSolver solver(matrix);
    const Eigen::VectorXd x = solver.solve(rhs);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(x.isApprox(Eigen::Vector3d(1.0 / 11.0, 7.0 / 11.0, 2.0)));
    EXPECT_EQ(output.rfind("# |res| = ", 0), 0u) << output;
    EXPECT_EQ(output.back(), '\n');
}

TEST(PlateSolver, SingularMatrixEndsInAClearError)
{
    // The second row and column hold an explicit zero only.
    const auto matrix = matrixOf(3, {{0, 0, 1.0}, {1, 1, 0.0}, {2, 2, 1.0}});
    try {
        const PlateSolver solver(matrix);
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Plate system factorisation failed: ", 0), 0u) << e.what();
    }
}

TEST(PlateSolver, NumericallySingularMatrixNeverYieldsNonFiniteValues)
{
    // Rank one: the second pivot cancels to zero.
    const auto matrix = matrixOf(2, {{0, 0, 1.0}, {0, 1, 2.0}, {1, 0, 2.0}, {1, 1, 4.0}});
    EXPECT_THROW(
        {
            const PlateSolver solver(matrix);
            solver.solve(Eigen::Vector2d(1.0, 0.0));
        },
        std::runtime_error);
}

TEST(PlateSolver, MatrixSingularUpToRoundingEndsInAClearError)
{
    // Rank one in exact arithmetic; in doubles the second pivot is rounding
    // noise, so the factorisation succeeds and x is of order 1e16.
    const auto matrix = matrixOf(2, {{0, 0, 0.1}, {0, 1, 0.3}, {1, 0, 0.3}, {1, 1, 0.9}});
    testing::internal::CaptureStdout();
    try {
        const PlateSolver solver(matrix);
        solver.solve(Eigen::Vector2d(1.0, 0.0));
        ADD_FAILURE() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the system is singular"), std::string::npos) << e.what();
    }
    testing::internal::GetCapturedStdout();
}

TEST(PlateSolver, ATinyDiagonalPivotNeverYieldsAWrongSolution)
{
    // Well conditioned, but eliminating with the diagonal 1e-30 as the first
    // pivot loses x0 entirely: the solver must pivot or refuse.
    const auto matrix = matrixOf(2, {{0, 0, 1e-30}, {0, 1, 1.0}, {1, 0, 1.0}, {1, 1, 1.0}});
    testing::internal::CaptureStdout();
    try {
        const PlateSolver solver(matrix);
        const Eigen::VectorXd x = solver.solve(Eigen::Vector2d(1.0, 2.0));
        EXPECT_TRUE(x.isApprox(Eigen::Vector2d(1.0, 1.0), 1e-12)) << x.transpose();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the system is singular"), std::string::npos) << e.what();
    }
    testing::internal::GetCapturedStdout();
}

struct SupportedSlab
{
    std::string name;
    AnalysisInput input;
};

void PrintTo(const SupportedSlab& slab, std::ostream* out)
{
    *out << slab.name;
}

// Balconies from the softest to the stiffest supports the program accepts,
// with mixed intervals, overhangs and columns.
std::vector<SupportedSlab> supportedSlabs()
{
    std::vector<SupportedSlab> slabs;
    for (const auto& [name, kt, kr, kc] : std::vector<std::tuple<std::string, double, double, double>>{
             {"soft", 1e6, 1e6, 1e6}, {"usual", 2.5e8, 1e7, 4e8}, {"stiff", 1e12, 1e11, 1e10}}) {
        AnalysisInput rectangle = test::rectangularSlab(3.0, 1.5, 0.3);
        rectangle.extTop = 0.4;
        rectangle.thickOut = 0.16;
        rectangle.density = 2500.0;
        rectangle.surfaceLoad = 5000.0;
        rectangle.intervalLengths[0] = {1.0, 1.0, 1.0};
        rectangle.springs[0] = {{kt, kr}, {kt, 0.0}, {0.0, 0.0}};
        rectangle.springs[3] = {{kt, 0.0}};
        rectangle.cornerColumns = {false, false, true, false};
        rectangle.columnStiffness = kc;
        rectangle.lineLoads[2] = 1500.0;
        slabs.push_back({"rectangle_" + name, rectangle});
        AnalysisInput lShape = test::lShapedSlab(1.2, 2.0, 1.0, 1.5, 0.3);
        lShape.surfaceLoad = 6000.0;
        lShape.springs[0] = {{kt, kr}};
        lShape.springs[1] = {{kt, kr}};
        slabs.push_back({"lshape_" + name, lShape});
    }
    return slabs;
}

class PlateSystemSolution : public ::testing::TestWithParam<SupportedSlab>
{
};

// Taking the diagonal as pivot gives the solution that partial pivoting
// (the solver library's default threshold) gives.
TEST_P(PlateSystemSolution, DiagonalPivotsAgreeWithPartialPivoting)
{
    const AnalysisInput& input = GetParam().input;
    std::ostringstream log;
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    const BoundarySupports supports(model.grid(), system.space, input);
    assemblePlateSystem(system, model, supports, input, log);
    const PlateSolver::Matrix& matrix = system.matrix.matrix();
    testing::internal::CaptureStdout();
    const Eigen::VectorXd x = PlateSolver(matrix).solve(system.rhs);
    testing::internal::GetCapturedStdout();
    Eigen::SparseLU<PlateSolver::Matrix, Eigen::COLAMDOrdering<std::int32_t>> partial;
    partial.compute(matrix);
    ASSERT_EQ(partial.info(), Eigen::Success);
    const Eigen::VectorXd reference = partial.solve(system.rhs);
    EXPECT_LE((x - reference).lpNorm<Eigen::Infinity>(), 1e-10 * reference.lpNorm<Eigen::Infinity>());
}

INSTANTIATE_TEST_SUITE_P(Slabs, PlateSystemSolution, ::testing::ValuesIn(supportedSlabs()),
    [](const ::testing::TestParamInfo<SupportedSlab>& info) { return info.param.name; });

} // namespace
} // namespace zeb::fem
