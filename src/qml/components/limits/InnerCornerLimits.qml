import QtQuick 2.12
import "../../settings"

// Dimension ranges of an inner-corner balcony.
BalconyLimits {
    id: root

    readonly property QtObject length: QtObject {
        readonly property real min: Limits.innerCorner.length.min + root.fireTerm
        readonly property real max: Limits.innerCorner.length.max
        readonly property real step: Limits.innerCorner.length.step
        readonly property real valueStep: Limits.innerCorner.length.valueStep
    }
    readonly property QtObject width: QtObject {
        readonly property real min: Limits.innerCorner.width.min + root.fireTerm
        readonly property real max: Limits.innerCorner.width.max
        readonly property real step: Limits.innerCorner.width.step
        readonly property real valueStep: Limits.innerCorner.width.valueStep
    }
}
