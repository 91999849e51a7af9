import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/layout"
import "../components/drawings"
import "../settings"

// After a calculation: one rib drawing per boundary of the balcony, to the
// scale of the longest boundary, with the legend; their images go to the report.
CustomGroupBox {
    id: root

    // The connector list drawn; update() draws it anew.
    property ConnectorListModel connectors: null
    property ConnectorListModel filteredList: ConnectorListModel {}
    property var connectorIntervals: []
    property real boundaryHeight: 200
    property real maxBoundaryLength: 0
    property var boundarySequence: [0]
    property var boundaryLabels: ["0"]
    readonly property alias entries: entries
    readonly property alias drawings: drawings

    function longestBoundary() {
        var longest = 0
        for (var b = 0; b < connectorIntervals.length; ++b) {
            if (connectorIntervals[b])
                longest = Math.max(longest, connectorIntervals[b].boundaryLength)
        }
        return longest
    }

    function update() {
        if (boundarySequence.length > connectorIntervals.length)
            throw new Error("RibDistanceView: sequence length larger than connector intervals")
        if (boundarySequence.length !== boundaryLabels.length)
            throw new Error("RibDistanceView: sequence- and label-length mismatch")
        entries.clear()
        maxBoundaryLength = longestBoundary()
        for (var p = 0; p < boundarySequence.length; ++p) {
            var b = boundarySequence[p]
            var intervals = connectorIntervals[b]
            filteredList.filterBoundary(connectors, b)
            if (filteredList.count === 0 || !intervals || intervals.count === 0 || intervals.boundaryLength <= 0)
                continue
            entries.append({ label: boundaryLabels[p], boundary: b,
                             scale: intervals.boundaryLength / maxBoundaryLength,
                             offset: filteredList.get(0).positions[0] })
        }
    }

    // Per drawing its label and the image of its report copy, then the legend's.
    function images() {
        var result = []
        for (var i = 0; i < drawings.count; ++i) {
            var entry = drawings.itemAt(i)
            result.push([entries.get(i).label, entry.exportedImage()])
        }
        result.push(["", exportedLegend.image()])
        return result
    }

    // Whether every report copy can paint: a drawing made a moment ago
    // cannot yet.
    function imagesReady() {
        for (var i = 0; i < drawings.count; ++i) {
            if (!drawings.itemAt(i).report.available)
                return false
        }
        return true
    }

    title: qsTr("Korbanordnung")

    ListModel {
        id: entries
    }

    Column {
        width: root.availableWidth
        spacing: 10

        Repeater {
            id: drawings

            model: entries

            delegate: Item {
                id: entry

                required property string label
                required property int boundary
                required property real scale
                required property int offset
                readonly property alias drawing: drawing
                // The copy in the report's size and fonts.
                readonly property alias report: twin

                function exportedImage() {
                    return twin.image()
                }

                width: root.availableWidth
                height: drawing.height

                ConnectorListModel {
                    id: boundaryList

                    Component.onCompleted: filterBoundary(root.connectors, entry.boundary)
                }

                RibDistanceDrawing {
                    id: drawing

                    width: root.availableWidth - 50
                    height: useOffsetMeasureLine ? 300 : 260
                    fillY: 0.5
                    label: entry.label
                    firstLabel: entry.offset
                    scaleX: entry.scale
                    boundaryID: entry.boundary
                    connectorIntervals: root.connectorIntervals[entry.boundary]
                    boundaryLength: root.connectorIntervals[entry.boundary].boundaryLength
                    boundaryHeight: root.boundaryHeight
                    connectorListModel: boundaryList
                }

                RibDistanceDrawing {
                    id: twin

                    visible: false
                    exported: true
                    width: DrawingSettings.plot.arrangement.width
                    height: DrawingSettings.plot.arrangement.height
                    fillY: 0.5
                    label: entry.label
                    firstLabel: entry.offset
                    scaleX: entry.scale
                    boundaryID: entry.boundary
                    connectorIntervals: root.connectorIntervals[entry.boundary]
                    boundaryLength: root.connectorIntervals[entry.boundary].boundaryLength
                    boundaryHeight: root.boundaryHeight
                    connectorListModel: boundaryList
                }
            }
        }

        LegendDrawing {
            width: root.availableWidth - 50
            height: 40
        }
    }

    LegendDrawing {
        id: exportedLegend

        visible: false
        exported: true
        width: DrawingSettings.plot.arrangement.width
        height: DrawingSettings.plot.arrangement.legendHeight
    }
}
