// The vectors of the load cases' solutions kept from one plate system for the
// next: handed out once, and only as many and as long as asked for; a
// recalculation that finds them gives the reactions of a fresh calculation,
// also where it leaves out a load case that the calculation before solved.

#include "analysis/SpareSolutions.h"

#include "analysis/Analyse.h"
#include "analysis/SlabFixture.h"
#include "analysis/SpareFactor.h"
#include "analysis/StdoutCapture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zeb::fem {
namespace {

TEST(SpareSolutions, AreHandedOutOnce)
{
    SpareSolutions::release();
    std::vector<Eigen::VectorXd> kept = SpareSolutions::take(3, 7);
    const double* const block = kept[1].data();
    SpareSolutions::keep(std::move(kept));
    const std::vector<Eigen::VectorXd> found = SpareSolutions::take(3, 7);
    EXPECT_EQ(found[1].data(), block) << "the kept vectors not handed out";
    const std::vector<Eigen::VectorXd> again = SpareSolutions::take(3, 7);
    EXPECT_NE(again[1].data(), block) << "handed out twice";
}

TEST(SpareSolutions, AreAsManyAndAsLongAsAskedFor)
{
    const struct
    {
        std::size_t count;
        Eigen::Index size;
    } asked[] = {{3, 7}, {2, 7}, {4, 7}, {3, 5}, {3, 9}, {0, 7}};
    for (const auto& kept : asked) {
        for (const auto& wanted : asked) {
            SpareSolutions::keep(SpareSolutions::take(kept.count, kept.size));
            const std::vector<Eigen::VectorXd> vectors = SpareSolutions::take(wanted.count, wanted.size);
            ASSERT_EQ(vectors.size(), wanted.count) << kept.count << " kept";
            for (const Eigen::VectorXd& vector : vectors) {
                EXPECT_EQ(vector.size(), wanted.size) << kept.count << " x " << kept.size << " kept";
            }
        }
    }
}

// A balcony clamped along the building with its dead weight, a live load and
// a line moment on its free edge as three load cases in four situations.
AnalysisInput balconyWithThreeCases()
{
    AnalysisInput input = test::rectangularSlab(2.2, 1.3, 0.25);
    input.intervalLengths[0] = {1.1, 1.1};
    input.springs[0] = {{2.5e8, 1e7}, {2.5e8, 1e7}};
    input.density = 2500.0;
    const std::vector<double> none(4, 0.0);
    AnalysisInput::LoadCase live{0.0, 5000.0, none, none};
    AnalysisInput::LoadCase moments{0.0, 0.0, none, none};
    moments.lineMoments[2] = 10000.0;
    input.furtherLoadCases = {live, moments};
    input.situations = {{1.35, 1.5, 1.5}, {1.35, 0.0, 1.5}, {1.35, 1.5, 0.0}, {0.8, 0.0, 0.0}};
    return input;
}

std::vector<ReactionLists> situationsOf(const AnalysisInput& input)
{
    std::vector<ReactionLists> situations;
    std::ostringstream log;
    test::StdoutCapture stdoutCapture;
    analyse(input, situations, log);
    stdoutCapture.text();
    return situations;
}

void expectSameSituations(const std::vector<ReactionLists>& results, const std::vector<ReactionLists>& reference)
{
    ASSERT_EQ(results.size(), reference.size());
    for (std::size_t s = 0; s < reference.size(); ++s) {
        test::Results theirs(0);
        test::Results ours(0);
        theirs.lists() = reference[s];
        ours.lists() = results[s];
        test::expectSameReactions(ours, theirs, "situation " + std::to_string(s));
    }
}

// The live load removed: its case is left out, and its vector, which holds
// the live load's solution of the calculation before, must not move the slab.
TEST(SpareSolutions, ARecalculationThatLeavesOutASolvedCaseGivesTheReactionsOfAFreshOne)
{
    const AnalysisInput before = balconyWithThreeCases();
    AnalysisInput after = before;
    after.furtherLoadCases[0].surfaceLoad = 0.0;
    SpareFactor::release();
    SpareSolutions::release();
    const std::vector<ReactionLists> fresh = situationsOf(after);
    situationsOf(before);
    expectSameSituations(situationsOf(after), fresh);
    // The live load shows in the reactions, so a stale solution of it would.
    const std::vector<ReactionLists> withLiveLoad = situationsOf(before);
    EXPECT_GT(test::largestDifference(withLiveLoad[0].forces[0], fresh[0].forces[0]),
        0.1 * test::largestMagnitude(fresh[0].forces[0]));
}

} // namespace
} // namespace zeb::fem
