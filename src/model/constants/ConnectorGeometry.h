#ifndef QUARIX_MODEL_CONSTANTS_CONNECTORGEOMETRY_H
#define QUARIX_MODEL_CONSTANTS_CONNECTORGEOMETRY_H

#include <QMetaType>
#include <QObject>
#include <QVariant>

#include <vector>

namespace zeb::interface::constants {

// Dimensions of the connector elements and where their ribs sit. A standard
// element is 1000 mm long with ribs at fixed positions; a rib element is
// 100 mm per rib. Elements have at most 10 ribs.
class ConnectorGeometry
{
    Q_GADGET
    Q_PROPERTY(int standardTypeWidth READ standardTypeWidth CONSTANT)
    Q_PROPERTY(int ribTypeWidth READ ribTypeWidth CONSTANT)
    Q_PROPERTY(int profileEdgeToReinforcementDistance READ profileEdgeToReinforcementDistance CONSTANT)

public:
    static constexpr unsigned maxRibs = 10;

    // mm
    int standardTypeWidth() const { return 1000; }
    // mm per rib
    int ribTypeWidth() const { return 100; }
    // mm
    int profileEdgeToReinforcementDistance() const { return 5; }

    // Rib centres along the element, mm from its centre, ascending; empty for
    // more than 10 ribs.
    static std::vector<int> centerRibDistances(unsigned numRibs, bool ribType);
    // The same positions in metres.
    static std::vector<double> centerRibDistancesSI(unsigned numRibs, bool ribType);
    // Distance from the outer profile edge to the element boundary, mm; an
    // element without ribs counts as one with a rib in its centre.
    // std::logic_error for more than 10 ribs.
    static int profileEdgeToBoundaryDistance(unsigned numRibs, bool ribType);

    // For QML: centerRibDistances as a list.
    Q_INVOKABLE QVariant getCenterRibDistances(unsigned numRibs, bool ribType) const;
    // For QML: profileEdgeToBoundaryDistance; more than 10 ribs raise a
    // JavaScript Error and give 0.
    Q_INVOKABLE int getProfileEdgeToBoundaryDistance(unsigned numRibs, bool ribType) const;

    // std::logic_error "Number of ribs large than 10 unknown." above maxRibs.
    static void checkRibCount(unsigned numRibs);
};

} // namespace zeb::interface::constants

Q_DECLARE_METATYPE(zeb::interface::constants::ConnectorGeometry)

#endif
