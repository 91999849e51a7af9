#ifndef QUARIX_DESIGN_SUPPORTINTERVALS_H
#define QUARIX_DESIGN_SUPPORTINTERVALS_H

#include "analysis/AnalysisInput.h"
#include "analysis/ReactionLists.h"
#include "model/BoundaryType.h"

#include <optional>
#include <ostream>
#include <vector>

namespace zeb::interface {

// The spring pair (translational, rotational) that carries an interval of the
// given support kind: (kt, kr) when clamped, (kt, 0) when hinged, (0, 0) for
// the kinds without a connector; no pair for a value outside the enumeration.
std::optional<fem::SpringPair> springPair(BoundaryType type, double kt, double kr);

// The connector intervals of every slab boundary as the plate analysis and the
// interval design read them, lengths and rib heights in metres.
struct SupportIntervals
{
    template <typename T>
    using Lists = std::vector<std::vector<T>>;

    Lists<double> lengths;
    Lists<BoundaryType> types;
    Lists<double> ribHeights;
    // Empty for a boundary without connector intervals: the analysis leaves
    // it unsupported.
    Lists<fem::SpringPair> springs;

    // The intervals the analysis meshes: those of some length, with their
    // springs. An interval of no length (the arrangement editor leaves free
    // ones where corner gaps and blocked corners take a short boundary
    // whole) holds no piece of its boundary, and the analysis would give it
    // a cell of no width, whose stiffness is not finite.
    SupportIntervals meshed() const;
    // Puts an entry of 0 into the per-interval lists of reactions, which the
    // analysis of meshed() wrote, for every interval of no length: they then
    // hold one entry per interval again, in order.
    void addUnmeshed(fem::ReactionLists& reactions) const;
};

// The intervals of the slab's boundaries 0 to geometricBoundaries - 1 from
// the intervals container's lists (lengths and rib heights in mm), which hold
// the connector boundaries. A boundary with
// intervals gets their lengths, kinds, rib heights and spring pairs; one
// without gets a single interval of its inner length (mm, innerLengths) and
// no springs. An unknown support kind is logged as an error and gives no
// result. Lists of one boundary that disagree in length, and an inner length
// missing for a boundary without intervals, throw std::out_of_range.
std::optional<SupportIntervals> supportIntervals(unsigned geometricBoundaries,
    const SupportIntervals::Lists<double>& lengths, const SupportIntervals::Lists<BoundaryType>& types,
    const SupportIntervals::Lists<double>& ribHeights, const std::vector<double>& innerLengths, double kt, double kr,
    bool debug, std::ostream& log);

// The analysis meshes the slab along the intervals, so intervals that do not
// cover their boundary would analyse another slab than the page shows: every
// boundary with intervals (mm) must add up to its inner length (mm) within
// 1 mm, else std::invalid_argument "Connector intervals of boundary <b> add up
// to <sum> mm, the boundary is <length> mm long"; a missing inner length
// throws std::out_of_range.
void checkIntervalCover(const SupportIntervals::Lists<double>& lengths, const std::vector<double>& innerLengths);

} // namespace zeb::interface

#endif
