#ifndef QUARIX_ANALYSIS_EDGELOAD_H
#define QUARIX_ANALYSIS_EDGELOAD_H

#include "analysis/BoundaryEdge.h"

#include <vector>

namespace zeb::fem {

// The line load and line moment along one boundary, ready for assembly.
struct EdgeLoad
{
    // Every element side of the boundary, overhangs included.
    std::vector<BoundaryEdge> edges;
    // Line moment times the boundary's orientation sign (N m/m), acting on the
    // nodal rotation `rotation` (1 = alpha, 2 = beta).
    double moment = 0.0;
    int rotation = 1;
    // Minus the line load: the load on w, positive upwards (N/m).
    double load = 0.0;
};

} // namespace zeb::fem

#endif
