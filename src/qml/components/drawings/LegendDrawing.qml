import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"
import "../../js/drawing.js" as Drawing

// The legend of the five interval kinds in one row: clamped, hinged, free,
// corner and blocked. A hidden entry keeps its place.
Canvas {
    id: root

    // The larger fonts of the report's copy.
    property bool exported: false
    property var visibilities: [true, true, true, true, true]
    property real topMargin: 0
    property real leftMargin: 0
    property real rightMargin: 0
    readonly property QtObject smallFont: exported ? DrawingSettings.largeFont : DrawingSettings.smallFont
    readonly property QtObject largeFont: exported ? DrawingSettings.annotationFont : DrawingSettings.largeFont
    readonly property real symbolSize: 25
    readonly property real entryGap: 20
    readonly property real textGap: 3

    function entries() {
        var connector = DrawingSettings.connector
        return [
            { style: connector.clamped, text: qsTr("eingespannt", "Auflagerart") },
            { style: connector.simple, text: qsTr("gelenkig", "Auflagerart") },
            { style: connector.free, text: qsTr("frei", "Auflagerart") },
            { style: connector.corner, text: qsTr("Ecke") },
            { style: connector.collision, text: qsTr("blockiert") }
        ]
    }

    function draw(context) {
        Drawing.clearCanvas(context)
        var list = entries()
        context.font = largeFont.name
        context.textBaseline = "bottom"
        var x = width / 2 - 2 * (symbolSize + entryGap + context.measureText(list[0].text).width)
        var baseline = topMargin + symbolSize / 2 + largeFont.height / 2
        for (var i = 0; i < list.length; ++i) {
            var textWidth = context.measureText(list[i].text).width
            if (visibilities[i]) {
                var style = list[i].style
                Drawing.raveLo([x, topMargin], symbolSize, symbolSize, style.lineWidth, style.line, style.fill,
                               style.pattern, style.patternColor, context)
                context.fillStyle = "black"
                context.fillText(list[i].text, x + symbolSize + textGap, baseline)
            }
            x += textWidth + symbolSize + entryGap
        }
    }

    // The legend's address for the report (DrawingFiles), drawn now, also
    // while it is hidden.
    function image() {
        var context = getContext("2d")
        context.reset()
        draw(context)
        return DrawingFiles.address(Drawing.layOnWhite(root))
    }

    contextType: "2d"
    renderStrategy: Canvas.Immediate
    onVisibilitiesChanged: requestPaint()
    onExportedChanged: requestPaint()

    onPaint: {
        var context = getContext("2d")
        context.reset()
        draw(context)
    }
}
