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

// The bracket page as a user reaches it through the drawer: entering loads,
// calculating through the tool bar, choosing a configuration, saving,
// opening and printing. Rib height 110 and insulation 80 mm. The grab of the
// computed page is saved as Konsole.png in the working folder.
Item {
    id: root

    width: 1800
    height: 1100

    ListModel {
        id: pageList
        Component.onCompleted: {
            append({ name: "Start", sourceFile: Qt.resolvedUrl("../components/FixtureStart.qml"), section: "start" })
            append({ name: "Schnittkrafteingabe 3D", sourceFile: "qrc:/pages/Konsole.qml", section: "forces" })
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
        name: "Konsole"
        when: windowShown

        property var file: StandardPaths.workingDirUrl("tst_Konsole.console")
        property var pdf: StandardPaths.workingDirUrl("tst_Konsole.pdf")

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
                return child.text === "Schnittkrafteingabe 3D" && child.clicked !== undefined
            })
            verify(entry !== null, "the bracket's entry found")
            mouseClick(entry)
            tryVerify(function() { return page() && page().basename === "konsole" }, 5000, "the bracket page shown")
            // Its overlay takes clicks until the drawer is gone.
            tryCompare(drawer, "visible", false)
            waitForFrame(stack)
        }

        function init() {
            ConsoleLog.clear()
            var p = page()
            p.konsoleData.useDesignLoads = true
            for (var dir = 0; dir < 3; ++dir) {
                p.konsoleData.setDesignForce(dir, 0)
                p.konsoleData.setDesignMoment(dir, 0)
            }
            p.konsoleData.height = 1200
            p.loadBlock.initialise()
            verify(!p.computed, "the page not calculated")
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
            TestFiles.remove(file)
            TestFiles.remove(pdf)
        }

        function designMz(text) {
            typeInto(page().loadBlock.loadBox("design", "moment", 2), text)
        }

        function calculate() {
            refreshed()
            verify(toolBarItem("calculateButton").visible, "the calculate button shows")
            mouseClick(toolBarItem("calculateButton"))
        }

        function calculateAt2500() {
            typeInto(page().geometryBlock.heightChoice, "2500")
            compare(page().konsoleData.height, 2500)
            designMz("10")
            calculate()
            verify(page().computed, "the page is calculated")
        }

        // Last: the error dialogs are windows of their own, which keep the keys.
        function test_z_aLoadNoConfigurationCarries() {
            designMz("1000")
            calculate()
            verify(!page().computed, "the page not calculated")
            tryVerify(function() { return page().errorMessage.visible }, 5000, "the error message shows")
            compare(page().errorMessage.message, "Es konnte kein Korb für diese Belastung gefunden werden.")
        }

        function test_zz_aCalculationWithoutLoadSaysThereIsNothingToDesign() {
            page().errorMessage.close()
            tryVerify(function() { return !page().errorMessage.visible }, 5000, "the error message closed")
            calculate()
            verify(!page().computed, "the page not calculated")
            compare(page().results.model.count, 0)
            tryVerify(function() { return page().errorMessage.visible }, 5000, "the error message shows")
            compare(page().errorMessage.message, "Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.")
            page().errorMessage.close()
        }

        function test_aCalculationPreselectsTheMostUtilisedPair() {
            calculateAt2500()
            var results = page().results
            compare(results.model.count, 35)
            compare(results.which, 9)
            var chosen = results.exportConnector()
            compare(chosen.multiplicity, 2)
            compare(chosen.ribs, 1)
            compare(page().sketchBlock.connector, chosen)
            verify(page().sketchBlock.sketch !== "", "the sketch named")
            refreshed()
            verify(toolBarItem("reportButton").visible, "the report button shows")
            tryCompare(page().viewBlock, "boundaryGap", 15)
        }

        function test_anInputChangeEmptiesTheList() {
            calculateAt2500()
            designMz("11")
            verify(!page().computed, "the page not calculated")
            compare(page().results.model.count, 0)
            compare(page().results.which, -1)
            tryCompare(page().viewBlock, "boundaryGap", 0)
        }

        function test_aSavedComputedCaseOpensComputed() {
            calculateAt2500()
            var results = page().results
            var box = Find.comboBox(results.connectorChoice)
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the connector choice's list opened")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !box.popup.opened }, 5000, "the connector choice's list closed")
            compare(results.which, 11)
            var labels = []
            for (var i = 0; i < results.model.count; ++i)
                labels.push(results.model.show(i, "pos+prefix+label+postfix+capacity"))
            page().acceptSave(file)
            verify(TestFiles.size(file) > 0, "the file written")

            designMz("3")
            verify(!page().computed, "the loaded page not calculated before")
            page().acceptLoad(file)
            verify(!page().errorMessage.visible, "no error message")
            verify(page().computed, "the page is calculated")
            compare(page().konsoleData.height, 2500)
            compare(Number(Find.spinBox(page().loadBlock.loadBox("design", "moment", 2)).contentItem.text
                           .replace(",", ".")), 10)
            compare(results.model.count, 35)
            var reopened = []
            for (i = 0; i < results.model.count; ++i)
                reopened.push(results.model.show(i, "pos+prefix+label+postfix+capacity"))
            compare(reopened, labels)
            compare(results.which, 11)
            compare(page().sketchBlock.connector, results.exportConnector())

            verify(page().readTextFile(file, false), "the page read its file")
            verify(!page().computed, "the read page not calculated")
            compare(results.model.count, 0)
            compare(page().konsoleData.height, 2500)
        }

        function test_printingTheComputedCase() {
            calculateAt2500()
            verify(page().report(pdf), "the report printed")
            verify(TestFiles.pdfPages(pdf) >= 1, "the report has a page")
            // The project block, read column by column: its labels, then its values.
            var text = TestFiles.pdfText(pdf).replace(/\s+/g, " ")
            var block = text.substring(text.indexOf("Bemessung:"), text.indexOf("Allgemeine Angaben"))
            verify(block.indexOf("Schnittkrafteingabe 3D") >= 0, text)
        }

        function test_y_screenshotOfTheComputedPage() {
            typeInto(page().geometryBlock.heightChoice, "1200")
            designMz("10")
            calculate()
            verify(page().computed, "the page is calculated")
            var saved = false
            page().viewBlock.rePaint()
            waitForRendering(page())
            root.grabToImage(function(result) { saved = result.saveToFile("Konsole.png") })
            tryVerify(function() { return saved }, 5000, "Konsole.png saved")
        }
    }
}
