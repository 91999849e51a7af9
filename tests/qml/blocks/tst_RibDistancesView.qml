import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/blocks"
import "StandIns.js" as StandIns

// The rib-distance view after a calculation: one drawing per boundary with
// connectors, and the images the report takes.
TestCase {
    id: root

    name: "RibDistancesView"
    when: windowShown
    visible: true
    width: 900
    height: 1000

    ConnectorSettings {
        id: testSettings

        height: 200
        profileDist: 130
    }

    Rectangle {
        id: sheet

        width: 860
        height: 1000
        color: "white"
    }

    Item {
        id: listBlock

        property ConnectorListModel connectorList: ConnectorListModel {}

        signal connectorsChanged()
    }

    Component {
        id: imageComponent

        Image {}
    }

    Component {
        id: viewComponent

        RibDistancesView {
            id: view

            width: 840
            connectors: listBlock.connectorList

            // As the page: the list's change shows anew.
            Connections {
                target: listBlock

                function onConnectorsChanged() { view.update() }
            }
        }
    }

    function record(boundary, position, ribs, type) {
        var connector = listBlock.connectorList.createConnector("ZEB", type || "D", "", testSettings)
        connector.ribs = ribs
        connector.multiplicity = 1
        connector.support = type === "J" ? Connector.FREE : Connector.FIXED
        connector.setDimension(Connector.RIBHEIGHT, 130)
        connector.setPositions([position])
        connector.setBoundaries([boundary])
        return connector
    }

    // Loggia: boundaries 1, 0 and 3 with connectors, boundary 2 without.
    function view() {
        var list = listBlock.connectorList
        list.clear()
        list.append(record(0, 0, 6))
        list.append(record(0, 1, 6))
        list.append(record(1, 2, 4))
        list.append(record(1, 3, 0, "J"))
        list.append(record(3, 4, 4))
        list.append(record(3, 5, 0, "J"))
        var lists = [StandIns.intervals([[1000, "MV"], [1000, "MV"]]), StandIns.intervals([[1000, "MV"], [500, "FREE"]]),
                     StandIns.intervals([]), StandIns.intervals([[1000, "MV"], [500, "FREE"]])]
        var item = createTemporaryObject(viewComponent, sheet, {
            connectorIntervals: lists, boundarySequence: [1, 0, 2, 3],
            boundaryLabels: ["Rand 1", "Rand 2", "Rand 3", "Rand 4"] })
        listBlock.connectorsChanged()
        return item
    }

    function test_skipsBoundariesWithoutRows() {
        var item = view()
        compare(item.entries.count, 3)
        compare(item.entries.get(0).label, "Rand 1")
        compare(item.entries.get(1).label, "Rand 2")
        compare(item.entries.get(2).label, "Rand 4")
        compare(item.entries.get(0).offset, 2)
        compare(item.entries.get(0).scale, 0.75)
        compare(item.entries.get(1).scale, 1)
    }

    function test_imagesPerBoundaryThenTheLegend() {
        var item = view()
        tryVerify(function() {
            for (var i = 0; i < item.drawings.count; ++i) {
                if (!item.drawings.itemAt(i).report.available)
                    return false
            }
            return item.drawings.count === 3
        }, 5000, "the three boundaries' drawings made and their images ready")
        var images = item.images()
        compare(images.length, 4)
        compare(images.map(function(pair) { return pair[0] }), ["Rand 1", "Rand 2", "Rand 4", ""])
        images.forEach(function(pair) {
            var picture = TestFiles.picture(pair[1])
            compare(picture.corner, "#ffffff", pair[0] + " on white")
            verify(picture.inked > 2000, pair[0] + " is drawn: " + picture.inked)
            var image = createTemporaryObject(imageComponent, root, { source: pair[1] })
            tryCompare(image, "status", Image.Ready)
            verify(image.implicitWidth > 800, pair[0] + " in the report's size")
        })
    }

    function test_inconsistentSequencesThrow() {
        var item = view()
        item.boundaryLabels = ["Rand 1"]
        try {
            item.update()
            fail("no error")
        } catch (error) {
            compare(error.message, "RibDistanceView: sequence- and label-length mismatch")
        }
        item.boundarySequence = [0, 1, 2, 3, 4]
        try {
            item.update()
            fail("no error")
        } catch (error) {
            compare(error.message, "RibDistanceView: sequence length larger than connector intervals")
        }
    }

    function test_screenshot() {
        view()
        waitForRendering(sheet)
        var saved = false
        sheet.grabToImage(function(result) { saved = result.saveToFile("RibDistancesView.png") })
        tryVerify(function() { return saved }, 5000, "RibDistancesView.png saved")
    }
}
