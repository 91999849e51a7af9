#include "analysis/PlateSolver.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zeb::fem
