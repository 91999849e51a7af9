// The whole analysis against statics: equilibrium, the cantilever's support
// reactions, mirror symmetry, rigid-body detection, the entry errors and the
// log.

#include "analysis/Analyse.h"
#include "analysis/RigidBodyModeException.h"
#include "analysis/SlabFixture.h"
#include "analysis/SlenderMeshException.h"
#include "analysis/StdoutCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <sstream>
#include <string>

namespace zeb::fem {
namespace {

using test::Results;
using vomra2mr::karvel::shell::RigidBodyModeException;

constexpr double g = 9.80665;
constexpr SpringPair clamped{2.5e8, 1e7};
constexpr SpringPair hinged{2.5e8, 0.0};
constexpr SpringPair free{0.0, 0.0};

// A value of the log line that starts with `prefix`, named `key` ("Q=").
double logged(const std::string& log, const std::string& prefix, const std::string& key)
{
    const auto line = log.find(prefix);
    EXPECT_NE(line, std::string::npos) << prefix;
    const auto at = log.find(key, line);
    return std::stod(log.substr(at + key.size()));
}

class AnalyseTest : public ::testing::Test
{
protected:
    // The log writes numbers in the stream's format: keep all their digits.
    void SetUp() override { log.precision(17); }

    Results run(const AnalysisInput& input)
    {
        Results results(input.springs.size());
        test::StdoutCapture stdoutCapture;
        analyse(input, results.lists(), log);
        residualLine = stdoutCapture.text();
        return results;
    }

    std::ostringstream log;
    std::string residualLine;
};

struct Slab
{
    std::string name;
    AnalysisInput input;
    // The total downward load.
    double load;
};

void PrintTo(const Slab& slab, std::ostream* out)
{
    *out << slab.name;
}

Slab clampedBalcony(double h, double nu, double kt)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.2, h);
    input.nu = nu;
    input.thickIn = 0.2;
    input.thickOut = 0.16;
    input.density = 2500.0;
    input.surfaceLoad = 5000.0;
    input.intervalLengths[0] = {0.7, 0.6, 0.7};
    input.springs[0] = {{kt, 1e7}, {kt, 0.0}, {kt, 1e7}};
    input.lineLoads[2] = 1500.0;
    // Mean thickness 0.18 over the slab.
    return {"balcony_h" + std::to_string(h), input, 5000.0 * 2.4 + 2500.0 * g * 0.18 * 2.4 + 1500.0 * 2.0};
}

Slab loggia(double nu)
{
    AnalysisInput input = test::rectangularSlab(6.0, 2.0, 0.25);
    input.nu = nu;
    input.surfaceLoad = 8000.0;
    input.extTop = 0.5;
    input.intervalLengths = {{2.0, 2.0, 2.0}, {1.0, 1.0}, {6.0}, {2.0}};
    input.springs[0] = {clamped, clamped, clamped};
    input.springs[1] = {hinged, hinged};
    input.springs[3] = {hinged};
    input.lineLoads[3] = 1000.0;
    return {"loggia_nu" + std::to_string(nu), input, 8000.0 * 6.0 * 2.5 + 1000.0 * 2.5};
}

Slab lShapeWithColumn()
{
    AnalysisInput input = test::lShapedSlab(1.2, 2.0, 1.0, 1.5, 0.2);
    input.surfaceLoad = 6000.0;
    input.intervalLengths[0] = {0.75, 0.75};
    input.springs[0] = {clamped, hinged};
    input.springs[1] = {{1e9, 1e8}, {1e9, 1e8}};
    input.intervalLengths[1] = {1.0, 1.0};
    input.cornerColumns = {false, false, false, true, false, false};
    input.columnStiffness = 4e8;
    return {"lshape_column", input, 6000.0 * (3.2 * 1.0 + 1.2 * 1.5)};
}

class EquilibriumTest : public AnalyseTest, public ::testing::WithParamInterface<Slab>
{
};

TEST_P(EquilibriumTest, ReactionsAndColumnForcesCarryTheAppliedLoad)
{
    const Slab& slab = GetParam();
    run(slab.input);
    const std::string text = log.str();
    const double applied = logged(text, "# Sum of applied forces:", "Q=");
    const double reactions = logged(text, "# Sum of reactions:", "Q=");
    const double columns = logged(text, "# Sum of reactions:", "Fcol=");
    EXPECT_NEAR(applied, -slab.load, 1e-9 * slab.load);
    EXPECT_NEAR(reactions + columns, applied, 1e-6 * slab.load);
}

