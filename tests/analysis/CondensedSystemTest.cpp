// The condensed plate system against the whole one: the same reactions and
// the same fields of the debug output for the four balcony kinds from the
// softest to the stiffest supports, a condensed matrix that is the whole
// matrix's Schur complement on the vertices and mid-edge nodes, the residual
// of the whole system after the recovery, and the LU on the condensed system.

#include "MemoryMaps.h"
#include "analysis/Analyse.h"
#include "analysis/BoundaryReactions.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/SlabFixture.h"
#include "analysis/StdoutCapture.h"
#include "femlib/PageAdvice.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace zeb::fem {
namespace {

using Form = PlateSystem::Form;
using test::Results;

struct CondensationCase
{
    std::string name;
    AnalysisInput input;
};

void PrintTo(const CondensationCase& slab, std::ostream* out)
{
    *out << slab.name;
}

// The four balcony kinds at the softest, the usual and the stiffest
// supports, with free and hinged intervals, overhangs, columns and line
// loads; a slab on columns with line moments on three boundaries; and an
// outer corner whose thickness falls below zero.
std::vector<CondensationCase> condensationCases()
{
    std::vector<CondensationCase> slabs;
    for (const auto& [name, kt, kr, kc] : std::vector<std::tuple<std::string, double, double, double>>{
             {"soft", 1e6, 1e6, 1e6}, {"usual", 2.5e8, 1e7, 4e8}, {"stiff", 1e12, 1e11, 1e10}}) {
        const SpringPair clamped{kt, kr};
        const SpringPair hinged{kt, 0.0};
        AnalysisInput rectangle = test::rectangularSlab(2.2, 1.3, 0.25);
        rectangle.thickOut = 0.16;
        rectangle.density = 2500.0;
        rectangle.surfaceLoad = 5000.0;
        rectangle.extLeft = 0.3;
        rectangle.intervalLengths[0] = {1.0, 0.2, 1.0};
        rectangle.springs[0] = {clamped, {0.0, 0.0}, hinged};
        rectangle.lineLoads[2] = 1500.0;
        slabs.push_back({"rectangle_" + name, rectangle});
        AnalysisInput loggia = test::rectangularSlab(3.6, 1.5, 0.3);
        loggia.surfaceLoad = 8000.0;
        loggia.intervalLengths = {{1.2, 1.2, 1.2}, {1.5}, {3.6}, {0.75, 0.75}};
        loggia.springs[0] = {clamped, clamped, clamped};
        loggia.springs[1] = {hinged};
        loggia.springs[3] = {hinged, clamped};
        loggia.cornerColumns = {false, false, true, false};
        loggia.columnStiffness = kc;
        slabs.push_back({"loggia_" + name, loggia});
        AnalysisInput innerCorner = test::rectangularSlab(1.8, 1.4, 0.3);
        innerCorner.surfaceLoad = 6000.0;
        innerCorner.extTop = 0.4;
        innerCorner.intervalLengths = {{0.9, 0.9}, {1.4}, {1.8}, {1.0, 0.4}};
        innerCorner.springs[0] = {clamped, clamped};
        innerCorner.springs[3] = {hinged, clamped};
        innerCorner.lineLoads[1] = 1000.0;
        slabs.push_back({"inner_corner_" + name, innerCorner});
        AnalysisInput outerCorner = test::lShapedSlab(1.1, 1.9, 1.0, 1.4, 0.3);
        outerCorner.surfaceLoad = 6000.0;
        outerCorner.extRight = 0.3;
        outerCorner.springs[0] = {clamped};
        outerCorner.springs[1] = {clamped};
        outerCorner.cornerColumns = {false, false, false, true, false, false};
        outerCorner.columnStiffness = kc;
        slabs.push_back({"outer_corner_" + name, outerCorner});
    }
    AnalysisInput columns = test::rectangularSlab(2.4, 1.6, 0.3);
    columns.surfaceLoad = 4000.0;
    columns.density = 2500.0;
    columns.springs[0] = {{2.5e8, 0.0}};
    columns.cornerColumns = {false, false, true, true};
    columns.boundaryColumns = {{}, {0.5}, {0.3, 0.8}, {}};
    columns.columnStiffness = 4e8;
    columns.lineLoads = {0.0, 800.0, 1200.0, 0.0};
    columns.lineMoments = {0.0, 300.0, -450.0, 200.0};
    slabs.push_back({"columns_and_line_moments", columns});
    // The thickness grows across width1, so it falls along the leg on the
    // other side of the building line, below zero at its end: the elements
    // there are stiff the wrong way round, the system is not positive
    // definite and falls back to the LU on either path.
    AnalysisInput thinning = test::lShapedSlab(1.1, 1.9, 1.0, 1.4, 0.3);
    thinning.thickIn = 0.12;
    thinning.thickOut = 0.25;
    thinning.surfaceLoad = 6000.0;
    thinning.springs[0] = {{2.5e8, 1e7}};
    thinning.springs[1] = {{2.5e8, 1e7}};
    thinning.cornerColumns = {false, false, false, true, false, false};
    thinning.columnStiffness = 4e8;
    slabs.push_back({"outer_corner_thinning_below_zero", thinning});
    return slabs;
}

Results analysedWith(AnalysisInput input, bool condense)
{
    input.condense = condense;
    return test::analysed(input);
}

// Every entry of component m (stride 3) of the two vectors, and of the
// vectors themselves when m is negative, within 1e-9 of the reference's
// largest magnitude.
void expectSameField(const Eigen::VectorXd& values, const Eigen::VectorXd& reference, int m, const std::string& name)
{
    ASSERT_EQ(values.size(), reference.size()) << name;
    double difference = 0.0;
    double largest = 0.0;
    const Eigen::Index first = m < 0 ? 0 : m;
    const Eigen::Index stride = m < 0 ? 1 : 3;
    for (Eigen::Index i = first; i < values.size(); i += stride) {
        difference = std::max(difference, std::abs(values(i) - reference(i)));
        largest = std::max(largest, std::abs(reference(i)));
    }
    EXPECT_LE(difference, 1e-9 * largest) << name << ": largest " << largest;
}

// The system of one form, assembled and solved.
struct SolvedSystem
{
    SolvedSystem(const AnalysisInput& input, Form form)
        : model(input, log)
        , system(model.hybridGrid(), log, form)
        , supports(model.grid(), system.space, input)
    {
        assemblePlateSystem(system, model, supports, input, log);
        test::StdoutCapture stdoutCapture;
        solvePlateSystem(system, LoadSituations(input), log);
        residualLine = stdoutCapture.text();
    }

