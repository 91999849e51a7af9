// Elements alike sharing one computed matrix: the four balcony kinds, on the
// condensed and on the whole system, give the reactions of every element's
// matrix computed afresh, also in the calculation after one with other
// loads and thickness or another concrete.

#include "analysis/SlabFixture.h"
#include "analysis/SpareFactor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zeb::fem {
namespace {

using test::Results;

// The four balcony kinds, thinner towards the free edge; each condensed and
// whole.
std::vector<test::BalconyKind> sharingCases()
{
    std::vector<test::BalconyKind> slabs;
    for (const auto& [name, input] : test::balconyKinds()) {
        for (const bool condense : {true, false}) {
            AnalysisInput slab = input;
            slab.thickIn = 0.24;
            slab.thickOut = 0.18;
            slab.density = 2500.0;
            slab.surfaceLoad = 6000.0;
            slab.condense = condense;
            slabs.push_back({name + (condense ? "_condensed" : "_whole"), slab});
        }
    }
    return slabs;
}

Results analysedSharing(AnalysisInput input, bool share)
{
    input.shareElementMatrices = share;
    return test::analysed(input);
}

// The slab after the user changed its loads and thickness, and after the
// user chose another concrete alone.
std::vector<std::pair<std::string, AnalysisInput>> changesOf(const AnalysisInput& input)
{
    AnalysisInput loadsAndThickness = input;
    loadsAndThickness.surfaceLoad *= 1.7;
    loadsAndThickness.thickIn += 0.06;
    loadsAndThickness.thickOut -= 0.02;
    AnalysisInput concrete = input;
    concrete.youngsModulus *= 1.3;
    return {{"other loads and thickness", loadsAndThickness}, {"another concrete", concrete}};
}

class SharedElementMatrices : public ::testing::TestWithParam<test::BalconyKind>
{
};

TEST_P(SharedElementMatrices, GiveTheReactionsOfMatricesComputedAfresh)
{
    const AnalysisInput& input = GetParam().input;
    SpareFactor::release();
    const Results afresh = analysedSharing(input, false);
    SpareFactor::release();
    const Results shared = analysedSharing(input, true);
    test::expectSameReactions(shared, afresh, "shared");
}

TEST_P(SharedElementMatrices, CarryNothingIntoTheNextCalculation)
{
    const AnalysisInput& before = GetParam().input;
    for (const auto& [change, after] : changesOf(before)) {
        SpareFactor::release();
        const Results afresh = analysedSharing(after, false);
        SpareFactor::release();
        const Results first = analysedSharing(before, true);
        const Results next = analysedSharing(after, true);
        test::expectSameReactions(next, afresh, change);
        // The change shows in the reactions far above their tolerance, so
        // old matrices would too.
        EXPECT_GT(test::largestDifference(afresh.forces[0], first.forces[0]),
                  1e-6 * test::largestMagnitude(first.forces[0])) << change;
    }
}

INSTANTIATE_TEST_SUITE_P(BalconyKinds, SharedElementMatrices, ::testing::ValuesIn(sharingCases()),
    [](const ::testing::TestParamInfo<test::BalconyKind>& info) { return info.param.name; });

} // namespace
} // namespace zeb::fem