INSTANTIATE_TEST_SUITE_P(Slabs, EquilibriumTest,
    ::testing::Values(clampedBalcony(0.3, 0.0, 2.5e8), clampedBalcony(0.15, 0.2, 1e10),
        clampedBalcony(0.4, 0.3, 1e6), loggia(0.0), loggia(0.25), lShapeWithColumn()),
    [](const ::testing::TestParamInfo<Slab>& info) {
        return std::regex_replace(info.param.name, std::regex("[^A-Za-z0-9]"), "_");
    });

// A cantilever clamped along boundary 0: with nu = 0 it bends as a beam, so
// every point of the support carries F = -(q L + P) and M = -(q L^2 / 2 + P L)
// with the free edge's line load P; with nu = 0.2 the totals still hold.
class CantileverTest : public AnalyseTest, public ::testing::WithParamInterface<double>
{
};

TEST_P(CantileverTest, SupportCarriesTheLoadAndItsMoment)
{
    const double nu = GetParam();
    const double length = 1.8, span = 1.4, q = 7000.0, p = 2000.0;
    AnalysisInput input = test::rectangularSlab(length, span, 0.2);
    input.nu = nu;
    input.surfaceLoad = q;
    input.lineLoads[2] = p;
    input.intervalLengths[0] = {1.0, 0.8};
    input.springs[0] = {{3e8, 2e7}, {3e8, 2e7}};
    const Results results = run(input);
    const double force = -(q * span + p);
    const double moment = -(q * span * span / 2.0 + p * span);
    const auto& forces = results.forces[0];
    const auto& moments = results.moments[0];
    ASSERT_EQ(forces.size(), 3u * 9u);
    double forceTotal = 0.0, momentTotal = 0.0;
    for (std::size_t i = 0; i < forces.size(); ++i) {
        if (nu == 0.0) {
            EXPECT_NEAR(forces[i], force, 1e-8 * std::abs(force)) << i;
            EXPECT_NEAR(moments[i], moment, 1e-8 * std::abs(moment)) << i;
        }
        const double weight = (i % 3 == 1 ? 4.0 : 1.0) / 6.0 * 0.2;
        forceTotal += forces[i] * weight;
        momentTotal += moments[i] * weight;
    }
    EXPECT_NEAR(forceTotal, force * length, 1e-8 * std::abs(force));
    EXPECT_NEAR(momentTotal, moment * length, 1e-8 * std::abs(moment));
    EXPECT_NEAR(results.forceIntegrals[0][0] + results.forceIntegrals[0][1], std::abs(force) * length,
        1e-8 * std::abs(force));
}

INSTANTIATE_TEST_SUITE_P(PoissonsRatios, CantileverTest, ::testing::Values(0.0, 0.2));

TEST_F(AnalyseTest, SymmetricSlabAndIntervalsGiveMirroredReactions)
{
    AnalysisInput input = test::rectangularSlab(2.4, 1.0, 0.2);
    input.surfaceLoad = 5000.0;
    input.intervalLengths[0] = {0.6, 1.2, 0.6};
    input.springs[0] = {clamped, hinged, clamped};
    input.intervalLengths[1] = {1.0};
    input.springs[1] = {hinged};
    input.springs[3] = {hinged};
    const Results results = run(input);
    const auto& x = results.positions[0];
    const auto& f = results.forces[0];
    const auto& m = results.moments[0];
    const std::size_t n = x.size();
    ASSERT_EQ(n, 3u * 12u);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(x[i], 2.4 - x[n - 1 - i], 1e-12) << i;
        EXPECT_NEAR(f[i], f[n - 1 - i], 1e-6 * std::abs(f[i])) << i;
        EXPECT_NEAR(m[i], m[n - 1 - i], 1e-6 * std::abs(m[i]) + 1e-9) << i;
    }
    EXPECT_NEAR(results.peakForces[0][0], results.peakForces[0][2], 1e-6 * std::abs(results.peakForces[0][0]));
    // Boundary 3 runs downwards and is re-sorted: its reactions mirror those
    // of boundary 1 point by point.
    EXPECT_EQ(results.positions[1], results.positions[3]);
    for (std::size_t i = 0; i < results.forces[1].size(); ++i) {
        EXPECT_NEAR(results.forces[1][i], -results.forces[3][i], 1e-6 * std::abs(results.forces[1][i])) << i;
    }
    // Its peak keeps the sign the forces had before they were negated.
    EXPECT_LT(results.peakForces[1][0], 0.0);
    EXPECT_NEAR(results.peakForces[3][0], results.peakForces[1][0], 1e-6 * std::abs(results.peakForces[1][0]));
    EXPECT_NE(log.str().find("{VUVAVU::analyse} # Resort results from boundary 3\n"), std::string::npos);
    EXPECT_EQ(results.resorted, (std::vector<bool>{false, false, false, true}));
}

