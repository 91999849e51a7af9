#include "analysis/InputChecks.h"
#include "analysis/SlabFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

using test::Results;

struct Violation
{
    std::string name;
    std::function<void(AnalysisInput&, Results&)> change;
    std::string message;
};

void PrintTo(const Violation& violation, std::ostream* out)
{
    *out << violation.name;
}

AnalysisInput supportedSlab()
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.intervalLengths[0] = {1.0, 1.0};
    input.springs[0] = {{1e8, 1e8}, {1e8, 0.0}};
    return input;
}

class InputChecksTest : public ::testing::TestWithParam<Violation>
{
};

TEST_P(InputChecksTest, RefusesWithAClearMessage)
{
    AnalysisInput input = supportedSlab();
    Results results(4);
    GetParam().change(input, results);
    try {
        checkInput(input, results.lists());
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Preconditions, InputChecksTest,
    ::testing::Values(
        Violation{"FiveBoundaries", [](AnalysisInput& in, Results&) { in.numBoundaries = 5; },
            "Cannot work with 5 boundaries"},
        Violation{"ShortIntervalList", [](AnalysisInput& in, Results&) { in.intervalLengths.pop_back(); },
            "Input list 'intervalLengths' has 3 entries for 4 boundaries"},
        Violation{"LongSpringList", [](AnalysisInput& in, Results&) { in.springs.emplace_back(); },
            "Input list 'springs' has 5 entries for 4 boundaries"},
        Violation{"ShortLineLoads", [](AnalysisInput& in, Results&) { in.lineLoads.clear(); },
            "Input list 'lineLoads' has 0 entries for 4 boundaries"},
        Violation{"ShortLineMoments", [](AnalysisInput& in, Results&) { in.lineMoments.resize(2); },
            "Input list 'lineMoments' has 2 entries for 4 boundaries"},
        Violation{"MoreSpringsThanIntervals", [](AnalysisInput& in, Results&) { in.intervalLengths[0] = {2.0}; },
            "Boundary 0 has 2 spring pairs for 1 intervals"},
        Violation{"SupportedWithoutIntervals",
            [](AnalysisInput& in, Results&) {
                in.intervalLengths[1].clear();
                in.springs[1] = {{1e8, 0.0}};
            },
            "Boundary 1 has 1 spring pairs for 0 intervals"},
        Violation{"ShortResultList", [](AnalysisInput&, Results& out) { out.momentIntegrals.resize(3); },
            "Result list 'momentIntegrals' has 3 entries for 4 boundaries"}),
    [](const ::testing::TestParamInfo<Violation>& info) { return info.param.name; });

TEST(InputChecks, AcceptsUnsupportedBoundariesWithAnyIntervalsAndLongerResultLists)
{
    AnalysisInput input = supportedSlab();
    input.intervalLengths[2] = {};
    Results results(6);
    EXPECT_NO_THROW(checkInput(input, results.lists()));
}

} // namespace
} // namespace zeb::fem
