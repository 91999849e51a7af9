/*
 * Designs connectors for the supported intervals of a slab from plate reactions given once per
 * design situation. For one boundary after another, the reactions are checked against the interval
 * count, logged, oriented, shifted by the connector's eccentricity and stored; only then are the
 * intervals designed one by one from the envelope over the situations. The shift changes the
 * caller's plates in place, so a set of reactions can go through run only once. A failure ends the
 * run at its boundary, and clearFrom empties what follows before the status is returned.
 */
#include "design/IntervalDesign.h"

#include "design/CalculationLog.h"
#include "design/CalculatorStatus.h"
#include "design/LoadCombination.h"
#include "design/SlabReinforcement.h"
#include "model/BalconyGeometry.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"
#include "model/SupportReactions.h"
#include "model/VariantConverters.h"
#include "sections/Units.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zeb::interface {
namespace {

const Units& units()
{
    return *Units::instance();
}

// The list comes by value, so the caller's list, such as the plate positions in storeReactions,
// keeps its SI values.
std::vector<double> scaled(std::vector<double> values, double factor)
{
    for (double& value : values)
        value *= factor;
    return values;
}

// A load divided by its rib factor: the resistance of one rib in that
// direction; 0 when the load has no share in it (factor 0).
double perRib(double load, double factor)
{
    return factor != 0.0 ? load / factor : 0.0;
}

// Moments of at most this magnitude (N m/m) count as none: they are neither
// shifted nor take a side between hogging and sagging.
constexpr double negligibleMoment = 1e-5;

// A signed value of the interval whose magnitude is the integral and whose
// sign is that of its peak.
double signedLoad(double integral, double peak)
{
    // An integral of 12 with a peak of -3 gives -12; a peak of 0 leaves the integral positive.
    return peak < 0.0 ? -integral : integral;
}

// Adds |force| x e to the moment, away from zero.
double shifted(double moment, double force, double e)
{
    // A moment of exactly 0 moves to the positive side. A moment of -10 with a force of 4 and e =
    // 0.05 becomes -10.2, whatever the sign of the force.
    return moment < 0.0 ? moment - std::abs(force) * e : moment + std::abs(force) * e;
}

// Sets the results of the intervals of boundary b from index from on to 0.
void clearResults(ConnectorResultsContainer& results, unsigned b, std::size_t from)
{
    // A container with fewer boundaries has nothing to clear here, so clearFrom need not check the
    // boundary number itself.
    if (b >= static_cast<unsigned>(results.numBoundaries()))
        return;
    // Both lists are copied before resizeIntervals cuts the boundary to its first intervals, then
    // written back at full length with zeros at the end, so that they keep the length
    // checkResultsFit asks for. With from = 2, rib numbers 3, 4, 5, 6 become 3, 4, 0, 0.
    std::vector<int> ribs = variantToInts(results.getRibNumbers(b));
    std::vector<double> capacities = variantToDoubles(results.getCapacities(b));
    std::fill(ribs.begin() + std::min(from, ribs.size()), ribs.end(), 0);
    std::fill(capacities.begin() + std::min(from, capacities.size()), capacities.end(), 0.0);
    results.resizeIntervals(b, std::min(from, ribs.size()));
    results.setRibNumbers(b, intsToVariant(ribs));
    results.setCapacities(b, doublesToVariant(capacities));
}

void checkResultsFit(const ConnectorResultsContainer& results, const char* name, unsigned b, std::size_t n)
{
    const std::string which = std::string(name) + " of boundary " + std::to_string(b);
    if (b >= static_cast<unsigned>(results.numBoundaries()))
        throw std::invalid_argument(which + " missing");
    const std::size_t ribs = variantToInts(results.getRibNumbers(b)).size();
    const std::size_t capacities = variantToDoubles(results.getCapacities(b)).size();
    if (ribs != n || capacities != n)
        throw std::invalid_argument(which + " sized for " + std::to_string(std::min(ribs, capacities))
                                    + " intervals instead of " + std::to_string(n));
}

} // namespace

// Inputs and Outputs hold references, and the copies kept here refer to the same objects, which
// must outlive this one. With the outside setting the eccentricity is the base alone; otherwise
// the thickness is added in metres: a base of 0.03 m and a thickness of 80 mm give 0.11 m.
IntervalDesign::IntervalDesign(const Inputs& inputs, const Outputs& outputs, std::ostream& log)
    : m_in(inputs), m_out(outputs), m_log(log),
      m_eccentricity(inputs.momentShiftBase
                     + (inputs.settings.outside() ? 0.0 : inputs.settings.thickness() * units().length.toSI))
{
}

