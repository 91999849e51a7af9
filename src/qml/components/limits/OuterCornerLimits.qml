import QtQuick 2.12
import "../../settings"

// Dimension ranges of an outer-corner (L-shaped) balcony. Only the wall-side
// parts of leg and band, width2 and length2, grow with the connector. The
// length and width ranges of the settings hold the same values, so taking one
// for the other changes nothing.
BalconyLimits {
    id: root

    readonly property QtObject width1: QtObject {
        readonly property real min: Limits.outerCorner.width.min
        readonly property real max: Limits.outerCorner.width.max
        readonly property real step: Limits.outerCorner.length.step
        readonly property real valueStep: Limits.outerCorner.length.valueStep
    }
    readonly property QtObject length1: QtObject {
        readonly property real min: Limits.outerCorner.length.min
        readonly property real max: Limits.outerCorner.length.max
        readonly property real step: Limits.outerCorner.length.step
        readonly property real valueStep: Limits.outerCorner.length.valueStep
    }
    readonly property QtObject width2: QtObject {
        readonly property real min: Limits.outerCorner.length.min + root.insulationTerm + root.fireTerm
        readonly property real max: Limits.outerCorner.length.max
        readonly property real step: Limits.outerCorner.width.step
        readonly property real valueStep: Limits.outerCorner.width.valueStep
    }
    readonly property QtObject length2: QtObject {
        readonly property real min: Limits.outerCorner.width.min + root.insulationTerm + root.fireTerm
        readonly property real max: Limits.outerCorner.width.max
        readonly property real step: Limits.outerCorner.width.step
        readonly property real valueStep: Limits.outerCorner.width.valueStep
    }
}
