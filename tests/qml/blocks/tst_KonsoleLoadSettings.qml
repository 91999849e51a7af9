import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The bracket's load block driven as a user drives it: typed forces and
// moments reach their component, the shear type locks Fx, My and Mz of all
// three load kinds and gives them back, and a file's loads are shown.
Item {
    id: root

    width: 1140
    height: 1100

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blocksComponent
        KonsoleBlocks {}
    }

    UserTestCase {
        name: "KonsoleLoadSettings"
        when: windowShown

        property var blocks
        property var loads
        property var data
        property var signals

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            loads = blocks.loads
            data = blocks.konsoleData
            signals = []
            loads.dataChanged.connect(function() { signals.push("dataChanged") })
            loads.loadInitialized.connect(function() { signals.push("loadInitialized") })
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function shown(line) {
            return Number.fromLocaleString(Qt.locale(), Find.spinBox(line).contentItem.text)
        }

        function box(kind, quantity, dir) {
            return loads.loadBox(kind.toLowerCase(), quantity.toLowerCase(), dir)
        }

        function useDesignLoads(on) {
            if (data.useDesignLoads !== on)
                mouseClick(Find.checkBox(loads.designLoadsCheck))
            compare(data.useDesignLoads, on)
        }

        function test_typedLoadsReachTheirComponent_data() {
            var rows = []
            var kinds = ["Dead", "Live", "Design"]
            var quantities = ["Force", "Moment"]
            for (var k = 0; k < kinds.length; ++k) {
                for (var q = 0; q < quantities.length; ++q) {
                    for (var dir = 0; dir < 3; ++dir)
                        rows.push({ tag: kinds[k] + quantities[q] + dir, kind: kinds[k], quantity: quantities[q],
                                    dir: dir })
                }
            }
            return rows
        }

        function test_typedLoadsReachTheirComponent(row) {
            useDesignLoads(row.kind === "Design")
            var line = box(row.kind, row.quantity, row.dir)
            typeInto(line, "12")
            compare(data["get" + row.kind + row.quantity](row.dir), 12)
            verify(signals.indexOf("dataChanged") >= 0, "the block told of the change")
            for (var dir = 0; dir < 3; ++dir) {
                if (dir !== row.dir)
                    compare(data["get" + row.kind + row.quantity](dir), 0)
            }
        }

        function test_theHeadingsFollowTheLoadKind() {
            verify(box("Dead", "Force", 0).visible, "the dead load's force shows")
            verify(!box("Design", "Force", 0).visible, "no design force")
            compare(box("Dead", "Moment", 1).prefix, "M<sub>y,G</sub>")
            compare(box("Live", "Force", 2).prefix, "F<sub>z,Q</sub>")
            useDesignLoads(true)
            verify(!box("Dead", "Force", 0).visible, "no dead load's force")
            verify(box("Design", "Force", 0).visible, "the design force shows")
            compare(box("Design", "Moment", 0).prefix, "M<sub>x,d</sub>")
        }

        // Fx, My and Mz of every kind; Fy, Fz and Mx stay.
        function test_theShearTypeLocksWhatItCannotCarry() {
            var kinds = ["Dead", "Live", "Design"]
            for (var k = 0; k < kinds.length; ++k) {
                for (var dir = 0; dir < 3; ++dir) {
                    data["set" + kinds[k] + "Force"](dir, 10 * (k + 1) + dir)
                    data["set" + kinds[k] + "Moment"](dir, 100 * (k + 1) + dir)
                }
            }
            loads.initialise()
            blocks.settings.type = "H"
            for (k = 0; k < kinds.length; ++k) {
                var kind = kinds[k]
                compare(data["get" + kind + "Force"](0), 0, kind)
                compare(data["get" + kind + "Moment"](1), 0, kind)
                compare(data["get" + kind + "Moment"](2), 0, kind)
                compare(data["get" + kind + "Force"](1), 10 * (k + 1) + 1, kind)
                compare(data["get" + kind + "Moment"](0), 100 * (k + 1), kind)
                verify(!box(kind, "Force", 0).enabled, "the first force disabled")
                verify(!box(kind, "Moment", 1).enabled, "the second moment disabled")
                verify(!box(kind, "Moment", 2).enabled, "the third moment disabled")
                verify(box(kind, "Force", 1).enabled, "the second force enabled")
                verify(box(kind, "Moment", 0).enabled, "the first moment enabled")
            }
            compare(shown(box("Dead", "Force", 0)), 0)
            blocks.settings.type = "D"
            for (k = 0; k < kinds.length; ++k) {
                kind = kinds[k]
                compare(data["get" + kind + "Force"](0), 10 * (k + 1), kind)
                compare(data["get" + kind + "Moment"](1), 100 * (k + 1) + 1, kind)
                compare(data["get" + kind + "Moment"](2), 100 * (k + 1) + 2, kind)
                verify(box(kind, "Force", 0).enabled, "the first force enabled again")
                verify(box(kind, "Moment", 2).enabled, "the third moment enabled again")
            }
            compare(shown(box("Dead", "Force", 0)), 10)
            compare(shown(box("Live", "Moment", 2)), 202)
        }

        // A case read with the shear type brings back nothing of the case before.
        function test_aReadShearCaseKeepsItsLockedLoads() {
            data.setDeadForce(0, 8)
            blocks.settings.type = "H"
            compare(data.getDeadForce(0), 0)
            data.setDeadForce(1, 4)
            loads.initialise()
            blocks.settings.type = "D"
            compare(data.getDeadForce(0), 0)
            compare(data.getDeadForce(1), 4)
            verify(box("Dead", "Force", 0).enabled, "the dead load's force enabled")
        }

        function test_initialiseShowsTheDataAndReportsAChange() {
            typeInto(box("Dead", "Moment", 2), "7")
            data.setDeadMoment(2, 3.5)
            data.setLiveForce(1, -4)
            signals = []
            loads.initialise()
            compare(signals, ["loadInitialized", "dataChanged"])
            compare(shown(box("Dead", "Moment", 2)), 3.5)
            compare(shown(box("Live", "Force", 1)), -4)
        }
    }
}