    std::ostringstream log;
    PlateModel model;
    PlateSystem system;
    BoundarySupports supports;
    std::string residualLine;
};

class CondensedAgainstWhole : public ::testing::TestWithParam<CondensationCase>
{
};

// Every reaction lies within 1e-9 of the largest reaction of its list on its
// boundary, the positions are the same.
TEST_P(CondensedAgainstWhole, ReactionsAgree)
{
    const AnalysisInput& input = GetParam().input;
    const Results condensed = analysedWith(input, true);
    const Results whole = analysedWith(input, false);
    for (std::size_t b = 0; b < input.springs.size(); ++b) {
        EXPECT_EQ(condensed.positions[b], whole.positions[b]) << "boundary " << b;
        for (const auto list : {&ReactionLists::forces, &ReactionLists::moments, &ReactionLists::peakForces,
                 &ReactionLists::peakMoments, &ReactionLists::forceIntegrals, &ReactionLists::momentIntegrals}) {
            const std::vector<double>& theirs = (whole.*list)[b];
            EXPECT_LE(test::largestDifference((condensed.*list)[b], theirs), 1e-9 * test::largestMagnitude(theirs))
                << "boundary " << b;
        }
    }
}

// The solution, the spring reactions, the applied loads and the smoothed
// stress resultants that the debug output writes lie within 1e-9 of each
// field's largest magnitude.
TEST_P(CondensedAgainstWhole, FieldsOfTheDebugOutputAgree)
{
    const AnalysisInput& input = GetParam().input;
    SolvedSystem condensed(input, Form::Condensed);
    SolvedSystem whole(input, Form::Whole);
    const std::string names[] = {"w", "alpha", "beta"};
    for (int m = 0; m < 3; ++m) {
        expectSameField(condensed.system.u, whole.system.u, m, names[m]);
        expectSameField(condensed.system.r, whole.system.r, m, "reaction " + names[m]);
        expectSameField(condensed.system.f, whole.system.f, m, "load " + names[m]);
    }
    condensed.system.recoverStressResultants(condensed.model.material());
    whole.system.recoverStressResultants(whole.model.material());
    const auto& mine = condensed.system.resultants;
    const auto& theirs = whole.system.resultants;
    expectSameField(mine.qx, theirs.qx, -1, "qx");
    expectSameField(mine.qy, theirs.qy, -1, "qy");
    expectSameField(mine.mxx, theirs.mxx, -1, "mxx");
    expectSameField(mine.myy, theirs.myy, -1, "myy");
    expectSameField(mine.mxy, theirs.mxy, -1, "mxy");
}

INSTANTIATE_TEST_SUITE_P(BalconyKinds, CondensedAgainstWhole, ::testing::ValuesIn(condensationCases()),
    [](const ::testing::TestParamInfo<CondensationCase>& info) { return info.param.name; });

// A small slab on springs and a column, under every kind of load.
AnalysisInput smallSupportedSlab()
{
    AnalysisInput input = test::rectangularSlab(1.2, 0.9, 0.3);
    input.thickOut = 0.15;
    input.density = 2500.0;
    input.surfaceLoad = 5000.0;
    input.springs[0] = {{2.5e8, 1e7}};
    input.springs[1] = {{2.5e8, 0.0}};
    input.cornerColumns = {false, false, false, true};
    input.columnStiffness = 4e8;
    input.lineLoads[2] = 1500.0;
    input.lineMoments[2] = 300.0;
    return input;
}

TEST(CondensedSystem, MatrixIsTheSchurComplementOfTheWholeMatrixOnTheOtherNodes)
{
    const SolvedSystem condensed(smallSupportedSlab(), Form::Condensed);
    const SolvedSystem whole(smallSupportedSlab(), Form::Whole);
    const Eigen::MatrixXd a(whole.system.matrix.matrix());
    const auto& numbering = condensed.system.condensed->numbering();
    const Eigen::Index kept = condensed.system.condensed->matrix.size();
    const Eigen::Index centres = a.rows() - kept;
    // The whole system numbers the centres last.
    const Eigen::MatrixXd schur = a.topLeftCorner(kept, kept)
        - a.topRightCorner(kept, centres) * a.bottomRightCorner(centres, centres).llt().solve(
              a.bottomLeftCorner(centres, kept));
    const PlateSolver::Matrix symmetric = condensed.system.condensed->matrix.matrix().selfadjointView<Eigen::Lower>();
    const Eigen::MatrixXd s(symmetric);
    double difference = 0.0;
    for (Eigen::Index i = 0; i < kept; ++i) {
        for (Eigen::Index j = 0; j < kept; ++j) {
            difference = std::max(difference,
                std::abs(s(numbering.map[static_cast<std::size_t>(i)], numbering.map[static_cast<std::size_t>(j)])
                    - schur(i, j)));
        }
    }
    EXPECT_LE(difference, 1e-12 * schur.cwiseAbs().maxCoeff());
}

// Rows: the matrix's dofs first, three consecutive ones per node, then the
// centres as the space numbers them; both dof counts are the plate space's.
TEST(CondensedSystem, NumberingIsAPermutationThatKeepsNodesTogether)
{
    const SolvedSystem condensed(smallSupportedSlab(), Form::Condensed);
    const auto& map = condensed.system.condensed->numbering().map;
    const std::int32_t kept = condensed.system.condensed->matrix.size();
    std::vector<std::int32_t> sorted(map);
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t d = 0; d < sorted.size(); ++d) {
        ASSERT_EQ(sorted[d], static_cast<std::int32_t>(d));
        EXPECT_EQ(map[d] % 3, static_cast<std::int32_t>(d % 3)) << d;
        EXPECT_EQ(map[d] / 3, map[d - d % 3] / 3) << d;
        EXPECT_EQ(map[d] < kept, static_cast<std::int32_t>(d) < kept) << d;
        if (static_cast<std::int32_t>(d) >= kept) {
            EXPECT_EQ(map[d], static_cast<std::int32_t>(d));
        }
    }
    const std::string total = std::to_string(condensed.system.space.numDofs());
    EXPECT_NE(condensed.log.str().find("# total  DoFs: " + total + "\n# active DoFs: " + total + "\n"),
        std::string::npos)
        << condensed.log.str();
}

