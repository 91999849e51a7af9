#ifndef QUARIX_DESIGN_RIBCHECKLOAD_H
#define QUARIX_DESIGN_RIBCHECKLOAD_H

#include <ostream>

namespace zeb::interface {

class ConnectorChoice;

// The load on the ribs of a connector from one shear force and moment (SI,
// signed or not): the ribs take at least the moment of the shear force at
// the connector's lever, with one per cent to spare, and the RVF connector
// takes twice the shear force.
//
// Q = |force|, M = |moment|, Meff = max(1.01 Q lever, M),
// QRVF = 2 Q, MRVF = max(1.01 QRVF lever, M).
struct RibCheckLoad
{
    RibCheckLoad(double force, double moment, double lever);

    // The shear force Q that one rib of choice resists on the ray of this
    // load (of the RVF load for rvf): Q over its rib factor in shear. 0 for
    // a load without shear and where the rib check fails.
    double forcePerRib(const ConnectorChoice& choice, bool rvf, std::ostream& log) const;

    double Q = 0.0;
    double M = 0.0;
    double lever = 0.0;
    double Meff = 0.0;
    double QRVF = 0.0;
    double MRVF = 0.0;
};

} // namespace zeb::interface

#endif
