import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/controls"
import "../components/layout"

// The "Geometrie" group of a rectangular slab: length, width, the overhangs
// that extensions selects, and the buttons that open the column dialog of a
// boundary. Every input writes the geometry itself and reports it by signals.
CustomGroupBox {
    id: root

    // The page's RectangularGeometry.
    required property QtObject geometry
    // Which of the four column buttons show.
    property var boundaryColumnVisibility: [false, false, false, false]
    // Ranges of length and width; the pages pass their limits object.
    property QtObject limits: Limits.rectangular
    property QtObject connectorSettings: null
    // The left, right and front overhang inputs show.
    property var extensions: [false, false, false]

    property alias lengthChoice: lengthInput
    property alias widthChoice: widthInput
    property alias extLeftChoice: extLeftInput
    property alias extRightChoice: extRightInput
    property alias extTopChoice: extTopInput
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
        refreshConnectors()
        dataChanged()
    }

    function writeOverhang(line, property) {
        geometry[property] = line.value
        dataChanged()
    }

    // An overhang switched on or off frees or closes its corners for a column.
    // The check box of an overhang the page does not offer follows a file's
    // flag only until the flag is settled, and moves no corner.
    function overhangSwitched(input, property, checked, corners) {
        if (!extensions[input])
            return
        geometry[property] = checked
        var possible = geometry.possibleCornerColumns
        for (var i = 0; i < corners.length; ++i)
            possible[corners[i]] = checked
        geometry.possibleCornerColumns = possible
        dataChanged()
    }

    // An overhang the page offers no input for, as a file may switch on: the
    // plan and the report would show it and its corners would take columns,
    // but nothing could switch it off. The front, left and right ones follow
    // extensions; no page offers one behind the support. A file's is switched
    // off, and the load's message names it.
    function settleHiddenOverhangs() {
        var hidden = [
            { flag: "withExtLeft", length: "extLeft", shown: extensions[0], line: extLeftInput },
            { flag: "withExtRight", length: "extRight", shown: extensions[1], line: extRightInput },
            { flag: "withExtTop", length: "extTop", shown: extensions[2], line: extTopInput },
            { flag: "withExtBottom", length: "extBottom", shown: false,
              line: { name: qsTr("Überstand unten"), prefix: Symbols.widthI.arg("U") } }
        ]
        for (var i = 0; i < hidden.length; ++i) {
            var overhang = hidden[i]
            if (overhang.shown || !geometry[overhang.flag])
                continue
            LoadAdjustments.noteOwn({ name: overhang.line.name, prefix: overhang.line.prefix,
                                   suffix: Units.length.name, parent: root },
                                 String(geometry[overhang.length]), "0")
            geometry[overhang.flag] = false
            dataChanged()
        }
    }

    title: qsTr("Geometrie")

    Connections {
        target: LoadAdjustments

        function onEnding() {
            if (LoadAdjustments.readsInto(root))
                root.settleHiddenOverhangs()
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DimensionSpinBox {
            id: lengthInput

            name: qsTr("Länge")
            prefix: Symbols.lengthI.arg("")
            suffix: Units.length.name
            ttVisible: true
            toolTipText: qsTr("Länge des Balkons in %1", "Länge mit Einheit").arg(Units.length.name)
            minimum: root.limits.length.min
            maximum: root.limits.length.max
            step: Limits.lengths.step
            valueStep: Limits.lengths.valueStep
            value: root.geometry.length1
            onValueChanged: root.boxChanged(lengthInput, "length1", root.writeDimension)
            otherFocus: root.twinFocus === "length1"
            onSpinBoxFocusChanged: root.boxFocusMoved_("length1", spinBoxFocus)
        }

        DimensionSpinBox {
            id: widthInput

            name: qsTr("Breite")
            prefix: Symbols.widthI.arg("")
            suffix: Units.length.name
            minimum: root.limits.width.min
            maximum: root.limits.width.max
            step: Limits.lengths.step
            valueStep: Limits.lengths.valueStep
            value: root.geometry.width1
            onValueChanged: root.boxChanged(widthInput, "width1", root.writeDimension)
            otherFocus: root.twinFocus === "width1"
            onSpinBoxFocusChanged: root.boxFocusMoved_("width1", spinBoxFocus)
        }

        CheckableDimensionSpinBox {
            id: extLeftInput

            visible: root.extensions[0]
            name: qsTr("Überstand links")
            prefix: Symbols.lengthI.arg("L")
            suffix: Units.length.name
            minimum: Limits.extension.min
            maximum: Limits.extension.max
            step: Limits.extension.step
            valueStep: Limits.extension.valueStep
            value: root.geometry.extLeft
            checked: root.geometry.withExtLeft
            onValueChanged: root.boxChanged(extLeftInput, "extLeft", root.writeOverhang)
            onCheckedChanged: root.overhangSwitched(0, "withExtLeft", checked, [0])
            otherFocus: root.twinFocus === "extLeft"
            onSpinBoxFocusChanged: root.boxFocusMoved_("extLeft", spinBoxFocus)
        }

        CheckableDimensionSpinBox {
            id: extRightInput

            visible: root.extensions[1]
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
            onCheckedChanged: root.overhangSwitched(1, "withExtRight", checked, [1])
            otherFocus: root.twinFocus === "extRight"
            onSpinBoxFocusChanged: root.boxFocusMoved_("extRight", spinBoxFocus)
        }

        CheckableDimensionSpinBox {
            id: extTopInput

            visible: root.extensions[2]
            name: qsTr("Überstand vorne")
            prefix: Symbols.widthI.arg("O")
            suffix: Units.length.name
            minimum: Limits.extension.min
            maximum: Limits.extension.max
            step: Limits.extension.step
            valueStep: Limits.extension.valueStep
            value: root.geometry.extTop
            checked: root.geometry.withExtTop
            onValueChanged: root.boxChanged(extTopInput, "extTop", root.writeOverhang)
            // Without a left overhang input the front overhang frees both front corners.
            onCheckedChanged: root.overhangSwitched(2, "withExtTop", checked, root.extensions[0] ? [2] : [2, 3])
            otherFocus: root.twinFocus === "extTop"
            onSpinBoxFocusChanged: root.boxFocusMoved_("extTop", spinBoxFocus)
        }

        FourNumberButtons {
            id: columnButtons

            prefix: qsTr("Randstützen")
            visibility: root.boundaryColumnVisibility
            // Button n carries the label of boundary 4 - n.
            onClicked: root.columnsRequested(4 - number)
        }
    }
}
