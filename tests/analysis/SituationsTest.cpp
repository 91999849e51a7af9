// Design situations: load cases solved with one factorisation and combined
// per situation, against separate analyses of the factored loads and
// against statics.

#include "analysis/Analyse.h"
#include "analysis/RigidBodyModeException.h"
#include "analysis/SlabFixture.h"
#include "analysis/StdoutCapture.h"
#include "analysis/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zeb::fem {
namespace {

using LoadCase = AnalysisInput::LoadCase;

constexpr double g = 9.80665;
constexpr SpringPair clamped{2.5e8, 1e7};
constexpr SpringPair hinged{2.5e8, 0.0};

// The factors a balcony is designed with: permanent 1.35 or 0.80, each
// variable case 1.5 or absent, every load first.
const std::vector<std::vector<double>> designSituations{{1.35, 1.5, 1.5}, {1.35, 1.5, 0.0}, {1.35, 0.0, 1.5},
    {1.35, 0.0, 0.0}, {0.8, 1.5, 1.5}, {0.8, 1.5, 0.0}, {0.8, 0.0, 1.5}, {0.8, 0.0, 0.0}};

LoadCase noLoads(unsigned int numBoundaries)
{
    return {0.0, 0.0, std::vector<double>(numBoundaries, 0.0), std::vector<double>(numBoundaries, 0.0)};
}

// The input's loads as its load case 0.
LoadCase ownLoads(const AnalysisInput& input)
{
    return {input.density, input.surfaceLoad, input.lineLoads, input.lineMoments};
}

// The one-situation input whose loads are the situation's factored sum of
// the load cases'.
AnalysisInput factored(const AnalysisInput& input, const std::vector<double>& factors)
{
    std::vector<LoadCase> cases{ownLoads(input)};
    cases.insert(cases.end(), input.furtherLoadCases.begin(), input.furtherLoadCases.end());
    AnalysisInput single = input;
    single.furtherLoadCases.clear();
    single.situations.clear();
    single.density = 0.0;
    single.surfaceLoad = 0.0;
    single.lineLoads.assign(input.numBoundaries, 0.0);
    single.lineMoments.assign(input.numBoundaries, 0.0);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        single.density += factors[c] * cases[c].density;
        single.surfaceLoad += factors[c] * cases[c].surfaceLoad;
        for (unsigned int b = 0; b < input.numBoundaries; ++b) {
            single.lineLoads[b] += factors[c] * cases[c].lineLoads[b];
            single.lineMoments[b] += factors[c] * cases[c].lineMoments[b];
        }
    }
    return single;
}

struct Analysed
{
    std::vector<ReactionLists> situations;
    std::string log;
    // What the analysis wrote on the standard output: a residual line per
    // solved load case.
    std::string residuals;
};

Analysed analysed(const AnalysisInput& input)
{
    Analysed result;
    std::ostringstream log;
    log.precision(17);
    test::StdoutCapture stdoutCapture;
    analyse(input, result.situations, log);
    result.residuals = stdoutCapture.text();
    result.log = log.str();
    return result;
}

