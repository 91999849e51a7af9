import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"
import "../../js/drawing.js" as Drawing

// The schematic section through a balcony connection: the cantilever slab cut
// by a break, the connector in the insulation at the wall line, the wall or
// floor slab that carries it, and the surface loads as rows of arrows. Only
// thicknesses, level change, support width and the connector's size come from
// the data; lengths along the slab and wall heights are fixed. paint leaves
// the canvas points where the side view places its editable values.
//
// Model coordinates in millimetres: x from the slab's free edge toward the
// building, y downward from the top of the wall drawn above the slab.
QtObject {
    id: root

    readonly property int plateBeforeCut: 550
    readonly property int gap: 150
    readonly property int plateAfterCut: 400
    readonly property int plateOutside: plateBeforeCut + gap + plateAfterCut
    readonly property int plateInside: 300
    readonly property int wallBelow: 400
    readonly property int wallAbove: 500
    readonly property real wallThick: DrawingSettings.wall.width
    // Pixels.
    readonly property real coverWeightLength: 15
    readonly property real liveLoadLength: 25

    // Canvas pixels per millimetre, never above 1.
    property real scaling: 1.0
    // Pixels left of the slab's free edge that the load values beside the
    // arrows need: the picture moves right, and shrinks where it must, to
    // leave them.
    property real loadValueRoom: 0
    property var canvasC: [0, 0]
    property var mlThickOut: [0, 0]
    property var mlThickIn: [0, 0]
    property var mlThickPlate: [0, 0]
    property var mlThickDelta: [0, 0]
    property var mlConnector: [0, 0]
    property var mlSuppWidth: [0, 0]
    property var weightMark: [0, 0]
    property var deadLoadMark: [0, 0]
    property var liveLoadMark: [0, 0]
    // The boxes [x, y, width, height] in canvas pixels of what drawLoads
    // draws: the density's text and the two rows of arrows, tips included.
    property var weightBox: [0, 0, 0, 0]
    // The density's text as last drawn.
    property string weightText: ""
    property var deadLoadBox: [0, 0, 0, 0]
    property var liveLoadBox: [0, 0, 0, 0]
    // x, y, width, height of the drawn connector.
    property var connectorRect: [0, 0, 0, 0]

    property QtObject smallFont: DrawingSettings.smallFont
    property QtObject largeFont: DrawingSettings.largeFont

    // The quantities every step derives from the geometry and the connector.
    function section(geometry, settings) {
        var kindPP = geometry.connType === "PP"
        var kindPW = geometry.connType === "PW"
        var delta = kindPP && geometry.connUpDown !== 0 ? geometry.levelChange : 0
        var inset = settings.outside ? 0 : settings.thickness
        return {
            kindPP: kindPP,
            kindPW: kindPW,
            upDown: geometry.connUpDown,
            delta: delta,
            levelUp: geometry.connUpDown > 0,
            inset: inset,
            outset: settings.outside ? settings.thickness : 0,
            wallWidth: delta > 0 || kindPW ? geometry.suppWidth + inset : wallThick,
            plateThickness: kindPP ? geometry.thicknessPlate : geometry.thicknessIn,
            deltaT: geometry.thicknessIn - geometry.thicknessOut
        }
    }

    // The wall, slab, connector and measure lines, then the loads.
    function paint(context, width, height, canvasFill, geometry, connectorSettings, load, vaulted) {
        Drawing.clearCanvas(context)
        computeScaling(width, height, canvasFill, geometry, connectorSettings)
        var s = section(geometry, connectorSettings)
        drawWalls(s, geometry, context)
        var slab = drawSlab(s, geometry, context)
        drawConnector(s, geometry, connectorSettings, context)
        drawMeasureLines(s, slab, geometry, connectorSettings, vaulted, context)
        drawLoads(s, slab, geometry, load, context)
    }

    function onConnector(point) {
        var r = connectorRect
        return point[0] >= r[0] && point[0] <= r[0] + r[2] && point[1] >= r[1] && point[1] <= r[1] + r[3]
    }

    // The values as plain text where the screen shows editable ones.
    function annotate(context, geometry, loads, connectorSettings, vaulted) {
        var s = section(geometry, connectorSettings)
        var font = largeFont
        var shift = 7
        function write(value, mark, pos, angle) {
            Drawing.addColoredText(String(value), mark, pos, angle, shift, font.height, "black", context, font.name)
        }
        if (vaulted)
            write(geometry.thicknessOut, mlThickOut, "left", 90)
        write(geometry.thicknessIn, mlThickIn, "left", 90)
        if (s.kindPP)
            write(geometry.thicknessPlate, mlThickPlate, "right", 90)
        write(connectorSettings.thickness, mlConnector, "below", 0)
        if (s.delta > 0 || s.kindPW)
            write(geometry.suppWidth, mlSuppWidth, "below", 0)
        if (s.delta > 0)
            write(geometry.levelChange, mlThickDelta, "right", 90)
        write(loads.coverWeight + "\u00a0" + Units.surfaceLoad.altName, deadLoadMark, "left", 0)
        write(loads.liveLoad + "\u00a0" + Units.surfaceLoad.altName, liveLoadMark, "left", 0)
    }

    function toCanvas_(point, geometry) {
        var p = geometry.connType === "PP" ? plateInside : 0
        var centre = [(plateOutside + wallThick + p) / 2, (wallBelow + geometry.thicknessIn + wallAbove) / 2]
        return [scaling * (point[0] - centre[0]) + canvasC[0], scaling * (point[1] - centre[1]) + canvasC[1]]
    }

    // The picture is shrunk to fit canvasFill of the canvas, never enlarged.
    function computeScaling(cw, ch, canvasFill, geometry, connectorSettings) {
        var s = section(geometry, connectorSettings)
        canvasC = [0.53 * cw, 0.45 * ch]
        var drawingWidth = plateOutside + s.wallWidth + (s.kindPW ? 0 : plateInside)
        var drawingHeight = wallBelow + geometry.thicknessIn + s.delta + wallAbove
        var fitted = 1.0
        if (drawingWidth > canvasFill * cw || drawingHeight > canvasFill * ch)
            fitted = Math.min(canvasFill * cw / drawingWidth, canvasFill * ch / drawingHeight)
        scaling = fitted
        var centreX = (plateOutside + wallThick + (geometry.connType === "PP" ? plateInside : 0)) / 2
        if (canvasC[0] - scaling * centreX < loadValueRoom) {
            scaling = Math.min(scaling, canvasFill * (cw - loadValueRoom) / (2 * centreX))
            canvasC[0] = loadValueRoom + scaling * centreX
        }
    }

    // Path through the model points, in canvas pixels.
    function tracePath(points, geometry, context) {
        context.beginPath()
        points.forEach(function(point, i) {
            var p = toCanvas_(point, geometry)
            if (i === 0)
                context.moveTo(p[0], p[1])
            else
                context.lineTo(p[0], p[1])
        })
    }

    function fillPolygon(points, geometry, context) {
        tracePath(points, geometry, context)
        context.closePath()
        context.fill()
    }

    // The open polyline through the points.
    function strokePolyline(points, geometry, context) {
        tracePath(points, geometry, context)
        context.stroke()
    }

    // A filled rectangle between model corners, shifted left by pad pixels.
    function fillBox(x0, y0, x1, y1, pad, geometry, context) {
        var a = toCanvas_([x0, y0], geometry)
        var b = toCanvas_([x1, y1], geometry)
        context.fillRect(a[0] - pad, a[1], b[0] - a[0] + pad, b[1] - a[1])
    }

    function useStyle(style, context) {
        context.fillStyle = style.fill
        context.strokeStyle = style.border
        context.lineWidth = style.lineWidth
    }

    // Masonry above and below the slab, stroked only along its sides.
    function drawWalls(s, geometry, context) {
        useStyle(DrawingSettings.wall, context)
        var left = plateOutside
        var right = plateOutside + s.wallWidth
        function wall(top, bottom) {
            fillBox(left, top, right, bottom, 0, geometry, context)
            strokePolyline([[left, top], [left, bottom]], geometry, context)
            strokePolyline([[right, top], [right, bottom]], geometry, context)
        }
        if (!(s.kindPW && s.upDown === 1))
            wall(0, wallAbove - (s.levelUp ? 0 : s.delta))
        if (!(s.kindPW && s.upDown === -1)) {
            var d = s.upDown === 0 ? s.plateThickness : (s.levelUp ? s.plateThickness + s.delta : geometry.thicknessIn)
            wall(wallAbove + d, wallAbove + d + wallBelow - (s.levelUp ? s.delta : 0))
        }
    }

    // The tapered cantilever in two parts, the slab inside the wall and the
    // floor slab or concrete wall behind it. Returns the top of the free edge.
    function drawSlab(s, geometry, context) {
        useStyle(DrawingSettings.concrete, context)
        var tOut = geometry.thicknessOut
        var tIn = geometry.thicknessIn
        var taper = s.deltaT / (plateOutside - s.outset)
        var tB = tOut + taper * plateBeforeCut
        var tA = tB + taper * gap
        var y0 = wallAbove
        var y1 = wallAbove
        var y2 = wallAbove
        if (s.deltaT < 0) {
            y0 = wallAbove + s.deltaT
            y1 = y0 - taper * plateBeforeCut
            y2 = y1 - gap * taper
        }
        var xB = plateBeforeCut
        var xA = plateBeforeCut + gap
        var face = xA + plateAfterCut - s.outset
        fillPolygon([[0, y0], [xB, y1], [xB, y1 + tB], [0, y0 + tOut]], geometry, context)
        strokePolyline([[xB, y1], [0, y0], [0, y0 + tOut], [xB, y1 + tB]], geometry, context)
        fillPolygon([[xA, y2], [face, wallAbove], [face, wallAbove + tIn], [xA, y2 + tA]], geometry, context)
        strokePolyline([[xA, y2], [face, wallAbove], [face, wallAbove + tIn], [xA, y2 + tA]], geometry, context)

        var inner = plateOutside + s.inset
        var wallEnd = plateOutside + s.wallWidth
        var top = wallAbove - (s.levelUp ? 0 : s.delta)
        var height = s.upDown === 0 ? s.plateThickness
                                    : (s.levelUp ? s.plateThickness + s.delta : tIn + s.delta)
        fillBox(inner, top, wallEnd, top + height, 0, geometry, context)
        strokePolyline([[wallEnd, top], [inner, top], [inner, top + height], [wallEnd, top + height]],
                       geometry, context)
        if (s.kindPP)
            drawFloorSlab(s, geometry, context)
        if (s.kindPW)
            drawConcreteWall(s, geometry, context)
        drawBreak(xB, y1, tB, geometry, context)
        drawBreak(xA, y2, tA, geometry, context)
        return y0
    }

    function drawFloorSlab(s, geometry, context) {
        var start = plateOutside + s.wallWidth
        var end = start + plateInside
        var top = s.levelUp ? wallAbove + s.delta : wallAbove - s.delta
        var bottom = top + geometry.thicknessPlate
        fillBox(start, top, end, bottom, 1, geometry, context)
        strokePolyline([[start, top], [end, top]], geometry, context)
        strokePolyline([[start, bottom], [end, bottom]], geometry, context)
    }

    // Reaches from the slab up to the top of the picture, or down from it.
    function drawConcreteWall(s, geometry, context) {
        var left = plateOutside
        var right = plateOutside + s.wallWidth
        var slabTop = wallAbove
        var slabBottom = wallAbove + geometry.thicknessIn
        var up = s.upDown === 1
        var edge = up ? slabTop : slabBottom
        var end = up ? 0 : slabBottom + wallBelow
        var overlap = (up ? 1 : -1) / scaling
        fillBox(left, Math.min(edge + overlap, end), right, Math.max(edge + overlap, end), 0, geometry, context)
        strokePolyline([[right, end], [right, up ? slabBottom : slabTop]], geometry, context)
        strokePolyline([[left, edge], [left, end]], geometry, context)
    }

    // A dashed line over a break edge, reaching beyond the slab's faces.
    function drawBreak(x, top, thickness, geometry, context) {
        var settings = DrawingSettings.gap
        var a = toCanvas_([x, top], geometry)
        var b = toCanvas_([x, top + thickness], geometry)
        Drawing.drawDashedLine([a[0], a[1] - settings.extension], [b[0], b[1] + settings.extension],
                               settings.dashes, settings.lineWidth, settings.color, context)
    }

    // The connector in front of the wall line when outside, else inside the
    // wall; behind a connector inside the wall an insulation strip fills a
    // level change or a thicker floor slab.
    function drawConnector(s, geometry, connectorSettings, context) {
        var style = DrawingSettings.connector
        var thickness = connectorSettings.thickness
        var corner = toCanvas_([plateOutside - s.outset, wallAbove], geometry)
        var size = [scaling * thickness, scaling * connectorSettings.height]
        Drawing.raveLo(corner, size[0], size[1], style.lineWidth, style.border, style.fill, Qt.NoBrush,
                       "transparent", context)
        connectorRect = [corner[0], corner[1], size[0], size[1]]
        if (!s.kindPP || connectorSettings.outside
                || !(s.delta > 0 || geometry.thicknessIn < geometry.thicknessPlate))
            return
        var from = s.upDown >= 0 ? wallAbove + connectorSettings.height : wallAbove - s.delta
        var to = s.upDown >= 0 ? wallAbove + s.delta + geometry.thicknessPlate : wallAbove
        var strip = toCanvas_([plateOutside, from], geometry)
        Drawing.raveLo(strip, size[0], scaling * (to - from), style.lineWidth, style.border,
                       style.additional.fill, Qt.NoBrush, "transparent", context)
    }

    function drawMeasureLines(s, freeEdgeTop, geometry, connectorSettings, vaulted, context) {
        var settings = DrawingSettings.measureLine
        function horizontal(from, to, which, factor) {
            return Drawing.horizontalMeasureLine(toCanvas_(from, geometry), toCanvas_(to, geometry), which, factor,
                                                 settings, context)
        }
        function vertical(from, to, which, factor) {
            return Drawing.verticalMeasureLine(toCanvas_(from, geometry), toCanvas_(to, geometry), which, factor,
                                               settings, context)
        }
        var both = [true, true]
        var x = plateOutside - s.outset
        var t = s.kindPP ? Math.max(geometry.thicknessIn, geometry.thicknessPlate) : geometry.thicknessIn
        var y = wallAbove + t + 0.1 * wallBelow + 10
        if (s.delta > 0 && s.upDown >= 0)
            y += s.delta - 0.1 * wallBelow
        var insulationEnd = x + connectorSettings.thickness
        mlConnector = horizontal([x, y], [insulationEnd, y], both, -1.0)
        if (vaulted)
            mlThickOut = vertical([0, freeEdgeTop], [0, freeEdgeTop + geometry.thicknessOut], both, -1.0)
        var xIn = plateBeforeCut + gap
        mlThickIn = vertical([xIn, wallAbove], [xIn, wallAbove + geometry.thicknessIn], both, -0.5)
        var farEnd = plateOutside + s.wallWidth + plateInside
        if (s.kindPP) {
            var plateTop = s.levelUp ? wallAbove + s.delta : wallAbove - s.delta
            mlThickPlate = vertical([farEnd, plateTop], [farEnd, plateTop + geometry.thicknessPlate], both, 1.0)
        }
        if (s.delta > 0) {
            if (s.upDown >= 0) {
                mlThickDelta = vertical([farEnd, wallAbove], [farEnd, wallAbove + s.delta], [true, false], 1.0)
            } else {
                var xMid = plateOutside + s.wallWidth / 2
                mlThickDelta = vertical([xMid, wallAbove - s.delta], [xMid, wallAbove], both, 0.5)
            }
        }
        if (s.delta > 0 || s.kindPW)
            mlSuppWidth = horizontal([insulationEnd, y], [insulationEnd + geometry.suppWidth, y], [false, true], -1.0)
    }

    // The density on the slab and the two rows of arrows above it.
    function drawLoads(s, freeEdgeTop, geometry, load, context) {
        var settings = DrawingSettings.load
        var bottom = wallAbove + geometry.thicknessOut + (s.deltaT < 0 ? s.deltaT : 0)
        weightMark = toCanvas_([0.1 * plateBeforeCut, (wallAbove + bottom) / 2], geometry)
        context.font = largeFont.name
        context.fillStyle = "black"
        context.textBaseline = "bottom"
        weightText = TextModules.withColon(Symbols.specificWeightAlt) + " " + load.deadWeight + "\u00a0"
            + Units.weight.altName
        context.fillText(weightText, weightMark[0], weightMark[1] + largeFont.height / 2)
        weightBox = [weightMark[0], weightMark[1] - largeFont.height / 2, context.measureText(weightText).width,
                     largeFont.height]

        var corner = toCanvas_([0, freeEdgeTop], geometry)
        var wallLine = toCanvas_([plateOutside, wallAbove], geometry)[0] - settings.gap / 2
        function row(tail, length) {
            Drawing.verticalLineLoad([corner[0], tail], [wallLine, tail + length], settings.gap, settings.tipLength,
                                     settings.tipWidth, settings.lineWidth, settings.color, context)
            return [corner[0] - settings.tipWidth / 2, tail + length / 2]
        }
        function box(tail, length) {
            return [corner[0] - settings.tipWidth / 2, tail, wallLine - corner[0] + settings.tipWidth, length]
        }
        var coverTail = corner[1] - 2 * coverWeightLength
        var liveTail = coverTail - 1.5 * liveLoadLength
        deadLoadMark = row(coverTail, coverWeightLength)
        liveLoadMark = row(liveTail, liveLoadLength)
        deadLoadBox = box(coverTail, coverWeightLength)
        liveLoadBox = box(liveTail, liveLoadLength)
    }
}
