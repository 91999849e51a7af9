import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/blocks"
import "../components/Find.js" as Find

// The sketches of a balcony's connectors and of a single connector: which
// drawing each kind of connector gets, and that every drawing loads.
TestCase {
    id: root

    name: "SketchesView"
    when: windowShown
    visible: true
    width: 700
    height: 900

    ConnectorSettings {
        id: settings

        height: 200
        profileDist: 130
    }

    // White behind the screenshots, as a page is.
    Rectangle {
        id: sheet

        width: 620
        height: 900
        color: "white"
    }

    Item {
        id: listBlock

        property ConnectorListModel connectorList: ConnectorListModel {}

        signal connectorsChanged()
    }

    Component {
        id: sketchesComponent

        SketchesView {
            id: view

            width: 600
            connectors: listBlock.connectorList

            // As the page: the list's change shows anew.
            Connections {
                target: listBlock

                function onConnectorsChanged() { view.update() }
            }
        }
    }

    Component {
        id: sketchComponent

        SketchView {}
    }

    Component {
        id: imageComponent

        Image {}
    }

    function record(type, version, options) {
        var opts = options || {}
        var connector = listBlock.connectorList.createConnector("ZEB", type, version, settings)
        connector.ribs = 4
        connector.multiplicity = 1
        connector.support = opts.support === undefined ? Connector.FIXED : opts.support
        connector.setPositions(opts.positions || [0])
        connector.setFlag(Connector.PLATE_WALL, opts.plateWall === true)
        connector.setFlag(Connector.BENT, opts.bent === true)
        connector.setExtraData(Connector.LEVEL_CHANGE, opts.levelChange || 0)
        return connector
    }

    function sketchOf(connector) {
        var list = listBlock.connectorList
        list.clear()
        list.append(connector)
        var sketches = createTemporaryObject(sketchesComponent, root)
        sketches.update()
        compare(sketches.connectorListModel.count, 1)
        return sketches.connectorListModel.get(0).infos[Connector.SKETCH]
    }

    // Every kind a connector can be of, with the drawing it gets.
    function test_everySketchLoads_data() {
        var rows = []
        function row(number, type, version, options) {
            rows.push({ tag: number + " " + type + version + " " + JSON.stringify(options || {}), number: number,
                        type: type, version: version, options: options || {} })
        }
        // The unknown type has no designation, so no list shows it: its drawing is loaded directly.
        row(100, "", "", { direct: true })
        row(101, "D", "")
        row(102, "D", "", { bent: true })
        row(103, "DP", "P", { levelChange: 100 })
        row(104, "DP", "P", { levelChange: 100, bent: true })
        row(105, "DP", "P", { levelChange: -100 })
        row(106, "DP", "P", { levelChange: -100, bent: true })
        row(107, "DP", "P", { plateWall: true, levelChange: 100 })
        row(108, "DP", "P", { plateWall: true, levelChange: 100, bent: true })
        row(109, "DP", "P", { plateWall: true, levelChange: -100 })
        row(110, "DP", "P", { plateWall: true, levelChange: -100, bent: true })
        row(111, "J", "")
        row(201, "H", "")
        row(202, "H", "", { bent: true })
        row(203, "H", "UR")
        row(204, "H", "UR", { bent: true })
        row(205, "H", "US")
        row(206, "H", "US", { bent: true })
        return rows
    }

    function test_everySketchLoads(data) {
        var number = String(data.number)
        if (!data.options.direct)
            compare(sketchOf(record(data.type, data.version, data.options)), number)
        var image = createTemporaryObject(imageComponent, root, {
            source: "qrc:/sketches/zeb_sketch_id" + number + ".svg" })
        tryCompare(image, "status", Image.Ready)
        verify(image.implicitWidth > 0 && image.implicitHeight > 0, "the sketch has a size")
    }

    function test_labelBreaksAfter22Numbers() {
        var sketches = createTemporaryObject(sketchesComponent, root)
        var positions = []
        for (var i = 1; i <= 23; ++i)
            positions.push(i)
        var label = sketches.positionsLabel(positions.join(", "))
        compare(label.split("<br/>").length, 2)
        verify(label.indexOf("22,<br/> 23") > 0, label)
        verify(label.startsWith("Nr.&nbsp;1, 2,"), label)
        // However narrow the view, the mark stays on the line of the first number.
        for (var width = 20; width <= 300; width += 2) {
            Catalogue.lines(label, width).forEach(function(line) {
                verify(line.split(" ").pop() !== "Nr.", width + ": " + line)
            })
        }
        compare(sketches.positionsLabel("1, 2").indexOf("<br/>"), -1)
    }

    function test_viewFollowsTheExportedList() {
        var list = listBlock.connectorList
        list.clear()
        var sketches = createTemporaryObject(sketchesComponent, sheet)
        list.append(record("D", "", { positions: [0] }))
        list.append(record("D", "", { positions: [1] }))
        list.append(record("H", "", { positions: [2], support: Connector.HINGED }))
        list.append(record("J", "", { positions: [3], support: Connector.FREE }))
        listBlock.connectorsChanged()
        compare(sketches.connectorListModel.count, 2)
        var images = []
        tryVerify(function() {
            images = []
            for (var i = 0; i < sketches.list.count; ++i) {
                var item = sketches.list.itemAtIndex(i)
                if (item)
                    images.push(item.image)
            }
            return images.length === 2 && images.every(function(image) { return image.status === Image.Ready })
        }, 5000, "both connectors' sketches loaded")
        verify(images[0].source.toString().endsWith("zeb_sketch_id101.svg"), images[0].source)
        verify(images[1].source.toString().endsWith("zeb_sketch_id201.svg"), images[1].source)
        verify(images[0].paintedHeight > 50, "a drawing, not a line: " + images[0].paintedHeight)
        var labels = []
        for (var k = 0; k < 2; ++k)
            labels.push(Find.item(sketches.list.itemAtIndex(k), function(c) { return c.objectName === "positions" }).text)
        compare(labels, ["Nr.&nbsp;1, 2", "Nr.&nbsp;3"])
        var saved = false
        sheet.grabToImage(function(result) { saved = result.saveToFile("SketchesView.png") })
        tryVerify(function() { return saved }, 5000, "SketchesView.png saved")
    }

    function test_singleSketch() {
        var view = createTemporaryObject(sketchComponent, root)
        compare(view.sketch, "")
        view.connector = record("H", "UR", { bent: true, support: Connector.HINGED })
        compare(view.sketch, "204")
        tryCompare(view.image, "status", Image.Ready)
        view.connector = record("J", "", { support: Connector.FREE })
        compare(view.sketch, "")
        compare(view.image.source.toString(), "")
        view.connector = null
        compare(view.sketch, "")
    }

    // The sketch column of a section-force page is narrower than the
    // picture: the group shows it whole, smaller.
    function test_singleSketchFitsItsGroup_data() {
        return [{ tag: "narrow", width: 400 }, { tag: "column", width: 510 }, { tag: "wide", width: 700 }]
    }

    function test_singleSketchFitsItsGroup(data) {
        var view = createTemporaryObject(sketchComponent, root, { width: data.width })
        view.connector = record("H", "UR", { bent: true, support: Connector.HINGED })
        tryCompare(view.image, "status", Image.Ready)
        verify(view.image.x + view.image.width <= view.availableWidth, view.image.width + " in " + view.availableWidth)
        fuzzyCompare(view.image.paintedWidth, Math.min(480, view.availableWidth), 0.5)
    }

    function test_allSketchesSideBySide() {
        var sheet = createTemporaryObject(sheetComponent, root)
        tryVerify(function() {
            for (var i = 0; i < sheet.children[0].children.length; ++i) {
                var child = sheet.children[0].children[i]
                if (child.status !== undefined && child.status !== Image.Ready)
                    return false
            }
            return true
        }, 5000, "every sketch on the sheet loaded")
        var saved = false
        sheet.grabToImage(function(result) { saved = result.saveToFile("AllSketches.png") })
        tryVerify(function() { return saved }, 5000, "AllSketches.png saved")
    }

    Component {
        id: sheetComponent

        Rectangle {
            width: 6 * 220
            height: 3 * 230
            color: "white"

            Grid {
                columns: 6
                spacing: 10

                Repeater {
                    model: [100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 201, 202, 203, 204, 205, 206]

                    Image {
                        width: 210
                        height: 220
                        fillMode: Image.PreserveAspectFit
                        sourceSize.width: 420
                        source: "qrc:/sketches/zeb_sketch_id" + modelData + ".svg"
                    }
                }
            }
        }
    }
}
