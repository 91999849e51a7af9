/*
 * Turns per-boundary connector lists in millimetres into SI intervals with one spring pair each,
 * and converts between the full set and the part that can be meshed. supportIntervals builds the
 * full set; meshed gives a copy without the intervals of no length for the analysis; addUnmeshed,
 * called on the full set with the resulting reactions, puts zeros back at the dropped positions.
 * An empty springs list marks a boundary without connectors in all three. checkIntervalCover
 * stands apart and compares the raw millimetre lists.
 */
#include "design/SupportIntervals.h"

#include "design/CalculationLog.h"
#include "sections/Units.h"

#include <cmath>
#include <cstddef>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zeb::interface {
namespace {

// A boundary beyond the end of lists throws std::out_of_range through at(), the same type as a
// disagreement in length.
template <typename T>
const std::vector<T>& boundaryList(const SupportIntervals::Lists<T>& lists, unsigned b, std::size_t n)
{
    const std::vector<T>& list = lists.at(b);
    if (list.size() != n)
        throw std::out_of_range("Connector intervals of boundary " + std::to_string(b) + " disagree in length");
    return list;
}

std::vector<double> toSI(std::vector<double> values)
{
    const double factor = Units::instance()->length.toSI;
    for (double& value : values)
        value *= factor;
    return values;
}

} // namespace

SupportIntervals SupportIntervals::meshed() const
{
    // Types and rib heights stay complete in the copy; just lengths and springs are filtered, so
    // once an interval is dropped an index into those two no longer fits the other lists.
    SupportIntervals kept = *this;
    for (std::size_t b = 0; b < springs.size(); ++b) {
        kept.lengths[b].clear();
        kept.springs[b].clear();
        for (std::size_t j = 0; j < lengths[b].size(); ++j) {
            if (lengths[b][j] > 0.0 || springs[b].empty()) {
                kept.lengths[b].push_back(lengths[b][j]);
                if (!springs[b].empty())
                    kept.springs[b].push_back(springs[b][j]);
            }
        }
    }
    return kept;
}

void SupportIntervals::addUnmeshed(fem::ReactionLists& reactions) const
{
    for (std::size_t b = 0; b < springs.size(); ++b) {
        if (springs[b].empty())
            continue;
        for (fem::ReactionLists::Lists* perInterval : {&reactions.peakForces, &reactions.peakMoments,
                 &reactions.forceIntegrals, &reactions.momentIntegrals, &reactions.momentMaxima}) {
            std::vector<double>& values = perInterval->at(b);
            // Ascending j matters: each position counts the zeros already put in before it. With
            // lengths {0, 2, 0} and values {7}, j = 0 gives {0, 7} and j = 2 gives {0, 7, 0}. The
            // test against values.size() keeps the insertion point within the list, its end
            // included. A second call would insert the zeros again.
            for (std::size_t j = 0; j < lengths[b].size(); ++j) {
                if (!(lengths[b][j] > 0.0) && j <= values.size())
                    values.insert(values.begin() + static_cast<std::ptrdiff_t>(j), 0.0);
            }
        }
    }
}

std::optional<fem::SpringPair> springPair(BoundaryType type, double kt, double kr)
{
    switch (type) {
    case BoundaryType::MV:
        return fem::SpringPair{kt, kr};
    case BoundaryType::V:
        return fem::SpringPair{kt, 0.0};
    case BoundaryType::FREE:
    case BoundaryType::BLOCKED:
    case BoundaryType::CORNER:
        return fem::SpringPair{0.0, 0.0};
    }
    return std::nullopt;
}

std::optional<SupportIntervals> supportIntervals(unsigned geometricBoundaries,
    const SupportIntervals::Lists<double>& lengths, const SupportIntervals::Lists<BoundaryType>& types,
    const SupportIntervals::Lists<double>& ribHeights, const std::vector<double>& innerLengths, double kt, double kr,
    bool debug, std::ostream& log)
{
    SupportIntervals intervals;
    intervals.lengths.resize(geometricBoundaries);
    intervals.types.resize(geometricBoundaries);
    intervals.ribHeights.resize(geometricBoundaries);
    intervals.springs.resize(geometricBoundaries);
    for (unsigned b = 0; b < geometricBoundaries; ++b) {
        // Lists that end before boundary b count as no intervals. Types, rib heights and springs
        // then stay empty.
        if (b >= lengths.size() || lengths[b].empty()) {
            intervals.lengths[b] = toSI({innerLengths.at(b)});
            continue;
        }
        const std::size_t n = lengths[b].size();
        if (debug)
            calcLine(log) << "    Boundary " << b << " has " << n << " intervals (" << n << ")\n";
        intervals.lengths[b] = toSI(lengths[b]);
        intervals.types[b] = boundaryList(types, b, n);
        intervals.ribHeights[b] = toSI(boundaryList(ribHeights, b, n));
        for (BoundaryType type : intervals.types[b]) {
            const auto pair = springPair(type, kt, kr);
            if (!pair) {
                calcLine(log) << "[E] Error: unknown boundary type (" << static_cast<int>(type) << ")\n";
                return std::nullopt;
            }
            intervals.springs[b].push_back(*pair);
        }
    }
    return intervals;
}

void checkIntervalCover(const SupportIntervals::Lists<double>& lengths, const std::vector<double>& innerLengths)
{
    for (unsigned b = 0; b < lengths.size(); ++b) {
        if (lengths[b].empty())
            continue;
        const double sum = std::accumulate(lengths[b].begin(), lengths[b].end(), 0.0);
        const double boundary = innerLengths.at(b);
        // Negated so that a NaN sum or length fails too. For a 5000 mm boundary a sum of 4999.2
        // passes, while 4998.5, off by 1.5, throws.
        if (!(std::abs(sum - boundary) <= 1.0)) {
            std::ostringstream text;
            text << "Connector intervals of boundary " << b << " add up to " << sum << " mm, the boundary is "
                 << boundary << " mm long";
            throw std::invalid_argument(text.str());
        }
    }
}

} // namespace zeb::interface
