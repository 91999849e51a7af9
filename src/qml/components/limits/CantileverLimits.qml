import QtQuick 2.12
import "../../settings"

// Dimension ranges of the rectangular balcony.
BalconyLimits {
    id: root

    readonly property QtObject length: QtObject {
        readonly property real min: Limits.cantilever.length.min + root.fireTerm
        readonly property real max: Limits.cantilever.length.max
        readonly property real step: Limits.cantilever.length.step
        readonly property real valueStep: Limits.cantilever.length.valueStep
    }
    readonly property QtObject width: QtObject {
        readonly property real min: Limits.cantilever.width.min
        readonly property real max: Limits.cantilever.width.max
        readonly property real step: Limits.cantilever.width.step
        readonly property real valueStep: Limits.cantilever.width.valueStep
    }
}
