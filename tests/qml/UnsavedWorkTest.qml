import QtQuick 2.12
import QtQuick.Dialogs 1.3
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "components/Find.js" as Find

// The main window with a balcony page whose input the user changed: closing,
// loading a file, loading the stored defaults, resetting every page and the
// answer to an obsolete version ask first, and only then.
Item {
    id: root

    UserTestCase {
        id: test

        name: "UnsavedWork"
        when: windowShown

        property var window: null

        function stack() { return named(window.contentItem, "pageStack") }
        function toolBar() { return named(window.contentItem, "menuBar") }
        function page() { return stack().children[stack().currentIndex].item }

        // The page's dialogs are no items: they sit in its content data.
        function pageDialog(name) {
            var list = page().contentData
            for (var i = 0; i < list.length; ++i) {
                if (list[i].objectName === name)
                    return list[i]
            }
            return null
        }

        function prompt() { return pageDialog("unsavedDialog") }

        // Clicks the tool bar's button once its row has laid it out: the row
        // places the buttons anew when the page shown changes.
        function clickToolBar(name) {
            var button = named(toolBar(), name)
            tryVerify(function() { return button.visible && !isPolishScheduled(button.parent) }, 5000,
                      "the tool bar's " + name + " laid out")
            mouseClick(button)
        }

        function showLoggia() {
            toolBar().menuDrawer.currentIndex = 2
            stack().currentIndex = 2
            tryVerify(function() { return page() && page().basename === "loggia" }, 5000, "the loggia page shown")
        }

        // A user's edit: the fire protection switched on the general block.
        function edit() {
            var line = Find.item(page().generalBlock, function(c) { return c.prefix === "Erhöhter Brandwiderstand" })
            reveal(line)
            mouseClick(Find.item(line, function(c) { return c.inbetween !== undefined }))
            verify(page().unsaved, "the page counts as unsaved")
        }

        function optionsItem(text) {
            var bar = toolBar()
            var menu = null
            for (var i = 0; i < bar.contentData.length; ++i) {
                if (bar.contentData[i].objectName === "optionsMenu")
                    menu = bar.contentData[i]
            }
            mouseClick(named(bar, "optionsButton"))
            tryCompare(menu, "opened", true)
            for (i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === text) {
                    var item = menu.itemAt(i)
                    tryVerify(function() { return item.visible && item.height > 0 && item.y > 0 }, 5000,
                              "the options menu's entry " + text + " laid out")
                    waitForFrame(menu.contentItem)
                    mouseClick(item)
                }
            }
            tryCompare(menu, "opened", false)
        }

        function initTestCase() {
            AppSettings.set("AppSettings", "updateURL", "http://127.0.0.1:9/")
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            showLoggia()
            // The stored defaults are loaded once the page list is made.
            tryVerify(function() { return toolBar().lifecycle.defaultsLoaded }, 5000, "the pages' stored defaults loaded")
            verify(!page().unsaved, "the page counts as saved")
        }

        function cleanupTestCase() {
            Matomo.locked = false
        }

        function test_1_calculatingIsNoChange() {
            clickToolBar("calculateButton")
            verify(page().computed, "the page is calculated")
            verify(!page().unsaved, "the calculated page counts as saved")
            clickToolBar("loadButton")
            var load = pageDialog("fileDialogLoad")
            tryVerify(function() { return load.visible }, 5000, "the load dialog shows")
            verify(!prompt().visible, "no question about unsaved work")
            load.close()
            tryVerify(function() { return !load.visible }, 5000, "the load dialog closed")
            window.close()
            verify(!prompt().visible, "no question about unsaved work")
            verify(!window.visible, "the window closed")
            window.visible = true
            showLoggia()
        }

        // A value typed into a box and left there, without Return: closing
        // takes it as Return would, asks about it, and the save holds it.
        function test_1b_closingTakesATypedValue() {
            verify(!page().unsaved, "the page counts as saved")
            page().textFileIO.scramble = false
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000, "the window active")
            var line = page().geometryBlock.lengthChoice
            reveal(line)
            var input = Find.spinBox(line).contentItem
            mouseClick(input, input.width - 5, input.height / 2)
            tryVerify(function() { return line.spinBoxFocus }, 5000, "the box holds the keyboard focus")
            keySequence(StandardKey.SelectAll)
            "3000".split("").forEach(function(key) { keyClick(key) })
            verify(line.spinBoxFocus, "the box holds the keyboard focus")
            window.close()
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            verify(window.visible, "the window still open")
            prompt().click(StandardButton.Save)
            tryVerify(function() { return WidgetDialogs.shownFolder() !== "" }, 5000, "the save dialog shows a folder")
            var file = StandardPaths.fileUrl(StandardPaths.HomeLocation, "getippt.loggia.qxt")
            verify(WidgetDialogs.typeAndAccept("getippt"), "the file dialog took getippt")
            tryVerify(function() { return !window.visible }, 5000, "the window closed once the file is saved")
            verify(/^length1 +3000$/m.test(TestFiles.read(file)), TestFiles.read(file))
            window.visible = true
            showLoggia()
            verify(!page().unsaved, "the page counts as saved")
        }

        function test_2_closingAfterAChangeAsks() {
            edit()
            window.close()
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            verify(window.visible, "the window still open")
            verify(prompt().text.indexOf("Loggia") >= 0, prompt().text)
            prompt().click(StandardButton.Cancel)
            tryVerify(function() { return !prompt().visible }, 5000, "the question about unsaved work closed")
            verify(window.visible, "the window still open")
            verify(page().unsaved, "the page still counts as unsaved")
        }

        function test_3_loadingAfterAChangeAsks() {
            verify(page().unsaved, "the page counts as unsaved")
            clickToolBar("loadButton")
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            verify(!pageDialog("fileDialogLoad").visible, "no load dialog")
            prompt().click(StandardButton.Cancel)
            tryVerify(function() { return !prompt().visible }, 5000, "the question about unsaved work closed")
            verify(!pageDialog("fileDialogLoad").visible, "no load dialog")
        }

        // Given up for a load that the user then cancelled, the input is
        // still there and still unsaved: closing asks again.
        function test_3b_discardingForACancelledLoadKeepsTheChange() {
            verify(page().unsaved, "the page counts as unsaved")
            clickToolBar("loadButton")
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            prompt().click(StandardButton.Discard)
            var load = pageDialog("fileDialogLoad")
            tryVerify(function() { return load.visible }, 5000, "the load dialog shows")
            load.close()
            tryVerify(function() { return !load.visible }, 5000, "the load dialog closed")
            verify(page().unsaved, "the page counts as unsaved")
            verify(page().connectorSettings.fireProtection, "fire protection switched on")
            window.close()
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            verify(window.visible, "the window still open")
            prompt().click(StandardButton.Cancel)
            tryVerify(function() { return !prompt().visible }, 5000, "the question about unsaved work closed")
            verify(window.visible, "the window still open")
        }

        // The debug entry reloads every page: it asks first, and a cancel
        // keeps the page with its input.
        function test_3c_resettingAllAsksFirst() {
            AppSettings.debugMode = true
            var before = page()
            verify(before.unsaved, "the page counts as unsaved")
            optionsItem("Alles zurücksetzen")
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            prompt().click(StandardButton.Cancel)
            tryVerify(function() { return !prompt().visible }, 5000, "the question about unsaved work closed")
            compare(page(), before)
            verify(before.connectorSettings.fireProtection, "fire protection switched on")
            optionsItem("Alles zurücksetzen")
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            prompt().click(StandardButton.Discard)
            tryVerify(function() { return page() !== before }, 5000, "the page made anew")
            tryVerify(function() { return !page().unsaved }, 5000, "the new page counts as saved")
            verify(!page().connectorSettings.fireProtection, "fire protection off on the new page")
            AppSettings.debugMode = false
            edit()
        }

        // Saving first: the save dialog opens, and once the file is written the
        // defaults replace the input.
        function test_4_defaultsAfterSavingTheChange() {
            verify(page().unsaved, "the page counts as unsaved")
            var before = page()
            optionsItem("Standard laden")
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            prompt().click(StandardButton.Save)
            var save = pageDialog("fileDialogSave")
            tryVerify(function() { return save.visible }, 5000, "the save dialog shows")
            save.close()
            var url = StandardPaths.fileUrl(StandardPaths.HomeLocation, "unsaved.loggia.qxt")
            page().acceptSave(url)
            verify(TestFiles.size(url) > 0, "the file written")
            tryVerify(function() { return page() !== before }, 5000, "the page made anew with the stored defaults")
            tryVerify(function() { return !page().unsaved }, 5000, "the new page counts as saved")
            verify(!page().connectorSettings.fireProtection, "fire protection off on the new page")
        }

        function test_5_discardingCloses() {
            edit()
            window.close()
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            prompt().click(StandardButton.Discard)
            tryVerify(function() { return !window.visible }, 5000, "the window closed")
        }

        function obsoleteDialog() {
            for (var i = 0; i < window.contentData.length; ++i) {
                if (window.contentData[i].objectName === "obsoleteDialog")
                    return window.contentData[i]
            }
            return null
        }

        // The answer to an obsolete version ends the program as closing the
        // window does: it asks about the unsaved input and keeps the place.
        function test_6_theObsoleteAnswerAsksAndKeepsThePlace() {
            window.visible = true
            showLoggia()
            edit()
            window.width = 900
            window.height = 640
            window.openToCloseObsolete()
            var obsolete = obsoleteDialog()
            tryVerify(function() { return obsolete.visible }, 5000, "the message of the obsolete version shows")
            obsolete.click(StandardButton.Ok)
            tryVerify(function() { return prompt().visible }, 5000, "the question about unsaved work shows")
            verify(window.visible, "the window still open")
            prompt().click(StandardButton.Discard)
            tryVerify(function() { return !window.visible }, 5000, "the window closed")
            compare(Number(AppSettings.get("MainWindowSetting", "width", 0)), 900)
            compare(Number(AppSettings.get("MainWindowSetting", "height", 0)), 640)
        }
    }
}