class MomentMaximaTest : public AnalyseTest, public ::testing::WithParamInterface<test::BalconyKind>
{
};

// Slabs whose mesh follows the intervals of every supported boundary, so that
// each line lies in one interval; line moments on the free edges make the
// moments change sign along some supports.
std::vector<test::BalconyKind> momentSlabs()
{
    AnalysisInput loggia = test::rectangularSlab(3.6, 1.5, 0.3);
    loggia.surfaceLoad = 8000.0;
    loggia.lineMoments[2] = 9000.0;
    loggia.intervalLengths = {{1.2, 1.2, 1.2}, {0.75, 0.75}, {3.6}, {0.75, 0.75}};
    loggia.springs[0] = {clamped, hinged, clamped};
    loggia.springs[1] = {hinged, clamped};
    loggia.springs[3] = {clamped, hinged};
    AnalysisInput balcony = test::rectangularSlab(2.2, 1.3, 0.25);
    balcony.surfaceLoad = 5000.0;
    balcony.lineMoments = {0.0, -4000.0, 6000.0, 0.0};
    balcony.intervalLengths[0] = {1.0, 0.2, 1.0};
    balcony.springs[0] = {clamped, free, clamped};
    AnalysisInput outerCorner = test::lShapedSlab(1.1, 1.9, 1.0, 1.4, 0.3);
    outerCorner.surfaceLoad = 6000.0;
    outerCorner.lineMoments[3] = 8000.0;
    outerCorner.springs[0] = {clamped};
    outerCorner.springs[1] = {clamped};
    return {{"loggia", loggia}, {"balcony", balcony}, {"outer_corner", outerCorner}};
}

