#ifndef QUARIX_DESIGN_SLABREINFORCEMENT_H
#define QUARIX_DESIGN_SLABREINFORCEMENT_H

#include <ostream>

namespace zeb::interface {

// Slab reinforcement that takes over the tension force of a connector, for a
// rectangular reinforced-concrete section of width l. All values are SI
// (m, N, N*m, Pa, m^2). The log receives one continuous piece of text per
// call, without a line end: the caller writes the label and ends the line.
//
// A section whose bending resistance cannot be computed (the moment exceeds
// what the compression zone can carry, or the section has no positive depth,
// width or strength) ends the computation with the std::runtime_error
// "Error computing bending resistant of plate", after the same text was
// written to the log. No result is ever infinite or not a number.

// The required steel area As (m^2): the larger of the bending demand under
// the moment M plus the tension force N and the minimum reinforcement.
// h is the section height, hr the connector's rib height, fcd the design
// compressive and fctm the mean tensile strength of the concrete, fyd the
// design yield stress of the reinforcement.
double plateReinforcement(double M, double N, double h, double hr, double l, double fcd, double fctm, double fyd,
                          std::ostream& log);

// The tension force F (N) of the section under M and N, from the
// parabola-rectangle stress block of normal-strength concrete.
double bendingTensionForce(double M, double N, double h, double hr, double l, double fcd, std::ostream& log);

// The minimum reinforcement Asmin (m^2); fyk is the characteristic yield
// stress of the reinforcement. It does not depend on the rib height.
double minimumReinforcement(double h, double hr, double l, double fctm, double fyk, std::ostream& log);

// The force (N) in one tension bar of a connector of n >= 1 ribs: the moment
// taken by the 2n bars at the lever hr - 11 mm. Throws std::invalid_argument
// for n < 1 or a rib height that leaves no positive lever.
double barForce(double M, double hr, int n);

// True when |x| < 2^-26; false for a NaN.
bool isNearlyZero(double x);

} // namespace zeb::interface

#endif
