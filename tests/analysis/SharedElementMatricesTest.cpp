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

struct SharingCase
{
    std::string name;
    AnalysisInput input;
};

void PrintTo(const SharingCase& slab, std::ostream* out)
{
    *out << slab.name;
}

// The four balcony kinds, thinner towards the free edge, with clamped and
// hinged intervals, a column and a line load; each condensed and whole.
std::vector<SharingCase> sharingCases()
{
    const SpringPair clamped{2.5e8, 1e7};
    const SpringPair hinged{2.5e8, 0.0};
    AnalysisInput rectangle = test::rectangularSlab(2.2, 1.3, 0.2);
    rectangle.intervalLengths[0] = {1.0, 0.2, 1.0};
    rectangle.springs[0] = {clamped, {0.0, 0.0}, hinged};
    rectangle.lineLoads[2] = 1500.0;
    AnalysisInput loggia = test::rectangularSlab(3.6, 1.5, 0.25);
    loggia.intervalLengths = {{1.2, 1.2, 1.2}, {1.5}, {3.6}, {0.75, 0.75}};
    loggia.springs[0] = {clamped, clamped, clamped};
    loggia.springs[1] = {hinged};
    loggia.springs[3] = {hinged, clamped};
    AnalysisInput innerCorner = test::rectangularSlab(1.8, 1.4, 0.25);
    innerCorner.extTop = 0.4;
    innerCorner.intervalLengths = {{0.9, 0.9}, {1.4}, {1.8}, {1.0, 0.4}};
    innerCorner.springs[0] = {clamped, clamped};
    innerCorner.springs[3] = {hinged, clamped};
    AnalysisInput outerCorner = test::lShapedSlab(1.1, 1.9, 1.0, 1.4, 0.25);
    outerCorner.springs[0] = {clamped};
    outerCorner.springs[1] = {clamped};
    outerCorner.cornerColumns = {false, false, false, true, false, false};
    outerCorner.columnStiffness = 4e8;
    std::vector<SharingCase> slabs;
    for (const auto& [name, input] : std::vector<std::pair<std::string, AnalysisInput>>{
             {"rectangle", rectangle}, {"loggia", loggia}, {"inner_corner", innerCorner},
             {"outer_corner", outerCorner}}) {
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

class SharedElementMatrices : public ::testing::TestWithParam<SharingCase>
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
    [](const ::testing::TestParamInfo<SharingCase>& info) { return info.param.name; });

} // namespace
} // namespace zeb::fem