std::size_t IntervalDesign::intervalCount(unsigned b) const
{
    // The list of types may be shorter than the slab's boundary count; a boundary past its end
    // counts as one without intervals, and run skips it.
    return b < m_in.intervals.types.size() ? m_in.intervals.types[b].size() : 0;
}

void IntervalDesign::checkOutputs(unsigned geometricBoundaries) const
{
    const auto& lengths = m_in.container.lengths();
    const auto connectorBoundaries = static_cast<unsigned>(lengths.size());
    for (unsigned b = 0; b < connectorBoundaries; ++b) {
        if (lengths[b].empty())
            continue;
        // This test comes before the interval count is looked at, so lengths on a boundary the
        // slab does not have are refused even if the support intervals list none for it.
        if (b >= geometricBoundaries)
            throw std::invalid_argument("Connector intervals of boundary " + std::to_string(b) + " on a slab of "
                                        + std::to_string(geometricBoundaries) + " boundaries");
        const std::size_t n = intervalCount(b);
        if (n == 0)
            continue;
        if (b >= static_cast<unsigned>(m_out.reactions.numBoundaries()))
            throw std::invalid_argument("Support reactions of boundary " + std::to_string(b) + " missing");
        checkResultsFit(m_out.results, "Connector results", b, n);
        checkResultsFit(m_out.resultsRVF, "RVF connector results", b, n);
    }
}

int IntervalDesign::run(unsigned geometricBoundaries, std::vector<PlateReactions>& plates)
{
    // Plates and situations are paired by index: logReactions and envelope look up m_in.situations
    // with the index of a plate. At least one plate is needed, because storeReactions reads the
    // first.
    if (plates.size() != m_in.situations.size() || plates.empty())
        throw std::invalid_argument("Reactions of " + std::to_string(plates.size()) + " design situations for "
                                    + std::to_string(m_in.situations.size()));
    m_out.results.clearFailed();
    m_out.resultsRVF.clearFailed();
    for (unsigned b = 0; b < geometricBoundaries; ++b) {
        if (intervalCount(b) == 0)
            continue;
        int status = CalculatorStatus::SUCCESS;
        try {
            status = designBoundary(b, plates);
        } catch (const std::exception& error) {
            // Exceptions of a single interval are caught in designBoundary. One that arrives here
            // came from the work on the whole boundary, so its reactions may be missing or half
            // prepared and are cleared along with all its results.
            clearFrom(b, 0, true);
            status = failure(error);
        }
        // Later boundaries are not tried: clearFrom has already emptied them, and designing them
        // would leave results after a gap.
        if (status != CalculatorStatus::SUCCESS)
            return status;
    }
    return CalculatorStatus::SUCCESS;
}

int IntervalDesign::designBoundary(unsigned b, std::vector<PlateReactions>& plates)
{
    const std::size_t n = intervalCount(b);
    // All plates are checked before the first is changed or stored. The steps below index the
    // lists without bounds checks and rely on this. A plate with no entry at all for the boundary
    // makes storagesFit throw, which run reports as ERROR_SOLVER.
    for (const PlateReactions& plate : plates) {
        if (!storagesFit(b, n, plate)) {
            calcLine(m_log) << "[E] Error: storages sizes corrupt (" << n << ")\n";
            clearFrom(b, 0, true);
            return CalculatorStatus::ERROR_STORAGE - static_cast<int>(n);
        }
    }
    // Logged before the orientation and the shift, so the log shows the reactions as the analysis
    // gave them.
    logReactions(b, plates);
    // The shift is symmetric about zero, so the order of these two steps matters only for a peak
    // of 0: oriented first, it ends positive whichever way the boundary runs.
    for (PlateReactions& plate : plates) {
        orientPeakMoments(b, plate);
        shiftMoments(b, plate);
    }
    storeReactions(b, plates);
    if (m_in.debug)
        logValues("Scaled Reactions (", ") m=[ ", m_out.reactions.moments()[b]);
    // Numbers the supported intervals of this boundary for the debug log; free intervals do not
    // count, and the next boundary starts again at 1.
    int connector = 0;
    for (std::size_t j = 0; j < n; ++j) {
        int status = CalculatorStatus::SUCCESS;
        try {
            status = designInterval(b, j, n, connector, plates);
        } catch (const std::exception& error) {
            status = failure(error);
        }
        if (status != CalculatorStatus::SUCCESS) {
            // The boundary's reactions and the results of intervals 0 to j - 1 stay. Interval j is
            // cleared too, as an exception may have come after its first result was written.
            clearFrom(b, j, false);
            return status;
        }
    }
    return CalculatorStatus::SUCCESS;
}

