import QtQuick 2.12
import QtTest 1.2
import "qrc:/settings"
import "qrc:/components/drawings"
import "../js/RecordingContext.js" as Recording

// The line-load case's side view against a context that records what it draws.
// The standard case: the default drawing (walls 500 above and below, 200
// thick, floor slab 500, cantilever 1500), a 200-mm slab and an 80-mm
// insulation 160 high. Its model is 2080 x 1200 mm; on a canvas of 3000 x 2000
// filled to 0.8 it is drawn 1:1, the model point (1040, 600) on the canvas
// centre (1500, 1000), so a model point (x, y) lies at (x + 460, y + 400).
TestCase {
    id: root

    name: "KragViewDrawing"

    Component {
        id: drawingComponent
        KragViewDrawing {}
    }

    property var drawing

    function init() {
        drawing = createTemporaryObject(drawingComponent, root)
    }

    function paint(options) {
        var o = options || {}
        var context = Recording.create(6, o.width || 3000, o.height || 2000)
        drawing.computeScaling(context.canvas.width, context.canvas.height, 80, 200)
        drawing.paint(context, 200, 80, 160, o.shear === true, o.showLength === true, o.inside === true,
                      DrawingSettings)
        return context
    }

    // [x, y, width, height] of the rectangles filled in colour.
    function filledIn(context, colour) {
        var result = []
        var current = ""
        context.calls.forEach(function(call) {
            if (call.name === "fillStyle=")
                current = String(call.args[0])
            else if (call.name === "fillRect" && Qt.colorEqual(current, colour))
                result.push(call.args.map(function(v) { return Math.round(v * 1000) / 1000 }))
        })
        return result
    }

    function texts(context) {
        return context.named("fillText").map(function(call) { return String(call.args[0]) })
    }

    function test_aGeometryThatFitsIsDrawnAtScaleOneCentred() {
        drawing.computeScaling(3000, 2000, 80, 200)
        compare(drawing.scaling, 1)
        compare(drawing.canvasC, [1500, 1000])
        compare(drawing.geomC, [1040, 600])
        compare(drawing.toCanvas([0, 0]), [460, 400])
        compare(drawing.toCanvas([2080, 1200]), [2540, 1600])
    }

    // Width 2080 and height 1200 mm against 0.8 of the canvas.
    function test_aLargerGeometryTakesTheTighterRatio_data() {
        return [
            { tag: "width decides", width: 1000, height: 1000, scaling: 800 / 2080 },
            { tag: "height decides", width: 4000, height: 1000, scaling: 800 / 1200 },
            { tag: "only the height is too large", width: 3000, height: 1400, scaling: 1120 / 1200 }
        ]
    }

    function test_aLargerGeometryTakesTheTighterRatio(data) {
        drawing.computeScaling(data.width, data.height, 80, 200)
        fuzzyCompare(drawing.scaling, data.scaling, 1e-12)
        var centre = drawing.toCanvas([1040, 600])
        fuzzyCompare(centre[0], data.width / 2, 1e-9)
        fuzzyCompare(centre[1], data.height / 2, 1e-9)
    }

    // The connector stands before the wall face (x 1500), or behind it inside.
    function test_slabsAndConnectorAreDrawnWhereTheyStand_data() {
        return [
            { tag: "before the wall", inside: false, connector: 1420 },
            { tag: "inside the wall", inside: true, connector: 1500 }
        ]
    }

    function test_slabsAndConnectorAreDrawnWhereTheyStand(data) {
        var context = paint({ inside: data.inside })
        var slabs = filledIn(context, DrawingSettings.concrete.fill)
        compare(slabs, [[data.connector + 80 + 460, 900, 500, 200], [460, 900, data.connector, 200]])
        compare(filledIn(context, DrawingSettings.connector.fill), [[data.connector + 460, 900, 80, 160]])
        compare(filledIn(context, DrawingSettings.wall.fill), [[1960, 400, 200, 700], [1960, 1100, 200, 500]])
    }

    // Drawn over the slab's thickness at its free edge, 21 px to its left.
    function test_theThicknessMeasureLineStandsLeftOfTheFreeEdge() {
        paint()
        compare(drawing.mlThickPlate, [460 - 21, 1000])
    }

    function test_theLengthMeasureLineOnlyWhenAsked() {
        var without = paint()
        var strokedAbove = without.segments().filter(function(s) { return s[0][1] === 879 && s[1][1] === 879 })
        compare(strokedAbove.length, 0)
        paint({ showLength: true })
        compare(drawing.mlLengthPlate, [460 + 750, 900 - 21])
    }

    // The shear arrow points down onto 0.4 of the connector thickness before
    // it; the moment arc turns around 0.3 of it.
    function test_theArrowsStandBeforeTheConnector() {
        var context = paint()
        var tip = [1420 - 32 + 460, 500 + 100 + 5 + 400]
        compare(drawing.fAnchor, [tip[0], tip[1] - 50])
        var arcs = context.named("arc")
        compare(arcs.length, 1)
        var centre = context.toCanvas(arcs[0].transform, arcs[0].args[0], arcs[0].args[1])
        compare(centre, [1420 - 24 + 460, 1000])
        compare(arcs[0].args[2], 25)
        compare(drawing.mAnchor, [centre[0] - 50, centre[1]])
    }

    function test_theShearTypeDrawsNoMoment() {
        var context = paint({ shear: true })
        compare(context.named("arc").length, 0)
        drawing.annotate(context, 200, 1000, false, true)
        verify(texts(context).indexOf("M") < 0, "no moment written")
        verify(texts(context).indexOf("V") >= 0, "the shear written")
    }

    function test_theAxialArrowOnlyWithNormalForce() {
        var withArrow = paint()
        compare(drawing.nAnchor, [1500 - 70 + 460 + 50, 1000])
        drawing.withNormalForce = false
        drawing.nAnchor = [0, 0]
        var without = paint()
        compare(drawing.nAnchor, [0, 0])
        verify(without.named("lineTo").length < withArrow.named("lineTo").length, "fewer lines without the axial arrow")
        drawing.annotate(without, 200, 1000, false, false)
        verify(texts(without).indexOf("N") < 0, "no normal force written")
        verify(texts(without).indexOf("M") >= 0, "the moment written")
    }

    function test_annotationsWriteTheValues() {
        var context = paint({ showLength: true })
        drawing.annotate(context, 200, 1750, true, false)
        var written = texts(context)
        compare(written, ["V", "200", "M", "N", "1750"])
        var fonts = context.named("font=").map(function(call) { return call.args[0] })
        verify(fonts.every(function(font) { return font === DrawingSettings.largeFont.name }), fonts)
    }

    function test_paintingClearsTheCanvasFirst() {
        var context = paint()
        compare(context.calls[1].name, "setTransform")
        compare(context.named("clearRect")[0].args, [0, 0, 3000, 2000])
    }
}
