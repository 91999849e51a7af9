import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"
import "../../data"
import "../../js/drawing.js" as Drawing

// Scales and draws the reactions along one boundary: the curve as quadratic
// Bézier pieces over the boundary elements, the connector capacities as boxes
// behind it, position and value labels. Positive values lie below the axis.
// Positions are millimetres, values display units.
QtObject {
    id: root

    property real xScaling: 1.0
    property real qScaling: 1.0
    property real mScaling: 1.0
    readonly property real yScaling: forces ? qScaling : mScaling
    // Limits set by the plots this one shares its scale with.
    property real scalingXext: Infinity
    property real scalingYext: Infinity
    property var canvasC: [0, 0]
    property real xMin: 0
    property real xMax: 0
    property real qMinPlot: 0
    property real qMaxPlot: 0
    property real mMinPlot: 0
    property real mMaxPlot: 0
    property real qMinReal: 0
    property real qMaxReal: 0
    property real mMinReal: 0
    property real mMaxReal: 0
    property bool forces: true
    // The last scaling was that of calculated reactions, whose extremes it holds.
    property bool showsReactions: false
    readonly property real canvasFill: 0.75
    // Pixels between a value label and its line.
    readonly property real labelGap: 2
    property QtObject smallFont: DrawingSettings.smallFont

    function round2(value) {
        return Math.round(value * 100) / 100
    }

    function extreme(values, pick) {
        if (!values || values.length === 0)
            return 0
        return round2(values.reduce(function(a, b) { return pick(a, b) }))
    }

    function isRVF(connectorResults, i) {
        return connectorResults.types !== undefined && connectorResults.types[i] === Ravelo.rvF
    }

    // Per interval the capacity as a line value (resistance / length) and
    // whether no connector could be found for it; 0 and false without connector.
    function capacities(connectorIntervals, connectorResults) {
        var result = { forces: [], moments: [], failed: [] }
        var count = connectorResults && connectorResults.selected ? connectorResults.selected.length : 0
        for (var i = 0; i < count; ++i) {
            var force = 0
            var moment = 0
            var failed = false
            if (connectorIntervals.hasConnector(i)) {
                var length = connectorIntervals.lengthOf(i) * Units.length.toSI
                var which = connectorResults.selected[i]
                var rvf = isRVF(connectorResults, i)
                force = (rvf ? connectorResults.maxForcesRVF : connectorResults.maxForces)[i][which] / length
                moment = (rvf ? connectorResults.maxMomentsRVF : connectorResults.maxMoments)[i][which] / length
                var failedList = (rvf ? connectorResults.failedRVF : connectorResults.failed) || []
                failed = failedList.indexOf(i) >= 0
            }
            result.forces.push(isFinite(force) ? force : 0)
            result.moments.push(isFinite(moment) ? moment : 0)
            result.failed.push(failed)
        }
        return result
    }

    function maxOf(values) {
        return values.reduce(function(a, b) { return Math.max(a, b) }, 0)
    }

    // Reactions are drawn only for a calculated boundary that has reaction points.
    function hasReactions(x, computed) {
        return computed && x !== undefined && x.length > 0
    }

    function plotScaling(size, low, high) {
        return high === low ? 1 : canvasFill * size / (high - low)
    }

    function computeScaling(width, height, geometry, x, q, m, computed, connectorIntervals, connectorResults) {
        canvasC = [0.40 * width, 0.40 * height]
        showsReactions = hasReactions(x, computed)
        if (showsReactions) {
            xMin = x[0]
            xMax = x[x.length - 1]
            qMinReal = extreme(q, Math.min)
            qMaxReal = extreme(q, Math.max)
            mMinReal = extreme(m, Math.min)
            mMaxReal = extreme(m, Math.max)
            var capacity = capacities(connectorIntervals, connectorResults)
            var qConnecExtr = maxOf(capacity.forces)
            var mConnecExtr = maxOf(capacity.moments)
            qMaxPlot = qMaxReal > 0 ? Math.max(qMaxReal, qConnecExtr) : 0
            qMinPlot = qMinReal < 0 ? Math.min(qMinReal, -qConnecExtr) : 0
            mMaxPlot = mMaxReal > 0 ? Math.max(mMaxReal, mConnecExtr) : 0
            mMinPlot = mMinReal < 0 ? Math.min(mMinReal, -mConnecExtr) : 0
        } else {
            xMin = 0
            xMax = geometry ? geometry.length1 : 0
            qMaxPlot = 1
            mMaxPlot = 1
            qMinPlot = -1
            mMinPlot = -1
            qMinReal = 0
            qMaxReal = 0
            mMinReal = 0
            mMaxReal = 0
        }
        xScaling = plotScaling(width, xMin, xMax)
        qScaling = plotScaling(height, qMinPlot, qMaxPlot)
        mScaling = plotScaling(height, mMinPlot, mMaxPlot)
    }

    // Canvas point of (x, y) for the scaling s and the value range [yMin, yMax].
    function toCanvas(x, y, s, yMin, yMax) {
        var cx = (xMin + xMax) / 2
        var cy = (yMin + yMax) / 2
        return [Math.min(xScaling, scalingXext) * (x - cx) + canvasC[0],
                Math.min(s, scalingYext) * (y - cy) + canvasC[1]]
    }

    // others: per point the other end of its range over the design
    // situations, drawn dashed; none where left out.
    function drawForces(context, x, q, computed, connectorIntervals, connectorResults, others) {
        draw(context, x, q, computed, connectorIntervals, connectorResults, true, others)
    }

    function drawMoments(context, x, m, computed, connectorIntervals, connectorResults, others) {
        draw(context, x, m, computed, connectorIntervals, connectorResults, false, others)
    }

    function draw(context, x, values, computed, connectorIntervals, connectorResults, forcePlot, others) {
        if (!hasReactions(x, computed)) {
            drawAxisOnly(context)
            return
        }
        var plot = {
            x: x,
            values: values,
            forcePlot: forcePlot,
            low: forcePlot ? qMinPlot : mMinPlot,
            high: forcePlot ? qMaxPlot : mMaxPlot,
            scaling: forcePlot ? qScaling : mScaling,
            intervals: connectorIntervals,
            nodes: intervalEnds(x, connectorIntervals)
        }
        plot.point = function(px, py) { return toCanvas(px, py, plot.scaling, plot.low, plot.high) }
        drawCapacities(context, plot, capacities(connectorIntervals, connectorResults))
        drawCurve(context, plot, values, false)
        if (others && others.length === values.length)
            drawCurve(context, plot, others, true)
        drawLabels(context, plot)
        context.lineWidth = 1
        context.strokeStyle = "black"
        Drawing.strokeLine(plot.point(x[0], 0), plot.point(x[x.length - 1], 0), context)
    }

    function drawAxisOnly(context) {
        var from = toCanvas(xMin, 0, 1, -1, 1)
        var to = toCanvas(xMax, 0, 1, -1, 1)
        context.lineWidth = 1
        context.strokeStyle = "black"
        Drawing.strokeLine(from, to, context)
    }

    function intervalEnds(x, connectorIntervals) {
        var nodes = []
        var end = x[0]
        for (var i = 0; i < connectorIntervals.count; ++i) {
            end += connectorIntervals.lengthOf(i)
            nodes.push(end)
        }
        return nodes
    }

    function isActive(plot, i) {
        var type = plot.intervals.typeOf(i)
        return type === "MV" || (plot.forcePlot && type === "V")
    }

    function drawCapacities(context, plot, capacity) {
        var begin = plot.x[0]
        for (var i = 0; i < plot.intervals.count; ++i) {
            var length = plot.intervals.lengthOf(i)
            var type = plot.intervals.typeOf(i)
            if (type === "MV" || type === "V") {
                var value = (plot.forcePlot ? capacity.forces : capacity.moments)[i] || 0
                var failed = capacity.failed[i] === true
                var from = plot.point(begin, plot.low < 0 ? -value : 0)
                var to = plot.point(begin + length, plot.high > 0 ? value : 0)
                var style = type === "MV" ? DrawingSettings.connector.clamped : DrawingSettings.connector.simple
                var missing = DrawingSettings.connector.missing
                Drawing.raveLo(from, to[0] - from[0], to[1] - from[1], 1,
                               failed ? missing.line : Qt.darker(style.fill, 1.5),
                               failed ? missing.color : Qt.lighter(style.fill, 1.5),
                               style.pattern, style.patternColor, context)
            }
            begin += length
        }
    }

    // The interval of the element whose middle lies at position middle.
    function intervalOf(plot, middle) {
        for (var i = 0; i < plot.nodes.length; ++i) {
            if (plot.nodes[i] > middle)
                return i
        }
        return plot.nodes.length - 1
    }

    function elementCount(plot) {
        return Math.floor(plot.x.length / 3)
    }

    // Solid, or dashed for the other end of each point's range; the canvas
    // has no dash pattern of its own, so the dashes are drawn along points of
    // the curve.
    function drawCurve(context, plot, values, dashed) {
        context.lineWidth = 1
        context.strokeStyle = plot.forcePlot ? DrawingSettings.load.color : DrawingSettings.load.momentColor
        context.beginPath()
        for (var e = 0; e < elementCount(plot); ++e) {
            if (!isActive(plot, intervalOf(plot, plot.x[3 * e + 1])))
                continue
            var p1 = plot.point(plot.x[3 * e], values[3 * e])
            var p2 = plot.point(plot.x[3 * e + 1], values[3 * e + 1])
            var p3 = plot.point(plot.x[3 * e + 2], values[3 * e + 2])
            var control = controlPoint(p1, p2, p3)
            if (dashed) {
                dashAlong(context, curvePoints(p1, control, p3))
                continue
            }
            context.moveTo(p1[0], p1[1])
            if (control === null)
                context.lineTo(p3[0], p3[1])
            else
                context.quadraticCurveTo(control[0], control[1], p3[0], p3[1])
        }
        context.stroke()
    }

    // Points along the piece from p1 to p3, a quadratic Bézier through
    // control or straight without one.
    function curvePoints(p1, control, p3) {
        var points = []
        var steps = 16
        for (var k = 0; k <= steps; ++k) {
            var t = k / steps
            var c = control === null ? [(p1[0] + p3[0]) / 2, (p1[1] + p3[1]) / 2] : control
            points.push([(1 - t) * (1 - t) * p1[0] + 2 * t * (1 - t) * c[0] + t * t * p3[0],
                         (1 - t) * (1 - t) * p1[1] + 2 * t * (1 - t) * c[1] + t * t * p3[1]])
        }
        return points
    }

    // Dashes of 4 px with gaps of 3 px along the polyline through points.
    function dashAlong(context, points) {
        var dash = 4
        var period = 7
        var travelled = 0
        for (var k = 1; k < points.length; ++k) {
            var from = points[k - 1]
            var length = Drawing.distance(from, points[k])
            for (var s = 0; s < length; ) {
                var phase = (travelled + s) % period
                var step = Math.min(length - s, phase < dash ? dash - phase : period - phase)
                if (phase < dash) {
                    var a = s / length
                    var b = (s + step) / length
                    context.moveTo(from[0] + a * (points[k][0] - from[0]), from[1] + a * (points[k][1] - from[1]))
                    context.lineTo(from[0] + b * (points[k][0] - from[0]), from[1] + b * (points[k][1] - from[1]))
                }
                s += step
            }
            travelled += length
        }
    }

    // The control point of the quadratic Bézier from p1 to p3 through p2, or
    // null when p2 coincides with an end (the piece is then drawn straight).
    function controlPoint(p1, p2, p3) {
        var d1 = Math.cbrt(Drawing.distance(p1, p2))
        var d2 = Math.cbrt(Drawing.distance(p3, p2))
        if (d1 === 0 || d2 === 0)
            return null
        var t = d1 / (d1 + d2)
        var a = (1 - t) * (1 - t)
        var b = t * t
        var c = 2 * t * (1 - t)
        return [(p2[0] - p1[0] * a - p3[0] * b) / c, (p2[1] - p1[1] * a - p3[1] * b) / c]
    }

    function sameToFourDigits(a, b) {
        return Number(a).toPrecision(4) === Number(b).toPrecision(4)
    }

    function intervalMiddle(plot, i) {
        var start = i === 0 ? plot.x[0] : plot.nodes[i - 1]
        return (start + plot.nodes[i]) / 2
    }

    // Indices into x of the points that carry a position or a value label.
    function labelPoints(plot) {
        var labels = []
        var previous = -1
        var count = elementCount(plot)
        for (var e = 0; e < count; ++e) {
            var start = 3 * e
            var middle = start + 1
            var end = start + 2
            var interval = intervalOf(plot, plot.x[middle])
            var active = isActive(plot, interval)
            if (interval !== previous) {
                labels.push({ index: start, position: true, value: active })
                previous = interval
            }
            var startPoint = plot.point(plot.x[start], plot.values[start])
            var middlePoint = plot.point(plot.x[middle], plot.values[middle])
            if (Drawing.distance(startPoint, middlePoint) > smallFont.height
                    && sameToFourDigits(plot.x[middle], intervalMiddle(plot, interval)))
                labels.push({ index: middle, position: true, value: active })
            if (e === count - 1)
                labels.push({ index: end, position: true, value: active })
            else if (active && plot.values[end] !== plot.values[end + 1])
                labels.push({ index: end, position: false, value: true })
        }
        return labels
    }

    // The labels of the last drawing, each { text, position (a position
    // label, else a value label), left, top, right, bottom } in canvas pixels.
    property var drawnLabels: []

    // A label turned upright ends at (x, y): its box reaches the font's
    // height to the left and its width upwards.
    function turnedLabel(context, text, x, y, position) {
        var width = context.measureText(text).width
        return { text: text, position: position, x: x, y: y,
                 left: x - smallFont.height, top: y - width, right: x, bottom: y }
    }

    function overlap(a, b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom
    }

    // The labels that keep their place, in drawing order. They claim it in
    // turn: the boundary's ends, the other positions, then the values; a
    // label that would overlap one placed before it is left out, and so is
    // its value line.
    function placedLabels(context, plot) {
        var points = labelPoints(plot)
        var ends = []
        var positions = []
        var values = []
        var order = 0
        for (var k = 0; k < points.length; ++k) {
            var i = points[k].index
            var axis = plot.point(plot.x[i], 0)
            var curve = plot.point(plot.x[i], plot.values[i])
            if (points[k].value) {
                var label = valueLabel(context, plot.values[i], axis, curve, points[k].position ? 1 : -1)
                label.axis = axis
                label.curve = curve
                label.order = order++
                values.push(label)
            }
            if (points[k].position) {
                var position = positionLabel(context, plot.x[i], plot.values[i], axis)
                position.order = order++
                if (i === 0 || i === plot.x.length - 1)
                    ends.push(position)
                else
                    positions.push(position)
            }
        }
        var placed = []
        ends.concat(positions, values).forEach(function(candidate) {
            if (!placed.some(function(other) { return overlap(candidate, other) }))
                placed.push(candidate)
        })
        return placed.sort(function(a, b) { return a.order - b.order })
    }

    function drawLabels(context, plot) {
        context.font = smallFont.name
        context.textBaseline = "bottom"
        var labels = placedLabels(context, plot)
        labels.forEach(function(label) {
            if (!label.position) {
                var away = label.curve[1] >= label.axis[1] ? -2 : 2
                context.lineWidth = 1
                context.strokeStyle = forces ? DrawingSettings.load.color : DrawingSettings.load.momentColor
                Drawing.strokeLine([label.axis[0], label.axis[1] + away], label.curve, context)
            }
            context.fillStyle = "black"
            drawTurned(context, label.text, label.x, label.y)
        })
        drawnLabels = labels.map(function(label) {
            return { text: label.text, position: label.position, left: label.left, top: label.top,
                     right: label.right, bottom: label.bottom }
        })
    }

    function drawTurned(context, text, x, y) {
        context.save()
        context.translate(x, y)
        context.rotate(-Math.PI / 2)
        context.fillText(text, 0, 0)
        context.restore()
    }

    function positionLabel(context, position, value, axis) {
        var text = String(Math.round(position))
        var width = context.measureText(text).width
        var y = value <= 0 ? axis[1] + width + 5 : axis[1] - 5
        return turnedLabel(context, text, axis[0] + smallFont.height / 2, y, true)
    }

    // The text runs upwards beside its line, never across it: on the right
    // (side 1), or on the left (side -1) for the end of an element whose
    // neighbour starts at another value and is labelled on the right.
    function valueLabel(context, value, axis, curve, side) {
        var text = value.toFixed(2)
        var width = context.measureText(text).width
        var space = Math.abs(curve[1] - axis[1])
        var y
        if (width > 0.95 * space)
            y = value > 0 ? curve[1] + width + 3 : curve[1] - 3
        else
            y = (axis[1] + curve[1]) / 2 + width / 2
        var x = side > 0 ? curve[0] + labelGap + smallFont.height : curve[0] - labelGap
        return turnedLabel(context, text, x, y, false)
    }
}
