import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/js/string.js" as StringLib

// What the line-load page tells the user when a project, its defaults or a
// report cannot be written: which file, and why. The dialogs' acceptance is
// called with the file a user would choose; the page is calculated, so that
// a report has something to print.
Item {
    id: root

    width: 1800
    height: 1100

    // The main window's menu bar, as far as a page calls it.
    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    TestCase {
        id: testCase

        readonly property string sizeLimit: "Die Datei überschreitet die Dateigröße, die das System zulässt."
        property var page: null

        name: "SaveAndPrintFailures"
        when: windowShown

        function homeUrl(name) {
            return StandardPaths.fileUrl(StandardPaths.HomeLocation, name)
        }

        function initTestCase() {
            Matomo.locked = true
            var component = Qt.createComponent("qrc:/pages/Krag.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = component.createObject(root)
            page.kragData.useDesignLoads = true
            page.kragData.setDesignLoad(0, 25.2)
            page.kragData.setDesignLoad(1, 18.9)
            page.calculate()
            verify(page.computed, "the page is calculated")
            tryVerify(function() { return TestFiles.picture(page.viewBlock.exporter.image()).inked > 1000 }, 5000,
                      "the view's image exported")
        }

        function cleanupTestCase() {
            TestFiles.limitFileSizes(-1)
            UrlLog.setRefusing(false)
            page.destroy()
        }

        function init() {
            AppSettings.report.openAfterSave = true
            page.errorMessage.close()
            UrlLog.clear()
        }

        // Where each place sends the file, and what it does to the disk.
        function target(place, name) {
            if (place === "missing")
                return homeUrl("no such folder/" + name)
            if (place === "below a file") {
                verify(TestFiles.write(homeUrl("plain.cantilever.qxt"), "a project, not a folder"),
                       "the file in the folder's place written")
                return homeUrl("plain.cantilever.qxt/" + name)
            }
            if (place === "unwritable") {
                var folder = TestFiles.unwritableFolder()
                if (folder.toString() === "")
                    skip("this process can write everywhere")
                return folder + "/" + name
            }
            return place === "cache" ? StandardPaths.fileUrl(StandardPaths.CacheLocation, StringLib.scramble(name))
                                     : homeUrl(name)
        }

        // A cache folder that the system refuses to make, in a folder without write permission
        // or below a plain file: the defaults and the preview name that folder and say why, as
        // the system answered.
        function test_anUnmakableCacheFolderIsNamedByItsCause_data() {
            var defaults = "Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden. "
            var preview = "Der Bericht konnte nicht im Ordner %1 geschrieben werden. "
            var noPermission = "Sie besitzen keine Schreibrechte."
            var throughFile = "Ein Teil des Pfades ist eine Datei, kein Ordner."
            return [
                { tag: "defaults, no permission", action: "saveDefaults", below: "unwritable",
                  message: defaults + noPermission },
                { tag: "preview, no permission", action: "preview", below: "unwritable",
                  message: preview + noPermission },
                { tag: "defaults, below a file", action: "saveDefaults", below: "file",
                  message: defaults + throughFile },
                { tag: "preview, below a file", action: "preview", below: "file", message: preview + throughFile }
            ]
        }

        function test_anUnmakableCacheFolderIsNamedByItsCause(data) {
            var folder = homeUrl("plain file")
            if (data.below === "unwritable") {
                folder = TestFiles.unwritableFolder()
                if (folder.toString() === "")
                    skip("this process can write everywhere")
            } else {
                verify(TestFiles.write(folder, "a file, not a folder"), "the file in the folder's place written")
            }
            // The cache folder below a home that cannot be made, for the call's time.
            var home = TestFiles.homeFolder()
            TestFiles.setHomeFolder(StandardPaths.localFile(folder) + "/home")
            var cache = StandardPaths.writableLocation(StandardPaths.CacheLocation)
            page[data.action]()
            TestFiles.setHomeFolder(home)
            verify(cache.indexOf(StandardPaths.localFile(folder)) === 0, cache)
            verify(page.errorMessage.visible, "the error message shows")
            compare(page.errorMessage.message, data.message.arg(cache))
            compare(UrlLog.urls, [])
        }

        function test_failuresNameTheFileAndTheCause_data() {
            var project = "Das Projekt konnte nicht in der Datei %1 gespeichert werden. "
            var report = "Der Bericht konnte nicht in der Datei %1 geschrieben werden. "
            // The defaults' file is the program's own: its folder is named.
            var defaults = "Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden. "
            var nowhere = "Die Datei ist eine Verknüpfung auf eine Datei, die es nicht gibt."
            var throughFile = "Ein Teil des Pfades ist eine Datei, kein Ordner."
            var noFile = "Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket."
            return [
                { tag: "project into a missing folder", action: "acceptSave", place: "missing",
                  name: "house.cantilever.qxt", message: project + "Der Ordner existiert nicht." },
                { tag: "project without write permission", action: "acceptSave", place: "unwritable",
                  name: "house.cantilever.qxt", message: project + "Sie besitzen keine Schreibrechte." },
                { tag: "project past the file-size limit", action: "acceptSave", place: "home", full: 200,
                  name: "house.cantilever.qxt", message: project + sizeLimit },
                { tag: "report into a missing folder", action: "acceptPrint", place: "missing",
                  name: "house.pdf", message: report + "Der Ordner existiert nicht." },
                { tag: "project into a file taken for a folder", action: "acceptSave", place: "below a file",
                  name: "house.cantilever.qxt", message: project + throughFile },
                { tag: "report into a file taken for a folder", action: "acceptPrint", place: "below a file",
                  name: "house.pdf", message: report + throughFile },
                { tag: "report without write permission", action: "acceptPrint", place: "unwritable",
                  name: "house.pdf", message: report + "Sie besitzen keine Schreibrechte." },
                { tag: "report past the file-size limit", action: "acceptPrint", place: "home", full: 2000,
                  name: "house.pdf", message: report + sizeLimit },
                { tag: "report past the file-size limit over an earlier one", action: "acceptPrint", place: "home",
                  full: 2000, old: "%PDF-1.4 the earlier report %%EOF", name: "house.pdf", message: report + sizeLimit },
                { tag: "defaults past the file-size limit", action: "saveDefaults", place: "cache", full: 100,
                  name: "krag", message: defaults + sizeLimit },
                { tag: "project over a link to no file", action: "acceptSave", place: "home", link: "no such file",
                  name: "house.cantilever.qxt", message: project + nowhere },
                { tag: "report over a link to no file", action: "acceptPrint", place: "home", link: "no such file",
                  name: "house.pdf", message: report + nowhere },
                { tag: "project over a folder", action: "acceptSave", place: "home", folder: "",
                  name: "folder.cantilever.qxt", message: project + noFile },
                { tag: "report over a folder", action: "acceptPrint", place: "home", folder: "",
                  name: "folder.pdf", message: report + noFile },
                { tag: "project with a folder under its temporary name", action: "acceptSave", place: "home",
                  folder: ".part", name: "part.cantilever.qxt", message: project + noFile }
            ]
        }

        function test_failuresNameTheFileAndTheCause(data) {
            var url = target(data.place, data.name)
            verify(TestFiles.remove(url), "the file removed")
            var path = StandardPaths.localFile(url)
            if (data.old)
                verify(TestFiles.write(url, data.old), "the old file written")
            if (data.link)
                verify(TestFiles.makeLink(url, data.link), "the link made")
            if (data.folder !== undefined)
                verify(TestFiles.makeFolder(url + data.folder), "the folder made")
            if (data.full)
                TestFiles.limitFileSizes(data.full)
            if (data.action === "saveDefaults")
                page.saveDefaults()
            else
                page[data.action](url)
            TestFiles.limitFileSizes(-1)

            verify(page.errorMessage.visible, "the error message shows")
            var named = data.action === "saveDefaults" ? StandardPaths.writableLocation(StandardPaths.CacheLocation) : path
            compare(page.errorMessage.message, data.message.arg(named))
            verify(page.errorMessage.detail.indexOf(path) >= 0, page.errorMessage.detail)
            if (data.folder === "")
                verify(TestFiles.makeFolder(url) && TestFiles.fileNames(url).length === 0, "the folder stays as it was")
            else if (data.old)
                compare(TestFiles.read(url), data.old, "the earlier file stays as it was")
            else
                compare(TestFiles.size(url), -1, "nothing half written is left")
            if (data.link)
                compare(TestFiles.size(homeUrl(data.link)), -1, "nothing is made where the link points")
            compare(UrlLog.urls, [])
            if (data.folder !== undefined)
                verify(TestFiles.remove(url + data.folder), "the folder removed")
        }

        function test_aViewerThatCannotBeStartedIsReported_data() {
            return [
                { tag: "preview", print: function() { page.preview() },
                  file: StandardPaths.fileUrl(StandardPaths.CacheLocation, "preview.pdf") },
                { tag: "report opened after saving", print: function() { page.acceptPrint(homeUrl("shown.pdf")) },
                  file: homeUrl("shown.pdf") }
            ]
        }

        // The offscreen platform, which opens the report itself when no
        // program takes it, says that it cannot.
        function test_aViewerThatCannotBeStartedIsReported(data) {
            UrlLog.setRefusing(true)
            ignoreWarning("This plugin does not support QPlatformServices::openDocument() for '" + data.file + "'.")
            data.print()
            UrlLog.setRefusing(false)
            verify(TestFiles.size(data.file) > 0, "the report written")
            verify(page.errorMessage.visible, "the error message shows")
            compare(page.errorMessage.message, "Der Bericht wurde in der Datei %1 gespeichert, aber es konnte kein Programm zum Anzeigen von PDF-Dateien gestartet werden."
                    .arg(StandardPaths.localFile(data.file)))
        }
    }
}
