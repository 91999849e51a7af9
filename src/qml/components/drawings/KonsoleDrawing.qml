import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../data"
import "../../settings"
import "../../js/drawing.js" as Drawing

// The bracket in an oblique view: the concrete block, the insulation with
// the chosen connector elements and their profiles, measure lines and the
// load arrows. Coordinates in mm: x across the insulation (0 at the bracket
// face, the concrete from -200 to 0), y along the width, z along the height.
// paint leaves the canvas points of the measure lines and arrow tips for the
// texts placed there.
QtObject {
    id: root

    property real scaling: 1.0
    property var canvasC: [0, 0]
    property var geomC: [0, 0]
    property real alpha: 75
    property real beta: 45
    property bool showAngles: AppSettings.debugMode
    property real concreteThickness: 200
    property var axisOverlap: [80, 80, 60]
    property var forceLength: [50, 50, 33]
    property real mlStumb: 20
    property int boundaryGap: 0
    property var mlXAnchor: [0, 0]
    property var mlYAnchor: [0, 0]
    property var mlZAnchor: [0, 0]
    property var fxTip: [0, 0]
    property var fyTip: [0, 0]
    property var fzTip: [0, 0]
    property var mxTip: [0, 0]
    property var myTip: [0, 0]
    property var mzTip: [0, 0]
    // Per axis x, y, z: whether its arrows point left on the canvas, where
    // their labels then go so that no arrow runs through its own label.
    property var leftward: [false, false, false]
    property QtObject smallFont: DrawingSettings.smallFont
    property QtObject largeFont: DrawingSettings.largeFont

    readonly property real tipSize: 8
    readonly property real arrowWidth: 2

    function project(point) {
        return Drawing.threeD2twoD(point, alpha, beta)
    }

    function toCanvas(point) {
        var p = project(point)
        return [(p[0] - geomC[0]) * scaling + canvasC[0], (p[1] - geomC[1]) * scaling + canvasC[1]]
    }

    function centre(data) {
        return [-concreteThickness / 2, data.width / 2, data.height / 2]
    }

    // The geometry with room for the axes and arrows fills at most fill of
    // the canvas; it is never enlarged.
    function computeScaling(fill, cw, ch, data, settings) {
        var low = [-concreteThickness - 100, -200, -200]
        var high = [settings.thickness + 100, data.width + 200, data.height + 200]
        canvasC = [cw / 2, (ch - 200) / 2]
        var xs = []
        var ys = []
        for (var i = 0; i < 3; ++i) {
            var margin = axisOverlap[i] + 2.5 * forceLength[i]
            var onAxis = centre(data)
            onAxis[i] = low[i]
            var p = project(onAxis)
            xs.push(p[0] - margin, p[0] + margin)
            ys.push(p[1] - margin, p[1] + margin)
            onAxis[i] = high[i]
            p = project(onAxis)
            xs.push(p[0] - margin, p[0] + margin)
            ys.push(p[1])
        }
        var left = Math.min.apply(null, xs)
        var right = Math.max.apply(null, xs)
        var top = Math.min.apply(null, ys)
        var bottom = Math.max.apply(null, ys)
        geomC = [(left + right) / 2, (top + bottom) / 2]
        var extentX = right - left
        var extentY = bottom - top
        if (extentX > fill * cw || extentY > fill * ch)
            scaling = Math.min(fill * cw / extentX, fill * ch / extentY)
        else
            scaling = 1
    }

    // The element and gap blocks of the insulation along z, [begin, end] in
    // mm, and the gap to the bracket's edges, for the chosen row of the
    // results (none: one gap over the height).
    function insulationBlocks(settings, data, results, which) {
        var h = data.height
        if (!results || results.count === 0)
            return { elements: [], gaps: [[0, h]], boundaryGap: 0, ribs: 0, ribType: false }
        var connector = results.get(Math.max(0, which))
        var ribs = connector.ribs
        var ribType = connector.flags[Connector.RIBTYPE]
        var length = (ribType ? ribs * Constants.connectorGeometry.ribTypeWidth
                              : Constants.connectorGeometry.standardTypeWidth)
                     + (settings.fireProtection ? Ravelo.fireProtectionKonsole.delta : 0)
        var blocks = { elements: [], gaps: [], boundaryGap: 0, ribs: ribs, ribType: ribType }
        if (connector.multiplicity === 2) {
            var d = data.getBoundaryGap(ribs, ribType, settings.fireProtection)
            blocks.boundaryGap = d
            if (d > 0)
                blocks.gaps.push([0, d])
            blocks.elements.push([d, length + d])
            if (h - 2 * (length + d) > 0)
                blocks.gaps.push([length + d, h - (length + d)])
            blocks.elements.push([h - (length + d), h - d])
            if (d > 0)
                blocks.gaps.push([h - d, h])
        } else {
            blocks.elements.push([(h - length) / 2, (h + length) / 2])
            if (h - length > 0)
                blocks.gaps.push([0, (h - length) / 2], [(h + length) / 2, h])
        }
        return blocks
    }

    function paint(context, settings, data, results, which) {
        var t = settings.thickness
        var w = data.width
        var h = data.height
        var c = centre(data)
        Drawing.clearCanvas(context)
        dashed([c[0], 0, c[2]], [c[0], -80 / scaling, c[2]], context)
        dashed([c[0], c[1], 0], [c[0], c[1], -60 / scaling], context)
        var concrete = DrawingSettings.concrete
        box([-concreteThickness, 0, 0], [0, w, h], concrete.fill, concrete.border, concrete.lineWidth, context)
        var blocks = insulationBlocks(settings, data, results, which)
        boundaryGap = blocks.boundaryGap
        drawInsulation(blocks, t, w, context)
        dashed([t, w / 2, h / 2], [t + 80 / scaling, w / 2, h / 2], context)
        dashed([c[0], w, h / 2], [c[0], w + 80 / scaling, h / 2], context)
        dashed([c[0], w / 2, h], [c[0], w / 2, h + 60 / scaling], context)
        drawProfiles(blocks, t, w, settings.profileDist, context)
        drawMeasureLines(t, w, h, context)
        drawLoads(t, w, h, context)
    }

    // Gaps and elements from the bottom up, so that each hides the one below.
    function drawInsulation(blocks, t, w, context) {
        var parts = blocks.gaps.map(function(range) { return { range: range, element: false } })
            .concat(blocks.elements.map(function(range) { return { range: range, element: true } }))
        parts.sort(function(a, b) { return a.range[0] - b.range[0] })
        for (var i = 0; i < parts.length; ++i) {
            var style = parts[i].element ? DrawingSettings.connector.clamped : DrawingSettings.connector.free
            box([0, 0, parts[i].range[0]], [t, w, parts[i].range[1]], style.fill, style.line, style.lineWidth,
                context)
        }
    }

    function dashed(from, to, context) {
        Drawing.drawDashedLine(toCanvas(from), toCanvas(to), [5, 5], 1, "black", context)
    }

    function polygon(points, fill, line, lineWidth, context) {
        context.beginPath()
        var first = toCanvas(points[0])
        context.moveTo(first[0], first[1])
        for (var i = 1; i < points.length; ++i) {
            var p = toCanvas(points[i])
            context.lineTo(p[0], p[1])
        }
        context.closePath()
        context.fillStyle = fill
        context.fill()
        context.lineWidth = lineWidth
        context.strokeStyle = line
        context.stroke()
    }

    function edge(from, to, context) {
        var a = toCanvas(from)
        var b = toCanvas(to)
        Drawing.strokeLine(a, b, context)
    }

    // Twelve edges, then the three faces the viewer sees, then the edges
    // along x that the fills half covered.
    function box(low, high, fill, line, lineWidth, context) {
        var x = [low[0], high[0]]
        var y = [low[1], high[1]]
        var z = [low[2], high[2]]
        context.lineWidth = lineWidth
        context.strokeStyle = line
        for (var i = 0; i < 2; ++i) {
            for (var j = 0; j < 2; ++j) {
                edge([x[0], y[i], z[j]], [x[1], y[i], z[j]], context)
                edge([x[i], y[0], z[j]], [x[i], y[1], z[j]], context)
                edge([x[i], y[j], z[0]], [x[i], y[j], z[1]], context)
            }
        }
        polygon([[x[1], y[0], z[0]], [x[1], y[1], z[0]], [x[1], y[1], z[1]], [x[1], y[0], z[1]]], fill, line,
                lineWidth, context)
        polygon([[x[0], y[1], z[0]], [x[1], y[1], z[0]], [x[1], y[1], z[1]], [x[0], y[1], z[1]]], fill, line,
                lineWidth, context)
        polygon([[x[0], y[0], z[1]], [x[1], y[0], z[1]], [x[1], y[1], z[1]], [x[0], y[1], z[1]]], fill, line,
                lineWidth, context)
        context.lineWidth = lineWidth
        context.strokeStyle = line
        edge([x[0], y[1], z[0]], [x[1], y[1], z[0]], context)
        edge([x[0], y[1], z[1]], [x[1], y[1], z[1]], context)
        edge([x[0], y[0], z[1]], [x[1], y[0], z[1]], context)
    }

    function drawProfiles(blocks, t, w, r, context) {
        if (blocks.elements.length === 0)
            return
        var positions = Constants.connectorGeometry.getCenterRibDistances(blocks.ribs, blocks.ribType)
        for (var i = 0; i < blocks.elements.length; ++i) {
            var middle = (blocks.elements[i][0] + blocks.elements[i][1]) / 2
            for (var j = 0; j < positions.length; ++j) {
                profile(t, w / 2 - r / 2, middle + positions[j], 1, context)
                profile(t, w / 2 + r / 2, middle + positions[j], -1, context)
            }
        }
    }

    // A channel 50 long from the insulation's far face: its back at y, its
    // flanges 30 towards opening (+1 or -1) and 40 apart; drawn back to front.
    function profile(x, y, z, opening, context) {
        var fill = DrawingSettings.profile.fill
        var back = [x, x + 50]
        var front = y + 30 * opening
        var low = z - 20
        var high = z + 20
        function flange(height) {
            polygon([[back[0], y, height], [back[1], y, height], [back[1], front, height], [back[0], front, height]],
                    fill, "black", 1, context)
        }
        flange(low)
        polygon([[back[0], y, low], [back[1], y, low], [back[1], y, high], [back[0], y, high]], fill, "black", 1,
                context)
        flange(high)
    }

    // A line with ticks across both ends along across (a unit vector in mm);
    // returns the canvas point at its middle.
    function measureLine(from, to, across, context) {
        var style = DrawingSettings.connector
        context.lineWidth = style.lineWidth
        context.strokeStyle = style.border
        edge(from, to, context)
        var ends = [from, to]
        for (var i = 0; i < 2; ++i) {
            edge(along(ends[i], across, -mlStumb), along(ends[i], across, mlStumb), context)
        }
        return toCanvas([(from[0] + to[0]) / 2, (from[1] + to[1]) / 2, (from[2] + to[2]) / 2])
    }

    function drawMeasureLines(t, w, h, context) {
        mlYAnchor = measureLine([-280, 0, h], [-280, w, h], [0, 0, 1], context)
        mlZAnchor = measureLine([t, -80, 0], [t, -80, h], [0, 1, 0], context)
        mlXAnchor = measureLine([0, -80, h], [t, -80, h], [0, 0, 1], context)
    }

    function along(point, dir, distance) {
        return [point[0] + distance * dir[0], point[1] + distance * dir[1], point[2] + distance * dir[2]]
    }

    // Per axis a force arrow from beyond the block, then half an arrow
    // further the moment's double arrow.
    function drawLoads(t, w, h, context) {
        var style = DrawingSettings.load
        var starts = [[t + 80 / scaling, w / 2, h / 2], [-concreteThickness / 2, w + 80 / scaling, h / 2],
                      [-concreteThickness / 2, w / 2, -60 / scaling]]
        var directions = [[1, 0, 0], [0, 1, 0], [0, 0, -1]]
        var tips = []
        var left = []
        for (var i = 0; i < 3; ++i) {
            var length = forceLength[i] / scaling
            var forceTip = toCanvas(along(starts[i], directions[i], length))
            left.push(forceTip[0] < toCanvas(starts[i])[0])
            Drawing.arrow(toCanvas(starts[i]), forceTip, tipSize, tipSize, arrowWidth, style.color, context)
            var momentTip = toCanvas(along(starts[i], directions[i], 2.5 * length))
            Drawing.doubleArrow(toCanvas(along(starts[i], directions[i], 1.5 * length)), momentTip, tipSize, tipSize,
                                arrowWidth, style.momentColor, context)
            tips.push([forceTip, momentTip])
        }
        fxTip = tips[0][0]
        mxTip = tips[0][1]
        fyTip = tips[1][0]
        myTip = tips[1][1]
        fzTip = tips[2][0]
        mzTip = tips[2][1]
        leftward = left
    }

    // The values and load symbols written into the report's picture.
    function annotate(context, data, settings) {
        context.fillStyle = "black"
        var normal = largeFont.name
        var sub = smallFont.name
        var h = largeFont.height
        Drawing.addText(String(data.width), mlYAnchor[0], mlYAnchor[1], "left", 0, 8, h, context, normal, sub)
        Drawing.addText(String(data.height), mlZAnchor[0], mlZAnchor[1], "right", 0, 8, h, context, normal, sub)
        Drawing.addText(String(settings.thickness), mlXAnchor[0], mlXAnchor[1], "right", 0, 8, h, context, normal,
                        sub)
        var labels = [[Symbols.appliedForce.arg("x"), fxTip], [Symbols.appliedMoment.arg("x"), mxTip],
                      [Symbols.appliedForce.arg("y"), fyTip], [Symbols.appliedMoment.arg("y"), myTip],
                      [Symbols.appliedForce.arg("z"), fzTip], [Symbols.appliedMoment.arg("z"), mzTip]]
        for (var i = 0; i < labels.length; ++i)
            Drawing.addText(labels[i][0], labels[i][1][0], labels[i][1][1], "right", 0, 4, h, context, normal, sub)
    }
}
