import QtQuick 2.12
import "../../settings"
import "../../js/drawing.js" as Drawing

// The line-load case's connection from the side: walls above and below, the floor
// slab inside, the insulation element, the cantilever slab, the measure line
// of its thickness and the load arrows. Geometry in millimetres, from the
// free edge (x = 0) and the top of the wall above (y = 0). paint leaves the
// canvas points of the arrows and measure lines for the texts placed there.
QtObject {
    id: root

    property real canvasFill: 0.8
    property real wallAbove: 500
    property real wallBelow: 500
    property real wallThick: 200
    property real plateInside: 500
    property real plateLength: 1500
    property bool withNormalForce: true
    property QtObject smallFont: DrawingSettings.smallFont
    property QtObject largeFont: DrawingSettings.largeFont

    property var fAnchor: [0, 0]
    property var mAnchor: [0, 0]
    property var nAnchor: [0, 0]
    property var mlThickPlate: [0, 0]
    property var mlLengthPlate: [0, 0]

    property var canvasC: [0, 0]
    property var geomC: [0, 0]
    property real scaling: 1

    readonly property real arrowLength: 50
    readonly property real tipSize: 10
    readonly property real arrowWidth: 2

    // The geometry is shrunk to canvasFill of the canvas, never enlarged, and
    // centred on it.
    function computeScaling(cw, ch, connectorThickness, plateThickness) {
        var totalWidth = plateInside + connectorThickness + plateLength
        var totalHeight = wallAbove + plateThickness + wallBelow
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

    // x positions of the connector, of its inside face and of the wall face.
    function positions(ct, isInside) {
        var connector = isInside ? plateLength : plateLength - ct
        return { connector: connector, inside: connector + ct, wall: plateLength }
    }

    function paint(context, t, ct, hc, isShearType, showLength, isInside, settings) {
        Drawing.clearCanvas(context)
        var x = positions(ct, isInside)
        drawWalls(x, t, settings.wall, context)
        var connector = toCanvas([x.connector, wallAbove])
        Drawing.raveLo(connector, scaling * ct, scaling * hc, 1, "black", settings.connector.fill, Qt.NoBrush,
                       "transparent", context)
        drawSlab([x.inside, wallAbove], [x.inside + plateInside, wallAbove + t], settings.concrete, context)
        drawSlab([0, wallAbove], [x.connector, wallAbove + t], settings.concrete, context)
        drawMeasureLines(t, showLength, settings.measureLine, context)
        drawLoads(x, ct, isShearType, settings.load, context)
    }

    function drawWalls(x, t, style, context) {
        wall([x.wall, 0], [x.wall + wallThick, wallAbove + t], style, context)
        wall([x.wall, wallAbove + t], [x.wall + wallThick, wallAbove + t + wallBelow], style, context)
    }

    // Filled, with only its two vertical edges stroked.
    function wall(from, to, style, context) {
        var a = toCanvas(from)
        var b = toCanvas(to)
        context.fillStyle = style.fill
        context.fillRect(a[0], a[1], b[0] - a[0], b[1] - a[1])
        context.lineWidth = style.lineWidth
        context.strokeStyle = style.border
        Drawing.strokeLine([a[0], a[1]], [a[0], b[1]], context)
        Drawing.strokeLine([b[0], a[1]], [b[0], b[1]], context)
    }

    function drawSlab(from, to, style, context) {
        var a = toCanvas(from)
        var b = toCanvas(to)
        Drawing.raveLo(a, b[0] - a[0], b[1] - a[1], 1, "black", style.fill, Qt.NoBrush, "transparent", context)
    }

    function drawMeasureLines(t, showLength, style, context) {
        mlThickPlate = Drawing.verticalMeasureLine(toCanvas([0, wallAbove]), toCanvas([0, wallAbove + t]),
                                                   [true, true], -1, style, context)
        if (showLength)
            mlLengthPlate = Drawing.horizontalMeasureLine(toCanvas([0, wallAbove]), toCanvas([plateLength, wallAbove]),
                                                          [true, true], 1, style, context)
    }

    // Shear force down through the slab before the connector, the moment
    // around it, the axial force towards the wall.
    function drawLoads(x, ct, isShearType, style, context) {
        var tip = toCanvas([x.connector - 0.4 * ct, wallAbove + wallThick / 2 + 5])
        fAnchor = [tip[0], tip[1] - arrowLength]
        Drawing.arrow(fAnchor, tip, tipSize, tipSize, arrowWidth, style.color, context)
        if (!isShearType) {
            var centre = toCanvas([x.connector - 0.3 * ct, wallAbove + wallThick / 2])
            context.save()
            context.translate(centre[0], centre[1])
            context.rotate(Drawing.radians(-90))
            Drawing.curvedArrow([0, 0], 25, 360 - 250, tipSize, tipSize, arrowWidth, style.momentColor, context)
            context.restore()
            mAnchor = [centre[0] - arrowLength, centre[1]]
        }
        if (withNormalForce) {
            var normalTip = toCanvas([x.wall - 70, wallAbove + wallThick / 2])
            nAnchor = [normalTip[0] + arrowLength, normalTip[1]]
            Drawing.arrow(nAnchor, normalTip, tipSize, tipSize, arrowWidth, style.color, context)
        }
    }

    // The values written into the picture, where the screen shows editable ones.
    function annotate(context, t, length, showLength, isShearType) {
        var font = largeFont
        context.font = font.name
        context.fillStyle = "black"
        context.textBaseline = "bottom"
        context.fillText("V", fAnchor[0] + 10, fAnchor[1] + 40)
        Drawing.addColoredText(String(t), mlThickPlate, "left", 90, 5, font.height, "black", context, font.name)
        if (!isShearType)
            context.fillText("M", mAnchor[0], mAnchor[1])
        if (withNormalForce)
            context.fillText("N", nAnchor[0], nAnchor[1])
        if (showLength)
            Drawing.addColoredText(String(length), mlLengthPlate, "above", 0, 5, font.height, "black", context,
                                   font.name)
    }
}
