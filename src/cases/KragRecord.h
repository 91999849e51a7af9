#ifndef QUARIX_CASES_KRAGRECORD_H
#define QUARIX_CASES_KRAGRECORD_H

#include "design/FiniteNumber.h"

#include <QString>

namespace zeb::interface {

// One connector the line-load analysis found, as the project file stores it.
struct KragRecord
{
    QString vendor;
    // The number of elements followed by " x ".
    QString prefix;
    bool ribType = false;
    // Lower chord bent up.
    bool bent = false;
    int ribs = 0;
    int multiplicity = 0;
    double loadUtilisation = 0.0;
    // Shear utilisation with the interaction of the anchor reinforcement.
    double forceUtilisation = 0.0;
    double anchorUtilisation = 0.0;
    double distanceUtilisation = 0.0;
    double shearForce = 0.0;         // kN
    double moment = 0.0;             // kNm
    double reinforcementArea = 0.0;  // cm^2 per element
    double reinforcementForce = 0.0; // kN per anchor bar
    double elevation = 0.0;          // mm camber at the free edge

    // Every number is finite; a record that is not is never stored.
    bool finite() const
    {
        return allFinite({loadUtilisation, forceUtilisation, anchorUtilisation, distanceUtilisation, shearForce,
            moment, reinforcementArea, reinforcementForce, elevation});
    }
};

} // namespace zeb::interface

#endif
