import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/data"
import "../components/Find.js" as Find
import ".."

// The settings page inside the main window, driven as a user drives it: from
// the drawer's entry, typing into the fields, clicking boxes and links. The
// debug access code is a test value in the settings store; the update server
// is a loopback server. Grabs of the page, normal and in debug mode with the
// data column, are saved in the working folder for the developer to look at.
Item {
    id: root

    UserTestCase {
        id: test

        name: "SettingsPage"
        when: windowShown

        // Seven capitals and five blanks, like the edition's code.
        readonly property string accessCode: "QXTESTS     "
        property var window: null
        property var page: null

        SignalSpy {
            id: connectedSpy
            signalName: "connectedChanged"
        }

        function toolBarItem(name) { return named(window.contentItem, name) }

        function save(shown, file) {
            var saved = false
            shown.grabToImage(function(result) { saved = result.saveToFile(file) })
            tryVerify(function() { return saved }, 5000, file)
        }

        function manifest(latest) {
            var entry = { latest: latest, min: "2.0.0", download: "https://dl.example/quarix",
                          changes: { "3.0.0": { de: "Erste Fassung" } } }
            var document = {}
            document[AppSettings.appPlatform()] = entry
            return JSON.stringify(document)
        }

        function setAccessCode() {
            AppSettings.set("AppSettings", "debugAccessCode", accessCode)
        }

        function initTestCase() {
            setAccessCode()
            AppSettings.set("AppSettings", "updateURL", ManifestServer.serve(manifest("3.0.0")))
            // The window's update check gives up after an hour, not after the
            // 15 s that a starved test may take for its server's answer.
            AppSettings.set("AppSettings", "updateTimeout", 3600000)
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            updateCheckEnded(window.updater)
            mouseClick(toolBarItem("menuButton"))
            var drawer = toolBarItem("menuBar").menuDrawer
            tryCompare(drawer, "position", 1, 5000)
            mouseClick(named(window.overlay, "settingsEntry"))
            tryCompare(drawer, "position", 0, 5000)
            compare(toolBarItem("pageTitle").text, "Einstellungen")
            page = toolBarItem("menuBar").getCurrentPage()
            verify(page.visible, "the settings page shows")
        }

        function cleanupTestCase() {
            Matomo.locked = false
        }

        // Scrolls the settings column until item shows, as the user does with
        // its scroll bar; first the columns place what was just shown.
        function revealPlaced(item) {
            var placing = [named(page, "columns"), named(page, "settings"), named(page, "data")]
            tryVerify(function() { return placing.every(function(item) { return !isPolishScheduled(item) }) }, 5000,
                      "the settings page's columns placed")
            reveal(item)
            return item
        }

        // A dialog of its own window leaves the main window without a focus
        // item on the offscreen platform, where no window manager hands the
        // focus back; the main window takes it again before each typing.
        function regainFocus() {
            window.requestActivate()
            tryVerify(function() {
                window.contentItem.forceActiveFocus()
                return window.activeFocusItem !== null
            }, 5000, "an item of the window holds the keyboard focus")
        }

        function field(line) {
            return Find.textInput(line)
        }

        // Replaces what a text field of the page holds by typing.
        function typeIntoField(input, text) {
            revealPlaced(input)
            regainFocus()
            typeText(input, text)
        }

        function typeCompany(text) {
            typeIntoField(field(named(page, "user_company")), text)
            keyClick(Qt.Key_Tab)
        }

        // A press soon after the last one counts as a double click unless the
        // mouse moved away in between, as a user's mouse does; a second click
        // on the same item waits until it is a click of its own.
        property var lastClicked: null

        function click(item, x, y) {
            if (item === lastClicked)
                wait(Qt.styleHints.mouseDoubleClickInterval + 50)
            mouseMove(item, x, y)
            mouseClick(item, x, y)
            lastClicked = item
        }

        function clickBox(name) {
            var box = revealPlaced(named(page, name))
            click(Find.checkBox(box))
            return box
        }

        function clickLink(name) {
            var link = revealPlaced(named(page, name))
            verify(link.visible, name)
            click(link, 5, link.height / 2)
        }

        // The popup of that object name declared in item, open or not.
        function popupIn(item, name) {
            var list = item.contentData !== undefined ? item.contentData : item.data
            for (var i = 0; i < list.length; ++i) {
                if (list[i].opened !== undefined && list[i].objectName === name)
                    return list[i]
            }
            return null
        }

        // Which of texts the options menu shows.
        function optionsMenuShows(texts) {
            mouseClick(toolBarItem("optionsButton"))
            var menu = popupIn(toolBarItem("menuBar"), "optionsMenu")
            tryCompare(menu, "opened", true)
            var shown = texts.map(function(text) {
                for (var i = 0; i < menu.count; ++i) {
                    if (menu.itemAt(i).text === text)
                        return menu.itemAt(i).visible
                }
                return false
            })
            menu.close()
            tryCompare(menu, "visible", false)
            return shown
        }

        function nonVisual(name) {
            var list = page.contentData
            for (var i = 0; i < list.length; ++i) {
                if (list[i].objectName === name)
                    return list[i]
            }
            return null
        }

        function test_1_userFieldsWriteAtOnce_data() {
            return [
                { tag: "name", key: "name", typed: "Anna Berger" },
                { tag: "company", key: "company", typed: "Berger & Partner" },
                { tag: "address", key: "address", typed: "Gasse 3, 8010 Graz" },
                { tag: "phone", key: "phone", typed: "+43 316 1234" },
                { tag: "mail", key: "mail", typed: "anna@berger.example" }
            ]
        }

        function test_1_userFieldsWriteAtOnce(row) {
            var input = field(named(page, "user_" + row.key))
            compare(input.placeholderText, "", "this edition shows no placeholder")
            typeIntoField(input, row.typed.substring(0, 3))
            compare(AppSettings.user[row.key], row.typed.substring(0, 3), "written while typing")
            for (var i = 3; i < row.typed.length; ++i)
                keyClick(row.typed.charAt(i))
            keyClick("\"")
            compare(input.text, row.typed, "a double quote cannot be typed")
            compare(AppSettings.user[row.key], row.typed)
        }

        function test_1_reportAndDrawingBoxesWriteTheirOptions_data() {
            return [
                { tag: "open after save", name: "report_openAfterSave", object: "report", key: "openAfterSave" },
                { tag: "views", name: "report_views", object: "report", key: "views" },
                { tag: "reactions", name: "report_reactions", object: "report", key: "reactions" },
                { tag: "arrangements", name: "report_arrangements", object: "report", key: "arrangements" },
                { tag: "sketches", name: "report_sketches", object: "report", key: "sketches" },
                { tag: "boundary layout", name: "report_boundaryLayout", object: "report", key: "boundaryLayout" },
                { tag: "labels below", name: "drawings_offsetIntervalLabels", object: "drawings",
                  key: "offsetIntervalLabels" },
                { tag: "measure line below", name: "drawings_separateMeasureLine", object: "drawings",
                  key: "separateMeasureLine" },
                { tag: "repeats", name: "drawings_showRepeats", object: "drawings", key: "showRepeats" }
            ]
        }

        function test_1_reportAndDrawingBoxesWriteTheirOptions(row) {
            var options = AppSettings[row.object]
            var before = options[row.key]
            var box = clickBox(row.name)
            compare(options[row.key], !before)
            compare(box.checked, !before)
            clickBox(row.name)
            compare(options[row.key], before)
        }

        function test_1_measureLineBoxNamesTheProduct() {
            compare(named(page, "drawings_separateMeasureLine").prefix,
                    Ravelo.shortCut + "-Bemaßung unter Grafik anordnen")
        }

        function test_2_debugModeFollowsTheCompany_data() {
            return [
                { tag: "the code", company: accessCode, on: true },
                { tag: "one blank more", company: accessCode + " ", on: false },
                { tag: "one blank less", company: accessCode.substring(0, accessCode.length - 1), on: false },
                { tag: "lower case", company: accessCode.toLowerCase(), on: false },
                { tag: "empty", company: "", on: false }
            ]
        }

        function test_2_debugModeFollowsTheCompany(row) {
            typeCompany(accessCode)
            verify(AppSettings.debugMode, "debug mode switched on")
            typeCompany(row.company)
            compare(AppSettings.user.company, row.company)
            compare(page.debugMode, row.on)
            compare(AppSettings.debugMode, row.on)
            compare(named(page, "debugGroup").visible, row.on)
            compare(named(page, "debugAnalyticsGroup").visible, row.on)
            compare(named(page, "drawings_showIntervalLabels").visible, row.on)
            compare(optionsMenuShows(["Log", "Screenshot", "Alles zurücksetzen"]), [row.on, row.on, row.on],
                    "the options menu's debug entries")
        }

        function statusText() {
            return named(page, "updateStatus").text
        }

        function check(json, delay) {
            var updater = window.updater
            updater.url = ManifestServer.serve(json, delay)
            updater.check()
        }

        function test_3_updateStatus() {
            var updater = window.updater
            check(manifest("3.0.0"), 3000)
            compare(statusText(), "Überprüfe auf Aktualisierungen")
            updateCheckEnded(updater)
            compare(statusText(), "Die Software ist am aktuellen Stand")

            check(manifest("3.1.0"), 0)
            updateCheckEnded(updater)
            compare(statusText(), "Bitte aktualisieren Sie die Software")
            tryCompare(window.updateDialog, "visible", true)
            window.updateDialog.click(StandardButton.No)

            updater.url = "http://127.0.0.1:9/"
            updater.check()
            updateCheckEnded(updater)
            compare(statusText(), "Software-Update-Server konnte nicht erreicht werden")
        }

        // The system refuses the connection while the check is being
        // started: the status still ends.
        function test_3_updateStatusAfterARefusalAtOnce() {
            var refused = ManifestServer.refusedAtOnce()
            if (refused === "")
                skip("this system refuses no connection at once")
            window.updater.url = refused
            clickLink("checkLink")
            updateCheckEnded(window.updater)
            compare(statusText(), "Software-Update-Server konnte nicht erreicht werden")
        }

        function test_3_checkLinkAsksTheServerAgain() {
            window.updater.url = ManifestServer.serve(manifest("3.0.0"), 0)
            var before = ManifestServer.requestCount()
            clickLink("checkLink")
            tryVerify(function() { return ManifestServer.requestCount() === before + 1 }, 5000,
                      "the update check's request reached the server")
            updateCheckEnded(window.updater)
            compare(statusText(), "Die Software ist am aktuellen Stand")
        }

        function test_3_changeLogLinkOpensTheUpdateDialog() {
            clickLink("changeLogLink")
            var dialog = window.updateDialog
            tryCompare(dialog, "visible", true)
            compare(dialog.text, "Die installierte Version ist v3.0.0")
            dialog.click(StandardButton.Ok)
        }

        function test_4_debugBoxesEndWithDebugMode() {
            typeCompany(accessCode)
            AppSettings.report.debug = false
            var analyticsBefore = Matomo.enabled
            var debugBox = clickBox("debugCheck")
            verify(debugBox.checked, "the debug box checked")
            verify(AppSettings.report.debug, "the report's debug output switched on")
            var analyticsBox = clickBox("analyticsCheck")
            compare(Matomo.enabled, !analyticsBefore)
            if (!Matomo.enabled)
                clickBox("analyticsCheck")
            verify(analyticsBox.checked, "the analytics box checked")
            verify(Matomo.enabled, "analytics switched on")
            clickBox("showData")
            verify(named(page, "dataColumn").visible, "the data column shows")

            typeCompany("Berger & Partner")
            verify(!debugBox.checked, "the debug box unchecked")
            verify(!analyticsBox.checked, "the analytics box unchecked")
            verify(!AppSettings.report.debug, "the report's debug output switched off")
            verify(!Matomo.enabled, "analytics switched off")
            verify(named(page, "dataColumn").visible, "the data column stays once shown")

            // Back in debug mode the boxes follow their rule again.
            typeCompany(accessCode)
            verify(!debugBox.checked, "the debug box unchecked")
            AppSettings.report.debug = true
            verify(debugBox.checked, "the debug box checked")
            Matomo.enabled = true
            verify(analyticsBox.checked, "the analytics box checked")
        }

        function test_4_meshSizeKeepsToItsRange_data() {
            var point = Qt.locale().decimalPoint
            return [
                { tag: "inside", typed: "0" + point + "3", stored: 0.3 },
                { tag: "above", typed: "5", stored: 0.9 },
                { tag: "below", typed: "0" + point + "001", stored: 0.01 }
            ]
        }

        function test_4_meshSizeKeepsToItsRange(row) {
            typeCompany(accessCode)
            typeInto(revealPlaced(named(page, "meshSize")), row.typed)
            var input = Find.spinBox(named(page, "meshSize")).contentItem
            compare(AppSettings.analysis.meshSize, row.stored)
            compare(Number.fromLocaleString(Qt.locale(), input.text), row.stored)
            verify(input.contentWidth <= input.width, "the number shows whole between the step buttons")
        }

        function test_4_chosenDebugFileIsShownAfterTheLink() {
            typeCompany(accessCode)
            var chooser = nonVisual("fileDialogDebugFile")
            verify(chooser !== null, "the file chooser found")
            clickLink("debugFileLink")
            tryCompare(chooser, "visible", true)
            var path = StandardPaths.writableLocation(StandardPaths.TempLocation) + "/quarix debug.log"
            chooser.clearSelection()
            verify(chooser.addSelection("file://" + path), "the file chosen")
            chooser.accept()
            compare(AppSettings.report.debugFile, path)
            compare(named(page, "debugFileLink").text, "<a href=\"debugFile\">Debug Datei</a>")
            compare(named(page, "debugFile").text, "  " + path)
        }

        function scrollTo(end) {
            var flickable = named(page, "settingsColumn").contentItem
            flickable.contentY = end ? flickable.contentHeight - flickable.height : 0
        }

        function test_0_screenshotInNormalMode() {
            verify(!page.debugMode, "the page not in debug mode")
            scrollTo(false)
            save(page, "settings_page.png")
            scrollTo(true)
            save(page, "settings_page_end.png")
        }

        function test_5_screenshotsInDebugMode() {
            typeCompany(accessCode)
            verify(named(page, "dataColumn").visible, "the data column shows")
            scrollTo(false)
            save(page, "settings_debug.png")
            scrollTo(true)
            save(page, "settings_debug_end.png")
        }

        // The window's first size, cut to the screen's available area so that
        // its whole frame lies on it.
        function verifyResetWindowOnScreen() {
            var area = SystemInfo.availableScreenAreas()[0]
            var frame = SystemInfo.frameMargins(window)
            compare([window.width, window.height], [Math.min(1200, area.width - frame.left - frame.right),
                                                    Math.min(800, area.height - frame.top - frame.bottom)])
            verify(window.x - frame.left >= area.x && window.x + window.width + frame.right <= area.x + area.width,
                   window.x)
            verify(window.y - frame.top >= area.y && window.y + window.height + frame.bottom <= area.y + area.height,
                   window.y)
        }

        // A window placed partly off the screen, and larger than it, comes
        // back with its whole frame on the screen.
        function test_5_resetWindowPutsTheWholeFrameOnTheScreen() {
            window.x = 400
            window.y = 300
            window.width = 1200
            window.height = 800
            clickLink("resetWindowLink")
            verifyResetWindowOnScreen()
        }

        function resetAll(button) {
            clickLink("resetAllLink")
            var dialog = nonVisual("resetAllDialog")
            tryCompare(dialog, "visible", true)
            compare(dialog.title, "Alles Zurücksetzen")
            dialog.click(button)
            tryCompare(dialog, "visible", false)
        }

        function test_6_resetAll() {
            typeCompany(accessCode)
            AppSettings.language.name = "it_it"
            AppSettings.stiffness.spring = 5000
            window.width = 1000
            window.height = 700
            var viewsBox = named(page, "report_views")
            if (viewsBox.checked)
                clickBox("report_views")
            verify(!AppSettings.report.views, "the report's views switched off")

            resetAll(StandardButton.Cancel)
            compare(AppSettings.user.company, accessCode)
            verify(page.debugMode, "the cancelled reset keeps debug mode")
            compare(AppSettings.stiffness.spring, 5000)
            compare([window.width, window.height], [1000, 700])
            verify(!AppSettings.report.views, "the cancelled reset keeps the views off")

            resetAll(StandardButton.Ok)
            compare(AppSettings.user.company, "")
            compare(field(named(page, "user_company")).text, "")
            compare(field(named(page, "user_name")).text, "")
            verify(!page.debugMode, "the page's debug mode reset")
            verify(!AppSettings.debugMode, "debug mode reset")
            verifyResetWindowOnScreen()
            compare(AppSettings.stiffness.spring, 250000)
            verify(AppSettings.report.views, "the report's views back at their default")
            verify(viewsBox.checked, "the box shows the default at once")
            compare(AppSettings.language.name, "it_it")
            setAccessCode()
        }

        // Closing the window windowed stores what was typed for the next start.
        function test_7_closingStoresTheUserData() {
            typeIntoField(field(named(page, "user_name")), "Anna Berger")
            typeCompany("Berger & Partner")
            clickBox("report_sketches")
            var sketches = AppSettings.report.sketches
            compare(window.visibility, Window.Windowed)
            window.close()
            compare(AppSettings.get("UserSettings", "Name", ""), "Anna Berger")
            compare(AppSettings.get("UserSettings", "Company", ""), "Berger & Partner")
            compare(String(AppSettings.get("ReportSettings", "Sketches", !sketches)), String(sketches))
        }
    }
}
