import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/components"
import "../js/RecordingContext.js" as Recording
import "../blocks/StandIns.js" as StandIns

// One boundary to scale: shortfalls, ribs of full and half elements, runs of
// equal gaps, and the image the report takes.
TestCase {
    id: root

    name: "RibDistanceDrawing"
    when: windowShown
    visible: true
    width: 900
    height: 400

    ConnectorSettings {
        id: settings

        height: 200
        profileDist: 130
    }

    Component {
        id: drawingComponent

        RibDistanceDrawing {
            width: 800
            height: 260
            boundaryHeight: 200
            fillY: 0.5
            showRepeated: false
            showRibDistances: true
            offsetIntervalLabels: false
            useOffsetMeasureLine: false
        }
    }

    Component {
        id: imageComponent

        Image {}
    }

    Component {
        id: listComponent

        ConnectorListModel {}
    }

    function texts(context) {
        return context.named("fillText").map(function(call) { return call.args[0] })
    }

    function record(list, ribs, half, type) {
        var connector = list.createConnector("ZEB", type || "D", "", settings)
        connector.ribs = ribs
        connector.multiplicity = half ? -1 : 1
        connector.support = type === "J" ? Connector.FREE : Connector.FIXED
        connector.setDimension(Connector.RIBHEIGHT, 130)
        return connector
    }

    // Centres (canvas x) of the drawn ribs: the lower profiles' bottom lines.
    function ribCentres(drawing, context) {
        var lower = drawing.point(0, 100)[1] + 130 * drawing.alphaY / 2
        var width = 20 * drawing.alphaX
        return context.segments().filter(function(s) {
            return Math.abs(s[0][1] - lower) < 1e-9 && Math.abs(s[1][1] - lower) < 1e-9
                   && Math.abs(Math.abs(s[1][0] - s[0][0]) - width) < 1e-9
        }).map(function(s) { return (s[0][0] + s[1][0]) / 2 })
    }

    function test_shortfallIsDrawnAndMeasured() {
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 2000, connectorIntervals: StandIns.intervals([[1000, "MV"], [800, "V"]]) })
        var context = Recording.create(6, 800, 260)
        drawing.draw(context)
        verify(drawing.alert)
        verify(texts(context).indexOf("200<2000") >= 0, texts(context))
        var fills = context.named("fillStyle=").map(function(call) { return String(call.args[0]) })
        verify(fills.indexOf(String(Qt.lighter("#ff5500", 1.5))) >= 0, fills)
        drawing.connectorIntervals = StandIns.intervals([[1000, "MV"], [1000, "V"]])
        drawing.draw(Recording.create(6, 800, 260))
        verify(!drawing.alert)
    }

    function test_insulationRowDrawsNoRibs() {
        var list = createTemporaryObject(listComponent, root)
        list.append(record(list, 0, false, "J"))
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 1000, connectorIntervals: StandIns.intervals([[1000, "FREE"]]), connectorListModel: list })
        var context = Recording.create(6, 800, 260)
        drawing.draw(context)
        compare(ribCentres(drawing, context), [])
    }

    function test_halfElementDrawsItsOwnRibs() {
        var list = createTemporaryObject(listComponent, root)
        list.append(record(list, 2, true))
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 500, connectorIntervals: StandIns.intervals([[500, "MV"]]), connectorListModel: list })
        var context = Recording.create(6, 800, 260)
        drawing.draw(context)
        var centres = ribCentres(drawing, context)
        compare(centres.length, 2)
        fuzzyCompare(centres[0], drawing.point(250 - 150, 0)[0], 1e-9)
        fuzzyCompare(centres[1], drawing.point(250 + 150, 0)[0], 1e-9)
        // The rib distances: from the start to the first rib, then between the ribs.
        verify(texts(context).indexOf("100") >= 0, texts(context))
        verify(texts(context).indexOf("300") >= 0, texts(context))
    }

    function test_fullElementRibsFollowTheLayout() {
        var list = createTemporaryObject(listComponent, root)
        list.append(record(list, 4, false))
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 1000, connectorIntervals: StandIns.intervals([[1000, "MV"]]), connectorListModel: list })
        var context = Recording.create(6, 800, 260)
        drawing.draw(context)
        var offsets = Constants.connectorGeometry.getCenterRibDistances(4, false)
        compare(ribCentres(drawing, context).map(Math.round), offsets.map(function(o) {
            return Math.round(drawing.point(500 + o, 0)[0])
        }))
    }

    function test_equalGapsFormOneGroup() {
        var intervals = StandIns.intervals([[500, "FREE"], [1000, "MV"], [500, "FREE"], [1000, "MV"], [500, "FREE"]])
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 3500, connectorIntervals: intervals, showRepeated: true })
        var context = Recording.create(6, 800, 260)
        drawing.draw(context)
        var shown = texts(context)
        verify(shown.indexOf("3x") >= 0, shown)
        verify(shown.indexOf("d=500") >= 0, shown)
        verify(shown.indexOf("2x") >= 0, shown)
        verify(shown.indexOf("b=1000") >= 0, shown)
        verify(shown.indexOf("500") < 0, "no single gap lines: " + shown)
        drawing.showRepeated = false
        var single = Recording.create(6, 800, 260)
        drawing.draw(single)
        compare(texts(single).filter(function(t) { return t === "500" }).length, 3)
    }

    function test_imageIsACompletePng() {
        var list = createTemporaryObject(listComponent, root)
        list.append(record(list, 4, false))
        list.append(record(list, 0, false, "J"))
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 2000, connectorIntervals: StandIns.intervals([[1000, "MV"], [1000, "FREE"]]),
            connectorListModel: list, label: "Rand 4" })
        tryVerify(function() { return drawing.available })
        drawing.requestPaint()
        waitForRendering(drawing)
        var url = drawing.image()
        compare(url.substring(0, 22), "data:image/png;base64,")
        var image = createTemporaryObject(imageComponent, root, { source: url })
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 800)
        compare(image.implicitHeight, 260)
        var saved = false
        drawing.grabToImage(function(result) { saved = result.saveToFile("RibDistanceDrawing.png") })
        tryVerify(function() { return saved })
    }
}
