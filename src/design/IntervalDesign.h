#ifndef QUARIX_DESIGN_INTERVALDESIGN_H
#define QUARIX_DESIGN_INTERVALDESIGN_H

#include "design/ConnectorChoice.h"
#include "design/ConnectorResultsContainer.h"
#include "design/DesignSituation.h"
#include "design/PlateReactions.h"
#include "design/RibCheckLoad.h"
#include "design/SupportIntervals.h"

#include <cstddef>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

namespace zeb::interface {

class BalconyGeometry;
class ConnectorIntervalsContainer;
class ConnectorSettings;
class Material;
class SupportReactions;

// Turns the reactions of the plate analysis into connector choices: shifts
// the moments of every design situation by the connector's eccentricity,
// stores each point's range of reactions over the situations in display
// units and designs every clamped or hinged interval for the default
// connector and for the RVF connector, which takes twice the shear force.
// Each component of an interval's load (its moment, its force) is designed
// for its largest magnitude over the situations, with that situation's sign;
// the other end of its range is stored beside it, so that a reaction whose
// sign changes between situations is seen.
//
// The reactions of a boundary are stored before its intervals are designed
// and every interval's results before the next one is designed. When the
// design stops early, what was designed so far stays and everything after it
// (the reactions of later boundaries, the results of the remaining intervals)
// is cleared, so no row of an earlier calculation is left among the new ones.
class IntervalDesign
{
public:
    // What the design reads. intervals holds the connector intervals of
    // the boundaries that carry connectors, their lengths and rib heights in
    // metres and their support kinds; the container gives their alternative
    // flags.
    struct Inputs
    {
        const ConnectorIntervalsContainer& container;
        const SupportIntervals& intervals;
        const BalconyGeometry& geometry;
        const Material& material;
        const ConnectorSettings& settings;
        // The design situations, in the order of the analysis's results.
        const std::vector<DesignSituation>& situations;
        // Eccentricity (m) of a connector in front of the insulation.
        double momentShiftBase;
        bool debug;
    };

    // What it writes: each must hold an entry for every boundary with
    // intervals, the results containers sized for its intervals.
    struct Outputs
    {
        SupportReactions& reactions;
        ConnectorResultsContainer& results;
        ConnectorResultsContainer& resultsRVF;
    };

    IntervalDesign(const Inputs& inputs, const Outputs& outputs, std::ostream& log);

    // The intervals container holds the connector boundaries, the slab has
    // geometricBoundaries; every connector boundary that carries intervals
    // must be one of the slab's. Throws std::invalid_argument when one is
    // not, and, naming the container, when an output has no entry for a
    // boundary with connector intervals or a results container is not sized
    // for its intervals.
    // Meant to run before the analysis, so that a refused call writes nothing.
    void checkOutputs(unsigned geometricBoundaries) const;

    // Designs the boundaries of the slab's geometricBoundaries that carry
    // connector intervals from the analysis's reactions, one per design situation
    // (whose moments it shifts), and returns a CalculatorStatus::Status:
    // SUCCESS;
    // ERROR_STORAGE - n when the reactions of a boundary do not fit its n
    // intervals; ERROR_CAPACITY when a rib check fails or the slab cannot
    // take a connector's moment; ERROR_SOLVER for any other exception.
    int run(unsigned geometricBoundaries, std::vector<PlateReactions>& plates);

private:
    // The design moment and force of one interval (SI, signed) and the other
    // ends of their ranges over the situations.
    struct Envelope
    {
        double moment;
        double force;
        // The situations (indices) whose peaks give the signs.
        std::size_t momentSituation;
        std::size_t forceSituation;
        ConnectorResultsContainer::OtherEnds other;
    };

    // The loads of one interval (SI).
    struct IntervalLoad : RibCheckLoad
    {
        double hrib;
        double length;
    };

    // The slab reinforcement behind one connector variant (cm^2).
    struct Reinforcement
    {
        double outside;
        double inside;
    };

    // The connector intervals of boundary b; 0 for a boundary without.
    std::size_t intervalCount(unsigned b) const;
    int designBoundary(unsigned b, std::vector<PlateReactions>& plates);
    int designInterval(
        unsigned b, std::size_t j, std::size_t n, int& connector, const std::vector<PlateReactions>& plates);
    // Logs an unexpected error of the design and gives ERROR_SOLVER.
    int failure(const std::exception& error);
    bool storagesFit(unsigned b, std::size_t n, const PlateReactions& plate) const;
    void logValues(const char* label, const char* closing, const std::vector<double>& values);
    void logReactions(unsigned b, const std::vector<PlateReactions>& plates);
    // Gives the peak moments of a re-sorted boundary the sign of its moments.
    void orientPeakMoments(unsigned b, PlateReactions& plate) const;
    void shiftMoments(unsigned b, PlateReactions& plate) const;
    void storeReactions(unsigned b, const std::vector<PlateReactions>& plates);
    Envelope envelope(unsigned b, std::size_t j, const std::vector<PlateReactions>& plates) const;
    IntervalLoad intervalLoad(unsigned b, std::size_t j, const Envelope& design) const;
    bool ribFactorsFit(const ConnectorChoice::RibFactors& factors, const std::string& variant);
    Reinforcement reinforcement(double moment, const IntervalLoad& load, const std::string& variant);
    double reinforcementArea(double moment, int heightMm, const IntervalLoad& load, const std::string& label);
    void logSummary(const std::string& variant, const ConnectorChoice::RibFactors& factors, double capacity,
        const IntervalLoad& load, const Reinforcement& areas);
    void clearFrom(unsigned b, std::size_t j, bool withReactions);

    const Inputs m_in;
    const Outputs m_out;
    std::ostream& m_log;
    // Eccentricity of the connector (m).
    const double m_eccentricity;
};

} // namespace zeb::interface

#endif