// The largest moment of an interval lies among its points: no point inside
// the interval has a larger one, and one point of the closed interval has it
// (a point shared with the neighbour at an end belongs to one of the two).
TEST_P(MomentMaximaTest, EachIntervalHoldsTheLargestMomentOfItsPoints)
{
    const AnalysisInput& input = GetParam().input;
    const Results results = run(input);
    for (std::size_t b = 0; b < input.springs.size(); ++b) {
        if (input.springs[b].empty()) {
            EXPECT_TRUE(results.momentMaxima[b].empty());
            continue;
        }
        const std::vector<double>& x = results.positions[b];
        const std::vector<double>& m = results.moments[b];
        const std::vector<double>& lengths = input.intervalLengths[b];
        ASSERT_EQ(results.momentMaxima[b].size(), lengths.size());
        // The intervals run from the boundary's interval origin: 0, and -width2
        // on the L-shape's boundary 0.
        double start = input.numBoundaries == 6 && b == 0 ? -input.width2 : 0.0;
        for (std::size_t j = 0; j < lengths.size(); ++j) {
            const double end = start + lengths[j];
            const double maximum = results.momentMaxima[b][j];
            double inside = -std::numeric_limits<double>::infinity();
            double closed = -std::numeric_limits<double>::infinity();
            bool attained = false;
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (x[i] > start + 1e-9 && x[i] < end - 1e-9) {
                    inside = std::max(inside, m[i]);
                }
                if (x[i] > start - 1e-9 && x[i] < end + 1e-9) {
                    closed = std::max(closed, m[i]);
                    attained = attained || m[i] == maximum;
                }
            }
            const std::string where = "boundary " + std::to_string(b) + ", interval " + std::to_string(j);
            EXPECT_GE(maximum, inside) << where;
            EXPECT_LE(maximum, closed) << where;
            EXPECT_TRUE(attained) << where;
            start = end;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Balconies, MomentMaximaTest, ::testing::ValuesIn(momentSlabs()),
    [](const ::testing::TestParamInfo<test::BalconyKind>& info) { return info.param.name; });

// The boundary running downwards is re-sorted, which negates its moments:
// its maxima are those of the negated moments, not the negated maxima.
TEST_F(AnalyseTest, MomentMaximaAreThoseOfTheReturnedMoments)
{
    AnalysisInput input = test::rectangularSlab(1.0, 1.8, 0.2);
    input.surfaceLoad = 7000.0;
    input.intervalLengths[3] = {0.9, 0.9};
    input.springs[3] = {clamped, clamped};
    const Results results = run(input);
    ASSERT_EQ(results.resorted, (std::vector<bool>{false, false, false, true}));
    const std::vector<double>& m = results.moments[3];
    const std::vector<double>& maxima = results.momentMaxima[3];
    EXPECT_EQ(*std::max_element(maxima.begin(), maxima.end()), *std::max_element(m.begin(), m.end()));
    EXPECT_GT(*std::min_element(maxima.begin(), maxima.end()), *std::min_element(m.begin(), m.end()));
}

// The mesh does not follow the intervals of boundaries 2 and 3: an interval
// of 2 cm at the end of boundary 3 holds no line's centre, so no point.
TEST_F(AnalyseTest, AnIntervalWithoutPointsHasNoMomentMaximum)
{
    AnalysisInput input = test::rectangularSlab(1.0, 1.4, 0.28);
    input.surfaceLoad = 7000.0;
    input.intervalLengths[3] = {1.38, 0.02};
    input.springs[3] = {clamped, clamped};
    const Results results = run(input);
    EXPECT_EQ(results.peakMoments[3][1], 0.0);
    EXPECT_EQ(results.momentMaxima[3][1], 0.0);
    EXPECT_LT(results.momentMaxima[3][0], 0.0);
}

struct RigidCase
{
    std::string name;
    std::vector<SpringPair> boundary0;
    std::vector<bool> cornerColumns;
    int modes;
};

void PrintTo(const RigidCase& rigid, std::ostream* out)
{
    *out << rigid.name;
}

class RigidBodyTest : public AnalyseTest, public ::testing::WithParamInterface<RigidCase>
{
};

TEST_P(RigidBodyTest, CountsTheModesTheSupportsLeave)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.surfaceLoad = 5000.0;
    input.intervalLengths[0] = std::vector<double>(std::max<std::size_t>(1, GetParam().boundary0.size()),
        2.0 / static_cast<double>(std::max<std::size_t>(1, GetParam().boundary0.size())));
    input.springs[0] = GetParam().boundary0;
    input.cornerColumns = GetParam().cornerColumns;
    input.columnStiffness = 4e8;
    Results results(4);
    results.positions[0] = {42.0};
    int modes = 0;
    test::StdoutCapture stdoutCapture;
    try {
        analyse(input, results.lists(), log);
    } catch (const RigidBodyModeException& e) {
        modes = e.numModes();
        EXPECT_EQ(results.positions[0], std::vector<double>{42.0}) << "outputs untouched";
    }
    stdoutCapture.text();
    EXPECT_EQ(modes, GetParam().modes);
}

INSTANTIATE_TEST_SUITE_P(Supports, RigidBodyTest,
    ::testing::Values(RigidCase{"NoSupport", {}, {}, 3}, RigidCase{"ShearOnly", {hinged}, {}, 1},
        RigidCase{"Clamped", {clamped}, {}, 0}, RigidCase{"RotationOnly", {{0.0, 1e7}}, {}, 2},
        RigidCase{"FreeOnly", {free, free}, {}, 3},
        RigidCase{"ShearAndFarColumn", {hinged}, {false, false, true, false}, 0},
        RigidCase{"ShearAndColumnOnTheLine", {hinged}, {true, false, false, false}, 1}),
    [](const ::testing::TestParamInfo<RigidCase>& info) { return info.param.name; });

