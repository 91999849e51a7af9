#ifndef QUARIX_ANALYSIS_BOUNDARYREACTIONS_H
#define QUARIX_ANALYSIS_BOUNDARYREACTIONS_H

#include "analysis/BoundarySupports.h"
#include "analysis/LoadSituations.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSystem.h"
#include "analysis/ReactionLists.h"

#include <functional>
#include <ostream>
#include <vector>

// The result phase: reaction line forces and moments along the supported
// boundaries from the solved plate system.
namespace zeb::fem {

// Spring reactions summed over all supported boundaries: the force and the
// moments about the x and y axes (alpha and beta components).
struct ReactionSums
{
    double force = 0.0;
    double momentX = 0.0;
    double momentY = 0.0;
};

// For every entry b of the supports, in order: empties the result lists of
// every situation at b; for a supported boundary evaluates F = kt w and M =
// kr x (rotation about the tangent) of every load case's solution at the
// local positions -1, 0, 1 of every line of its curve, with the springs of
// the interval holding the line's centre. Then, per situation, from the
// factored sums of the cases' F and M at these points: fills the
// per-interval peaks of F L and M L (L the interval length), the Simpson
// integrals of |F| and |M| and the largest M; re-sorts a boundary whose
// positions descend (resortAscending), marks it in `resorted` and takes the
// largest M of its intervals among the negated moments. The first
// results.size() situations, one per entry of results. Logs the points and
// the re-sorting of the first situation alone and adds its Simpson integrals
// of the reactions to `sums`. Calls `boundaryDone`, when given, with b once
// every situation's lists at b are complete.
void evaluateReactions(const PlateSystem& system, const BoundarySupports& supports, const LoadSituations& situations,
    std::vector<ReactionLists>& results, ReactionSums& sums, std::ostream& log,
    const std::function<void(unsigned int)>& boundaryDone = {});

// The candidate unless the current value is strictly larger in magnitude: of
// values of equal magnitude the later wins.
double peakOf(double current, double candidate);

// When the first position exceeds the second, sorts the points by ascending
// position (stable) and negates their forces and moments; returns whether it
// did. At least two positions.
bool resortAscending(std::vector<double>& positions, std::vector<double>& forces, std::vector<double>& moments);

// Logs the sums of the applied loads (over f), of the spring reactions and of
// the column forces kc w at the column points.
void logSums(const PlateSystem& system, const PlateModel& model, double columnStiffness, const ReactionSums& sums,
    std::ostream& log);

} // namespace zeb::fem

#endif
