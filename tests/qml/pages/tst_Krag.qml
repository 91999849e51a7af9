import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The line-load page reached through the main window's drawer and driven as
// a user drives it: design loads typed in, calculated through the tool bar,
// a connector chosen, saved, reopened and printed. The grab of the computed
// page is saved as Krag.png in the working folder.
Item {
    id: root

    UserTestCase {
        name: "Krag"
        when: windowShown

        readonly property int homeLocation: 8
        property var window: null
        property var page: null

        function toolBarItem(name) {
            return named(window.contentItem, name)
        }

        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            mouseClick(toolBarItem("menuButton"))
            var drawer = toolBarItem("menuBar").menuDrawer
            tryCompare(drawer, "position", 1, 5000)
            var list = named(window.overlay, "pageList")
            var entry = null
            for (var i = 0; i < list.count; ++i) {
                var item = list.itemAtIndex(i)
                if (item && item.text === "Schnittkrafteingabe")
                    entry = item
            }
            verify(entry !== null, "the line-load entry found")
            mouseClick(entry)
            tryCompare(drawer, "position", 0, 5000)
            // Its overlay takes clicks until the drawer is gone.
            tryCompare(drawer, "visible", false, 5000)
            compare(toolBarItem("pageTitle").text, "Schnittkrafteingabe")
            var stack = named(window.contentItem, "pageStack")
            page = Find.item(stack, function(child) { return child.basename === "krag" })
            verify(page !== null, "the page made")
        }

        function cleanupTestCase() {
            window.destroy()
        }

        function init() {
            ConsoleLog.clear()
            page.kragData.bent = false
            page.kragData.width = 1000
            page.kragData.plateThickness = 160
            page.kragData.useDesignLoads = true
            page.computed = false
            page.dataChanged()
            // A message shown before took the focus to a window of its own.
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000, "the window active")
        }

        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        function pageDialog(name) {
            for (var i = 0; i < page.contentData.length; ++i) {
                if (page.contentData[i].objectName === name)
                    return page.contentData[i]
            }
            return null
        }

        function url(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        function designLoads(shear, moment) {
            typeInto(page.loadBlock.loadBox("design", "force", 0), local(shear, 2))
            typeInto(page.loadBlock.loadBox("design", "moment", 0), local(moment, 2))
        }

        function calculate() {
            var button = toolBarItem("calculateButton")
            verify(button.visible, "the button shows")
            mouseClick(button)
        }

        function local(value, decimals) {
            return Number(value).toLocaleString(Qt.locale(), "f", decimals)
        }

        function test_1_aCalculationListsTheConnectorsAndShowsTheFirst() {
            designLoads(25.2, 18.9)
            compare(page.kragData.getDesignLoad(0), 25.2)
            calculate()
            verify(page.computed, "the page is calculated")
            verify(page.kragData.computed, "the case is calculated")
            verify(page.results.model.count > 2, "more than two connectors found")
            compare(page.results.connectorChoice.currentIndex, 0)
            var connector = page.results.model.get(0)
            compare(page.results.anchorForceInfo.value, local(connector.extra[Connector.REINFORCEMENT_FORCE], 2))
            compare(page.results.reinforcementInfo.value, local(connector.extra[Connector.REINFORCEMENT_AREA], 2))
            compare(page.results.elevationInfo.value, local(connector.extra[Connector.ELEVATION], 0))
            verify(page.sketchBlock.sketch.length > 0, "the sketch named")
            tryCompare(page.sketchBlock.image, "status", Image.Ready)
            verify(!toolBarItem("calculateButton").visible, "no calculate button once calculated")
        }

        // Any input change makes the results invalid.
        function test_2_anInputChangeClearsTheResults() {
            designLoads(25.2, 18.9)
            calculate()
            verify(page.computed, "the page is calculated")
            typeInto(page.geometryBlock.widthChoice, "1200")
            compare(page.kragData.width, 1200)
            verify(!page.computed, "the edited page not calculated")
            verify(!page.kragData.computed, "the edited case not calculated")
        }

        function test_3_outcomesWithoutConnectors_data() {
            return [
                { tag: "bent with a negative moment", bent: true, width: 1000, shear: -20, moment: 0,
                  message: "Kragplattenanschlüsse mit aufgebogenem Untergurt können keine negativen Momente übertragen." },
                { tag: "more ribs than the width holds", bent: false, width: 100, shear: 0, moment: 100,
                  message: "Es konnten für diese Belastung keine Kragplattenanschlüsse gefunden werden." },
                { tag: "no load", bent: false, width: 1000, shear: 0, moment: 0,
                  message: "Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last." }
            ]
        }

        function test_3_outcomesWithoutConnectors(data) {
            page.kragData.width = data.width
            page.kragData.bent = data.bent
            designLoads(data.shear, data.moment)
            page.errorMessage.message = ""
            calculate()
            verify(!page.computed, "the page not calculated")
            compare(page.errorMessage.message, data.message)
            compare(page.errorMessage.visible, data.message !== "")
            page.errorMessage.close()
            tryVerify(function() { return !page.errorMessage.visible }, 5000, "the error message closed")
        }

        // A bent chord keeps the negative moment typed for it: the
        // calculation, not the box, says that such a chord cannot carry it.
        function test_3_aBentChordKeepsTheTypedMoment() {
            page.kragData.useDesignLoads = false
            var box = page.loadBlock.loadBox("dead", "moment", 0)
            tryVerify(function() { return box.visible }, 5000, "the dead load's moment box shows")
            reveal(box)
            // The first click after the loads changed their group may go astray.
            var input = Find.spinBox(box).contentItem
            tryVerify(function() {
                mouseClick(input, input.width - 5, input.height / 2)
                return box.spinBoxFocus
            }, 5000, "the dead load's moment box holds the keyboard focus")
            keySequence(StandardKey.SelectAll)
            var typed = local(-20, 2)
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            keyClick(Qt.Key_Return)
            compare(page.kragData.getDeadLoad(1), -20)
            var bent = Find.item(page.connectionBlock, function(c) { return c.prefix === "Druckgurt aufgebogen" })
            reveal(bent)
            mouseClick(Find.item(bent, function(c) { return c.inbetween !== undefined }))
            verify(page.kragData.bent, "the connector bent")
            compare(page.kragData.getDeadLoad(1), -20)
            compare(box.value, -20)
            page.errorMessage.message = ""
            calculate()
            verify(!page.computed, "the page not calculated")
            compare(page.errorMessage.message,
                    "Kragplattenanschlüsse mit aufgebogenem Untergurt können keine negativen Momente übertragen.")
            compare(page.kragData.getDeadLoad(1), -20)
            page.errorMessage.close()
            tryVerify(function() { return !page.errorMessage.visible }, 5000, "the error message closed")
            page.kragData.setDeadLoad(1, 0)
            page.loadBlock.initialise()
        }

        // The shear type carries no moment: its boxes are off and zero.
        function test_4_theShearTypeTakesNoMoment() {
            designLoads(20, 15)
            page.connectorSettings.type = "H"
            verify(!page.loadBlock.loadBox("design", "moment", 0).enabled, "the design moment disabled")
            compare(page.kragData.getDesignLoad(1), 0)
            verify(page.viewBlock.isShearType, "the view shows the shear type")
            page.connectorSettings.type = "D"
            compare(page.kragData.getDesignLoad(1), 15)
        }

        // A file saved computed opens computed with its chosen row, whatever
        // the page showed before.
        function test_5_aComputedCaseReopensWithItsChoice() {
            var file = url("tst_Krag.cantilever.qxt")
            designLoads(25.2, 18.9)
            calculate()
            page.results.connectorChoice.currentIndex = 2
            page.results.update()
            var force = page.results.anchorForceInfo.value
            page.acceptSave(file)
            typeInto(page.geometryBlock.widthChoice, "1400")
            verify(!page.computed, "the page not calculated")
            page.acceptLoad(file)
            verify(page.computed, "the page is calculated")
            compare(page.kragData.width, 1000)
            compare(page.results.connectorChoice.currentIndex, 2)
            compare(page.kragData.selected, 2)
            compare(page.results.anchorForceInfo.value, force)
            compare(page.loadBlock.loadBox("design", "moment", 0).value, 18.9)
            page.acceptLoad(file)
            verify(page.computed, "the page is calculated")
            compare(page.results.connectorChoice.currentIndex, 2)
        }

        function test_6_printingWritesTheChosenConnector() {
            designLoads(25.2, 18.9)
            calculate()
            tryVerify(function() { return TestFiles.picture(page.viewBlock.exporter.image()).inked > 1000 }, 5000,
                      "the view's image exported")
            var file = url("tst_Krag.pdf")
            verify(page.report(file), "the report printed")
            verify(TestFiles.pdfPages(file) >= 1, "the report has a page")
            var designation = ConnectorName.create(page.results.exportConnector())
            var text = TestFiles.pdfText(file)
            verify(text.indexOf(designation) >= 0, designation)
        }

        // Texts from a file never turn into markup: a connector name with an
        // image of a server on the loopback address or a bold tag in the
        // file's result gives way to the result the calculation of the file
        // finds, the chosen row and the list that opens show plain texts, and
        // the image is never fetched.
        function test_8_fileTextsShowAsTheyStand_data() {
            var image = ManifestServer.serve("{}")
            var marker = image.replace("/manifest.json", "/marker")
            return [
                { tag: "image and bold", text: "<img src='" + image + "'><b>FETT</b>", marker: marker },
                { tag: "link", text: "<a href='http://127.0.0.1:1/'>Link</a>", marker: marker },
                { tag: "entity", text: "&lt;b&gt; &amp;", marker: marker },
                { tag: "font", text: "<font color='red'>rot</font>", marker: marker }
            ]
        }

        function test_8_fileTextsShowAsTheyStand(data) {
            var file = url("tst_Krag.markup.qxt")
            designLoads(25.2, 18.9)
            calculate()
            page.textFileIO.scramble = false
            page.acceptSave(file)
            var saved = TestFiles.read(file)
            var marked = saved.replace(/\{ "ZEB" "[^"]*" \}/, "{ \"ZEB\" \"" + data.text + "\" }")
            verify(marked !== saved, "the file holds a connector name")
            verify(TestFiles.write(file, marked), "the marked file written")
            var requests = ManifestServer.requestCount()
            page.acceptLoad(file)
            verify(page.computed, "the page is calculated")
            // The load says that the file's results gave way to the fresh
            // ones; closed as a user closes it, it keeps no keys from the
            // next test.
            var message = pageDialog("adjustmentsMessage")
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            message.click(StandardButton.Ok)
            verify(!message.visible, "no message")
            var choice = page.results.connectorChoice
            choice.currentIndex = 0
            var shown = Find.item(choice, function(child) { return child.text === choice.displayText })
            verify(shown !== null, "the shown entry found")
            compare(shown.textFormat, Text.PlainText)
            verify(choice.displayText.indexOf(data.text) < 0, choice.displayText)
            var box = Find.comboBox(choice)
            box.popup.open()
            tryVerify(function() { return box.popup.opened }, 5000, "the choice's list opened")
            function entryWith(text) {
                return Find.item(box.popup.contentItem, function(child) {
                    return child.text !== undefined && child.textFormat !== undefined && child.text.indexOf(text) >= 0
                })
            }
            var entry = entryWith("Pos. 1:")
            verify(entry !== null, "the entry found")
            compare(entry.textFormat, Text.PlainText)
            compare(entryWith(data.text), null)
            box.popup.close()
            // A fetch of the image would start while the texts are laid out;
            // a request of our own sent after that arrives after it.
            waitForRendering(page)
            var marker = new XMLHttpRequest()
            marker.open("GET", data.marker)
            marker.send()
            tryVerify(function() { return marker.readyState === XMLHttpRequest.DONE }, 5000,
                      "the marker request answered")
            compare(ManifestServer.requestPaths(requests), ["/marker"])
            page.textFileIO.scramble = Qt.binding(function() { return AppSettings.io.scramble })
        }

        // Permanent and live loads typed as a user types them: a live moment
        // against the permanent one is left out, 1.35 x 20 = 27 kNm/m (not
        // 27 - 1.5 x 10 = 12), while a shear force of one sign takes both,
        // 1.35 x 30 + 1.5 x 15 = 63 kN/m. The report prints the design values.
        function test_9_aLiveMomentAgainstThePermanentOneIsLeftOut_data() {
            return [
                { tag: "moment alone", deadShear: 0, liveShear: 0, shear: 0 },
                { tag: "with a shear force", deadShear: 30, liveShear: 15, shear: 63 }
            ]
        }

        function test_9_aLiveMomentAgainstThePermanentOneIsLeftOut(data) {
            reveal(page.loadBlock.designLoadsCheck)
            mouseClick(Find.checkBox(page.loadBlock.designLoadsCheck))
            verify(!page.kragData.useDesignLoads, "design loads switched off")
            tryVerify(function() { return page.loadBlock.loadBox("dead", "moment", 0).visible }, 5000,
                      "the dead load's moment box shows")
            waitForRendering(page)
            var typed = [
                { box: page.loadBlock.loadBox("dead", "moment", 0), value: 20 },
                { box: page.loadBlock.loadBox("live", "moment", 0), value: -10 },
                { box: page.loadBlock.loadBox("dead", "force", 0), value: data.deadShear },
                { box: page.loadBlock.loadBox("live", "force", 0), value: data.liveShear }
            ]
            for (var i = 0; i < typed.length; ++i) {
                typeInto(typed[i].box, local(typed[i].value, 2))
                compare(typed[i].box.value, typed[i].value)
            }
            calculate()
            verify(page.computed, "the page is calculated")
            var connector = page.results.model.get(0)
            fuzzyCompare(connector.moments[Connector.Z], 27, 1e-9)
            fuzzyCompare(connector.forces[Connector.Y], data.shear, 1e-9)
            tryVerify(function() { return TestFiles.picture(page.viewBlock.exporter.image()).inked > 1000 }, 5000,
                      "the view's image exported")
            var file = url("tst_Krag.characteristic.pdf")
            verify(page.report(file), "the report printed")
            var text = TestFiles.pdfText(file)
            verify(text.indexOf("27.00") >= 0, text)
            verify(text.indexOf("12.00") < 0, text)
            if (data.shear !== 0)
                verify(text.indexOf("63.00") >= 0, text)
            TestFiles.remove(file)
            for (var index = 0; index < 2; ++index) {
                page.kragData.setDeadLoad(index, 0)
                page.kragData.setLiveLoad(index, 0)
            }
            page.loadBlock.initialise()
        }

        // Permanent and live moments typed as a user types them, with the
        // design loads switched off.
        function typeCharacteristicMoments(dead, live) {
            reveal(page.loadBlock.designLoadsCheck)
            mouseClick(Find.checkBox(page.loadBlock.designLoadsCheck))
            verify(!page.kragData.useDesignLoads, "design loads switched off")
            tryVerify(function() { return page.loadBlock.loadBox("dead", "moment", 0).visible }, 5000,
                      "the dead load's moment box shows")
            waitForRendering(page)
            var typed = [
                { box: page.loadBlock.loadBox("dead", "moment", 0), value: dead },
                { box: page.loadBlock.loadBox("live", "moment", 0), value: live }
            ]
            for (var i = 0; i < typed.length; ++i) {
                typeInto(typed[i].box, local(typed[i].value, 2))
                compare(typed[i].box.value, typed[i].value)
            }
        }

        function clearCharacteristicLoads() {
            for (var index = 0; index < 2; ++index) {
                page.kragData.setDeadLoad(index, 0)
                page.kragData.setLiveLoad(index, 0)
            }
            page.loadBlock.initialise()
        }

        // A bent-up lower chord holds in no design situation where the
        // moment turns negative: 12 and -12 kNm/m reach 0.80 x 12 - 1.5 x 12
        // = -8.4 with the live load, -5 and 10 reach 1.35 x -5 = -6.75
        // without it, although the moments designed for are 16.2 and 11.
        function test_9_bBentChordRefusesAMomentThatReverses_data() {
            return [
                { tag: "with the live load", dead: 12, live: -12,
                  reversal: "Mit der Nutzlast kehrt sich das Moment um: M_Ed = " + local(-8.4, 2) + "\u00a0kNm/m." },
                { tag: "without the live load", dead: -5, live: 10,
                  reversal: "Ohne Nutzlast kehrt sich das Moment um: M_Ed = " + local(-6.75, 2) + "\u00a0kNm/m." }
            ]
        }

        function test_9_bBentChordRefusesAMomentThatReverses(data) {
            typeCharacteristicMoments(data.dead, data.live)
            var bent = Find.item(page.connectionBlock, function(c) { return c.prefix === "Druckgurt aufgebogen" })
            reveal(bent)
            mouseClick(Find.item(bent, function(c) { return c.inbetween !== undefined }))
            verify(page.kragData.bent, "the connector bent")
            page.errorMessage.message = ""
            calculate()
            verify(!page.computed, "the page not calculated")
            compare(page.errorMessage.message,
                    "Kragplattenanschlüsse mit aufgebogenem Untergurt können keine negativen Momente übertragen. "
                    + data.reversal)
            page.errorMessage.close()
            tryVerify(function() { return !page.errorMessage.visible }, 5000, "the error message closed")
            clearCharacteristicLoads()
        }

        // A straight chord takes 12 and -12 kNm/m: designed for 1.35 x 12 =
        // 16.2 kNm/m, and the report's loads block names the other end,
        // 0.80 x 12 - 1.5 x 12 = -8.4 kNm/m, with its factors.
        function test_9_cTheReportNamesTheOtherEnd() {
            typeCharacteristicMoments(12, -12)
            verify(!page.kragData.bent, "the connector straight")
            calculate()
            verify(page.computed, "the page is calculated")
            fuzzyCompare(page.results.model.get(0).moments[Connector.Z], 16.2, 1e-9)
            tryVerify(function() { return TestFiles.picture(page.viewBlock.exporter.image()).inked > 1000 }, 5000,
                      "the view's image exported")
            var file = url("tst_Krag.otherEnd.pdf")
            verify(page.report(file), "the report printed")
            var text = TestFiles.pdfText(file).replace(/\s+/g, " ")
            verify(/MEd = 16\.20 kNm\/m/.test(text), text)
            verify(/Mit γ ?G = 0\.80 und voller Nutzlast: MEd = -8\.40 kNm\/m\./.test(text), text)
            TestFiles.remove(file)
            clearCharacteristicLoads()
        }

        function test_7_screenshot() {
            designLoads(25.2, 18.9)
            calculate()
            tryVerify(function() { return page.viewBlock.painted }, 5000, "the view painted")
            var saved = false
            page.grabToImage(function(result) { saved = result.saveToFile("Krag.png") })
            tryVerify(function() { return saved }, 5000, "Krag.png saved")
        }
    }
}
