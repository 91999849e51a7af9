import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"
import "../../js/drawing.js" as Drawing

// The parapet in two parts: on the left a section through parapet,
// insulation element, slab and supporting wall, on the right a front view
// with two elements and the axis distance between their centres. Lengths in
// millimetres, y pointing down from the top of the parapet. paint leaves the
// canvas points of the measure lines and load arrows for the texts placed
// there.
QtObject {
    id: root

    property real canvasFill: 0.8
    property real leftMargin: 60
    property real attikaHeight: 400
    property real plateLength: 500
    property real wallThick: 200
    property real wallHeight: 400
    property real imageGap: 400
    property real frontViewWidth: 1200
    property QtObject smallFont: DrawingSettings.smallFont
    property QtObject largeFont: DrawingSettings.largeFont

    property real scaling: 1
    property var canvasC: [0, 0]
    property var geomC: [0, 0]
    property var mlAttika: [0, 0]
    property var mlConnector: [0, 0]
    property var mlPlate: [0, 0]
    property var mlAxis: [0, 0]
    // Canvas x of the front view's left and right end.
    property var frontViewSpan: [0, 0]
    property var fxAnchor: [0, 0]
    property var fzAnchor: [0, 0]
    property var mxAnchor: [0, 0]

    readonly property real arrowLength: 50
    // Gap between a front-view element and the end of the front view.
    readonly property real elementGap: 50

    // The sketch is shrunk to canvasFill of the canvas, never enlarged, and
    // centred on it.
    function computeScaling(cw, ch, t, p) {
        var totalHeight = attikaHeight + t + p + wallHeight
        var totalWidth = plateLength + imageGap + frontViewWidth + leftMargin
        canvasC = [cw / 2, ch / 2]
        geomC = [totalWidth / 2, totalHeight / 2]
        if (totalWidth > canvasFill * cw || totalHeight > canvasFill * ch)
            scaling = Math.min(canvasFill * cw / totalWidth, canvasFill * ch / totalHeight)
        else
            scaling = 1
    }

    function toCanvas(point) {
        return [scaling * (point[0] - geomC[0]) + canvasC[0], scaling * (point[1] - geomC[1]) + canvasC[1]]
    }

    function line(from, to, style, context) {
        context.lineWidth = style.lineWidth
        context.strokeStyle = style.border
        Drawing.strokeLine(toCanvas(from), toCanvas(to), context)
    }

    function fill(from, to, color, context) {
        var a = toCanvas(from)
        var b = toCanvas(to)
        context.fillStyle = color
        context.fillRect(a[0], a[1], b[0] - a[0], b[1] - a[1])
    }

    function element(from, to, context) {
        var a = toCanvas(from)
        var b = toCanvas(to)
        var style = DrawingSettings.connector
        Drawing.raveLo(a, b[0] - a[0], b[1] - a[1], style.lineWidth, style.border, style.fill, Qt.NoBrush,
                       "transparent", context)
    }

    // a parapet, p slab, t insulation thickness; hc connector height; wE and
    // lE element width in the section and element length in the front view.
    function paint(context, a, p, a2, t, hc, wE, lE) {
        Drawing.clearCanvas(context)
        var x0 = leftMargin
        var x1 = leftMargin + plateLength + imageGap
        var concrete = DrawingSettings.concrete
        var wall = DrawingSettings.wall
        var plateTop = attikaHeight + t
        var wallTop = plateTop + p
        paintSection(x0, a, p, t, wE, context)
        frontViewSpan = [toCanvas([x1, 0])[0], toCanvas([x1 + frontViewWidth, 0])[0]]
        fill([x1, 0], [x1 + frontViewWidth, attikaHeight], concrete.fill, context)
        line([x1, attikaHeight], [x1 + frontViewWidth, attikaHeight], concrete, context)
        fill([x1, wallTop], [x1 + frontViewWidth, wallTop + wallHeight], wall.fill, context)
        line([x1, wallTop], [x1 + frontViewWidth, wallTop], wall, context)
        fill([x1, plateTop], [x1 + frontViewWidth, wallTop], concrete.fill, context)
        line([x1, plateTop], [x1 + frontViewWidth, plateTop], concrete, context)
        line([x1, wallTop], [x1 + frontViewWidth, wallTop], concrete, context)
        var first = x1 + elementGap
        var second = x1 + frontViewWidth - elementGap - lE
        element([first, attikaHeight], [first + lE, plateTop], context)
        element([second, attikaHeight], [second + lE, plateTop], context)
        paintMeasureLines(x0, a, p, t, [first + lE / 2, second + lE / 2], context)
        paintLoads(x0, a, t, hc, context)
    }

    function paintSection(x0, a, p, t, wE, context) {
        var concrete = DrawingSettings.concrete
        var wall = DrawingSettings.wall
        var plateTop = attikaHeight + t
        var wallTop = plateTop + p
        fill([x0, 0], [x0 + a, attikaHeight], concrete.fill, context)
        line([x0, 0], [x0, attikaHeight], concrete, context)
        line([x0, attikaHeight], [x0 + a, attikaHeight], concrete, context)
        line([x0 + a, attikaHeight], [x0 + a, 0], concrete, context)
        fill([x0, wallTop], [x0 + wallThick, wallTop + wallHeight], wall.fill, context)
        line([x0, wallTop + wallHeight], [x0, wallTop], wall, context)
        line([x0, wallTop], [x0 + wallThick, wallTop], wall, context)
        line([x0 + wallThick, wallTop], [x0 + wallThick, wallTop + wallHeight], wall, context)
        fill([x0, plateTop], [x0 + plateLength, wallTop], concrete.fill, context)
        line([x0, plateTop], [x0 + plateLength, plateTop], concrete, context)
        line([x0 + plateLength, plateTop], [x0 + plateLength, wallTop], concrete, context)
        line([x0, wallTop], [x0 + plateLength, wallTop], concrete, context)
        var left = x0 + (a - wE) / 2
        element([left, attikaHeight], [left + wE, plateTop], context)
    }

    function paintMeasureLines(x0, a, p, t, centres, context) {
        var style = DrawingSettings.measureLine
        mlAttika = Drawing.horizontalMeasureLine(toCanvas([x0, 0]), toCanvas([x0 + a, 0]), [true, true], 1, style,
                                                 context)
        var right = x0 + plateLength
        mlConnector = Drawing.verticalMeasureLine(toCanvas([right, attikaHeight]), toCanvas([right, attikaHeight + t]),
                                                  [true, true], 1, style, context)
        mlPlate = Drawing.verticalMeasureLine(toCanvas([right, attikaHeight + t]),
                                              toCanvas([right, attikaHeight + t + p]), [false, true], 1, style,
                                              context)
        mlAxis = Drawing.horizontalMeasureLine(toCanvas([centres[0], attikaHeight]),
                                               toCanvas([centres[1], attikaHeight]), [true, true], 1, style, context)
    }

    // The line load down onto the parapet, the horizontal line load along
    // the joint and the line moment around it.
    function paintLoads(x0, a, t, hc, context) {
        var style = DrawingSettings.load
        var tip = toCanvas([x0 + a / 2, 350])
        var start = [tip[0], tip[1] - arrowLength]
        fzAnchor = [tip[0], (tip[1] + start[1]) / 2]
        Drawing.arrow(start, tip, style.tipLength, style.tipWidth, 2, style.color, context)
        var xTip = toCanvas([x0 + hc + 50, 400 + 0.95 * t])
        var xStart = [xTip[0] + arrowLength, xTip[1]]
        fxAnchor = [(xTip[0] + xStart[0]) / 2, xTip[1]]
        Drawing.arrow(xStart, xTip, style.tipLength, style.tipWidth, 2, style.color, context)
        var centre = toCanvas([x0, 400 + t / 2])
        mxAnchor = centre
        context.save()
        context.translate(centre[0], centre[1])
        context.rotate(Drawing.radians(-90))
        Drawing.curvedArrow([0, 0], 20, 90, style.tipLength, style.tipWidth, 2, style.momentColor, context)
        context.restore()
    }

    // The font, made smaller where needed, in which the text is at most width wide.
    function fittedFont(text, font, width, context) {
        context.font = font.name
        var measured = context.measureText(text).width
        if (measured <= width)
            return font
        var size = Math.max(1, Math.floor(font.height * width / measured))
        return { name: font.name.replace(/^\d+px/, size + "px"), height: size }
    }

    // The values written into the report's picture, where the screen shows
    // edit fields and labels. The axis distance keeps within the front view.
    function annotate(context, axisDist, a, p, t) {
        var font = largeFont
        var h = font.height
        context.font = font.name
        Drawing.addColoredText(String(t), mlConnector, "right", 90, 5, h, "black", context, font.name)
        Drawing.addColoredText(String(p), mlPlate, "right", 90, 5, h, "black", context, font.name)
        Drawing.addColoredText(String(a), mlAttika, "above", 0, 5, h, "black", context, font.name)
        Drawing.addColoredText(Symbols.liveLoadI.arg("y"), fxAnchor, "above", 0, 5, h, "black", context, font.name,
                               smallFont.name)
        Drawing.addColoredText(Symbols.liveLoadI.arg("x"), fzAnchor, "right", 0, 5, h, "black", context, font.name,
                               smallFont.name)
        Drawing.addColoredText("m", mxAnchor, "left", 0, 25, h, "black", context, font.name)
        var axis = qsTr("Achsabstand") + " ≤ " + axisDist + "\u00a0" + Units.length.name
        var axisFont = fittedFont(axis, font, frontViewSpan[1] - frontViewSpan[0], context)
        Drawing.addColoredText(axis, mlAxis, "above", 0, 5, axisFont.height, "black", context, axisFont.name)
    }
}
