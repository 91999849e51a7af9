#ifndef QUARIX_MODEL_CONSTANTS_REINFORCEMENT_H
#define QUARIX_MODEL_CONSTANTS_REINFORCEMENT_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Slab reinforcement next to the connector.
class Reinforcement
{
    Q_GADGET
    Q_PROPERTY(int maxAnchorForceN READ maxAnchorForceN CONSTANT)
    Q_PROPERTY(int minConcreteCover READ minConcreteCover CONSTANT)
    Q_PROPERTY(int diamStirrup READ diamStirrup CONSTANT)

public:
    // N
    int maxAnchorForceN() const { return 37540; }
    // mm
    int minConcreteCover() const { return 30; }
    // mm
    int diamStirrup() const { return 10; }

    // Minimal distance from the concrete edge to a rib, mm.
    Q_INVOKABLE int getMinConcreteToRibDistance(bool withStirrup) const { return withStirrup ? 35 : 25; }
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::Reinforcement)

#endif
