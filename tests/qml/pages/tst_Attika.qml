import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/components/dialogs"
import "qrc:/pages"
import "../components/Find.js" as Find
import ".."

// The parapet page as a user reaches it through the drawer: design loads
// typed in, calculated through the tool bar, the admissible axis distance
// read, saved, opened again and printed. Shear element, rib height 110 and
// insulation 80 mm. The grab of the computed page is saved as Attika.png in
// the working folder.
Item {
    id: root

    width: 1800
    height: 1100

    ListModel {
        id: pageList
        Component.onCompleted: {
            append({ name: "Start", sourceFile: Qt.resolvedUrl("../components/FixtureStart.qml"), section: "start" })
            append({ name: "Attika", sourceFile: "qrc:/pages/Attika.qml", section: "forces" })
        }
    }

    StackLayout {
        id: stack
        anchors.fill: parent
        anchors.topMargin: toolBar.height
        Repeater {
            model: pageList
            Loader { source: sourceFile }
        }
    }

    PageLifecycle {
        id: pageLifecycle
        pages: stack
        model: pageList
    }

    MenuBar {
        id: toolBar
        width: parent.width
        lifecycle: pageLifecycle
        menuDrawer: drawer
    }

    MenuDrawer {
        id: drawer
        height: root.height - toolBar.height
        pages: stack
        model: pageList
    }

    UserTestCase {
        name: "Attika"
        when: windowShown

        property var file: StandardPaths.workingDirUrl("tst_Attika.attic")
        property var pdf: StandardPaths.workingDirUrl("tst_Attika.pdf")

        function toolBarItem(name) {
            return named(toolBar, name)
        }

        function page() {
            return toolBar.currentPage
        }

        function refreshed() {
            toolBar.refresh()
            waitForRendering(toolBar)
        }

        function initTestCase() {
            Matomo.locked = true
            mouseClick(toolBarItem("menuButton"))
            tryCompare(drawer, "position", 1)
            var entry = Find.item(drawer.contentItem, function(child) {
                return child.text === "Attika" && child.clicked !== undefined
            })
            verify(entry !== null, "the parapet's entry found")
            mouseClick(entry)
            tryVerify(function() { return page() && page().basename === "attika" }, 5000, "the parapet page shown")
            tryCompare(drawer, "position", 0)
        }

        // Design loads, the line moment alone, on the shear element.
        function init() {
            ConsoleLog.clear()
            var p = page()
            p.errorMessage.close()
            tryVerify(function() { return !p.errorMessage.visible }, 5000, "the error message closed")
            regainFocus()
            p.connectorSettings.fireProtection = false
            p.attikaData.connectorType = "H_UR"
            p.attikaData.useDesignLoads = true
            for (var i = 0; i < 3; ++i)
                p.attikaData.setDesignLoad(i, 0)
            p.loadBlock.initialise()
            p.computed = false
            compare(p.connectorSettings.profileDist, 110)
            compare(p.connectorSettings.thickness, 80)
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
            TestFiles.remove(file)
            TestFiles.remove(pdf)
        }

        // A message of its own window leaves the page's window without a
        // focus item on the offscreen platform, where no window manager hands
        // the focus back; the window takes it again.
        function regainFocus() {
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() {
                window.contentItem.forceActiveFocus()
                return window.activeFocusItem !== null
            }, 5000, "an item of the window holds the keyboard focus")
        }

        function typeMoment(text) {
            typeLoad(page().loadBlock.loadBox("design", "moment", 0), text)
        }

        function typeLoad(line, text) {
            reveal(line)
            var input = Find.spinBox(line).contentItem
            // The first click after the drawer closed may still meet its overlay.
            tryVerify(function() {
                mouseClick(input, input.width - 5, input.height / 2)
                return line.spinBoxFocus
            }, 5000, "the load's box holds the keyboard focus")
            keySequence(StandardKey.SelectAll)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function calculate() {
            refreshed()
            verify(toolBarItem("calculateButton").visible, "the calculate button shows")
            mouseClick(toolBarItem("calculateButton"))
        }

        function axisLabel() {
            return Find.item(page().viewBlock, function(child) { return child.objectName === "axisLabel" }).text
        }

        function save(item, name) {
            var saved = false
            item.grabToImage(function(result) { saved = result.saveToFile(name) })
            tryVerify(function() { return saved }, 5000, name)
        }

        function test_defaults() {
            var p = page()
            compare(p.name, "Attika")
            compare(p.fileExtension, ".attic.qxt")
            compare([p.attikaData.plateThickness, p.attikaData.attikaThickness], [200, 160])
            compare(p.connectorSettings.height, 160)
            compare(p.pdfReport, p.attikaReport)
        }

        function test_zeroLoadsSayThereIsNothingToDesign() {
            typeMoment("0")
            calculate()
            verify(!page().computed, "the page not calculated")
            tryVerify(function() { return page().errorMessage.visible }, 5000, "the error message shows")
            compare(page().errorMessage.message, "Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.")
            compare(axisLabel(), "Achsabstand")
        }

        // 1000 / 0.40361 rounds to 2478 while the analysis truncates.
        function test_theAdmissibleAxisDistance() {
            typeMoment("3")
            verify(!page().computed, "the page not calculated")
            calculate()
            verify(page().computed, "the page is calculated")
            var results = page().results
            compare(results.axisDistInfo.value, "2478")
            compare(results.anchorForceInfo.value, "37.54")
            compare(axisLabel(), "Achsabstand &le; 2478&nbsp;mm")
            compare(page().sketchBlock.connector, results.connector)
            verify(page().sketchBlock.sketch !== "", "the sketch named")
            refreshed()
            save(root, "Attika.png")
            compare(page().attikaData.analyse(), 2477)
        }

        function test_aDistanceBelowTheElementLength_data() {
            return [
                { tag: "without fire protection", fire: false, computed: true },
                { tag: "with fire protection", fire: true, computed: false }
            ]
        }

        function test_aDistanceBelowTheElementLength(row) {
            page().connectorSettings.fireProtection = row.fire
            typeMoment("60")
            calculate()
            compare(page().minimumDistance(), row.fire ? 130 : 100)
            compare(page().computed, row.computed)
            compare(page().errorMessage.visible, !row.computed)
            if (!row.computed)
                compare(page().errorMessage.message, "Für diese Belastung ist der ermittelte Achsabstand zu klein.")
        }

        // A computed file opens computed with its result, also over a page
        // computed before; the axis distance follows from the stored capacity.
        function test_aSavedResultOpensAgain() {
            var p = page()
            typeMoment("3")
            calculate()
            verify(p.computed, "the page is calculated")
            p.acceptSave(file)
            verify(!p.errorMessage.visible, "no error message after the save")
            typeMoment("5")
            calculate()
            verify(p.computed, "the page is calculated anew")
            verify(p.results.axisDist !== 2478, "the new moment moves the axis distance")
            p.acceptLoad(file)
            verify(!p.errorMessage.visible, "no error message after the load")
            verify(p.computed, "the loaded page shows its calculation")
            compare(p.results.axisDist, 2478)
            compare(p.loadBlock.loadBox("design", "moment", 0).value, 3)
            typeMoment("4")
            verify(!p.computed, "the edited page not calculated")
            p.acceptLoad(file)
            verify(p.computed, "the reloaded page shows its calculation")
            compare(p.results.axisDist, 2478)
            compare(axisLabel(), "Achsabstand &le; 2478&nbsp;mm")
        }

        // Stored defaults are inputs only: the page opens them not computed.
        function test_defaultsAreInputsOnly() {
            var p = page()
            typeMoment("3")
            calculate()
            verify(p.computed, "the page is calculated")
            p.saveDefaults()
            verify(!p.errorMessage.visible, "no error message after saving the defaults")
            typeMoment("5")
            verify(p.loadDefaults(), "the defaults loaded")
            verify(!p.computed, "the defaults open not calculated")
            compare(p.loadBlock.loadBox("design", "moment", 0).value, 3)
            compare(axisLabel(), "Achsabstand")
        }

        // The second version needs a thicker slab: the thickness moves with the
        // box, and the sketch, the file and the report take what the box shows.
        function test_typeChangeMovesTheSlabThickness() {
            var p = page()
            var line = p.connectionBlock.thickChoice
            reveal(p.connectionBlock.rvChoice)
            choose(Find.comboBox(p.connectionBlock.rvChoice), 1)
            compare(p.attikaData.connectorType, p.attikaData.shearBase + "_" + p.attikaData.version2)
            compare(line.minimum, 250)
            compare(line.value, 250)
            compare(p.attikaData.plateThickness, 250)
            compare(p.viewBlock.plateInput.value, 250)
            typeMoment("3")
            calculate()
            verify(p.computed, "the page is calculated")
            verify(p.report(pdf), "the report printed")
            verify(/hp=250mm/.test(TestFiles.pdfText(pdf).replace(/\s+/g, "")), TestFiles.pdfText(pdf))
            p.acceptSave(file)
            p.attikaData.connectorType = "H_UR"
            p.attikaData.plateThickness = 200
            p.acceptLoad(file)
            compare(p.attikaData.plateThickness, 250)
            p.attikaData.connectorType = "H_UR"
            p.attikaData.plateThickness = 200
        }

        // A tiny moment admits an axis distance of kilometres: its label still
        // keeps to the front view it dimensions.
        function test_aHugeAxisDistanceFitsItsDrawing() {
            typeMoment("0.01")
            calculate()
            verify(page().computed, "the page is calculated")
            verify(page().results.axisDist > 100000, page().results.axisDist)
            var label = Find.item(page().viewBlock, function(child) { return child.objectName === "axisLabel" })
            var span = page().viewBlock.drawing.frontViewSpan
            waitForRendering(label)
            verify(label.text.indexOf(String(page().results.axisDist)) >= 0, label.text)
            verify(label.x >= span[0] && label.x + label.width <= span[1], label.x + " " + label.width)
            verify(label.contentWidth <= label.width, label.contentWidth + " > " + label.width)
        }

        function test_printing() {
            typeMoment("3")
            calculate()
            verify(page().report(pdf), "the report printed")
            verify(TestFiles.pdfPages(pdf) >= 1, "the report has a page")
        }

        // The report's admissible axis distance is the one the page shows,
        // whether the anchoring (the full bar force) or the stress governs.
        function test_theReportPrintsThePagesAxisDistance_data() {
            return [
                { tag: "anchor governs", moment: "3", qy: "0", qx: "0", anchorGoverns: true },
                { tag: "stress governs", moment: "3", qy: "4", qx: "7", anchorGoverns: false }
            ]
        }

        function test_theReportPrintsThePagesAxisDistance(row) {
            var load = page().loadBlock
            typeLoad(load.loadBox("design", "moment", 0), row.moment)
            typeLoad(load.loadBox("design", "force", 0), row.qy)
            typeLoad(load.loadBox("design", "force", 1), row.qx)
            calculate()
            verify(page().computed, "the page is calculated")
            var results = page().results
            compare(results.anchorForceInfo.value === "37.54", row.anchorGoverns, results.anchorForceInfo.value)
            verify(page().report(pdf), "the report printed")
            var text = TestFiles.pdfText(pdf).replace(/\s+/g, " ")
            var printed = /\u2113 ?max = (\d+) mm/.exec(text)
            verify(printed !== null, text)
            compare(printed[1], results.axisDistInfo.value)
        }
    }
}
