import QtQuick 2.12
import MORVANE.Backend 1.0
import "qrc:/settings"
import "qrc:/components/controls"

// Stands in for the balcony pages' connection block in the side view's
// tests: the five dimension boxes whose values the side view shows, bound to
// the geometry as the pages bind them, with the block's focus keys, its free
// edge and the handler of the values typed on the drawing.
Column {
    id: root

    property var geometry: null
    property alias thickOutChoice: thickOut
    property alias thickInChoice: thickIn
    property alias thickPlateChoice: thickPlate
    property alias levelChangeDistChoice: levelChange
    property alias supportWidthChoice: supportWidth
    property bool vaulted: thickOut.checked
    readonly property bool freeEdgeSet: thickOut.checked
    property string twinFocus: ""

    signal focusMoved(string key, bool focused)
    signal dataChanged()

    // Writes a value of the five boxes; the free edge's is set apart.
    function take(key, value) {
        if (["thicknessIn", "thicknessOut", "thicknessPlate", "levelChange", "suppWidth"].indexOf(key) < 0)
            return false
        if (key === "thicknessOut")
            thickOut.checked = true
        geometry[key] = value
        dataChanged()
        return true
    }

    spacing: DesignSettings.page.blocks.spacing

    CheckableDimensionSpinBox {
        id: thickOut

        name: "Dicke am Rand"
        minimum: Limits.thicknessOut.min
        maximum: Limits.thicknessOut.max
        value: root.geometry ? root.geometry.thicknessOut : 0
        otherFocus: root.twinFocus === "thicknessOut"
        onSpinBoxFocusChanged: root.focusMoved("thicknessOut", spinBoxFocus)
    }

    DimensionSpinBox {
        id: thickIn

        name: "Dicke"
        minimum: Limits.thicknessIn.min
        maximum: Limits.thicknessIn.max
        value: root.geometry ? root.geometry.thicknessIn : 0
        otherFocus: root.twinFocus === "thicknessIn"
        onSpinBoxFocusChanged: root.focusMoved("thicknessIn", spinBoxFocus)
    }

    DimensionSpinBox {
        id: thickPlate

        name: "Dicke Decke"
        minimum: Limits.thicknessPlate.min
        maximum: Limits.thicknessPlate.max
        value: root.geometry ? root.geometry.thicknessPlate : 0
        otherFocus: root.twinFocus === "thicknessPlate"
        onSpinBoxFocusChanged: root.focusMoved("thicknessPlate", spinBoxFocus)
    }

    DimensionSpinBox {
        id: levelChange

        name: "Höhenversatz"
        minimum: Limits.levelChange.min
        maximum: Limits.levelChange.max
        value: root.geometry ? root.geometry.levelChange : 0
        otherFocus: root.twinFocus === "levelChange"
        onSpinBoxFocusChanged: root.focusMoved("levelChange", spinBoxFocus)
    }

    DimensionSpinBox {
        id: supportWidth

        name: "Auflagerbreite"
        minimum: Limits.supportWidth.minQ
        maximum: Limits.supportWidth.max
        value: root.geometry ? root.geometry.suppWidth : 0
        otherFocus: root.twinFocus === "suppWidth"
        onSpinBoxFocusChanged: root.focusMoved("suppWidth", spinBoxFocus)
    }
}
