// CHOLMOD's factor with the blocks of its solutions: several right-hand sides
// solved at once, and the blocks of one solution found again by the next of
// as many right-hand sides.

#include "analysis/CholeskyFactor.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

namespace zeb::fem {
namespace {

using Matrix = vomra2mr::la::SparseMatrix::Storage;

// The lower triangle of a symmetric positive definite n x n matrix: diagonal
// 4 + j, -1 beside it and -0.5 two columns away.
Matrix lowerTriangle(int n)
{
    Matrix matrix(n, n);
    for (int j = 0; j < n; ++j) {
        matrix.insert(j, j) = 4.0 + j;
        if (j + 1 < n)
            matrix.insert(j + 1, j) = -1.0;
        if (j + 2 < n)
            matrix.insert(j + 2, j) = -0.5;
    }
    matrix.makeCompressed();
    return matrix;
}

TEST(CholeskyFactor, SolvesEveryRightHandSideInItsBlocksAndFindsThemAgain)
{
    const Matrix lower = lowerTriangle(9);
    const Eigen::MatrixXd whole = Eigen::MatrixXd(Matrix(lower.selfadjointView<Eigen::Lower>()));
    CholeskyFactor factor;
    factor.cholmod().print = 0;
    factor.compute(lower);
    ASSERT_EQ(factor.info(), Eigen::Success);
    const double* solution = nullptr;
    const double* rightHandSides = nullptr;
    // Three columns, one, three again: the blocks follow the count.
    for (const Eigen::Index columns : {3, 1, 3}) {
        Eigen::Map<Eigen::MatrixXd> rhs = factor.rightHandSides(columns);
        ASSERT_EQ(rhs.rows(), 9);
        ASSERT_EQ(rhs.cols(), columns);
        rhs = Eigen::MatrixXd::Random(9, columns);
        const Eigen::MatrixXd expected = whole.llt().solve(Eigen::MatrixXd(rhs));
        const CholeskyFactor::Solution x = factor.solveKept();
        ASSERT_EQ(factor.info(), Eigen::Success);
        EXPECT_LT((x - expected).lpNorm<Eigen::Infinity>(), 1e-13 * expected.lpNorm<Eigen::Infinity>())
            << columns << " columns";
        solution = x.data();
        rightHandSides = rhs.data();
    }
    EXPECT_EQ(factor.rightHandSides(3).data(), rightHandSides) << "the right-hand sides allocated anew";
    EXPECT_EQ(factor.solveKept().data(), solution) << "the solution allocated anew";
}

} // namespace
} // namespace zeb::fem
