import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../data"
import "../../settings"

// Dimension ranges of a bracket, in millimetres. The width leaves concrete
// above and below the ribs; fire protection makes the bracket higher.
QtObject {
    id: root

    property bool fireProtection: false
    property int profileDist: 110

    readonly property int sumMinConcreteCover: 2 * Constants.reinforcement.getMinConcreteToRibDistance(false)
    readonly property int fireAdd: Ravelo.fireProtectionKonsole.delta

    readonly property QtObject height: QtObject {
        readonly property real min: Limits.konsole.height.min + (root.fireProtection ? root.fireAdd : 0)
        readonly property real max: Limits.konsole.height.max
        readonly property real step: Limits.konsole.height.step
        readonly property real valueStep: Limits.konsole.height.valueStep
    }
    readonly property QtObject width: QtObject {
        readonly property real min: Math.max(Limits.konsole.width.min, root.profileDist + root.sumMinConcreteCover)
        readonly property real max: Limits.konsole.width.max
        readonly property real step: Limits.konsole.width.step
        readonly property real valueStep: Limits.konsole.width.valueStep
    }
}