// A column without stiffness counts as a support in the rigid-body check,
// yet holds nothing: the slab can still turn about boundary 0, and the
// solution must fail instead of returning reactions that balance nothing.
TEST_F(AnalyseTest, ColumnWithoutStiffnessPassesTheCheckButEndsInASolverError)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.surfaceLoad = 5000.0;
    input.springs[0] = {hinged};
    input.cornerColumns = {false, false, true, false};
    input.columnStiffness = 0.0;
    Results results(4);
    results.forces[0] = {42.0};
    test::StdoutCapture stdoutCapture;
    try {
        analyse(input, results.lists(), log);
        ADD_FAILURE() << "expected std::runtime_error";
    } catch (const RigidBodyModeException& e) {
        ADD_FAILURE() << e.what();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the system is singular"), std::string::npos) << e.what();
    }
    stdoutCapture.text();
    EXPECT_EQ(results.forces[0], std::vector<double>{42.0});
}

// The mesh follows the intervals: a clamped interval of 10 nm beside a mesh
// of 500 mm gives elements 5e7 times as long as wide, whose system cannot be
// solved accurately. Every interval has springs, so the failure names the
// interval and the mesh, not the supports.
TEST_F(AnalyseTest, AnIntervalFarShorterThanTheMeshIsNamedAsTheReason)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.5);
    input.surfaceLoad = 5000.0;
    input.intervalLengths[0] = {1e-8, 1.0 - 1e-8, 1.0};
    input.springs[0] = {clamped, clamped, clamped};
    Results results(4);
    test::StdoutCapture stdoutCapture;
    try {
        analyse(input, results.lists(), log);
        ADD_FAILURE() << "expected SlenderMeshException";
    } catch (const SlenderMeshException& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("an interval of 1e-05 mm beside the mesh size of 500 mm makes elements 5e+07 times as "
                            "long as wide, too slender to be solved; no interval may be shorter than 5 mm"),
            std::string::npos)
            << what;
        EXPECT_EQ(what.find("supports"), std::string::npos) << what;
    }
    stdoutCapture.text();
}

struct UnheldCase
{
    std::string name;
    std::vector<SpringPair> boundary0;
    std::vector<bool> cornerColumns;
    // The rigid-body check counts the modes; otherwise the solution tells.
    bool counted;
};

void PrintTo(const UnheldCase& unheld, std::ostream* out)
{
    *out << unheld.name;
}

class UnheldBesideAShortInterval : public AnalyseTest, public ::testing::WithParamInterface<UnheldCase>
{
};

// A slab the supports do not hold fails for its supports, also beside an
// interval far shorter than the mesh: the slender elements there are not
// the reason.
TEST_P(UnheldBesideAShortInterval, FailsForItsSupports)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.5);
    input.surfaceLoad = 5000.0;
    input.intervalLengths[0] = {1e-8, 1.0 - 1e-8, 1.0};
    input.springs[0] = GetParam().boundary0;
    input.cornerColumns = GetParam().cornerColumns;
    Results results(4);
    std::string message = "no failure";
    bool slender = false;
    bool counted = false;
    {
        // Released before the checks, which report on the standard output.
        test::StdoutCapture stdoutCapture;
        try {
            analyse(input, results.lists(), log);
        } catch (const SlenderMeshException& e) {
            slender = true;
            message = e.what();
        } catch (const RigidBodyModeException& e) {
            counted = true;
            message = e.what();
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
    }
    EXPECT_FALSE(slender) << message;
    EXPECT_EQ(counted, GetParam().counted) << message;
    if (!GetParam().counted) {
        EXPECT_NE(message.find("the system is singular (the supports do not hold the slab)"), std::string::npos)
            << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Supports, UnheldBesideAShortInterval,
    ::testing::Values(UnheldCase{"FreeIntervals", {free, free, free}, {}, true},
        UnheldCase{"HingedAndColumnWithoutStiffness", {hinged, hinged, hinged}, {false, false, true, false}, false}),
    [](const ::testing::TestParamInfo<UnheldCase>& info) { return info.param.name; });

TEST_F(AnalyseTest, FreeIntervalsAndUnsupportedBoundariesCarryNothing)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.surfaceLoad = 5000.0;
    input.intervalLengths[0] = {1.0, 1.0};
    input.springs[0] = {clamped, free};
    input.springs[2] = {free};
    input.lineLoads[1] = 3000.0;
    input.cornerColumns = {false, true, true, false};
    const Results results = run(input);
    for (const auto* list : {&results.peakForces[0], &results.peakMoments[0], &results.forceIntegrals[0],
             &results.momentIntegrals[0]}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_NE((*list)[0], 0.0);
        EXPECT_EQ((*list)[1], 0.0);
    }
    for (const double f : results.forces[2]) {
        EXPECT_EQ(f, 0.0);
    }
    EXPECT_EQ(results.forceIntegrals[2], std::vector<double>{0.0});
    for (const auto* lists : {&results.positions, &results.forces, &results.moments, &results.peakForces,
             &results.peakMoments, &results.forceIntegrals, &results.momentIntegrals}) {
        EXPECT_TRUE((*lists)[1].empty());
        EXPECT_TRUE((*lists)[3].empty());
    }
}

