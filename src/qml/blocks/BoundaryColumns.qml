import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../settings"
import "../components/controls"
import "../components/layout"
import "../js/drawing.js" as Drawing
import "../js/numeric.js" as Numeric

// The column dialog of one boundary: the columns as run lengths along the
// boundary, in a list and a small drawing. The rows hold fractions of the
// boundary's outer length; a run length of 0 or of the whole length is the
// column of the start or end corner. No column is narrower than the
// narrowest support, so a typed column takes no place that another holds or
// comes closer to it: the boundaries the pages make then hold no more
// columns than a file may. The geometry changes only when the dialog
// closes, and only when the list differs from what it holds.
Popup {
    id: root

    // The page's geometry.
    required property QtObject geometry
    // The boundary being edited; -1 before the first edit.
    property int boundaryNum: -1
    // The axis along which the boundary runs, "x" or "y".
    property string coordinateName: ""
    readonly property string coordinateText: "s<sub>" + coordinateName + "</sub>"
    // The boundary's end points [x, y] in millimetres.
    property var begin: [0, 0]
    property var end: [0, 0]
    readonly property real length: Math.sqrt(Math.pow(end[0] - begin[0], 2) + Math.pow(end[1] - begin[1], 2))
    // Rows { pos: fraction of length, virgin: the one row without a position yet }.
    readonly property alias model: columnModel
    // The row buttons' symbols, in glyphs that the program's font has.
    readonly property string insertText: "<b>+</b>"
    readonly property string removeText: "<b>&#x00d7;</b>"
    // Says beside a row's field why a typed position was not taken.
    readonly property alias notice: notice

    // Emitted when closing changed the geometry's columns.
    signal dataChanged()

    // Opens the dialog for boundary bc; a negative bc (a click beside every
    // boundary) does nothing.
    function edit(bc) {
        if (bc < 0)
            return
        var vertices = geometry.getBoundaryVerticesView(bc)
        begin = vertices[0]
        end = vertices[1]
        boundaryNum = bc
        coordinateName = geometry.getBoundaryAxesName(bc)
        columnModel.initialise(geometry.getBoundaryColumns(bc))
        drawing.requestPaint()
        open()
    }

    // The positions of the rows that have one, in list order.
    function positions() {
        var list = []
        for (var i = 0; i < columnModel.count; ++i) {
            if (!columnModel.get(i).virgin)
                list.push(columnModel.get(i).pos)
        }
        return list
    }

    function sameList(a, b) {
        if (a.length !== b.length)
            return false
        for (var i = 0; i < a.length; ++i) {
            if (a[i] !== b[i])
                return false
        }
        return true
    }

    function writeBack() {
        if (boundaryNum < 0)
            return
        var list = positions()
        if (sameList(list, geometry.getBoundaryColumns(boundaryNum)))
            return
        geometry.setBoundaryColumns(boundaryNum, list)
        dataChanged()
    }

    // Whole millimetres typed into the list are shown again as typed: the
    // product of fraction and length is rounded to a micrometre, which drops
    // the float noise of the division (0.1 x 3000 = 300.00000000000006).
    function shown(value) {
        var rounded = Numeric.roundToDigit(value, 1000)
        return Numeric.editText(rounded, Numeric.decimalPlaces(rounded), Numeric.interfaceLocale(AppSettings.language.name))
    }

    // Takes the run length typed into row index, or says beside its field
    // why not and keeps the row as it was. A row that had no position may
    // be left empty. The text the field showed is no entry: it rounds the
    // run length to a micrometre, so read back it would move the column
    // (1333.333 of 4000 mm) or be refused as two numbers (333.333).
    function take(index, text, field) {
        var row = columnModel.get(index)
        if (text === rowText(row.pos, row.virgin, true))
            return
        var reading = Numeric.read(text)
        if (reading.refusal === "empty" && row.virgin)
            return
        notice.parent = field
        if (reading.refusal !== undefined) {
            notice.explain(text, reading)
            return
        }
        if (reading.value < 0 || reading.value > length) {
            notice.refused()
            return
        }
        if (crowded_(index, reading.value))
            return
        notice.hide()
        columnModel.setProperty(index, "pos", reading.value / length)
        columnModel.setProperty(index, "virgin", false)
        columnModel.sortPositions()
        drawing.requestPaint()
    }

    // Whether a column at run length value (mm) in row index would stand
    // where another row's column stands or closer to it than the narrowest
    // support; if so, the notice names the nearest. Distances count to a
    // micrometre, as the list shows them.
    function crowded_(index, value) {
        var nearest = -1
        var distance = Infinity
        for (var i = 0; i < columnModel.count; ++i) {
            var row = columnModel.get(i)
            if (i === index || row.virgin)
                continue
            var apart = Numeric.roundToDigit(Math.abs(row.pos * length - value), 1000)
            if (apart < distance) {
                distance = apart
                nearest = i
            }
        }
        if (distance >= Limits.supportWidth.minQ)
            return false
        if (distance === 0)
            notice.show(qsTr("Hier steht schon Stütze %1; der Wert bleibt unverändert.").arg(nearest + 1), 6000)
        else
            notice.show(qsTr("Stützen stehen mindestens %1\u00a0%2 auseinander, Stütze %3 nur %4\u00a0%2; der Wert bleibt unverändert.")
                        .arg(shown(Limits.supportWidth.minQ)).arg(Units.length.name).arg(nearest + 1).arg(shown(distance)), 6000)
        return true
    }

    function runLength(pos) {
        return shown(pos * length)
    }

    // The point at fraction pos between begin and end, "(x, y)".
    function pointText(pos) {
        return "(" + shown(begin[0] + pos * (end[0] - begin[0])) + ", " + shown(begin[1] + pos * (end[1] - begin[1])) + ")"
    }

    function rowText(pos, virgin, editing) {
        if (editing)
            return virgin ? "" : runLength(pos)
        return virgin ? "..." : runLength(pos) + "\u00a0" + Units.length.name + " " + pointText(pos)
    }

    x: DesignSettings.menuBar.height
    y: DesignSettings.menuBar.height
    width: 400
    height: 440
    modal: true
    focus: true
    onClosed: writeBack()

    QtObject {
        id: design

        readonly property int rowHeight: 30
        readonly property int height: 26
        // Small enough for a long run length with its point in the 200-px field.
        readonly property int fontSize: 12
    }

    InputNotice {
        id: notice

        minimumText: root.shown(0)
        maximumText: root.shown(root.length)
    }

    ListModel {
        id: columnModel

        // The list of the last initialise.
        property var oldPositions: []

        function appendVirgin() {
            append({ pos: 0, virgin: true })
        }

        function initialise(list) {
            oldPositions = list
            clear()
            for (var i = 0; i < list.length; ++i)
                append({ pos: list[i], virgin: false })
            if (list.length === 0)
                appendVirgin()
        }

        function reset() {
            initialise(oldPositions)
        }

        // A new row after row index, unless one without a position waits already.
        function newColumn(index) {
            for (var i = 0; i < count; ++i) {
                if (get(i).virgin)
                    return
            }
            insert(index + 1, { pos: 0, virgin: true })
        }

        // Rows with a position in ascending order; a row without one keeps
        // its place among them.
        function sortPositions() {
            for (var i = 1; i < count; ++i) {
                if (get(i).virgin)
                    continue
                var target = i
                for (var j = i - 1; j >= 0; --j) {
                    if (get(j).virgin)
                        continue
                    if (get(j).pos <= get(i).pos)
                        break
                    target = j
                }
                if (target < i)
                    move(i, target, 1)
            }
        }

        function removeRow(index) {
            remove(index)
            if (count === 0)
                appendVirgin()
        }
    }

    contentItem: Column {
        spacing: 10

        Row {
            id: toolBar

            // The three buttons share what the two struts leave.
            readonly property real buttonsWidth: width - 2 * firstStrut.width

            width: parent.width
            height: design.rowHeight

            BorderedButton {
                iWidth: toolBar.buttonsWidth * 0.33
                iHeight: design.rowHeight
                text: qsTr("Alle löschen", "Stützen")
                onClicked: {
                    columnModel.clear()
                    columnModel.appendVirgin()
                    drawing.requestPaint()
                }
            }
            SeparatingStrut {
                id: firstStrut

                height: design.rowHeight
            }
            BorderedButton {
                iWidth: toolBar.buttonsWidth * 0.34
                iHeight: design.rowHeight
                text: qsTr("Zurücksetzen")
                onClicked: {
                    columnModel.reset()
                    drawing.requestPaint()
                }
            }
            SeparatingStrut {
                height: design.rowHeight
            }
            BorderedButton {
                iWidth: toolBar.buttonsWidth * 0.33
                iHeight: design.rowHeight
                text: qsTr("Beenden")
                onClicked: root.close()
            }
        }

        CustomGroupBox {
            width: parent.width
            height: 120
            title: qsTr("Stützenpositionen entlang des Randes")

            // The drawing takes the whole group; the end points' labels lie
            // along its bottom edge, below the axis arrow, one at each side.
            Item {
                anchors.fill: parent

                Canvas {
                    id: drawing

                    anchors.fill: parent

                    onPaint: {
                        var context = getContext("2d")
                        Drawing.clearCanvas(context)
                        var y = 0.4 * height
                        var start = [0.1 * width, y]
                        var stop = [0.9 * width, y]
                        context.lineWidth = 3
                        context.strokeStyle = "black"
                        context.beginPath()
                        context.moveTo(start[0], y)
                        context.lineTo(stop[0], y)
                        context.stroke()
                        Drawing.circle(start, 5, 1, "black", "black", context)
                        Drawing.circle(stop, 5, 1, "black", "black", context)
                        var side = DrawingSettings.column.length
                        context.font = "normal normal 1 12px monospace"
                        context.textBaseline = "bottom"
                        for (var i = 0; i < columnModel.count; ++i) {
                            var row = columnModel.get(i)
                            if (row.virgin)
                                continue
                            var x = start[0] + row.pos * (stop[0] - start[0])
                            context.fillStyle = DrawingSettings.column.fill
                            context.fillRect(x - side / 2, y - side / 2, side, side)
                            context.fillStyle = "black"
                            context.fillText(String(i + 1), x + side / 2 + 5, y - side / 2 - 5)
                        }
                        var axes = DrawingSettings.axes
                        var axisY = y + 15
                        Drawing.arrow([start[0], axisY], [start[0] + axes.length, axisY], axes.tipLength, axes.tipWidth,
                                      axes.lineWidth, axes.color, context)
                        context.beginPath()
                        context.moveTo(start[0], axisY - 3)
                        context.lineTo(start[0], axisY + 3)
                        context.stroke()
                        Drawing.addText(root.coordinateText, start[0] + axes.length, axisY, "right", 0, 4,
                                        DrawingSettings.largeFont.height, context, DrawingSettings.largeFont.name,
                                        DrawingSettings.smallFont.name)
                    }
                }

                Label {
                    id: startLabel

                    font.pixelSize: design.fontSize
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: Math.min(implicitWidth, parent.width / 2 - 5)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: qsTr("Start", "Startpunkt am Rand + globale Koordinaten") + " ("
                          + root.shown(root.begin[0]) + ", " + root.shown(root.begin[1]) + ")"
                }
                Label {
                    id: endLabel

                    font.pixelSize: design.fontSize
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: Math.min(implicitWidth, parent.width / 2 - 5)
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    text: qsTr("Ende", "Startpunkt am Rand + globale Koordinaten") + " ("
                          + root.shown(root.end[0]) + ", " + root.shown(root.end[1]) + ")"
                }
            }
        }

        CustomGroupBox {
            width: parent.width
            height: 200
            title: qsTr("Liste der Stützenpositionen")

            Column {
                anchors.fill: parent

                Row {
                    id: header

                    height: design.rowHeight
                    spacing: 5

                    Label {
                        width: design.rowHeight
                        height: design.rowHeight
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: design.fontSize
                        text: qsTr("Nr.")
                    }
                    Label {
                        width: 200
                        height: design.rowHeight
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: design.fontSize
                        textFormat: Text.RichText
                        text: qsTr("Lauflänge %1").arg(root.coordinateText) + " (x,y)"
                    }
                }

                ListView {
                    id: list

                    width: parent.width
                    height: parent.height - header.height
                    clip: true
                    model: columnModel
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AlwaysOn
                    }

                    delegate: Row {
                        id: row

                        height: design.rowHeight
                        spacing: 5

                        Button {
                            width: design.rowHeight
                            height: design.height
                            flat: true
                            focusPolicy: Qt.NoFocus
                            font.pixelSize: design.fontSize
                            text: String(index + 1)
                        }

                        TextField {
                            id: field

                            width: 200
                            height: design.height
                            padding: 4
                            font.pixelSize: design.fontSize
                            text: root.rowText(pos, virgin, activeFocus)
                            placeholderText: root.coordinateText
                            selectByMouse: true
                            // A text that is not being edited shows from its start.
                            onTextChanged: {
                                if (!activeFocus)
                                    cursorPosition = 0
                            }
                            Keys.onReturnPressed: insertButton.forceActiveFocus()
                            Keys.onEnterPressed: insertButton.forceActiveFocus()
                            // No validator: one would let a position beyond the
                            // edge vanish without a word.
                            onEditingFinished: root.take(index, text, field)
                        }

                        BorderedButton {
                            id: insertButton

                            iWidth: design.rowHeight
                            iHeight: design.height
                            text: root.insertText
                            tColor: "green"
                            pixelSize: 16
                            onClicked: columnModel.newColumn(index)
                        }

                        BorderedButton {
                            iWidth: design.rowHeight
                            iHeight: design.height
                            text: root.removeText
                            tColor: "red"
                            pixelSize: 16
                            onClicked: {
                                columnModel.removeRow(index)
                                drawing.requestPaint()
                            }
                        }
                    }
                }
            }
        }
    }
}
