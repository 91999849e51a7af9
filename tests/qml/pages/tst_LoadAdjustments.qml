import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/data"
import "../components/Find.js" as Find
import "qrc:/js/string.js" as StringLib

// Project files with values that the pages' inputs cannot take, opened on
// the pages of the main window as "Laden" opens them: every box shows a value
// within its limits with the file's sign, the data holds what the box shows,
// and one message names each field with its value in the file and the value
// now used. A file within the limits opens without a message.
Item {
    id: root

    TestCase {
        name: "LoadAdjustments"
        when: windowShown

        readonly property int homeLocation: 8
        property var window: null

        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            // The first start stores every page's defaults anew, page by
            // page recreated; a page found before that would be replaced.
            var pages = ["cantilever", "loggia", "outerCorner", "innerCorner", "krag", "konsole", "attika"]
            tryVerify(function() {
                return pages.every(function(name) {
                    return StandardPaths.exists(StandardPaths.CacheLocation, StringLib.scramble(name))
                })
            }, 10000, "every page's cached form written")
            wait(200)
        }

        function cleanupTestCase() {
            window.destroy()
        }

        function init() {
            ConsoleLog.clear()
        }

        function page(basename) {
            var stack = Find.item(window.contentItem, function(child) { return child.objectName === "pageStack" })
            return Find.item(stack, function(child) { return child.basename === basename })
        }

        // The page's dialogs are no items: they sit in its content data.
        function message(item) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === "adjustmentsMessage")
                    return item.contentData[i]
            }
            return null
        }

        // The labelled line whose name column reads name.
        function line(item, name) {
            return Find.item(item, function(child) { return child.name === name && child.prefix !== undefined })
        }

        // The text a box shows and the number it stands for.
        function shownText(line) {
            var box = Find.spinBox(line)
            return box ? box.contentItem.text : line.value
        }

        function shownNumber(line) {
            return Number.fromLocaleString(Qt.locale(), shownText(line))
        }

        // The page's own file with the given keys set to other values.
        function fixture(item, edits) {
            var url = StandardPaths.fileUrl(homeLocation, "adjusted" + item.fileExtension)
            item.textFileIO.scramble = false
            verify(item.writeTextFile(url), "the page wrote its file")
            var text = TestFiles.read(url)
            for (var key in edits) {
                var line = new RegExp("^(" + key + " +).*$", "m")
                verify(line.test(text), key)
                text = text.replace(line, "$1" + edits[key])
            }
            verify(TestFiles.write(url, text), "the file written")
            return url
        }

        function test_valuesBeyondTheLimitsAreClampedAndNamed_data() {
            return [
                { tag: "slab of 100 m x 22 m", page: "cantilever",
                  edits: { length1: "100000", width1: "22000" },
                  lines: [
                      { line: function(p) { return p.geometryBlock.lengthChoice }, name: "Länge",
                        file: "100000", limit: function(p) { return p.limits.length.max },
                        data: function(p) { return p.geometry.length1 } },
                      { line: function(p) { return p.geometryBlock.widthChoice }, name: "Breite",
                        file: "22000", limit: function(p) { return p.limits.width.max },
                        data: function(p) { return p.geometry.width1 } }
                  ] },
                { tag: "negative thickness", page: "outerCorner", edits: { thicknessIn: "-200" },
                  lines: [
                      { line: function(p) { return p.connectionBlock.thickInChoice },
                        name: "Plattendicke am Auflager", file: "-200",
                        limit: function(p) { return p.connectionBlock.thickInChoice.minimum },
                        data: function(p) { return p.geometry.thicknessIn } }
                  ] },
                { tag: "parapet loads of 1e300 either way", page: "attika",
                  edits: { useDesignLoads: "1", designLoads: "{1e+300 0 -1e+300}" },
                  lines: [
                      { line: function(p) { return p.loadBlock.loadBox("design", "moment", 0) }, name: "", file: /1e\+?300/i,
                        limit: function(p) { return p.loadBlock.loadBox("design", "moment", 0).maximum },
                        data: function(p) { return p.attikaData.getDesignLoad(0) } },
                      { line: function(p) { return p.loadBlock.loadBox("design", "force", 1) }, name: "", file: /-1e\+?300/i,
                        limit: function(p) { return p.loadBlock.loadBox("design", "force", 1).minimum },
                        data: function(p) { return p.attikaData.getDesignLoad(2) } }
                  ] },
                { tag: "negative width of a cantilever connection", page: "krag", edits: { width: "-500" },
                  lines: [
                      { line: function(p) { return p.geometryBlock.widthChoice }, name: "Einflussbreite", file: "-500",
                        limit: function(p) { return p.geometryBlock.widthChoice.minimum },
                        data: function(p) { return p.kragData.width } }
                  ] }
            ]
        }

        function test_valuesBeyondTheLimitsAreClampedAndNamed(data) {
            var p = page(data.page)
            verify(p !== null, data.page)
            var url = fixture(p, data.edits)
            p.acceptLoad(url)
            var shown = message(p)
            tryVerify(function() { return shown.visible }, 5000, "the message of the load's adjustments shows")
            for (var i = 0; i < data.lines.length; ++i) {
                var expected = data.lines[i]
                var line = expected.line(p)
                var limit = expected.limit(p)
                compare(shownNumber(line), limit, expected.name)
                tryVerify(function() { return expected.data(p) === limit }, 5000, expected.name)
                var label = expected.name !== "" ? expected.name : line.prefix
                var entry = shown.informativeText.split("<br/>").filter(function(part) { return part.indexOf(label) >= 0 })[0]
                verify(entry !== undefined, label + " in " + shown.informativeText)
                verify(entry.indexOf(" in der Datei, jetzt " + shownText(line) + "\u00a0" + line.suffix) > 0, entry)
                verify(typeof expected.file === "string" ? entry.indexOf(": " + expected.file + "\u00a0") > 0
                                                         : expected.file.test(entry), entry)
            }
            verify(p.unsaved, "the page counts as unsaved")
            shown.close()
            TestFiles.remove(url)
        }

        // A file read into one page leaves the boxes of another alone: their
        // limits are not widened for the reading, nor restored after it.
        function test_aLoadLeavesTheLimitsOfAnotherPageAlone() {
            var other = Find.spinBox(page("cantilever").geometryBlock.lengthChoice)
            var spy = createTemporaryObject(limitsSpy, root, { target: other })
            var p = page("loggia")
            var url = fixture(p, {})
            p.acceptLoad(url)
            compare(spy.count, 0)
            TestFiles.remove(url)
            // The page outlives the spy, which would still be called once gone.
            spy.target = null
        }

        // Markup in the file's name shows as it stands.
        function test_aChoiceOfNoRowFallsBackToTheFirstAndIsNamed_data() {
            return [
                { tag: "concrete grade", page: "loggia", name: "Betongüte", file: "C99/115",
                  edits: { concreteType: "\"C99/115\"", concreteE: "99999", concreteYieldStress: "99",
                           concreteTensileStrength: "9" },
                  first: function() { return Ravelo.concrete.get(0).name },
                  stored: function(p) { return [p.material.concreteType, p.material.eModulConcrete,
                                                p.material.avgTensileStrengthConcrete] },
                  expected: function() { var row = Ravelo.concrete.get(0); return [row.name, row.eModul, row.fctm] } },
                { tag: "connector type", page: "krag", name: Ravelo.ravelo + "-Typ", file: "X&lt;b&gt;Y",
                  edits: { rvType: "\"X<b>Y\"" },
                  first: function() { return page("krag").connectionBlock.typeChoice.value },
                  stored: function(p) { return [p.connectorSettings.type] },
                  expected: function() { return [Ravelo.allTypes.get(0).name] } }
            ]
        }

        function test_aChoiceOfNoRowFallsBackToTheFirstAndIsNamed(data) {
            var p = page(data.page)
            var url = fixture(p, data.edits)
            p.acceptLoad(url)
            var shown = message(p)
            tryVerify(function() { return shown.visible }, 5000, "the message of the load's adjustments shows")
            compare(line(p, data.name).currentIndex, 0)
            compare(data.stored(p), data.expected())
            var entry = data.name + ": " + data.file + " in der Datei, jetzt " + data.first()
            verify(shown.informativeText.indexOf(entry) >= 0, shown.informativeText)
            verify(p.unsaved, "the page counts as unsaved")
            shown.close()
            TestFiles.remove(url)
        }

        // Saved by the page itself, every value lies within its limits.
        function test_aFileWithinTheLimitsOpensWithoutMessage_data() {
            return [
                { tag: "inner corner", page: "innerCorner" },
                { tag: "bracket", page: "konsole" }
            ]
        }

        function test_aFileWithinTheLimitsOpensWithoutMessage(data) {
            var p = page(data.page)
            var url = fixture(p, {})
            var before = TestFiles.read(url)
            p.acceptLoad(url)
            wait(50)
            verify(!message(p).visible, "no message")
            verify(!p.unsaved, "the page counts as saved")
            verify(p.writeTextFile(url), "the page wrote its file")
            compare(TestFiles.read(url).replace(/^(#|timestamp).*$/mg, ""), before.replace(/^(#|timestamp).*$/mg, ""))
            TestFiles.remove(url)
        }
    }

    Component {
        id: limitsSpy

        SignalSpy {
            signalName: "toChanged"
        }
    }
}
