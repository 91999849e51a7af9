#ifndef QUARIX_ANALYSIS_SLENDERMESHEXCEPTION_H
#define QUARIX_ANALYSIS_SLENDERMESHEXCEPTION_H

#include <stdexcept>

namespace zeb::fem {

// Thrown when the solution of the plate system is inaccurate although its
// matrix is regular (InaccurateSolutionException) and an interval is far
// shorter than the mesh size: the mesh follows the intervals, so its
// elements there are too slender for an accurate solution, although the
// supports hold the slab.
class SlenderMeshException : public std::runtime_error
{
public:
    // Elements up to this many times as long as wide solve reliably.
    static constexpr double maxSlenderness = 100.0;

    // Lengths in metres.
    SlenderMeshException(double shortestInterval, double meshSize);

    // The shortest interval that keeps the elements of meshSize within
    // maxSlenderness, in metres.
    static double shortestAllowed(double meshSize) { return meshSize / maxSlenderness; }
};

} // namespace zeb::fem

#endif