// The values of a fine mesh's matrix, 7 MiB on a 12 x 3 m slab at 10 cm, ask
// for huge pages where they cover whole ones: their first touch costs a
// fault per huge page instead of one per 4 KiB.
TEST(CondensedSystem, TheMatrixOfAFineMeshAsksForHugePages)
{
    if (!quarix::test::hugePagesKnown())
        GTEST_SKIP() << "no transparent huge pages in this kernel";
    std::ostringstream log;
    const PlateModel model(test::rectangularSlab(12.0, 3.0, 0.1), log);
    const PlateSystem system(model.hybridGrid(), log, Form::Condensed);
    const auto& matrix = system.condensed->matrix.matrix();
    const std::size_t huge = vomra2mr::la::PageAdvice::hugePageSize;
    const auto begin = reinterpret_cast<std::uintptr_t>(matrix.valuePtr());
    const std::uintptr_t end = begin + static_cast<std::size_t>(matrix.nonZeros()) * sizeof(double);
    ASSERT_GE(end - begin, 2 * huge) << "too small to hold a whole huge page wherever it starts";
    const std::uintptr_t first = (begin + huge - 1) / huge * huge;
    for (std::uintptr_t page = first; page + huge <= end; page += huge)
        EXPECT_TRUE(quarix::test::hugePagesAdvised(reinterpret_cast<const void*>(page))) << "at " << page - begin;
}

