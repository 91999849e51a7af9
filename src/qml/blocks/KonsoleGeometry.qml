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

    property KonsoleData konsoleData: null
    property ConnectorSettings connectorSettings: null
    property KonsoleLimits limits: null
    property alias widthChoice: widthInput
    property alias heightChoice: heightInput

    signal dataChanged()

    title: qsTr("Geometrie")

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DimensionSpinBox {
            id: widthInput

            name: qsTr("Breite")
            prefix: Symbols.widthI.arg("")
            suffix: Units.length.name
            minimum: root.limits ? root.limits.width.min : 0
            maximum: root.limits ? root.limits.width.max : 0
            step: root.limits ? root.limits.width.step : 1
            valueStep: root.limits ? root.limits.width.valueStep : 0
            value: root.konsoleData ? root.konsoleData.width : 0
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
            minimum: root.limits ? root.limits.height.min : 0
            maximum: root.limits ? root.limits.height.max : 0
            step: root.limits ? root.limits.height.step : 1
            valueStep: root.limits ? root.limits.height.valueStep : 0
            value: root.konsoleData ? root.konsoleData.height : 0
            onValueModified: {
                root.konsoleData.height = value
                root.dataChanged()
            }
        }
    }
}