// A value of the log line that starts with `prefix`, named `key` ("Q=").
double logged(const std::string& log, const std::string& prefix, const std::string& key)
{
    const auto line = log.find(prefix);
    EXPECT_NE(line, std::string::npos) << prefix;
    return std::stod(log.substr(log.find(key, line) + key.size()));
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Every list of every boundary within 1e-9 of the reference's largest
// magnitude in that list; the positions and the re-sorting the same.
void expectSameSituation(const ReactionLists& results, const ReactionLists& reference, const std::string& what)
{
    ASSERT_EQ(results.forces.size(), reference.forces.size()) << what;
    EXPECT_EQ(results.resorted, reference.resorted) << what;
    for (std::size_t b = 0; b < reference.forces.size(); ++b) {
        EXPECT_EQ(results.positions[b], reference.positions[b]) << what << ", boundary " << b;
        for (const auto list : {&ReactionLists::forces, &ReactionLists::moments, &ReactionLists::peakForces,
                 &ReactionLists::peakMoments, &ReactionLists::forceIntegrals, &ReactionLists::momentIntegrals,
                 &ReactionLists::momentMaxima}) {
            const std::vector<double>& theirs = (reference.*list)[b];
            EXPECT_LE(test::largestDifference((results.*list)[b], theirs), 1e-9 * test::largestMagnitude(theirs))
                << what << ", boundary " << b;
        }
    }
}

struct SituationCase
{
    std::string name;
    AnalysisInput input;
    // The load cases whose loads are not all zero.
    std::size_t solvedCases;
};

void PrintTo(const SituationCase& slab, std::ostream* out)
{
    *out << slab.name;
}

// A permanent case (dead weight, line loads), a live case (surface load), a
// case of line moments and, last, one without loads; situations as the
// design takes them, the case without loads at some factor.
AnalysisInput withDesignCases(AnalysisInput input, const std::vector<double>& lineLoads,
    const std::vector<double>& lineMoments)
{
    input.density = 2500.0;
    input.lineLoads = lineLoads;
    LoadCase live = noLoads(input.numBoundaries);
    live.surfaceLoad = input.surfaceLoad;
    input.surfaceLoad = 0.0;
    LoadCase moments = noLoads(input.numBoundaries);
    moments.lineMoments = lineMoments;
    input.furtherLoadCases = {live, moments, noLoads(input.numBoundaries)};
    for (std::vector<double> factors : designSituations) {
        factors.push_back(factors[0]);
        input.situations.push_back(factors);
    }
    return input;
}

std::vector<SituationCase> situationCases()
{
    std::vector<SituationCase> cases;
    for (const test::BalconyKind& kind : test::balconyKinds()) {
        std::vector<double> lineLoads(kind.input.numBoundaries, 0.0);
        std::vector<double> lineMoments(kind.input.numBoundaries, 0.0);
        lineLoads[2] = 2000.0;
        lineMoments[2] = 10000.0;
        cases.push_back({kind.name, withDesignCases(kind.input, lineLoads, lineMoments), 3});
    }
    // No live load and no moments: two cases without loads.
    AnalysisInput permanentOnly = test::balconyKinds()[1].input;
    permanentOnly.density = 2500.0;
    permanentOnly.surfaceLoad = 0.0;
    permanentOnly.furtherLoadCases = {noLoads(4), noLoads(4)};
    permanentOnly.situations = designSituations;
    cases.push_back({"permanent_only", permanentOnly, 1});
    // No further load case: the situations scale the input's own loads.
    AnalysisInput single = test::balconyKinds()[0].input;
    single.density = 2500.0;
    single.situations = {{1.35}, {0.0}, {0.8}};
    cases.push_back({"no_further_case", single, 1});
    return cases;
}

class SituationsTest : public ::testing::TestWithParam<SituationCase>
{
};

TEST_P(SituationsTest, EachSituationIsTheAnalysisOfItsFactoredLoads)
{
    const AnalysisInput& input = GetParam().input;
    const Analysed all = analysed(input);
    ASSERT_EQ(all.situations.size(), input.situations.size());
    EXPECT_EQ(countOf(all.residuals, "# |res| = "), GetParam().solvedCases) << all.residuals;
    for (std::size_t s = 0; s < input.situations.size(); ++s) {
        const test::Results single = test::analysed(factored(input, input.situations[s]));
        expectSameSituation(all.situations[s], single, "situation " + std::to_string(s));
    }
}

INSTANTIATE_TEST_SUITE_P(Slabs, SituationsTest, ::testing::ValuesIn(situationCases()),
    [](const ::testing::TestParamInfo<SituationCase>& info) { return info.param.name; });

// A cantilever clamped along boundary 0 under downward loads alone: in every
// situation its support carries the factored load, and the logged sums are
// those of the first situation.
TEST(Situations, TheSupportCarriesEachSituationsFactoredLoad)
{
    const double length = 2.0, span = 1.2, t = 0.2, q = 3000.0, p = 1500.0;
    AnalysisInput input = test::rectangularSlab(length, span, 0.2);
    input.density = 2500.0;
    input.intervalLengths[0] = {0.8, 1.2};
    input.springs[0] = {clamped, hinged};
    LoadCase live = noLoads(4);
    live.surfaceLoad = q;
    live.lineLoads[2] = p;
    input.furtherLoadCases = {live, noLoads(4)};
    input.situations = {{0.8, 1.5, 1.5}, {1.35, 0.0, 1.5}, {1.35, 1.5, 0.0}};
    const double permanent = 2500.0 * g * t * length * span;
    const double variable = q * length * span + p * length;
    const Analysed all = analysed(input);
    for (std::size_t s = 0; s < input.situations.size(); ++s) {
        const double load = input.situations[s][0] * permanent + input.situations[s][1] * variable;
        const std::vector<double>& integrals = all.situations[s].forceIntegrals[0];
        EXPECT_NEAR(integrals[0] + integrals[1], load, 1e-8 * load) << "situation " << s;
    }
    const double first = 0.8 * permanent + 1.5 * variable;
    const double applied = logged(all.log, "# Sum of applied forces:", "Q=");
    const double reactions = logged(all.log, "# Sum of reactions:", "Q=");
    EXPECT_NEAR(applied, -first, 1e-9 * first);
    EXPECT_NEAR(reactions, applied, 1e-8 * first);
}

// Without further load cases and situations the analysis of every situation
// is the analysis of the input: its one situation holds the same results to
// the last bit.
TEST(Situations, AnInputWithoutSituationsHasOneWithTheResultsOfTheInput)
{
    for (const test::BalconyKind& kind : test::balconyKinds()) {
        const Analysed all = analysed(kind.input);
        const test::Results single = test::analysed(kind.input);
        ASSERT_EQ(all.situations.size(), 1u) << kind.name;
        const ReactionLists& only = all.situations.front();
        EXPECT_EQ(only.resorted, single.resorted) << kind.name;
        for (const auto list : {&ReactionLists::positions, &ReactionLists::forces, &ReactionLists::moments,
                 &ReactionLists::peakForces, &ReactionLists::peakMoments, &ReactionLists::forceIntegrals,
                 &ReactionLists::momentIntegrals, &ReactionLists::momentMaxima}) {
            EXPECT_EQ(only.*list, single.*list) << kind.name;
        }
    }
}

AnalysisInput threeSituations()
{
    std::vector<double> lineLoads(4, 0.0);
    std::vector<double> lineMoments(4, 0.0);
    lineMoments[2] = 10000.0;
    AnalysisInput input = withDesignCases(test::balconyKinds()[1].input, lineLoads, lineMoments);
    input.situations = {input.situations[6], input.situations[0], input.situations[3]};
    return input;
}

// The entry of one result analyses the first situation.
TEST(Situations, TheEntryOfOneResultGivesTheFirstSituation)
{
    const AnalysisInput input = threeSituations();
    const Analysed all = analysed(input);
    const test::Results first = test::analysed(input);
    for (const auto list : {&ReactionLists::forces, &ReactionLists::moments, &ReactionLists::peakForces,
             &ReactionLists::momentMaxima}) {
        EXPECT_EQ(first.*list, all.situations[0].*list);
        EXPECT_NE(first.*list, all.situations[1].*list);
    }
}

// The reaction tables, the logged points and the logged sums describe the
// first situation.
TEST(Situations, DebugOutputsAndLogDescribeTheFirstSituation)
{
    const test::TemporaryFolder folder;
    AnalysisInput input = threeSituations();
    input.debug = true;
    input.debugFile = (folder.path() / "run").string();
    const Analysed all = analysed(input);
    const ReactionLists& first = all.situations[0];
    std::ifstream table(input.debugFile + ".react.0.dat");
    std::string header;
    std::getline(table, header);
    for (std::size_t i = 0; i < first.positions[0].size(); ++i) {
        double x = 0.0, v = 0.0, m = 0.0;
        ASSERT_TRUE(table >> x >> v >> m) << i;
        EXPECT_NEAR(v, first.forces[0][i], 5e-6 * std::abs(first.forces[0][i])) << i;
        EXPECT_NEAR(m, first.moments[0][i], 5e-6 * std::abs(first.moments[0][i])) << i;
    }
    // Boundary 0 ascends: its points are logged in the order returned.
    EXPECT_EQ(logged(all.log, "   - Element xi=-1, X=0, F=", "F="), first.forces[0][0]);
    // 0.80 times the dead weight of the 3.6 m x 1.5 m slab, 0.2 m thick; the
    // moments add no force.
    const double load = 0.8 * 2500.0 * g * 0.2 * 3.6 * 1.5;
    const double applied = logged(all.log, "# Sum of applied forces:", "Q=");
    EXPECT_NEAR(applied, -load, 1e-9 * load);
    EXPECT_NEAR(logged(all.log, "# Sum of reactions:", "Q="), applied, 1e-8 * load);
}

// A failure leaves the caller's results as they were.
TEST(Situations, AFailureLeavesTheResultsAsPassed)
{
    AnalysisInput input = threeSituations();
    input.springs[0] = {hinged, hinged, hinged};
    input.springs[1].clear();
    input.springs[3].clear();
    std::vector<ReactionLists> results(2, ReactionLists(1));
    results[1].forces[0] = {42.0};
    std::ostringstream log;
    test::StdoutCapture stdoutCapture;
    EXPECT_THROW(analyse(input, results, log), vomra2mr::karvel::shell::RigidBodyModeException);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].forces[0], std::vector<double>{42.0});
}

} // namespace
} // namespace zeb::fem
