import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"

// The plan of a rectangular slab: four boundaries, the wall side (boundary 0)
// at the bottom, overhangs to the left, right and front.
BalconyTopViewDrawing {
    id: root

    property var mlAbove: [0, 0]
    property var mlLeft: [0, 0]
    property var mlExtLeft: [0, 0]
    property var mlExtRight: [0, 0]
    property var mlExtTop: [0, 0]

    geometricBoundaries: 4
    supportedBoundary: [false, false, false, false]
    reversedBoundaries: [false, false, true, true]

    function drawingCorners_(geometry) {
        var e = overhangs(geometry)
        var x = e.left + geometry.length1 + e.right
        var y = e.top + geometry.width1
        return [[0, y], [x, y], [x, 0], [0, 0]]
    }

    // A wall runs one pixel early into its start corner and on around its
    // end corner when the next boundary has a wall too.
    function drawWalls(context, geometry) {
        var depth = DrawingSettings.wall.width * scaling
        for (var b = 0; b < geometricBoundaries; ++b) {
            if (isSupported(b))
                drawWall(context, runningSegment(geometry, b), 1, isSupported((b + 1) % geometricBoundaries) ? depth : 0,
                         0, 0)
        }
    }

    function drawOverhangLines(context, geometry) {
        var e = overhangs(geometry)
        var y = e.top + geometry.width1
        var right = e.left + geometry.length1
        if (geometry.withExtLeft)
            extensionLine(context, [e.left, 0], [e.left, y])
        if (geometry.withExtRight)
            extensionLine(context, [right, 0], [right, y])
        if (geometry.withExtTop)
            extensionLine(context, [0, e.top], [right + e.right, e.top])
    }

    // Lengths above the slab, widths left of it, clear of a wall at the left.
    function drawDimensions(context, geometry) {
        var e = overhangs(geometry)
        var w = isSupported(3) ? -DrawingSettings.wall.width : 0
        var right = e.left + geometry.length1
        if (geometry.withExtTop)
            mlExtTop = measure(context, [w, 0], [w, e.top], [true, false], true)
        mlLeft = measure(context, [w, e.top], [w, e.top + geometry.width1], [true, true], true)
        if (geometry.withExtLeft)
            mlExtLeft = measure(context, [0, 0], [e.left, 0], [true, false], false)
        mlAbove = measure(context, [e.left, 0], [right, 0], [true, true], false)
        if (geometry.withExtRight)
            mlExtRight = measure(context, [right, 0], [right + e.right, 0], [false, true], false)
    }

    // A small slab moves the loads of the top and left boundaries clear of
    // the dimension values.
    function loadPlaces(geometry) {
        var e = overhangs(geometry)
        var small = 160
        var middleY = e.top + geometry.width1 / 2
        return [
            { boundary: 3, anchor: 1, midpoint: [0, middleY],
              shift: [geometry.width1 * scaling < small ? -50 : 0, 0] },
            { boundary: 2, anchor: 2, midpoint: [e.left + geometry.length1 / 2, 0],
              shift: [geometry.length1 * scaling < small ? 170 : 0, 0] },
            { boundary: 1, anchor: 3, midpoint: [e.left + geometry.length1 + e.right, middleY], shift: [0, 0] }
        ]
    }

    function axesOrigin(geometry) {
        var e = overhangs(geometry)
        return [e.left, e.top + geometry.width1]
    }

    // The front label steps aside from the wall-side label, the left one
    // from the right one, when a narrow slab would make them touch.
    function separateLabels(centres) {
        var length = DrawingSettings.boundaryLabel.length
        var gap = 2
        if (Math.abs(centres[0][1] - centres[2][1]) < length + gap)
            centres[2] = [centres[2][0] + 1.5 * length, centres[2][1]]
        if (Math.abs(centres[1][0] - centres[3][0]) < length + gap)
            centres[3] = [centres[3][0], centres[3][1] - 1.5 * length]
        return centres
    }

    function cornerSquare(corner, k) {
        var sq = squareSize()
        switch (corner) {
        case 0:
            return [k[0][0], k[0][1] - sq, sq, sq]
        case 1:
            return [k[1][0] - sq, k[1][1] - sq, sq, sq]
        case 2:
            return [k[2][0] - sq, k[2][1], sq, sq]
        }
        return [k[3][0], k[3][1], sq, sq]
    }

    function boundaryStrip(boundary, k) {
        var sq = squareSize()
        switch (boundary) {
        case 0:
            return [k[0][0] + sq, k[0][1] - sq, k[1][0] - k[0][0] - 2 * sq, sq]
        case 1:
            return [k[2][0] - sq, k[2][1] + sq, sq, k[1][1] - k[2][1] - 2 * sq]
        case 2:
            return [k[3][0] + sq, k[3][1], k[2][0] - k[3][0] - 2 * sq, sq]
        }
        return [k[3][0], k[3][1] + sq, sq, k[0][1] - k[3][1] - 2 * sq]
    }

    // The dimensions as the last paint drew them and the loads, as stored.
    // An overhang value wider than its overhang turns out of the way.
    function annotate(context, geometry, loads) {
        var e = overhangs(geometry)
        writeValue(context, valueText(geometry.length1, Units.length), mlAbove, "above", 0)
        writeValue(context, valueText(geometry.width1, Units.length), mlLeft, "left", 90)
        context.font = largeFont.name
        function tooWide(value, length) {
            return context.measureText(String(value)).width > length * scaling
        }
        if (geometry.withExtLeft)
            writeValue(context, valueText(e.left, Units.length), mlExtLeft, "above", tooWide(e.left, e.left) ? 90 : 0)
        if (geometry.withExtRight)
            writeValue(context, valueText(e.right, Units.length), mlExtRight, "above", tooWide(e.right, e.right) ? 90 : 0)
        if (geometry.withExtTop)
            writeValue(context, valueText(e.top, Units.length), mlExtTop, "left", tooWide(e.top, e.top) ? 0 : 90)
        annotateLoads(context, geometry, loads)
    }
}