int IntervalDesign::failure(const std::exception& error)
{
    calcLine(m_log) << "[E] Error: " << error.what() << "\n";
    qWarning().noquote() << "Interval design failed:" << error.what();
    return CalculatorStatus::ERROR_SOLVER;
}

// Two lengths have to agree: five lists hold one value per interval, while moments and forces hold
// one per point of the diagram. With 3 intervals and 40 points, the five must have 3 entries and
// the other two 40.
bool IntervalDesign::storagesFit(unsigned b, std::size_t n, const PlateReactions& plate) const
{
    const std::size_t points = plate.positions.at(b).size();
    return plate.peakMoments.at(b).size() == n && plate.peakForces.at(b).size() == n
           && plate.momentIntegrals.at(b).size() == n && plate.forceIntegrals.at(b).size() == n
           && plate.momentMaxima.at(b).size() == n
           && plate.moments.at(b).size() == points && plate.forces.at(b).size() == points;
}

void IntervalDesign::logValues(const char* label, const char* closing, const std::vector<double>& values)
{
    calcLine(m_log) << label << values.size() << closing;
    for (double value : values)
        m_log << value << " ";
    m_log << "]\n";
}

void IntervalDesign::logReactions(unsigned b, const std::vector<PlateReactions>& plates)
{
    for (std::size_t s = 0; s < plates.size(); ++s) {
        if (plates.size() > 1) {
            const DesignSituation& situation = m_in.situations[s];
            calcLine(m_log) << "Design situation " << situation.code() << ": gammaG=" << situation.permanentFactor()
                            << ", gammaQ=" << situation.liveLoadFactor()
                            << ", gammaM=" << situation.lineMomentFactor() << "\n";
        }
        logValues("Max Moments (", ") Mmax=[ ", plates[s].peakMoments[b]);
        logValues("Real Reactions (", ") m=[ ", plates[s].moments[b]);
        logValues("Real Reactions (", ") q=[ ", plates[s].forces[b]);
    }
}

// A moment about the boundary turns with the direction in which the boundary
// runs: the analysis negated the moments of a re-sorted boundary, so that
// every boundary shows hogging as negative, but not their peaks, whose signs
// the interval results take. Negated alike, a mirrored boundary's results
// equal those of its mirror image, with the sign of its own diagram.
void IntervalDesign::orientPeakMoments(unsigned b, PlateReactions& plate) const
{
    // A boundary past the end of the list of flags counts as not re-sorted.
    if (b >= plate.resorted.size() || !plate.resorted[b])
        return;
    for (double& peak : plate.peakMoments[b])
        peak = -peak;
}

void IntervalDesign::shiftMoments(unsigned b, PlateReactions& plate) const
{
    std::vector<double>& moments = plate.moments[b];
    for (std::size_t k = 0; k < moments.size(); ++k) {
        // A point without a moment keeps it that way even where it carries a force; shifting it
        // would put a moment of |force| x e into the diagram.
        if (std::abs(moments[k]) > negligibleMoment)
            moments[k] = shifted(moments[k], plate.forces[b][k], m_eccentricity);
    }
    // The integrals are magnitudes, so their shift is always added, and envelope gives them the
    // sign of the shifted peak: a moment integral of 12 with a force integral of 30 and an
    // eccentricity of 0.1 becomes 15. momentMaxima stay unshifted, and envelope tests them as they
    // are.
    for (std::size_t j = 0; j < plate.peakMoments[b].size(); ++j) {
        plate.peakMoments[b][j] = shifted(plate.peakMoments[b][j], plate.peakForces[b][j], m_eccentricity);
        plate.momentIntegrals[b][j] += std::abs(plate.forceIntegrals[b][j]) * m_eccentricity;
    }
}

