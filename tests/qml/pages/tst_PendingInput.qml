import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// A value typed into a box and left there, without Return, Tab or a click
// elsewhere, then "Vorschau", "Bericht", "Bemessen" or "Speichern" pressed
// in the main window's tool bar: what is printed or saved holds the typed
// value beside the results it gives, on each of the seven pages.
Item {
    id: root

    UserTestCase {
        name: "PendingInput"
        when: windowShown

        readonly property int homeLocation: 8
        property var window: null

        // Qt Quick's file dialog, which the tests get, lists the working
        // folder first and then its own: the list left making a row of the
        // first listing as the second replaced it ("DelegateModel::cancel:
        // index out range"). The test works in the home folder, where the
        // dialogs open, so the first listing is the dialog's own.
        function initTestCase() {
            verify(TestFiles.setWorkingFolder(TestFiles.homeFolder()), "the home folder is the working folder")
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            var pages = ["cantilever", "loggia", "outerCorner", "innerCorner", "krag", "konsole", "attika"]
            tryVerify(function() { return pages.every(function(name) { return show(name) !== null }) }, 10000,
                      "every page shown once")
        }

        function cleanupTestCase() {
            window.destroy()
        }

        // A dialog shown before took the focus to a window of its own.
        function regainFocus() {
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000, "the window active")
        }

        function init() {
            regainFocus()
        }

        function toolBarItem(name) {
            return named(window.contentItem, name)
        }

        // The page of that basename, chosen as the drawer chooses it: the
        // tool bar then acts on it.
        function show(basename) {
            var stack = named(window.contentItem, "pageStack")
            for (var k = 0; k < stack.children.length; ++k) {
                var item = stack.children[k].item
                if (item && item.basename === basename) {
                    toolBarItem("menuBar").menuDrawer.currentIndex = k
                    stack.currentIndex = k
                    waitForFrame(item, 500)
                    return item
                }
            }
            return null
        }

        function pageDialog(item, name) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === name)
                    return item.contentData[i]
            }
            return null
        }

        function url(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        // Types text into the box of line as typeInto does, but leaves it
        // there: no Return, the focus stays in the box.
        function typeAndLeave(line, text) {
            reveal(line)
            var input = Find.spinBox(line).contentItem
            tryVerify(function() {
                mouseClick(input, input.width - 5, input.height / 2)
                return line.spinBoxFocus
            }, 5000, "the box holds the keyboard focus")
            keySequence(StandardKey.SelectAll)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            verify(line.spinBoxFocus, "the box holds the keyboard focus")
        }

        function press(name) {
            var button = toolBarItem(name)
            toolBarItem("menuBar").refresh()
            waitForRendering(button)
            verify(button.visible, name)
            mouseClick(button)
        }

        // The report's text without the time it was printed at.
        function printed(pdf) {
            return TestFiles.pdfText(pdf).replace(/\d\d?\.\d\d?\.\d{4}/g, "").replace(/\d\d?:\d\d(:\d\d)?/g, "")
                    .replace(/\s+/g, " ")
        }

        // Each page with loads it designs for and the box the value is typed into.
        function pages() {
            return {
                cantilever: { line: function(p) { return p.loadBlock.liveLoadChoice },
                              held: function(p) { return p.loads.liveLoad } },
                loggia: { line: function(p) { return p.geometryBlock.lengthChoice },
                          held: function(p) { return p.geometry.length1 } },
                innerCorner: { line: function(p) { return p.loadBlock.coverWeightChoice },
                               held: function(p) { return p.loads.coverWeight } },
                outerCorner: { line: function(p) { return p.loadBlock.liveLoadChoice },
                               held: function(p) { return p.loads.liveLoad } },
                krag: {
                    prepare: function(p) {
                        p.kragData.useDesignLoads = true
                        p.kragData.setLoad("design", "force", 0, 30)
                        p.kragData.setLoad("design", "moment", 0, 10)
                        p.loadBlock.initialise()
                    },
                    line: function(p) { return p.loadBlock.loadBox("design", "moment", 0) },
                    held: function(p) { return p.kragData.load("design", "moment", 0) }
                },
                konsole: {
                    prepare: function(p) {
                        p.konsoleData.useDesignLoads = true
                        p.konsoleData.height = 2500
                        p.konsoleData.setLoad("design", "moment", 2, 10)
                        p.loadBlock.initialise()
                    },
                    line: function(p) { return p.loadBlock.loadBox("design", "moment", 2) },
                    held: function(p) { return p.konsoleData.load("design", "moment", 2) }
                },
                attika: {
                    prepare: function(p) {
                        p.attikaData.useDesignLoads = true
                        p.attikaData.setLoad("design", "moment", 0, 3)
                        p.loadBlock.initialise()
                    },
                    line: function(p) { return p.loadBlock.loadBox("design", "moment", 0) },
                    held: function(p) { return p.attikaData.load("design", "moment", 0) }
                }
            }
        }

        function prepared(basename) {
            var p = show(basename)
            var setUp = pages()[basename]
            if (setUp.prepare)
                setUp.prepare(p)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            return p
        }

        function test_aPendingValueIsPrintedWithItsOwnResults_data() {
            var rows = []
            var values = { cantilever: "3.5", loggia: "3000", innerCorner: "3", outerCorner: "4", krag: "25",
                           konsole: "20", attika: "5" }
            for (var basename in values)
                rows.push({ tag: basename + " Vorschau", page: basename, typed: values[basename], button: "previewButton" })
            rows.push({ tag: "innerCorner Bericht", page: "innerCorner", typed: "4", button: "reportButton" })
            rows.push({ tag: "krag Bericht", page: "krag", typed: "15", button: "reportButton" })
            return rows
        }

        // The print holds the typed value and the results that a calculation
        // of it gives: the same text as a report printed after "Bemessen".
        function test_aPendingValueIsPrintedWithItsOwnResults(data) {
            var p = prepared(data.page)
            var setUp = pages()[data.page]
            typeAndLeave(setUp.line(p), data.typed)
            var pdf = url("pending.pdf")
            UrlLog.clear()
            press(data.button)
            if (data.button === "previewButton") {
                tryVerify(function() { return UrlLog.urls.length === 1 }, 5000, "the preview opened")
                pdf = UrlLog.urls[0]
            } else {
                var dialog = pageDialog(p, "fileDialogPDF")
                tryVerify(function() { return dialog.visible }, 5000, "the PDF file dialog shows")
                // The user takes a moment to choose the file.
                waitForRendering(p)
                dialog.close()
                dialog.chosen(pdf)
            }
            verify(!p.errorMessage.visible, p.errorMessage.message)
            compare(setUp.held(p), Number(data.typed))
            var text = printed(pdf)

            p.calculate()
            waitForRendering(p)
            var calculated = url("calculated.pdf")
            verify(p.report(calculated), "the calculated report printed")
            compare(text, printed(calculated))
            TestFiles.remove(calculated)
        }

        // "Bemessen" and "Speichern" take the typed value as well.
        function test_calculateAndSaveTakeThePendingValue() {
            var p = prepared("outerCorner")
            p.textFileIO.scramble = false
            var line = pages().outerCorner.line(p)
            typeAndLeave(line, "4.5")
            press("saveButton")
            var dialog = pageDialog(p, "fileDialogSave")
            tryVerify(function() { return dialog.visible }, 5000, "the save dialog shows")
            dialog.close()
            var file = url("pending" + p.fileExtension)
            dialog.chosen(file)
            verify(/^liveLoad +4\.5$/m.test(TestFiles.read(file)), TestFiles.read(file))
            verify(!p.computed, "the page not calculated")

            regainFocus()
            typeAndLeave(line, "5")
            press("calculateButton")
            verify(p.computed, "the page is calculated")
            compare(p.loads.liveLoad, 5)
            TestFiles.remove(file)
        }

        // A calculation that fails prints nothing and says why.
        function test_aFailingCalculationPrintsNothing() {
            var p = prepared("krag")
            p.kragData.setLoad("design", "force", 0, 0)
            p.loadBlock.initialise()
            p.calculate()
            verify(p.computed, "the page is calculated")
            typeAndLeave(p.loadBlock.loadBox("design", "moment", 0), "0")
            UrlLog.clear()
            press("previewButton")
            tryVerify(function() { return p.errorMessage.visible }, 5000, "the error message shows")
            compare(p.errorMessage.message, "Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.")
            compare(UrlLog.urls, [])
            verify(!p.computed, "the page not calculated")
            p.errorMessage.close()
        }
    }
}
