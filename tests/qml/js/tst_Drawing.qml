import QtQuick 2.12
import QtTest 1.2
import "qrc:/js/drawing.js" as Drawing
import "RecordingContext.js" as Recording

// The drawing primitives against a context that records what they do.
TestCase {
    id: root

    name: "Drawing"

    readonly property var measureSettings: ({ tipLength: 3, offset: 3, distance: 18, lineWidth: 1, color: "black" })

    function recorder() {
        return Recording.create(6, 400, 300)
    }

    function fuzzyPoint(actual, expected, message) {
        fuzzyCompare(actual[0], expected[0], 1e-9, message + " x")
        fuzzyCompare(actual[1], expected[1], 1e-9, message + " y")
    }

    function compareSegments(actual, expected) {
        compare(actual.length, expected.length, "segment count")
        for (var i = 0; i < expected.length; ++i) {
            fuzzyPoint(actual[i][0], expected[i][0], "segment " + i + " start")
            fuzzyPoint(actual[i][1], expected[i][1], "segment " + i + " end")
        }
    }

    function test_dashesAreStretchedToEndWithAWholeDash_data() {
        return [
            { tag: "30 px with [5, 10]: two dashes of 8.33", length: 30,
              dashes: [[0, 25 / 3], [25, 25 + 25 / 3]] },
            { tag: "exactly two dashes and a gap", length: 20, dashes: [[0, 5], [15, 20]] },
            { tag: "19 px: too short, nothing", length: 19, dashes: [] }
        ]
    }

    function test_dashesAreStretchedToEndWithAWholeDash(data) {
        var context = recorder()
        Drawing.drawDashedLine([10, 50], [10 + data.length, 50], [5, 10], 2, "red", context)
        compareSegments(context.segments(), data.dashes.map(function(dash) {
            return [[10 + dash[0], 50], [10 + dash[1], 50]]
        }))
        if (data.dashes.length > 0) {
            compare(context.lineWidth, 2)
            compare(context.strokeStyle, "red")
        }
    }

    function test_dashesFollowASlantedLine() {
        var context = recorder()
        Drawing.drawDashedLine([0, 0], [18, 24], [5, 10], 1, "black", context)
        // Length 30 as above, along (0.6, 0.8).
        compareSegments(context.segments(), [[[0, 0], [5, 20 / 3]], [[15, 20], [20, 80 / 3]]])
    }

    function test_dimensionLineWithOneStrut() {
        var context = recorder()
        var middle = Drawing.horizontalMeasureLine([100, 200], [160, 200], [false, true], 1, root.measureSettings, context)
        // Above the points, offset + distance away; base line from 3 px after
        // the first point to 3 px beyond the second.
        var base = 200 - 21
        compareSegments(context.segments(), [
            [[160, 200 - 3], [160, base - 3]],
            [[158.5, base + 1.5], [161.5, base - 1.5]],
            [[103, base], [163, base]]
        ])
        fuzzyPoint(middle, [130, base], "middle")
    }

    function test_dimensionLineSidesAndScale_data() {
        return [
            { tag: "horizontal, scale 2: above, 3 + 2 x 18", vertical: false, scale: 2, middle: [130, 200 - 39] },
            { tag: "horizontal, scale 0: below, offset only", vertical: false, scale: 0, middle: [130, 203] },
            { tag: "horizontal, scale -1: below", vertical: false, scale: -1, middle: [130, 221] },
            { tag: "vertical, scale 1: right", vertical: true, scale: 1, middle: [121, 230] },
            { tag: "vertical, scale -1: left", vertical: true, scale: -1, middle: [79, 230] }
        ]
    }

    function test_dimensionLineSidesAndScale(data) {
        var context = recorder()
        var middle = data.vertical
            ? Drawing.verticalMeasureLine([100, 200], [100, 260], [true, true], data.scale, root.measureSettings, context)
            : Drawing.horizontalMeasureLine([100, 200], [160, 200], [true, true], data.scale, root.measureSettings, context)
        fuzzyPoint(middle, data.middle, "middle")
        var segments = context.segments()
        // Two struts with their ticks, then the base line overshooting both ends.
        compare(segments.length, 5)
        var baseLine = segments[4]
        if (data.vertical)
            compareSegments([baseLine], [[[data.middle[0], 197], [data.middle[0], 263]]])
        else
            compareSegments([baseLine], [[[97, data.middle[1]], [163, data.middle[1]]]])
    }

    function test_subscriptIsWrittenAfterTheMainText() {
        var context = recorder()
        var end = Drawing.addText("h<sub>a1</sub>x", 50, 80, "", 0, 0, 12, context, "12px sans", "8px sans")
        var texts = context.named("fillText")
        compare(texts.length, 2)
        compare(texts[0].args, ["h", 0, 0])
        compare(texts[1].args, ["a1", 6, 2])
        var fonts = context.named("font=").map(function(call) { return call.args[0] })
        compare(fonts, ["12px sans", "8px sans", "12px sans"])
        compare(context.font, "12px sans")
        compare(context.textBaseline, "bottom")
        // Written at the point itself, the transform undone afterwards.
        fuzzyPoint(context.toCanvas(texts[1].transform, 0, 0), [50, 80], "origin")
        fuzzyPoint(context.toCanvas(context.transform, 0, 0), [0, 0], "transform undone")
        fuzzyPoint(end, [56, 80], "end of the main text")
    }

    function test_textWithoutSubscriptIsWrittenWhole() {
        var context = recorder()
        Drawing.addText("x<y", 0, 0, "", 0, 0, 12, context)
        compare(context.named("fillText").length, 1)
        compare(context.named("fillText")[0].args[0], "x<y")
        compare(context.named("font=").length, 0)
    }

    // Text 4 characters (24 px) wide, 12 px high, shifted 5 px from (100, 100).
    function test_textBesideThePoint_data() {
        var s = Math.SQRT1_2
        return [
            { tag: "left", pos: "left", angle: 0, origin: [100 - 5 - 24, 106] },
            { tag: "right", pos: "right", angle: 0, origin: [105, 106] },
            { tag: "above", pos: "above", angle: 0, origin: [88, 95] },
            { tag: "below", pos: "below", angle: 0, origin: [88, 117] },
            { tag: "right, turned by 90°", pos: "right", angle: 90, origin: [117, 100 + 12] },
            { tag: "above, turned by 45°", pos: "above", angle: 45, origin: [100, 95] },
            { tag: "left, turned by -45°", pos: "left", angle: -45, origin: [100 - 5 - 24 * s - 12 * s, 100 - 12 * s] }
        ]
    }

    function test_textBesideThePoint(data) {
        var context = recorder()
        var end = Drawing.addText("abcd", 100, 100, data.pos, data.angle, 5, 12, context)
        var text = context.named("fillText")[0]
        fuzzyPoint(context.toCanvas(text.transform, 0, 0), data.origin, "origin")
        // Upright text runs along the turned baseline.
        var alpha = data.angle * Math.PI / 180
        fuzzyPoint(context.toCanvas(text.transform, 24, 0),
                   [data.origin[0] + 24 * Math.cos(alpha), data.origin[1] - 24 * Math.sin(alpha)], "baseline end")
        fuzzyPoint(end, [data.origin[0] + 24 * Math.cos(alpha), data.origin[1] - 24 * Math.sin(alpha)], "result")
    }

    function test_coloredTextSetsTheColourFirst() {
        var context = recorder()
        Drawing.addColoredText("A", [1, 2], "right", 0, 0, 10, "blue", context)
        compare(context.calls[0].name, "fillStyle=")
        compare(context.calls[0].args, ["blue"])
        compare(context.named("fillText").length, 1)
    }

    function test_measureTextRestoresTheNormalFont() {
        var context = recorder()
        compare(Drawing.measureText("abc", context, "20px a", "10px b"), 18)
        compare(context.font, "10px b")
        compare(Drawing.measureText("ab", context), 12)
        compare(context.named("font=").length, 2)
    }

    // The arrows of a line load stand at these points.
    function test_lineLoadSymbolsIncludeBothEnds() {
        var centres = Drawing.evenlySpaced([0, 10], [100, 10], 30).map(function(point) { return point[0] })
        compare(centres.length, 4)
        fuzzyCompare(centres[0], 0, 1e-9)
        fuzzyCompare(centres[1], 100 / 3, 1e-9)
        fuzzyCompare(centres[2], 200 / 3, 1e-9)
        fuzzyCompare(centres[3], 100, 1e-9)
    }

    function test_lineLoadShorterThanItsGapHasBothEnds() {
        compare(Drawing.evenlySpaced([0, 0], [0, 20], 30).map(function(point) { return point[1] }), [0, 20])
    }

    function test_verticalLineLoadArrows() {
        var context = recorder()
        Drawing.verticalLineLoad([0, 0], [50, 20], 25, 4, 4, 1, "green", context)
        // Three arrows at x 0, 25, 50, each a shaft and a tip at the height of to.
        var shafts = context.segments().filter(function(s) { return s[0][0] === s[1][0] && s[0][1] === 0 })
        compare(shafts.map(function(s) { return s[0][0] }), [0, 25, 50])
        compare(context.named("fill").length, 3)
        compare(context.named("moveTo").filter(function(m) { return m.args[1] === 20 }).length, 4)
    }

    function test_hatchesSitInTheMiddleOfEqualCells() {
        var context = recorder()
        Drawing.diagonalHatches([0, 0], [25, 0], 6, 10, 1, "black", context)
        // n = 2.5, two cells of 12.5 px; the hatch turns from (1, 0) to (√½, -√½).
        var d = 6 * Math.SQRT1_2
        compareSegments(context.segments(), [[[6.25, 0], [6.25 + d, -d]], [[18.75, 0], [18.75 + d, -d]]])
    }

    function test_arrowTip() {
        var context = recorder()
        Drawing.arrow([0, 0], [20, 0], 5, 4, 1, "red", context)
        compareSegments(context.segments(), [[[0, 0], [20, 0]], [[20, 0], [15, 2]], [[15, 2], [15, -2]]])
        compare(context.fillStyle, "red")
    }

    function test_doubleArrowHasTwoTipsOneBehindTheOther() {
        var context = recorder()
        Drawing.doubleArrow([0, 0], [0, 30], 5, 4, 1, "red", context)
        var tips = context.named("moveTo").filter(function(m, i) { return i % 2 === 1 })
        compare(tips.map(function(m) { return m.args[1] }), [30, 25])
    }

    function test_curvedArrowLeavesTheOpeningAtTheBottom() {
        var context = recorder()
        Drawing.curvedArrow([50, 50], 10, 90, 4, 4, 1, "black", context)
        var arc = context.named("arc")[0].args
        fuzzyCompare(arc[3], Math.PI / 4, 1e-12)
        fuzzyCompare(arc[4], 3 * Math.PI / 4, 1e-12)
        compare(arc[5], true)
        // The tip at the arc's lower-left end.
        var tip = context.named("moveTo")[0].args
        fuzzyPoint(tip, [50 - 10 * Math.SQRT1_2, 50 + 10 * Math.SQRT1_2], "tip")
    }

    function test_connectorBoxWithNegativeSize() {
        var context = recorder()
        Drawing.raveLo([10, 10], -8, -4, 1, "black", "grey", Qt.BDiagPattern, "blue", context)
        var fills = context.named("fillRect")
        compare(fills.length, 2)
        compare(fills[0].args, [2, 6, 8, 4])
        compare(context.named("createPattern")[0].args, ["blue", Qt.BDiagPattern])
        compare(context.named("strokeRect")[0].args, [2, 6, 8, 4])
    }

    function test_connectorBoxWithoutPattern() {
        var context = recorder()
        Drawing.raveLo([0, 0], 5, 5, 1, "black", "grey", Qt.NoBrush, "blue", context)
        compare(context.named("fillRect").length, 1)
        compare(context.named("createPattern").length, 0)
    }

    function test_profilesFaceEachOther() {
        var context = recorder()
        Drawing.profile([50, 50], 0, 20, 5, 1, "black", context)
        compareSegments(context.segments(), [
            [[40, 45], [40, 50]], [[40, 50], [60, 50]], [[60, 50], [60, 45]],
            [[40, 55], [40, 50]], [[40, 50], [60, 50]], [[60, 50], [60, 55]]
        ])
    }

    function test_textInCircleIsCentred() {
        var context = recorder()
        Drawing.textInCircle("12", 10, "white", [30, 40], 8, 1, "black", "red", context)
        compare(context.named("fillText")[0].args, ["12", 24, 40])
        compare(context.textBaseline, "middle")
        compare(context.fillStyle, "white")
    }

    function test_projection() {
        fuzzyPoint(Drawing.threeD2twoD([1, 0, 0], 0, 90), [0, 1], "about z")
        fuzzyPoint(Drawing.threeD2twoD([0, 1, 0], 90, 0), [0, 0], "about x")
        fuzzyPoint(Drawing.threeD2twoD([0, 0, 1], 90, 0), [0, -1], "z up")
    }

    function test_clearCanvasKeepsTheCallersTransform() {
        var context = recorder()
        context.translate(30, 40)
        context.scale(2, 2)
        var before = context.transform.slice()
        Drawing.clearCanvas(context)
        var clear = context.named("clearRect")[0]
        compare(clear.args, [0, 0, 400, 300])
        compare(clear.transform, [1, 0, 0, 1, 0, 0])
        compare(context.transform, before)
    }
}
