#ifndef QUARIX_MODEL_CONSTANTS_CONNECTORDISTANCE_H
#define QUARIX_MODEL_CONSTANTS_CONNECTORDISTANCE_H

#include <QMetaType>
#include <QObject>

namespace zeb::interface::constants {

// Distances between connectors and to the construction boundary, mm.
class ConnectorDistance
{
    Q_GADGET
    Q_PROPERTY(int profileEdgeToConstructionBoundary READ profileEdgeToConstructionBoundary CONSTANT)

public:
    int profileEdgeToConstructionBoundary() const { return 50; }

    // |first rib centre| + 5 * plateThickness + |last rib centre|, mm; the
    // rib terms are 0 for an element without ribs. std::logic_error for more
    // than 10 ribs.
    static int maxDistance(unsigned numRibs, bool ribType, int plateThickness);

    // For QML: maxDistance; more than 10 ribs raise a JavaScript Error and
    // give 0.
    Q_INVOKABLE int getMaxDistance(unsigned numRibs, bool ribType, int plateThickness) const;
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::ConnectorDistance)

#endif