// The forces keep the sign of the interval results on every boundary: the
// analysis negated those of a re-sorted boundary, yet a vertical reaction
// does not change with the direction in which its boundary runs. Each point
// keeps the value of largest magnitude over the situations and, beside it,
// the other end of its range.
void IntervalDesign::storeReactions(unsigned b, const std::vector<PlateReactions>& plates)
{
    // The positions and the re-sorted flag of the first plate stand for all of them. Every
    // situation must therefore have the same points in the same order, as the loop below reads the
    // other plates with the first one's indices.
    const PlateReactions& first = plates.front();
    const bool resorted = b < first.resorted.size() && first.resorted[b];
    std::vector<double> forces;
    std::vector<double> otherForces;
    std::vector<double> moments;
    std::vector<double> otherMoments;
    // Pairs each component with its two result lists, so that one loop serves forces and moments.
    // The lists are held by reference and moved away at the end; components must not be used after
    // that.
    const struct
    {
        PlateReactions::Lists PlateReactions::*list;
        std::vector<double>& kept;
        std::vector<double>& other;
        double factor;
    } components[] = {
        {&PlateReactions::forces, forces, otherForces, (resorted ? -1.0 : 1.0) * units().force.fromSI},
        {&PlateReactions::moments, moments, otherMoments, units().moment.fromSI},
    };
    for (const auto& component : components) {
        const std::size_t points = (first.*component.list)[b].size();
        component.kept.assign(points, 0.0);
        component.other.assign(points, 0.0);
        std::vector<double> values(plates.size());
        for (std::size_t k = 0; k < points; ++k) {
            for (std::size_t s = 0; s < plates.size(); ++s)
                values[s] = (plates[s].*component.list)[b][k] * component.factor;
            // The ends are indices into the situations, picked separately for each point, so
            // neighbouring points may come from different situations. Values of 12, 8 and -5 keep
            // 12 and record -5.
            const LoadCombination::Ends ends = LoadCombination::ends(values);
            component.kept[k] = values[ends.kept];
            component.other[k] = values[ends.other];
        }
    }
    m_out.reactions.setBoundary(b, scaled(first.positions[b], units().length.fromSI), std::move(forces),
        std::move(moments), std::move(otherForces), std::move(otherMoments));
}

// Each component on its own: its value of largest magnitude over the
// situations is designed for, the other end of its range is recorded. The
// moment hogs only where no situation sags at any point of the interval.
IntervalDesign::Envelope IntervalDesign::envelope(
    unsigned b, std::size_t j, const std::vector<PlateReactions>& plates) const
{
    std::vector<double> moments;
    std::vector<double> forces;
    bool hogging = true;
    for (const PlateReactions& plate : plates) {
        moments.push_back(signedLoad(plate.momentIntegrals[b][j], plate.peakMoments[b][j]));
        forces.push_back(signedLoad(plate.forceIntegrals[b][j], plate.peakForces[b][j]));
        // One situation with a maximum above the threshold is enough to clear the flag for the
        // whole interval.
        hogging = hogging && plate.momentMaxima[b][j] <= negligibleMoment;
    }
    const LoadCombination::Ends momentEnds = LoadCombination::ends(moments);
    const LoadCombination::Ends forceEnds = LoadCombination::ends(forces);
    Envelope design{};
    design.moment = moments[momentEnds.kept];
    design.force = forces[forceEnds.kept];
    // The two indices can differ: the design moment and the design force then come from different
    // situations and need not occur together.
    design.momentSituation = momentEnds.kept;
    design.forceSituation = forceEnds.kept;
    design.other.moment = moments[momentEnds.other];
    // The code is stored rather than the index, because the position of a situation in the list
    // depends on which variable actions the slab carries.
    design.other.momentSituation = m_in.situations[momentEnds.other].code();
    design.other.force = forces[forceEnds.other];
    design.other.forceSituation = m_in.situations[forceEnds.other].code();
    // This is the moment that acts together with the other force, not the other end of the
    // moments. With moments -20, -8, 5 and forces 15, -3, 10, the other moment is 5, the other
    // force is -3 and forceMoment is -8.
    design.other.forceMoment = moments[forceEnds.other];
    design.other.hogging = hogging;
    return design;
}

IntervalDesign::IntervalLoad IntervalDesign::intervalLoad(unsigned b, std::size_t j, const Envelope& design) const
{
    // The lever is the thickness alone, whatever the outside setting; the base eccentricity is
    // already in the moments through shiftMoments.
    const double lever = m_in.settings.thickness() * units().length.toSI;
    return {RibCheckLoad(design.force, design.moment, lever), m_in.intervals.ribHeights.at(b).at(j),
        m_in.intervals.lengths.at(b).at(j)};
}

