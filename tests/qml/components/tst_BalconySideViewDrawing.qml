import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import "qrc:/components/drawings"
import "../js/RecordingContext.js" as Recording

// The section drawing against a context that records what it draws. The
// standard case: a canvas of 2000 x 1500 filled to 0.87, a slab on a floor
// slab ("PP") without level change, 200 mm thick, an 80-mm insulation with a
// 200-mm connector. Its model is 1600 x 1100 mm, so it is drawn 1:1 around the
// canvas point (1060, 675), which stands for the model point (800, 550).
TestCase {
    id: root

    name: "BalconySideViewDrawing"

    Component {
        id: geometryComponent
        RectangularGeometry {
            connType: "PP"
            connUpDown: 0
            thicknessIn: 200
            thicknessOut: 200
            thicknessPlate: 200
            levelChange: 0
            suppWidth: 250
        }
    }

    Component {
        id: settingsComponent
        ConnectorSettings {
            thickness: 80
            height: 200
        }
    }

    Component {
        id: loadsComponent
        BalconyLoad {
            deadWeight: 2500
            coverWeight: 1.5
            liveLoad: 4
        }
    }

    Component {
        id: drawingComponent
        BalconySideViewDrawing {}
    }

    property var geometry
    property var settings
    property var loads
    property var drawing

    function init() {
        geometry = createTemporaryObject(geometryComponent, root)
        settings = createTemporaryObject(settingsComponent, root)
        loads = createTemporaryObject(loadsComponent, root)
        drawing = createTemporaryObject(drawingComponent, root)
    }

    function paint(width, height, vaulted) {
        var context = Recording.create(6, width || 2000, height || 1500)
        drawing.paint(context, context.canvas.width, context.canvas.height, 0.87, geometry, settings, loads,
                      vaulted === true)
        return context
    }

    // The filled rectangles ([x, y, width, height]) and polygons (lists of
    // points) with the fill colour they were drawn in.
    function fills(context) {
        var result = []
        var colour = ""
        var path = []
        context.calls.forEach(function(call) {
            if (call.name === "fillStyle=")
                colour = String(call.args[0])
            else if (call.name === "beginPath")
                path = []
            else if (call.name === "moveTo" || call.name === "lineTo")
                path.push([call.args[0], call.args[1]])
            else if (call.name === "fillRect")
                result.push({ colour: colour, rect: call.args })
            else if (call.name === "fill")
                result.push({ colour: colour, polygon: path.slice() })
        })
        return result
    }

    function fillsIn(context, colour) {
        return fills(context).filter(function(item) { return item.colour === String(colour) })
    }

    function fuzzyList(actual, expected, message) {
        compare(actual.length, expected.length, message + " length")
        for (var i = 0; i < expected.length; ++i)
            fuzzyCompare(actual[i], expected[i], 1e-9, message + " " + i)
    }

    function test_aLargeCanvasDrawsOneToOne() {
        paint()
        compare(drawing.scaling, 1)
        fuzzyList(drawing.canvasC, [1060, 675], "centre")
        fuzzyList(drawing.toCanvas_([800, 550], geometry), [1060, 675], "model centre")
    }

    function test_theConnectorStandsInFrontOfOrInsideTheWall_data() {
        return [
            { tag: "inside the wall", outside: false, rect: [1360, 625, 80, 200] },
            { tag: "in front of the wall line", outside: true, rect: [1280, 625, 80, 200] }
        ]
    }

    function test_theConnectorStandsInFrontOfOrInsideTheWall(data) {
        settings.outside = data.outside
        paint()
        fuzzyList(drawing.connectorRect, data.rect, "connector")
        var connector = fillsIn(paint(), DrawingSettings.connector.fill)
        compare(connector.length, 1)
        fuzzyList(connector[0].rect, data.rect, "filled connector")
    }

    // The slab inside the wall starts behind the connector, or at the wall
    // line when the connector stands in front of it.
    function test_theSlabInsideTheWallStartsBehindTheConnector_data() {
        return [
            { tag: "inside", outside: false, start: 1440 },
            { tag: "outside", outside: true, start: 1360 }
        ]
    }

    function test_theSlabInsideTheWallStartsBehindTheConnector(data) {
        settings.outside = data.outside
        var slabInWall = fillsIn(paint(), DrawingSettings.concrete.fill).filter(function(item) {
            return item.rect !== undefined && item.rect[2] <= 200
        })
        compare(slabInWall.length, 1)
        fuzzyCompare(slabInWall[0].rect[0], data.start, 1e-9)
        fuzzyCompare(slabInWall[0].rect[0] + slabInWall[0].rect[2], 1560, 1e-9, "ends at the wall's far side")
    }

    // Only the width limits: 1600 mm at 0.87 of 1000 px, then of 500 px.
    function test_aNarrowCanvasShrinksThePicture_data() {
        return [
            { tag: "1000 px", width: 1000, scaling: 0.54375 },
            { tag: "500 px", width: 500, scaling: 0.271875 }
        ]
    }

    function test_aNarrowCanvasShrinksThePicture(data) {
        paint(data.width, 1500)
        fuzzyCompare(drawing.scaling, data.scaling, 1e-12)
    }

    function test_aLowCanvasShrinksThePicture() {
        paint(2000, 1000)
        fuzzyCompare(drawing.scaling, 0.87 * 1000 / 1100, 1e-12)
    }

    // Masonry above and below a floor slab; a concrete wall replaces the
    // masonry on its own side.
    function test_masonryWalls_data() {
        return [
            { tag: "PP", kind: "PP", upDown: 0, walls: 2 },
            { tag: "PW up", kind: "PW", upDown: 1, walls: 1 },
            { tag: "PW down", kind: "PW", upDown: -1, walls: 1 }
        ]
    }

    function test_masonryWalls(data) {
        geometry.connType = data.kind
        geometry.connUpDown = data.upDown
        compare(fillsIn(paint(), DrawingSettings.wall.fill).length, data.walls)
    }

    // The concrete wall of "PW" up reaches from the slab to the top of the
    // picture, y = 0 in the model.
    function test_aConcreteWallUpReachesTheTop() {
        geometry.connType = "PW"
        geometry.connUpDown = 1
        var context = paint()
        var top = drawing.toCanvas_([0, 0], geometry)[1]
        var masonry = fillsIn(context, DrawingSettings.wall.fill)
        verify(masonry[0].rect[1] > drawing.toCanvas_([0, 500], geometry)[1], "the masonry is below the slab")
        var reachingTop = fillsIn(context, DrawingSettings.concrete.fill).filter(function(item) {
            return item.rect !== undefined && Math.abs(item.rect[1] - top) < 1e-9
        })
        compare(reachingTop.length, 1)
    }

    function test_onConnectorIncludesTheBorder_data() {
        return [
            { tag: "top-left corner", point: [1360, 625], on: true },
            { tag: "bottom-right corner", point: [1440, 825], on: true },
            { tag: "inside", point: [1400, 700], on: true },
            { tag: "one pixel left", point: [1359, 700], on: false },
            { tag: "one pixel right", point: [1441, 700], on: false },
            { tag: "one pixel above", point: [1400, 624], on: false },
            { tag: "one pixel below", point: [1400, 826], on: false }
        ]
    }

    function test_onConnectorIncludesTheBorder(data) {
        paint()
        compare(drawing.onConnector(data.point), data.on)
    }

    // The free edge's top corner: the first point of the cantilever's outer part.
    function test_aThickerFreeEdgeRisesAboveTheSlabLevel_data() {
        return [
            { tag: "250 at the free edge: 50 higher", thicknessOut: 250, top: 575 },
            { tag: "150 at the free edge: the top stays level", thicknessOut: 150, top: 625 }
        ]
    }

    function test_aThickerFreeEdgeRisesAboveTheSlabLevel(data) {
        geometry.thicknessOut = data.thicknessOut
        var outerPart = fillsIn(paint(), DrawingSettings.concrete.fill)[0].polygon
        fuzzyList(outerPart[0], [260, data.top], "free edge top")
        fuzzyList(outerPart[3], [260, data.top + data.thicknessOut], "free edge bottom")
        var innerPart = fillsIn(paint(), DrawingSettings.concrete.fill)[1].polygon
        fuzzyList(innerPart[1], [1360, 625], "the top meets the wall's slab level at the connector")
    }

    // Without a level change, "up" draws what a plain connection draws.
    function test_aLevelChangeOfZeroDrawsNoLevelChange() {
        var plain = paint().calls
        geometry.connUpDown = 1
        var up = paint().calls
        compare(JSON.stringify(up), JSON.stringify(plain))
    }

    // Behind a connector inside the wall an insulation strip closes the
    // level change: from the connector's bottom to the lowered floor slab's.
    function test_aLevelChangeUpAddsInsulationBehindTheConnector() {
        geometry.connUpDown = 1
        geometry.levelChange = 100
        var context = paint()
        compare(drawing.scaling, 1)
        var strips = fillsIn(context, DrawingSettings.connector.additional.fill)
        compare(strips.length, 1)
        var top = drawing.toCanvas_([1100, 700], geometry)
        fuzzyList(strips[0].rect, [top[0], top[1], 80, 100], "strip")
        settings.outside = true
        compare(fillsIn(paint(), DrawingSettings.connector.additional.fill).length, 0)
    }

    function texts(context) {
        return context.named("fillText").map(function(call) { return call.args[0] })
    }

    function test_annotateWritesTheValues_data() {
        var load = "\u00a0" + Units.surfaceLoad.altName
        return [
            { tag: "PP", kind: "PP", upDown: 0, vaulted: false,
              texts: ["200", "200", "80", "1.5" + load, "4" + load] },
            { tag: "PP up, vaulted", kind: "PP", upDown: 1, vaulted: true,
              texts: ["180", "200", "200", "80", "250", "120", "1.5" + load, "4" + load] },
            { tag: "PW down", kind: "PW", upDown: -1, vaulted: false,
              texts: ["200", "80", "250", "1.5" + load, "4" + load] }
        ]
    }

    function test_annotateWritesTheValues(data) {
        geometry.connType = data.kind
        geometry.connUpDown = data.upDown
        geometry.levelChange = 120
        geometry.thicknessOut = data.vaulted ? 180 : 200
        var context = paint(2000, 1500, data.vaulted)
        var painted = texts(context).length
        drawing.annotate(context, geometry, loads, settings, data.vaulted)
        compare(texts(context).slice(painted), data.texts)
    }

    function test_theDensityIsWrittenOnTheSlab() {
        var written = texts(paint())
        compare(written, [Symbols.specificWeightAlt + ": 2500\u00a0" + Units.weight.altName])
    }
}
