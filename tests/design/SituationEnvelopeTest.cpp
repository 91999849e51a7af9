/*
 * Checks that designing connectors for several load combinations in one go gives the envelope of
 * designing for each combination alone. A slab's unfactored actions are turned into design
 * situations. These are analysed once as load cases with a factor triple per situation, and once
 * per situation with the loads already multiplied by its factors. The reactions of both routes
 * pass through the same Design object setup, whose results are compared boundary by boundary. The
 * comparison relies on the reactions being linear in the loads, and on the plates arriving in the
 * order of the situations.
 */
#include "analysis/SlabFixture.h"
#include "design/Calculator.h"
#include "design/ConnectorResultsContainer.h"
#include "design/DesignSituation.h"
#include "design/IntervalDesign.h"
#include "design/SupportIntervals.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"
#include "model/VariantConverters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace zeb::interface;
namespace fem = zeb::fem;

namespace {

// Translational and rotational spring stiffness that Design::run hands to supportIntervals, which
// turns the interval types back into spring pairs.
const double kt = 2.5e8;
const double kr = 1e7;

// The characteristic loads of a slab as three load cases: the slab's own
// weight, a floor build-up and line loads; a live load; line moments.
struct Actions
{
    // Density, cover load and line loads form the permanent case and share one factor. The live
    // load and the line moments each have a factor of their own. Both vectors hold one value per
    // boundary.
    double density = 2500.0;
    double coverLoad = 1000.0;
    std::vector<double> lineLoads;
    double liveLoad = 0.0;
    std::vector<double> lineMoments;
};

// The input contributes geometry, supports and mesh settings; its own loads are overwritten from
// the actions in combined() and scaled().
struct Slab
{
    std::string name;
    fem::AnalysisInput input;
    Actions actions;
};

// Found by GoogleTest through the namespace of Slab, so that a failing parameter is reported by
// name instead of as raw bytes.
void PrintTo(const Slab& slab, std::ostream* out)
{
    *out << slab.name;
}

// One value per boundary, zero except at index b, which must be below boundaries because the
// access is unchecked.
std::vector<double> onBoundary(std::size_t boundaries, std::size_t b, double value)
{
    std::vector<double> values(boundaries, 0.0);
    values[b] = value;
    return values;
}

// The balcony kinds of the analysis tests (clamped and hinged intervals,
// an overhang, a column, a line load) under actions that act against each
// other: line moments that lift the supported edges, a live load, both, or
// neither.
std::vector<Slab> slabs()
{
    std::vector<Slab> table;
    for (const fem::test::BalconyKind& kind : fem::test::balconyKinds()) {
        const std::size_t n = kind.input.springs.size();
        // The boundary that carries the line moment. A kind with other than four boundaries must
        // have more than three for index 3 to exist.
        const std::size_t front = n == 4 ? 2 : 3;
        Actions actions;
        actions.lineLoads = kind.input.lineLoads;
        actions.liveLoad = 3000.0;
        actions.lineMoments = onBoundary(n, front, 12000.0);
        table.push_back({kind.name + "_moments_against", kind.input, actions});
        // These kinds also run with loads taken away step by step, so situationsOf() sees live
        // load and moments, then live load alone, then neither. Each copy starts from the one
        // before, which keeps the line loads the same in all three.
        if (kind.name == "rectangle" || kind.name == "outer_corner") {
            Actions liveOnly = actions;
            liveOnly.lineMoments.assign(n, 0.0);
            table.push_back({kind.name + "_live_load_only", kind.input, liveOnly});
            Actions noVariable = liveOnly;
            noVariable.liveLoad = 0.0;
            table.push_back({kind.name + "_no_variable_load", kind.input, noVariable});
        }
    }
    // A copy, because push_back below may move the table's elements. The literal 4 and index 2
    // rely on the first kind being the rectangle with four boundaries. The live load of 3000 is
    // kept from the copied entry, and the moment has the opposite sign to the 12000 used above.
    Slab line = table.front();
    line.name = "rectangle_line_load_and_moment_on_one_edge";
    line.actions.lineLoads = onBoundary(4, 2, 4000.0);
    line.actions.lineMoments = onBoundary(4, 2, -9000.0);
    table.push_back(line);
    return table;
}

// Only whether a live load or a moment is present matters here, not its size or sign: one nonzero
// entry among the boundaries is enough to set the flag.
std::vector<DesignSituation> situationsOf(const Actions& actions)
{
    bool moments = false;
    for (const double moment : actions.lineMoments)
        moments = moments || moment != 0.0;
    return designSituations(actions.liveLoad != 0.0, moments);
}

// The input with the actions as three load cases weighed by each situation.
fem::AnalysisInput combined(const Slab& slab, const std::vector<DesignSituation>& situations)
{
    fem::AnalysisInput input = slab.input;
    const std::size_t n = input.springs.size();
    input.density = slab.actions.density;
    input.surfaceLoad = slab.actions.coverLoad;
    input.lineLoads = slab.actions.lineLoads;
    // Cleared so that no moment of the analysis input ends up in the permanent case; the moments
    // enter through the last load case only.
    input.lineMoments.assign(n, 0.0);
    // Each further case lists density, surface load, line loads and line moments. The order, live
    // load and then moments, must match the second and third factor of the triples pushed below,
    // while the first factor belongs to the loads set directly on the input.
    input.furtherLoadCases = {{0.0, slab.actions.liveLoad, std::vector<double>(n, 0.0), std::vector<double>(n, 0.0)},
        {0.0, 0.0, std::vector<double>(n, 0.0), slab.actions.lineMoments}};
    for (const DesignSituation& situation : situations)
        input.situations.push_back(
            {situation.permanentFactor(), situation.liveLoadFactor(), situation.lineMomentFactor()});
    return input;
}

// One situation analysed on its own: every load scaled by its factor.
fem::AnalysisInput scaled(const Slab& slab, const DesignSituation& situation)
{
    fem::AnalysisInput input = slab.input;
    const double g = situation.permanentFactor();
    input.density = g * slab.actions.density;
    // Two actions fall together in one surface load here. With factors of, say, 1.2 and 1.5, a
    // cover load of 1000 and a live load of 3000 give 1200 + 4500 = 5700.
    input.surfaceLoad = g * slab.actions.coverLoad + situation.liveLoadFactor() * slab.actions.liveLoad;
    // The loop runs over the input's line loads, so its line moments and both lists of the actions
    // need at least as many entries.
    for (std::size_t b = 0; b < input.lineLoads.size(); ++b) {
        input.lineLoads[b] = g * slab.actions.lineLoads[b];
        input.lineMoments[b] = situation.lineMomentFactor() * slab.actions.lineMoments[b];
    }
    return input;
}

// Reverses the mapping from type to spring pair. The translational spring is tested first, so an
// interval without it counts as FREE whatever its rotational stiffness. The comparisons are exact
// because a missing spring is stored as plain zero.
BoundaryType typeOf(const fem::SpringPair& spring)
{
    if (std::get<0>(spring) == 0.0)
        return BoundaryType::FREE;
    return std::get<1>(spring) == 0.0 ? BoundaryType::V : BoundaryType::MV;
}

// The page's objects for the slab's connector boundaries, designed from the
// reactions of the given situations.
struct Design
{
    // Fills the objects with one entry per spring of each boundary, so that the lists of lengths,
    // types, rib heights and results all agree in size.
    explicit Design(const fem::AnalysisInput& input)
    {
        geometry.setThicknessIn(200);
        geometry.setThicknessOut(200);
        geometry.setThicknessPlate(200);
        geometry.setConnType(QStringLiteral("PP"));
        material.setEModulConcrete(30000.0);
        material.setYieldStressConcrete(13.33);
        material.setAvgTensileStrengthConcrete(2.2);
        material.setYieldStressSteel(435.0);
        settings.setOutside(true);
        settings.setThickness(80);
        settings.setHeight(200);
        settings.setProfileDist(150);
        const auto n = static_cast<int>(input.springs.size());
        // The objects are of different classes, so the count is set by property name through their
        // common QObject base. A mistyped name would not fail to compile; it would merely create a
        // dynamic property.
        for (QObject* object : std::vector<QObject*>{&container, &reactions, &results, &resultsRVF})
            object->setProperty("numBoundaries", n);
        for (int b = 0; b < n; ++b) {
            const auto& springs = input.springs[static_cast<std::size_t>(b)];
            std::vector<double> lengths;
            std::vector<BoundaryType> types;
            for (std::size_t j = 0; j < springs.size(); ++j) {
                // The container holds lengths a thousand times those of the analysis input;
                // supportIntervals divides by 1000 again.
                lengths.push_back(1000.0 * input.intervalLengths[static_cast<std::size_t>(b)][j]);
                types.push_back(typeOf(springs[j]));
            }
            // Summed from the input's lengths, not from the list built above, which has no entry
            // for a boundary without springs. For such a boundary supportIntervals takes this
            // total as its single length.
            double total = 0.0;
            for (const double length : input.intervalLengths[static_cast<std::size_t>(b)])
                total += 1000.0 * length;
            boundaryLengths.push_back(total);
            container.setLengths(b, doublesToVariant(lengths));
            container.setTypes(b, boundaryTypesToVariant(types));
            container.setAlts(b, boolsToVariant(std::vector<bool>(lengths.size(), false)));
            container.setRibHeights(b, doublesToVariant(std::vector<double>(lengths.size(), 150.0)));
            // Both result containers start with a zero per interval.
            for (ConnectorResultsContainer* c : {&results, &resultsRVF}) {
                c->setRibNumbers(b, intsToVariant(std::vector<int>(lengths.size(), 0)));
                c->setCapacities(b, doublesToVariant(std::vector<double>(lengths.size(), 0.0)));
            }
        }
    }

