import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/controls"
import "../components/layout"
import "../components/limits"

// The "Geometrie" group of the bracket page: the width, which is also the
// connector height, and the height, along which the elements lie.
CustomGroupBox {
    id: root

    required property KonsoleData konsoleData
    required property ConnectorSettings connectorSettings
    required property KonsoleLimits limits
    property alias widthChoice: widthInput
    property alias heightChoice: heightInput

    signal dataChanged()
    // The box of key took or lost the keyboard focus.
    signal focusMoved(string key, bool focused)

    title: qsTr("Geometrie")

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DimensionSpinBox {
            id: widthInput

            name: qsTr("Breite")
            prefix: Symbols.widthI.arg("")
            suffix: Units.length.name
            minimum: root.limits.width.min
            maximum: root.limits.width.max
            step: root.limits.width.step
            valueStep: root.limits.width.valueStep
            value: root.konsoleData.width
            onSpinBoxFocusChanged: root.focusMoved("width", spinBoxFocus)
            onValueModified: {
                root.konsoleData.width = value
                root.connectorSettings.height = value
                root.dataChanged()
            }
        }

        DimensionSpinBox {
            id: heightInput

            name: qsTr("Höhe")
            prefix: Symbols.thickI.arg("")
            suffix: Units.length.name
            minimum: root.limits.height.min
            maximum: root.limits.height.max
            step: root.limits.height.step
            valueStep: root.limits.height.valueStep
            value: root.konsoleData.height
            onSpinBoxFocusChanged: root.focusMoved("height", spinBoxFocus)
            onValueModified: {
                root.konsoleData.height = value
                root.dataChanged()
            }
        }
    }
}
