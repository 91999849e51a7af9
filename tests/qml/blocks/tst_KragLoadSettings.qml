import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The load block of the line-load page, driven as a user drives it:
// characteristic and design loads, the shear type that carries no moment,
// and the refresh after a file was read. The grab is saved as
// KragLoadSettings.png in the working folder.
Item {
    id: root

    width: 1140
    height: 900

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blocksComponent
        KragBlocks {}
    }

    UserTestCase {
        name: "KragLoadSettings"
        when: windowShown

        property var blocks
        property var loads
        property var data
        property int changes

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            loads = blocks.loads
            data = blocks.kragData
            changes = 0
            loads.dataChanged.connect(function() { ++changes })
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function shown(line) {
            return Number.fromLocaleString(Qt.locale(), Find.spinBox(line).contentItem.text)
        }

        function test_typedLoadsReachTheirPlace_data() {
            return [
                { tag: "dead moment", kind: "dead", quantity: "moment", read: "getDeadLoad", index: 1 },
                { tag: "dead shear", kind: "dead", quantity: "force", read: "getDeadLoad", index: 0 },
                { tag: "live moment", kind: "live", quantity: "moment", read: "getLiveLoad", index: 1 },
                { tag: "live shear", kind: "live", quantity: "force", read: "getLiveLoad", index: 0 },
                { tag: "design moment", kind: "design", quantity: "moment", read: "getDesignLoad", index: 1, design: true },
                { tag: "design shear", kind: "design", quantity: "force", read: "getDesignLoad", index: 0, design: true }
            ]
        }

        function test_typedLoadsReachTheirPlace(row) {
            if (row.design === true)
                mouseClick(Find.checkBox(loads.designLoadsCheck))
            compare(data.useDesignLoads, row.design === true)
            changes = 0
            typeInto(loads.loadBox(row.kind, row.quantity, 0), "-12")
            compare(data[row.read](row.index), -12)
            compare(data[row.read](1 - row.index), 0)
            verify(changes > 0, "the drawing told of the change")
        }

        function test_designLoadsSwitchTheGroups() {
            verify(loads.loadBox("dead", "moment", 0).visible, "the dead load's moment shows")
            verify(!loads.loadBox("design", "moment", 0).visible, "no design moment")
            mouseClick(Find.checkBox(loads.designLoadsCheck))
            verify(data.useDesignLoads, "design loads chosen")
            verify(!loads.loadBox("dead", "moment", 0).visible, "no dead load's moment")
            verify(!loads.loadBox("live", "force", 0).visible, "no live load's force")
            verify(loads.loadBox("design", "moment", 0).visible, "the design moment shows")
            verify(loads.loadBox("design", "force", 0).visible, "the design force shows")
            compare(changes, 1)
        }

        // The shear type carries no moment; leaving it gives the moments back.
        // Typed moments too.
        function test_theShearTypeZeroesTypedMoments() {
            typeInto(loads.loadBox("dead", "moment", 0), "9")
            blocks.settings.type = "H"
            compare(data.getDeadLoad(1), 0)
            compare(shown(loads.loadBox("dead", "moment", 0)), 0)
            blocks.settings.type = "D"
            compare(data.getDeadLoad(1), 9)
            compare(shown(loads.loadBox("dead", "moment", 0)), 9)
        }

        function test_theShearTypeZeroesTheMoments() {
            data.setDeadLoad(1, 7)
            data.setLiveLoad(1, 3)
            data.setDesignLoad(1, 15)
            data.setDeadLoad(0, 20)
            loads.initialise()
            blocks.settings.type = "H"
            verify(!loads.loadBox("dead", "moment", 0).enabled, "the dead load's moment disabled")
            verify(!loads.loadBox("design", "moment", 0).enabled, "the design moment disabled")
            verify(loads.loadBox("dead", "force", 0).enabled, "the dead load's force enabled")
            compare([data.getDeadLoad(1), data.getLiveLoad(1), data.getDesignLoad(1)], [0, 0, 0])
            compare(shown(loads.loadBox("live", "moment", 0)), 0)
            compare(data.getDeadLoad(0), 20)
            changes = 0
            blocks.settings.type = "D"
            verify(loads.loadBox("dead", "moment", 0).enabled, "the dead load's moment enabled again")
            compare([data.getDeadLoad(1), data.getLiveLoad(1), data.getDesignLoad(1)], [7, 3, 15])
            verify(changes > 0, "the drawing told of the change")
        }

        // After a file was read the boxes show its loads, reported as changes.
        function test_initialiseShowsTheStoredLoads() {
            data.setDeadLoad(0, 11)
            data.setLiveLoad(1, 4.5)
            data.setDesignLoad(0, 30)
            compare(shown(loads.loadBox("dead", "force", 0)), 0)
            changes = 0
            loads.initialise()
            compare(shown(loads.loadBox("dead", "force", 0)), 11)
            compare(shown(loads.loadBox("live", "moment", 0)), 4.5)
            compare(loads.loadBox("design", "force", 0).value, 30)
            compare(data.getDeadLoad(0), 11)
            verify(changes > 0, "the drawing told of the change")
        }

        // A stored load with more decimals than its box shows keeps them: the
        // box shows it rounded and takes nothing back from its own rounding.
        function test_aStoredLoadKeepsTheDecimalsItsBoxDoesNotShow() {
            var moment = 13.505 / 1.35
            data.setDeadLoad(1, moment)
            loads.initialise()
            var box = loads.loadBox("dead", "moment", 0)
            compare(shown(box), Number(moment.toFixed(box.decimals)))
            compare(box.value, moment, "the box keeps the stored load")
            compare(data.getDeadLoad(1), moment, "the case keeps its load")
        }

        // A negative moment stays as typed when the chord is bent: the
        // calculation, not the box, tells that the chord cannot carry it.
        function test_aBentChordKeepsANegativeMoment() {
            loads.loadBox("dead", "moment", 0).setValue(-20)
            blocks.kragData.bent = true
            compare(loads.loadBox("dead", "moment", 0).minimum, Limits.pointMoment.min)
            compare(loads.loadBox("design", "moment", 0).minimum, Limits.pointMoment.min)
            compare(loads.loadBox("dead", "moment", 0).value, -20)
            compare(blocks.kragData.getDeadLoad(1), -20)
        }

        function test_theFactorsAndTheNoteAreShown() {
            var factor = Find.item(loads, function(child) {
                return child.text !== undefined && String(child.text).indexOf("&gamma;<sub>G</sub>") >= 0
            })
            verify(factor !== null, "the factor found")
            verify(factor.text.indexOf(Number(1.35).toLocaleString(Qt.locale(), "f", 2)) >= 0, factor.text)
            var note = Find.item(loads, function(child) {
                return child.wrapMode === Text.WordWrap && child.objectName !== "loadKindHeading"
            })
            verify(note.text.indexOf("Schnittkrafteingabe 3D") >= 0, note.text)
        }

        function test_screenshot() {
            data.setDeadLoad(0, 12.5)
            data.setDeadLoad(1, 8)
            data.setLiveLoad(0, 6)
            loads.initialise()
            tryVerify(function() { return blocks.view.painted }, 5000, "the view is painted")
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("KragLoadSettings.png") })
            tryVerify(function() { return saved }, 5000, "KragLoadSettings.png saved")
        }
    }
}
