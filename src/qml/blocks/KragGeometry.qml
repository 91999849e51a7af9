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

        DataLengthSpinBox {
            id: widthInput

            name: qsTr("Einflussbreite")
            prefix: Symbols.widthI.arg("")
            target: root.kragData
            key: "width"
            range: Limits.krag.width
            onWritten: root.dataChanged()
        }

        DataLengthSpinBox {
            id: lengthInput

            name: qsTr("Länge")
            prefix: Symbols.lengthI.arg("")
            visible: root.lengthVisible
            target: root.kragData
            key: "length"
            range: Limits.krag.length
            onWritten: root.dataChanged()
        }

        // Follows the data: a thickness written elsewhere is a change too.
        DataLengthSpinBox {
            id: thickPlateInput

            name: qsTr("Plattendicke am Auflager")
            prefix: Symbols.thickI.arg("a")
            target: root.kragData
            key: "plateThickness"
            range: Limits.krag.thicknessIn
            minimum: root.thicknessMinimum
            onSpinBoxFocusChanged: root.focusMoved(key, spinBoxFocus)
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
