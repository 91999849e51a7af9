import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import "qrc:/js/string.js" as StringLib
import ".."

// What a balcony page calculates and prints is what it shows, whatever a file
// holds: a column stored at a place the page does not offer (a corner whose
// overhang is off, a boundary without column places) carries nothing and
// counts for no support; the page keeps its own balcony type; a file of
// another page is told as one. Files are opened on the pages of the main
// window as "Laden" opens them.
Item {
    id: root

    UserTestCase {
        name: "CalculatedAsShown"
        when: windowShown

        readonly property int homeLocation: 8
        readonly property string differ: "Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse."
        property var window: null

        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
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

        function page(basename) {
            var stack = named(window.contentItem, "pageStack")
            for (var k = 0; k < stack.children.length; ++k) {
                var item = stack.children[k].item
                if (item && item.basename === basename) {
                    stack.currentIndex = k
                    named(window.contentItem, "menuBar").menuDrawer.currentIndex = k
                    waitForFrame(item, 500)
                    return item
                }
            }
            return null
        }

        // The page made anew, as "Zurücksetzen" makes it: its own inputs.
        function freshPage(basename) {
            var p = page(basename)
            named(window.contentItem, "menuBar").reloadCurrentPage()
            tryVerify(function() { return page(basename) !== null && page(basename) !== p }, 5000,
                      basename + " made anew")
            return page(basename)
        }

        function contentNamed(item, objectName) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === objectName)
                    return item.contentData[i]
            }
            return null
        }

        function homeUrl(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        // The page's own file under name with the given keys set to other values.
        function savedWith(p, name, edits) {
            var url = homeUrl(name + p.fileExtension)
            p.textFileIO.scramble = false
            verify(p.writeTextFile(url), "the page wrote its file")
            var text = TestFiles.read(url)
            for (var key in edits) {
                var line = new RegExp("^(" + key + " +)(.*)$", "m")
                verify(line.test(text), key)
                text = text.replace(line, "$1" + edits[key])
            }
            verify(TestFiles.write(url, text), "the file written")
            return url
        }

        function savedValue(url, key) {
            var found = new RegExp("^" + key + " +(.*)$", "m").exec(TestFiles.read(url))
            return found ? found[1] : undefined
        }

        // Opens url on p as "Laden" does and gives the load's message as one
        // text, empty when none opened.
        function opened(p, url) {
            var message = contentNamed(p, "adjustmentsMessage")
            p.acceptLoad(url)
            wait(100)
            if (!message.visible)
                return ""
            var told = message.text + "<br/>" + message.informativeText
            message.close()
            return told
        }

        // The connector rows as the report prints them.
        function rows(p) {
            return JSON.stringify(p.printedResults())
        }

        function switchOverhang(line) {
            reveal(line)
            mouseClick(Find.checkBox(line))
        }

        // A calculated file with columns added by hand where the page offers
        // no place for them, opened beside the same file without them: the
        // page calculates and prints the rows of the file without them and
        // counts no column; its results are the file's, so nothing is said.
        // The columns stay stored, and stand again once their place opens.
        function test_aColumnWhereThePageOffersNoPlaceCarriesNothing_data() {
            return [
                { tag: "Loggia, columns at its front corners", page: "loggia",
                  edits: { cornerColumns: "{ 0 0 1 1 }" }, overhang: "extTopChoice",
                  stored: function(g) { compare(g.cornerColumns, [false, false, true, true]) }, reopened: 2 },
                { tag: "Rechteckbalkon 2000 × 1000, columns along its supported edge", page: "cantilever",
                  edits: { boundaryColumns: "{ { 0.25 0.5 0.75 } { } { } { } }" },
                  stored: function(g) { compare(g.boundaryColumns[0], [0.25, 0.5, 0.75]) } },
                { tag: "Außeneckbalkon, a column at the end of its leg", page: "outerCorner",
                  edits: { cornerColumns: "{ 1 0 0 0 0 0 }" }, overhang: "extBottomChoice",
                  stored: function(g) { compare(g.cornerColumns, [true, false, false, false, false, false]) },
                  reopened: 1 }
            ]
        }

        function test_aColumnWhereThePageOffersNoPlaceCarriesNothing(data) {
            var p = freshPage(data.page)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var plain = savedWith(p, "plain", {})
            var edited = savedWith(p, "edited", data.edits)
            compare(opened(p, plain), "")
            var plainRows = rows(p)

            compare(opened(p, edited), "")
            verify(p.computed, p.errorMessage.message)
            compare(rows(p), plainRows)
            compare(p.geometry.numColumns(), 0)
            data.stored(p.geometry)
            if (data.overhang) {
                switchOverhang(p.geometryBlock[data.overhang])
                compare(p.geometry.numColumns(), data.reopened)
            }
            TestFiles.remove(plain)
            TestFiles.remove(edited)
        }

        // Rechteckbalkon: a column placed at the left corner of its wall,
        // which the left overhang opens, changes the result while the
        // overhang is on; switched off, the column stays but the page
        // calculates as without it; on again, the column is back.
        function test_aCornerColumnCountsWhileItsOverhangIsOn() {
            var p = freshPage("cantilever")
            var overhang = p.geometryBlock.extLeftChoice
            p.calculate()
            var withoutOverhang = rows(p)
            switchOverhang(overhang)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var withoutColumn = rows(p)
            verify(p.geometry.toggleCornerColumn(0), "the column at corner 0 set")
            compare(p.geometry.numColumns(), 1)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var withColumn = rows(p)
            verify(withColumn !== withoutColumn, "the column changes the result")

            switchOverhang(overhang)
            compare(p.geometry.cornerColumns, [true, false, false, false])
            compare(p.geometry.numColumns(), 0)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            compare(rows(p), withoutOverhang)

            switchOverhang(overhang)
            compare(p.geometry.numColumns(), 1)
            p.calculate()
            compare(rows(p), withColumn)
        }

        // A hinged Rechteckbalkon whose only column stands where the page
        // offers no place: not supported, and nothing is calculated. With a
        // column at a front corner it calculates.
        function test_aHingedBalconyOnAHiddenColumnIsNotSupported_data() {
            return [
                { tag: "a column at the left corner of its wall, the overhang off", columns: function(p) {
                    switchOverhang(p.geometryBlock.extLeftChoice)
                    verify(p.geometry.toggleCornerColumn(0), "the column at corner 0 set")
                    switchOverhang(p.geometryBlock.extLeftChoice)
                }, supported: false },
                { tag: "columns along its supported edge", columns: function(p) {
                    p.geometry.boundaryColumns = [[0.5], [], [], []]
                }, supported: false },
                { tag: "columns at its front corners", columns: function(p) {
                    verify(p.geometry.toggleCornerColumn(2), "the column at corner 2 set")
                    verify(p.geometry.toggleCornerColumn(3), "the column at corner 3 set")
                }, supported: true }
            ]
        }

        function test_aHingedBalconyOnAHiddenColumnIsNotSupported(data) {
            var p = freshPage("cantilever")
            choose(Find.comboBox(p.connectionBlock.supportChoice), 1)
            verify(!p.connectorIntervalList[0].clamped(), "boundary 0's intervals not clamped")
            data.columns(p)
            p.calculate()
            compare(p.computed, data.supported)
            compare(p.errorMessage.message, data.supported ? "" : "Der Balkon ist nicht ausreichend gelagert")
            p.errorMessage.close()
        }

        // A file this program's earlier version saved: a column placed at a
        // front corner of the loggia, then the front overhang switched off,
        // calculated with the column. It opens with the rows of the same file
        // without that column, and says that the file's results differ; saved
        // again, it opens without a word.
        function test_aFileCalculatedOnAClosedCornersColumnOpensWithTheRowsWithoutIt() {
            var name = "loggia-hidden-corner-column-v1.2.3.loggia.qxt"
            var stored = homeUrl(name)
            verify(TestFiles.write(stored, TestFiles.read(Qt.resolvedUrl("data/" + name))), "the stored file written")
            compare(savedValue(stored, "cornerColumns"), "{ 0 0 1 0 }")
            compare(savedValue(stored, "withExtTop"), "0")
            var text = TestFiles.read(stored)
            var withoutColumn = homeUrl("without-column.loggia.qxt")
            verify(TestFiles.write(withoutColumn, text.replace(/^(cornerColumns +).*$/m, "$1{ 0 0 0 0 }")),
                   "the file without corner column written")
            var p = freshPage("loggia")

            compare(opened(p, withoutColumn), differ + "<br/>")
            var expected = rows(p)
            compare(opened(p, stored), differ + "<br/>")
            verify(p.computed, "the page is calculated")
            verify(p.unsaved, "the page counts as unsaved")
            compare(rows(p), expected)
            compare(p.geometry.cornerColumns, [false, false, true, false])

            verify(p.writeTextFile(stored), "the page wrote its file")
            compare(opened(p, stored), "")
            verify(!p.unsaved, "the page counts as saved")
            compare(rows(p), expected)
            TestFiles.remove(stored)
            TestFiles.remove(withoutColumn)
        }

        // The page keeps its own balcony type and names the file's, one of no
        // name as unknown, never by its number: the
        // loggia's report recommends its own distance between expansion
        // joints, 6 m, where a rectangular balcony's is 12 m; a calculated
        // file's results are its inputs' all the same.
        function test_theBalconyTypeIsThePagesOwn_data() {
            return [
                { tag: "Loggia, type 0", page: "loggia", file: "0", named: "Rechteckbalkon", own: "Loggia",
                  joints: "Der empfohlene maximale Abstand der Dehnfugen beträgt 6 m." },
                { tag: "Rechteckbalkon, type -1", page: "cantilever", file: "-1", named: "unbekannt", own: "Rechteckbalkon",
                  joints: "Der empfohlene maximale Abstand der Dehnfugen beträgt 12 m." },
                { tag: "Außeneckbalkon, type 7", page: "outerCorner", file: "7", named: "unbekannt", own: "Außeneckbalkon",
                  joints: "Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt 6 m." }
            ]
        }

        function test_theBalconyTypeIsThePagesOwn(data) {
            var p = freshPage(data.page)
            var own = p.geometry.balconyType
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var url = savedWith(p, "typed", { balconyType: data.file })
            var told = opened(p, url)
            verify(told.indexOf("Balkontyp: " + data.named + " in der Datei, jetzt " + data.own) >= 0, told)
            verify(told.indexOf(differ) < 0, told)
            compare(p.geometry.balconyType, own)
            verify(p.computed, "the page is calculated")
            verify(p.unsaved, "the page counts as unsaved")
            waitForRendering(p)
            var pdf = homeUrl("typed.pdf")
            verify(p.report(pdf), "the report printed")
            var printed = TestFiles.pdfText(pdf).replace(/\s+/g, " ")
            verify(printed.indexOf(data.joints) >= 0, printed)
            verify(p.writeTextFile(url), "the page wrote its file")
            compare(savedValue(url, "balconyType"), String(own))
            TestFiles.remove(pdf)
            TestFiles.remove(url)
        }

        // Values a page does not show that reached its analysis or its report
        // unseen: the page uses its own, names the file's where it takes
        // another, and prints only what it calculates with.
        function test_aValueThePageDoesNotShowIsThePagesOwn_data() {
            return [
                { tag: "Rechteckbalkon, a connector higher than the slab", page: "cantilever",
                  edits: { rvHeight: "300" }, told: "Höhe des Anschlusses: 300\u00a0mm in der Datei, jetzt 200\u00a0mm",
                  printed: "Querschnittshöhe von 200 mm", notPrinted: "Querschnittshöhe von 300 mm" },
                { tag: "Loggia, a thinner free edge", page: "loggia", edits: { thicknessOut: "150" },
                  told: "Plattendicke am freien Rand h<sub>a2</sub>: 150\u00a0mm in der Datei, jetzt 200\u00a0mm",
                  notPrinted: "Plattendicke am freien Rand" },
                { tag: "Inneneckbalkon, an overhang behind its support", page: "innerCorner",
                  edits: { withExtBottom: "1", extBottom: "300" },
                  told: "Überstand unten b<sub>U</sub>: 300\u00a0mm in der Datei, jetzt 0\u00a0mm", notPrinted: "Überstand unten" },
                { tag: "Loggia, a left overhang it offers no input for, a column at its corner", page: "loggia",
                  edits: { withExtLeft: "1", extLeft: "300", cornerColumns: "{ 1 0 0 0 }" },
                  told: "Überstand links \u2113<sub>L</sub>: 300\u00a0mm in der Datei, jetzt 0\u00a0mm",
                  notPrinted: "Überstand links",
                  after: function(g) {
                      compare(g.possibleCornerColumns, [false, false, false, false])
                      compare(g.numColumns(), 0)
                  } },
                { tag: "Rechteckbalkon, a front overhang it offers no input for", page: "cantilever",
                  edits: { withExtTop: "1", extTop: "400" },
                  told: "Überstand vorne b<sub>O</sub>: 400\u00a0mm in der Datei, jetzt 0\u00a0mm", notPrinted: "Überstand vorne",
                  after: function(g) { compare(g.possibleCornerColumns, [false, false, true, true]) } },
                { tag: "Rechteckbalkon, a second length and width", page: "cantilever",
                  edits: { length2: "4321", width2: "765" }, told: "", notPrinted: "4321" },
                { tag: "Außeneckbalkon, a left and a front overhang its outline leaves out", page: "outerCorner",
                  edits: { withExtLeft: "1", extLeft: "300", withExtTop: "1", extTop: "400" },
                  told: "Überstand links \u2113<sub>L</sub>: 300\u00a0mm in der Datei, jetzt 0\u00a0mm<br/>"
                        + "Überstand vorne b<sub>O</sub>: 400\u00a0mm in der Datei, jetzt 0\u00a0mm",
                  notPrinted: "Überstand links",
                  after: function(g) {
                      verify(!g.withExtLeft, "the left overhang switched off")
                      verify(!g.withExtTop, "the front overhang switched off")
                  } },
                { tag: "Attika, a rib height of its own", page: "attika", edits: { profileDist: "170" },
                  prepare: function(p) {
                      p.attikaData.setLoad("dead", "moment", 0, 3)
                      p.loadBlock.initialise()
                  },
                  told: "Rippenhöhe: 170\u00a0mm in der Datei, jetzt 110\u00a0mm", printed: "Rippenhöhe 110 mm" }
            ]
        }

        function test_aValueThePageDoesNotShowIsThePagesOwn(data) {
            var p = freshPage(data.page)
            if (data.prepare)
                data.prepare(p)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var url = savedWith(p, "hidden", data.edits)
            var told = opened(p, url)
            if (data.told === "")
                compare(told, "")
            else
                verify(told.indexOf(data.told) >= 0, told)
            verify(p.computed, p.errorMessage.message)
            compare(p.unsaved, data.told !== "")
            if (data.after)
                data.after(p.geometry)
            waitForRendering(p)
            var pdf = homeUrl("hidden.pdf")
            verify(p.report(pdf), "the report printed")
            var printed = TestFiles.pdfText(pdf).replace(/\s+/g, " ")
            if (data.printed)
                verify(printed.indexOf(data.printed) >= 0, printed)
            if (data.notPrinted)
                verify(printed.indexOf(data.notPrinted) < 0, printed)
            TestFiles.remove(pdf)
            TestFiles.remove(url)
        }

        // A calculated loggia's file, of four connector boundaries, opened on
        // the Rechteckbalkon page, of one: told as a file of another page.
        function test_aFileOfAnotherPageIsToldAsOne() {
            var loggia = freshPage("loggia")
            loggia.calculate()
            verify(loggia.computed, loggia.errorMessage.message)
            var url = savedWith(loggia, "other", {})
            var p = freshPage("cantilever")
            p.acceptLoad(url)
            var shown = p.errorMessage
            tryVerify(function() { return shown.visible }, 5000, "the error message shows")
            compare(shown.message, "Die Datei konnte nicht gelesen werden. Sie wurde auf einer anderen Seite gespeichert (Seitentyp „loggia“).")
            shown.close()
            TestFiles.remove(url)
        }

        // The load's message as its sections: each heading, bold or not, with
        // the lines under it, up to the blank line that ends them.
        function sections(told, headings) {
            var found = {}
            var current = null
            told.split("<br/>").forEach(function(line) {
                line = line.replace(/^<b>(.*)<\/b>$/, "$1")
                if (headings.indexOf(line) >= 0)
                    current = found[line] = []
                else if (line === "")
                    current = null
                else if (current !== null)
                    current.push(line)
            })
            return found
        }

        // A value beyond its limits or of no row stands under the heading
        // that says so, a value the page does not offer or derives from its
        // other inputs under its own; a file that holds both kinds gets both
        // headings, each line under the one that is so, in German and in
        // French.
        function test_eachChangeStandsUnderAHeadingThatIsSo_data() {
            var german = { name: "", headings: [
                "Nicht alle Werte der Datei liegen im zulässigen Bereich oder in der Auswahl; die Seite verwendet stattdessen:",
                "Die Seite bietet einige Werte der Datei nicht an oder leitet sie aus anderen Eingaben ab; sie verwendet:"] }
            var french = { name: "fr_fr", headings: [
                "Toutes les valeurs du fichier ne se trouvent pas dans la plage admissible ou dans la sélection\u00a0; la page utilise à la place\u00a0:",
                "La page ne propose pas certaines valeurs du fichier ou les déduit d'autres saisies\u00a0; elle utilise\u00a0:"] }
            return [
                { tag: "an insulation of no row", language: german, page: "loggia", edits: { rvThickness: "100" },
                  range: ["Dämmstoffdicke: 100\u00a0mm in der Datei, jetzt 80\u00a0mm"], own: [] },
                { tag: "a balcony type of no name", language: german, page: "cantilever", edits: { balconyType: "-1" },
                  range: ["Balkontyp: unbekannt in der Datei, jetzt Rechteckbalkon"], own: [] },
                { tag: "a rib height of no row", language: german, page: "cantilever", edits: { profileDist: "123" },
                  range: ["Standard Rippenhöhe RH: 123\u00a0mm in der Datei, jetzt 150\u00a0mm"], own: [] },
                { tag: "a rib height the slab does not take", language: german, page: "cantilever",
                  edits: { profileDist: "190" }, range: [],
                  own: ["Standard Rippenhöhe RH: 190\u00a0mm in der Datei, jetzt 150\u00a0mm"] },
                { tag: "a cantilever connection's rib height of no row", language: german, page: "krag",
                  edits: { profileDist: "123" }, range: ["Rippenhöhe RH: 123\u00a0mm in der Datei, jetzt 110\u00a0mm"], own: [] },
                { tag: "a grade of no row and its modulus", language: german, page: "loggia",
                  edits: { concreteType: "\"C99/115\"", concreteE: "99999" },
                  range: ["Betongüte: C99/115 in der Datei, jetzt "],
                  own: ["Elastizitätsmodul des Betons E<sub>cm</sub>: 99999\u00a0N/mm² in der Datei, jetzt "] },
                { tag: "a balcony type of another page and an overhang the page does not offer", language: german,
                  page: "loggia", edits: { balconyType: "0", withExtLeft: "1", extLeft: "300" }, range: [],
                  own: ["Balkontyp: Rechteckbalkon in der Datei, jetzt Loggia",
                        "Überstand links \u2113<sub>L</sub>: 300\u00a0mm in der Datei, jetzt 0\u00a0mm"] },
                { tag: "a connector higher than the slab", language: german, page: "cantilever",
                  edits: { rvHeight: "300" }, range: [],
                  own: ["Höhe des Anschlusses: 300\u00a0mm in der Datei, jetzt 200\u00a0mm"] },
                { tag: "a length beyond its limit and the intervals that follow it", language: german,
                  page: "cantilever", edits: { length1: "100000" },
                  range: ["Länge \u2113<sub></sub>: 100000\u00a0mm in der Datei, jetzt 12000\u00a0mm"],
                  own: ["Abschnitte am Rand 4: 1000\u00a0mm + 1000\u00a0mm in der Datei, jetzt "] },
                { tag: "both kinds", language: german, page: "loggia", edits: { balconyType: "0", rvThickness: "100" },
                  range: ["Dämmstoffdicke: 100\u00a0mm in der Datei, jetzt 80\u00a0mm"],
                  own: ["Balkontyp: Rechteckbalkon in der Datei, jetzt Loggia"] },
                { tag: "both kinds, French", language: french, page: "loggia",
                  edits: { balconyType: "0", rvThickness: "100" },
                  range: ["Épaisseur de l'isolant\u00a0: 100\u00a0mm dans le fichier, maintenant 80\u00a0mm"],
                  own: ["Type de balcon\u00a0: Balcon rectangulaire dans le fichier, maintenant Loggia"] }
            ]
        }

        function test_eachChangeStandsUnderAHeadingThatIsSo(data) {
            if (data.language.name !== "")
                verify(Catalogue.install(data.language.name), "the catalogue installed")
            var p = freshPage(data.page)
            var url = savedWith(p, "headed", data.edits)
            var told = opened(p, url)
            Catalogue.remove()
            freshPage(data.page)
            TestFiles.remove(url)
            var found = sections(told, data.language.headings)
            var expected = [data.range, data.own]
            data.language.headings.forEach(function(heading, kind) {
                var lines = found[heading]
                compare(lines !== undefined, expected[kind].length > 0, heading + " in " + told)
                expected[kind].forEach(function(line) {
                    verify(lines.some(function(shown) { return shown.indexOf(line) === 0 }), line + " in " + told)
                })
            })
        }

        // The load's message, in German and in French, laid out as narrow as
        // a message window gets and wider: a number never ends a line apart
        // from its unit, and no line begins with the colon after a label.
        function test_theLoadMessageKeepsEachNumberWithItsUnit_data() {
            var rows = []
            var languages = [{ name: "de_ch", inFile: "in der Datei" }, { name: "fr_fr", inFile: "dans le fichier" }]
            languages.forEach(function(language) {
                rows.push({ tag: "foreign balcony type and hidden overhang, " + language.name, language: language,
                            page: "loggia", edits: { balconyType: "0", withExtLeft: "1", extLeft: "300" } })
                rows.push({ tag: "value out of range, " + language.name, language: language, page: "cantilever",
                            edits: { length1: "100000" } })
            })
            return rows
        }

        function test_theLoadMessageKeepsEachNumberWithItsUnit(data) {
            verify(Catalogue.install(data.language.name), "the catalogue installed")
            var p = freshPage(data.page)
            var url = savedWith(p, "narrow", data.edits)
            var told = opened(p, url)
            Catalogue.remove()
            freshPage(data.page)
            TestFiles.remove(url)
            verify(told.indexOf(data.language.inFile) >= 0, told)
            for (var width = 80; width <= 600; width += 4) {
                Catalogue.lines(told, width).forEach(function(line) {
                    verify(!/^(mm|kN)(?![\w/])/.test(line), width + ": " + line)
                    verify(!/^[:;!?]/.test(line), width + ": " + line)
                })
            }
        }
    }
}