int IntervalDesign::designInterval(
    unsigned b, std::size_t j, std::size_t n, int& connector, const std::vector<PlateReactions>& plates)
{
    const BoundaryType type = m_in.intervals.types.at(b).at(j);
    // Only clamped and hinged intervals get a connector. Any other type is marked free in both
    // containers, so that the two stay in step, and counts as a success.
    if (type != BoundaryType::MV && type != BoundaryType::V) {
        if (m_in.debug)
            calcLine(m_log) << "Boundary " << b << ", interval " << j << "/" << n << " is free\n";
        m_out.results.setFree(b, static_cast<unsigned>(j));
        m_out.resultsRVF.setFree(b, static_cast<unsigned>(j));
        return CalculatorStatus::SUCCESS;
    }
    const Envelope design = envelope(b, j, plates);
    const IntervalLoad load = intervalLoad(b, j, design);
    // One choice, made for this rib height, serves both variants; they differ only in the moment
    // and shear force passed to ribFactors.
    const ConnectorChoice choice(load.hrib, m_in.settings.twelve(), m_log);
    ++connector;
    if (m_in.debug) {
        calcLine(m_log) << "Boundary " << b << ", interval " << j << "/" << n << ", connector " << connector
                        << ":\n";
        calcLine(m_log) << "  - Load: Q = " << load.Q << ", M = " << load.M << ", Qeff = " << load.Q
                        << ", Meff = " << load.Meff << ", Q_RVF_eff = " << load.QRVF << ", M_RVF_eff = " << load.MRVF
                        << ", hrib = " << load.hrib << ", lever = " << load.lever << "\n";
    }
    calcLine(m_log) << "  - Determine rib-factor for default connector\n";
    const ConnectorChoice::RibFactors rf = choice.ribFactors(load.Meff, load.Q, m_log);
    // Both variants must pass this test and the reinforcement below before anything is written, so
    // an interval that fails on capacity gets no result in either container.
    if (!ribFactorsFit(rf, ""))
        return CalculatorStatus::ERROR_CAPACITY;
    calcLine(m_log) << "  - Determine rib-factor for RVF connector\n";
    const ConnectorChoice::RibFactors rfF = choice.ribFactors(load.MRVF, load.QRVF, m_log);
    if (!ribFactorsFit(rfF, " for RVF"))
        return CalculatorStatus::ERROR_CAPACITY;
    calcLine(m_log) << "  - Results:\n";
    Reinforcement areas{};
    Reinforcement areasRVF{};
    // Only runtime errors mean that the slab cannot take the moment. Others, such as
    // std::invalid_argument, which is a logic error, pass on to designBoundary and end as
    // ERROR_SOLVER.
    try {
        areas = reinforcement(load.Meff, load, "");
        areasRVF = reinforcement(load.MRVF, load, "RVF ");
    } catch (const std::runtime_error&) {
        calcLine(m_log) << "[E] Error: slab cannot take the connector's moment\n";
        return CalculatorStatus::ERROR_CAPACITY;
    }
    const double moment = design.moment;
    const double force = design.force;
    const ConnectorSettings* settings = &m_in.settings;

    calcLine(m_log) << "      apply rib-factor RVx: ";
    // The resistances of one rib come from the load M and Q, not from the effective values that
    // ribFactors was given: an M of 60 with a factor of 3 gives 20 per rib. The RVF call below
    // does the same with its own factors.
    const double capacity = m_out.results.setResult(b, static_cast<unsigned>(j), load.length, rf.eta,
        perRib(load.M, rf.etaM), perRib(load.Q, rf.etaV), moment, force, areas.outside, areas.inside, settings, m_log);
    m_log << "\n";
    calcLine(m_log) << "      apply rib-factor RVF: ";
    const double capacityRVF = m_out.resultsRVF.setResult(b, static_cast<unsigned>(j), load.length, rfF.eta,
        perRib(load.M, rfF.etaM), perRib(load.Q, rfF.etaV), moment, force, areasRVF.outside, areasRVF.inside,
        settings, m_log);
    m_log << "\n";
    // Both variants carry the same load, so the same other ends are recorded for both.
    m_out.results.setOtherEnds(b, static_cast<unsigned>(j), design.other);
    m_out.resultsRVF.setOtherEnds(b, static_cast<unsigned>(j), design.other);

    // The flags may be shorter than the intervals; a missing one reads as false. The flag affects
    // only the log text, since the rib height itself comes from m_in.intervals.
    const auto& alts = m_in.container.alts();
    const bool alt = b < alts.size() && j < alts[b].size() && alts[b][j];
    // maxM and maxQ are the shifted peaks of the situations whose integrals were kept, which need
    // not be the largest peaks of all situations.
    calcLine(m_log) << "    " << (alt ? "(alt rib-height) " : "") << "Q=" << load.Q << ", M=" << load.M
                    << ", Qeff=" << load.Q << ", Meff=" << load.Meff
                    << ", maxM=" << plates[design.momentSituation].peakMoments[b][j]
                    << ", maxQ=" << plates[design.forceSituation].peakForces[b][j] << ", ribHeight=" << load.hrib << "\n";
    logSummary("RVx", rf, capacity, load, areas);
    m_log << ", l=" << load.length << "\n";
    logSummary("RVF", rfF, capacityRVF, load, areasRVF);
    m_log << "\n";
    return CalculatorStatus::SUCCESS;
}

