import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/pages"
import "../components/Find.js" as Find
import ".."

// Reports printed through the balcony pages and read back from the PDF as a
// checking engineer reads them: every number of the diagrams whole, no text
// beyond the page's body, every continued results table with its heading
// row, no empty page, the user's texts as typed and the intervals that found
// no connector named.
Item {
    id: root

    width: 3500
    height: 2600

    readonly property int homeLocation: 8
    // A4 in points and the body's side margins of 20 and 15 mm.
    readonly property real pointsPerMillimetre: 72 / 25.4
    readonly property real bodyLeft: 20 * pointsPerMillimetre
    readonly property real bodyRight: (210 - 15) * pointsPerMillimetre

    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    UserTestCase {
        id: testCase

        name: "PrintedReports"
        when: windowShown

        function page(file) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var created = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(created)
            waitForRendering(created)
            return created
        }

        // The message's own window leaves the page's window without a focus
        // item on the offscreen platform; the window takes it again.
        function regainFocus() {
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() {
                window.contentItem.forceActiveFocus()
                return window.activeFocusItem !== null
            })
        }

        function clickable(parent, text) {
            return Find.item(parent, function(c) { return c.text === text && c.clicked !== undefined })
        }

        // Sets the support of one interval in the boundary's arrangement editor.
        function arrangeByHand(item, button, interval, support) {
            mouseClick(clickable(item.situation.buttons, button))
            var editor = item.situation.editor
            tryVerify(function() { return editor.opened })
            var row = null
            tryVerify(function() {
                row = Find.item(editor.intervalList.contentItem, function(c) {
                    return c.objectName === "interval" + interval })
                return row !== null
            })
            var box = Find.item(row, function(c) { return c.objectName === "support" })
            var entry = -1
            for (var i = 0; i < box.model.count; ++i) {
                if (box.model.get(i).type === support)
                    entry = i
            }
            choose(box, entry)
            mouseClick(clickable(editor.contentItem, "Fertig"))
            tryVerify(function() { return !editor.visible })
        }

        function calculate(item) {
            item.calculate()
            verify(item.computed)
            if (item.errorMessage.visible) {
                item.errorMessage.close()
                regainFocus()
            }
            waitForRendering(item)
        }

        // With the laying list unless layout is false.
        function printed(item, tag, layout) {
            var url = StandardPaths.fileUrl(homeLocation, "tst_PrintedReports_" + tag.replace(/\W+/g, "_") + ".pdf")
            var withLayout = AppSettings.report.boundaryLayout
            AppSettings.report.boundaryLayout = layout !== false
            var pages = item.writePDFReport(url)
            AppSettings.report.boundaryLayout = withLayout
            verify(pages >= 1, "pages " + pages)
            compare(TestFiles.pdfPages(url), pages)
            return url
        }

        readonly property string longName: "Sanierung_Wohnanlage_Sonnenhof_Haus_B_Balkone_Nordseite_Variante_3_"
                                           + "Stand_2026-12-15_Revision_A_Freigabe_Bauherr_2026-12-1"

        function test_printedReports_data() {
            return [
                { tag: "Rechteckbalkon 12 m", file: "Rectangular",
                  setUp: function(item) {
                      item.geometry.length1 = 12000
                      item.geometry.width1 = 2000
                      item.loads.liveLoad = 5
                  } },
                { tag: "Außeneckbalkon", file: "OuterCorner", setUp: function(item) {} },
                { tag: "Loggia 6 m", file: "Loggia", setUp: function(item) { item.geometry.length1 = 6000 } },
                { tag: "Loggia 5 m", file: "Loggia", setUp: function(item) { item.geometry.length1 = 5000 } },
                { tag: "Außeneckbalkon 5 m without laying list", file: "OuterCorner", layout: false,
                  setUp: function(item) { item.geometry.length1 = 5000 } },
                { tag: "Rechteckbalkon 3 m, middle interval hinged, connectors not set forward", file: "Rectangular",
                  setUp: function(item) {
                      item.geometry.length1 = 3000
                      item.geometry.width1 = 1500
                      if (item.connectorSettings.outside)
                          mouseClick(Find.item(item.connectionBlock.exposureChoice,
                                               function(c) { return c.inbetween !== undefined }))
                      arrangeByHand(item, "Rand 4", 1, "V")
                  } },
                { tag: "user texts", file: "Rectangular",
                  setUp: function(item) {
                      item.project.name = longName + " %%P%%/%%NP%%"
                      item.project.remark = "Stand %%DATE%%"
                  },
                  texts: [longName + " %%P%%/%%NP%%", "Stand %%DATE%%"] },
                { tag: "failed design", file: "Rectangular", setUp: function(item) { item.loads.liveLoad = 100 },
                  failed: true }
            ]
        }

        function test_printedReports(data) {
            var item = page(data.file)
            data.setUp(item)
            calculate(item)
            var url = printed(item, data.tag, data.layout)
            var pages = TestFiles.pdfPageTexts(url)
            var words = TestFiles.pdfWords(url)
            verify(words.length > 0)

            // No text leaves the body between the side margins or the sheet.
            words.forEach(function(word) {
                verify(word.xMin >= bodyLeft - 1 && word.xMax <= bodyRight + 1,
                       "page " + word.page + ": '" + word.text + "' from " + word.xMin + " to " + word.xMax)
                verify(word.yMin >= 0 && word.yMax <= word.pageHeight,
                       "page " + word.page + ": '" + word.text + "' at " + word.yMin)
            })

            // Every page shows something of the report besides its header and
            // footer: a word between them. The header ends 20 mm below the
            // sheet's top, a page's first row 6 mm further down.
            for (var p = 1; p <= pages.length; ++p) {
                var body = words.filter(function(word) {
                    return word.page === p && word.yMin > 24 * pointsPerMillimetre
                           && word.yMax < 275 * pointsPerMillimetre
                })
                verify(body.length > 0, "page " + p + " of " + pages.length + " is empty:\n" + pages[p - 1])
            }

            // A page holding rows of the results holds its heading row too.
            pages.forEach(function(text, index) {
                if (/\b(eingespannt|gelenkig)\b/.test(text))
                    verify(text.indexOf("Lagerung") >= 0, "page " + (index + 1) + " without heading row:\n" + text)
            })

            // The report's diagrams carry every label whole, none over
            // another, the boundary's ends among them.
            item.reportPlots.forEach(function(plot) {
                var exporter = item.reactionsView.exporter
                ;[exporter.forces[plot.side], exporter.moments[plot.side]].forEach(function(diagram) {
                    diagram.image()
                    var graph = diagram.reportGraph
                    var room = diagram.reportLabelRoom
                    var labels = graph.drawnLabels
                    verify(labels.length > 0, plot.label)
                    labels.forEach(function(label, k) {
                        verify(label.left >= 0 && label.right <= diagram.width
                               && label.top >= -room && label.bottom <= diagram.height + room,
                               plot.label + ": '" + label.text + "' beyond the picture: " + JSON.stringify(label))
                        labels.slice(k + 1).forEach(function(other) {
                            verify(!(label.left < other.right && other.left < label.right
                                     && label.top < other.bottom && other.top < label.bottom),
                                   plot.label + ": '" + label.text + "' over '" + other.text + "'")
                        })
                    })
                    var positions = labels.filter(function(label) { return label.position })
                                          .map(function(label) { return label.text })
                    verify(positions.indexOf(String(Math.round(graph.xMin))) >= 0, plot.label + ": " + positions)
                    verify(positions.indexOf(String(Math.round(graph.xMax))) >= 0, plot.label + ": " + positions)
                })
            })

            var text = pages.join(" ")
            // Each diagram names the unit of its values, as the page does.
            if (item.reportPlots.length > 0) {
                verify(text.indexOf("Moment MEd [kNm/m]") >= 0, text)
                verify(text.indexOf("Querkraft VEd [kN/m]") >= 0, text)
            }
            var flat = text.replace(/\s+/g, "")
            ;(data.texts || []).forEach(function(typed) {
                verify(flat.indexOf(typed.replace(/\s+/g, "")) >= 0, typed + "\n" + text)
            })
            if (data.failed) {
                verify(item.calculationFailed)
                var numbers = item.femCalculator.failedIntervalNumbers()
                verify(numbers.length > 0)
                var sentence = "In den folgenden Bereichen konnte kein Kragplattenanschluss gefunden werden: "
                        + numbers.join(", ")
                verify(text.replace(/\s+/g, " ").indexOf(sentence) >= 0, sentence + "\n" + text)
            }
        }
    }
}
