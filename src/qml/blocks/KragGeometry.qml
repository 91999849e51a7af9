import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"

// The "Geometrie" group of the line-load page: influence width, cantilever
// length (where the page shows it) and slab thickness at the support. A new
// slab thickness, typed here or on the side view, chooses the rib height
// that fits it.
CustomGroupBox {
    id: root

    required property KragData kragData
    required property ConnectorSettings connectorSettings
    property bool lengthVisible: false
    property alias widthChoice: widthInput
    property alias lengthChoice: lengthInput
    property alias thickPlateChoice: thickPlateInput

    readonly property int sumMinConcreteCover: 2 * Constants.reinforcement.getMinConcreteToRibDistance(false)
    readonly property bool rvfType: connectorSettings.type.substring(0, 5) === Ravelo.rvF
    readonly property int thicknessMinimum: (rvfType ? Ravelo.typeRVF.minRibHeight : Ravelo.typeDefault.minRibHeight)
                                            + sumMinConcreteCover

    signal dataChanged()
    // A new slab thickness, not read from a file: the rib height must fit it.
    signal ribHeightToFit(real height)
    // The box of key took or lost the keyboard focus.
    signal focusMoved(string key, bool focused)

    title: qsTr("Geometrie")

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DimensionSpinBox {
            id: widthInput

            name: qsTr("Einflussbreite")
            prefix: Symbols.widthI.arg("")
            suffix: Units.length.name
            minimum: Limits.krag.width.min
            maximum: Limits.krag.width.max
            step: Limits.krag.width.step
            valueStep: Limits.krag.width.valueStep
            value: root.kragData.width
            onValueModified: {
                root.kragData.width = value
                root.dataChanged()
            }
        }

        DimensionSpinBox {
            id: lengthInput

            name: qsTr("Länge")
            prefix: Symbols.lengthI.arg("")
            suffix: Units.length.name
            visible: root.lengthVisible
            minimum: Limits.krag.length.min
            maximum: Limits.krag.length.max
            step: Limits.krag.length.step
            valueStep: Limits.krag.length.valueStep
            value: root.kragData.length
            onValueModified: {
                root.kragData.length = value
                root.dataChanged()
            }
        }

        // Follows the data: a thickness written elsewhere is a change too.
        DimensionSpinBox {
            id: thickPlateInput

            name: qsTr("Plattendicke am Auflager")
            prefix: Symbols.thickI.arg("a")
            suffix: Units.length.name
            minimum: root.thicknessMinimum
            maximum: Limits.krag.thicknessIn.max
            step: Limits.krag.thicknessIn.step
            valueStep: Limits.krag.thicknessIn.valueStep
            value: root.kragData.plateThickness
            onSpinBoxFocusChanged: root.focusMoved("plateThickness", spinBoxFocus)
            onValueModified: root.kragData.plateThickness = value
        }
    }

    Connections {
        target: root.kragData
        ignoreUnknownSignals: true

        // A file's thickness leaves the file's rib height standing: the
        // rib height settles once the whole file is read.
        function onPlateThicknessChanged(val) {
            if (!LoadAdjustments.readsInto(root))
                root.ribHeightToFit(val)
            root.dataChanged()
        }
    }
}
