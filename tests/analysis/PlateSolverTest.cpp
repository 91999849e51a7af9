/*
 * Tests the linear solver of the plate system from two sides. Small matrices with known solutions
 * fix the choice between Cholesky and LU, the fallback, the residual line and the errors for
 * singular systems. Complete slabs then compare the solver's LU with a partially pivoted one, and
 * its Cholesky with its LU down to the boundary reactions. The constructor factorises and solve
 * computes the solution, so an error can come from either step. The residual goes to standard
 * output, so a capture is opened before solving wherever that line is checked or kept out of the
 * test output.
 */
#include "analysis/PlateSolver.h"

#include "analysis/BoundaryReactions.h"
#include "analysis/BoundarySupports.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/PlateSystem.h"
#include "analysis/ReactionLists.h"
#include "analysis/SlabFixture.h"
#include "analysis/StdoutCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zeb::fem {
namespace {

// Builds a matrix from exactly the entries given, so callers must list both halves of a symmetric
// one. Eigen adds up repeated positions and keeps explicit zeros in the pattern, which the
// singular 3 x 3 case relies on.
PlateSolver::Matrix matrixOf(int n, const std::vector<Eigen::Triplet<double, std::int32_t>>& entries)
{
    PlateSolver::Matrix matrix(n, n);
    matrix.setFromTriplets(entries.begin(), entries.end());
    matrix.makeCompressed();
    return matrix;
}

using Factorisation = PlateSolver::Factorisation;
using test::largestDifference;
using test::largestMagnitude;

TEST(PlateSolver, SolvesAndReportsTheResidualOnStandardOutput)
{
    // The matrix is symmetric positive definite, so either factorisation can be used without a
    // fallback. Its last row is decoupled and gives x2 = 4 / 2 = 2.
    const auto matrix = matrixOf(3, {{0, 0, 4.0}, {0, 1, 1.0}, {1, 0, 1.0}, {1, 1, 3.0}, {2, 2, 2.0}});
    const Eigen::Vector3d rhs(1.0, 2.0, 4.0);
    for (const Factorisation preferred : {Factorisation::Cholesky, Factorisation::LU}) {
        // A new capture in each round keeps the residual line of the first factorisation out of
        // the second one's text.
        test::StdoutCapture stdoutCapture;
        const PlateSolver solver(matrix, preferred);
        const Eigen::VectorXd x = solver.solve(rhs);
        const std::string output = stdoutCapture.text();
        EXPECT_EQ(solver.factorisation(), preferred);
        // Check: 4 * 1/11 + 7/11 = 1 and 1/11 + 3 * 7/11 = 2.
        EXPECT_TRUE(x.isApprox(Eigen::Vector3d(1.0 / 11.0, 7.0 / 11.0, 2.0)));
        // rfind with start position 0 can only match at the beginning, so this is a prefix test.
        EXPECT_EQ(output.rfind("# |res| = ", 0), 0u) << output;
        EXPECT_EQ(output.back(), '\n');
        // The residual line is all the solver writes.
        EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
    }
}

TEST(PlateSolver, SymmetricIndefiniteSystemFallsBackToTheLu)
{
    // Eigenvalues 3 and -1: not positive definite, but regular.
    const auto matrix = matrixOf(2, {{0, 0, 1.0}, {0, 1, 2.0}, {1, 0, 2.0}, {1, 1, 1.0}});
    const Eigen::Vector2d rhs(5.0, 4.0);
    test::StdoutCapture stdoutCapture;
    // No preference is passed, so this covers the default. Eliminating the first column leaves 1 -
    // 2 * 2 = -3 as the second pivot, which a Cholesky factorisation cannot accept.
    const PlateSolver solver(matrix);
    const Eigen::VectorXd x = solver.solve(rhs);
    const std::string output = stdoutCapture.text();
    EXPECT_EQ(solver.factorisation(), Factorisation::LU);
    EXPECT_TRUE(x.isApprox(Eigen::Vector2d(1.0, 2.0), 1e-14)) << x.transpose();
    EXPECT_EQ(output.rfind("# |res| = ", 0), 0u) << output;
    // The residual is recomputed here and held against the solver's own limit, independently of
    // the line it prints.
    EXPECT_LE((matrix * x - rhs).norm(), PlateSolver::maxRelativeResidual * rhs.norm());
}

TEST(PlateSolver, SingularSymmetricSystemFallsBackToTheLuAndEndsInItsError)
{
    // Positive semi-definite of rank one: the Cholesky factorisation meets an
    // exact zero pivot, and so does the LU it falls back to.
    const auto matrix = matrixOf(2, {{0, 0, 1.0}, {0, 1, 1.0}, {1, 0, 1.0}, {1, 1, 1.0}});
    const std::string prefix = "Plate system factorisation failed: ";
    try {
        const PlateSolver solver(matrix);
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
        // A message longer than the prefix shows that the reason from the failed factorisation was
        // appended.
        EXPECT_GT(message.size(), prefix.size()) << "the LU's reason is missing";
    }
}

TEST(PlateSolver, SingularMatrixEndsInAClearError)
{
    // The second row and column hold an explicit zero only.
    const auto matrix = matrixOf(3, {{0, 0, 1.0}, {1, 1, 0.0}, {2, 2, 1.0}});
    try {
        const PlateSolver solver(matrix);
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        // The wording after the prefix comes from the factorisation and is left open, so only the
        // beginning is compared.
        EXPECT_EQ(std::string(e.what()).rfind("Plate system factorisation failed: ", 0), 0u) << e.what();
    }
}

TEST(PlateSolver, NumericallySingularMatrixNeverYieldsNonFiniteValues)
{
    // Rank one: the second pivot cancels to zero.
    const auto matrix = matrixOf(2, {{0, 0, 1.0}, {0, 1, 2.0}, {1, 0, 2.0}, {1, 1, 4.0}});
    // The second pivot is 4 - 2 * 2 = 0, and (1, 0) is no multiple of the column (1, 2), so no
    // solution exists. Construction and solve share the block because either of them may throw.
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
    test::StdoutCapture stdoutCapture;
    try {
        const PlateSolver solver(matrix);
        solver.solve(Eigen::Vector2d(1.0, 0.0));
        // ADD_FAILURE records the failure and carries on, whereas FAIL would return and skip the
        // text call at the end.
        ADD_FAILURE() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        // The error is expected from solve, where it is about the solution and not the
        // factorisation, so the text is searched for and not compared as a prefix.
        EXPECT_NE(std::string(e.what()).find("the system is singular"), std::string::npos) << e.what();
    }
    stdoutCapture.text();
}

TEST(PlateSolver, ATinyDiagonalPivotNeverYieldsAWrongSolution)
{
    // Well conditioned, but eliminating with the diagonal 1e-30 as the first
    // pivot loses x0 entirely: the solver must pivot or refuse.
    const auto matrix = matrixOf(2, {{0, 0, 1e-30}, {0, 1, 1.0}, {1, 0, 1.0}, {1, 1, 1.0}});
    test::StdoutCapture stdoutCapture;
    try {
        const PlateSolver solver(matrix);
        const Eigen::VectorXd x = solver.solve(Eigen::Vector2d(1.0, 2.0));
        // The exact solution is (1, 1) up to terms of order 1e-30. With 1e-30 as pivot, the second
        // equation rounds to -1e30 * x1 = -1e30, so x1 = 1 and the first equation then yields x0 =
        // 0.
        EXPECT_TRUE(x.isApprox(Eigen::Vector2d(1.0, 1.0), 1e-12)) << x.transpose();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the system is singular"), std::string::npos) << e.what();
    }
    // The captured text is dropped, since this test accepts a solution as well as a refusal.
    stdoutCapture.text();
}

struct SupportedSlab
{
    // Becomes part of the generated test name, so it must be unique within its suite and consist
    // of letters, digits and underscores.
    std::string name;
    AnalysisInput input;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const SupportedSlab& slab, std::ostream* out)
{
    *out << slab.name;
}

// Balconies from the softest to the stiffest supports the program accepts,
// with mixed intervals, overhangs and columns.
std::vector<SupportedSlab> supportedSlabs()
{
    std::vector<SupportedSlab> slabs;
    // Each of the three stiffness levels yields a rectangle and an L-shape, six slabs in all. kc
    // matters only for the rectangle, as the L-shape has no columns.
    for (const auto& [name, kt, kr, kc] : std::vector<std::tuple<std::string, double, double, double>>{
             {"soft", 1e6, 1e6, 1e6}, {"usual", 2.5e8, 1e7, 4e8}, {"stiff", 1e12, 1e11, 1e10}}) {
        AnalysisInput rectangle = test::rectangularSlab(3.0, 1.5, 0.3);
        rectangle.extTop = 0.4;
        rectangle.thickOut = 0.16;
        rectangle.density = 2500.0;
        rectangle.surfaceLoad = 5000.0;
        // Three intervals of 1.0 cover the 3.0 m side. Below they become clamped, hinged and free,
        // so the spring diagonal jumps along a single boundary.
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

// Holds no state; it only ties the parameter type to the suite name.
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
    // Assembles everything at once, from boundary springs to loads, in the same way as the
    // reaction tests below.
    assemblePlateSystem(system, model, supports, input, log);
    // A reference into system, which therefore has to stay alive until both solutions are
    // computed.
    const PlateSolver::Matrix& matrix = system.matrix.matrix();
    test::StdoutCapture stdoutCapture;
    // LU is requested explicitly because a preference for Cholesky might never reach the pivoting
    // under test.
    const Eigen::VectorXd x = PlateSolver(matrix, Factorisation::LU).solve(system.rhs);
    stdoutCapture.text();
    // The ordering uses 32-bit indices to match the index type of the solver's matrix.
    Eigen::SparseLU<PlateSolver::Matrix, Eigen::COLAMDOrdering<std::int32_t>> partial;
    partial.compute(matrix);
    // Solving after a failed factorisation would give no usable reference, so the test stops here.
    ASSERT_EQ(partial.info(), Eigen::Success);
    const Eigen::VectorXd reference = partial.solve(system.rhs);
    // The largest deviation is measured against the largest entry, so entries close to zero are
    // not held to a relative accuracy of their own.
    EXPECT_LE((x - reference).lpNorm<Eigen::Infinity>(), 1e-10 * reference.lpNorm<Eigen::Infinity>());
}

INSTANTIATE_TEST_SUITE_P(Slabs, PlateSystemSolution, ::testing::ValuesIn(supportedSlabs()),
    [](const ::testing::TestParamInfo<SupportedSlab>& info) { return info.param.name; });

// The four balcony kinds from the softest to the stiffest supports.
std::vector<SupportedSlab> balconyKinds()
{
    std::vector<SupportedSlab> slabs;
    // Three stiffness levels times four kinds give twelve slabs.
    for (const auto& [name, kt, kr, kc] : std::vector<std::tuple<std::string, double, double, double>>{
             {"soft", 1e6, 1e6, 1e6}, {"usual", 2.5e8, 1e7, 4e8}, {"stiff", 1e12, 1e11, 1e10}}) {
        const SpringPair clamped{kt, kr};
        const SpringPair hinged{kt, 0.0};
        AnalysisInput rectangle = test::rectangularSlab(2.4, 1.4, 0.3);
        rectangle.density = 2500.0;
        rectangle.surfaceLoad = 5000.0;
        rectangle.intervalLengths[0] = {1.0, 0.4, 1.0};
        // The middle interval of 0.4 has no stiffness, so the support of boundary 0 is interrupted
        // between two clamped stretches.
        rectangle.springs[0] = {clamped, {0.0, 0.0}, clamped};
        rectangle.lineLoads[2] = 1500.0;
        rectangle.lineMoments[2] = 300.0;
        slabs.push_back({"rectangle_" + name, rectangle});
        AnalysisInput loggia = test::rectangularSlab(4.0, 1.6, 0.3);
        loggia.surfaceLoad = 8000.0;
        // The list has one entry per boundary, and each entry adds up to its side: four times 1.0
        // for 4.0, and twice 0.8 for 1.6.
        loggia.intervalLengths = {{1.0, 1.0, 1.0, 1.0}, {1.6}, {4.0}, {0.8, 0.8}};
        loggia.springs[0] = {clamped, clamped, clamped, clamped};
        loggia.springs[1] = {hinged};
        loggia.springs[3] = {hinged, hinged};
        loggia.cornerColumns = {false, false, true, false};
        loggia.columnStiffness = kc;
        slabs.push_back({"loggia_" + name, loggia});
        AnalysisInput innerCorner = test::rectangularSlab(2.0, 1.5, 0.3);
        innerCorner.surfaceLoad = 6000.0;
        innerCorner.extTop = 0.3;
        // The intervals of boundary 3 cover 1.0 + 0.5 = 1.5, the width without the 0.3 overhang at
        // the top.
        innerCorner.intervalLengths = {{1.0, 1.0}, {1.5}, {2.0}, {1.0, 0.5}};
        innerCorner.springs[0] = {clamped, clamped};
        innerCorner.springs[3] = {clamped, hinged};
        innerCorner.lineLoads[1] = 1000.0;
        slabs.push_back({"inner_corner_" + name, innerCorner});
        AnalysisInput outerCorner = test::lShapedSlab(1.2, 2.0, 1.0, 1.5, 0.3);
        outerCorner.surfaceLoad = 6000.0;
        outerCorner.springs[0] = {clamped};
        outerCorner.springs[1] = {clamped};
        // The L-shape has six corners, so the list needs six entries; the column stands at corner
        // 3.
        outerCorner.cornerColumns = {false, false, false, true, false, false};
        outerCorner.columnStiffness = kc;
        slabs.push_back({"outer_corner_" + name, outerCorner});
    }
    return slabs;
}

// The solution and the boundary reactions of one slab by one factorisation.
struct Solved
{
    // The reaction lists need the number of boundaries when they are created, so the struct cannot
    // be default constructed.
    explicit Solved(std::size_t boundaries)
        : results(boundaries)
    {
    }

    Eigen::VectorXd u;
    Eigen::VectorXd springReactions;
    ReactionLists results;
};

// Runs the whole chain of assembly, one factorisation, solution and reaction evaluation, then
// copies the results out, because model and system end with this function. The order matters: the
// reactions are evaluated from the solved system.
Solved solve(const AnalysisInput& input, Factorisation factorisation)
{
    std::ostringstream log;
    const PlateModel model(input, log);
    PlateSystem system(model.hybridGrid(), log);
    const BoundarySupports supports(model.grid(), system.space, input);
    assemblePlateSystem(system, model, supports, input, log);
    // Opened before the solver is used, so that the residual lines do not clutter the test output.
    test::StdoutCapture stdoutCapture;
    const PlateSolver solver(system.matrix.matrix(), factorisation);
    // Without this check a silent fallback would make the Cholesky run use the LU, and the
    // comparison would pass by comparing LU with itself.
    EXPECT_EQ(solver.factorisation(), factorisation);
    const LoadSituations situations(input);
    solveFactorised(system, solver, situations, log);
    stdoutCapture.text();
    Solved solved(input.springs.size());
    // The evaluation takes a vector of reaction lists; one entry is supplied and taken out again
    // below.
    std::vector<ReactionLists> results(1, ReactionLists(input.springs.size()));
    // The call requires the sums, but they are not part of the comparison.
    ReactionSums sums;
    evaluateReactions(system, supports, situations, results, sums, log);
    solved.results = std::move(results.front());
    solved.u = system.u;
    solved.springReactions = system.r;
    return solved;
}

class CholeskyAgainstLu : public ::testing::TestWithParam<SupportedSlab>
{
};

// Every reaction of the Cholesky solution lies within 1e-9 of the LU's,
// relative to the largest reaction of its boundary.
TEST_P(CholeskyAgainstLu, ReactionsAgree)
{
    const AnalysisInput& input = GetParam().input;
    const Solved cholesky = solve(input, Factorisation::Cholesky);
    const Solved lu = solve(input, Factorisation::LU);
    // Deflections and rotations are compared first, so a failure here tells a wrong solution from
    // a wrong reaction evaluation.
    EXPECT_LE((cholesky.u - lu.u).lpNorm<Eigen::Infinity>(), 1e-9 * lu.u.lpNorm<Eigen::Infinity>());
    EXPECT_LE((cholesky.springReactions - lu.springReactions).lpNorm<Eigen::Infinity>(),
        1e-9 * lu.springReactions.lpNorm<Eigen::Infinity>());
    for (std::size_t b = 0; b < input.springs.size(); ++b) {
        const auto& mine = cholesky.results;
        const auto& theirs = lu.results;
        // Positions come from the mesh and not from the solution, so they must match exactly.
        EXPECT_EQ(mine.positions[b], theirs.positions[b]) << "boundary " << b;
        // The bound scales with the LU's largest value on this boundary. Where that is zero the
        // bound is zero as well, and the non-strict comparison still lets equal values pass.
        EXPECT_LE(largestDifference(mine.forces[b], theirs.forces[b]), 1e-9 * largestMagnitude(theirs.forces[b]))
            << "boundary " << b;
        EXPECT_LE(largestDifference(mine.moments[b], theirs.moments[b]), 1e-9 * largestMagnitude(theirs.moments[b]))
            << "boundary " << b;
        EXPECT_LE(largestDifference(mine.forceIntegrals[b], theirs.forceIntegrals[b]),
            1e-9 * largestMagnitude(theirs.forceIntegrals[b]))
            << "boundary " << b;
        EXPECT_LE(largestDifference(mine.peakMoments[b], theirs.peakMoments[b]),
            1e-9 * largestMagnitude(theirs.peakMoments[b]))
            << "boundary " << b;
    }
}

// Naming the instances after the slabs makes a failure point to the kind and the stiffness level.
INSTANTIATE_TEST_SUITE_P(BalconyKinds, CholeskyAgainstLu, ::testing::ValuesIn(balconyKinds()),
    [](const ::testing::TestParamInfo<SupportedSlab>& info) { return info.param.name; });

} // namespace
} // namespace zeb::fem
