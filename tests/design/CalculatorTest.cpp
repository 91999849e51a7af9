// Whole balcony calculations from the page's data objects to the connector
// results, checked against statics, symmetry and a design worked by hand,
// and the status codes and messages of the calculations that fail.

#include "design/Calculator.h"

#include "MessageCapture.h"
#include "analysis/MeshTooFineException.h"
#include "analysis/RigidBodyModeException.h"
#include "analysis/SlenderMeshException.h"
#include "design/BalconyPageFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace zeb::interface;
using quarix::test::BalconyPage;
using quarix::test::MessageCapture;
using quarix::test::PageKind;

namespace {

std::vector<double> doublesOf(const QVariant& list)
{
    return variantToDoubles(list);
}

std::vector<int> intsOf(const QVariant& list)
{
    return variantToInts(list);
}

// The total line force along boundary b of the stored reactions (N): the
// Simpson rule over each line's three points, positions in mm times forces
// in kN/m. Positive or negative with the boundary's direction.
double boundaryForce(const SupportReactions& reactions, unsigned b)
{
    const std::vector<double>& x = reactions.positions()[b];
    const std::vector<double>& q = reactions.forces()[b];
    double total = 0.0;
    for (std::size_t k = 0; k + 2 < q.size(); k += 3)
        total += (x[k + 2] - x[k]) / 6.0 * (q[k] + 4.0 * q[k + 1] + q[k + 2]);
    return total;
}

bool messagesContain(const MessageCapture& capture, const QString& text)
{
    return std::any_of(capture.messages().begin(), capture.messages().end(),
        [&](const QString& message) { return message.contains(text); });
}

// Runs the calculations with a coarse mesh, for tests whose subject does not
// depend on it: the mesh size counts only while debugging, and the log then
// goes to a file of its own.
class CoarseCalculator
{
public:
    CoarseCalculator()
    {
        calculator.setDebug(true);
        calculator.setDebugFile(folder.filePath(QStringLiteral("calculation.log")));
        calculator.setMeshSize(0.5);
    }

