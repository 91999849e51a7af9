/*
 * Checks what an analysis refuses before it starts and what it refuses to hand back. Each
 * parameterized case takes the same valid slab, spoils one thing in it, calls checkInput and
 * compares the whole message. The exception type tells the kinds of refusal apart:
 * std::runtime_error for lists of the wrong length, std::invalid_argument for bad numbers and
 * MeshTooFineException for too many cells. The acceptance tests mark the other side of these
 * limits, and the last test applies checkResults to the returned lists.
 */
#include "analysis/InputChecks.h"
#include "analysis/MeshEstimate.h"
#include "analysis/MeshTooFineException.h"
#include "analysis/SlabFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

using test::Results;

struct Violation
{
    // Becomes the end of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    std::string name;
    // Receives the results as well, because some cases shorten a result list and leave the input
    // valid.
    std::function<void(AnalysisInput&, Results&)> change;
    std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const Violation& violation, std::ostream* out)
{
    *out << violation.name;
}

// The valid starting point of the cases. Boundary 0 has two intervals and a spring pair for each;
// the second pair has no rotational stiffness, which is allowed. Cases that shorten one of these
// two lists rely on both having two entries.
AnalysisInput supportedSlab()
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.intervalLengths[0] = {1.0, 1.0};
    input.springs[0] = {{1e8, 1e8}, {1e8, 0.0}};
    return input;
}

// The slab with two further load cases without loads and two situations.
AnalysisInput withLoadCases()
{
    AnalysisInput input = supportedSlab();
    // The loads of a further case need one entry per boundary, hence four zeros in both lists.
    // Every situation then needs three factors: one for the loads held by the input itself and one
    // for each of the two further cases.
    const AnalysisInput::LoadCase none{0.0, 0.0, std::vector<double>(4, 0.0), std::vector<double>(4, 0.0)};
    input.furtherLoadCases = {none, none};
    input.situations = {{1.35, 1.5, 0.0}, {0.8, 0.0, 1.5}};
    return input;
}

class InputChecksTest : public ::testing::TestWithParam<Violation>
{
};

// The change is the only difference from a valid input, so the message can come from nothing else.
// A std::invalid_argument would not be caught here, as it derives from std::logic_error, and would
// fail the test.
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

// Input lists must have exactly one entry per boundary: the spring list is refused with five as
// the load lists are with fewer. Spring pairs are counted against the intervals of their own
// boundary, and factors against the number of load cases.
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
                // Intervals may be missing only where there are no springs, so this case needs
                // both lines: it clears the intervals and then adds a pair that has no interval to
                // act on.
                in.intervalLengths[1].clear();
                in.springs[1] = {{1e8, 0.0}};
            },
            "Boundary 1 has 1 spring pairs for 0 intervals"},
        Violation{"ShortResultList", [](AnalysisInput&, Results& out) { out.momentIntegrals.resize(3); },
            "Result list 'momentIntegrals' has 3 entries for 4 boundaries"},
        Violation{"ShortLineLoadsOfAFurtherCase",
            [](AnalysisInput& in, Results&) {
                in = withLoadCases();
                // The whole input has to be replaced first, since the plain slab has no further
                // load cases to index. The message then names the list by its place in
                // furtherLoadCases.
                in.furtherLoadCases[1].lineLoads.pop_back();
            },
            "Input list 'furtherLoadCases[1].lineLoads' has 3 entries for 4 boundaries"},
        Violation{"LongLineMomentsOfAFurtherCase",
            [](AnalysisInput& in, Results&) {
                in = withLoadCases();
                in.furtherLoadCases[0].lineMoments.push_back(0.0);
            },
            "Input list 'furtherLoadCases[0].lineMoments' has 5 entries for 4 boundaries"},
        Violation{"SituationShortOfAFactor",
            [](AnalysisInput& in, Results&) {
                in = withLoadCases();
                in.situations[1].pop_back();
            },
            "Input list 'situations[1]' has 2 entries for 3 load cases"},
        Violation{"SituationWithAFactorForACaseThatIsNot",
            [](AnalysisInput& in, Results&) { in.situations = {{1.35, 1.5}}; },
            "Input list 'situations[0]' has 2 entries for 1 load cases"},
        Violation{"ShortMomentMaxima", [](AnalysisInput&, Results& out) { out.momentMaxima.clear(); },
            "Result list 'momentMaxima' has 0 entries for 4 boundaries"}),
    [](const ::testing::TestParamInfo<Violation>& info) { return info.param.name; });

