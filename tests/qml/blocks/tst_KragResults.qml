import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import QuarixTest 1.0
import "../components/Find.js" as Find

// The result block of the line-load page after a real analysis of a
// 1000-mm wide slab under design loads of 25.2 kN/m and 18.9 kNm/m: the
// connectors found, the chosen one's values and the remarks. The grab is
// saved as KragResults.png in the working folder.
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

    TestCase {
        name: "KragResults"
        when: windowShown

        property var blocks
        property var results
        property var data

        function init() {
            ConsoleLog.clear()
            blocks = createTemporaryObject(blocksComponent, root)
            verify(blocks !== null, "the blocks made")
            results = blocks.results
            data = blocks.kragData
            data.useDesignLoads = true
            data.setDesignLoad(0, 25.2)
            data.setDesignLoad(1, 18.9)
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function calculate() {
            var found = data.analyse()
            verify(found > 2, found)
            results.initialise()
            blocks.computed = true
            return found
        }

        function local(value, decimals) {
            return Number(value).toLocaleString(Qt.locale(), "f", decimals)
        }

        function remarks() {
            var texts = []
            for (var i = 0; i < results.remarks.count; ++i)
                texts.push(results.remarks.itemAt(i).text)
            return texts
        }

        function showsRow(row) {
            var connector = results.model.get(row)
            compare(results.anchorForceInfo.value, local(connector.extra[Connector.REINFORCEMENT_FORCE], 2))
            compare(results.reinforcementInfo.value, local(connector.extra[Connector.REINFORCEMENT_AREA], 2))
            compare(results.elevationInfo.value, local(connector.extra[Connector.ELEVATION], 0))
        }

        // The remarks that follow from the inputs are there; those of a
        // connector, its distances, are not.
        function test_noResultIsShownBeforeACalculation() {
            verify(results.opacity < 1, "the results faded before a calculation")
            verify(!results.connectorChoice.enabled, "no connector to choose before a calculation")
            compare(results.anchorForceInfo.value, "")
            var distance = TextModules.maximalDistanceRV.split("%1")[0]
            compare(remarks().filter(function(text) { return text.indexOf(distance) === 0 }), [])
            verify(remarks().some(function(text) { return text.indexOf(Symbols.concreteCover) >= 0 }), remarks())
            compare(results.exportConnector(), null)
        }

        function test_aCalculationChoosesTheFirstRow() {
            var found = calculate()
            compare(results.connectorChoice.count, found)
            compare(results.connectorChoice.currentIndex, 0)
            compare(data.selected, 0)
            verify(results.connectorChoice.enabled, "the connector choice enabled")
            compare(results.opacity, 1)
            showsRow(0)
            compare(results.exportConnector().infos[Connector.VENDOR], "ZEB")
        }

        function test_theUsersChoiceIsStoredAndShown() {
            calculate()
            var box = Find.comboBox(results.connectorChoice)
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the connector choice's list opened")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !box.popup.opened }, 5000, "the connector choice's list closed")
            compare(data.selected, 2)
            showsRow(2)
        }

        // A stored row outside the list chooses the first.
        function test_updateTakesTheStoredRow_data() {
            return [
                { tag: "inside", selected: 1, row: 1 },
                { tag: "none", selected: -1, row: 0 },
                { tag: "beyond", selected: 99, row: 0 }
            ]
        }

        function test_updateTakesTheStoredRow(row) {
            calculate()
            data.selected = row.selected
            results.update()
            compare(results.connectorChoice.currentIndex, row.row)
            showsRow(row.row)
        }

        function test_theShearTypeRecommendsNoCamber() {
            calculate()
            verify(results.elevationInfo.visible, "the elevation info shows")
            verify(remarks().indexOf(TextModules.recommendedElevationRemark) >= 0,
                   "the remarks recommend the elevation")
            blocks.settings.type = "H"
            verify(!results.elevationInfo.visible, "no elevation info")
            verify(remarks().indexOf(TextModules.recommendedElevationRemark) < 0, "no remark recommends the elevation")
        }

        function test_theRemarksFollowTheSpacingChoice() {
            calculate()
            var texts = remarks()
            compare(texts[0], TextModules.defaultNorm)
            verify(texts.some(function(text) { return text.indexOf(Symbols.concreteCover) >= 0 }),
                   "a text names the concrete cover")
            verify(texts.some(function(text) { return text.indexOf("12\u00a0m") >= 0 }), texts)
            var kragText = TextModules.maximalDistanceKragIgnoreDist.substring(0, 40)
            verify(!texts.some(function(text) { return text.indexOf(kragText) === 0 }),
                   "no text begins with the remark on ignored distances")
            data.ignoreDistances = true
            results.update()
            verify(remarks().some(function(text) { return text.indexOf(kragText) === 0 }),
                   "a remark begins with it once distances are ignored")
        }

        function test_screenshot() {
            calculate()
            blocks.loads.initialise()
            blocks.view.rePaint()
            tryVerify(function() { return blocks.view.drawing.fAnchor[0] > 0 }, 5000, "the view is painted")
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("KragResults.png") })
            tryVerify(function() { return saved }, 5000, "KragResults.png saved")
        }
    }
}
