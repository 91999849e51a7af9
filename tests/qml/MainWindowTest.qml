import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12 as Controls
import QtQuick.Dialogs 1.3
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/settings"
import "components/Find.js" as Find
import "qrc:/js/placement.js" as Placement
import "qrc:/js/string.js" as StringLib

// The main window as a user meets it on a first start: an empty settings
// store, the start page, the drawer, the pages and the about dialog. It runs
// with Qt's widget dialogs, as the program does.
Item {
    id: root

    UserTestCase {
        id: test

        name: "MainWindow"
        when: windowShown

        property var window: null

        SignalSpy {
            id: connectedSpy
            signalName: "connectedChanged"
        }

        function stack() { return named(window.contentItem, "pageStack") }
        function toolBarItem(name) { return named(window.contentItem, name) }

        function save(shown, file) {
            var saved = false
            shown.grabToImage(function(result) { saved = result.saveToFile(file) })
            tryVerify(function() { return saved }, 5000, file)
        }

        function initTestCase() {
            compare(AppSettings.lastRunVersion, "0.0.0")
            AppSettings.set("AppSettings", "updateURL", "http://127.0.0.1:9/")
            AppSettings.stiffness.spring = 1
            ConsoleLog.clear()
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
        }

        function cleanupTestCase() {
            Matomo.locked = false
        }

        function test_0_windows7KeepsOutOfFullSize_data() {
            return [
                { tag: "7 maximised", type: "windows", version: "7", state: Window.Maximized, kept: true },
                { tag: "7 full screen", type: "windows", version: "7.1", state: Window.FullScreen, kept: true },
                { tag: "7 windowed", type: "windows", version: "7", state: Window.Windowed, kept: false },
                { tag: "10 maximised", type: "windows", version: "10", state: Window.Maximized, kept: false },
                { tag: "Linux", type: "debian", version: "7", state: Window.Maximized, kept: false }
            ]
        }

        function test_0_windows7KeepsOutOfFullSize(row) {
            compare(window.keepsOutOfFullSize(row.type, row.version, row.state), row.kept)
        }

        function test_1_firstStart() {
            // The offscreen platform frames a window with two pixels, which
            // stay on the screen too.
            var area = SystemInfo.availableScreenAreas()[0]
            var frame = SystemInfo.frameMargins(window)
            compare(window.width, Math.min(1200, area.width - frame.left - frame.right))
            compare(window.height, Math.min(800, area.height - frame.top - frame.bottom))
            compare(window.x, frame.left)
            compare(window.y, frame.top)
            compare(window.visibility, Window.Windowed)
            verify(ConsoleLog.lines.indexOf("Reset defaults and initialize global stiffnesses because version is newer than the last run version") >= 0,
                   "the log tells of the reset defaults")
            compare(AppSettings.stiffness.spring, 250000)
            compare(Matomo.sendInterval, 15000)
            verify(Matomo.locked, "the analytics client locked")
            compare(stack().currentIndex, 0)
            compare(toolBarItem("pageTitle").text, "")
            verify(!toolBarItem("calculateButton").visible, "no calculate button on the start page")
            verify(!toolBarItem("loadButton").visible, "no load button on the start page")
        }

        // The model pages, between the start page and the settings page.
        function modelPages() {
            var pages = []
            for (var i = 1; i < stack().count - 1; ++i)
                pages.push(stack().children[i].item)
            return pages
        }

        function storedDefaults() {
            return modelPages().map(function(page) {
                return StandardPaths.exists(StandardPaths.CacheLocation, StringLib.scramble(page.basename))
            })
        }

        function test_1_firstStartStoresEveryPagesDefaults() {
            compare(modelPages().length, 7)
            tryVerify(function() { return storedDefaults().every(Boolean) }, 10000, JSON.stringify(storedDefaults()))
        }

        // Defaults an older version stored give way to the page's built-in inputs.
        function test_1_newerVersionReplacesStoredDefaults() {
            var page = stack().children[1].item
            compare(page.basename, "cantilever")
            page.geometry.length1 = 3000
            page.saveDefaults()
            AppSettings.lastRunVersion = "2.9.9"
            window.initialize()
            AppSettings.lastRunVersion = "0.0.0"
            tryVerify(function() { return stack().children[1].item !== page }, 10000, "the page is made anew")
            var fresh = stack().children[1].item
            compare(fresh.geometry.length1, Initial.rectangular.length)
            fresh.geometry.length1 = 4100
            verify(fresh.loadDefaults(), "the defaults loaded")
            compare(fresh.geometry.length1, Initial.rectangular.length)
        }

        // Stored places and sizes on one or two screens: the result is the
        // window's inner geometry, whose frame lies whole on one screen's
        // available area.
        function test_1_fittedOnScreen_data() {
            var none = { left: 0, top: 0, right: 0, bottom: 0 }
            var framed = { left: 4, top: 30, right: 4, bottom: 4 }
            var screen = { x: 0, y: 0, width: 1280, height: 900 }
            var small = { x: 0, y: 0, width: 1024, height: 700 }
            var right = { x: 1280, y: 0, width: 1920, height: 1080 }
            var smallRight = { x: 1024, y: 0, width: 1920, height: 1080 }
            var left = { x: -1920, y: 0, width: 1920, height: 1080 }
            var belowAPanel = { x: 0, y: 28, width: 1024, height: 672 }
            return [
                { tag: "beyond the only screen", areas: [screen], frame: none,
                  geometry: { x: 3000, y: 2000, width: 1200, height: 800 },
                  fitted: { x: 40, y: 50, width: 1200, height: 800 } },
                { tag: "partly on it", areas: [screen], frame: none,
                  geometry: { x: 1000, y: 700, width: 1200, height: 800 },
                  fitted: { x: 80, y: 100, width: 1200, height: 800 } },
                { tag: "left of it", areas: [screen], frame: none,
                  geometry: { x: -1300, y: 0, width: 1200, height: 800 },
                  fitted: { x: 40, y: 50, width: 1200, height: 800 } },
                { tag: "on the second screen", areas: [screen, right], frame: none,
                  geometry: { x: 2000, y: 100, width: 1200, height: 800 },
                  fitted: { x: 2000, y: 100, width: 1200, height: 800 } },
                { tag: "larger than the screen and beside it", areas: [screen], frame: none,
                  geometry: { x: 5000, y: 0, width: 1600, height: 1000 },
                  fitted: { x: 0, y: 0, width: 1280, height: 900 } },
                { tag: "default size on a small screen", areas: [small], frame: none,
                  geometry: { x: 0, y: 0, width: 1200, height: 800 },
                  fitted: { x: 0, y: 0, width: 1024, height: 700 } },
                { tag: "smaller than the screen", areas: [small], frame: none,
                  geometry: { x: 0, y: 0, width: 800, height: 640 },
                  fitted: { x: 0, y: 0, width: 800, height: 640 } },
                { tag: "on the larger second screen", areas: [small, smallRight], frame: none,
                  geometry: { x: 1100, y: 0, width: 1600, height: 1000 },
                  fitted: { x: 1100, y: 0, width: 1600, height: 1000 } },
                { tag: "beyond every screen", areas: [small, smallRight], frame: none,
                  geometry: { x: 5000, y: 0, width: 1600, height: 1000 },
                  fitted: { x: 0, y: 0, width: 1024, height: 700 } },
                { tag: "partly on a small screen", areas: [small], frame: none,
                  geometry: { x: 400, y: 300, width: 1200, height: 800 },
                  fitted: { x: 0, y: 0, width: 1024, height: 700 } },
                { tag: "centred on a small screen", areas: [small], frame: none,
                  geometry: { x: -88, y: -50, width: 1200, height: 800 },
                  fitted: { x: 0, y: 0, width: 1024, height: 700 } },
                { tag: "framed, at the corner", areas: [screen], frame: framed,
                  geometry: { x: 0, y: 0, width: 1200, height: 800 },
                  fitted: { x: 4, y: 30, width: 1200, height: 800 } },
                { tag: "framed, on a small screen", areas: [small], frame: framed,
                  geometry: { x: 400, y: 300, width: 1200, height: 800 },
                  fitted: { x: 4, y: 30, width: 1016, height: 666 } },
                { tag: "framed, beyond the screen", areas: [screen], frame: framed,
                  geometry: { x: 3000, y: 2000, width: 1200, height: 800 },
                  fitted: { x: 40, y: 63, width: 1200, height: 800 } },
                { tag: "below a panel", areas: [belowAPanel], frame: none,
                  geometry: { x: 0, y: 0, width: 800, height: 640 },
                  fitted: { x: 0, y: 28, width: 800, height: 640 } },
                { tag: "mostly on the second screen", areas: [screen, right], frame: none,
                  geometry: { x: 1180, y: 0, width: 1200, height: 800 },
                  fitted: { x: 1280, y: 0, width: 1200, height: 800 } },
                { tag: "partly on a screen left of the primary", areas: [screen, left], frame: framed,
                  geometry: { x: -2000, y: -10, width: 1200, height: 800 },
                  fitted: { x: -1916, y: 30, width: 1200, height: 800 } }
            ]
        }

        function test_1_fittedOnScreen(row) {
            compare(Placement.fitted(row.geometry, row.frame, row.areas), row.fitted)
        }

        // The frame of the window as the window system shows it lies whole
        // on the first screen's available area.
        function verifyFrameOnScreen() {
            var area = SystemInfo.availableScreenAreas()[0]
            var frame = SystemInfo.frameMargins(window)
            verify(window.x - frame.left >= area.x, window.x)
            verify(window.y - frame.top >= area.y, window.y)
            verify(window.x + window.width + frame.right <= area.x + area.width, window.x + window.width)
            verify(window.y + window.height + frame.bottom <= area.y + area.height, window.y + window.height)
        }

        function test_1_storedPlacePartlyOffTheScreenMovesOntoIt() {
            AppSettings.mainWindow.x = 400
            AppSettings.mainWindow.y = 300
            AppSettings.lastRunVersion = "3.0.0"
            window.initialize()
            AppSettings.lastRunVersion = "0.0.0"
            verifyFrameOnScreen()
            AppSettings.mainWindow.x = 0
            AppSettings.mainWindow.y = 0
        }

        function test_1_windowLargerThanTheScreenFitsIt() {
            AppSettings.mainWindow.width = 9000
            AppSettings.mainWindow.height = 7000
            AppSettings.lastRunVersion = "3.0.0"
            window.initialize()
            AppSettings.lastRunVersion = "0.0.0"
            var screen = Qt.application.screens[0]
            verify(window.width <= screen.width, window.width)
            verify(window.height <= screen.height, window.height)
            AppSettings.mainWindow.width = 1200
            AppSettings.mainWindow.height = 800
        }

        function test_1_offScreenGeometryComesBack() {
            AppSettings.mainWindow.x = 3000
            AppSettings.mainWindow.y = 2000
            AppSettings.lastRunVersion = "3.0.0"
            window.initialize()
            AppSettings.lastRunVersion = "0.0.0"
            var screen = Qt.application.screens[0]
            verify(window.x < screen.virtualX + screen.width && window.x + window.width > screen.virtualX, window.x)
            verify(window.y < screen.virtualY + screen.height && window.y + window.height > screen.virtualY, window.y)
            AppSettings.mainWindow.x = 0
            AppSettings.mainWindow.y = 0
        }

        function test_1_sameOrLaterStoredVersionKeepsDefaults_data() {
            return [{ tag: "3.0.0", stored: "3.0.0" }, { tag: "10.0.0", stored: "10.0.0" }]
        }

        function test_1_sameOrLaterStoredVersionKeepsDefaults(row) {
            AppSettings.lastRunVersion = row.stored
            ConsoleLog.clear()
            window.initialize()
            AppSettings.lastRunVersion = "0.0.0"
            compare(ConsoleLog.lines.filter(function(line) { return line.indexOf("Reset defaults") === 0 }), [])
        }

        function test_2_startPage() {
            var sub = named(stack(), "startSubLine")
            verify(/Bemessungssoftware \(V\d+\.\d+\.\d+\)/.test(sub.text), sub.text)
            UrlLog.clear()
            mouseClick(named(stack(), "startLogo"))
            mouseClick(named(stack(), "startProduct"))
            compare(UrlLog.urls, [SettingsCustomer.links.frontpage, SettingsCustomer.links.productpage])
            save(stack(), "main_window_start.png")
        }

        function test_3_drawerChoosesPages() {
            mouseClick(toolBarItem("menuButton"))
            var list = named(window.overlay, "pageList")
            var drawer = toolBarItem("menuBar").menuDrawer
            tryCompare(drawer, "position", 1, 5000)
            save(list, "main_window_drawer.png")
            // The first page entry below the start entry and the first heading.
            var entry = list.itemAtIndex(1)
            mouseClick(entry)
            compare(stack().currentIndex, 1)
            compare(toolBarItem("pageTitle").text, "Rechteckbalkon")
            tryCompare(drawer, "position", 0, 5000)

            mouseClick(toolBarItem("menuButton"))
            tryCompare(drawer, "position", 1, 5000)
            mouseClick(named(window.overlay, "settingsEntry"))
            compare(stack().currentIndex, 8)
            compare(list.currentIndex, 8)
            compare(toolBarItem("pageTitle").text, "Einstellungen")
            tryCompare(drawer, "position", 0, 5000)
        }

        // The internal switch adds the comparison table under its own heading,
        // between the analysis pages and the settings.
        function test_3_internalPagesListTheComparisonTable() {
            AppSettings.internalVersion = true
            mouseClick(toolBarItem("menuButton"))
            var list = named(window.overlay, "pageList")
            var drawer = toolBarItem("menuBar").menuDrawer
            tryCompare(drawer, "position", 1, 5000)
            compare(list.count, 9)
            var heading = Find.item(list, function(child) { return child.text === "INTERN" })
            verify(heading !== null, "the INTERN heading found")
            var entry = Find.item(list, function(child) {
                return child.text === "Vergleichstabelle" && child.clicked !== undefined })
            verify(entry !== null, "the comparison entry found")
            save(list, "main_window_drawer_internal.png")
            // On a small screen the window is small and the entry lies below the list's visible end.
            list.positionViewAtIndex(list.count - 1, ListView.End)
            mouseClick(entry)
            compare(stack().currentIndex, 8)
            tryVerify(function() { return stack().children[8].item !== null }, 5000, "the comparison page made")
            compare(stack().children[8].item.basename, "comparison")
            compare(toolBarItem("pageTitle").text, "Vergleichstabelle")
            tryCompare(drawer, "position", 0, 5000)
            save(stack(), "main_window_comparison.png")
            stack().currentIndex = 0
            AppSettings.internalVersion = false
            compare(list.count, 8)
        }

        // The first popup declared in item, open or not; with a name, the
        // first of that object name.
        function popupIn(item, name) {
            var list = item.contentData !== undefined ? item.contentData : item.data
            for (var i = 0; i < list.length; ++i) {
                if (list[i].opened !== undefined && (name === undefined || list[i].objectName === name))
                    return list[i]
            }
            return null
        }

        function test_4_languageMenu() {
            mouseClick(toolBarItem("menuButton"))
            tryCompare(toolBarItem("menuBar").menuDrawer, "position", 1, 5000)
            var entry = named(window.overlay, "languageEntry")
            mouseClick(entry)
            var menu = popupIn(entry)
            tryCompare(menu, "opened", true)
            var shown = []
            for (var i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).visible)
                    shown.push(menu.itemAt(i).text)
            }
            compare(shown, ["Deutsch  \u2713", "Italiano", "Français"])
            save(menu.contentItem, "main_window_languages.png")
            for (i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === "Italiano")
                    mouseClick(menu.itemAt(i))
            }
            var warning = menu.warning
            tryCompare(warning, "visible", true)
            compare(warning.text, "Die Sprachänderungen werden erst durch einen Neustart des Programms aktiv. (Italiano)")
            compare(AppSettings.language.name, "de_ch")
            warning.click(StandardButton.Ok)
            compare(AppSettings.language.name, "it_it")
            window.contentItem.forceActiveFocus()
        }

        function test_5_aboutDialog() {
            var bar = toolBarItem("menuBar")
            bar.menuDrawer.close()
            tryCompare(bar.menuDrawer, "visible", false)
            mouseClick(toolBarItem("optionsButton"))
            var menu = popupIn(bar, "optionsMenu")
            tryCompare(menu, "opened", true)
            for (var i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === "Info")
                    mouseClick(menu.itemAt(i))
            }
            var about = bar.aboutDialog
            tryCompare(about, "opened", true)
            verify(waitForRendering(window.contentItem), "the window drawn")
            // Over the main window at its content's size, the buttons below the texts.
            compare(about.width, 460)
            verify(about.height >= 300, about.height)
            verify(about.x >= 0 && about.y >= 0 && about.x + about.width <= window.width
                   && about.y + about.height <= window.height, about.x + ", " + about.y)
            var content = about.contentItem
            var texts = ["versionText", "licenseLink", "languageSentence", "makerText"]
            for (var t = 0; t < texts.length; ++t) {
                var text = named(content, texts[t])
                var corner = text.mapToItem(about.background, text.width, text.height)
                verify(text.visible && text.height > 0, texts[t])
                verify(corner.x <= about.width && corner.y <= about.footer.y,
                       texts[t] + " ends at " + corner.x + ", " + corner.y)
            }
            // The main window takes no click while the dialog is open.
            mouseClick(toolBarItem("menuButton"))
            verify(!bar.menuDrawer.visible, "the drawer closed")
            verify(about.visible, "the about dialog shows")
            UrlLog.clear()
            var license = named(content, "licenseLink")
            mouseClick(license, 5, license.height / 2)
            compare(UrlLog.urls.length, 1)
            verify(/^file:\/\/\/.*\/LicenseQX.rtf$/.test(UrlLog.urls[0]), UrlLog.urls[0])
            compare(named(content, "languageSentence").text, "Die aktuelle Sprache ist Deutsch.")
            save(about.background.parent, "main_window_about.png")
            mouseClick(about.standardButton(Controls.Dialog.Ok))
            tryCompare(about, "visible", false)
            about.open()
            tryCompare(about, "opened", true)
            window.requestActivate()
            tryCompare(window, "active", true)
            keyClick(Qt.Key_Escape)
            tryCompare(about, "visible", false)
        }

        function test_5_changeLogOfflineSaysItCouldNotBeFetched() {
            verify(!window.updater.connected, "the updater not connected")
            window.openChangeLog()
            var dialog = window.updateDialog
            tryCompare(dialog, "visible", true)
            compare(dialog.informativeText, "Die Liste der Änderungen konnte nicht abgerufen werden: Der Software-Update-Server ist nicht erreichbar.")
            verify(WidgetDialogs.press("OK"), "OK pressed")
            tryCompare(dialog, "visible", false)
        }

        function manifest(latest, minimum) {
            var entry = { latest: latest, min: minimum, download: "https://dl.example/quarix",
                          changes: { "3.1.0": { de: "Schnellere Berechnung", it: "Schnellere Berechnung" } } }
            var root = {}
            root[AppSettings.appPlatform()] = entry
            return JSON.stringify(root)
        }

        function check(json) {
            var updater = window.updater
            updater.url = ManifestServer.serve(json)
            connectedSpy.target = updater
            connectedSpy.clear()
            updater.check()
            connectedSpy.wait(5000)
        }

        function test_6_newerVersionOffersTheUpdate() {
            check(manifest("3.1.0", "2.0.0"))
            var dialog = window.updateDialog
            tryCompare(dialog, "visible", true)
            verify(dialog.text.indexOf("Es ist eine neue Version (3.1.0) verfügbar") === 0, dialog.text)
            verify(dialog.text.indexOf("Möchten Sie diese downloaden?") > 0, "the update dialog offers the download")
            verify(dialog.detailedText.indexOf("Schnellere Berechnung") > 0, dialog.detailedText)
            UrlLog.clear()
            dialog.click(StandardButton.Yes)
            compare(UrlLog.urls, ["https://dl.example/quarix"])
        }

        function test_6_sameVersionIsOnlyLogged() {
            ConsoleLog.clear()
            check(manifest("3.0.0", "2.0.0"))
            verify(ConsoleLog.lines.indexOf("Latest version installed") >= 0,
                   "the log tells the latest version is installed")
            verify(!window.updateDialog.visible, "no update dialog")
        }

        // Quits the program, so it runs last.
        function test_z_obsoleteVersionOnlyShowsTheObsoleteDialog() {
            window.visible = true
            var obsolete = null
            for (var i = 0; i < window.contentData.length; ++i) {
                if (window.contentData[i].title === "Software obsolet")
                    obsolete = window.contentData[i]
            }
            check(manifest("3.1.0", "3.1.0"))
            tryCompare(obsolete, "visible", true)
            verify(!window.updateDialog.visible, "no update dialog")
            verify(obsolete.text.indexOf("Die installierte Version v3.0.0 ist obsolet") > 0, obsolete.text)
            UrlLog.clear()
            verify(WidgetDialogs.press("OK"), "OK pressed")
            compare(UrlLog.urls, ["https://dl.example/quarix"])
        }

        function test_7_closingWindowedStoresGeometry() {
            window.width = 1000
            window.height = 700
            window.close()
            compare(stored(), [1000, 700, 2])
        }

        function stored() {
            return ["width", "height", "visibility"].map(function(key) {
                return Number(AppSettings.get("MainWindowSetting", key, 0))
            })
        }

        function test_8_closingMaximisedStoresOnlyTheState() {
            window.visible = true
            window.visibility = Window.Maximized
            tryCompare(window, "visibility", Window.Maximized)
            window.close()
            compare(stored(), [1000, 700, 4])
        }

        function test_9_closingMinimisedOrFullScreenStoresNothing() {
            var states = [Window.Minimized, Window.FullScreen]
            for (var i = 0; i < states.length; ++i) {
                window.visible = true
                // A user closes a window only once it shows.
                verify(waitForFrame(window.contentItem), "the window shows before it is closed")
                window.visibility = states[i]
                tryCompare(window, "visibility", states[i])
                AppSettings.language.name = "fr_fr"
                window.close()
                compare(stored(), [1000, 700, 4])
                compare(AppSettings.get("LanguageSetting", "language", ""), "it_it")
            }
        }
    }
}
