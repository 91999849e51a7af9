#ifndef QUARIX_DESIGN_PLATEREACTIONS_H
#define QUARIX_DESIGN_PLATEREACTIONS_H

#include <vector>

namespace zeb::interface {

// The reactions the plate analysis returns, one entry per slab boundary, in
// SI: per evaluation point the position (m), line force (N/m) and line moment
// (N m/m); per connector interval the signed peaks of F and M times the
// interval length (N, N m) and the integrals of |F| and |M| (N, N m).
struct PlateReactions
{
    using Lists = std::vector<std::vector<double>>;

    explicit PlateReactions(unsigned numBoundaries)
        : positions(numBoundaries), forces(numBoundaries), moments(numBoundaries), peakForces(numBoundaries),
          peakMoments(numBoundaries), forceIntegrals(numBoundaries), momentIntegrals(numBoundaries)
    {
    }

    Lists positions;
    Lists forces;
    Lists moments;
    Lists peakForces;
    Lists peakMoments;
    Lists forceIntegrals;
    Lists momentIntegrals;
};

} // namespace zeb::interface

#endif
