import QtQuick 2.12
import "../../settings"

// Dimension ranges of a loggia: its length is supported at both ends, so the
// fire-protection and the insulation terms count twice.
BalconyLimits {
    id: root

    readonly property QtObject length: QtObject {
        readonly property real min: Limits.loggia.length.min + 2 * root.fireTerm + 2 * root.insulationTerm
        readonly property real max: Limits.loggia.length.max
        readonly property real step: Limits.loggia.length.step
        readonly property real valueStep: Limits.loggia.length.valueStep
    }
    readonly property QtObject width: QtObject {
        readonly property real min: Limits.loggia.width.min + root.fireTerm
        readonly property real max: Limits.loggia.width.max
        readonly property real step: Limits.loggia.width.step
        readonly property real valueStep: Limits.loggia.width.valueStep
    }
}
