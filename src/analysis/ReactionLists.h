#ifndef QUARIX_ANALYSIS_REACTIONLISTS_H
#define QUARIX_ANALYSIS_REACTIONLISTS_H

#include <vector>

namespace zeb::fem {

// The caller's seven result lists, written boundary by boundary. For a
// supported boundary b the first three hold three values per boundary line
// (its points at the local positions -1, 0, 1, ascending in position after
// re-sorting), the last four one value per connector interval; for an
// unsupported boundary all seven stay empty.
struct ReactionLists
{
    // Coordinate along the boundary's axis (m).
    std::vector<std::vector<double>>& positions;
    // Reaction line force kt w (N/m) and line moment kr x rotation (N m/m).
    std::vector<std::vector<double>>& forces;
    std::vector<std::vector<double>>& moments;
    // Signed value of largest magnitude of F (M) times the interval length.
    std::vector<std::vector<double>>& peakForces;
    std::vector<std::vector<double>>& peakMoments;
    // Integral of |F| (|M|) over the interval.
    std::vector<std::vector<double>>& forceIntegrals;
    std::vector<std::vector<double>>& momentIntegrals;
};

} // namespace zeb::fem

#endif
