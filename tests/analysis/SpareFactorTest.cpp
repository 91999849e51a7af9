// The factor kept from one calculation for the next on the same mesh: it is
// handed out only for a matrix of its pattern and kind, and a calculation
// that reuses it gives the reactions of a fresh one, also after a change of
// loads, thickness and supports between the two.

#include "analysis/SpareFactor.h"

#include "analysis/PlateSolver.h"
#include "analysis/SlabFixture.h"
#include "analysis/StdoutCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace zeb::fem {
namespace {

using Matrix = SpareFactor::Matrix;
using test::Results;

// A tridiagonal n x n matrix's lower triangle with diagonal d and
// off-diagonal -1, compressed.
Matrix tridiagonal(int n, double d)
{
    Matrix matrix(n, n);
    for (int j = 0; j < n; ++j) {
        matrix.insert(j, j) = d;
        if (j + 1 < n)
            matrix.insert(j + 1, j) = -1.0;
    }
    matrix.makeCompressed();
    return matrix;
}

// The same with the entry below the diagonal in column `from` moved to row
// n - 1 of column 0: as many entries, elsewhere. Still diagonally dominant.
Matrix movedEntry(int n, double d, int from)
{
    Matrix matrix = tridiagonal(n, d);
    matrix.prune([from](Eigen::Index row, Eigen::Index column, double) { return row != from + 1 || column != from; });
    matrix.insert(n - 1, 0) = -1.0;
    matrix.makeCompressed();
    return matrix;
}

std::unique_ptr<SpareFactor::Cholesky> analysed(const Matrix& matrix)
{
    auto factor = std::make_unique<SpareFactor::Cholesky>();
    factor->cholmod().print = 0;
    factor->compute(matrix);
    return factor;
}

TEST(SpareFactor, IsHandedOutOnceForAMatrixOfItsPatternAndKind)
{
    const Matrix kept = tridiagonal(6, 4.0);
    SpareFactor::keep(analysed(kept), kept, 1);
    EXPECT_NE(SpareFactor::take(tridiagonal(6, 9.0), 1), nullptr);
    EXPECT_EQ(SpareFactor::take(tridiagonal(6, 9.0), 1), nullptr) << "handed out twice";
}

TEST(SpareFactor, IsFreedForAnotherPatternOrKind)
{
    const Matrix kept = tridiagonal(6, 4.0);
    Matrix wider = tridiagonal(6, 4.0);
    wider.insert(5, 0) = -0.5;
    wider.makeCompressed();
    for (const auto& [what, other, kind] : std::vector<std::tuple<std::string, Matrix, int>>{
             {"another size", tridiagonal(7, 4.0), 1}, {"another pattern", wider, 1},
             {"another pattern of as many entries", movedEntry(6, 4.0, 3), 1}, {"another kind", kept, 0}}) {
        SpareFactor::keep(analysed(kept), kept, 1);
        EXPECT_EQ(SpareFactor::take(other, kind), nullptr) << what;
        EXPECT_EQ(SpareFactor::take(kept, 1), nullptr) << what << ": not freed";
    }
}

// The kept factor holds the analysis of its own pattern: factorised for
// another one, it would solve the wrong system, and the solver would refuse
// the result as if the supports did not hold the slab.
TEST(SpareFactor, AMatrixOfAnotherPatternAndAsManyEntriesIsSolvedByAFactorOfItsOwn)
{
    const int n = 200;
    const Matrix band = tridiagonal(n, 4.0);
    const Matrix moved = movedEntry(n, 4.0, n / 2);
    ASSERT_EQ(moved.nonZeros(), band.nonZeros());
    SpareFactor::release();
    {
        const PlateSolver kept(band, PlateSolver::Factorisation::Cholesky, PlateSolver::Storage::OrderedLower);
    }
    const PlateSolver solver(moved, PlateSolver::Factorisation::Cholesky, PlateSolver::Storage::OrderedLower);
    const Eigen::VectorXd expected = Eigen::VectorXd::LinSpaced(n, 1.0, 2.0);
    const Eigen::VectorXd rhs = moved.selfadjointView<Eigen::Lower>() * expected;
    test::StdoutCapture residualLine;
    EXPECT_LT((solver.solve(rhs) - expected).lpNorm<Eigen::Infinity>(), 1e-12);
}

TEST(SpareFactor, ReleaseFreesIt)
{
    const Matrix kept = tridiagonal(6, 4.0);
    SpareFactor::keep(analysed(kept), kept, 1);
    SpareFactor::release();
    EXPECT_EQ(SpareFactor::take(kept, 1), nullptr);
}

// The slab recalculated after the user changed its loads, thickness and
// supports: another matrix of the same pattern, another right-hand side.
AnalysisInput changed(AnalysisInput input)
{
    input.surfaceLoad *= 1.7;
    input.thickIn += 0.06;
    input.thickOut += 0.03;
    for (std::vector<SpringPair>& springs : input.springs)
        for (SpringPair& spring : springs)
            spring = {std::get<0>(spring) * 3.0, std::get<1>(spring) * 0.2};
    return input;
}

class Reuse : public testing::TestWithParam<test::BalconyKind>
{
};

TEST_P(Reuse, GivesTheReactionsOfAFreshFactor)
{
    const AnalysisInput& input = GetParam().input;
    SpareFactor::release();
    const Results fresh = test::analysed(input);
    const Results reused = test::analysed(input);
    test::expectSameReactions(reused, fresh, "the same slab again");
}

TEST_P(Reuse, CarriesNoValuesOfTheCalculationBefore)
{
    const AnalysisInput before = GetParam().input;
    const AnalysisInput after = changed(before);
    SpareFactor::release();
    const Results fresh = test::analysed(after);
    const Results first = test::analysed(before);
    const Results reused = test::analysed(after);
    test::expectSameReactions(reused, fresh, "after the change");
    // The change shows in the reactions, so old values would too.
    EXPECT_GT(test::largestDifference(fresh.forces[0], first.forces[0]), 0.1 * test::largestMagnitude(first.forces[0]));
}

INSTANTIATE_TEST_SUITE_P(BalconyKinds, Reuse, testing::ValuesIn(test::balconyKinds()),
    [](const testing::TestParamInfo<test::BalconyKind>& info) { return info.param.name; });

} // namespace
} // namespace zeb::fem
