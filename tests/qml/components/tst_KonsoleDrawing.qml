import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/components/drawings"
import "qrc:/settings"
import "../js/RecordingContext.js" as Recording

// The bracket's oblique drawing: the element and gap blocks of the
// insulation for the chosen configuration, the profiles, the scaling into
// the canvas, and the points it leaves for the texts. Drawing calls go
// through a recording context.
Item {
    id: root

    width: 600
    height: 660

    Component {
        id: drawingComponent
        KonsoleDrawing {}
    }

    Component {
        id: settingsComponent
        ConnectorSettings {
            thickness: 80
            profileDist: 110
            height: 300
        }
    }

    Component {
        id: dataComponent
        KonsoleData {
            width: 300
            height: 1200
        }
    }

    Component {
        id: modelComponent
        ConnectorListModel {}
    }

    Component {
        id: connectorComponent
        Connector {}
    }

    TestCase {
        name: "KonsoleDrawing"

        property var drawing
        property var settings
        property var data
        property var model

        function init() {
            drawing = createTemporaryObject(drawingComponent, root)
            settings = createTemporaryObject(settingsComponent, root)
            data = createTemporaryObject(dataComponent, root)
            model = createTemporaryObject(modelComponent, root)
            data.connectorSettings = settings
            data.model = model
        }

        function addRow(multiplicity, ribs, ribType) {
            var connector = createTemporaryObject(connectorComponent, root)
            connector.multiplicity = multiplicity
            connector.ribs = ribs
            connector.setFlag(Connector.RIBTYPE, ribType)
            model.append(connector)
        }

        function paint() {
            var context = Recording.create(6, root.width, root.height)
            drawing.computeScaling(0.55, root.width, root.height, data, settings)
            drawing.paint(context, settings, data, model, 0)
            return context
        }

        // Filled paths by fill colour.
        function fills(context) {
            var counts = {}
            var style = ""
            context.calls.forEach(function(call) {
                if (call.name === "fillStyle=")
                    style = String(call.args[0])
                else if (call.name === "fill")
                    counts[style] = (counts[style] || 0) + 1
            })
            return counts
        }

        function test_insulationBlocks_data() {
            return [
                { tag: "no results", rows: [], elements: [], gaps: [[0, 1200]], gap: 0 },
                { tag: "two rib-type elements of 5 ribs", rows: [[2, 5, true]],
                  elements: [[15, 515], [685, 1185]], gaps: [[0, 15], [515, 685], [1185, 1200]], gap: 15 },
                { tag: "the same with fire protection", rows: [[2, 5, true]], fire: true,
                  elements: [[0, 530], [670, 1200]], gaps: [[530, 670]], gap: 0 },
                { tag: "two standard elements filling the height", rows: [[2, 4, false]], height: 2000,
                  elements: [[0, 1000], [1000, 2000]], gaps: [], gap: 0 },
                { tag: "one element centred", rows: [[1, 3, true]],
                  elements: [[450, 750]], gaps: [[0, 450], [750, 1200]], gap: 0 },
                { tag: "one element over the height", rows: [[1, 10, true]], height: 1000,
                  elements: [[0, 1000]], gaps: [], gap: 0 }
            ]
        }

        function test_insulationBlocks(row) {
            settings.fireProtection = row.fire === true
            if (row.height)
                data.height = row.height
            row.rows.forEach(function(r) { addRow(r[0], r[1], r[2]) })
            var blocks = drawing.insulationBlocks(settings, data, model, 0)
            compare(blocks.elements, row.elements)
            compare(blocks.gaps, row.gaps)
            compare(blocks.boundaryGap, row.gap)
            paint()
            compare(drawing.boundaryGap, row.gap)
        }

        // Three faces per profile, two profiles per rib.
        function test_profilesFollowTheChosenRow() {
            var context = paint()
            compare(fills(context)[String(DrawingSettings.profile.fill)], undefined)
            addRow(2, 5, true)
            context = paint()
            compare(fills(context)[String(DrawingSettings.profile.fill)], 2 * 5 * 2 * 3)
            compare(fills(context)[String(DrawingSettings.connector.clamped.fill)], 2 * 3)
            compare(fills(context)[String(DrawingSettings.connector.free.fill)], 3 * 3)
        }

        // Every stroke, the arrows included, stays on the canvas.
        function test_theDrawingFitsTheCanvas_data() {
            return [
                { tag: "default", width: 300, height: 1200 },
                { tag: "wide and low", width: 1000, height: 230 },
                { tag: "narrow and high", width: 160, height: 2500 }
            ]
        }

        function test_theDrawingFitsTheCanvas(row) {
            data.width = row.width
            data.height = row.height
            addRow(2, 5, true)
            var context = paint()
            verify(drawing.scaling > 0 && drawing.scaling <= 1, "the drawing scaled down to fit")
            var segments = context.segments()
            verify(segments.length > 100, "the drawing made of more than 100 segments")
            segments.forEach(function(segment) {
                segment.forEach(function(p) {
                    verify(p[0] >= 0 && p[0] <= root.width && p[1] >= 0 && p[1] <= root.height, String(p))
                })
            })
            var anchors = [drawing.mlXAnchor, drawing.mlYAnchor, drawing.mlZAnchor, drawing.fxTip, drawing.fyTip,
                           drawing.fzTip, drawing.mxTip, drawing.myTip, drawing.mzTip]
            anchors.forEach(function(p) {
                verify(p[0] > 0 && p[0] < root.width && p[1] > 0 && p[1] < root.height, String(p))
            })
        }

        // The view keeps its proportions: a bracket twice as high is drawn
        // twice as long along z.
        function test_theProjectionKeepsProportions() {
            paint()
            var low = drawing.toCanvas([0, 0, 0])
            var high = drawing.toCanvas([0, 0, 1200])
            var wide = drawing.toCanvas([0, 300, 0])
            var zLength = Math.abs(high[1] - low[1])
            verify(zLength > 0, "the z dimension drawn")
            var ratio = zLength / Math.sqrt(Math.pow(wide[0] - low[0], 2) + Math.pow(wide[1] - low[1], 2))
            fuzzyCompare(ratio, 1200 * Math.sin(75 * Math.PI / 180)
                         / (300 * Math.sqrt(Math.pow(Math.sin(Math.PI / 4), 2)
                                            + Math.pow(Math.cos(Math.PI / 4) * Math.cos(75 * Math.PI / 180), 2))),
                         1e-9)
            verify(high[1] < low[1], "the high end drawn above the low end")
        }

        function test_annotationWritesTheValuesAndLoads() {
            addRow(2, 5, true)
            var context = paint()
            drawing.annotate(context, data, settings)
            var texts = context.named("fillText").map(function(call) { return call.args[0] })
            verify(texts.indexOf("300") >= 0, "300 written")
            verify(texts.indexOf("1200") >= 0, "1200 written")
            verify(texts.indexOf("80") >= 0, "80 written")
            compare(texts.filter(function(text) { return text === "F" }).length, 3)
            compare(texts.filter(function(text) { return text === "M" }).length, 3)
            compare(texts.filter(function(text) { return text === "x" }).length, 2)
        }
    }
}
