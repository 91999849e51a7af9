/*
 * Exposes the fixed dimensions of the U-profile as read-only properties of a value type; the
 * getters return literals, so an instance carries no state and all instances are alike.
 */
#ifndef QUARIX_MODEL_CONSTANTS_PROFILEGEOMETRY_H
#define QUARIX_MODEL_CONSTANTS_PROFILEGEOMETRY_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Cross-section of the U-profile, mm.
class ProfileGeometry
{
    Q_GADGET
    Q_PROPERTY(int height READ height CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int radius READ radius CONSTANT)

public:
    int height() const { return 25; }
    int width() const { return 30; }
    int radius() const { return 5; }
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::ProfileGeometry)

#endif
