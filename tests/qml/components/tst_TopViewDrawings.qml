import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "qrc:/components/drawings"
import "qrc:/components/design"
import "../js/RecordingContext.js" as Recording

// The plan drawings of both slab shapes against a context that records what
// they draw. The set-up is a rectangular balcony of 2000 x 1000 as its page sets it
// up, with two clamped intervals of 1000 along its wall.
TestCase {
    id: root

    name: "TopViewDrawings"

    Component {
        id: rectangularComponent

        RectangularGeometry {
            balconyType: BalconyType.RECTANGULAR
            length1: 2000
            width1: 1000
            possibleCornerColumns: [false, false, true, true]
            possibleBoundaryColumns: [false, true, true, true]
            boundaryMap: [3, 2, 1, 0]
        }
    }

    Component {
        id: lShapeComponent

        LShapedGeometry {
            balconyType: BalconyType.LSHAPE
            length1: 1000
            length2: 2000
            width1: 1000
            width2: 2000
            possibleCornerColumns: [true, true, true, true, true, true]
            possibleBoundaryColumns: [true, true, true, true, true, true]
            boundaryMap: [5, 4, 3, 2, 1, 0]
        }
    }

    Component {
        id: loadsComponent

        BalconyLoad {}
    }

    Component {
        id: settingsComponent

        ConnectorSettings {
            thickness: 80
        }
    }

    Component {
        id: intervalsComponent

        ConnectorIntervals {
            defaultRibHeight: 150
        }
    }

    Component {
        id: rectangleDrawingComponent

        RectangularBalconyTopViewDrawing {
            supportedBoundary: [true, false, false, false]
        }
    }

    Component {
        id: lShapeDrawingComponent

        LShapedTopViewDrawing {
            supportedBoundary: [true, true, false, false, false, false]
        }
    }

    property bool labelsBefore: true

    function initTestCase() {
        labelsBefore = AppSettings.drawings.showIntervalLabels
        AppSettings.drawings.showIntervalLabels = true
    }

    function cleanupTestCase() {
        AppSettings.drawings.showIntervalLabels = labelsBefore
    }

    function make(component, properties) {
        var object = createTemporaryObject(component, root, properties || {})
        verify(object !== null, "the drawing made")
        return object
    }

    function loads(count) {
        return make(loadsComponent, { numBoundaries: count })
    }

    // A boundary's interval list of 1000-mm intervals of the given types.
    function intervals(types, cornerGap) {
        var list = make(intervalsComponent, { cornerGap: cornerGap || 0 })
        types.forEach(function(type) { list.appendInterval(type, 1000, false, 150) })
        return list
    }

    function paintRectangular(drawing, geometry, width, height, lists, slabLoads) {
        var context = Recording.create(6, width, height)
        drawing.paint(context, width, height, 0.8, geometry, make(settingsComponent), lists || [], slabLoads || loads(4),
                      false)
        return context
    }

    // The texts of the fillText calls, with the fill colour each was written in.
    function writtenTexts(context) {
        var fill = ""
        var texts = []
        context.calls.forEach(function(call) {
            if (call.name === "fillStyle=")
                fill = String(call.args[0])
            else if (call.name === "fillText")
                texts.push({ text: call.args[0], fill: fill })
        })
        return texts
    }

    function whiteTexts(context) {
        return writtenTexts(context).filter(function(t) { return t.fill === "white" }).map(function(t) { return t.text })
    }

    function fuzzyPoint(actual, expected, message) {
        fuzzyCompare(actual[0], expected[0], 1e-9, message + " x")
        fuzzyCompare(actual[1], expected[1], 1e-9, message + " y")
    }

    function test_scalingNeverEnlargesAndFitsTheFill_data() {
        return [
            { tag: "3000 x 2000: the slab fits, one pixel per millimetre", width: 3000, height: 2000, scaling: 1 },
            { tag: "600 x 350: the tighter of both directions", width: 600, height: 350,
              scaling: Math.min(480 / 2300, 280 / 1300) }
        ]
    }

    function test_scalingNeverEnlargesAndFitsTheFill(data) {
        var geometry = make(rectangularComponent)
        var drawing = make(rectangleDrawingComponent)
        paintRectangular(drawing, geometry, data.width, data.height)
        fuzzyCompare(drawing.scaling, data.scaling, 1e-12)
        // The canvas centre shows the slab's centre; corners map back to themselves.
        fuzzyPoint(drawing.toCanvas([1000, 500]), [data.width / 2, data.height / 2], "centre")
        var corners = [[0, 1000], [2000, 1000], [2000, 0], [0, 0]]
        corners.forEach(function(corner, i) {
            fuzzyPoint(drawing.toGeometry(drawing.toCanvas(corner)), corner, "corner " + i)
        })
        var mouse = [data.width / 2 + 100 * data.scaling, data.height / 2 - 50 * data.scaling]
        fuzzyPoint(drawing.toGeometry(mouse), [1100, 450], "mouse")
    }

    function test_runningNumbersCountTheIntervals_data() {
        return [
            { tag: "two clamped intervals", types: ["MV", "MV"], cornerGap: 0, labels: true, numbers: ["1", "2"] },
            { tag: "a first corner gap is not counted", types: ["CORNER", "MV", "MV"], cornerGap: 0, labels: true,
              numbers: ["1", "2"] },
            { tag: "unless the list keeps gaps at both ends", types: ["CORNER", "MV", "MV"], cornerGap: 2,
              labels: true, numbers: ["1", "2", "3"] },
            { tag: "interval labels switched off", types: ["MV", "MV"], cornerGap: 0, labels: false, numbers: [] }
        ]
    }

    function test_runningNumbersCountTheIntervals(data) {
        AppSettings.drawings.showIntervalLabels = data.labels
        var drawing = make(rectangleDrawingComponent)
        var context = paintRectangular(drawing, make(rectangularComponent), 3000, 2000,
                                      [intervals(data.types, data.cornerGap), null, null, null])
        AppSettings.drawings.showIntervalLabels = true
        compare(whiteTexts(context), data.numbers)
    }

    function test_numbersContinueOverTheSupportedBoundaries() {
        var drawing = make(rectangleDrawingComponent, { supportedBoundary: [true, true, false, true] })
        var lists = [intervals(["MV", "MV"]), intervals(["V"]), intervals(["FREE"]), intervals(["CORNER", "V"])]
        var context = paintRectangular(drawing, make(rectangularComponent), 3000, 2000, lists)
        compare(whiteTexts(context), ["1", "2", "3", "4"])
    }

    // Strips lie outside the wall-side boundary, a connector thickness deep,
    // each in the style of its boundary type.
    function test_stripsFollowTheIntervals() {
        var drawing = make(rectangleDrawingComponent)
        var context = paintRectangular(drawing, make(rectangularComponent), 3000, 2000,
                                      [intervals(["MV", "BLOCKED"]), null, null, null])
        var strips = context.named("strokeRect").map(function(call) { return call.args })
        compare(strips.slice(0, 2), [[500, 1500, 1000, 80], [1500, 1500, 1000, 80]])
        compare(context.named("createPattern").length, 1)
    }

    function test_annotateWritesWhatThePaintShowed_data() {
        return [
            { tag: "no overhang, no load", leftOn: false, loaded: [false, false, false, false],
              texts: ["2000", "1000"] },
            { tag: "left overhang on", leftOn: true, loaded: [false, false, false, false],
              texts: ["2000", "1000", "200"] },
            { tag: "front boundary loaded", leftOn: false, loaded: [false, false, true, false],
              texts: ["2000", "1000", "12.50", "3.25"] }
        ]
    }

    function test_annotateWritesWhatThePaintShowed(data) {
        var geometry = make(rectangularComponent, { extLeft: 200, withExtLeft: data.leftOn })
        var slabLoads = loads(4)
        slabLoads.loadedBoundary = data.loaded
        slabLoads.setBoundaryLoad(2, 12.5)
        slabLoads.setBoundaryMoment(2, 3.25)
        slabLoads.setBoundaryLoad(3, 7)
        var drawing = make(rectangleDrawingComponent)
        paintRectangular(drawing, geometry, 1100, 605, [], slabLoads)
        var context = Recording.create(6, 1100, 605)
        drawing.annotate(context, geometry, slabLoads)
        compare(writtenTexts(context).map(function(t) { return t.text }), data.texts)
    }

    // Both shapes write one format per quantity, as the page shows it:
    // lengths in whole millimetres, loads and moments with two decimals.
    function test_lShapeAnnotatesAsTheRectangleDoes() {
        var geometry = make(lShapeComponent)
        var slabLoads = loads(6)
        slabLoads.loadedBoundary = [false, false, false, false, false, true]
        slabLoads.setBoundaryLoad(5, 4)
        var drawing = make(lShapeDrawingComponent)
        var settings = make(settingsComponent)
        var context = Recording.create(6, 800, 880)
        drawing.paint(context, 800, 880, 0.8, geometry, settings, [], slabLoads, false)
        context = Recording.create(6, 800, 880)
        drawing.annotate(context, geometry, slabLoads)
        compare(writtenTexts(context).map(function(t) { return t.text }),
                ["1000", "2000", "1000", "2000", "4.00", "0.00"])
    }

    // Load symbols stand 12.5 px outside the boundary's midpoint: the load
    // 60 px to one side, the moment arrow's far end 30 px to the other.
    function test_loadAnchors() {
        var geometry = make(rectangularComponent)
        var slabLoads = loads(4)
        slabLoads.loadedBoundary = [false, true, true, true]
        var drawing = make(rectangleDrawingComponent)
        paintRectangular(drawing, geometry, 3000, 2000, [], slabLoads)
        // Corners on the canvas: (500, 500) top left, (2500, 1500) bottom right.
        fuzzyPoint(drawing.blAnchor2, [1500 - 55, 500 - 12.5], "top load")
        fuzzyPoint(drawing.bmAnchor2, [1500 + 30, 500 - 12.5], "top moment")
        fuzzyPoint(drawing.blAnchor1, [500 - 12.5, 1000 + 55], "left load")
        fuzzyPoint(drawing.bmAnchor1, [500 - 12.5, 1000 - 30], "left moment")
        fuzzyPoint(drawing.blAnchor3, [2500 + 12.5, 1000 + 55], "right load")
        fuzzyPoint(drawing.bmAnchor3, [2500 + 12.5, 1000 - 30], "right moment")
    }

    // The hover rectangles of every corner square and boundary strip, as
    // the block asks: corners first, then boundaries. On 3000 x 2000 the
    // rectangle's corners lie at (500, 500) and (2500, 1500); on 4200 x 4200
    // the L's outline runs from (600, 600) to (3600, 3600), its re-entrant
    // corner at (1600, 1600).
    function test_hoverRectangles_data() {
        return [
            { tag: "rectangle, corner 2", shape: "rectangle", point: [2495, 505], hit: [2, -1], rect: [2490, 500, 10, 10] },
            { tag: "rectangle, corner 3", shape: "rectangle", point: [505, 505], hit: [3, -1], rect: [500, 500, 10, 10] },
            { tag: "rectangle, corner 0 not possible", shape: "rectangle", point: [505, 1495], hit: [-1, -1], rect: null },
            { tag: "rectangle, boundary 1", shape: "rectangle", point: [2495, 1000], hit: [-1, 1], rect: [2490, 510, 10, 980] },
            { tag: "rectangle, boundary 2", shape: "rectangle", point: [1500, 505], hit: [-1, 2], rect: [510, 500, 1980, 10] },
            { tag: "rectangle, boundary 3", shape: "rectangle", point: [505, 1000], hit: [-1, 3], rect: [500, 510, 10, 980] },
            { tag: "rectangle, boundary 0 not possible", shape: "rectangle", point: [1500, 1495], hit: [-1, -1], rect: null },
            { tag: "rectangle, inside the slab", shape: "rectangle", point: [1500, 1000], hit: [-1, -1], rect: null },
            { tag: "L, corner 0", shape: "L", point: [1595, 3595], hit: [0, -1], rect: [1590, 3590, 10, 10] },
            { tag: "L, corner 1", shape: "L", point: [1595, 1595], hit: [1, -1], rect: [1590, 1590, 10, 10] },
            { tag: "L, corner 2", shape: "L", point: [3595, 1595], hit: [2, -1], rect: [3590, 1590, 10, 10] },
            { tag: "L, corner 3", shape: "L", point: [3595, 605], hit: [3, -1], rect: [3590, 600, 10, 10] },
            { tag: "L, corner 4", shape: "L", point: [605, 605], hit: [4, -1], rect: [600, 600, 10, 10] },
            { tag: "L, corner 5", shape: "L", point: [605, 3595], hit: [5, -1], rect: [600, 3590, 10, 10] },
            { tag: "L, boundary 0", shape: "L", point: [1595, 2600], hit: [-1, 0], rect: [1590, 1600, 10, 1990] },
            { tag: "L, boundary 1", shape: "L", point: [2600, 1595], hit: [-1, 1], rect: [1600, 1590, 1990, 10] },
            { tag: "L, boundary 2", shape: "L", point: [3595, 1100], hit: [-1, 2], rect: [3590, 610, 10, 980] },
            { tag: "L, boundary 3", shape: "L", point: [2100, 605], hit: [-1, 3], rect: [610, 600, 2980, 10] },
            { tag: "L, boundary 4", shape: "L", point: [605, 2100], hit: [-1, 4], rect: [600, 610, 10, 2980] },
            { tag: "L, boundary 5", shape: "L", point: [1100, 3595], hit: [-1, 5], rect: [610, 3590, 980, 10] },
            { tag: "L, outside the re-entrant corner", shape: "L", point: [2600, 2600], hit: [-1, -1], rect: null }
        ]
    }

    function test_hoverRectangles(data) {
        var rectangle = data.shape === "rectangle"
        var geometry = make(rectangle ? rectangularComponent : lShapeComponent)
        var drawing = make(rectangle ? rectangleDrawingComponent : lShapeDrawingComponent)
        var size = rectangle ? [3000, 2000] : [4200, 4200]
        var context = Recording.create(6, size[0], size[1])
        drawing.paint(context, size[0], size[1], 0.8, geometry, make(settingsComponent), [],
                      loads(drawing.geometricBoundaries), false)
        compare(drawing.scaling, 1)
        var corner = drawing.detectCornerColumn(data.point, geometry)
        var boundary = corner < 0 ? drawing.detectBoundaryColumn(data.point, geometry) : -1
        compare([corner, boundary], data.hit)
        compare(drawing.columnRectangle, data.rect === null ? [0, 0, 0, 0] : data.rect)
    }

    // Presses switch the column of a possible corner only; the boundary hit
    // test names the strip pressed.
    function test_pressesUseTheColumnRegions() {
        var geometry = make(rectangularComponent)
        var drawing = make(rectangleDrawingComponent)
        paintRectangular(drawing, geometry, 3000, 2000)
        verify(drawing.useCornerColumn([2495, 505], geometry), "a press at corner 2 takes its column")
        compare(geometry.cornerColumns, [false, false, true, false])
        verify(!drawing.useCornerColumn([505, 1495], geometry), "a press inside the slab takes no corner column")
        compare(drawing.useBoundaryColumns([1500, 505], geometry), 2)
        compare(drawing.useBoundaryColumns([1500, 1000], geometry), -1)
    }

    // Columns: a filled square per set corner column and per boundary
    // column, each inside the slab.
    function test_columnRegions() {
        var geometry = make(rectangularComponent)
        // The boundary's list holds its corner columns as 0 and 1.
        geometry.setBoundaryColumns(2, [0.5])
        geometry.toggleCornerColumn(3)
        var drawing = make(rectangleDrawingComponent)
        paintRectangular(drawing, geometry, 3000, 2000)
        var context = Recording.create(6, 3000, 2000)
        drawing.drawColumnRegions(context, geometry)
        compare(context.named("fillRect").map(function(call) { return call.args }),
                [[500, 500, 10, 10], [1495, 500, 10, 10]])
        compare(context.named("strokeRect").map(function(call) { return call.args }),
                [[2490, 500, 10, 10], [500, 500, 10, 10]])
    }

    // A boundary's column at its end, as a file may hold it, is drawn as
    // the corner's column where the page offers the corner, once beside the
    // corner's own, and not at all where it does not: boundary 1 runs from
    // corner 1, which offers none, to corner 2; boundary 2 from corner 3 to
    // corner 2.
    function test_aColumnAtABoundarysEndIsDrawnAsItsCorners() {
        var geometry = make(rectangularComponent)
        geometry.boundaryColumns = [[], [0, 1], [0.5, 1], []]
        geometry.cornerColumns = [false, false, true, false]
        var drawing = make(rectangleDrawingComponent)
        paintRectangular(drawing, geometry, 3000, 2000)
        var context = Recording.create(6, 3000, 2000)
        drawing.drawColumnRegions(context, geometry)
        compare(context.named("fillRect").map(function(call) { return call.args }),
                [[2490, 500, 10, 10], [1495, 500, 10, 10]])
    }
}
