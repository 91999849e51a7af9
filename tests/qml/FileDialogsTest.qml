import QtQuick 2.12
import QtQuick.Dialogs 1.3
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0

// The file dialogs of the rectangular balcony page as a user meets them in
// the main window on a first start, with Qt's widget dialogs as in the
// program: where they open, the names they add to and the files they list.
Item {
    id: root

    UserTestCase {
        id: test

        name: "FileDialogs"
        when: windowShown

        property var window: null
        property string home: StandardPaths.writableLocation(StandardPaths.HomeLocation)

        function toolBarItem(name) {
            return named(window.contentItem, name)
        }

        function homeUrl(name) {
            return StandardPaths.fileUrl(StandardPaths.HomeLocation, name)
        }

        function openWindow() {
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            mouseClick(toolBarItem("menuButton"))
            var drawer = toolBarItem("menuBar").menuDrawer
            tryCompare(drawer, "position", 1, 5000)
            var list = named(window.overlay, "pageList")
            mouseClick(list.itemAtIndex(1))
            tryCompare(drawer, "visible", false, 5000)
            compare(toolBarItem("pageTitle").text, "Rechteckbalkon")
            // The tool bar lays its new buttons out with the next frame.
            verify(waitForRendering(window.contentItem), "the window drawn")
        }

        // The report draws the page's pictures, which need a frame first.
        function calculate() {
            mouseClick(toolBarItem("calculateButton"))
            tryVerify(function() { return toolBarItem("reportButton").visible }, 30000,
                      "the calculation done: the report button shows")
            verify(waitForRendering(window.contentItem), "the window drawn")
        }

        // Clicks the tool bar's button and waits for the dialog it opens.
        function openDialog(button, folder) {
            mouseClick(toolBarItem(button))
            tryVerify(function() { return WidgetDialogs.shownFolder() !== "" }, 5000, button)
            compare(WidgetDialogs.shownFolder(), folder)
        }

        function initTestCase() {
            Matomo.locked = true
            AppSettings.set("AppSettings", "updateURL", "http://127.0.0.1:9/")
            openWindow()
        }

        function cleanupTestCase() {
            window.destroy()
        }

        function test_1_aProjectIsSavedFromHomeWithItsExtension() {
            openDialog("saveButton", home)
            verify(WidgetDialogs.typeAndAccept("rect1"), "the file dialog took rect1")
            tryVerify(function() { return TestFiles.size(homeUrl("rect1.balcony.qxt")) > 0 }, 5000,
                      "rect1.balcony.qxt saved in the home folder")
            compare(TestFiles.size(homeUrl("rect1")), -1)
        }

        function test_2_theLoadDialogListsTheSavedProjectAndNoReport() {
            verify(TestFiles.makeFolder(homeUrl("reports")), "the reports folder made")
            openDialog("loadButton", home)
            tryVerify(function() { return WidgetDialogs.listedFiles().indexOf("rect1.balcony.qxt") >= 0 }, 5000,
                      JSON.stringify(WidgetDialogs.listedFiles()))
            verify(WidgetDialogs.listedFiles().indexOf("report1.pdf") < 0, "no report1.pdf listed before it is printed")
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
            tryVerify(function() { return WidgetDialogs.shownFolder() === "" }, 5000, "the file dialog closed")
        }

        function test_3_reportsGetTheirExtensionAndAFolderOfTheirOwn() {
            calculate()
            openDialog("reportButton", home)
            UrlLog.clear()
            verify(WidgetDialogs.typeAndAccept("reports/report1"), "the file dialog took reports/report1")
            tryVerify(function() { return TestFiles.size(homeUrl("reports/report1.pdf")) > 0 }, 30000,
                      "reports/report1.pdf printed")
            compare(UrlLog.urls, [homeUrl("reports/report1.pdf").toString()])
            openDialog("reportButton", home + "/reports")
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
        }

        function test_4_projectsOpenWhereTheLastOneWasChosen() {
            verify(TestFiles.makeFolder(homeUrl("projects")), "the projects folder made")
            openDialog("saveButton", home)
            verify(WidgetDialogs.typeAndAccept("projects/rect2"), "the file dialog took projects/rect2")
            tryVerify(function() { return TestFiles.size(homeUrl("projects/rect2.balcony.qxt")) > 0 }, 5000,
                      "projects/rect2.balcony.qxt saved")
            openDialog("loadButton", home + "/projects")
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
        }

        function test_5_theFoldersOutlastARestart() {
            window.destroy()
            openWindow()
            openDialog("loadButton", home + "/projects")
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
            tryVerify(function() { return WidgetDialogs.shownFolder() === "" }, 5000, "the file dialog closed")
            calculate()
            openDialog("reportButton", home + "/reports")
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
        }

        // The page's save dialog: its question about replacing a file.
        function replaceQuestion() {
            var stack = named(window.contentItem, "pageStack")
            var list = stack.children[stack.currentIndex].item.contentData
            for (var i = 0; i < list.length; ++i) {
                if (list[i].objectName === "fileDialogSave")
                    return list[i].replaceQuestion
            }
            return null
        }

        // The dialog asked about "Haus.v2", which does not exist; the file
        // with the extension does, and the user is asked about it: "No" opens
        // the dialog again and leaves the file, "Yes" replaces it.
        function test_6_theNameWithItsExtensionIsAskedAbout() {
            var existing = homeUrl("projects/Haus.v2.balcony.qxt")
            verify(TestFiles.write(existing, "an earlier project"), "the earlier project written")
            var question = replaceQuestion()
            openDialog("saveButton", home + "/projects")
            verify(WidgetDialogs.typeAndAccept("Haus.v2"), "the file dialog took Haus.v2")
            tryVerify(function() { return question.visible }, 5000, "the question to replace Haus.v2.balcony.qxt shows")
            verify(question.text.indexOf(home + "/projects/Haus.v2.balcony.qxt") >= 0, question.text)
            question.click(StandardButton.No)
            tryVerify(function() { return WidgetDialogs.shownFolder() === home + "/projects" }, 5000,
                      "the file dialog back in the projects folder")
            verify(WidgetDialogs.cancel(), "the file dialog cancelled")
            tryVerify(function() { return WidgetDialogs.shownFolder() === "" }, 5000, "the file dialog closed")
            compare(TestFiles.read(existing), "an earlier project")
            compare(TestFiles.size(homeUrl("projects/Haus.v2")), -1)

            openDialog("saveButton", home + "/projects")
            verify(WidgetDialogs.typeAndAccept("Haus.v2"), "the file dialog took Haus.v2")
            tryVerify(function() { return question.visible }, 5000, "the question to replace Haus.v2.balcony.qxt shows")
            question.click(StandardButton.Yes)
            tryVerify(function() { return TestFiles.read(existing) !== "an earlier project" }, 5000,
                      "Haus.v2.balcony.qxt replaced by the project")
            verify(TestFiles.size(existing) > 100, "the file holds the project, not the earlier text")
        }
    }
}
