import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find

// The bracket's result block after real analyses and over hand-filled
// lists: the preselected row, the stored choice, the user's choice with
// its anchored force, and the remarks.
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

    Component {
        id: connectorComponent
        Connector {}
    }

    TestCase {
        name: "KonsoleResults"
        when: windowShown

        property var blocks
        property var results
        property var data

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            results = blocks.results
            data = blocks.konsoleData
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function analyseDesignMz(moment) {
            data.useDesignLoads = true
            data.setDesignMoment(2, moment)
            compare(data.analyse(), 1)
            results.initialise()
        }

        // Rows of multiplicity and capacity ALL (fraction).
        function fill(rows) {
            for (var i = 0; i < rows.length; ++i) {
                var connector = createTemporaryObject(connectorComponent, root)
                connector.multiplicity = rows[i][0]
                connector.setCapacity(Connector.ALL, rows[i][1])
                connector.setExtraData(Connector.REINFORCEMENT_FORCE, 10 + i)
                results.model.append(connector)
            }
        }

        function test_nothingIsChosenWithoutRows() {
            verify(!results.connectorChoice.enabled, "no connector to choose before a calculation")
            compare(results.exportConnector(), null)
            compare(results.anchorForceInfo.value, "-")
        }

        function test_aHeavyLoadFindsNoConfiguration() {
            analyseDesignMz(1000)
            compare(results.model.count, 0)
            compare(results.exportConnector(), null)
        }

        // Row 9: two rib-type elements of one rib each, at twice the
        // utilisation of the single standard element of row 0.
        function test_theMostUtilisedPairIsPreselected() {
            data.height = 2500
            analyseDesignMz(10)
            compare(results.model.count, 35)
            compare(results.which, 9)
            compare(data.selected, 9)
            var chosen = results.exportConnector()
            compare(chosen.multiplicity, 2)
            compare(chosen.ribs, 1)
            verify(chosen.flags[Connector.RIBTYPE], "the chosen connector a rib type")
            fuzzyCompare(chosen.capacities[Connector.ALL], 2 * results.model.get(0).capacities[Connector.ALL], 1e-9)
            verify(results.connectorChoice.enabled, "the connector choice enabled")
            compare(results.concreteCover, blocks.settings.concreteCover(300))
            compare(results.anchorForceInfo.value,
                    Number(chosen.extra[Connector.REINFORCEMENT_FORCE]).toLocaleString(Qt.locale(), "f",
                                                                                      Units.force.decimals))
        }

        function test_initialiseOverAHandFilledList_data() {
            return [
                { tag: "the highest pair", rows: [[1, 0.9], [2, 0.3], [2, 0.7], [-1, 0.5]], row: 2 },
                { tag: "the first of equals", rows: [[2, 0.5], [1, 0.9], [2, 0.5]], row: 0 },
                { tag: "the later of two", rows: [[1, 0.9], [2, 0.2], [2, 0.5], [2, 0.5]], row: 2 },
                { tag: "only single elements", rows: [[1, 0.2], [1, 0.9]], row: 0 },
                { tag: "pairs without capacity", rows: [[1, 0.2], [2, 0]], row: 0 }
            ]
        }

        function test_initialiseOverAHandFilledList(row) {
            fill(row.rows)
            results.initialise()
            compare(results.which, row.row)
            compare(data.selected, row.row)
        }

        function test_updateTakesTheStoredRow_data() {
            return [
                { tag: "inside", selected: 2, row: 2 },
                { tag: "negative", selected: -1, row: 0 },
                { tag: "beyond", selected: 7, row: 0 }
            ]
        }

        function test_updateTakesTheStoredRow(row) {
            fill([[1, 0.1], [2, 0.9], [1, 0.3]])
            data.selected = row.selected
            results.update()
            compare(results.which, row.row)
            compare(results.anchorForceInfo.value,
                    Number(10 + row.row).toLocaleString(Qt.locale(), "f", Units.force.decimals))
        }

        function test_theUsersChoiceIsStoredAndReported() {
            fill([[1, 0.1], [2, 0.9], [1, 0.3]])
            results.initialise()
            var changes = 0
            results.changed.connect(function() { ++changes })
            var box = Find.comboBox(results.connectorChoice)
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the connector choice's list opened")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !box.popup.opened }, 5000, "the connector choice's list closed")
            compare(results.which, 2)
            compare(data.selected, 2)
            compare(changes, 1)
            compare(results.anchorForceInfo.value, Number(12).toLocaleString(Qt.locale(), "f", Units.force.decimals))
            results.model.clear()
            compare(results.which, -1)
            compare(results.anchorForceInfo.value, "-")
        }

        function test_theRemarks() {
            fill([[2, 0.5]])
            results.initialise()
            var texts = []
            for (var i = 0; i < results.remarks.count; ++i)
                texts.push(results.remarks.itemAt(i).text)
            compare(texts[0], TextModules.defaultNorm)
            compare(texts[1], TextModules.averageConcreteCoverKonsole.arg("c<sub>v</sub>=100\u00a0mm"))
            compare(texts[2], TextModules.limitDistanceOfReinforcement1)
        }
    }
}