// The residual line keeps its format and reports the residual of the whole
// plate system for the recovered solution: at the level of rounding for the
// solution itself, and as the whole matrix gives it for the solution of a
// twin slab twice as stiff (the same mesh and numbering), which balances the
// loads only in part.
TEST(CondensedSystem, ResidualLineReportsTheWholeSystem)
{
    SolvedSystem condensed(smallSupportedSlab(), Form::Condensed);
    const SolvedSystem whole(smallSupportedSlab(), Form::Whole);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(condensed.residualLine, match, std::regex("# \\|res\\| = (\\S+)\n")))
        << condensed.residualLine;
    const double reported = std::stod(match[1]);
    const double loads = whole.system.rhs.norm();
    // The whole system numbers the plate dofs as the space does.
    const PlateSolver::Matrix& matrix = whole.system.matrix.matrix();
    const double residual = (matrix * condensed.system.u - condensed.system.f).norm();
    EXPECT_LE(reported, 1e-9 * loads);
    EXPECT_LE(residual, 1e-9 * loads);
    EXPECT_NEAR(condensed.system.f.norm(), loads, 1e-12 * loads);

    AnalysisInput stiffer = smallSupportedSlab();
    stiffer.youngsModulus *= 2.0;
    const SolvedSystem twin(stiffer, Form::Condensed);
    const PlateSolver twinSolver = factorisePlateSystem(twin.system);
    PlateSystem& system = condensed.system;
    test::StdoutCapture line;
    EXPECT_THROW(solveFactorised(system, twinSolver, LoadSituations(stiffer), condensed.log), std::runtime_error);
    const std::string offLine = line.text();
    ASSERT_TRUE(std::regex_match(offLine, match, std::regex("# \\|res\\| = (\\S+)\n"))) << offLine;
    const CondensedSystem& centres = *system.condensed;
    const Eigen::VectorXd off = centres.recovered(system.activeMap,
        twinSolver.solution(centres.condensedLoads(system.activeMap, system.rhs)), system.rhs);
    const double offResidual =
        (matrix * system.activeMap.expand(off) - system.activeMap.expand(system.rhs)).norm();
    EXPECT_GT(offResidual, 0.1 * loads);
    // The line shows six digits.
    EXPECT_NEAR(std::stod(match[1]), offResidual, 1e-5 * offResidual) << offLine;
}

// A recovery gone wrong shows in the residual: centres moved by d add the
// centre rows' residual of the whole matrix, K d on those rows, to it.
TEST(CondensedSystem, ResidualCountsTheCentreRows)
{
    const SolvedSystem condensed(smallSupportedSlab(), Form::Condensed);
    const SolvedSystem whole(smallSupportedSlab(), Form::Whole);
    const PlateSystem& system = condensed.system;
    const CondensedSystem& centres = *system.condensed;
    const Eigen::VectorXd loads = centres.condensedLoads(system.activeMap, system.rhs);
    const Eigen::Index kept = centres.matrix.size();
    const Eigen::Index count = system.rhs.size() - kept;
    // Rows: the centres come last.
    Eigen::VectorXd moved = Eigen::VectorXd::Zero(system.rhs.size());
    moved.tail(count) = Eigen::VectorXd::LinSpaced(count, -1e-4, 2e-4);
    const Eigen::VectorXd u =
        centres.recovered(system.activeMap, factorisePlateSystem(system).solution(loads), system.rhs);
    const double recovered = centres.residual(system.activeMap, u, system.rhs, loads);
    const double wrong = centres.residual(system.activeMap, u + moved, system.rhs, loads);
    // The space numbers the centres last, as the condensed numbering does.
    const Eigen::VectorXd centreRows =
        (whole.system.matrix.matrix() * system.activeMap.expand(moved)).tail(count);
    ASSERT_GT(centreRows.norm(), 1e3 * recovered);
    EXPECT_NEAR(wrong, std::hypot(recovered, centreRows.norm()), 1e-9 * centreRows.norm());
}

TEST(CondensedSystem, LuPathSolvesTheCondensedSystem)
{
    const AnalysisInput input = smallSupportedSlab();
    SolvedSystem condensed(input, Form::Condensed);
    const Eigen::VectorXd cholesky = condensed.system.u;
    const PlateSolver solver = factorisePlateSystem(condensed.system, PlateSolver::Factorisation::LU);
    EXPECT_EQ(solver.factorisation(), PlateSolver::Factorisation::LU);
    test::StdoutCapture stdoutCapture;
    solveFactorised(condensed.system, solver, LoadSituations(input), condensed.log);
    stdoutCapture.text();
    expectSameField(condensed.system.u, cholesky, -1, "u");
}

} // namespace
} // namespace zeb::fem
