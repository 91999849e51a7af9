import QtQuick 2.12
import "../../settings"

// Dimension ranges of the rectangular balcony.
BalconyLimits {
    id: root

    readonly property QtObject length: QtObject {
        readonly property real min: Limits.rectangular.length.min + root.fireTerm
        readonly property real max: Limits.rectangular.length.max
        readonly property real step: Limits.rectangular.length.step
        readonly property real valueStep: Limits.rectangular.length.valueStep
    }
    readonly property QtObject width: QtObject {
        readonly property real min: Limits.rectangular.width.min
        readonly property real max: Limits.rectangular.width.max
        readonly property real step: Limits.rectangular.width.step
        readonly property real valueStep: Limits.rectangular.width.valueStep
    }
}
