#ifndef QUARIX_MODEL_CONSTANTS_SAFETYFACTOR_H
#define QUARIX_MODEL_CONSTANTS_SAFETYFACTOR_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Partial safety factors of the design. The load factors are SIA 260's:
// gammaG 1.35, gammaG,inf 0.80 (a permanent load that relieves) and gammaQ 1.5.
class SafetyFactor
{
    Q_GADGET
    Q_PROPERTY(double gammaDeadLoad READ gammaDeadLoad CONSTANT)
    Q_PROPERTY(double gammaDeadLoadFavourable READ gammaDeadLoadFavourable CONSTANT)
    Q_PROPERTY(double gammaLiveLoad READ gammaLiveLoad CONSTANT)
    Q_PROPERTY(double gammaSteel READ gammaSteel CONSTANT)

public:
    double gammaDeadLoad() const { return 1.35; }
    // A permanent load that relieves the connection, as where a larger
    // opposing variable load outweighs it.
    double gammaDeadLoadFavourable() const { return 0.80; }
    double gammaLiveLoad() const { return 1.5; }
    double gammaSteel() const { return 1.15; }
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::SafetyFactor)

#endif
