#ifndef QUARIX_CASES_ATTIKARECORD_H
#define QUARIX_CASES_ATTIKARECORD_H

#include "design/FiniteNumber.h"

#include <QString>

namespace zeb::interface {

// The connector of a parapet analysis, as the project file stores it.
// Forces and moments are design values per metre of parapet.
struct AttikaRecord
{
    QString vendor;
    QString type;    // type code
    QString version; // version code
    QString postfix; // empty, or the note of the transverse element
    bool ribType = false;
    unsigned ribs = 0;
    unsigned multiplicity = 0;
    double capacity = 0.0;      // profile utilisation
    double forceCapacity = 0.0; // anchor utilisation
    // Governing utilisation for a 1000 mm axis distance.
    double distanceCapacity = 0.0;
    double forceX = 0.0; // kN
    double forceY = 0.0;
    double forceZ = 0.0;
    double momentX = 0.0; // kNm
    double momentY = 0.0;
    double momentZ = 0.0;
    double reinforcementForce = 0.0; // kN per bar
    double reinforcementArea = 0.0;  // cm^2 of the connector

    // Every number is finite; a record that is not is never stored.
    bool finite() const
    {
        return allFinite({capacity, forceCapacity, distanceCapacity, forceX, forceY, forceZ, momentX, momentY,
            momentZ, reinforcementForce, reinforcementArea});
    }
};

} // namespace zeb::interface

#endif
