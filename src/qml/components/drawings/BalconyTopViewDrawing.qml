import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../../js/drawing.js" as Drawing

// The plan of a balcony slab, whatever its shape: the painting steps and hit
// tests that both shapes share. The shapes supply their corners, the order of
// their boundaries and their dimension lines. Geometry points are
// millimetres in view coordinates (x to the right, y downwards); canvas
// points are pixels. One uniform scaling maps the first to the second.
QtObject {
    id: root

    property int geometricBoundaries: 0
    property bool showIntervalLabels: AppSettings.drawings.showIntervalLabels
    property real scaling: 1.0
    property var canvasC: [0, 0]
    // Centre of the outline in geometry coordinates, set with the scaling.
    property var plateC: [0, 0]
    property var blAnchor1: [0, 0]
    property var blAnchor2: [0, 0]
    property var blAnchor3: [0, 0]
    property var bmAnchor1: [0, 0]
    property var bmAnchor2: [0, 0]
    property var bmAnchor3: [0, 0]
    property real boundaryLoadShift: 60
    property real boundaryMomentShift: 5
    property var columnRectangle: [0, 0, 0, 0]
    property QtObject smallFont: DrawingSettings.smallFont
    property QtObject largeFont: DrawingSettings.largeFont

    // Boundaries with a wall behind them; the page sets them.
    property var supportedBoundary: []
    // The boundaries whose stored vertices run against the outline's order
    // (corner b to corner b + 1).
    property var reversedBoundaries: []

    // The drawing's corners in geometry coordinates, overhangs included.
    function drawingCorners_(geometry) {
        return []
    }

    function toCanvas(point) {
        return [scaling * (point[0] - plateC[0]) + canvasC[0], scaling * (point[1] - plateC[1]) + canvasC[1]]
    }

    function toGeometry(point) {
        return [(point[0] - canvasC[0]) / scaling + plateC[0], (point[1] - canvasC[1]) / scaling + plateC[1]]
    }

    // A slab that fits into the fill fraction of the canvas, with room for
    // the dimension lines, is drawn at one pixel per millimetre, never larger.
    function setScaling(width, height, canvasFill, geometry) {
        canvasC = [width / 2, height / 2]
        plateC = geometry.topCenter()
        var margin = 300
        var length = geometry.totalLength() + margin
        var breadth = geometry.totalWidth() + margin
        if (length > canvasFill * width || breadth > canvasFill * height)
            scaling = Math.min(canvasFill * width / length, canvasFill * height / breadth)
        else
            scaling = 1
    }

    // Overhang lengths in millimetres, 0 for an overhang switched off.
    function overhangs(geometry) {
        return {
            left: geometry.withExtLeft ? geometry.extLeft : 0,
            right: geometry.withExtRight ? geometry.extRight : 0,
            top: geometry.withExtTop ? geometry.extTop : 0,
            bottom: geometry.withExtBottom ? geometry.extBottom : 0
        }
    }

    function canvasCorners(geometry) {
        return root.drawingCorners_(geometry).map(toCanvas)
    }

    function isSupported(b) {
        return supportedBoundary[b] === true
    }

    function plus(point, dir, t) {
        return Drawing.along(point, dir, t)
    }

    // The boundary's inner segment in canvas pixels, along the outline's order.
    function runningSegment(geometry, b) {
        var vertices = geometry.getInnerBoundaryVertices(b).map(toCanvas)
        return reversedBoundaries[b] ? [vertices[1], vertices[0]] : vertices
    }

    // The unit normal pointing out of the slab, for a segment along the
    // outline's order (which turns the same way round every shape).
    function outward(segment) {
        var dir = Drawing.direction(segment[0], segment[1])
        return [-dir[1], dir[0]]
    }

    function paint(context, width, height, canvasFill, geometry, connectorSettings, intervalLists, loads, computed) {
        Drawing.clearCanvas(context)
        setScaling(width, height, canvasFill, geometry)
        var corners = canvasCorners(geometry)
        drawOutline(context, corners)
        root.drawWalls(context, geometry)
        drawBoundaries(context, geometry, corners, connectorSettings)
        drawConnectors(context, geometry, connectorSettings, intervalLists)
        root.drawOverhangLines(context, geometry)
        root.drawDimensions(context, geometry)
        drawLoads(context, geometry, loads)
        drawAxes(context, geometry, connectorSettings)
        if (showIntervalLabels)
            drawNumbers(context, geometry, connectorSettings, intervalLists)
    }

    function drawOutline(context, corners) {
        context.beginPath()
        context.moveTo(corners[0][0], corners[0][1])
        for (var i = 1; i < corners.length; ++i)
            context.lineTo(corners[i][0], corners[i][1])
        context.closePath()
        context.fillStyle = DrawingSettings.concrete.fill
        context.fill()
        context.lineWidth = DrawingSettings.concrete.lineWidth
        context.strokeStyle = DrawingSettings.concrete.border
        context.stroke()
    }

    // The wall behind a supported boundary: a band of the wall width outside
    // the segment, lengthened by startExtra and endExtra pixels; its outer
    // edge, stroked, is cut by outerStartCut and outerEndCut.
    function drawWall(context, segment, startExtra, endExtra, outerStartCut, outerEndCut) {
        var depth = DrawingSettings.wall.width * scaling
        var dir = Drawing.direction(segment[0], segment[1])
        var out = outward(segment)
        var start = plus(segment[0], dir, -startExtra)
        var end = plus(segment[1], dir, endExtra)
        var outerStart = plus(plus(start, out, depth), dir, outerStartCut)
        var outerEnd = plus(plus(end, out, depth), dir, -outerEndCut)
        context.beginPath()
        context.moveTo(start[0], start[1])
        context.lineTo(end[0], end[1])
        context.lineTo(outerEnd[0], outerEnd[1])
        context.lineTo(outerStart[0], outerStart[1])
        context.closePath()
        context.fillStyle = DrawingSettings.wall.fill
        context.fill()
        context.lineWidth = DrawingSettings.wall.lineWidth
        context.strokeStyle = DrawingSettings.wall.border
        Drawing.strokeLine(outerStart, outerEnd, context)
    }

    function drawWalls(context, geometry) {
    }

    // Every boundary as a line; a supported one also gets its support line
    // along the outer edge of the connector strips, hatched on the wall side.
    function drawBoundaries(context, geometry, corners, connectorSettings) {
        var free = DrawingSettings.boundary.free
        var supported = DrawingSettings.boundary.supported
        for (var b = 0; b < geometricBoundaries; ++b) {
            context.lineWidth = free.lineWidth
            context.strokeStyle = free.color
            Drawing.strokeLine(corners[b], corners[(b + 1) % geometricBoundaries], context)
            if (!isSupported(b))
                continue
            var segment = runningSegment(geometry, b)
            var shift = connectorSettings.outside ? 0 : connectorSettings.thickness * scaling
            var out = outward(segment)
            var from = plus(segment[0], out, shift)
            var to = plus(segment[1], out, shift)
            context.lineWidth = supported.lineWidth
            context.strokeStyle = supported.color
            Drawing.strokeLine(from, to, context)
            // Along the outline's order a hatch of positive size points into
            // the slab; the wall side takes the negative one.
            Drawing.diagonalHatches(from, to, -supported.hatches[0], supported.hatches[1], supported.lineWidth,
                                    supported.color, context)
        }
    }

    function connectorStyle(type) {
        var styles = DrawingSettings.connector
        switch (type) {
        case "FREE":
            return styles.free
        case "BLOCKED":
            return styles.collision
        case "CORNER":
            return styles.corner
        case "MV":
            return styles.clamped
        }
        return styles.simple
    }

    // Per supported boundary with an interval list, one strip per interval
    // from the boundary's first stored vertex: its style, its centre, and
    // whether it carries a running number.
    function strips(geometry, connectorSettings, intervalLists) {
        var result = []
        if (!intervalLists)
            return result
        var depth = connectorSettings.thickness * scaling
        for (var b = 0; b < geometricBoundaries; ++b) {
            var list = intervalLists[b]
            if (!isSupported(b) || !list)
                continue
            var vertices = geometry.getInnerBoundaryVertices(b).map(toCanvas)
            var dir = Drawing.direction(vertices[0], vertices[1])
            var out = outward(runningSegment(geometry, b))
            var across = connectorSettings.outside ? [-out[0], -out[1]] : out
            var position = vertices[0]
            for (var i = 0; i < list.num(); ++i) {
                var length = list.lengthOf(i) * scaling
                var type = list.typeOf(i)
                result.push({
                    from: position,
                    width: dir[0] * length + across[0] * depth,
                    height: dir[1] * length + across[1] * depth,
                    centre: plus(plus(position, dir, length / 2), across, depth / 2),
                    style: connectorStyle(type),
                    numbered: !(type === "CORNER" && i === 0 && list.cornerGap !== 2)
                })
                position = plus(position, dir, length)
            }
        }
        return result
    }

    function drawConnectors(context, geometry, connectorSettings, intervalLists) {
        strips(geometry, connectorSettings, intervalLists).forEach(function(strip) {
            var style = strip.style
            Drawing.raveLo(strip.from, strip.width, strip.height, style.lineWidth, style.line, style.fill,
                           style.pattern, style.patternColor, context)
        })
    }

    function drawOverhangLines(context, geometry) {
    }

    function drawDimensions(context, geometry) {
    }

    function extensionLine(context, from, to) {
        var style = DrawingSettings.boundary.extension
        Drawing.drawDashedLine(toCanvas(from), toCanvas(to), style.dashes, style.lineWidth, style.color, context)
    }

    // A dimension line between two geometry points, horizontal ones above
    // and vertical ones left of them; returns its middle in canvas pixels.
    function measure(context, from, to, which, vertical) {
        var distanceFactor = 1.5
        if (vertical)
            return Drawing.verticalMeasureLine(toCanvas(from), toCanvas(to), which, -distanceFactor,
                                               DrawingSettings.measureLine, context)
        return Drawing.horizontalMeasureLine(toCanvas(from), toCanvas(to), which, distanceFactor,
                                             DrawingSettings.measureLine, context)
    }

    // Where the loads of a boundary stand: {boundary, anchor (the number of
    // blAnchor/bmAnchor), midpoint (geometry), shift (canvas pixels)}.
    function loadPlaces(geometry) {
        return []
    }

    // The loaded boundaries of loadPlaces, as the last paint drew them.
    function loadedPlaces(geometry, loads) {
        var loaded = loads.loadedBoundary
        return root.loadPlaces(geometry).filter(function(place) { return loaded[place.boundary] === true })
    }

    // Line load and line moment of a loaded boundary, outside its midpoint:
    // the load symbol to one side along the boundary (left of a horizontal,
    // below a vertical one), the moment arrow to the other, pointing to the
    // midpoint on the top and left boundaries and away from it elsewhere.
    function drawLoads(context, geometry, loads) {
        var style = DrawingSettings.load
        loadedPlaces(geometry, loads).forEach(function(place) {
            var segment = runningSegment(geometry, place.boundary)
            var out = outward(segment)
            var middle = plus(toCanvas(place.midpoint), out, style.radius / 2 + 10)
            middle = [middle[0] + place.shift[0], middle[1] + place.shift[1]]
            var side = out[1] === 0 ? [0, 1] : [-1, 0]
            var centre = plus(middle, side, boundaryLoadShift)
            Drawing.topViewArrow(centre, style.radius, style.lineWidth, style.color, context)
            var near = plus(middle, side, -boundaryMomentShift)
            var far = plus(middle, side, -(boundaryMomentShift + style.length))
            var towards = out[0] < 0 || out[1] < 0
            Drawing.doubleArrow(towards ? far : near, towards ? near : far, style.tipLength, style.tipWidth,
                                style.lineWidth, style.momentColor, context)
            root["blAnchor" + place.anchor] = plus(centre, side, -style.radius)
            root["bmAnchor" + place.anchor] = far
        })
    }

    // The origin of the model's axes in geometry coordinates.
    function axesOrigin(geometry) {
        return [0, 0]
    }

    function drawAxes(context, geometry, connectorSettings) {
        var style = DrawingSettings.axes
        var origin = toCanvas(root.axesOrigin(geometry))
        var xTip = [origin[0] + style.length, origin[1]]
        var yTip = [origin[0], origin[1] - style.length]
        Drawing.arrow(origin, xTip, style.tipLength, style.tipWidth, style.lineWidth, style.color, context)
        Drawing.arrow(origin, yTip, style.tipLength, style.tipWidth, style.lineWidth, style.color, context)
        context.fillStyle = style.color
        if (connectorSettings.outside)
            Drawing.addText("x", xTip[0], xTip[1], "below", 0, style.tipWidth, largeFont.height, context,
                            largeFont.name)
        else
            Drawing.addText("x", xTip[0], xTip[1], "above", 0, style.tipWidth + 2, largeFont.height, context,
                            largeFont.name)
        Drawing.addText("y", yTip[0], yTip[1], "right", 0, style.tipWidth, largeFont.height, context, largeFont.name)
    }

    // The running numbers of the intervals on all supported boundaries, in
    // white on the strip's colour.
    function drawNumbers(context, geometry, connectorSettings, intervalLists) {
        var radius = smallFont.height / 2 + 2
        var number = 0
        context.font = smallFont.name
        strips(geometry, connectorSettings, intervalLists).forEach(function(strip) {
            if (!strip.numbered)
                return
            number += 1
            Drawing.textInCircle(String(number), smallFont.height, "white", strip.centre, radius,
                                 strip.style.lineWidth, strip.style.line, strip.style.fill, context)
        })
    }

    // The centres of the boundary labels: at the midpoint of each boundary,
    // inside the slab, against the connector strips' inner edge on a
    // supported boundary and one column square further in on a free one.
    function labelCentres(geometry, connectorSettings) {
        var corners = canvasCorners(geometry)
        var half = DrawingSettings.boundaryLabel.length / 2
        var centres = []
        for (var b = 0; b < geometricBoundaries; ++b) {
            var segment = [corners[b], corners[(b + 1) % geometricBoundaries]]
            var middle = [(segment[0][0] + segment[1][0]) / 2, (segment[0][1] + segment[1][1]) / 2]
            var inset = DrawingSettings.column.length
            if (isSupported(b))
                inset = connectorSettings.outside ? connectorSettings.thickness * scaling : 0
            centres.push(plus(middle, outward(segment), -(inset + half)))
        }
        return root.separateLabels(centres)
    }

    function separateLabels(centres) {
        return centres
    }

    function boundaryNumbers(context, geometry, labels, connectorSettings) {
        var style = DrawingSettings.boundaryLabel
        var half = style.length / 2
        var centres = labelCentres(geometry, connectorSettings)
        context.font = largeFont.name
        context.textBaseline = "middle"
        context.textAlign = "left"
        for (var b = 0; b < geometricBoundaries && b < labels.length; ++b) {
            var centre = centres[b]
            context.lineWidth = style.lineWidth
            context.strokeStyle = style.color
            context.strokeRect(centre[0] - half, centre[1] - half, style.length, style.length)
            context.fillStyle = style.color
            context.fillText(labels[b], centre[0] - context.measureText(labels[b]).width / 2, centre[1])
        }
    }

    // The column square of a corner and the column strip of a boundary in
    // canvas pixels, [x, y, width, height], from the canvas corners k.
    function cornerSquare(corner, k) {
        return [0, 0, 0, 0]
    }

    function boundaryStrip(boundary, k) {
        return [0, 0, 0, 0]
    }

    function dashedFrame(context, rectangle) {
        var style = DrawingSettings.column
        var x0 = rectangle[0]
        var y0 = rectangle[1]
        var x1 = x0 + rectangle[2]
        var y1 = y0 + rectangle[3]
        var edges = [[[x0, y0], [x1, y0]], [[x1, y0], [x1, y1]], [[x1, y1], [x0, y1]], [[x0, y1], [x0, y0]]]
        edges.forEach(function(edge) {
            Drawing.drawDashedLine(edge[0], edge[1], style.dashes, style.lineWidth, style.regionBorder, context)
        })
    }

    // Where columns may stand: a square per possible corner, filled when a
    // column stands there, a dashed strip along each possible boundary, and
    // the boundary columns inside the slab at their fractions; the columns
    // the slab stands on (a boundary's column at its end is its corner's).
    function drawColumnRegions(context, geometry) {
        var style = DrawingSettings.column
        var k = canvasCorners(geometry)
        var possibleCorners = geometry.possibleCornerColumns
        var possibleBoundaries = geometry.possibleBoundaryColumns
        var offered = geometry.offeredColumnsVariant()
        var cornerColumns = offered.corners
        var boundaryColumns = offered.boundaries
        context.lineWidth = style.lineWidth
        for (var c = 0; c < geometricBoundaries; ++c) {
            if (!possibleCorners[c])
                continue
            var square = root.cornerSquare(c, k)
            if (cornerColumns[c]) {
                context.fillStyle = style.fill
                context.fillRect(square[0], square[1], square[2], square[3])
            }
            context.strokeStyle = style.regionBorder
            context.strokeRect(square[0], square[1], square[2], square[3])
        }
        for (var b = 0; b < geometricBoundaries; ++b) {
            if (!possibleBoundaries[b])
                continue
            dashedFrame(context, root.boundaryStrip(b, k))
            var vertices = geometry.getBoundaryVertices(b).map(toCanvas)
            var inward = outward([k[b], k[(b + 1) % geometricBoundaries]]).map(function(v) { return -v })
            var fractions = boundaryColumns[b] || []
            context.fillStyle = style.fill
            for (var i = 0; i < fractions.length; ++i) {
                var t = fractions[i]
                var onBoundary = [vertices[0][0] + t * (vertices[1][0] - vertices[0][0]),
                                  vertices[0][1] + t * (vertices[1][1] - vertices[0][1])]
                var centre = plus(onBoundary, inward, style.length / 2)
                context.fillRect(centre[0] - style.length / 2, centre[1] - style.length / 2, style.length,
                                 style.length)
            }
        }
    }

    function squareSize() {
        return DrawingSettings.column.length
    }

    // A press toggles the column of the corner square hit; true when that
    // changed something.
    function useCornerColumn(point, geometry) {
        return geometry.toggleCornerColumn(geometry.whichCorner(toGeometry(point), squareSize() / scaling))
    }

    // The boundary whose column strip the press hit, or -1.
    function useBoundaryColumns(point, geometry) {
        return geometry.whichBoundary(toGeometry(point), squareSize() / scaling)
    }

    function detectCornerColumn(point, geometry) {
        var corner = geometry.whichCorner(toGeometry(point), squareSize() / scaling)
        if (corner >= 0)
            columnRectangle = root.cornerSquare(corner, canvasCorners(geometry))
        return corner
    }

    function detectBoundaryColumn(point, geometry) {
        var boundary = geometry.whichBoundary(toGeometry(point), squareSize() / scaling)
        if (boundary >= 0)
            columnRectangle = root.boundaryStrip(boundary, canvasCorners(geometry))
        return boundary
    }

    // A value written into the export image beside a canvas point.
    function writeValue(context, text, point, pos, angle) {
        Drawing.addColoredText(text, point, pos, angle, 2, largeFont.height, DrawingSettings.measureLine.color,
                               context, largeFont.name)
    }

    // A number as the export image writes it: with the decimals the page
    // shows for its unit, a point as separator, whatever the locale.
    function valueText(value, unit) {
        return Number(value).toFixed(unit.decimals)
    }

    // The loads and moments of the boundaries the last paint showed loaded,
    // at their anchors: vertical boundaries turned by 90 degrees.
    function annotateLoads(context, geometry, loads) {
        loadedPlaces(geometry, loads).forEach(function(place) {
            var vertical = outward(runningSegment(geometry, place.boundary))[1] === 0
            var pos = vertical ? "above" : "right"
            var angle = vertical ? 90 : 0
            writeValue(context, root.valueText(loads.getBoundaryLoad(place.boundary), Units.lineLoad),
                       root["blAnchor" + place.anchor], pos, angle)
            writeValue(context, root.valueText(loads.getBoundaryMoment(place.boundary), Units.lineMoment),
                       root["bmAnchor" + place.anchor], pos, angle)
        })
    }
}
