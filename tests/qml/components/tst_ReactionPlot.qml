import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/components/drawings"
import "../js/RecordingContext.js" as Recording
import "Find.js" as Find
import "../blocks/StandIns.js" as StandIns

// The reaction graph's scales and drawing, the plot around it and the legend.
TestCase {
    id: root

    name: "ReactionPlot"
    when: windowShown
    visible: true
    width: 500
    height: 400

    // Four boundary elements of 250 mm over one 1000 mm clamped interval.
    readonly property var positions: [0, 125, 250, 250, 375, 500, 500, 625, 750, 750, 875, 1000]
    readonly property var forceValues: [-11.02, -11.5, -12.0, -12.0, -12.5, -13.01, -13.01, -12.5, -12.0,
                                         -12.0, -11.5, -11.02]
    readonly property var momentValues: [-5, -8, -10, -10, -12, -14, -14, -12, -10, -10, -8, -5]

    RectangularGeometry {
        id: testGeometry

        length1: 2000
    }

    SupportReactions {
        id: testReactions
    }

    Component {
        id: graphComponent

        ReactionsGraph {}
    }

    Component {
        id: plotComponent

        ReactionPlot {
            width: 400
            height: 160
            geometry: testGeometry
            supportReactions: testReactions
        }
    }

    Component {
        id: legendComponent

        LegendDrawing {
            width: 480
            height: 40
        }
    }

    function clampedMetre() {
        return StandIns.intervals([[1000, "MV"]])
    }

    // A connector of 20 kN and 15 kNm resistance on the one interval.
    function connectorResults() {
        return StandIns.results([{ type: "D", maxForces: [20], maxMoments: [15] }])
    }

    function isFiniteNumber(value) {
        return typeof value !== "number" || isFinite(value)
    }

    function verifyFiniteCalls(context) {
        context.calls.forEach(function(call) {
            call.args.forEach(function(arg) {
                verify(isFiniteNumber(arg), call.name + " got " + arg)
            })
        })
    }

    function test_notComputedScalesOverTheGeometry() {
        var graph = createTemporaryObject(graphComponent, root)
        graph.computeScaling(400, 160, testGeometry, [], [], [], false, clampedMetre(), connectorResults())
        compare(graph.canvasC, [160, 64])
        fuzzyCompare(graph.xScaling, 0.15, 1e-12)
        fuzzyCompare(graph.qScaling, 60, 1e-12)
        fuzzyCompare(graph.mScaling, 60, 1e-12)
        compare(graph.qMaxReal, 0)
        compare(graph.qMinReal, 0)
    }

    function test_capacityWidensTheForceRange() {
        var graph = createTemporaryObject(graphComponent, root)
        graph.computeScaling(400, 160, testGeometry, positions, forceValues, momentValues, true, clampedMetre(),
                             connectorResults())
        compare(graph.qMaxReal, -11.02)
        compare(graph.qMinReal, -13.01)
        compare(graph.qMaxPlot, 0)
        compare(graph.qMinPlot, -20)
        fuzzyCompare(graph.qScaling, 6, 1e-12)
        compare(graph.mMinPlot, -15)
        fuzzyCompare(graph.xScaling, 0.3, 1e-12)
    }

    function test_positiveReactionsKeepBoxesOnTheirSide() {
        var graph = createTemporaryObject(graphComponent, root)
        var positive = forceValues.map(function(v) { return -v })
        graph.computeScaling(400, 160, testGeometry, positions, positive, momentValues, true, clampedMetre(),
                             connectorResults())
        compare(graph.qMinPlot, 0)
        compare(graph.qMaxPlot, 20)
        var context = Recording.create(6, 400, 160)
        graph.drawForces(context, positions, positive, true, clampedMetre(), connectorResults())
        // The box runs from the axis down to the capacity, 20 kN/m x 6 px.
        var box = context.named("strokeRect")[0]
        fuzzyCompare(box.args[3], 120, 1e-9)
        fuzzyCompare(box.args[1], graph.toCanvas(0, 0, graph.qScaling, 0, 20)[1], 1e-9)
    }

    function test_bezierPassesItsMiddlePoint() {
        var graph = createTemporaryObject(graphComponent, root)
        graph.computeScaling(400, 160, testGeometry, positions, forceValues, momentValues, true, clampedMetre(),
                             connectorResults())
        var context = Recording.create(6, 400, 160)
        graph.drawForces(context, positions, forceValues, true, clampedMetre(), connectorResults())
        var curves = context.named("quadraticCurveTo")
        compare(curves.length, 4)
        for (var e = 0; e < 4; ++e) {
            var p1 = graph.toCanvas(positions[3 * e], forceValues[3 * e], 6, -20, 0)
            var p2 = graph.toCanvas(positions[3 * e + 1], forceValues[3 * e + 1], 6, -20, 0)
            var c = [curves[e].args[0], curves[e].args[1]]
            var p3 = [curves[e].args[2], curves[e].args[3]]
            var d1 = Math.cbrt(Math.hypot(p2[0] - p1[0], p2[1] - p1[1]))
            var d2 = Math.cbrt(Math.hypot(p2[0] - p3[0], p2[1] - p3[1]))
            var t = d1 / (d1 + d2)
            for (var k = 0; k < 2; ++k) {
                var b = (1 - t) * (1 - t) * p1[k] + 2 * t * (1 - t) * c[k] + t * t * p3[k]
                fuzzyCompare(b, p2[k], 1e-9, "element " + e + " coordinate " + k)
            }
        }
    }

    function test_coincidentPointsDrawAStraightPiece() {
        var graph = createTemporaryObject(graphComponent, root)
        var x = [0, 0, 500, 500, 750, 1000]
        var q = [-5, -5, -6, -6, -7, -8]
        graph.computeScaling(400, 160, testGeometry, x, q, q, true, clampedMetre(), connectorResults())
        var context = Recording.create(6, 400, 160)
        graph.drawForces(context, x, q, true, clampedMetre(), connectorResults())
        compare(context.named("quadraticCurveTo").length, 1)
        var end = graph.toCanvas(500, -6, graph.qScaling, graph.qMinPlot, graph.qMaxPlot)
        verify(context.named("lineTo").some(function(call) {
            return Math.abs(call.args[0] - end[0]) < 1e-9 && Math.abs(call.args[1] - end[1]) < 1e-9
        }), "straight piece to the end of the first element")
        verifyFiniteCalls(context)
    }

    // The other end of each point's range is drawn in dashes of 4 px along its own curve; the
    // solid curve keeps its quadratic pieces.
    function test_theOtherEndIsDrawnDashed() {
        var graph = createTemporaryObject(graphComponent, root)
        var others = forceValues.map(function(v) { return v / 3 })
        graph.computeScaling(400, 160, testGeometry, positions, forceValues.concat(others), momentValues, true,
                             clampedMetre(), connectorResults())
        var solid = Recording.create(6, 400, 160)
        graph.drawForces(solid, positions, forceValues, true, clampedMetre(), connectorResults())
        var both = Recording.create(6, 400, 160)
        graph.drawForces(both, positions, forceValues, true, clampedMetre(), connectorResults(), others)
        compare(both.named("quadraticCurveTo").length, solid.named("quadraticCurveTo").length)
        // What the other end adds: the segments of both beyond those of the solid drawing.
        var left = {}
        solid.segments().forEach(function(segment) {
            var key = JSON.stringify(segment)
            left[key] = (left[key] || 0) + 1
        })
        var dashes = both.segments().filter(function(segment) {
            var key = JSON.stringify(segment)
            if (!left[key])
                return true
            --left[key]
            return false
        })
        verify(dashes.length > 20, "dashes " + dashes.length)
        var gaps = 0
        dashes.forEach(function(dash, k) {
            verify(Math.hypot(dash[1][0] - dash[0][0], dash[1][1] - dash[0][1]) <= 4 + 1e-9, "dash " + k)
            if (k > 0 && Math.hypot(dash[0][0] - dashes[k - 1][1][0], dash[0][1] - dashes[k - 1][1][1]) > 1)
                ++gaps
        })
        verify(gaps > 10, "gaps " + gaps)
        // The dashes start at the other end of the first point.
        var first = graph.toCanvas(0, others[0], graph.qScaling, graph.qMinPlot, graph.qMaxPlot)
        verify(both.named("moveTo").some(function(call) {
            return Math.abs(call.args[0] - first[0]) < 1e-9 && Math.abs(call.args[1] - first[1]) < 1e-9
        }), "the dashes start at the other end of the first point")
        verifyFiniteCalls(both)
    }

    function test_momentCurveLeavesHingedIntervalsOut() {
        var graph = createTemporaryObject(graphComponent, root)
        var intervals = StandIns.intervals([[500, "MV"], [500, "V"]])
        var results = StandIns.results([{ type: "D", maxForces: [10], maxMoments: [5] },
                                        { type: "H", maxForces: [10], maxMoments: [0] }])
        graph.computeScaling(400, 160, testGeometry, positions, momentValues, momentValues, true, intervals, results)
        var moments = Recording.create(6, 400, 160)
        graph.drawMoments(moments, positions, momentValues, true, intervals, results)
        compare(moments.named("quadraticCurveTo").length, 2)
        var forces = Recording.create(6, 400, 160)
        graph.drawForces(forces, positions, momentValues, true, intervals, results)
        compare(forces.named("quadraticCurveTo").length, 4)
        // A box per connector interval in both plots.
        compare(moments.named("strokeRect").length, 2)
    }

    function test_labelsNamePositionsAndValues() {
        var graph = createTemporaryObject(graphComponent, root)
        // One element per interval: its middle is the interval's middle.
        var x = [0, 250, 500, 500, 750, 1000]
        var q = [-10, -12, -11, -9, -8, -7]
        var intervals = StandIns.intervals([[500, "MV"], [500, "V"]])
        var results = StandIns.results([{ type: "D", maxForces: [10] }, { type: "H", maxForces: [10] }])
        graph.computeScaling(400, 160, testGeometry, x, q, q, true, intervals, results)
        var context = Recording.create(6, 400, 160)
        graph.drawForces(context, x, q, true, intervals, results)
        var texts = context.named("fillText").map(function(call) { return call.args[0] })
        compare(texts.filter(function(t) { return t.indexOf(".") < 0 }), ["0", "250", "500", "750", "1000"])
        compare(texts.filter(function(t) { return t.indexOf(".") > 0 }),
                ["-10.00", "-12.00", "-11.00", "-9.00", "-8.00", "-7.00"])
        // Every label is turned upwards.
        context.named("fillText").forEach(function(call) {
            fuzzyCompare(call.transform[1], -1, 1e-9)
        })
        // The moment plot leaves the hinged interval without value labels.
        var moments = Recording.create(6, 400, 160)
        graph.drawMoments(moments, x, q, true, intervals, results)
        var momentTexts = moments.named("fillText").map(function(call) { return call.args[0] })
        compare(momentTexts.filter(function(t) { return t.indexOf(".") > 0 }), ["-10.00", "-12.00", "-11.00"])
    }

    // A value label stands beside its line, never across it: no line of a
    // plotted point runs through its letters, which stay on the canvas.
    function test_valueLabelsStandBesideTheirLines() {
        var graph = createTemporaryObject(graphComponent, root)
        var results = connectorResults()
        graph.computeScaling(400, 160, testGeometry, positions, forceValues, momentValues, true, clampedMetre(), results)
        var context = Recording.create(6, 400, 160)
        graph.drawForces(context, positions, forceValues, true, clampedMetre(), results)
        var lines = positions.map(function(x) {
            return graph.toCanvas(x, 0, graph.qScaling, graph.qMinPlot, graph.qMaxPlot)[0]
        })
        var height = graph.smallFont.height
        var values = context.named("fillText").filter(function(call) { return String(call.args[0]).indexOf(".") > 0 })
        verify(values.length > 0, "values written on the plot")
        values.forEach(function(call) {
            // Turned upwards, the letters span the height to the left of the anchor.
            var right = call.transform[4]
            lines.forEach(function(line) {
                verify(line <= right - height || line >= right, call.args[0] + " across the line at " + line)
            })
            verify(right - height >= 0 && right <= 400, call.args[0] + " at " + right)
        })
    }

    function test_failedIntervalShowsTheMissingStyle() {
        var graph = createTemporaryObject(graphComponent, root)
        var results = StandIns.results([{ type: "D", maxForces: [20], failed: true }])
        graph.computeScaling(400, 160, testGeometry, positions, forceValues, momentValues, true, clampedMetre(), results)
        var context = Recording.create(6, 400, 160)
        graph.drawForces(context, positions, forceValues, true, clampedMetre(), results)
        var fills = context.named("fillStyle=").map(function(call) { return String(call.args[0]) })
        verify(fills.indexOf("#ff5500") >= 0, fills)
    }

    // Before a calculation there are no extremes to show.
    function test_plotBeforeCalculationShowsAxisAndNoExtremes() {
        var plot = createTemporaryObject(plotComponent, root, { connectorIntervals: clampedMetre(),
                                                                connectorResults: connectorResults() })
        tryVerify(function() { return plot.available }, 5000, "the plot drawn")
        plot.requestPaint()
        waitForRendering(plot)
        tryCompare(plot.graph, "xScaling", 0.15)
        compare(Find.item(plot, function(c) { return c.objectName === "extremes" }).text, "")
        var unit = Find.item(plot, function(c) { return c.objectName === "unit" }).text
        verify(unit.indexOf("[kN/m]") > 0, unit)
    }

    function test_boundaryWithoutReactionPointsDrawsAsNotComputed() {
        testReactions.setX(0, [])
        testReactions.setQ(0, [])
        testReactions.setM(0, [])
        var graph = createTemporaryObject(graphComponent, root)
        var free = StandIns.intervals([[2000, "FREE"]])
        var results = StandIns.results([{}])
        graph.computeScaling(400, 160, testGeometry, [], [], [], true, free, results)
        var context = Recording.create(6, 400, 160)
        graph.drawMoments(context, [], [], true, free, results)
        compare(context.segments().length, 1)
        verifyFiniteCalls(context)
        compare(graph.mMaxReal, 0)
        compare(graph.mMinReal, 0)
    }

    function test_imageIsAPictureOnWhite() {
        testReactions.setX(0, positions)
        testReactions.setQ(0, forceValues)
        testReactions.setM(0, momentValues)
        var plot = createTemporaryObject(plotComponent, root, { computed: true, connectorIntervals: clampedMetre(),
                                                                connectorResults: connectorResults() })
        tryVerify(function() { return plot.available }, 5000, "the plot drawn")
        var picture = TestFiles.picture(plot.image())
        compare(picture.corner, "#ffffff", "the plot on white")
        verify(picture.inked > 1000, "a drawing, not an empty image: " + picture.inked)
    }

    function test_hiddenLegendEntryKeepsItsPlace() {
        var legend = createTemporaryObject(legendComponent, root)
        var all = Recording.create(6, 480, 40)
        legend.draw(all)
        var texts = all.named("fillText")
        compare(texts.map(function(call) { return call.args[0] }), ["eingespannt", "gelenkig", "frei", "Ecke", "blockiert"])
        legend.visibilities = [true, false, true, true, true]
        var gap = Recording.create(6, 480, 40)
        legend.draw(gap)
        var gapTexts = gap.named("fillText")
        compare(gapTexts.map(function(call) { return call.args[0] }), ["eingespannt", "frei", "Ecke", "blockiert"])
        compare(gapTexts[1].args[1], texts[2].args[1])
        compare(gap.named("strokeRect").length, 4)
        // Starts left of the centre by twice the first entry's advance.
        compare(all.named("strokeRect")[0].args[0], 240 - 2 * (25 + 20 + 11 * 6))
    }

    function test_legendImage() {
        var legend = createTemporaryObject(legendComponent, root)
        tryVerify(function() { return legend.available }, 5000, "the legend drawn")
        legend.requestPaint()
        var picture = TestFiles.picture(legend.image())
        compare(picture.corner, "#ffffff", "the legend on white")
        verify(picture.inked > 100, "the legend drawn: " + picture.inked)
    }
}
