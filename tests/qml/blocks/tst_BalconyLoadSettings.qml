import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/blocks"
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The load block driven as a user drives it, with the boundary rows of a
// balcony whose first boundary (the fourth input row) carries no line load.
Item {
    id: root

    width: 520
    height: 620

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: loadsComponent
        BalconyLoad {
            numBoundaries: 4
            deadWeight: 2500
            loadedBoundary: [false, true, true, true]
        }
    }

    Component {
        id: blockComponent
        BalconyLoadSettings {
            width: 510
            boundaryMap: [3, 2, 1, 0]
        }
    }

    UserTestCase {
        name: "BalconyLoadSettings"
        when: windowShown

        property var loads
        property var block
        property var log

        function init() {
            ConsoleLog.clear()
            loads = createTemporaryObject(loadsComponent, root)
            block = createTemporaryObject(blockComponent, root, { loads: loads })
            verify(block !== null, "the block made")
            var signals = []
            ;["dataChanged"].forEach(function(name) {
                block[name].connect(function() { signals.push(name) })
            })
            log = signals
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function shown(line) {
            return Number.fromLocaleString(Qt.locale(), Find.spinBox(line).contentItem.text)
        }

        function test_aRowShowsOnlyWhileItsBoundaryIsLoaded() {
            verify(block.boundaryLoadChoice1.visible, "boundary 1's load shows")
            verify(block.boundaryMomentChoice3.visible, "boundary 3's moment shows")
            verify(!block.boundaryLoadChoice4.visible, "no load of boundary 4")
            verify(!block.boundaryMomentChoice4.visible, "no moment of boundary 4")
            loads.loadedBoundary = [true, true, true, false]
            verify(block.boundaryLoadChoice4.visible, "boundary 4's load shows")
            verify(!block.boundaryLoadChoice1.visible, "no load of boundary 1")
        }

        // Row k edits the boundary boundaryMap[k - 1].
        function test_typedLineLoadsReachTheirBoundary_data() {
            return [
                { tag: "row 1 load", choice: "boundaryLoadChoice1", read: "getBoundaryLoad", boundary: 3 },
                { tag: "row 3 load", choice: "boundaryLoadChoice3", read: "getBoundaryLoad", boundary: 1 },
                { tag: "row 1 moment", choice: "boundaryMomentChoice1", read: "getBoundaryMoment", boundary: 3 },
                { tag: "row 2 moment", choice: "boundaryMomentChoice2", read: "getBoundaryMoment", boundary: 2 }
            ]
        }

        function test_typedLineLoadsReachTheirBoundary(data) {
            typeInto(block[data.choice], "5")
            compare(loads[data.read](data.boundary), 5)
            compare(log, ["dataChanged"])
            for (var b = 0; b < 4; ++b) {
                if (b !== data.boundary)
                    compare(loads[data.read](b), 0, "boundary " + b)
            }
        }

        function test_typedSurfaceLoadsReachTheLoads_data() {
            return [
                { tag: "floor build-up", choice: "coverWeightChoice", property: "coverWeight" },
                { tag: "live load", choice: "liveLoadChoice", property: "liveLoad" }
            ]
        }

        function test_typedSurfaceLoadsReachTheLoads(data) {
            typeInto(block[data.choice], Number(2.75).toLocaleString(Qt.locale(), "f", 2))
            compare(loads[data.property], 2.75)
            compare(log, ["dataChanged"])
        }

        // A boundary that is not loaded shows 0 whatever it stores.
        function test_initialiseCopiesTheStoredLoadsWithoutReportingAChange() {
            loads.setCoverWeight(1.5)
            loads.setLiveLoad(4)
            loads.setBoundaryLoad(0, 7)
            loads.setBoundaryMoment(2, 3.25)
            log.length = 0
            block.initialise()
            compare(shown(block.coverWeightChoice), 1.5)
            compare(shown(block.liveLoadChoice), 4)
            compare(shown(block.boundaryLoadChoice4), 0)
            compare(shown(block.boundaryMomentChoice2), 3.25)
            compare(loads.coverWeight, 1.5)
            compare(log, [])
        }

        // The box shows the stored value again after the user typed another.
        function test_aLoadSetOnTheObjectReplacesATypedOne() {
            typeInto(block.boundaryLoadChoice2, "6")
            compare(loads.getBoundaryLoad(2), 6)
            loads.setBoundaryLoad(2, 0)
            compare(shown(block.boundaryLoadChoice2), 0)
        }

        function test_theNoteNamesTheSafetyFactorsWithTwoDecimals() {
            var note = Find.item(block, function(child) { return child.wrapMode === Text.WordWrap })
            verify(note !== null, "the note found")
            verify(note.text.indexOf(Number(1.35).toLocaleString(Qt.locale(), "f", 2)) >= 0, note.text)
            verify(note.text.indexOf(Number(1.5).toLocaleString(Qt.locale(), "f", 2)) >= 0, note.text)
            verify(note.text.indexOf(Symbols.coverWeight) >= 0, "the note names the cover's weight")
            verify(note.text.indexOf(Symbols.boundaryLoadI.arg("")) >= 0, "the note names the boundary load")
            verify(note.text.indexOf("%") < 0, note.text)
        }

        function test_screenshot() {
            loads.setCoverWeight(1.5)
            loads.setLiveLoad(4)
            block.initialise()
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("BalconyLoadSettings.png") })
            tryVerify(function() { return saved }, 5000, "BalconyLoadSettings.png saved")
        }
    }
}