// Result lists may be longer than the number of boundaries, here six for four, whereas input lists
// may not. An empty interval list is accepted on boundary 2 because that boundary has no springs.
TEST(InputChecks, AcceptsUnsupportedBoundariesWithAnyIntervalsAndLongerResultLists)
{
    AnalysisInput input = supportedSlab();
    input.intervalLengths[2] = {};
    Results results(6);
    EXPECT_NO_THROW(checkInput(input, results.lists()));
}

// Without result lists the same lists are checked, the first wrong one named.
TEST(InputChecks, TheChecksWithoutResultListsNameTheSameLists)
{
    AnalysisInput input = withLoadCases();
    EXPECT_NO_THROW(checkInput(input));
    // The two situations already present are complete, so the message must name the third, at
    // index 2, which has one factor for three load cases.
    input.situations.push_back({1.0});
    try {
        checkInput(input);
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Input list 'situations[2]' has 1 entries for 3 load cases");
    }
}

} // namespace
} // namespace zeb::fem

namespace zeb::fem {
namespace {

// Every ordering comparison with NaN is false, so a test such as value < 0 would let it pass. The
// cases below therefore expect NaN to be reported as not finite.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct BadNumber
{
    std::string name;
    // Takes the value as an argument, so that the bad number stands in the table beside the
    // message that must quote it.
    std::function<void(AnalysisInput&, double)> set;
    double value;
    std::string message;
};

void PrintTo(const BadNumber& bad, std::ostream* out)
{
    *out << bad.name;
}

class BadNumberTest : public ::testing::TestWithParam<BadNumber>
{
};

// Bad numbers leave the lists at their right lengths, so the length checks pass and the refusal
// comes from the value. It must be a std::invalid_argument; the std::runtime_error of the length
// checks would not be caught here.
TEST_P(BadNumberTest, RefusesNamingTheValue)
{
    AnalysisInput input = supportedSlab();
    GetParam().set(input, GetParam().value);
    Results results(4);
    try {
        checkInput(input, results.lists());
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Three rules are covered. Thicknesses and the mesh size must be above zero, so 0 is refused;
// lengths, intervals and stiffnesses must not be negative; loads, moments and factors need only be
// finite. Finiteness is reported ahead of the sign: a rotational spring of -inf is called not
// finite, not negative. Intervals are checked on unsupported boundaries too. Messages give numbers
// in short form, -1e8 as -1e+08.
INSTANTIATE_TEST_SUITE_P(Numbers, BadNumberTest,
    ::testing::Values(BadNumber{"NanLength", [](AnalysisInput& in, double v) { in.length1 = v; }, nan,
                          "Input value 'length1' is not finite: nan"},
        BadNumber{"NegativeWidth", [](AnalysisInput& in, double v) { in.width1 = v; }, -0.5,
            "Input value 'width1' is negative: -0.5"},
        BadNumber{"InfiniteOverhang", [](AnalysisInput& in, double v) { in.extTop = v; }, inf,
            "Input value 'extTop' is not finite: inf"},
        BadNumber{"ZeroThickness", [](AnalysisInput& in, double v) { in.thickOut = v; }, 0.0,
            "Input value 'thickOut' is not positive: 0"},
        BadNumber{"NegativeThickness", [](AnalysisInput& in, double v) { in.thickIn = v; }, -0.2,
            "Input value 'thickIn' is not positive: -0.2"},
        BadNumber{"ZeroMeshSize", [](AnalysisInput& in, double v) { in.meshSize = v; }, 0.0,
            "Input value 'meshSize' is not positive: 0"},
        BadNumber{"NanIntervalOnAnUnsupportedBoundary",
            [](AnalysisInput& in, double v) { in.intervalLengths[2] = {1.0, v}; }, nan,
            "Input value 'intervalLengths[2][1]' is not finite: nan"},
        BadNumber{"NegativeInterval", [](AnalysisInput& in, double v) { in.intervalLengths[0][1] = v; }, -1.0,
            "Input value 'intervalLengths[0][1]' is negative: -1"},
        BadNumber{"NegativeSpring", [](AnalysisInput& in, double v) { in.springs[0][1] = {v, 0.0}; }, -1e8,
            "Input value 'springs[0][1].kt' is negative: -1e+08"},
        BadNumber{"InfiniteRotationalSpring", [](AnalysisInput& in, double v) { in.springs[0][0] = {1e8, v}; },
            -inf, "Input value 'springs[0][0].kr' is not finite: -inf"},
        BadNumber{"NegativeColumnStiffness", [](AnalysisInput& in, double v) { in.columnStiffness = v; }, -1.0,
            "Input value 'columnStiffness' is negative: -1"},
        BadNumber{"NanColumnPosition", [](AnalysisInput& in, double v) { in.boundaryColumns = {{}, {v}, {}, {}}; },
            nan, "Input value 'boundaryColumns[1][0]' is not finite: nan"},
        BadNumber{"NanYoungsModulus", [](AnalysisInput& in, double v) { in.youngsModulus = v; }, nan,
            "Input value 'youngsModulus' is not finite: nan"},
        BadNumber{"InfiniteDensity", [](AnalysisInput& in, double v) { in.density = v; }, inf,
            "Input value 'density' is not finite: inf"},
        BadNumber{"NanSurfaceLoad", [](AnalysisInput& in, double v) { in.surfaceLoad = v; }, nan,
            "Input value 'surfaceLoad' is not finite: nan"},
        BadNumber{"InfiniteLineLoad", [](AnalysisInput& in, double v) { in.lineLoads[3] = v; }, -inf,
            "Input value 'lineLoads[3]' is not finite: -inf"},
        BadNumber{"NanLineMoment", [](AnalysisInput& in, double v) { in.lineMoments[0] = v; }, nan,
            "Input value 'lineMoments[0]' is not finite: nan"},
        BadNumber{"InfiniteDensityOfAFurtherCase",
            [](AnalysisInput& in, double v) {
                in = withLoadCases();
                // As with the list lengths, the load cases must be put in before one of them can
                // be indexed.
                in.furtherLoadCases[1].density = v;
            },
            inf, "Input value 'furtherLoadCases[1].density' is not finite: inf"},
        BadNumber{"NanSurfaceLoadOfAFurtherCase",
            [](AnalysisInput& in, double v) {
                in = withLoadCases();
                in.furtherLoadCases[0].surfaceLoad = v;
            },
            nan, "Input value 'furtherLoadCases[0].surfaceLoad' is not finite: nan"},
        BadNumber{"NanLineLoadOfAFurtherCase",
            [](AnalysisInput& in, double v) {
                in = withLoadCases();
                in.furtherLoadCases[1].lineLoads[2] = v;
            },
            nan, "Input value 'furtherLoadCases[1].lineLoads[2]' is not finite: nan"},
        BadNumber{"InfiniteLineMomentOfAFurtherCase",
            [](AnalysisInput& in, double v) {
                in = withLoadCases();
                in.furtherLoadCases[0].lineMoments[3] = v;
            },
            -inf, "Input value 'furtherLoadCases[0].lineMoments[3]' is not finite: -inf"},
        BadNumber{"NanFactor",
            [](AnalysisInput& in, double v) {
                in = withLoadCases();
                // The last factor of the second situation: both indices appear in the message,
                // situation first.
                in.situations[1][2] = v;
            },
            nan, "Input value 'situations[1][2]' is not finite: nan"}),
    [](const ::testing::TestParamInfo<BadNumber>& info) { return info.param.name; });

// The sign of a load is its direction and a factor may reverse it, so negative values pass
// wherever only finiteness is required. This includes the density of a further load case.
TEST(InputChecks, AcceptsNegativeLoadsMomentsAndFactors)
{
    AnalysisInput input = withLoadCases();
    input.surfaceLoad = -5000.0;
    input.lineLoads[2] = -1e3;
    input.lineMoments[2] = -2e3;
    input.furtherLoadCases[0].density = -2500.0;
    input.furtherLoadCases[1].lineMoments[2] = -2e3;
    input.situations[0][1] = -1.0;
    Results results(4);
    EXPECT_NO_THROW(checkInput(input, results.lists()));
}

// A 1 km slab, a 1e308 m interval, an overhang of INT_MAX mm and a mesh size
// of 1 cm would each run out of memory: they are refused before any cell
// exists, with both counts.
TEST(InputChecks, RefusesAMeshAboveTheCap)
{
    // Each entry enlarges the mesh by another route: the slab itself, one interval, an overhang or
    // the mesh size. The overhang is 2147483647 mm written in metres.
    const std::function<void(AnalysisInput&)> huge[] = {
        [](AnalysisInput& in) {
            in.length1 = 1000.0;
            in.width1 = 1000.0;
            in.intervalLengths = {{1000.0}, {1000.0}, {1000.0}, {1000.0}};
            // Boundary 0 now has a single interval, so its two spring pairs must become one.
            // Otherwise the input would be refused for its list lengths before its mesh size
            // mattered.
            in.springs[0] = {{1e8, 1e8}};
        },
        [](AnalysisInput& in) { in.intervalLengths[1] = {1e308}; },
        [](AnalysisInput& in) { in.extTop = 2147483.647; },
        [](AnalysisInput& in) { in.meshSize = 0.0001; },
    };
    // Starts from a fresh slab each time, so every change must be enough by itself to exceed the
    // cap.
    for (const auto& change : huge) {
        AnalysisInput input = supportedSlab();
        change(input);
        Results results(4);
        try {
            checkInput(input, results.lists());
            ADD_FAILURE() << "expected MeshTooFineException";
        } catch (const MeshTooFineException& e) {
            // The estimate is matched loosely, as a number or as inf, which a length near 1e308
            // can produce by overflow; the cap must match exactly. The cast to long makes
            // std::to_string print the cap without decimals. The group with its alternative needs
            // POSIX regular expressions, which GoogleTest's own simple syntax does not offer.
            EXPECT_THAT(std::string(e.what()),
                ::testing::MatchesRegex("The mesh would have about ([0-9.e+]+|inf) cells, more than " +
                    std::to_string(static_cast<long>(maxCells)) + " an analysis may have"));
        }
    }
}

} // namespace
} // namespace zeb::fem

namespace zeb::fem {
namespace {

// A finite solution can still overflow into the reactions: no caller ever
// receives what is not finite.
TEST(InputChecks, RefusesResultsThatAreNotFinite)
{
    Results results(4);
    // The bad value comes second, after a finite one, so the check has to go through the whole
    // inner list. The message gives the boundary first and then the entry: [2][1].
    results.peakForces[2] = {1.0, -std::numeric_limits<double>::infinity()};
    try {
        checkResults(results.lists());
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Result list 'peakForces' holds -inf at [2][1]");
    }
    // Only finiteness counts, not size: -1e308 is still within the range of a double, which ends
    // near 1.8e308, so the same lists are now accepted.
    results.peakForces[2][1] = -1e308;
    EXPECT_NO_THROW(checkResults(results.lists()));
}

} // namespace
} // namespace zeb::fem
