import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/components/drawings"
import "../js/RecordingContext.js" as Recording
import "../blocks/StandIns.js" as StandIns

// One boundary to scale: shortfalls, ribs of full and half elements, runs of
// equal gaps, texts clear of the lines, and the image the report takes.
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
        verify(drawing.alert, "the drawing alerts to the intervals short of the boundary")
        verify(texts(context).indexOf("200<2000") >= 0, texts(context))
        var fills = context.named("fillStyle=").map(function(call) { return String(call.args[0]) })
        verify(fills.indexOf(String(Qt.lighter("#ff5500", 1.5))) >= 0, fills)
        drawing.connectorIntervals = StandIns.intervals([[1000, "MV"], [1000, "V"]])
        drawing.draw(Recording.create(6, 800, 260))
        verify(!drawing.alert, "no alert once the intervals fill it")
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
        verify(shown.indexOf("3x d=500") >= 0, shown)
        verify(shown.indexOf("2x b=1000") >= 0, shown)
        verify(shown.indexOf("500") < 0, "no single gap lines: " + shown)
        drawing.showRepeated = false
        var single = Recording.create(6, 800, 260)
        drawing.draw(single)
        compare(texts(single).filter(function(t) { return t === "500" }).length, 3)
    }

    // The boxes, in canvas pixels, of the texts written beside a point (the
    // measure texts and the marks' names), not those centred in a circle.
    function textBoxes(context, height) {
        var boxes = []
        var baseline = ""
        context.calls.forEach(function(call) {
            if (call.name === "textBaseline=")
                baseline = call.args[0]
            if (call.name !== "fillText" || baseline !== "bottom")
                return
            var width = context.measureText(call.args[0]).width
            var corners = [[0, 0], [width, 0], [0, -height], [width, -height]].map(function(c) {
                return context.toCanvas(call.transform, call.args[1] + c[0], call.args[2] + c[1])
            })
            var xs = corners.map(function(c) { return c[0] })
            var ys = corners.map(function(c) { return c[1] })
            boxes.push({ text: call.args[0], left: Math.min.apply(null, xs), right: Math.max.apply(null, xs),
                         top: Math.min.apply(null, ys), bottom: Math.max.apply(null, ys) })
        })
        return boxes
    }

    function test_textsStayClearOfTheLines_data() {
        return [
            { tag: "loggia front", length: 2000, intervals: [[80, "CORNER"], [170, "FREE"], [1000, "MV"], [500, "MV"],
                                                             [170, "FREE"], [80, "CORNER"]] },
            { tag: "loggia side", length: 1000, intervals: [[80, "CORNER"], [420, "FREE"], [500, "V"]] },
            { tag: "inner corner", length: 1000, intervals: [[500, "MV"], [420, "FREE"], [80, "CORNER"]] },
            { tag: "two elements", length: 2000, intervals: [[1000, "MV"], [1000, "MV"]] }
        ]
    }

    // No extension line runs through a measure text or a mark's name, and
    // every text lies inside the drawing: with the marks, as in the layout
    // view, and without, as in the situation block.
    function test_textsStayClearOfTheLines(data) {
        [true, false].forEach(function(marks) {
            var drawing = createTemporaryObject(drawingComponent, root, {
                width: 550, boundaryLength: data.length, connectorIntervals: StandIns.intervals(data.intervals),
                showIntervalLabelDescription: marks })
            var context = Recording.create(6, 550, 260)
            drawing.draw(context)
            var upright = context.segments().filter(function(s) { return Math.abs(s[0][0] - s[1][0]) < 1e-9 })
            var boxes = textBoxes(context, drawing.measureFont.height)
            verify(boxes.length > data.intervals.length, "measure texts drawn")
            boxes.forEach(function(box) {
                verify(box.left >= 0 && box.right <= 550, box.text + " inside the drawing")
                upright.forEach(function(s) {
                    var x = s[0][0]
                    var crosses = x > box.left + 0.5 && x < box.right - 0.5
                                  && Math.max(s[0][1], s[1][1]) > box.top + 0.5
                                  && Math.min(s[0][1], s[1][1]) < box.bottom - 0.5
                    verify(!crosses, box.text + " [" + box.left + ", " + box.right + "] crossed by the line at " + x
                                     + (marks ? " with" : " without") + " marks")
                })
            })
        })
    }

    // A front of 6000 mm: corner elements of 80 mm at its ends, between them
    // count connectors of width mm and the rest as a gap.
    function front(count, width) {
        var intervals = [[80, "CORNER"]]
        for (var i = 0; i < count; ++i)
            intervals.push([width, "MV"])
        intervals.push([6000 - 160 - count * width, "FREE"], [80, "CORNER"])
        return intervals
    }

    function test_noLabelOverAnother_data() {
        return [
            { tag: "58 connectors of 100 mm", intervals: front(58, 100), exported: false, offset: false },
            { tag: "58 connectors of 100 mm, report copy", intervals: front(58, 100), exported: true, offset: false },
            { tag: "58 connectors of 100 mm, numbers beside", intervals: front(58, 100), exported: true,
              offset: true },
            { tag: "13 connectors of 300 mm", intervals: front(13, 300), exported: true, offset: false },
            { tag: "five elements", intervals: front(5, 1000), exported: true, offset: false }
        ]
    }

    // Labels that would overlap are thinned: every label written is
    // recorded, none lies over another, and the boundary's length and the
    // numbers at its ends are among them.
    function test_noLabelOverAnother(data) {
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 6000, connectorIntervals: StandIns.intervals(data.intervals), exported: data.exported,
            offsetIntervalLabels: data.offset, firstLabel: 9 })
        var context = Recording.create(6, 800, 260)
        drawing.draw(context)
        var labels = drawing.drawnLabels
        compare(texts(context).sort(), labels.map(function(label) { return label.text }).sort())
        labels.forEach(function(label, k) {
            labels.slice(k + 1).forEach(function(other) {
                verify(!(label.left < other.right && other.left < label.right
                         && label.top < other.bottom && other.top < label.bottom),
                       "'" + label.text + "' over '" + other.text + "'")
            })
        })
        var shown = labels.map(function(label) { return label.text })
        ;["6000", "10", String(9 + data.intervals.length)].forEach(function(text) {
            verify(shown.indexOf(text) >= 0, text + " in " + shown)
        })
    }

    function test_imageIsACompletePng() {
        var list = createTemporaryObject(listComponent, root)
        list.append(record(list, 4, false))
        list.append(record(list, 0, false, "J"))
        var drawing = createTemporaryObject(drawingComponent, root, {
            boundaryLength: 2000, connectorIntervals: StandIns.intervals([[1000, "MV"], [1000, "FREE"]]),
            connectorListModel: list, label: "Rand 4" })
        tryVerify(function() { return drawing.available }, 5000, "the drawing drawn")
        drawing.requestPaint()
        waitForRendering(drawing)
        var url = drawing.image()
        compare(TestFiles.picture(url).corner, "#ffffff", "the drawing on white")
        var image = createTemporaryObject(imageComponent, root, { source: url })
        tryCompare(image, "status", Image.Ready)
        compare(image.implicitWidth, 800)
        compare(image.implicitHeight, 260)
        var saved = false
        drawing.grabToImage(function(result) { saved = result.saveToFile("RibDistanceDrawing.png") })
        tryVerify(function() { return saved }, 5000, "RibDistanceDrawing.png saved")
    }
}