bool IntervalDesign::ribFactorsFit(const ConnectorChoice::RibFactors& factors, const std::string& variant)
{
    // A factor of 0 passes. NaN fails the comparison and is refused like a negative factor.
    if (factors.eta >= 0.0)
        return true;
    calcLine(m_log) << "[E] Error: rib factor negative" << variant << " (" << factors.eta << ")\n";
    return false;
}

IntervalDesign::Reinforcement IntervalDesign::reinforcement(
    double moment, const IntervalLoad& load, const std::string& variant)
{
    const BalconyGeometry& geometry = m_in.geometry;
    // Only the inside height depends on the connection type; the outside always uses thicknessIn.
    // All of these are whole millimetres and are converted in reinforcementArea.
    const int heightInside = geometry.connType() == QLatin1String("PW") ? geometry.suppWidth()
                                                                          : geometry.thicknessPlate();
    Reinforcement areas{};
    areas.outside = reinforcementArea(moment, geometry.thicknessIn(), load, "Reinforcement " + variant + "outside");
    areas.inside = reinforcementArea(moment, heightInside, load, "Reinforcement " + variant + "inside");
    return areas;
}

double IntervalDesign::reinforcementArea(
    double moment, int heightMm, const IntervalLoad& load, const std::string& label)
{
    const Material& material = m_in.material;
    const double strength = units().yieldStress.toSI;
    calcLine(m_log) << "    " << label << " (h=" << heightMm << "mm): ";
    // Everything goes in as SI, so a height of 200 mm is passed as 0.2, and the area is converted
    // back on return. The log line is still open here: what plateReinforcement writes follows the
    // label.
    const double area = plateReinforcement(moment, 0.0, heightMm * units().length.toSI, load.hrib, load.length,
        material.yieldStressConcrete() * strength, material.avgTensileStrengthConcrete() * strength,
        material.yieldStressSteel() * strength, m_log);
    m_log << "\n";
    return area * units().area.fromSI;
}

void IntervalDesign::logSummary(const std::string& variant, const ConnectorChoice::RibFactors& factors,
    double capacity, const IntervalLoad& load, const Reinforcement& areas)
{
    // The line is left open, because designInterval adds the interval length to the first
    // variant's summary. perRib prints 0 for a direction whose factor is 0 instead of dividing by
    // it.
    calcLine(m_log) << "  " << variant << ": rf=" << factors.eta << ", rf_M=" << factors.etaM
                    << ", rf_Q=" << factors.etaV << ", capacity=" << capacity << ", sec=" << factors.sector
                    << ", Q1=" << perRib(load.Q, factors.etaV) << ", M1=" << perRib(load.M, factors.etaM)
                    << ", AsOutside/n=" << areas.outside << ", AsInside/n=" << areas.inside;
}

// Empties everything after interval j of boundary b, and the reactions of b itself only if
// withReactions is set. With b = 2, j = 1 and false, the reactions of boundary 2 and the result of
// its interval 0 stay, while its later intervals and all of boundaries 3 and up are cleared.
void IntervalDesign::clearFrom(unsigned b, std::size_t j, bool withReactions)
{
    SupportReactions& reactions = m_out.reactions;
    for (SupportReactions::Lists* lists : {&reactions.positions(), &reactions.forces(), &reactions.moments(),
             &reactions.otherForces(), &reactions.otherMoments()}) {
        for (std::size_t c = withReactions ? b : b + 1; c < lists->size(); ++c)
            (*lists)[c].clear();
    }
    for (ConnectorResultsContainer* results : {&m_out.results, &m_out.resultsRVF}) {
        clearResults(*results, b, j);
        // Later boundaries are cleared from interval 0, up to each container's own boundary count,
        // which may differ from that of the reactions.
        for (int c = static_cast<int>(b) + 1; c < results->numBoundaries(); ++c)
            clearResults(*results, static_cast<unsigned>(c), 0);
    }
}

} // namespace zeb::interface
