import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/data"
import "../components/Find.js" as Find
import "qrc:/js/string.js" as StringLib

// Each page's own file with one entry edited by hand, opened on the pages of
// the main window as "Laden" opens them. A file the page cannot read says why
// in the error's own text; a file it can read opens as exactly what its boxes
// show, saves and prints that, and keeps no result of other inputs.
Item {
    id: root

    TestCase {
        name: "OpenedFiles"
        when: windowShown

        readonly property int homeLocation: 8
        property var window: null

        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem))
            var pages = ["cantilever", "loggia", "outerCorner", "innerCorner", "krag", "konsole", "attika"]
            tryVerify(function() {
                return pages.every(function(name) {
                    return StandardPaths.exists(StandardPaths.CacheLocation, StringLib.scramble(name))
                })
            }, 10000)
            wait(200)
        }

        function cleanupTestCase() {
            window.destroy()
        }

        function page(basename) {
            var stack = Find.item(window.contentItem, function(child) { return child.objectName === "pageStack" })
            return Find.item(stack, function(child) { return child.basename === basename })
        }

        // The page's dialogs are no items: they sit in its content data.
        function dialog(item, objectName) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === objectName)
                    return item.contentData[i]
            }
            return null
        }

        function errorDialog(item) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].message !== undefined && item.contentData[i].detail !== undefined)
                    return item.contentData[i]
            }
            return null
        }

        // The page's own file with the given keys set to other values; a
        // value null drops the key's line.
        function fixture(item, edits) {
            var url = StandardPaths.fileUrl(homeLocation, "opened" + item.fileExtension)
            item.textFileIO.scramble = false
            verify(item.writeTextFile(url))
            var text = TestFiles.read(url)
            for (var key in edits) {
                var line = new RegExp("^(" + key + " +).*$\\n?", "m")
                verify(line.test(text), key)
                text = text.replace(line, edits[key] === null ? "" : "$1" + edits[key] + "\n")
            }
            verify(TestFiles.write(url, text))
            return url
        }

        // Another page's file, as that page saves it.
        function otherPagesFile(basename) {
            var other = page(basename)
            var url = StandardPaths.fileUrl(homeLocation, "other" + other.fileExtension)
            other.textFileIO.scramble = false
            verify(other.writeTextFile(url))
            return url
        }

        function test_aFailedLoadSaysWhyInItsText_data() {
            return [
                { tag: "a cantilever file on the loggia page", page: "loggia", other: "cantilever",
                  reason: "Sie wurde auf einer anderen Seite gespeichert (Seitentyp „cantilever“)." },
                { tag: "a bracket file on the parapet page", page: "attika", other: "konsole",
                  reason: "Sie wurde auf einer anderen Seite gespeichert (Seitentyp „konsole“)." },
                { tag: "missing live load", page: "loggia", edits: { liveLoad: null },
                  reason: "Ihr fehlt der Eintrag „liveLoad“." },
                { tag: "missing parapet thickness", page: "attika", edits: { attikaThickness: null },
                  reason: "Ihr fehlt der Eintrag „attikaThickness“." },
                { tag: "a thickness in words", page: "cantilever", edits: { thicknessPlate: "dick" },
                  reason: "Der Wert des Eintrags „thicknessPlate“ hat nicht die erwartete Form." },
                { tag: "a bracket width in words", page: "konsole", edits: { width: "breit" },
                  reason: "Der Wert des Eintrags „width“ hat nicht die erwartete Form." },
                { tag: "a length over 100 m", page: "outerCorner", edits: { length2: "100001" },
                  reason: "Der Wert des Eintrags „length2“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann." }
            ]
        }

        function test_aFailedLoadSaysWhyInItsText(data) {
            var p = page(data.page)
            var url = data.other ? otherPagesFile(data.other) : fixture(p, data.edits)
            p.acceptLoad(url)
            var shown = errorDialog(p)
            tryVerify(function() { return shown.visible })
            compare(shown.message, "Die Datei konnte nicht gelesen werden. " + data.reason)
            shown.close()
            TestFiles.remove(url)
        }
    }
}
