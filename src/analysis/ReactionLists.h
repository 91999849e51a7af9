#ifndef QUARIX_ANALYSIS_REACTIONLISTS_H
#define QUARIX_ANALYSIS_REACTIONLISTS_H

#include <cstddef>
#include <vector>

namespace zeb::fem {

// The result lists of a plate analysis, one entry per slab boundary, written
// boundary by boundary. For a supported boundary b the first three hold three
// values per boundary line (its points at the local positions -1, 0, 1,
// ascending in position after re-sorting), the others one value per connector
// interval; for an unsupported boundary all of them stay empty.
struct ReactionLists
{
    using Lists = std::vector<std::vector<double>>;

    explicit ReactionLists(std::size_t numBoundaries = 0)
        : positions(numBoundaries), forces(numBoundaries), moments(numBoundaries), peakForces(numBoundaries),
          peakMoments(numBoundaries), forceIntegrals(numBoundaries), momentIntegrals(numBoundaries),
          momentMaxima(numBoundaries), resorted(numBoundaries, false)
    {
    }

    // Coordinate along the boundary's axis (m).
    Lists positions;
    // Reaction line force kt w (N/m) and line moment kr x rotation (N m/m).
    Lists forces;
    Lists moments;
    // Signed value of largest magnitude of F (M) times the interval length
    // (N, N m).
    Lists peakForces;
    Lists peakMoments;
    // Integral of |F| (|M|) over the interval (N, N m).
    Lists forceIntegrals;
    Lists momentIntegrals;
    // The largest line moment M among the interval's points as `moments`
    // holds them, negated where re-sorted (N m/m): at most zero where the
    // interval hogs at every point. Zero for an interval without points.
    Lists momentMaxima;
    // Per boundary: its points descended along its axis and were re-sorted,
    // which negated its forces and moments (not its peaks).
    std::vector<bool> resorted;
};

} // namespace zeb::fem

#endif