    std::string log() const
    {
        std::ifstream file(folder.filePath(QStringLiteral("calculation.log")).toStdString());
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    QTemporaryDir folder;
    Calculator calculator;
};

// Results of the previous calculation, which a refused one must leave alone.
void fillWithEarlierResults(BalconyPage& page)
{
    page.results.setRibNumbers(0, intsToVariant({7, 7}));
    page.resultsRVF.setRibNumbers(0, intsToVariant({8, 8}));
    page.reactions.setQ(0, doublesToVariant({-1.0, -2.0, -3.0}));
}

void expectEarlierResults(const BalconyPage& page)
{
    EXPECT_EQ(intsOf(page.results.getRibNumbers(0)), (std::vector<int>{7, 7}));
    EXPECT_EQ(intsOf(page.resultsRVF.getRibNumbers(0)), (std::vector<int>{8, 8}));
    EXPECT_EQ(doublesOf(page.reactions.getQ(0)), (std::vector<double>{-1.0, -2.0, -3.0}));
}

} // namespace

// The default page: two clamped 1000 mm intervals share the 2 x 1 m slab
// equally, so each carries half the factored load, Q = 12469.5 N, and half
// its moment about the support, 0.5 m x Q, shifted by Q x 0.1 m for the
// connector in front of the insulation: M = 7481.7 N m. On the 150 mm rib
// with 80 mm insulation the load ray (M, Q) meets the pentagon side P1-P2 at
// M = 8489.8 N m, so the rib factor is 0.8813: two ribs (the least a full
// element takes), 44.1 % used. The RVF connector takes 2Q on the same side,
// meeting it at M = 5325.7 N m: 1.405, two ribs at 70.2 %. The slab needs
// only its minimum reinforcement, 0.0013 x 1 m x 165 mm = 2.145 cm^2.
TEST(Calculator, TheDefaultRectangularBalconyIsDesignedAsByHand)
{
    BalconyPage page(PageKind::Rectangular);
    Calculator calculator;
    ASSERT_EQ(page.run(calculator), Calculator::SUCCESS);

    const double Q = page.designLoad() / 2.0;
    const double M = 0.5 * Q + 0.1 * Q;
    for (const ConnectorResultsContainer* results : {&page.results, &page.resultsRVF}) {
        SCOPED_TRACE(results->isRVF() ? "RVF" : "default");
        const double capacity = results->isRVF() ? 0.7024 : 0.4406;
        EXPECT_EQ(intsOf(results->getRibNumbers(0)), (std::vector<int>{2, 2}));
        for (std::size_t j = 0; j < 2; ++j) {
            // Gravity acts downwards: both totals come out negative.
            EXPECT_NEAR(doublesOf(results->getForces(0))[j], -Q, 1e-6 * Q);
            EXPECT_NEAR(doublesOf(results->getMoments(0))[j], -M, 1e-6 * M);
            EXPECT_NEAR(doublesOf(results->getCapacities(0))[j], capacity, 1e-4);
            EXPECT_NEAR(doublesOf(results->getReinforcement(0))[j], 2.145, 1e-9);
            EXPECT_NEAR(doublesOf(results->getReinforcementInside(0))[j], 2.145, 1e-9);
        }
        EXPECT_FALSE(results->hasFailed());
    }
}

class PageCalculation : public ::testing::TestWithParam<PageKind>
{
};

// Statics: along every supported boundary the reactions add up, and over all
// boundaries they carry the whole factored load. The interval shears are
// integrals of |F|; they equal the load where the reactions keep one sign
// and exceed it where a corner lifts off. Each slab is symmetric, and so are
// the connectors chosen for it.
TEST_P(PageCalculation, CarriesTheFactoredLoadWithSymmetricChoices)
{
    BalconyPage page(GetParam());
    Calculator calculator;
    ASSERT_EQ(page.run(calculator), Calculator::SUCCESS);

    const double load = page.designLoad();
    double reactionTotal = 0.0;
    double shearTotal = 0.0;
    bool oneSign = true;
    for (unsigned b = 0; b < page.intervals.lengths().size(); ++b) {
        const std::vector<double>& q = page.reactions.forces()[b];
        reactionTotal += std::abs(boundaryForce(page.reactions, b));
        oneSign = oneSign
                  && (std::all_of(q.begin(), q.end(), [](double f) { return f <= 0.0; })
                      || std::all_of(q.begin(), q.end(), [](double f) { return f >= 0.0; }));
        for (double force : doublesOf(page.results.getForces(b)))
            shearTotal += std::abs(force);
        EXPECT_EQ(doublesOf(page.resultsRVF.getForces(b)), doublesOf(page.results.getForces(b)));
    }
    EXPECT_NEAR(reactionTotal, load, 1e-6 * load);
    if (oneSign)
        EXPECT_NEAR(shearTotal, load, 1e-6 * load);
    else
        EXPECT_GT(shearTotal, load);

    // Mirror images: the intervals of boundary `mirror` in reverse order
    // match those of boundary b.
    struct Mirror
    {
        unsigned b;
        unsigned mirror;
    };
    const std::vector<Mirror> mirrors[] = {{{0, 0}}, {{0, 0}, {1, 3}}, {{0, 1}}, {{0, 1}}};
    for (const Mirror& pair : mirrors[static_cast<int>(GetParam())]) {
        for (const ConnectorResultsContainer* results : {&page.results, &page.resultsRVF}) {
            SCOPED_TRACE(std::to_string(pair.b) + (results->isRVF() ? " RVF" : ""));
            std::vector<int> ribs = intsOf(results->getRibNumbers(pair.mirror));
            std::vector<double> capacities = doublesOf(results->getCapacities(pair.mirror));
            std::reverse(ribs.begin(), ribs.end());
            std::reverse(capacities.begin(), capacities.end());
            EXPECT_EQ(intsOf(results->getRibNumbers(pair.b)), ribs);
            const std::vector<double> own = doublesOf(results->getCapacities(pair.b));
            ASSERT_EQ(own.size(), capacities.size());
            for (std::size_t j = 0; j < own.size(); ++j) {
                EXPECT_TRUE(std::isfinite(own[j]));
                EXPECT_GT(own[j], 0.0);
                EXPECT_NEAR(own[j], capacities[j], 1e-6) << j;
            }
        }
    }
}

// The reactions along every supported boundary carry the sign of its
// interval results: the load presses down on each support alike, whichever
// way its boundary runs, a boundary the analysis re-sorted included.
TEST_P(PageCalculation, ReactionsKeepTheSignOfTheIntervalResults)
{
    BalconyPage page(GetParam());
    Calculator calculator;
    ASSERT_EQ(page.run(calculator), Calculator::SUCCESS);
    for (unsigned b = 0; b < page.intervals.lengths().size(); ++b) {
        double results = 0.0;
        for (double force : doublesOf(page.results.getForces(b)))
            results += force;
        if (results == 0.0)
            continue;
        SCOPED_TRACE(b);
        EXPECT_LT(results, 0.0);
        EXPECT_LT(boundaryForce(page.reactions, b), 0.0);
    }
}

// A clamped interval's moment carries the sign of its own boundary's
// reaction moments, as the diagrams show them: hogging, negative, along
// every supported boundary, whichever way the boundary runs. The loggia's
// clamped sides, their intervals laid out alike along the y axis, are mirror
// images and carry equal moments and forces.
TEST_P(PageCalculation, ClampedMomentsTakeTheSignOfTheirBoundarysReactions)
{
    BalconyPage page(GetParam());
    if (GetParam() == PageKind::Loggia) {
        page.setIntervals(1, {400.0, 600.0}, BoundaryType::MV);
        page.setIntervals(3, {400.0, 600.0}, BoundaryType::MV);
    }
    Calculator calculator;
    ASSERT_EQ(page.run(calculator), Calculator::SUCCESS);
    for (unsigned b = 0; b < page.intervals.lengths().size(); ++b) {
        const std::vector<double>& reactions = page.reactions.moments()[b];
        if (reactions.empty())
            continue;
        SCOPED_TRACE(b);
        double diagram = 0.0;
        for (double moment : reactions)
            diagram += moment;
        EXPECT_LT(diagram, 0.0);
        for (double moment : doublesOf(page.results.getMoments(b)))
            EXPECT_LT(moment, 0.0);
    }
    if (GetParam() != PageKind::Loggia)
        return;
    for (auto getter : {&ConnectorResultsContainer::getMoments, &ConnectorResultsContainer::getForces}) {
        const std::vector<double> mirror = doublesOf((page.results.*getter)(3));
        const std::vector<double> side = doublesOf((page.results.*getter)(1));
        ASSERT_EQ(side.size(), mirror.size());
        for (std::size_t j = 0; j < side.size(); ++j)
            EXPECT_NEAR(side[j], mirror[j], 1e-6 * std::abs(side[j])) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageCalculation,
    ::testing::Values(PageKind::Rectangular, PageKind::Loggia, PageKind::InnerCorner, PageKind::OuterCorner),
    [](const ::testing::TestParamInfo<PageKind>& info) { return quarix::test::nameOf(info.param); });

TEST(Calculator, AnOverhangCountsOnlyWhileSwitchedOn)
{
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        BalconyPage page(PageKind::Rectangular);
        page.rectangle.setExtTop(300);
        page.rectangle.setWithExtTop(on);
        CoarseCalculator coarse;
        ASSERT_EQ(page.run(coarse.calculator), Calculator::SUCCESS);
        // The overhang enlarges the slab only while it is on.
        EXPECT_NEAR(page.area(), on ? 2.6 : 2.0, 1e-12);
        const double load = page.designLoad();
        EXPECT_NEAR(std::abs(boundaryForce(page.reactions, 0)), load, 1e-6 * load);
    }
}

// The loggia offers no place for a column at its front corners while its
// front overhang is off: columns stored there (as a file may hold them),
// also as the ends of its front boundary (fractions 0 and 1 of boundary 2,
// from corner 3 to corner 2), and along its side boundaries, which offer
// none either, carry nothing, and the calculation is the one without them to
// the last bit, its connectors taking the whole factored load. Offered
// there, the two columns take part of it.
TEST(Calculator, AColumnCarriesTheSlabOnlyWhereThePageOffersItsPlace)
{
    Calculator calculator;
    BalconyPage without(PageKind::Loggia);
    ASSERT_EQ(without.run(calculator), Calculator::SUCCESS);
    const auto connectorsCarry = [](const BalconyPage& page) {
        return std::abs(boundaryForce(page.reactions, 0)) + std::abs(boundaryForce(page.reactions, 1))
            + std::abs(boundaryForce(page.reactions, 3));
    };
    const double load = without.designLoad();
    EXPECT_NEAR(connectorsCarry(without), load, 1e-6 * load);

    BalconyPage hidden(PageKind::Loggia);
    hidden.rectangle.replaceCornerColumns({false, false, true, true});
    hidden.rectangle.replaceBoundaryColumns({{}, {0.0, 0.5}, {0.0, 1.0}, {0.25, 0.75}});
    ASSERT_EQ(hidden.run(calculator), Calculator::SUCCESS);
    EXPECT_EQ(hidden.reactions.forces(), without.reactions.forces());
    EXPECT_EQ(hidden.reactions.moments(), without.reactions.moments());
    for (uint b : {0u, 1u, 3u}) {
        EXPECT_EQ(doublesOf(hidden.results.getCapacities(b)), doublesOf(without.results.getCapacities(b))) << b;
        EXPECT_EQ(doublesOf(hidden.resultsRVF.getCapacities(b)), doublesOf(without.resultsRVF.getCapacities(b)))
            << b;
    }
    // The columns stay stored, for the place to give back when it opens.
    EXPECT_EQ(hidden.rectangle.cornerColumns(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(hidden.rectangle.numColumns(), 0);

    BalconyPage offered(PageKind::Loggia);
    offered.rectangle.replaceCornerColumns({false, false, true, true});
    offered.rectangle.replacePossibleCornerColumns({false, false, true, true});
    ASSERT_EQ(offered.run(calculator), Calculator::SUCCESS);
    EXPECT_LT(connectorsCarry(offered), 0.9 * load);
}

// The loggia's front edge, boundary 2, is free: intervals that its
// container holds there (the page never lays any out) hold nothing up, and
// the calculation is the one without them to the last bit.
TEST(Calculator, ABoundaryThePageShowsFreeCarriesNothing)
{
    Calculator calculator;
    BalconyPage without(PageKind::Loggia);
    ASSERT_EQ(without.run(calculator), Calculator::SUCCESS);
    BalconyPage held(PageKind::Loggia);
    held.setIntervals(2, {2000.0}, BoundaryType::MV);
    ASSERT_EQ(held.run(calculator), Calculator::SUCCESS);
    EXPECT_EQ(held.reactions.forces(), without.reactions.forces());
    EXPECT_EQ(held.reactions.moments(), without.reactions.moments());
    for (uint b : {0u, 1u, 3u})
        EXPECT_EQ(doublesOf(held.results.getCapacities(b)), doublesOf(without.results.getCapacities(b))) << b;
    EXPECT_EQ(intsOf(held.results.getRibNumbers(2)), std::vector<int>{0}) << "nothing designed there";
}

// The arrangement editor leaves a free interval of no length where the
// corner gap and the blocked corner take a short boundary whole, and the
// automatic arrangement a blocked one where the corner gaps do: such an
// interval carries nothing, and the calculation is the one without it.
TEST(Calculator, AnIntervalOfNoLengthWithoutAConnectorChangesNothing)
{
    Calculator calculator;
    BalconyPage without(PageKind::Rectangular);
    ASSERT_EQ(without.run(calculator), Calculator::SUCCESS);
    for (const BoundaryType type : {BoundaryType::FREE, BoundaryType::BLOCKED, BoundaryType::CORNER}) {
        for (const std::size_t at : {std::size_t(0), std::size_t(1), std::size_t(2)}) {
            SCOPED_TRACE(boundaryTypeToString(type) + " at " + std::to_string(at));
            BalconyPage page(PageKind::Rectangular);
            std::vector<double> lengths{1000.0, 1000.0};
            std::vector<BoundaryType> types{BoundaryType::MV, BoundaryType::MV};
            lengths.insert(lengths.begin() + static_cast<std::ptrdiff_t>(at), 0.0);
            types.insert(types.begin() + static_cast<std::ptrdiff_t>(at), type);
            page.setIntervals(0, lengths, BoundaryType::MV);
            page.intervals.setTypes(0, boundaryTypesToVariant(types));
            ASSERT_EQ(page.run(calculator), Calculator::SUCCESS);
            std::vector<double> capacities = doublesOf(page.results.getCapacities(0));
            ASSERT_EQ(capacities.size(), 3u);
            EXPECT_EQ(capacities[at], 0.0);
            capacities.erase(capacities.begin() + static_cast<std::ptrdiff_t>(at));
            const std::vector<double> expected = doublesOf(without.results.getCapacities(0));
            ASSERT_EQ(capacities.size(), expected.size());
            for (std::size_t j = 0; j < expected.size(); ++j)
                EXPECT_NEAR(capacities[j], expected[j], 1e-9) << j;
        }
    }
}

// Loads beyond what ten ribs carry: a 2.5 m deep balcony under 25 kN/m^2
// puts about 153 kNm on each interval, some fifteen ribs' worth.
TEST(Calculator, AnIntervalBeyondTheLargestConnectorIsMarkedAsFailed)
{
    BalconyPage page(PageKind::Rectangular);
    page.rectangle.setWidth1(2500);
    page.load.writeLiveLoad(25.0);
    CoarseCalculator coarse;
    ASSERT_EQ(page.run(coarse.calculator), Calculator::SUCCESS);
    for (const ConnectorResultsContainer* results : {&page.results, &page.resultsRVF}) {
        EXPECT_EQ(intsOf(results->getFailed(0)), (std::vector<int>{0, 1}));
        for (int ribs : intsOf(results->getRibNumbers(0)))
            EXPECT_GT(ribs, 10);
    }
}

// A rib check that fails on the second boundary keeps the design of the
// first and leaves the second without results.
TEST(Calculator, AFailedRibCheckKeepsTheBoundariesDesignedBefore)
{
    BalconyPage page(PageKind::InnerCorner);
    page.setIntervals(1, {500.0, 500.0}, BoundaryType::MV, 0.0);
    CoarseCalculator coarse;
    EXPECT_EQ(page.run(coarse.calculator), Calculator::ERROR_CAPACITY);
    EXPECT_NE(coarse.log().find("{CalcFEM} [E] Error: rib factor negative ("), std::string::npos);
    for (const ConnectorResultsContainer* results : {&page.results, &page.resultsRVF}) {
        EXPECT_EQ(intsOf(results->getRibNumbers(0)), (std::vector<int>{2, 2}));
        EXPECT_EQ(intsOf(results->getRibNumbers(1)), (std::vector<int>{0, 0}));
        EXPECT_EQ(doublesOf(results->getCapacities(1)), (std::vector<double>{0.0, 0.0}));
    }
    EXPECT_FALSE(page.reactions.forces()[0].empty());
}

TEST(Calculator, SupportsThatLeaveTheSlabMovableAreRefusedWithTheModeCount)
{
    const struct
    {
        BoundaryType type;
        int modes;
    } cases[] = {{BoundaryType::V, 1}, {BoundaryType::FREE, 3}, {BoundaryType::CORNER, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        BalconyPage page(PageKind::Rectangular);
        page.setIntervals(0, {1000.0, 1000.0}, c.type);
        fillWithEarlierResults(page);
        CoarseCalculator coarse;
        EXPECT_EQ(page.run(coarse.calculator), Calculator::ERROR_RIGID_BODY - c.modes);
        EXPECT_NE(coarse.log().find("{CalcFEM} [E] FEM interface reported " + std::to_string(c.modes)
                                    + " rigid body modes: "),
            std::string::npos);
        expectEarlierResults(page);
    }
}

// An interval far shorter than the mesh gives elements too slender to solve:
// the calculation says so instead of blaming the supports, and the page
// keeps its earlier results.
TEST(Calculator, AnIntervalTooShortForTheMeshIsNamed)
{
    BalconyPage page(PageKind::Rectangular);
    page.setIntervals(0, {1e-5, 2000.0 - 1e-5}, BoundaryType::MV);
    fillWithEarlierResults(page);
    CoarseCalculator coarse;
    EXPECT_EQ(page.run(coarse.calculator), Calculator::ERROR_SHORT_INTERVAL);
    EXPECT_DOUBLE_EQ(coarse.calculator.shortestIntervalAllowed(), 5.0);
    EXPECT_NE(coarse.log().find("no interval may be shorter than 5 mm"), std::string::npos) << coarse.log();
    expectEarlierResults(page);
}

// Calls that cannot be calculated end in ERROR_SOLVER with a message that
// says why; nothing reaches the caller as an exception and the outputs keep
// what they held.
TEST(Calculator, RefusedCallsSayWhyAndLeaveTheOutputsAlone)
{
    const struct
    {
        const char* name;
        std::function<int(BalconyPage&, Calculator&)> call;
        QString message;
    } cases[] = {
        {"boundary count not set",
            [](BalconyPage& page, Calculator& calculator) {
                return calculator.runRectangular(&page.parameters, &page.rectangle, &page.material, &page.load,
                    &page.settings, &page.intervals, &page.reactions, &page.results, &page.resultsRVF);
            },
            "Calculator for wrong number of boundaries called (0 != 4"},
        {"L-shape with four boundaries",
            [](BalconyPage& page, Calculator& calculator) {
                calculator.setGeometricBoundaries(4);
                return calculator.runLShaped(&page.parameters, &page.lShape, &page.material, &page.load,
                    &page.settings, &page.intervals, &page.reactions, &page.results, &page.resultsRVF);
            },
            "Wrong call"},
        {"missing object",
            [](BalconyPage& page, Calculator& calculator) {
                calculator.setGeometricBoundaries(4);
                return calculator.runRectangular(&page.parameters, &page.rectangle, nullptr, &page.load,
                    &page.settings, &page.intervals, &page.reactions, &page.results, &page.resultsRVF);
            },
            "Calculator called without all of its data objects"},
        {"results not sized for the intervals",
            [](BalconyPage& page, Calculator& calculator) {
                page.resultsRVF.setCapacities(0, doublesToVariant({0.0}));
                return page.run(calculator);
            },
            "RVF connector results of boundary 0 sized for 1 intervals instead of 2"},
        {"interval lists that disagree",
            [](BalconyPage& page, Calculator& calculator) {
                page.intervals.setRibHeights(0, doublesToVariant({150.0}));
                return page.run(calculator);
            },
            "Connector intervals of boundary 0 disagree in length"},
        {"concrete without stiffness",
            [](BalconyPage& page, Calculator& calculator) {
                page.material.setEModulConcrete(0.0);
                return page.run(calculator);
            },
            "[E] FEM interface reported an exception: Young's modulus has to be >0"},
        {"loads of another boundary count",
            [](BalconyPage& page, Calculator& calculator) {
                page.load.setNumBoundaries(2);
                return page.run(calculator);
            },
            "lineLoads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BalconyPage page(PageKind::Rectangular);
        fillWithEarlierResults(page);
        CoarseCalculator coarse;
        const MessageCapture messages;
        EXPECT_EQ(c.call(page, coarse.calculator), Calculator::ERROR_SOLVER);
        EXPECT_TRUE(messagesContain(messages, c.message)) << messages.messages().join('\n').toStdString();
        expectEarlierResults(page);
    }
}

// While debugging, the calculation logs its inputs and steps to the debug
// file and meshes with the Calculator's mesh size; otherwise it discards the
// log and takes the default mesh size whatever the property holds.
TEST(Calculator, DebuggingLogsTheCalculationAndUsesTheChosenMesh)
{
    BalconyPage page(PageKind::Rectangular);
    CoarseCalculator coarse;
    ASSERT_EQ(page.run(coarse.calculator), Calculator::SUCCESS);
    const std::string log = coarse.log();
    EXPECT_EQ(log.rfind("# QUARIX calculation log\n"
                        "{CalcFEM} # Analyse Balcony\n"
                        "{CalcFEM}   Mesh size=0.5\n"
                        "{CalcFEM}   nu=0.2\n"
                        "{CalcFEM}   stiffnesses (SI)=2.5e+08, 1e+07, 4e+08\n"
                        "{CalcFEM} # Geometry\n",
                  0),
        0u)
        << log;
    for (const char* line : {"{CalcFEM} # Material\n", "{CalcFEM} # Connector intervals\n",
             "{CalcFEM}     Boundary 0 has 2 intervals (2)\n", "{CalcFEM} # Analyse load case\n",
             "{VUVAVU::analyse} # Analysis done\n", "{CalcFEM} Boundary 0, interval 1/2, connector 2:\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    const std::size_t coarsePoints = page.reactions.positions()[0].size();

    Calculator quiet;
    quiet.setMeshSize(0.5);
    quiet.setNu(0.45);
    ASSERT_EQ(page.run(quiet), Calculator::SUCCESS);
    EXPECT_GT(page.reactions.positions()[0].size(), coarsePoints);
}

// In debug mode the analysis leaves its files beside the calculation log:
// the reaction tables of the connector boundaries 0, 1 and 3 of the loggia
// (boundary 2 carries none), the VTK file and the clamped list. The design
// is the same as without them.
TEST(Calculator, DebugFilesLieBesideTheLogAndChangeNoResult)
{
    BalconyPage plainPage(PageKind::Loggia);
    Calculator plain;
    ASSERT_EQ(plainPage.run(plain), Calculator::SUCCESS);

    BalconyPage page(PageKind::Loggia);
    QTemporaryDir folder;
    Calculator debugged;
    debugged.setDebug(true);
    debugged.setDebugFile(folder.filePath(QStringLiteral("loggia.log")));
    debugged.setMeshSize(0.15);
    debugged.setNu(0.2);
    ASSERT_EQ(page.run(debugged), Calculator::SUCCESS);

    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList{"loggia.log", "loggia.log.clamped.txt", "loggia.log.react.0.dat",
                         "loggia.log.react.1.dat", "loggia.log.react.3.dat", "loggia.log.vtu"}));
    EXPECT_EQ(page.reactions.positions(), plainPage.reactions.positions());
    EXPECT_EQ(page.reactions.forces(), plainPage.reactions.forces());
    EXPECT_EQ(page.reactions.moments(), plainPage.reactions.moments());
    for (uint b : {0u, 1u, 3u}) {
        EXPECT_EQ(intsOf(page.results.getRibNumbers(b)), intsOf(plainPage.results.getRibNumbers(b))) << b;
        EXPECT_EQ(doublesOf(page.results.getCapacities(b)), doublesOf(plainPage.results.getCapacities(b))) << b;
        EXPECT_EQ(doublesOf(page.resultsRVF.getCapacities(b)), doublesOf(plainPage.resultsRVF.getCapacities(b)))
            << b;
    }
}

namespace {

std::string fileText(const QString& path)
{
    std::ifstream file(path.toStdString());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

// Files of the user's beside the debug log under the names of the analysis's
// files stay as they are, and the log says so; the files that the first
// calculation made are replaced by the second one, whose log names them again.
TEST(Calculator, DebugFilesReplaceOnlyThoseTheLogBeforeMade)
{
    BalconyPage page(PageKind::Rectangular);
    CoarseCalculator coarse;
    const QString prefix = coarse.folder.filePath(QStringLiteral("calculation.log"));
    const std::string drawing = "<VTKFile>the user's own</VTKFile>\n";
    const std::string table = "the user's table\n";
    std::ofstream((prefix + ".vtu").toStdString()) << drawing;
    std::ofstream((prefix + ".react.0.dat").toStdString()) << table;
    const std::string kept = "{VUVAVU::analyse} # [D] Kept " + prefix.toStdString();
    const std::string made = "{VUVAVU::analyse} # [D] Side file: " + prefix.toStdString() + ".clamped.txt\n";

    for (int calculation = 1; calculation <= 2; ++calculation) {
        ASSERT_EQ(page.run(coarse.calculator), Calculator::SUCCESS);
        const std::string log = coarse.log();
        EXPECT_NE(log.find(kept + ".vtu: "), std::string::npos) << log;
        EXPECT_NE(log.find(kept + ".react.0.dat: "), std::string::npos) << log;
        EXPECT_NE(log.find(made), std::string::npos) << log;
        EXPECT_EQ(fileText(prefix + ".vtu"), drawing);
        EXPECT_EQ(fileText(prefix + ".react.0.dat"), table);
        EXPECT_NE(fileText(prefix + ".clamped.txt"), "stale\n") << "in calculation " << calculation;
        std::ofstream((prefix + ".clamped.txt").toStdString()) << "stale\n";
    }
}

// Hostile values in every kind of input: each calculation either succeeds
// with finite reactions or fails with its status and a message; none hands
// NaN or infinity on (the test runs under the sanitizers).
TEST(Calculator, HostileValuesGiveFiniteResultsOrAClearError)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    const double doubles[] = {nan, inf, -inf, 0.0, -1.0, 1e308, -1e308};
    const int ints[] = {0, -1, intMax, intMin};
    using Change = std::function<void(BalconyPage&)>;
    std::vector<std::pair<std::string, Change>> changes;
    for (const double v : doubles) {
        const std::string value = std::to_string(v);
        changes.emplace_back("spring stiffness " + value, [v](BalconyPage& p) { p.parameters.setSpringStiffness(v); });
        changes.emplace_back("rotation stiffness " + value,
            [v](BalconyPage& p) { p.parameters.setRotationStiffness(v); });
        changes.emplace_back("dead weight " + value, [v](BalconyPage& p) { p.load.setDeadWeight(v); });
        changes.emplace_back("live load " + value, [v](BalconyPage& p) { p.load.writeLiveLoad(v); });
        changes.emplace_back("Young's modulus " + value, [v](BalconyPage& p) { p.material.setEModulConcrete(v); });
        changes.emplace_back("interval " + value,
            [v](BalconyPage& p) { p.setIntervals(0, {v, 2000.0 - v}, BoundaryType::MV); });
    }
    for (const int v : ints) {
        const std::string value = std::to_string(v);
        changes.emplace_back("length " + value, [v](BalconyPage& p) { p.rectangle.setLength1(v); });
        changes.emplace_back("width " + value, [v](BalconyPage& p) { p.rectangle.setWidth1(v); });
        changes.emplace_back("thickness " + value, [v](BalconyPage& p) { p.rectangle.setThicknessIn(v); });
        changes.emplace_back("overhang " + value, [v](BalconyPage& p) {
            p.rectangle.setWithExtTop(true);
            p.rectangle.setExtTop(v);
        });
    }
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        BalconyPage page(PageKind::Rectangular);
        change(page);
        CoarseCalculator coarse;
        const MessageCapture messages;
        const int status = page.run(coarse.calculator);
        if (status != Calculator::SUCCESS) {
            EXPECT_FALSE(messages.messages().isEmpty()) << status;
            continue;
        }
        for (const auto* lists : {&page.reactions.positions(), &page.reactions.forces(), &page.reactions.moments()}) {
            for (const std::vector<double>& list : *lists) {
                EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](double x) { return std::isfinite(x); }));
            }
        }
    }
}

// The analysis meshes the slab along its intervals: intervals that do not
// cover their boundary would analyse another slab than the page shows.
TEST(Calculator, IntervalsThatDoNotCoverTheirBoundaryAreRefused)
{
    BalconyPage page(PageKind::Rectangular);
    page.rectangle.setLength1(1);
    fillWithEarlierResults(page);
    CoarseCalculator coarse;
    const MessageCapture messages;
    EXPECT_EQ(page.run(coarse.calculator), Calculator::ERROR_INTERVAL_COVER);
    EXPECT_TRUE(
        messagesContain(messages, "Connector intervals of boundary 0 add up to 2000 mm, the boundary is 1 mm long"))
        << messages.messages().join('\n').toStdString();
    expectEarlierResults(page);

    BalconyPage withinAMillimetre(PageKind::Rectangular);
    withinAMillimetre.setIntervals(0, {1000.0, 1000.5}, BoundaryType::MV);
    EXPECT_EQ(withinAMillimetre.run(coarse.calculator), Calculator::SUCCESS);
}

// An interval that was designed and is then set free carries no connector:
// none of its earlier values stays in the results that the page shows and
// saves.
TEST(Calculator, AnIntervalSetFreeKeepsNoEarlierDesign)
{
    BalconyPage page(PageKind::Loggia);
    CoarseCalculator coarse;
    ASSERT_EQ(page.run(coarse.calculator), Calculator::SUCCESS);
    ASSERT_NE(doublesOf(page.results.getForces(0)).at(1), 0.0);
    page.intervals.setTypes(0, boundaryTypesToVariant({BoundaryType::MV, BoundaryType::FREE}));
    ASSERT_EQ(page.run(coarse.calculator), Calculator::SUCCESS);
    for (const auto* results : {&page.results, &page.resultsRVF}) {
        EXPECT_NE(doublesOf(results->getForces(0)).at(0), 0.0);
        for (const QVariant& values : {results->getForces(0), results->getMoments(0), results->getCapacities(0),
                 results->getMaxMomentsPerRib(0), results->getMaxForcesPerRib(0), results->getReinforcement(0),
                 results->getReinforcementInside(0)})
            EXPECT_EQ(doublesOf(values).at(1), 0.0);
        EXPECT_EQ(intsOf(results->getRibNumbers(0)).at(1), 0);
    }
}

// How each failure of the analysis reaches the page: only a mesh above the
// cell cap reads as a mesh too fine, no other std::length_error, such as that
// of a list that cannot grow.
struct AnalysisFailureCase
{
    const char* name;
    void (*raise)();
    int status;
};

std::ostream& operator<<(std::ostream& out, const AnalysisFailureCase& item) { return out << item.name; }

const AnalysisFailureCase analysisFailureCases[] = {
    {"RigidBodyModes", [] { throw vomra2mr::karvel::shell::RigidBodyModeException(2); },
     Calculator::ERROR_RIGID_BODY - 2},
    {"MeshAboveTheCellCap", [] { throw zeb::fem::MeshTooFineException("more cells than an analysis may have"); },
     Calculator::ERROR_MESH_TOO_FINE},
    {"ListThatCannotGrow", [] { std::vector<double>().reserve(std::vector<double>().max_size() + 1); },
     Calculator::ERROR_SOLVER},
    {"OtherLengthError", [] { throw std::length_error("basic_string::_M_create"); }, Calculator::ERROR_SOLVER},
    {"ShortInterval", [] { throw zeb::fem::SlenderMeshException(0.001, 0.15); }, Calculator::ERROR_SHORT_INTERVAL},
    {"SingularSystem", [] { throw std::runtime_error("singular system"); }, Calculator::ERROR_SOLVER},
};

class AnalysisFailure : public ::testing::TestWithParam<AnalysisFailureCase>
{
};

TEST_P(AnalysisFailure, HasItsOwnStatus)
{
    const MessageCapture messages;
    std::ostringstream log;
    int status = 0;
    try {
        GetParam().raise();
    } catch (const std::exception&) {
        status = analysisFailure(log);
    }
    EXPECT_EQ(status, GetParam().status);
    EXPECT_EQ(log.str().rfind("{CalcFEM} [E] FEM interface ", 0), 0u) << log.str();
}

INSTANTIATE_TEST_SUITE_P(Table, AnalysisFailure, ::testing::ValuesIn(analysisFailureCases),
    [](const auto& info) { return std::string(info.param.name); });

// A debug mesh size too fine for the slab asks for more cells than an
// analysis may have: its own status, so that the page can say what to change.
TEST(Calculator, AMeshAboveTheCellCapHasItsOwnStatus)
{
    BalconyPage page(PageKind::Rectangular);
    fillWithEarlierResults(page);
    CoarseCalculator coarse;
    coarse.calculator.setMeshSize(0.0005);
    const MessageCapture messages;
    EXPECT_EQ(page.run(coarse.calculator), Calculator::ERROR_MESH_TOO_FINE);
    EXPECT_TRUE(messagesContain(messages, "an analysis may have")) << messages.messages().join('\n').toStdString();
    expectEarlierResults(page);
}
