#ifndef QUARIX_ANALYSIS_CLAMPEDEDGE_H
#define QUARIX_ANALYSIS_CLAMPEDEDGE_H

namespace zeb::fem {

// One element side on a supported boundary: local edge k (0 <= k < 4) joins
// the local nodes k and (k + 1) mod 4 of the element.
struct ClampedEdge
{
    int edge;
    int element;
};

} // namespace zeb::fem

#endif
