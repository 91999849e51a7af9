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
            verify(created, "the page made")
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
            }, 5000, "an item of the window holds the keyboard focus")
        }

        function clickable(parent, text) {
            return Find.item(parent, function(c) { return c.text === text && c.clicked !== undefined })
        }

        // Sets the support of one interval in the boundary's arrangement editor.
        function arrangeByHand(item, button, interval, support) {
            mouseClick(clickable(item.situation.buttons, button))
            var editor = item.situation.editor
            tryVerify(function() { return editor.opened }, 5000, "the situation's interval editor opened")
            var row = null
            tryVerify(function() {
                row = Find.item(editor.intervalList.contentItem, function(c) {
                    return c.objectName === "interval" + interval })
                return row !== null
            }, 5000, "the editor's row of interval " + interval + " made")
            var box = Find.item(row, function(c) { return c.objectName === "support" })
            var entry = -1
            for (var i = 0; i < box.model.count; ++i) {
                if (box.model.get(i).type === support)
                    entry = i
            }
            choose(box, entry)
            mouseClick(clickable(editor.contentItem, "Fertig"))
            tryVerify(function() { return !editor.visible }, 5000, "the interval editor closed")
        }

        // Opens the arrangement editor of the boundary that button edits.
        function openEditor(item, button) {
            mouseClick(clickable(item.situation.buttons, button))
            var editor = item.situation.editor
            tryVerify(function() { return editor.opened }, 5000, "the situation's interval editor opened")
            return editor
        }

        // In the editor's distribution popup, as a user fills it in: count
        // connectors of width in the interval it was opened on, indented on
        // the left by indent when it is given.
        function fillDistribution(editor, count, width, indent) {
            var popup = editor.distribution
            tryVerify(function() { return popup.opened }, 5000, "the distribution dialog opened")
            var line = function(name) { return Find.item(popup.contentItem, function(c) { return c.name === name }) }
            choose(Find.comboBox(Find.item(popup.contentItem, function(c) { return c.textRole === "size" })),
                   popup.sizeIndex(width))
            typeInto(line("Anzahl der Kragplattenanschlüsse"), String(count))
            if (indent !== undefined) {
                mouseClick(Find.checkBox(line("Einrückung links")))
                typeInto(line("Einrückung links"), String(indent))
            }
            mouseClick(clickable(popup.contentItem, "Anwenden"))
            mouseClick(clickable(popup.contentItem, "Fertig"))
            tryVerify(function() { return !popup.visible }, 5000, "the distribution dialog closed")
            mouseClick(clickable(editor.contentItem, "Fertig"))
            tryVerify(function() { return !editor.visible }, 5000, "the interval editor closed")
        }

        function calculate(item) {
            item.calculate()
            verify(item.computed, "the page is calculated")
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
            verify(words.length > 0, "the report holds words")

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
                verify(item.calculationFailed, "the calculation failed")
                var numbers = item.femCalculator.failedIntervalNumbers()
                verify(numbers.length > 0, "the calculator names the failed intervals")
                var sentence = "In den folgenden Bereichen konnte kein Kragplattenanschluss gefunden werden: "
                        + numbers.join(", ")
                verify(text.replace(/\s+/g, " ").indexOf(sentence) >= 0, sentence + "\n" + text)
            }
        }

        // The plan numbers of the records of a boundary in the exported list
        // whose support is one of supports, or of all its records.
        function numbersOf(item, boundary, supports) {
            var numbers = []
            for (var r = 0; r < item.connectorModel.count; ++r) {
                var record = item.connectorModel.get(r)
                if (record.boundaries.indexOf(boundary) >= 0 && (!supports || supports.indexOf(record.support) >= 0))
                    numbers.push(record.positions[0] + 1)
            }
            return numbers
        }

        // The words on the line of the printed table row whose number, in the
        // first column, is number, after the heading from; by position from
        // the left.
        function rowWords(words, from, number) {
            var start = words.filter(function(w) { return w.text === from })[0]
            verify(start !== undefined, from)
            var after = words.filter(function(w) {
                return w.page > start.page || (w.page === start.page && w.yMin > start.yMin)
            })
            var first = after.filter(function(w) {
                return w.text === String(number) && w.xMin < bodyLeft + 0.06 * (bodyRight - bodyLeft)
            })[0]
            verify(first !== undefined, from + " row " + number)
            return after.filter(function(w) {
                return w.page === first.page && Math.abs(w.yMin - first.yMin) < 1
            }).sort(function(a, b) { return a.xMin - b.xMin })
        }

        // The values of a results row: its numbers with decimals.
        function rowValues(words, number) {
            return rowWords(words, "Ergebnisse", number).map(function(w) { return w.text })
                                                        .filter(function(t) { return /^-?\d+\.\d+%?$/.test(t) })
        }

        // The list of each boundary in a results key of the saved file.
        function savedLists(text, key) {
            var line = new RegExp("^" + key + " +\\{(.*)\\}$", "m").exec(text)
            verify(line !== null, key)
            return line[1].split("}").slice(0, -1).map(function(list) {
                return list.replace("{", "").trim().split(/\s+/).filter(function(t) { return t !== "" })
            })
        }

        // The loggia of 2000 × 1000 mm (slab 200 mm, 2500 kg/m³, g_k 1, q_k 3 kN/m², clamped) with
        // Rand 4 as 80 | 170 | 3 × 500 | 170 | 80 mm, the default's 1000 mm split in two. The front's line moment of 10 kNm/m lifts the
        // back edge, which the permanent and the live load press down. By hand from single analyses
        // of the middle interval (Nr. 4): 1.35 G gives -2805.3 N, 1.35 G + 1.5 q_k -4389.4 N and
        // 1.35 G + 1.5 m_k +2550.9 N, so G = -2078.0 N, 1.5 q_k = -1584.1 N, 1.5 m_k = +5356.2 N and
        // 0.80 G + 1.5 m_k = +3693.8 N. All loads at once give +966.9 N.
        function reversedLoggia() {
            var item = page("Loggia")
            compare([item.geometry.length1, item.geometry.width1], [2000, 1000])
            // The clamped interval of 1000 mm split into two of 500 mm.
            var back = item.connectorIntervalList[0]
            compare(back.lengthOf(2), 1000)
            var editor = openEditor(item, "Rand 4")
            var row = null
            tryVerify(function() {
                row = named(editor.intervalList.contentItem, "interval2")
                return row !== null
            }, 5000, "the editor's row of interval 2 made")
            mouseClick(named(row, "distribute"))
            fillDistribution(editor, 2, 500)
            var lengths = []
            for (var i = 0; i < back.count; ++i)
                lengths.push(back.lengthOf(i))
            compare(lengths, [80, 170, 500, 500, 500, 170, 80])
            return item
        }

        function frontMoment(item, value) {
            var boxes = [1, 2, 3, 4].map(function(k) { return item.loadBlock["boundaryMomentChoice" + k] })
                                    .filter(function(box) { return box.visible })
            compare(boxes.length, 1)
            typeInto(boxes[0], value)
        }

        function test_aReversedReactionIsDesignedForAndNamed() {
            var item = reversedLoggia()
            frontMoment(item, "10")
            calculate(item)
            var results = item.crContainer
            fuzzyCompare(results.getForces(0)[3], -4389.4, 0.05)
            fuzzyCompare(results.getOtherForces(0)[3], 3693.8, 0.01 * 3693.8)
            // 0.80 G, no live load, the moments at 1.5.
            compare(results.getOtherForceSituations(0)[3], 1 + 2)
            // The front moment lifts the back edge but bends it further the same way: the moment
            // hogs in every situation and a bent lower chord stays offered.
            verify(results.getHogging(0)[3], "the front moment hogs in every situation")
            compare(item.connectorList.lowerChordCodes(0, 3), ["G", "E"])

            var shown = item.connectorList.remarks.text.replace(/&nbsp;/g, " ").replace(/&gamma;/g, "γ")
            var reversed = "In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen:"
            verify(shown.indexOf(reversed) >= 0, shown)
            verify(/Nr\. 4: [^;]*V<sub>Ed<\/sub> = 3\.69 kN \(γ<sub>G<\/sub> = 0\.80, ohne Verkehrslast, Randmomente mit γ<sub>Q<\/sub> = 1\.50\)/
                   .test(shown), shown)
            verify(/Bei Nr\. [\d, ]*\b4\b[\d, ]* hebt eine Querkraft/.test(shown), shown)

            var printedText = TestFiles.pdfText(printed(item, "reversed loggia")).replace(/\s+/g, " ")
            verify(printedText.indexOf(reversed) >= 0, printedText)
            verify(/Nr\. 4: [^;]*VEd = 3\.69 kN \(γG = 0\.80, ohne Verkehrslast, Randmomente mit γQ = 1\.50\)/
                   .test(printedText), printedText)
            verify(/Bei Nr\. [\d, ]*\b4\b[\d, ]* hebt eine Querkraft \(VEd > 0\) die Platte an\./.test(printedText),
                   printedText)
            verify(printedText.indexOf("ausgezogen den betragsgrößeren, gestrichelt den anderen") >= 0, printedText)
        }

        // A row of the page's connector list, once it is drawn.
        function tableRow(item, row) {
            var found = null
            tryVerify(function() {
                found = Find.item(item.connectorList.table.contentItem, function(c) { return c.objectName === "row" + row })
                return found !== null
            }, 5000, "row " + row + " of the connector list made")
            return found
        }

        // The designation cell of a row of the page's connector list.
        function shownDesignation(item, row) {
            return named(tableRow(item, row), "designation").text
        }

        // The shear force (kN) one 150 mm rib across 80 mm of insulation resists on the ray of the
        // load (V kN, M kNm), the moment at least 1.01 |V| × 0.08 m: where the ray meets the side
        // of the rib's pentagon from P1 = (1746.22 Nm, 21827.76 N), on the line Q = M / 0.08 m, to
        // P2 = (8933.80 Nm, 13644.61 N), which every ray of this loggia meets.
        function handForcePerRib(V, M) {
            var P1 = [1746.22, 21827.76]
            var P2 = [8933.80, 13644.61]
            var Q = Math.abs(V) * 1000
            var Meff = Math.max(1.01 * Q * 0.08, Math.abs(M) * 1000)
            var dM = P2[0] - P1[0]
            var dQ = P2[1] - P1[1]
            var t = (Meff * P1[1] - Q * P1[0]) / (Q * dM - Meff * dQ)
            verify(t >= 0 && t <= 1, "t = " + t)
            return (P1[1] + t * dQ) / 1000
        }

        // The remark on Nr. 3's downward shear force as the page shows it, with the
        // resistance of ribs ribs of its connector on the ray of that situation.
        function downwardShear(results, ribs) {
            var downward = results.otherForces[2]
            var resistance = ribs * handForcePerRib(downward, results.otherForceMoments[2])
            return "Nr. 3: V<sub>Ed</sub> = " + downward.toFixed(2) + " kN, V<sub>Rd</sub> = -"
                + resistance.toFixed(2) + " kN, V<sub>Ed</sub>/\u2060V<sub>Rd</sub> = " + (-downward / resistance).toFixed(2)
        }

        function shownRemarks(item) {
            return item.connectorList.remarks.text.replace(/&nbsp;/g, " ")
        }

        // With the front's moment, Nr. 3 and 5 (the outer 500 mm intervals) lift the back edge in
        // their governing situation: the connector data give no resistance to that, so neither the
        // page nor the report shows a shear resistance or utilisation for them, only the mark that
        // the remark on uplift repeats. Nr. 3 presses down where the moment is absent: the remark
        // gives that force with the resistance of its connector on the ray of that situation, as
        // the calculation without the moment designs Nr. 3 for it; the design's own ray, of the
        // lifting force and the moment of another situation, gives another. Nr. 4 presses down by
        // design and keeps its resistance and utilisation.
        function test_anUpwardShearShowsNoResistance() {
            var item = reversedLoggia()
            calculate(item)
            var results = item.connectorResultList[0]
            var pressing = { force: results.forces[2], moment: results.moments[2] }
            frontMoment(item, "10")
            calculate(item)
            var lifting = [2, 4]
            lifting.forEach(function(i) {
                verify(results.forces[i] > 0, "Nr. " + (i + 1) + ": " + results.forces[i])
                var cell = shownDesignation(item, i)
                verify(cell.indexOf("(–¹)") >= 0, cell)
                verify(cell.indexOf("%)") < 0, cell)
            })
            verify(results.forces[3] < 0, results.forces[3])
            verify(/\(\d+\.\d%\)/.test(shownDesignation(item, 3)), shownDesignation(item, 3))

            // The situation without the moment, as designed without it.
            var downward = results.otherForces[2]
            verify(downward < -0.005, downward)
            fuzzyCompare(downward, pressing.force, 1e-9)
            fuzzyCompare(results.otherForceMoments[2], pressing.moment, 1e-9)
            var ribs = results.ribNumbers[2][results.selected[2]]
            compare(ribs, 2)
            var shear = downwardShear(results, ribs)
            var designRay = results.maxForces[2][results.selected[2]]
            verify(Math.abs(ribs * handForcePerRib(downward, pressing.moment) - designRay) > 0.5, designRay)
            var shown = shownRemarks(item)
            verify(/¹ Bei Nr\. 3, 4, 5 hebt eine Querkraft/.test(shown), shown)
            verify(shown.indexOf("Daten der Kragplattenanschlüsse keinen Widerstand") >= 0, shown)
            verify(shown.indexOf("In einer anderen Bemessungssituation wirkt die Querkraft nach unten: " + shear) >= 0,
                   shown)

            var url = printed(item, "upward shear loggia")
            var words = TestFiles.pdfWords(url)
            var cells = function(number) {
                return rowWords(words, "Ergebnisse", number).slice(2, 7).map(function(w) { return w.text })
            }
            compare(cells(3), ["-3.08", "-10.51", "10.44", "–¹", "–¹"])
            compare(cells(5), cells(3))
            var middle = cells(4)
            verify(Number(middle[2]) < 0 && Number(middle[3]) < 0 && /^\d+\.\d%$/.test(middle[4]), middle)
            // The word joiner of the ratio is no glyph of its own on paper.
            var printedText = TestFiles.pdfText(url).replace(/\s+/g, " ").replace(/\u2060/g, "")
            verify(printedText.indexOf("¹ Bei Nr. 3, 4, 5 hebt eine Querkraft (VEd > 0) die Platte an.") >= 0,
                   printedText)
            verify(printedText.indexOf("wirkt die Querkraft nach unten: " + shear.replace(/<\/?sub>|\u2060/g, "")) >= 0,
                   printedText)

            // Saved and opened again, the page calculates again and tells the same.
            var file = StandardPaths.fileUrl(homeLocation, "tst_PrintedReports_upward" + item.fileExtension)
            verify(item.writeTextFile(file), "the page wrote its file")
            var reopened = page("Loggia")
            reopened.acceptLoad(file)
            tryVerify(function() { return reopened.computed }, 5000, "the reopened loggia shows its calculated results")
            var reread = reopened.connectorResultList[0]
            fuzzyCompare(reread.otherForceMoments[2], pressing.moment, 1e-9)
            verify(shownRemarks(reopened).indexOf("wirkt die Querkraft nach unten: " + downwardShear(reread, 2)) >= 0,
                   shownRemarks(reopened))

            // Three ribs chosen by hand for Nr. 3 on the page in front: the resistance of three.
            var box = named(tableRow(reopened, 2), "ribs")
            var three = -1
            for (var k = 0; k < box.count; ++k) {
                if (box.textAt(k) === "3")
                    three = k
            }
            verify(three >= 0, "no 3 ribs offered")
            choose(box, three)
            compare(reread.ribNumbers[2][reread.selected[2]], 3)
            tryVerify(function() {
                return shownRemarks(reopened).indexOf("wirkt die Querkraft nach unten: " + downwardShear(reread, 3)) >= 0
            }, 5000, shownRemarks(reopened))
        }

        // Without the moment every load presses the back edge down: every situation hogs, a bent
        // lower chord is offered and nothing is named.
        function test_withoutTheMomentNothingReverses() {
            var item = reversedLoggia()
            calculate(item)
            verify(item.crContainer.getHogging(0)[3], "the moment hogs in every situation")
            compare(item.connectorList.lowerChordCodes(0, 3), ["G", "E"])
            verify(item.crContainer.getForces(0)[3] < 0, "the shear acts downward")
            verify(item.connectorList.remarks.text.indexOf("andere Vorzeichen") < 0, "no remark on reversed signs")
            verify(item.connectorList.remarks.text.indexOf("hebt eine Querkraft") < 0, "no remark on a lifted shear")
        }

        // A Rechteckbalkon of 2000 × 2500 mm on columns at its front corners: with a line moment of
        // 10 kNm/m on its free edges the back edge's moment sags where the permanent load relieves
        // (0.80 G) and no live load acts, so neither clamped interval may take a bent lower chord;
        // without the moment both may.
        function test_aBentChordNeedsAMomentThatHogsInEverySituation() {
            var item = page("Rectangular")
            item.geometry.width1 = 2500
            item.geometry.cornerColumns = [false, false, true, true]
            calculate(item)
            compare(item.connectorList.lowerChordCodes(0, 0), ["G", "E"])
            var boxes = [1, 2, 3, 4].map(function(k) { return item.loadBlock["boundaryMomentChoice" + k] })
                                    .filter(function(box) { return box.visible })
            verify(boxes.length > 0, "boundary moments offered")
            boxes.forEach(function(box) { typeInto(box, "10") })
            calculate(item)
            var results = item.crContainer
            verify(results.getMoments(0)[0] < 0, "the moment sags")
            verify(results.getOtherMoments(0)[0] > 0, results.getOtherMoments(0)[0])
            verify(!results.getHogging(0)[0], "the moment does not hog in every situation")
            compare(item.connectorList.lowerChordCodes(0, 0), ["G"])
            compare(item.connectorList.lowerChordCodes(0, 1), ["G"])
            var shown = item.connectorList.remarks.text.replace(/&nbsp;/g, " ")
            verify(/Nr\. 1: M<sub>Ed<\/sub> = \d+\.\d\d kNm \(/.test(shown), shown)
        }

        // A loggia whose report does not fit on nine pages: 6000 x 5000 mm, a
        // live load of 5 kN/m², the large gap of the sides as 12 connectors
        // of 300 mm (13 would stand 1 mm apart), the front as 58 of 100 mm between gaps of 20 mm, so
        // that the slab is symmetric, with the laying list.
        function test_longLoggiaReport() {
            var item = page("Loggia")
            item.geometry.length1 = 6000
            item.geometry.width1 = 5000
            item.loads.liveLoad = 5
            waitForRendering(item)
            var side = item.connectorIntervalList[1]
            var gap = -1
            for (var i = 0; i < side.count; ++i) {
                if (side.typeOf(i) === "FREE" && (gap < 0 || side.lengthOf(i) > side.lengthOf(gap)))
                    gap = i
            }
            var editor = openEditor(item, "Rand 1/3")
            var row = null
            tryVerify(function() {
                row = named(editor.intervalList.contentItem, "interval" + gap)
                return row !== null
            }, 5000, "the editor's row of interval " + gap + " made")
            mouseClick(named(row, "distribute"))
            fillDistribution(editor, 12, 300)
            editor = openEditor(item, "Rand 4")
            mouseClick(clickable(editor.contentItem, "Verteilen"))
            fillDistribution(editor, 58, 100, 20)
            calculate(item)
            verify(!item.calculationFailed, "the calculation did not fail")

            // Cut after nine pages: the last one says so and what it lacks,
            // the page's message is a warning.
            var url = StandardPaths.fileUrl(homeLocation, "tst_PrintedReports_long_loggia.pdf")
            var withLayout = AppSettings.report.boundaryLayout
            AppSettings.report.boundaryLayout = true
            verify(item.report(url), "the report printed")
            AppSettings.report.boundaryLayout = withLayout
            verify(item.errorMessage.visible, "the error message shows")
            compare(item.errorMessage.title, "Warnung")
            item.errorMessage.close()
            regainFocus()
            var pages = TestFiles.pdfPageTexts(url)
            compare(pages.length, 9)
            var last = pages[8].replace(/\s+/g, " ")
            verify(/Dieser Bericht ist unvollständig: Er ist länger als 9 Seiten\. Nicht gedruckt: Verlegeliste ab Nr\. \d+\./
                   .test(last), last)

            // The mirrored sides print the same rows, the 12 short connectors
            // and the full hinged element of each, the clamped ones hogging as
            // their diagrams.
            var words = TestFiles.pdfWords(url)
            var connectors = [Connector.FIXED, Connector.HINGED]
            var rand3 = numbersOf(item, 1, connectors)
            var rand1 = numbersOf(item, 3, connectors)
            compare(rand3.length, 13)
            compare(rand1.length, rand3.length)
            rand3.forEach(function(number, k) {
                compare(rowValues(words, rand1[k]), rowValues(words, number), "rows " + number + " and " + rand1[k])
            })
            numbersOf(item, 1, [Connector.FIXED]).forEach(function(number) {
                verify(Number(rowValues(words, number)[0]) < 0, "row " + number + ": " + rowValues(words, number))
            })
            var file = StandardPaths.fileUrl(homeLocation, "tst_PrintedReports_long" + item.fileExtension)
            item.textFileIO.scramble = false
            verify(item.writeTextFile(file), "the page wrote its file")
            var saved = TestFiles.read(file)
            // The file keeps every digit: mirrored, the sides agree to round-off.
            ;["moments", "momentsF", "forces"].forEach(function(key) {
                var lists = savedLists(saved, key)
                compare(lists[3].length, lists[1].length, key)
                lists[3].forEach(function(value, k) {
                    var a = Number(value)
                    var b = Number(lists[1][k])
                    verify(Math.abs(a - b) <= 1e-9 * Math.max(Math.abs(a), Math.abs(b), 1), key + ": " + a + ", " + b)
                })
            })

            // No label of the front's arrangement picture over another, its
            // ends' numbers among them.
            var front = null
            for (var d = 0; d < item.ribDistances.drawings.count; ++d) {
                if (item.ribDistances.entries.get(d).label === "Rand 4")
                    front = item.ribDistances.drawings.itemAt(d).report
            }
            verify(front !== null, "the front boundary's drawing found")
            var labels = front.drawnLabels
            labels.forEach(function(label, k) {
                labels.slice(k + 1).forEach(function(other) {
                    verify(!(label.left < other.right && other.left < label.right
                             && label.top < other.bottom && other.top < label.bottom),
                           "'" + label.text + "' over '" + other.text + "'")
                })
            })
            var shown = labels.map(function(label) { return label.text })
            var frontNumbers = numbersOf(item, 0)
            verify(shown.indexOf(String(frontNumbers[0])) >= 0, shown)
            verify(shown.indexOf(String(frontNumbers[frontNumbers.length - 1])) >= 0, shown)
            verify(shown.indexOf("6000") >= 0, shown)

            // Printed alone, the laying list holds the front whole: its
            // lengths, shared corners included, add up to the front.
            var sections = ["views", "reactions", "arrangements", "sketches"]
            var before = sections.map(function(key) { return AppSettings.report[key] })
            sections.forEach(function(key) { AppSettings.report[key] = false })
            var listed = printed(item, "long loggia, laying list")
            sections.forEach(function(key, k) { AppSettings.report[key] = before[k] })
            var listWords = TestFiles.pdfWords(listed)
            var total = 0
            frontNumbers.forEach(function(number) {
                var row = rowWords(listWords, "Verlegeliste", number)
                total += Number(row[row.length - 1].text)
            })
            compare(total, 6000)
            // Each of its corner elements is shared with a side, and says so.
            var listText = TestFiles.pdfText(listed)
            verify(/\(Ecke Rand 4\/\s*Rand 1\)/.test(listText), listText)
            verify(/\(Ecke Rand 4\/\s*Rand 3\)/.test(listText), listText)
        }

        // The remarks under the connector list are those the report prints
        // under the results, for each kind of balcony: among them its
        // expansion joints, from the corner where it has one.
        function test_remarksOnScreenAreThoseOnPaper_data() {
            return [
                { tag: "Rechteckbalkon", file: "Rectangular", joints: ["12\u00a0m"], not: "6\u00a0m" },
                { tag: "Loggia", file: "Loggia", joints: ["6\u00a0m"], not: "12\u00a0m" },
                { tag: "Inneneckbalkon", file: "InnerCorner", joints: ["vom Eckpunkt", "6\u00a0m", "12\u00a0m"] },
                { tag: "Außeneckbalkon", file: "OuterCorner", joints: ["vom Eckpunkt", "6\u00a0m", "12\u00a0m"] }
            ]
        }

        function test_remarksOnScreenAreThoseOnPaper(data) {
            var item = page(data.file)
            var shown = item.connectorList.remarks.text.replace(/<[^>]*>/g, " ")
            data.joints.forEach(function(part) { verify(shown.indexOf(part) >= 0, part + " in " + shown) })
            if (data.not)
                verify(shown.indexOf(data.not) < 0, data.not + " not in " + shown)
            // Where a line ends on paper is no difference: the texts compare without blanks.
            var compact = function(text) { return text.replace(/\s+/g, "") }
            var paper = compact(TestFiles.pdfText(printed(item, "remarks " + data.tag)))
            var remarks = compact(shown)
            var at = paper.indexOf(remarks)
            verify(at >= 0, "on paper:\n" + paper + "\non screen:\n" + remarks)
            // On paper the remarks follow the legend of the results, at most
            // with a page break between, and the bill of materials follows them.
            var legendEnd = paper.lastIndexOf("Biegebewehrunginnen[cm2/m]", at)
            verify(legendEnd >= 0, "the results' legend ends on paper")
            var between = paper.substring(legendEnd + "Biegebewehrunginnen[cm2/m]".length, at)
            verify(between === "" || between.indexOf("Seite:") >= 0, between)
            compare(paper.substr(at + remarks.length, "Stückliste".length), "Stückliste")
        }
    }
}
