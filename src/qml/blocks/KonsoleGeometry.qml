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

        DataLengthSpinBox {
            id: widthInput

            name: qsTr("Breite")
            prefix: Symbols.widthI.arg("")
            target: root.konsoleData
            key: "width"
            range: root.limits.width
            onSpinBoxFocusChanged: root.focusMoved(key, spinBoxFocus)
            onWritten: {
                root.connectorSettings.height = value
                root.dataChanged()
            }
        }

        DataLengthSpinBox {
            id: heightInput

            name: qsTr("Höhe")
            prefix: Symbols.thickI.arg("")
            target: root.konsoleData
            key: "height"
            range: root.limits.height
            onSpinBoxFocusChanged: root.focusMoved(key, spinBoxFocus)
            onWritten: root.dataChanged()
        }
    }
}
