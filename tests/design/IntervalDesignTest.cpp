#include "design/IntervalDesign.h"

#include "MessageCapture.h"
#include "design/Calculator.h"
#include "design/ConnectorResultsContainer.h"
#include "design/DesignSituation.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"
#include "model/VariantConverters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zeb::interface;

namespace {

const double kt = 2.5e8;
const double kr = 1e7;

// One connector interval as the page lays it out (length and rib height in
// mm) with the totals the analysis returns for it (N, N m).
struct Interval
{
    double length;
    BoundaryType type;
    double ribHeight;
    double peakForce;
    double peakMoment;
    double forceIntegral;
    double momentIntegral;
};

// A clamped full-size interval under a moment that one rib cannot carry:
// about 1.6 ribs of 150 mm height.
Interval clamped(double scale = 1.0)
{
    return {1000.0, BoundaryType::MV, 150.0, 10000.0 * scale, -16000.0 * scale, 10000.0 * scale, 16000.0 * scale};
}

template <typename T>
std::vector<T> valuesOf(const QVariant& list);

template <>
std::vector<double> valuesOf(const QVariant& list)
{
    return variantToDoubles(list);
}

template <>
std::vector<int> valuesOf(const QVariant& list)
{
    return variantToInts(list);
}

// Public members: the failure tables spoil them through a reference.
class IntervalDesignTest : public ::testing::Test
{
public:
    IntervalDesignTest()
    {
        geometry.setThicknessIn(200);
        geometry.setThicknessOut(200);
        geometry.setThicknessPlate(200);
        geometry.setConnType(QStringLiteral("PP"));
        material.setEModulConcrete(30000.0);
        material.setYieldStressConcrete(13.33);
        material.setAvgTensileStrengthConcrete(2.2);
        material.setYieldStressSteel(435.0);
        settings.setThickness(80);
        settings.setHeight(200);
        settings.setProfileDist(150);
    }

    // Lays the intervals out along the boundaries, sizes the outputs for
    // them and gives every boundary the reactions of its intervals: per
    // interval three points with the uniform line force and moment that
    // the peaks describe.
    void layOut(const std::vector<std::vector<Interval>>& boundaries)
    {
        const auto count = static_cast<int>(boundaries.size());
        for (QObject* object : std::vector<QObject*>{&container, &reactions, &results, &resultsRVF})
            object->setProperty("numBoundaries", count);
        plate = PlateReactions(static_cast<unsigned>(count));
        further.clear();
        situations = {DesignSituation{}};
        for (unsigned b = 0; b < boundaries.size(); ++b)
            layOutBoundary(b, boundaries[b]);
    }

    // One more design situation whose reactions are those laid out, every
    // force times forceScale and every moment times momentScale.
    PlateReactions& addSituation(int code, double forceScale, double momentScale)
    {
        PlateReactions scaledPlate = plate;
        for (std::size_t b = 0; b < scaledPlate.positions.size(); ++b) {
            scale(scaledPlate.forces[b], forceScale);
            scale(scaledPlate.peakForces[b], forceScale);
            scale(scaledPlate.forceIntegrals[b], std::abs(forceScale));
            scale(scaledPlate.moments[b], momentScale);
            scale(scaledPlate.peakMoments[b], momentScale);
            scale(scaledPlate.momentIntegrals[b], std::abs(momentScale));
            scale(scaledPlate.momentMaxima[b], momentScale);
        }
        situations.push_back(DesignSituation::ofCode(code));
        further.push_back(scaledPlate);
        return further.back();
    }

    // Designs on a slab with a boundary for each of the container's
    // connector boundaries, unless geometricBoundaries says otherwise.
    int run(bool debug = false, int geometricBoundaries = -1)
    {
        const auto slab = static_cast<unsigned>(geometricBoundaries < 0 ? container.numBoundaries()
                                                                        : geometricBoundaries);
        const auto intervals = supportIntervals(slab, container.lengths(), container.types(), container.ribHeights(),
            std::vector<double>(slab, 1000.0), kt, kr, false, log);
        EXPECT_TRUE(intervals.has_value());
        IntervalDesign design(
            {container, *intervals, geometry, material, settings, situations, 0.1, debug},
            {reactions, results, resultsRVF}, log);
        design.checkOutputs(slab);
        std::vector<PlateReactions> plates{plate};
        plates.insert(plates.end(), further.begin(), further.end());
        const int status = design.run(slab, plates);
        plate = plates.front();
        return status;
    }

