import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../layout"
import "../../js/numeric.js" as Numeric
import "../../js/overhang.js" as Overhang

// The "Geometrie" group of a balcony slab, whatever its shape: the block of a
// shape gives its input lines as this item's children, which stand above the
// buttons that open the column dialog of a boundary. Every input writes the
// geometry itself through the functions here and reports it by the signals.
CustomGroupBox {
    id: root

    // The page's geometry of the block's shape.
    required property QtObject geometry
    // As many as the shape has boundaries: column button n opens the
    // boundary of that number less n.
    required property int boundaryCount
    // Which of the four column buttons show.
    property var boundaryColumnVisibility: [false, false, false, false]
    property QtObject connectorSettings: null
    // The key of the value open on a drawing: the box of that key is highlighted.
    property string twinFocus: ""
    // The overhangs the page offers no input for, as a file may switch on:
    // the plan and the report would show one and its corners would take
    // columns, but nothing could switch it off. {flag, length, line} each,
    // flag and length its keys in the geometry, line its label. A file's is
    // switched off as the reading ends, and the load's message names it with
    // the file's length.
    property var hiddenOverhangs: []

    property alias boundaryColumnChoice: columnButtons
    default property alias inputs: inputColumn.data

    // An input changed the model.
    signal dataChanged()
    // A dimension changed: the connector intervals must be rebuilt.
    signal refreshConnectors()
    // An input gained focus.
    signal topView()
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
    function boxFocusMoved(key, focused) {
        focusMoved(key, focused)
        if (focused)
            topView()
    }

    // The intervals are rebuilt for the new dimension before the page hears
    // of the change, so that whatever follows the change sees them.
    function writeDimension(line, property) {
        geometry[property] = line.value
        refreshConnectors()
        dataChanged()
    }

    function writeOverhang(line, property) {
        Overhang.write(geometry, property, line.value, dataChanged)
    }

    // An overhang switched on or off frees or closes its corners for a column.
    // The check box of an overhang the page does not offer follows a file's
    // flag only until the flag is settled, and moves no corner.
    function overhangSwitched(offered, property, checked, corners) {
        if (!offered)
            return
        geometry[property] = checked
        var possible = geometry.possibleCornerColumns
        for (var i = 0; i < corners.length; ++i)
            possible[corners[i]] = checked
        geometry.possibleCornerColumns = possible
        dataChanged()
    }

    // Switches off each hidden overhang that a file switched on, and notes it.
    function settleHiddenOverhangs() {
        for (var i = 0; i < hiddenOverhangs.length; ++i) {
            var overhang = hiddenOverhangs[i]
            if (!geometry[overhang.flag])
                continue
            LoadAdjustments.noteOwn({ name: overhang.line.name, prefix: overhang.line.prefix,
                                      suffix: Units.length.name, parent: root },
                                    String(geometry[overhang.length]), "0")
            geometry[overhang.flag] = false
            dataChanged()
        }
    }

    // Columns of a file that stood at one place of a boundary were read as
    // one: the load's message names each such boundary with the file's and
    // the kept positions along it.
    function noteMergedColumns() {
        var shown = function(value) {
            var rounded = Numeric.roundToDigit(value, 1000)
            return Numeric.editText(rounded, Numeric.decimalPlaces(rounded),
                                    Numeric.interfaceLocale(AppSettings.language.name))
        }
        var merged = geometry.mergedColumnsInFile()
        for (var i = 0; i < merged.length; ++i) {
            var boundary = merged[i]
            LoadAdjustments.noteOwn({ name: qsTr("Randstützen am Rand %1").arg(geometry.boundaryMap[boundary.boundary] + 1),
                                      prefix: "", suffix: Units.length.name, parent: root },
                                    boundary.file.map(shown).join("; "), boundary.kept.map(shown).join("; "))
        }
    }

    title: qsTr("Geometrie")

    Connections {
        target: LoadAdjustments

        function onEnding() {
            if (!LoadAdjustments.readsInto(root))
                return
            root.noteMergedColumns()
            root.settleHiddenOverhangs()
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        Column {
            id: inputColumn

            spacing: DesignSettings.page.blocks.spacing
        }

        FourNumberButtons {
            id: columnButtons

            prefix: qsTr("Randstützen")
            visibility: root.boundaryColumnVisibility
            onClicked: root.columnsRequested(root.boundaryCount - number)
        }
    }
}
