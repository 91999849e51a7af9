import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/controls"
import "../components/layout"
import "../components/limits"

// The "Geometrie" group of an L-shaped slab: the two lengths and widths, the
// right and bottom overhangs, and the buttons that open the column dialog of
// a boundary. Every input writes the geometry itself and reports it by signals.
CustomGroupBox {
    id: root

    // The page's LShapedGeometry.
    required property QtObject geometry
    // Which of the four column buttons show.
    property var boundaryColumnVisibility: [false, false, false, false]
    // Ranges of the four dimensions; the page passes its limits object. The
    // default is one of its own: the settings' outer-corner ranges have no
    // length1 or width2.
    property QtObject limits: OuterCornerLimits {}
    property QtObject connectorSettings: null

    property alias length1Choice: length1Input
    property alias length2Choice: length2Input
    property alias width1Choice: width1Input
    property alias width2Choice: width2Input
    property alias extRightChoice: extRightInput
    property alias extBottomChoice: extBottomInput
    property alias boundaryColumnChoice: columnButtons

    // The key of the value open on a drawing: the box of that key is highlighted.
    property string twinFocus: ""

    // An input changed the model.
    signal dataChanged()
    // A dimension changed: the connector intervals must be rebuilt.
    signal refreshConnectors()
    // An input gained focus.
    signal topView()
    signal sideView()
    // The box of key took or lost the keyboard focus.
    signal focusMoved(string key, bool focused)
    // A column button asks for the columns of a boundary.
    signal columnsRequested(int boundary)

    // Writes a box's value to the geometry, whether typed or clamped by the
    // box's range. A geometry value beyond that range came through the box's
    // own binding, which is still running when the box reports the clamped
    // value: that is written back once the binding has finished, not from
    // within it, where the geometry's change would loop back into the binding.
    // A file's value is clamped as its reading ends, outside the binding: it
    // is written at once, so that the arrangement settled after it is that
    // of the clamped length.
    function boxChanged(line, property, write) {
        var stored = geometry[property]
        if ((stored < line.minimum || stored > line.maximum) && !LoadAdjustments.notesFor(root))
            Qt.callLater(function() { write(line, property) })
        else
            write(line, property)
    }

    // A box of a value that the plan shows took or lost the focus.
    function boxFocusMoved_(key, focused) {
        focusMoved(key, focused)
        if (focused)
            topView()
    }

    function writeDimension(line, property) {
        geometry[property] = line.value
        dataChanged()
        refreshConnectors()
    }

    function writeOverhang(line, property) {
        geometry[property] = line.value
        dataChanged()
    }

    // An overhang switched on or off frees or closes its corner for a column.
    function overhangSwitched(property, checked, corner) {
        geometry[property] = checked
        var possible = geometry.possibleCornerColumns
        possible[corner] = checked
        geometry.possibleCornerColumns = possible
        dataChanged()
    }

    title: qsTr("Geometrie")

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DimensionSpinBox {
            id: length1Input

            name: qsTr("Länge %1").arg("1")
            prefix: Symbols.lengthI.arg("1")
            suffix: Units.length.name
            minimum: root.limits.length1.min
            maximum: root.limits.length1.max
            step: Limits.outerCorner.length.step
            valueStep: Limits.outerCorner.length.valueStep
            value: root.geometry.length1
            onValueChanged: root.boxChanged(length1Input, "length1", root.writeDimension)
            otherFocus: root.twinFocus === "length1"
            onSpinBoxFocusChanged: root.boxFocusMoved_("length1", spinBoxFocus)
        }

        DimensionSpinBox {
            id: length2Input

            name: qsTr("Länge %1").arg("2")
            prefix: Symbols.lengthI.arg("2")
            suffix: Units.length.name
            minimum: root.limits.length2.min
            maximum: root.limits.length2.max
            step: Limits.outerCorner.length.step
            valueStep: Limits.outerCorner.length.valueStep
            value: root.geometry.length2
            onValueChanged: root.boxChanged(length2Input, "length2", root.writeDimension)
            otherFocus: root.twinFocus === "length2"
            onSpinBoxFocusChanged: root.boxFocusMoved_("length2", spinBoxFocus)
        }

        DimensionSpinBox {
            id: width1Input

            name: qsTr("Breite %1").arg("1")
            prefix: Symbols.widthI.arg("1")
            suffix: Units.length.name
            minimum: root.limits.width1.min
            maximum: root.limits.width1.max
            step: Limits.outerCorner.width.step
            valueStep: Limits.outerCorner.width.valueStep
            value: root.geometry.width1
            onValueChanged: root.boxChanged(width1Input, "width1", root.writeDimension)
            otherFocus: root.twinFocus === "width1"
            onSpinBoxFocusChanged: root.boxFocusMoved_("width1", spinBoxFocus)
        }

        DimensionSpinBox {
            id: width2Input

            name: qsTr("Breite %1").arg("2")
            prefix: Symbols.widthI.arg("2")
            suffix: Units.length.name
            minimum: root.limits.width2.min
            maximum: root.limits.width2.max
            step: Limits.outerCorner.width.step
            valueStep: Limits.outerCorner.width.valueStep
            value: root.geometry.width2
            onValueChanged: root.boxChanged(width2Input, "width2", root.writeDimension)
            otherFocus: root.twinFocus === "width2"
            onSpinBoxFocusChanged: root.boxFocusMoved_("width2", spinBoxFocus)
        }

        CheckableDimensionSpinBox {
            id: extRightInput

            name: qsTr("Überstand rechts")
            prefix: Symbols.lengthI.arg("R")
            suffix: Units.length.name
            minimum: Limits.extension.min
            maximum: Limits.extension.max
            step: Limits.extension.step
            valueStep: Limits.extension.valueStep
            value: root.geometry.extRight
            checked: root.geometry.withExtRight
            onValueChanged: root.boxChanged(extRightInput, "extRight", root.writeOverhang)
            onCheckedChanged: root.overhangSwitched("withExtRight", checked, 2)
            otherFocus: root.twinFocus === "extRight"
            onSpinBoxFocusChanged: root.boxFocusMoved_("extRight", spinBoxFocus)
        }

        CheckableDimensionSpinBox {
            id: extBottomInput

            name: qsTr("Überstand unten")
            prefix: Symbols.widthI.arg("U")
            suffix: Units.length.name
            minimum: Limits.extension.min
            maximum: Limits.extension.max
            step: Limits.extension.step
            valueStep: Limits.extension.valueStep
            value: root.geometry.extBottom
            checked: root.geometry.withExtBottom
            onValueChanged: root.boxChanged(extBottomInput, "extBottom", root.writeOverhang)
            onCheckedChanged: root.overhangSwitched("withExtBottom", checked, 0)
            otherFocus: root.twinFocus === "extBottom"
            onSpinBoxFocusChanged: root.boxFocusMoved_("extBottom", spinBoxFocus)
        }

        FourNumberButtons {
            id: columnButtons

            prefix: qsTr("Randstützen")
            visibility: root.boundaryColumnVisibility
            // Button n carries the label of boundary 6 - n.
            onClicked: root.columnsRequested(6 - number)
        }
    }
}