    RectangularGeometry geometry;
    Material material;
    ConnectorSettings settings;
    ConnectorIntervalsContainer container;
    SupportReactions reactions;
    ConnectorResultsContainer results;
    ConnectorResultsContainer resultsRVF;
    // The reactions of the first design situation and of those added.
    PlateReactions plate{0};
    std::vector<PlateReactions> further;
    std::vector<DesignSituation> situations{DesignSituation{}};
    std::ostringstream log;

private:
    static void scale(std::vector<double>& values, double factor)
    {
        for (double& value : values)
            value *= factor;
    }

    void layOutBoundary(unsigned b, const std::vector<Interval>& intervals)
    {
        std::vector<double> lengths;
        std::vector<BoundaryType> types;
        std::vector<double> ribHeights;
        double start = 0.0;
        for (const Interval& interval : intervals) {
            lengths.push_back(interval.length);
            types.push_back(interval.type);
            ribHeights.push_back(interval.ribHeight);
            const double l = interval.length / 1000.0;
            for (double x : {start, start + l / 2.0, start + l}) {
                plate.positions[b].push_back(x);
                plate.forces[b].push_back(interval.peakForce / l);
                plate.moments[b].push_back(interval.peakMoment / l);
            }
            start += l;
            plate.peakForces[b].push_back(interval.peakForce);
            plate.peakMoments[b].push_back(interval.peakMoment);
            plate.forceIntegrals[b].push_back(interval.forceIntegral);
            plate.momentIntegrals[b].push_back(interval.momentIntegral);
            plate.momentMaxima[b].push_back(interval.peakMoment / l);
        }
        container.setLengths(b, doublesToVariant(lengths));
        container.setTypes(b, boundaryTypesToVariant(types));
        container.setAlts(b, boolsToVariant(std::vector<bool>(intervals.size(), false)));
        container.setRibHeights(b, doublesToVariant(ribHeights));
        for (ConnectorResultsContainer* container : {&results, &resultsRVF}) {
            container->setRibNumbers(b, intsToVariant(std::vector<int>(intervals.size(), 0)));
            container->setCapacities(b, doublesToVariant(std::vector<double>(intervals.size(), 0.0)));
        }
    }
};

void expectValues(const std::vector<double>& got, const std::vector<double>& expected, double tolerance)
{
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], tolerance) << "at " << i;
}

} // namespace

TEST_F(IntervalDesignTest, ShiftsTheMomentsByTheConnectorsEccentricity)
{
    const struct
    {
        bool outside;
        int insulation;
        double eccentricity;
    } cases[] = {{true, 80, 0.1}, {false, 80, 0.18}, {false, 120, 0.22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eccentricity);
        settings.setOutside(c.outside);
        settings.setThickness(c.insulation);
        layOut({{{1000.0, BoundaryType::MV, 150.0, -12000.0, 0.0, 10000.0, 16000.0}}});
        plate.forces[0] = {12000.0, -8000.0, 10000.0};
        plate.moments[0] = {-20000.0, 1e-5, 15000.0};
        ASSERT_EQ(run(), Calculator::SUCCESS);
        const double e = c.eccentricity;
        // Moments grow away from zero by |F| e; one of 1e-5 or less stays.
        expectValues(reactions.positions()[0], {0.0, 500.0, 1000.0}, 1e-9);
        expectValues(reactions.forces()[0], {12.0, -8.0, 10.0}, 1e-12);
        expectValues(reactions.moments()[0], {-20.0 - 12.0 * e, 1e-8, 15.0 + 10.0 * e}, 1e-12);
        // A peak moment of 0 moves upwards.
        EXPECT_NEAR(plate.peakMoments[0][0], 12000.0 * e, 1e-9);
        // The totals carry the signs of the peaks: moment positive, force negative.
        for (const ConnectorResultsContainer* container : {&results, &resultsRVF}) {
            expectValues(valuesOf<double>(container->getMoments(0)), {16000.0 + 10000.0 * e}, 1e-9);
            expectValues(valuesOf<double>(container->getForces(0)), {-10000.0}, 1e-9);
        }
    }
}

