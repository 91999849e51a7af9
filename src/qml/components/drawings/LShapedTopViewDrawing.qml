import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"

// The plan of an L-shaped slab: six boundaries, the walls (boundaries 0 and
// 1) in the re-entrant corner, overhangs to the right and at the bottom.
BalconyTopViewDrawing {
    id: root

    property var blAnchor4: [0, 0]
    property var bmAnchor4: [0, 0]
    property var mlAbove1: [0, 0]
    property var mlAbove2: [0, 0]
    property var mlLeft1: [0, 0]
    property var mlLeft2: [0, 0]
    property var mlExtRight: [0, 0]
    property var mlExtBottom: [0, 0]

    geometricBoundaries: 6
    supportedBoundary: [false, false, false, false, false, false]
    reversedBoundaries: [false, false, false, true, true, false]

    function drawingCorners_(geometry) {
        var e = overhangs(geometry)
        var l1 = geometry.length1
        var w1 = geometry.width1
        var x = l1 + geometry.length2 + e.right
        var y = w1 + geometry.width2 + e.bottom
        return [[l1, y], [l1, w1], [x, w1], [x, 0], [0, 0], [0, y]]
    }

    // The walls of boundaries 0 and 1 meet in the re-entrant corner: their
    // outer edges stop one wall width short of it.
    function drawWalls(context, geometry) {
        var depth = DrawingSettings.wall.width * scaling
        for (var b = 0; b < geometricBoundaries; ++b) {
            if (!isSupported(b))
                continue
            var endCut = b === 0 && isSupported(1) ? depth : 0
            var startCut = b === 1 && isSupported(0) ? depth : 0
            drawWall(context, runningSegment(geometry, b), 0, 0, startCut, endCut)
        }
    }

    function drawOverhangLines(context, geometry) {
        var l1 = geometry.length1
        var w1 = geometry.width1
        if (geometry.withExtRight)
            extensionLine(context, [l1 + geometry.length2, 0], [l1 + geometry.length2, w1])
        if (geometry.withExtBottom)
            extensionLine(context, [0, w1 + geometry.width2], [l1, w1 + geometry.width2])
    }

    function drawDimensions(context, geometry) {
        var e = overhangs(geometry)
        var l = [geometry.length1, geometry.length1 + geometry.length2]
        var w = [geometry.width1, geometry.width1 + geometry.width2]
        mlLeft1 = measure(context, [0, 0], [0, w[0]], [true, true], true)
        mlLeft2 = measure(context, [0, w[0]], [0, w[1]], [false, true], true)
        if (geometry.withExtBottom)
            mlExtBottom = measure(context, [0, w[1]], [0, w[1] + e.bottom], [false, true], true)
        mlAbove1 = measure(context, [0, 0], [l[0], 0], [true, true], false)
        mlAbove2 = measure(context, [l[0], 0], [l[1], 0], [false, true], false)
        if (geometry.withExtRight)
            mlExtRight = measure(context, [l[1], 0], [l[1] + e.right, 0], [false, true], false)
    }

    // A narrow band or leg moves its loads clear of the dimension values.
    function loadPlaces(geometry) {
        var e = overhangs(geometry)
        var small = 160
        var l1 = geometry.length1
        var w1 = geometry.width1
        return [
            { boundary: 5, anchor: 1, midpoint: [l1 / 2, w1 + geometry.width2 + e.bottom], shift: [0, 0] },
            { boundary: 4, anchor: 2, midpoint: [0, w1 + geometry.width2 / 2],
              shift: [geometry.width2 * scaling < small ? -42 : 0, 0] },
            { boundary: 3, anchor: 3, midpoint: [l1 + geometry.length2 / 2, 0],
              shift: [0, geometry.length2 * scaling < small ? -42 : 0] },
            { boundary: 2, anchor: 4, midpoint: [l1 + geometry.length2 + e.right, w1 / 2], shift: [0, 0] }
        ]
    }

    function axesOrigin(geometry) {
        return [geometry.length1, geometry.width1]
    }

    function cornerSquare(corner, k) {
        var sq = squareSize()
        switch (corner) {
        case 3:
            return [k[3][0] - sq, k[3][1], sq, sq]
        case 4:
            return [k[4][0], k[4][1], sq, sq]
        case 5:
            return [k[5][0], k[5][1] - sq, sq, sq]
        }
        return [k[corner][0] - sq, k[corner][1] - sq, sq, sq]
    }

    function boundaryStrip(boundary, k) {
        var sq = squareSize()
        switch (boundary) {
        case 0:
            return [k[1][0] - sq, k[1][1], sq, k[0][1] - k[1][1] - sq]
        case 1:
            return [k[1][0], k[1][1] - sq, k[2][0] - k[1][0] - sq, sq]
        case 2:
            return [k[3][0] - sq, k[3][1] + sq, sq, k[2][1] - k[3][1] - 2 * sq]
        case 3:
            return [k[4][0] + sq, k[4][1], k[3][0] - k[4][0] - 2 * sq, sq]
        case 4:
            return [k[4][0], k[4][1] + sq, sq, k[5][1] - k[4][1] - 2 * sq]
        }
        return [k[5][0] + sq, k[5][1] - sq, k[0][0] - k[5][0] - 2 * sq, sq]
    }

    // The dimensions as the last paint drew them and the loads.
    function annotate(context, geometry, loads) {
        var e = overhangs(geometry)
        var text = function(value) { return valueText(value, Units.length) }
        writeValue(context, text(geometry.length1), mlAbove1, "above", 0)
        writeValue(context, text(geometry.length2), mlAbove2, "above", 0)
        writeValue(context, text(geometry.width1), mlLeft1, "left", 90)
        writeValue(context, text(geometry.width2), mlLeft2, "left", 90)
        if (geometry.withExtRight)
            writeValue(context, text(e.right), mlExtRight, "above", 0)
        if (geometry.withExtBottom)
            writeValue(context, text(e.bottom), mlExtBottom, "left", 90)
        annotateLoads(context, geometry, loads)
    }
}