    // Designs every interval from the given reactions and returns the calculator's status. The
    // plates must correspond one to one, and in order, to the situations; the outcome is left in
    // the member objects, where the test reads it.
    int run(std::vector<fem::ReactionLists>& plates, const std::vector<DesignSituation>& situations)
    {
        const auto n = static_cast<unsigned>(boundaryLengths.size());
        const auto intervals = supportIntervals(
            n, container.lengths(), container.types(), container.ribHeights(), boundaryLengths, kt, kr, false, log);
        EXPECT_TRUE(intervals.has_value());
        IntervalDesign design({container, *intervals, geometry, material, settings, situations, 0.1, false},
            {reactions, results, resultsRVF}, log);
        design.checkOutputs(n);
        return design.run(n, plates);
    }

    RectangularGeometry geometry;
    Material material;
    ConnectorSettings settings;
    ConnectorIntervalsContainer container;
    SupportReactions reactions;
    ConnectorResultsContainer results;
    ConnectorResultsContainer resultsRVF;
    std::vector<double> boundaryLengths;
    std::ostringstream log;
};

// Runs the analysis with its console output captured and discarded and its log dropped, and
// returns the reaction lists, one plate per situation for a combined input.
std::vector<fem::ReactionLists> analysed(const fem::AnalysisInput& input)
{
    std::vector<fem::ReactionLists> plates;
    std::ostringstream log;
    fem::test::StdoutCapture stdoutCapture;
    fem::analyse(input, plates, log);
    stdoutCapture.text();
    return plates;
}

// The tolerance is relative for large values and absolute below one: an expected 5000 allows 5e-6,
// an expected 0.2 allows 1e-9. This keeps values near zero from demanding an exact match.
void expectNear(double value, double expected, const std::string& what)
{
    EXPECT_NEAR(value, expected, 1e-9 * std::max(1.0, std::abs(expected))) << what;
}

// Parameterised by slab, so each slab of the table is reported as a test of its own.
class SituationEnvelope : public testing::TestWithParam<Slab>
{
};

// Designed with the three load cases combined, each interval's moment and
// force are those of largest magnitude over the situations analysed one by
// one with the loads scaled, the other end the opposite end of their range,
// and the reactions at each point span the same range.
TEST_P(SituationEnvelope, EachIntervalIsDesignedForTheLargestMagnitudeOfItsSituations)
{
    const Slab& slab = GetParam();
    const std::vector<DesignSituation> situations = situationsOf(slab.actions);
    Design all(slab.input);
    std::vector<fem::ReactionLists> plates = analysed(combined(slab, situations));
    // Checked before the design, which pairs plates with situations by index.
    ASSERT_EQ(plates.size(), situations.size());
    ASSERT_EQ(all.run(plates, situations), Calculator::SUCCESS) << all.log.str();

    // Held by pointer because the QObject members make Design neither copyable nor movable.
    std::vector<std::unique_ptr<Design>> single;
    for (const DesignSituation& situation : situations) {
        // A fresh object per situation, since run() leaves its results in the members and a later
        // run on the same one would replace what the comparison needs.
        single.push_back(std::make_unique<Design>(slab.input));
        std::vector<fem::ReactionLists> own = analysed(scaled(slab, situation));
        ASSERT_EQ(single.back()->run(own, {situation}), Calculator::SUCCESS) << single.back()->log.str();
    }
    for (int b = 0; b < all.results.numBoundaries(); ++b) {
        const auto ub = static_cast<unsigned>(b);
        // Pointers to the getters let one loop check moments and forces alike, both the results
        // per interval and the reactions per point.
        const struct
        {
            const char* name;
            QVariant (ConnectorResultsContainer::*designed)(uint) const;
            QVariant (ConnectorResultsContainer::*other)(uint) const;
            const SupportReactions::Lists& (SupportReactions::*points)() const;
            const SupportReactions::Lists& (SupportReactions::*otherPoints)() const;
        } components[] = {
            {"moment", &ConnectorResultsContainer::getMoments, &ConnectorResultsContainer::getOtherMoments,
                &SupportReactions::moments, &SupportReactions::otherMoments},
            {"force", &ConnectorResultsContainer::getForces, &ConnectorResultsContainer::getOtherForces,
                &SupportReactions::forces, &SupportReactions::otherForces},
        };
        for (const auto& component : components) {
            const std::vector<double> designed = variantToDoubles((all.results.*component.designed)(ub));
            const std::vector<double> other = variantToDoubles((all.results.*component.other)(ub));
            for (std::size_t j = 0; j < designed.size(); ++j) {
                double largest = 0.0;
                double lowest = 0.0;
                double highest = 0.0;
                for (std::size_t s = 0; s < single.size(); ++s) {
                    const double value = variantToDoubles((single[s]->results.*component.designed)(ub))[j];
                    // The strict comparison lets the earlier situation win a tie: 8 followed by -8
                    // keeps 8.
                    if (std::abs(value) > std::abs(largest))
                        largest = value;
                    // The first situation sets both ends. Starting from zero would wrongly include
                    // zero in a range such as -5 to -2.
                    lowest = s == 0 ? value : std::min(lowest, value);
                    highest = s == 0 ? value : std::max(highest, value);
                }
                const std::string what = std::string(component.name) + " of interval " + std::to_string(j)
                                         + " of boundary " + std::to_string(b);
                expectNear(designed[j], largest, what);
                // The other end is whichever end of the range was not designed for. Values -5, 2
                // and 3 give -5 with other end 3; values 4 and -1 give 4 with other end -1. With a
                // single situation both are the same value.
                expectNear(other[j], largest == highest ? lowest : highest, what + ", other end");
            }
            const auto& points = (all.reactions.*component.points)()[ub];
            const auto& otherPoints = (all.reactions.*component.otherPoints)()[ub];
            for (std::size_t k = 0; k < points.size(); ++k) {
                double lowest = 0.0;
                double highest = 0.0;
                for (std::size_t s = 0; s < single.size(); ++s) {
                    const double value = (single[s]->reactions.*component.points)()[ub][k];
                    lowest = s == 0 ? value : std::min(lowest, value);
                    highest = s == 0 ? value : std::max(highest, value);
                }
                const std::string what = std::string(component.name) + " at point " + std::to_string(k)
                                         + " of boundary " + std::to_string(b);
                // Which list holds which end is left open for points, so the pair is sorted first:
                // 3 and -5 must match a range from -5 to 3.
                expectNear(std::min(points[k], otherPoints[k]), lowest, what);
                expectNear(std::max(points[k], otherPoints[k]), highest, what);
            }
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which binds the names given in slabs().
INSTANTIATE_TEST_SUITE_P(Slabs, SituationEnvelope, testing::ValuesIn(slabs()),
    [](const testing::TestParamInfo<Slab>& info) { return info.param.name; });

} // namespace