TEST_F(IntervalDesignTest, DesignsClampedAndHingedIntervalsOnly)
{
    Interval hinged = clamped();
    hinged.type = BoundaryType::V;
    hinged.length = 500.0;
    const Interval gap{200.0, BoundaryType::FREE, 0.0, 0.0, 0.0, 0.0, 0.0};
    Interval blocked = gap;
    blocked.type = BoundaryType::BLOCKED;
    Interval corner = gap;
    corner.type = BoundaryType::CORNER;
    layOut({{gap, clamped(), blocked, hinged, corner}});

    ASSERT_EQ(run(true), Calculator::SUCCESS);

    // A full element takes at least two ribs; a half one two per rib needed.
    EXPECT_EQ(valuesOf<int>(results.getRibNumbers(0)), (std::vector<int>{0, 2, 0, 4, 0}));
    const std::vector<double> capacities = valuesOf<double>(results.getCapacities(0));
    for (std::size_t j : {0u, 2u, 4u})
        EXPECT_EQ(capacities[j], 0.0) << j;
    for (std::size_t j : {1u, 3u})
        EXPECT_GT(capacities[j], 0.5) << j;
    const std::string text = log.str();
    for (const char* line : {"{CalcFEM} Boundary 0, interval 0/5 is free\n",
             "{CalcFEM} Boundary 0, interval 1/5, connector 1:\n", "{CalcFEM} Boundary 0, interval 2/5 is free\n",
             "{CalcFEM} Boundary 0, interval 3/5, connector 2:\n", "{CalcFEM} Boundary 0, interval 4/5 is free\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(IntervalDesignTest, TheRvfConnectorTakesTwiceTheShear)
{
    // Shear across the joint governs: one and a half ribs for the default
    // connector, three for the doubled shear.
    layOut({{{1000.0, BoundaryType::MV, 150.0, 30000.0, 4000.0, 30000.0, 2000.0}}});
    ASSERT_EQ(run(), Calculator::SUCCESS);
    EXPECT_EQ(valuesOf<int>(results.getRibNumbers(0)), std::vector<int>{2});
    EXPECT_EQ(valuesOf<int>(resultsRVF.getRibNumbers(0)), std::vector<int>{3});
}

TEST_F(IntervalDesignTest, AnIntervalThatNeedsTooManyRibsIsRecordedAsFailed)
{
    // 100 mm hold one rib; the load needs two. Stronger concrete lets the
    // slab take the moment over that short width.
    material.setYieldStressConcrete(28.11);
    Interval narrow = clamped();
    narrow.length = 100.0;
    layOut({{clamped(), narrow}});
    ASSERT_EQ(run(), Calculator::SUCCESS);
    for (const ConnectorResultsContainer* container : {&results, &resultsRVF}) {
        EXPECT_EQ(valuesOf<int>(container->getFailed(0)), std::vector<int>{1});
        EXPECT_GT(valuesOf<double>(container->getCapacities(0))[1], 1.0);
    }
}

TEST_F(IntervalDesignTest, AnUnloadedIntervalNeedsNoRibs)
{
    layOut({{clamped(0.0)}});
    ASSERT_EQ(run(), Calculator::SUCCESS);
    for (const ConnectorResultsContainer* container : {&results, &resultsRVF}) {
        EXPECT_EQ(valuesOf<double>(container->getCapacities(0)), std::vector<double>{0.0});
        EXPECT_EQ(valuesOf<double>(container->getMaxMomentsPerRib(0)), std::vector<double>{0.0});
        EXPECT_EQ(valuesOf<double>(container->getMaxForcesPerRib(0)), std::vector<double>{0.0});
        EXPECT_FALSE(container->hasFailed());
    }
}

// A failure on boundary 1 of three keeps what boundary 0 got and leaves
// nothing of the previous calculation on boundaries 1 and 2.
TEST_F(IntervalDesignTest, AFailureKeepsWhatWasDesignedAndClearsTheRest)
{
    const struct
    {
        const char* name;
        std::function<void(IntervalDesignTest&)> spoil;
        int status;
        bool reactionsOfBoundary1;
        std::string logLine;
    } cases[] = {
        {"reactions that do not fit the intervals", [](IntervalDesignTest& t) { t.plate.peakForces[1].clear(); },
            Calculator::ERROR_STORAGE - 1, false, "{CalcFEM} [E] Error: storages sizes corrupt (1)\n"},
        {"a rib check that fails",
            [](IntervalDesignTest& t) { t.container.setRibHeights(1, doublesToVariant({0.0})); },
            Calculator::ERROR_CAPACITY, true, "{CalcFEM} [E] Error: rib factor negative (-3)\n"},
        {"a slab that cannot take the moment",
            [](IntervalDesignTest& t) { t.plate.momentIntegrals[1][0] = 1e7; }, Calculator::ERROR_CAPACITY, true,
            "{CalcFEM} [E] Error: slab cannot take the connector's moment\n"},
        {"reactions that are not numbers",
            [](IntervalDesignTest& t) { t.plate.momentIntegrals[1][0] = std::numeric_limits<double>::quiet_NaN(); },
            Calculator::ERROR_SOLVER, true, "{CalcFEM} [E] Error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous calculation, with more load, left its rows everywhere.
        layOut({{clamped(1.5)}, {clamped(1.5)}, {clamped(1.5)}});
        ASSERT_EQ(run(), Calculator::SUCCESS);
        layOut({{clamped()}, {clamped()}, {clamped()}});
        for (unsigned b = 0; b < 3; ++b) {
            results.setRibNumbers(b, intsToVariant({3}));
            results.setCapacities(b, doublesToVariant({0.9}));
            reactions.moments()[b] = {-99.0};
        }
        c.spoil(*this);
        log.str({});
        const quarix::test::MessageCapture messages;

        EXPECT_EQ(run(), c.status);
        // Only an unexpected error is worth a warning besides the log.
        EXPECT_EQ(messages.messages().size(), c.status == Calculator::ERROR_SOLVER ? 1 : 0);

        EXPECT_NE(log.str().find(c.logLine), std::string::npos) << log.str();
        EXPECT_EQ(reactions.moments()[0].size(), 3u);
        EXPECT_EQ(reactions.moments()[1].size(), c.reactionsOfBoundary1 ? 3u : 0u);
        EXPECT_TRUE(reactions.moments()[2].empty());
        for (const ConnectorResultsContainer* container : {&results, &resultsRVF}) {
            EXPECT_EQ(valuesOf<int>(container->getRibNumbers(0)), std::vector<int>{2});
            for (unsigned b : {1u, 2u}) {
                EXPECT_EQ(valuesOf<int>(container->getRibNumbers(b)), std::vector<int>{0}) << b;
                EXPECT_EQ(valuesOf<double>(container->getCapacities(b)), std::vector<double>{0.0}) << b;
                EXPECT_EQ(valuesOf<double>(container->getMoments(b)), std::vector<double>{0.0}) << b;
            }
        }
    }
}

TEST_F(IntervalDesignTest, OutputsThatCannotTakeTheResultsAreRefusedBeforehand)
{
    const struct
    {
        const char* name;
        std::function<void(IntervalDesignTest&)> spoil;
        std::string message;
    } cases[] = {
        {"reactions", [](IntervalDesignTest& t) { t.reactions.setNumBoundaries(1); },
            "Support reactions of boundary 1 missing"},
        {"results", [](IntervalDesignTest& t) { t.results.setNumBoundaries(1); },
            "Connector results of boundary 1 missing"},
        {"RVF results",
            [](IntervalDesignTest& t) { t.resultsRVF.setCapacities(1, doublesToVariant({0.0})); },
            "RVF connector results of boundary 1 sized for 1 intervals instead of 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layOut({{clamped()}, {clamped(), clamped()}});
        c.spoil(*this);
        try {
            run();
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// The containers hold the connector boundaries (one on the rectangular
// balcony, four on the loggia), the slab has four or six: intervals on a
// boundary the slab lacks would be left undesigned without a word.
TEST_F(IntervalDesignTest, IntervalsOnABoundaryTheSlabLacksAreRefusedBeforehand)
{
    layOut({{clamped()}, {}, {}, {}, {clamped()}});
    try {
        run(false, 4);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Connector intervals of boundary 4 on a slab of 4 boundaries");
    }
    EXPECT_EQ(valuesOf<int>(results.getRibNumbers(0)), std::vector<int>{0});

    layOut({{clamped()}, {}, {}, {}, {}});
    EXPECT_EQ(run(false, 4), Calculator::SUCCESS);
    EXPECT_EQ(valuesOf<int>(results.getRibNumbers(0)), std::vector<int>{2});
}

namespace {

// Three situations: the moment hogs in two and sags in the third, which
// also gives the force of largest magnitude, upwards. Outside the
// insulation the moments shift by |F| x 0.1 m.
void layOutReversingSituations(IntervalDesignTest& t)
{
    t.settings.setOutside(true);
    t.layOut({{clamped()}});
    t.addSituation(1, -0.4, 0.5);
    t.addSituation(3, -1.3, -0.25);
}

} // namespace

TEST_F(IntervalDesignTest, EachComponentIsDesignedForItsLargestMagnitudeOverTheSituations)
{
    layOutReversingSituations(*this);
    ASSERT_EQ(run(), Calculator::SUCCESS);
    // Moments -(16000 + 1000), -(8000 + 400), +(4000 + 1300); forces 10000, -4000, -13000.
    for (const ConnectorResultsContainer* container : {&results, &resultsRVF}) {
        expectValues(valuesOf<double>(container->getMoments(0)), {-17000.0}, 1e-9);
        expectValues(valuesOf<double>(container->getOtherMoments(0)), {5300.0}, 1e-9);
        EXPECT_EQ(valuesOf<int>(container->getOtherMomentSituations(0)), std::vector<int>{3});
        expectValues(valuesOf<double>(container->getForces(0)), {-13000.0}, 1e-9);
        expectValues(valuesOf<double>(container->getOtherForces(0)), {10000.0}, 1e-9);
        EXPECT_EQ(valuesOf<int>(container->getOtherForceSituations(0)), std::vector<int>{0});
        EXPECT_EQ(container->getHogging(0).toList(), QVariantList{false});
    }
}

TEST_F(IntervalDesignTest, EachPointKeepsBothEndsOfItsValues)
{
    layOutReversingSituations(*this);
    ASSERT_EQ(run(), Calculator::SUCCESS);
    // Per point 10 and -13 kN/m; -17 and 5.3 kNm/m after the shift.
    expectValues(reactions.forces()[0], {-13.0, -13.0, -13.0}, 1e-12);
    expectValues(reactions.otherForces()[0], {10.0, 10.0, 10.0}, 1e-12);
    expectValues(reactions.moments()[0], {-17.0, -17.0, -17.0}, 1e-12);
    expectValues(reactions.otherMoments()[0], {5.3, 5.3, 5.3}, 1e-12);
}

// A bent lower chord needs a hogging moment at every point in every
// situation; a moment of at most 1e-5 N m/m takes no side.
TEST_F(IntervalDesignTest, AnIntervalHogsOnlyWhereNoSituationSags)
{
    const struct
    {
        double largestMoment;
        bool hogging;
    } cases[] = {{-3.0, true}, {0.0, true}, {1e-5, true}, {2e-5, false}, {400.0, false}};
    for (const auto& c : cases) {
        layOut({{clamped()}});
        addSituation(5, 1.0, 0.5).momentMaxima[0][0] = c.largestMoment;
        addSituation(7, 1.0, 0.2);
        ASSERT_EQ(run(), Calculator::SUCCESS);
        EXPECT_EQ(results.getHogging(0).toList(), QVariantList{c.hogging}) << c.largestMoment;
    }
}
