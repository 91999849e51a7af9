#ifndef QUARIX_CASES_KONSOLERECORD_H
#define QUARIX_CASES_KONSOLERECORD_H

#include "design/FiniteNumber.h"

#include <QString>

namespace zeb::interface {

// One feasible connector configuration of a bracket, as the project file
// stores it.
struct KonsoleRecord
{
    QString vendor;
    // "2x " for two elements, empty for one.
    QString prefix;
    bool ribType = false;
    unsigned ribs = 0;
    unsigned multiplicity = 0;
    double stressUtilisation = 0.0;
    double anchorUtilisation = 0.0;
    double forceX = 0.0; // kN, design values
    double forceY = 0.0;
    double forceZ = 0.0;
    double momentX = 0.0; // kNm, raised by the lever across the insulation
    double momentY = 0.0;
    double momentZ = 0.0;
    double anchorForce = 0.0; // kN per bar

    // Every number is finite; a record that is not is never stored.
    bool finite() const
    {
        return allFinite({stressUtilisation, anchorUtilisation, forceX, forceY, forceZ, momentX, momentY, momentZ,
            anchorForce});
    }
};

} // namespace zeb::interface

#endif
