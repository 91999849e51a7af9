#ifndef QUARIX_DESIGN_DESIGNLOADS_H
#define QUARIX_DESIGN_DESIGNLOADS_H

#include <vector>

namespace zeb::interface {

class BalconyLoad;

// The loads of a balcony slab scaled to design values and converted to SI:
// the partial factor of dead loads on the slab's own weight, the floor
// build-up and the line loads, that of live loads on the live load and the
// line moments.
struct DesignLoads
{
    // Mass density of the slab times the dead-load factor (kg/m^3).
    double density = 0.0;
    // Uniform surface load, positive downwards (N/m^2).
    double surfaceLoad = 0.0;
    // Per boundary of the load object: line load (N/m) and line moment (N m/m).
    std::vector<double> lineLoads;
    std::vector<double> lineMoments;
};

// A boundary that is not marked as loaded carries no line load or moment,
// whatever its list holds: the calculation and the report count the same
// loads.
DesignLoads designLoads(const BalconyLoad& load);

} // namespace zeb::interface

#endif