TEST_F(AnalyseTest, EntryErrorsLeaveTheOutputsAsPassed)
{
    struct Error
    {
        std::function<void(AnalysisInput&)> change;
        std::string message;
        bool logged;
    };
    const std::vector<Error> errors{
        {[](AnalysisInput& in) { in.numBoundaries = 5; }, "Cannot work with 5 boundaries", false},
        {[](AnalysisInput& in) { in.youngsModulus = 0.0; }, "Young's modulus has to be >0 ", true},
        {[](AnalysisInput& in) { in.nu = 0.5; }, "Expected -1 < nu < 0.5 ", true},
        {[](AnalysisInput& in) { in.cornerColumns = {true, true, true}; },
            "Wrong size of corner columns container: 3", true},
        {[](AnalysisInput& in) { in.boundaryColumns = {{0.5}}; }, "Wrong size of boundary columns container: 1",
            true}};
    for (const Error& error : errors) {
        AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
        input.springs[0] = {clamped};
        error.change(input);
        Results results(4);
        results.forces[0] = {1.0, 2.0};
        log.str("");
        try {
            analyse(input, results.lists(), log);
            ADD_FAILURE() << "no error for " << error.message;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), error.message);
        }
        EXPECT_EQ(results.forces[0], (std::vector<double>{1.0, 2.0})) << error.message;
        EXPECT_EQ(!log.str().empty(), error.logged) << error.message;
    }
}

TEST_F(AnalyseTest, TheThirtyThreeArgumentsReachTheAnalysisAndItsLog)
{
    std::vector<std::vector<double>> positions(4), forces(4), moments(4), peakForces(4), peakMoments(4),
        forceIntegrals(4), momentIntegrals(4);
    test::StdoutCapture stdoutCapture;
    analyse(4, 2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2, 0.2, {}, {}, 0.25, {{2.0}, {1.0}, {2.0}, {1.0}},
        {{clamped}, {}, {}, {}}, 3.0e10, 0.0, 0.0, 0.0, 4000.0, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0},
        positions, forces, moments, peakForces, peakMoments, forceIntegrals, momentIntegrals, false, "", log);
    const std::string residual = stdoutCapture.text();
    EXPECT_EQ(residual.rfind("# |res| = ", 0), 0u) << residual;
    ASSERT_EQ(forces[0].size(), 3u * 8u);
    EXPECT_NEAR(forces[0][4], -4000.0, 1e-6);
    EXPECT_NEAR(moments[0][4], -2000.0, 1e-6);
    EXPECT_EQ(peakForces[0].size(), 1u);
    const std::string text = log.str();
    EXPECT_EQ(text.rfind("{VUVAVU::RectangularGrid} ", 0), 0u) << text;
    EXPECT_NE(text.find("{VUVAVU::analyse} # Solving system ... \n"), std::string::npos);
    EXPECT_NE(text.find("{VUVAVU::analyse} # Process results\n"), std::string::npos);
    EXPECT_NE(text.find("{VUVAVU::analyse} # Sum of applied forces: Q="), std::string::npos);
    const std::string last = "{VUVAVU::analyse} # Analysis done\n";
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

} // namespace
} // namespace zeb::fem
