#ifndef QUARIX_MODEL_CONSTANTS_PLATE_H
#define QUARIX_MODEL_CONSTANTS_PLATE_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Recommended maximal distances of expansion joints in the slab, mm.
class Plate
{
    Q_GADGET
    Q_PROPERTY(int expansionJointDistance READ expansionJointDistance CONSTANT)
    Q_PROPERTY(int expansionJointDistanceCorner READ expansionJointDistanceCorner CONSTANT)

public:
    int expansionJointDistance() const { return 12000; }
    // Measured from a corner.
    int expansionJointDistanceCorner() const { return 6000; }
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::Plate)

#endif
