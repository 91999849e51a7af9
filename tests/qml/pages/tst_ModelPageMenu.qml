import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/components/dialogs"
import ".."
import "qrc:/pages"
import "../components/Find.js" as Find

// A concrete page that supplies only its names and the five functions, used
// through the tool bar as the main window builds it.
Item {
    id: root

    width: 1000
    height: 700

    ListModel {
        id: pageList
        Component.onCompleted: {
            append({ name: "Start", sourceFile: Qt.resolvedUrl("../components/FixtureStart.qml"), section: "start" })
            append({ name: "Testbalkon", sourceFile: Qt.resolvedUrl("FixtureMenuPage.qml"), section: "geometry" })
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
        Loader { source: "../components/FixtureStart.qml" }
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
        name: "ModelPageMenu"
        when: windowShown

        function page() {
            return toolBar.currentPage
        }

        function optionsMenu() {
            for (var i = 0; i < toolBar.contentData.length; ++i) {
                if (toolBar.contentData[i].objectName === "optionsMenu")
                    return toolBar.contentData[i]
            }
            return null
        }

        function chooseOption(text) {
            var menu = optionsMenu()
            mouseClick(named(toolBar, "optionsButton"))
            tryCompare(menu, "opened", true)
            var item = null
            for (var i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i).text === text)
                    item = menu.itemAt(i)
            }
            verify(item, text)
            // The items take their places and heights when the menu is drawn.
            tryVerify(function() { return item.visible && item.height > 0 && item.y > 0 }, 5000,
                      "the options menu's entry " + text + " laid out")
            waitForFrame(menu.contentItem)
            mouseClick(item)
            tryCompare(menu, "opened", false)
        }

        function initTestCase() {
            Matomo.locked = true
            drawer.currentIndex = 1
            stack.currentIndex = 1
            tryVerify(function() { return page() && page().basename === "modelPageMenu" }, 5000,
                      "the fixture page shown")
        }

        function init() {
            UrlLog.clear()
            AppSettings.debugMode = false
        }

        // The buttons take their places in the next frame.
        function refreshed() {
            toolBar.refresh()
            waitForRendering(toolBar)
        }

        function test_1_calculateThenPreview() {
            refreshed()
            verify(named(toolBar, "calculateButton").visible, "the calculate button shows")
            verify(!named(toolBar, "previewButton").visible, "no preview button")
            mouseClick(named(toolBar, "calculateButton"))
            verify(page().computed, "the page is calculated")
            verify(!named(toolBar, "calculateButton").visible, "no calculate button once calculated")
            verify(named(toolBar, "previewButton").visible, "the preview button shows")
            verify(named(toolBar, "reportButton").visible, "the report button shows")
            verify(named(toolBar, "saveButton").visible, "the save button shows")

            page().printCodes = [2]
            waitForRendering(toolBar)
            mouseClick(named(toolBar, "previewButton"))
            compare(UrlLog.urls, [StandardPaths.fileUrl(StandardPaths.CacheLocation, "preview.pdf").toString()])
        }

        function test_2_defaultsThroughTheOptionsMenu() {
            page().project.name = "Standard"
            page().geometry.length1 = 2700
            chooseOption("Als Standard setzen")
            verify(TestFiles.size(StandardPaths.fileUrl(StandardPaths.CacheLocation, ".vofNfhbQmfepn")) > 0,
                   "the page's cached form written")

            page().project.name = "Anders"
            page().geometry.length1 = 3900
            chooseOption("Standard laden")
            compare(page().project.name, "Standard")
            compare(page().geometry.length1, 2700)
            verify(!page().computed, "the page not calculated")
            verify(!page().errorMessage.visible, "no error message")
        }

        function test_3_screenshotFromTheOptionsMenu() {
            var file = StandardPaths.workingDirUrl("modelPageMenu.png")
            verify(TestFiles.remove(file), "the screenshot file removed")
            AppSettings.debugMode = true
            refreshed()
            chooseOption("Screenshot")
            tryVerify(function() { return TestFiles.size(file) > 0 }, 5000, "the screenshot file written")
        }
    }
}
