import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "components/Find.js" as Find

// The main window started on a settings store that turns the calculation log
// on and names a file the program did not make as its file, as a settings
// file from elsewhere may: the log stays off until the user turns it on on
// the settings page, and then never replaces that file.
Item {
    id: root

    UserTestCase {
        id: test

        name: "DebugLog"
        when: windowShown

        // Seven capitals and five blanks, like the edition's code.
        readonly property string accessCode: "QXTESTS     "
        readonly property string foreignText: "Kapitel 1\nDie Arbeit eines Semesters.\n"
        property var window: null
        property string folder: ""
        property string foreign: ""

        function fileUrl(path) { return "file://" + path }
        function toolBar() { return named(window.contentItem, "menuBar") }
        function page() { return toolBar().getCurrentPage() }

        // The page of that entry of the drawer, 8 for the settings, chosen
        // there as a user does.
        function show(index) {
            mouseClick(named(window.contentItem, "menuButton"))
            var drawer = toolBar().menuDrawer
            tryCompare(drawer, "position", 1, 5000)
            var entry = index === 8 ? named(window.overlay, "settingsEntry")
                                    : named(window.overlay, "pageList").itemAtIndex(index)
            mouseClick(entry)
            tryCompare(drawer, "position", 0, 5000)
        }

        // Each page calculates once: the button goes until the input changes.
        function calculate() {
            var button = named(toolBar(), "calculateButton")
            tryVerify(function() { return button.visible }, 5000, "the tool bar's calculate button shows")
            mouseClick(button)
            tryVerify(function() { return page().computed }, 5000, "the page is calculated")
        }

        function loggedLines(start) {
            return ConsoleLog.lines.filter(function(line) { return line.indexOf(start) === 0 })
        }

        // The company field of the settings page, typed as a user types.
        function typeCompany(text) {
            var line = named(page(), "user_company")
            reveal(line)
            var input = Find.textInput(line)
            mouseClick(input)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Tab)
        }

        function initTestCase() {
            folder = StandardPaths.writableLocation(StandardPaths.CacheLocation) + "/debug"
            verify(TestFiles.makeFolder(fileUrl(folder)), "the folder made")
            foreign = folder + "/thesis.txt"
            verify(TestFiles.write(fileUrl(foreign), foreignText), "the foreign file written")
            AppSettings.set("AppSettings", "updateURL", "http://127.0.0.1:9/")
            AppSettings.set("AppSettings", "debugAccessCode", accessCode)
            AppSettings.set("ReportSettings", "Debug", true)
            AppSettings.set("ReportSettings", "DebugFile", foreign)
            AppSettings.load()
            verify(AppSettings.report.debug, "the store turns the log on")
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            ConsoleLog.clear()
        }

        function cleanupTestCase() {
            Matomo.locked = false
        }

        function test_1_storedFlagAloneLogsNothing() {
            show(1)
            calculate()
            compare(loggedLines("# Logging debug information"), [])
            compare(loggedLines("# Not logging to"), [])
            compare(TestFiles.read(fileUrl(foreign)), foreignText)
            verify(!AppSettings.report.debug, "the next save stores it off")
        }

        function test_2_logTurnedOnNeverReplacesAFileItDidNotMake() {
            show(8)
            typeCompany(accessCode)
            var box = named(page(), "debugCheck")
            // The code shows the debug settings; the page lays them out in
            // its next frame, before which the box cannot be scrolled to.
            waitForRendering(page())
            reveal(box)
            mouseClick(Find.checkBox(box))
            verify(AppSettings.report.debug, "the report's debug output switched on")

            show(2)
            ignoreWarning("# Not logging to " + foreign + ": it is no calculation log and stays as it is;"
                          + " the log of Balcony goes to the standard output")
            calculate()
            compare(TestFiles.read(fileUrl(foreign)), foreignText)
            compare(loggedLines("# Not logging to " + foreign + ":").length, 1)

            // A file the log makes it replaces at the next calculation.
            var own = folder + "/calculation.log"
            AppSettings.report.debugFile = own
            show(3)
            calculate()
            show(4)
            calculate()
            var log = TestFiles.read(fileUrl(own))
            compare(log.indexOf("# QUARIX calculation log\n"), 0)
            compare(log.lastIndexOf("# QUARIX calculation log"), 0)
            compare(loggedLines("# Logging debug information for Balcony to " + own).length, 2)
        }
    }
}
