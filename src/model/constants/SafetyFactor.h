#ifndef QUARIX_MODEL_CONSTANTS_SAFETYFACTOR_H
#define QUARIX_MODEL_CONSTANTS_SAFETYFACTOR_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Partial safety factors of the design.
class SafetyFactor
{
    Q_GADGET
    Q_PROPERTY(double gammaDeadLoad READ gammaDeadLoad CONSTANT)
    Q_PROPERTY(double gammaDeadLoadFavourable READ gammaDeadLoadFavourable CONSTANT)
    Q_PROPERTY(double gammaLiveLoad READ gammaLiveLoad CONSTANT)
    Q_PROPERTY(double gammaSteel READ gammaSteel CONSTANT)

public:
    double gammaDeadLoad() const { return 1.35; }
    // A permanent load that a larger opposing variable load outweighs
    // relieves the connection: it enters without a safety margin.
    double gammaDeadLoadFavourable() const { return 1.0; }
    double gammaLiveLoad() const { return 1.5; }
    double gammaSteel() const { return 1.15; }
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::SafetyFactor)

#endif
