import QtQuick 2.12
import QtQuick.Window 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/controls"
import "../components/layout"
import "../components/drawings"
import "../settings"

// The block "Einbausituation": the intervals of every connector boundary to
// one scale, the legend, and the buttons that reset all boundaries or open
// the arrangement editor for one.
CustomGroupBox {
    id: root

    required property var geometry
    required property ConnectorSettings connectorSettings
    // One interval list per geometric boundary.
    property var connectorIntervals: []
    property real boundaryHeight: geometry.thicknessIn
    property var buttonSequence: [0]
    property var buttonLabels: ["-"]
    property var boundarySequence: [0]
    property var boundaryLabels: ["-"]
    property var axisLabels: ["x"]
    property Item popupParent: root
    readonly property QtObject settings: QtObject {
        readonly property int spacing: 0
        readonly property real columnWidth: root.width - 50
        readonly property real rowHeight: AppSettings.drawings.separateMeasureLine ? 320 : 260
    }
    readonly property alias entries: entries
    readonly property alias drawings: drawings
    readonly property alias editor: editor
    readonly property alias buttons: buttons

    signal dataChanged()

    // The number of the interval before the first one of boundary b: a
    // corner shared by two boundaries counts once.
    function labelOffset(b) {
        var offset = 0
        for (var j = 0; j < b; ++j) {
            var intervals = connectorIntervals[j]
            if (!intervals || intervals.count === 0)
                continue
            offset += intervals.count
            if (intervals.typeOf(intervals.count - 1) === "CORNER")
                offset -= 1
        }
        return offset
    }

    function longestBoundary() {
        var longest = 0
        for (var b = 0; b < connectorIntervals.length; ++b) {
            if (connectorIntervals[b])
                longest = Math.max(longest, connectorIntervals[b].boundaryLength)
        }
        return longest
    }

    // The drawings of the boundaries that hold intervals. A drawing repaints
    // when its intervals change; the list is made anew only when a drawing
    // comes or goes, or its scale or first number changes.
    function update() {
        console.assert(boundarySequence.length === boundaryLabels.length
                       && boundarySequence.length === axisLabels.length, "ConnectorSituation: boundary lists")
        console.assert(buttonSequence.length === buttonLabels.length, "ConnectorSituation: button lists")
        if (boundarySequence.length > connectorIntervals.length)
            throw new Error("ConnectorSituation: sequence length larger than connector intervals")
        if (boundarySequence.length !== boundaryLabels.length)
            throw new Error("ConnectorSituation: sequence- and label-length mismatch")
        var wanted = []
        var longest = longestBoundary()
        for (var p = 0; p < boundarySequence.length; ++p) {
            var b = boundarySequence[p]
            var intervals = connectorIntervals[b]
            if (!intervals || intervals.num() <= 0 || intervals.boundaryLength <= 0)
                continue
            wanted.push({ name: boundaryLabels[p], boundary: b, scale: intervals.boundaryLength / longest,
                          offset: labelOffset(b), axis: axisLabels[p] })
        }
        var shown = []
        for (var i = 0; i < entries.count; ++i) {
            var entry = entries.get(i)
            shown.push({ name: entry.name, boundary: entry.boundary, scale: entry.scale, offset: entry.offset,
                         axis: entry.axis })
        }
        if (JSON.stringify(wanted) === JSON.stringify(shown))
            return
        entries.clear()
        wanted.forEach(function(entry) { entries.append(entry) })
    }

    function resetAll() {
        for (var p = 0; p < boundarySequence.length; ++p)
            connectorIntervals[boundarySequence[p]].automatic(connectorSettings)
        dataChanged()
    }

    function openEditor(b) {
        var p = boundarySequence.indexOf(b)
        if (p < 0)
            console.error("ConnectorSituation", "Axis label not assingned to boundary")
        editor.boundaryLength = connectorIntervals[b].boundaryLength
        editor.connectorIntervals = connectorIntervals[b]
        editor.axisName = p < 0 ? "" : axisLabels[p]
        editor.boundaryLabel = p < 0 ? "" : boundaryLabels[p]
        editor.boundaryID = b
        editor.firstLabel = labelOffset(b)
        editor.open()
    }

    function buttonClicked(k) {
        if (k === 0)
            resetAll()
        else
            openEditor(buttonSequence[k])
    }

    title: qsTr("Einbausituation")
    Component.onCompleted: update()

    DataChanges {
        objects: root.connectorIntervals
        onChanged: Qt.callLater(root.update)
    }

    ListModel {
        id: entries
    }

    Column {
        width: root.availableWidth
        spacing: root.settings.spacing

        Repeater {
            id: drawings

            model: entries

            RibDistanceDrawing {
                required property string name
                required property int boundary
                required property real scale
                required property int offset
                required property string axis

                width: root.settings.columnWidth
                height: root.settings.rowHeight
                label: name
                boundaryID: boundary
                connectorIntervals: root.connectorIntervals[boundary]
                boundaryLength: root.connectorIntervals[boundary].boundaryLength
                boundaryHeight: root.boundaryHeight
                fillY: 0.5
                scaleX: scale
                axisName: axis
                firstLabel: offset
                showIntervalLabelDescription: false
                showAxis: true
                Component.onCompleted: requestPaint()
            }
        }

        LegendDrawing {
            width: root.settings.columnWidth
            height: 40
        }

        NumberButtonRow {
            id: buttons

            prefix: qsTr("Korbeinteilung")
            prefixWidth: DesignSettings.page.checkBox.widthPrefix
            labels: root.buttonLabels
            onClicked: root.buttonClicked(number)
        }
    }

    ConnectorArrangement {
        id: editor

        readonly property var mainWindow: root.Window.window

        parent: root.popupParent
        width: 650
        height: mainWindow ? mainWindow.height - 1.2 * DesignSettings.menuBar.height : 600
        x: mainWindow ? 0.025 * mainWindow.width : 0
        y: 4
        connHeight: root.boundaryHeight
        geometry: root.geometry
        connectorSettings: root.connectorSettings
        onDataChanged: root.dataChanged()
    }
}
