import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/data"
import "qrc:/settings"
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

        // The page, shown as the drawer shows it: its drawings then paint
        // for the report.
        function page(basename) {
            var stack = Find.item(window.contentItem, function(child) { return child.objectName === "pageStack" })
            var loaders = []
            for (var i = 0; i < stack.children.length; ++i) {
                if (stack.children[i].item !== undefined)
                    loaders.push(stack.children[i])
            }
            for (var k = 0; k < loaders.length; ++k) {
                if (loaders[k].item && loaders[k].item.basename === basename) {
                    stack.currentIndex = k
                    // A frame asked for: with nothing changed since the
                    // last, none would come, and the wait take its whole time.
                    window.update()
                    waitForRendering(loaders[k].item, 500)
                    return loaders[k].item
                }
            }
            return null
        }

        // The page made anew, as "Zurücksetzen" makes it: its own inputs.
        function freshPage(basename) {
            var p = page(basename)
            var stack = Find.item(window.contentItem, function(child) { return child.objectName === "pageStack" })
            var toolBar = Find.item(window.contentItem, function(child) { return child.objectName === "menuBar" })
            toolBar.menuDrawer.currentIndex = stack.currentIndex
            toolBar.reloadCurrentPage()
            tryVerify(function() { return page(basename) !== null && page(basename) !== p }, 5000,
                      basename + " made anew")
            return page(basename)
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
        // value null drops the key's line, a function makes the new value
        // of the old one.
        function fixture(item, edits) {
            var url = StandardPaths.fileUrl(homeLocation, "opened" + item.fileExtension)
            item.textFileIO.scramble = false
            verify(item.writeTextFile(url), "the page wrote its file")
            var text = TestFiles.read(url)
            for (var key in edits) {
                var line = new RegExp("^(" + key + " +)(.*)$\\n?", "m")
                verify(line.test(text), key)
                var edit = edits[key]
                text = text.replace(line, function(whole, start, value) {
                    if (edit === null)
                        return ""
                    return start + (typeof edit === "function" ? edit(value) : edit) + "\n"
                })
            }
            verify(TestFiles.write(url, text), "the file written")
            return url
        }

        // Another page's file, as that page saves it.
        function otherPagesFile(basename) {
            var other = page(basename)
            var url = StandardPaths.fileUrl(homeLocation, "other" + other.fileExtension)
            other.textFileIO.scramble = false
            verify(other.writeTextFile(url), "the other page wrote its file")
            return url
        }

        // The labelled line whose name column reads name.
        function line(item, name) {
            return Find.item(item, function(child) { return child.name === name && child.prefix !== undefined })
        }

        // What a choice or number box shows.
        function shown(line) {
            var box = Find.comboBox(line) || Find.spinBox(line)
            return box.currentText !== undefined ? box.currentText : box.contentItem.text
        }

        function savedValue(text, key) {
            var found = new RegExp("^" + key + " +(.*)$", "m").exec(text)
            return found ? found[1] : undefined
        }

        function concreteRow(name) {
            for (var row = 0; row < Ravelo.concrete.count; ++row) {
                if (Ravelo.concrete.get(row).name === name)
                    return Ravelo.concrete.get(row)
            }
            return null
        }

        // Each file holds one value of no row, or values that disagree with
        // their grade: the box shows the grade the page now uses, the message
        // lists each replaced value, and save, data and report hold what the
        // box shows. A computed file opens not computed, and says so.
        function test_aChoiceOfTheFileIsWhatTheBoxShows_data() {
            var defaultGrade = Ravelo.concrete.get(Initial.material.concrete.defaultIndex)
            return [
                { tag: "a grade of no row", page: "loggia", box: "Betongüte",
                  edits: { concreteType: "\"C99/99\"" }, shows: defaultGrade.name,
                  listed: ["Betongüte: C99/99 in der Datei, jetzt " + defaultGrade.name],
                  saved: { concreteType: "\"" + defaultGrade.name + "\"" },
                  printed: "Betongüte: Stahlgüte: Dämmstoffdicke: Erh. Brandwiderstand: Geometrie " + defaultGrade.name,
                  notPrinted: "C99/99" },
                { tag: "a modulus of no row", page: "cantilever", box: "Betongüte", calculated: true,
                  edits: { concreteE: "99999" }, shows: defaultGrade.name,
                  listed: ["Elastizitätsmodul des Betons E<sub>cm</sub>: 99999\u00a0N/mm² in der Datei, jetzt "
                           + defaultGrade.eModul + "\u00a0N/mm²"],
                  saved: { concreteE: String(defaultGrade.eModul) },
                  printed: "Betongüte: Stahlgüte: Dämmstoffdicke: Erh. Brandwiderstand: Geometrie " + defaultGrade.name },
                { tag: "a grade name with another grade's strengths", page: "innerCorner", box: "Betongüte",
                  edits: { concreteType: "\"C50/60\"" }, shows: "C50/60",
                  listed: ["Bemessungswert der Betondruckfestigkeit f<sub>cd</sub>: " + defaultGrade.fcd
                           + "\u00a0N/mm² in der Datei, jetzt " + concreteRow("C50/60").fcd + "\u00a0N/mm²",
                           "Elastizitätsmodul des Betons E<sub>cm</sub>: " + defaultGrade.eModul
                           + "\u00a0N/mm² in der Datei, jetzt " + concreteRow("C50/60").eModul + "\u00a0N/mm²"],
                  saved: { concreteType: "\"C50/60\"", concreteE: String(concreteRow("C50/60").eModul),
                           concreteYieldStress: String(concreteRow("C50/60").fcd) },
                  printed: "Betongüte: Stahlgüte: Dämmstoffdicke: Erh. Brandwiderstand: Geometrie C50/60" },
                { tag: "a reinforcement of no row", page: "outerCorner", box: "Stahlgüte",
                  edits: { steelType: "\"B 999\"", steelYieldStress: "999" }, shows: Ravelo.steel.get(0).name,
                  listed: ["Stahlgüte: B 999 in der Datei, jetzt " + Ravelo.steel.get(0).name,
                           "f<sub>yd</sub>: 999\u00a0N/mm² in der Datei, jetzt " + Ravelo.steel.get(0).fyd + "\u00a0N/mm²"],
                  saved: { steelType: "\"" + Ravelo.steel.get(0).name + "\"",
                           steelYieldStress: String(Ravelo.steel.get(0).fyd) } },
                { tag: "an insulation of no row", page: "konsole", box: "Dämmstoffdicke",
                  edits: { rvThickness: "100" }, shows: "80",
                  listed: ["Dämmstoffdicke: 100\u00a0mm in der Datei, jetzt 80\u00a0mm"], saved: { rvThickness: "80" } },
                { tag: "a balcony's insulation of no row", page: "cantilever", box: "Dämmstoffdicke",
                  edits: { rvThickness: "81" }, shows: "80",
                  listed: ["Dämmstoffdicke: 81\u00a0mm in der Datei, jetzt 80\u00a0mm"], saved: { rvThickness: "80" },
                  printed: "C20/25 B 500 80 mm" },
                { tag: "a connection type of no row", page: "cantilever", box: "Anschlussart", calculated: true,
                  edits: { connectionType: "XX" }, shows: "Platte-Platte",
                  listed: ["Anschlussart: XX in der Datei, jetzt Platte-Platte"], saved: { connectionType: "PP" },
                  printed: "Platte-Platte ohne", notPrinted: " XX " },
                { tag: "a level step of no row", page: "loggia", box: "Auswahl Niveausprung",
                  edits: { connectionUpDown: "7" }, shows: "ohne",
                  listed: ["Auswahl Niveausprung: 7 in der Datei, jetzt ohne"], saved: { connectionUpDown: "0" },
                  printed: "Platte-Platte ohne" },
                { tag: "a rib height of no row", page: "outerCorner", box: "Standard Rippenhöhe",
                  edits: { profileDist: "151" }, shows: function(p) { return String(p.connectorSettings.profileDist) },
                  listed: [/Standard Rippenhöhe RH: 151\u00a0mm in der Datei, jetzt (110|130|150|170)\u00a0mm/],
                  saved: { profileDist: function(p) { return String(p.connectorSettings.profileDist) } } },
                { tag: "a cantilever connection's grade of no row", page: "krag", box: "Betongüte",
                  edits: { concreteType: "\"C99/99\"" }, shows: defaultGrade.name,
                  listed: ["Betongüte: C99/99 in der Datei, jetzt " + defaultGrade.name],
                  saved: { concreteType: "\"" + defaultGrade.name + "\"" }, calculateAfter: true,
                  prepare: function(p) {
                      p.kragData.setLoad("dead", "force", 0, 20)
                      p.kragData.setLoad("dead", "moment", 0, 10)
                  },
                  printed: defaultGrade.name, notPrinted: "C99/99" },
                { tag: "a connector type of no row, calculated", page: "krag", box: Ravelo.ravelo + "-Typ",
                  calculated: true, edits: { rvType: "\"QQ\"" },
                  prepare: function(p) {
                      p.kragData.setLoad("dead", "force", 0, 20)
                      p.kragData.setLoad("dead", "moment", 0, 10)
                  }, shows: Ravelo.allTypes.get(0).name,
                  listed: [Ravelo.ravelo + "-Typ: QQ in der Datei, jetzt " + Ravelo.allTypes.get(0).name],
                  saved: { rvType: "\"" + Ravelo.allTypes.get(0).name + "\"" }, notPrinted: "QQ" },
                { tag: "a cantilever connection's rib height of no row", page: "krag", box: "Rippenhöhe",
                  edits: { profileDist: "111" }, shows: "110",
                  listed: ["Rippenhöhe RH: 111\u00a0mm in der Datei, jetzt 110\u00a0mm"], saved: { profileDist: "110" } },
                { tag: "a thickness below the rib height", page: "krag", box: "Plattendicke am Auflager",
                  edits: { plateThickness: "50", profileDist: "150" }, shows: "200",
                  listed: ["Plattendicke am Auflager h<sub>a</sub>: 50\u00a0mm in der Datei, jetzt 200\u00a0mm"],
                  saved: { profileDist: "150", plateThickness: "200" } },
                { tag: "a bracket's rib height of no row and a negative connector height", page: "konsole",
                  box: "Rippenhöhe", edits: { profileDist: "999", rvHeight: "-5" },
                  shows: function(p) { return String(p.connectorSettings.profileDist) },
                  listed: [/Rippenhöhe RH: 999\u00a0mm in der Datei, jetzt \d+\u00a0mm/,
                           /Höhe des Anschlusses: -5\u00a0mm in der Datei, jetzt \d+\u00a0mm/],
                  unlisted: "Breite",
                  saved: { profileDist: function(p) { return String(p.connectorSettings.profileDist) },
                           rvHeight: function(p) { return String(p.konsoleData.width) },
                           width: function(p) { return String(p.konsoleData.width) } } },
                { tag: "a bracket's connector type of no row", page: "konsole", box: Ravelo.ravelo + "-Typ",
                  edits: { rvType: "\"ZZ\"" }, shows: Ravelo.noRVF.get(0).name,
                  listed: [Ravelo.ravelo + "-Typ: ZZ in der Datei, jetzt " + Ravelo.noRVF.get(0).name],
                  saved: { rvType: "\"" + Ravelo.noRVF.get(0).name + "\"" } },
                { tag: "a parapet's connector type of no row", page: "attika", box: Ravelo.ravelo + "-Typ",
                  edits: { connectorType: "\"Q_ZZ\"" },
                  shows: function(p) { return p.connectionBlock.displayName(p.connectionBlock.tokens[0]) },
                  listed: [Ravelo.ravelo + "-Typ: Q_ZZ in der Datei, jetzt "],
                  saved: { connectorType: function(p) { return "\"" + p.connectionBlock.tokens[0] + "\"" } },
                  calculateAfter: true, prepare: function(p) { p.attikaData.setLoad("dead", "moment", 0, 3) },
                  notPrinted: "Q_ZZ" }
            ]
        }

        function test_aChoiceOfTheFileIsWhatTheBoxShows(data) {
            var p = freshPage(data.page)
            if (data.prepare)
                data.prepare(p)
            if (data.calculated) {
                p.calculate()
                verify(p.computed, p.errorMessage.message)
            }
            var url = fixture(p, data.edits)
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            compare(shown(line(p, data.box)), typeof data.shows === "function" ? data.shows(p) : data.shows)
            for (var i = 0; i < data.listed.length; ++i) {
                var listed = data.listed[i]
                verify(typeof listed === "string" ? message.informativeText.indexOf(listed) >= 0
                                                  : listed.test(message.informativeText), message.informativeText)
            }
            if (data.unlisted)
                verify(message.informativeText.indexOf(data.unlisted) < 0, message.informativeText)
            // A calculated file calculates what the values now used give.
            compare(p.computed, !!data.calculated, message.informativeText)
            message.close()

            verify(p.writeTextFile(url), "the page wrote its file")
            var saved = TestFiles.read(url)
            for (var key in data.saved) {
                var expected = data.saved[key]
                compare(savedValue(saved, key), typeof expected === "function" ? expected(p) : expected, key)
            }
            compare(savedValue(saved, "projectComputed"), data.calculated ? "1" : "0")
            if (data.calculateAfter) {
                p.calculate()
                verify(p.computed, p.errorMessage.message)
            }
            if (data.printed || data.notPrinted) {
                waitForRendering(p)
                var pdf = StandardPaths.fileUrl(homeLocation, "opened.pdf")
                verify(p.report(pdf), "the report printed")
                var printed = TestFiles.pdfText(pdf).replace(/\s+/g, " ")
                if (data.printed)
                    verify(printed.indexOf(data.printed) >= 0, printed)
                if (data.notPrinted)
                    verify(printed.indexOf(data.notPrinted) < 0, printed)
                TestFiles.remove(pdf)
            }
            TestFiles.remove(url)
        }

        // The arranged boundaries (no copies of another) with their intervals.
        function arranged(p) {
            return p.connectorIntervalList.filter(function(entry) { return entry.active && entry.other < 0 })
        }

        function fillsItsEdge(entry) {
            return Math.abs(entry.totalLength() - entry.boundaryLength) < 1e-6
        }

        // Intervals of the file that do not fill their edge, edited or after
        // a length the page clamped, become the edge's automatic arrangement,
        // listed; the page then designs, and a result of the file is gone.
        function test_intervalsThatDoNotFillTheirEdgeAreArrangedAnew_data() {
            return [
                { tag: "1500 + 1500 on 2000 mm", page: "cantilever", edits: { lengths: "{ { 1500 1500 } }" },
                  listed: "Abschnitte am Rand 4: 1500\u00a0mm + 1500\u00a0mm in der Datei, jetzt 1000\u00a0mm + 1000\u00a0mm" },
                { tag: "300 + 300 on 2000 mm, calculated", page: "cantilever", calculated: true,
                  edits: { lengths: "{ { 300 300 } }" },
                  listed: "Abschnitte am Rand 4: 300\u00a0mm + 300\u00a0mm in der Datei, jetzt 1000\u00a0mm + 1000\u00a0mm" },
                { tag: "a hinged interval on 3000 mm", page: "cantilever",
                  edits: { length1: "3000", lengths: "{ { 1000 500 1000 } }", types: "{ { MV V MV } }",
                           alts: "{ { 0 0 0 } }", ribHeights: "{ { 150 150 150 } }" },
                  listed: "Abschnitte am Rand 4: 1000\u00a0mm + 500\u00a0mm gelenkig + 1000\u00a0mm in der Datei, jetzt 1000\u00a0mm + 1000\u00a0mm + 1000\u00a0mm" },
                { tag: "a loggia of 12 m", page: "loggia", edits: { length1: "12000" },
                  listed: "Länge" }
            ]
        }

        function test_intervalsThatDoNotFillTheirEdgeAreArrangedAnew(data) {
            var p = freshPage(data.page)
            if (data.calculated) {
                p.calculate()
                verify(p.computed, "the page is calculated")
            }
            var url = fixture(p, data.edits)
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            verify(message.informativeText.indexOf(data.listed) >= 0, message.informativeText)
            compare(p.computed, !!data.calculated)
            arranged(p).forEach(function(entry) { verify(fillsItsEdge(entry), "boundary " + entry.boundaryID) })
            message.close()
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            verify(!p.calculationFailed, "the calculation did not fail")
            TestFiles.remove(url)
        }

        // Every number of a load list doubled, or set to value.
        function everyLoad(value) {
            return function(list) {
                return list.replace(/-?\d+(\.\d+)?(e[-+]?\d+)?/g, function(n) { return value !== undefined ? value : 2 * n })
            }
        }


        function kragLoads(p) {
            p.kragData.setLoad("dead", "force", 0, 20)
            p.kragData.setLoad("dead", "moment", 0, 10)
        }

        // The choices of a results section with its first entry replaced.
        function firstChoice(index) {
            return function(value) { return value.replace(/-?\d+/, index) }
        }

        // A calculated file opens with what its inputs give, and says where
        // that is not what the file holds; a file that no longer calculates
        // opens not calculated, with the reason, in the one message.
        function test_aCalculatedFileOpensWithTheResultsOfItsInputs_data() {
            var differ = "Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse."
            return [
                { tag: "Rechteckbalkon, liveLoad", page: "cantilever", edits: { liveLoad: "7" }, told: differ },
                { tag: "Loggia, liveLoad", page: "loggia", edits: { liveLoad: "5" }, told: differ },
                { tag: "Inneneckbalkon, liveLoad", page: "innerCorner", edits: { liveLoad: "6" }, told: differ },
                { tag: "Außeneckbalkon, liveLoad", page: "outerCorner", edits: { liveLoad: "6" }, told: differ },
                { tag: "Rechteckbalkon, intervals 999.8 + 1000.2", page: "cantilever",
                  edits: { lengths: "{ { 999.8 1000.2 } }" }, told: differ },
                { tag: "Schnittkrafteingabe, dead loads", page: "krag", edits: { deadLoad: everyLoad() },
                  prepare: kragLoads, told: differ },
                { tag: "Schnittkrafteingabe 3D, design moments", page: "konsole", edits: { designMoments: everyLoad() },
                  prepare: function(p) {
                      p.konsoleData.height = 2500
                      p.konsoleData.useDesignLoads = true
                      p.konsoleData.setLoad("design", "moment", 2, 10)
                  }, told: differ },
                { tag: "Attika, dead loads", page: "attika", edits: { deadLoads: everyLoad() },
                  prepare: function(p) { p.attikaData.setLoad("dead", "moment", 0, 3) }, told: differ },
                { tag: "Loggia, unedited", page: "loggia", edits: {}, told: "" },
                { tag: "Rechteckbalkon, a rib alternative beyond those offered", page: "cantilever",
                  edits: { selectedRibNumbers: firstChoice("99"), selectedRibNumbersF: firstChoice("99") }, told: "" },
                { tag: "Loggia, a negative rib alternative", page: "loggia",
                  edits: { selectedRibNumbers: firstChoice("-1"), selectedRibNumbersF: firstChoice("-1") }, told: "" },
                { tag: "Schnittkrafteingabe, unedited", page: "krag", edits: {}, prepare: kragLoads, told: "" },
                { tag: "Schnittkrafteingabe, no load", page: "krag", edits: { deadLoad: everyLoad(0) },
                  prepare: kragLoads, computed: false,
                  told: "Die Eingaben der Datei lassen sich nicht berechnen: Die Seite ist nicht berechnet.<br/>Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last." }
            ]
        }

        function test_aCalculatedFileOpensWithTheResultsOfItsInputs(data) {
            var p = freshPage(data.page)
            if (data.prepare)
                data.prepare(p)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var url = fixture(p, data.edits)
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            if (data.told === "") {
                wait(100)
                verify(!message.visible, message.text)
            } else {
                tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
                compare(message.text + (message.informativeText !== "" ? "<br/>" + message.informativeText : ""),
                        data.told)
            }
            verify(!p.errorMessage.visible, p.errorMessage.message)
            var expected = data.computed !== undefined ? data.computed : true
            compare(p.computed, expected)
            message.close()
            if (expected) {
                var opened = p.printedResults()
                p.calculate()
                verify(p.sameResults(p.printedResults(), opened), JSON.stringify(p.printedResults()))
            }
            TestFiles.remove(url)
        }

        // The numbers of an arrangement's text.
        function listedLengths(text) {
            return (text.match(/\d+(\.\d+)?/g) || []).map(Number)
        }

        function lengthsOf(entry) {
            var lengths = []
            for (var i = 0; i < entry.count; ++i)
                lengths.push(entry.lengthOf(i))
            return lengths
        }

        // A length above the limit becomes the limit; the arrangement is that
        // of the limit, on every edge the page has, and the message lists it.
        function test_anArrangementIsBuiltForTheLengthUsed_data() {
            return [
                { tag: "Loggia of 12 m and an insulation of no row", page: "loggia",
                  edits: { length1: "12000", rvThickness: "81" }, used: 6000 },
                { tag: "Loggia of 12 m", page: "loggia", edits: { length1: "12000" }, used: 6000 },
                { tag: "Rechteckbalkon of 20 m and an insulation of no row", page: "cantilever",
                  edits: { length1: "20000", rvThickness: "81" }, used: 12000 },
                { tag: "Rechteckbalkon of 20 m", page: "cantilever", edits: { length1: "20000" }, used: 12000 }
            ]
        }

        function test_anArrangementIsBuiltForTheLengthUsed(data) {
            var p = freshPage(data.page)
            var url = fixture(p, data.edits)
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            compare(p.geometry.length1, data.used)
            p.connectorIntervalList.forEach(function(entry) {
                if (entry.active)
                    verify(fillsItsEdge(entry), "boundary " + entry.boundaryID + ": " + lengthsOf(entry))
            })
            var lines = message.informativeText.split("<br/>")
            var edge = lines.filter(function(line) { return line.indexOf("Abschnitte am Rand 4: ") === 0 })
            compare(edge.length, 1, message.informativeText)
            var now = edge[0].substring(edge[0].indexOf(" jetzt ") + 7)
            compare(listedLengths(now), lengthsOf(p.connectorIntervalList[0]))
            message.close()
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            TestFiles.remove(url)
        }

        // An insulation of no row changes an input the arrangement follows:
        // the load asks nothing, keeps the file's hinged interval, and lists
        // it as kept in its one message; an edge the file did not edit by
        // hand is not named.
        function test_aLoadAsksNoQuestion() {
            var p = freshPage("loggia")
            var edge = p.connectorIntervalList[0]
            var lengths = lengthsOf(edge)
            var types = []
            for (var i = 0; i < edge.count; ++i)
                types.push(edge.typeOf(i))
            var hinged = types.indexOf("MV")
            types[hinged] = "V"
            edge.initialise(lengths, types, lengths.map(function() { return false }), lengths.map(function() { return 150 }))
            p.situation.dataChanged()
            compare(p.handArranged, [0])
            var url = fixture(p, { rvThickness: "81" })
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            wait(100)
            verify(!dialog(p, "arrangementDialog").visible, "no arrangement dialog")
            verify(!p.errorMessage.visible, p.errorMessage.message)
            compare(edge.typeOf(hinged), "V")
            compare(p.handArranged, [0])
            verify(message.informativeText.indexOf("Von Hand bearbeitete Abschnitte am Rand 4, beibehalten: ") >= 0,
                   message.informativeText)
            verify(message.informativeText.indexOf("Rand 1/3") < 0, message.informativeText)
            message.close()
            TestFiles.remove(url)
        }

        // The density is shown, not edited: a file's density of no concrete
        // becomes the default, listed, saved, printed and designed with.
        function test_aDensityOfNoConcreteBecomesTheDefault_data() {
            return [
                { tag: "upward self-weight", page: "loggia", file: "-2500" },
                { tag: "250000 kg/m³", page: "outerCorner", file: "250000" },
                { tag: "-1e300, calculated", page: "innerCorner", file: "-1e+300", calculated: true }
            ]
        }

        function test_aDensityOfNoConcreteBecomesTheDefault(data) {
            var p = freshPage(data.page)
            if (data.calculated) {
                p.calculate()
                verify(p.computed, "the page is calculated")
            }
            var url = fixture(p, { deadWeight: data.file })
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            tryVerify(function() { return message.visible }, 5000, "the message of the load's adjustments shows")
            var entry = message.informativeText.split("<br/>").filter(function(line) {
                return line.indexOf("Eigengewicht ρ: ") === 0
            })[0]
            verify(entry !== undefined, message.informativeText)
            verify(entry.indexOf(": " + data.file + "\u00a0") > 0 && entry.indexOf(" in der Datei, jetzt 2500\u00a0") > 0, entry)
            compare(p.loads.deadWeight, 2500)
            compare(p.computed, !!data.calculated)
            message.close()
            verify(p.writeTextFile(url), "the page wrote its file")
            compare(savedValue(TestFiles.read(url), "deadWeight"), "2500")
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            verify(!p.calculationFailed, "the calculation did not fail")
            waitForRendering(p)
            var pdf = StandardPaths.fileUrl(homeLocation, "opened.pdf")
            verify(p.writePDFReport(pdf) >= 1, "the report printed")
            verify(/ρ=2500 kg\/m3/.test(TestFiles.pdfText(pdf).replace(/\s+/g, " ")),
                   "the report gives the density 2500 kg/m3")
            TestFiles.remove(pdf)
            TestFiles.remove(url)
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
                  reason: "Der Wert des Eintrags „length2“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann." },
                { tag: "a flag of an interval's own rib height of 7", page: "cantilever",
                  edits: { alts: function(value) { return value.replace(/^\{ \{ \d+/, "{ { 7") } },
                  reason: "Der Wert des Eintrags „alts“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann." }
            ]
        }

        // A value that makes n lists of the first inner list of a list of lists.
        function lists(n) {
            return function(value) {
                var inner = /^\{ (\{[^{}]*\})/.exec(value)[1]
                var text = "{ "
                for (var i = 0; i < n; ++i)
                    text += inner + " "
                return text + "}"
            }
        }

        // A list of lists with one more inner list.
        function oneMore(inner) {
            return function(value) { return value.replace(/\}$/, inner + " }") }
        }

        // What the page holds, as it saves it, without the time of the save.
        function heldBy(item) {
            var url = StandardPaths.fileUrl(homeLocation, "held" + item.fileExtension)
            item.textFileIO.scramble = false
            verify(item.writeTextFile(url), "the page wrote its file")
            var text = TestFiles.read(url).replace(/^(#.*|timestamp .*)\n/gm, "")
            TestFiles.remove(url)
            return text
        }

        // A calculated file whose lists do not fit each other, read past
        // their ends or taken silently before: the page refuses it whole,
        // says so, and keeps its inputs and results. A list of more
        // boundaries than the page's is refused as it is read, by the first
        // key in the file that holds one.
        function test_aFileOfListsThatDoNotFitIsRefusedWhole_data() {
            return [
                { tag: "other moments of six boundaries, hogging of eight", page: "cantilever",
                  edits: { otherMoments: lists(6), hogging: lists(8) }, key: "hogging" },
                { tag: "other forces of no boundary", page: "cantilever", edits: { otherForces: "{ }" } },
                { tag: "other moments of no boundary", page: "cantilever", edits: { otherMoments: "{ }" } },
                { tag: "hogging of no boundary", page: "cantilever", edits: { hogging: "{ }" } },
                { tag: "situations of one boundary too many on a page of four", page: "loggia",
                  edits: { otherMomentSituations: oneMore("{ }"), otherForceSituationsF: oneMore("{ }") },
                  key: "otherMomentSituations" },
                { tag: "intervals of a boundary the page has not", page: "cantilever",
                  edits: { lengths: oneMore("{ 1000 }"), types: oneMore("{ MV }"), alts: oneMore("{ 0 }"),
                           ribHeights: oneMore("{ 150 }") }, key: "alts" }
            ]
        }

        function test_aFileOfListsThatDoNotFitIsRefusedWhole(data) {
            var p = page(data.page)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var url = fixture(p, data.edits)
            var held = heldBy(p)

            p.acceptLoad(url)

            var shown = errorDialog(p)
            tryVerify(function() { return shown.visible }, 5000, "the error message shows")
            compare(shown.message, "Die Datei konnte nicht gelesen werden. "
                    + (data.key ? "Der Wert des Eintrags „" + data.key + "“ hat nicht die erwartete Form."
                                : "Ihre Werte passen nicht zueinander."))
            shown.close()
            verify(p.computed, "the page is calculated")
            compare(heldBy(p), held)
            TestFiles.remove(url)
        }

        // A list of lists with its inner list n (0 first) replaced by inner.
        function innerList(n, inner) {
            return function(value) {
                var lists = value.match(/\{[^{}]*\}/g)
                lists[n] = inner
                return "{ " + lists.join(" ") + " }"
            }
        }

        // A file that is not calculated, opened after a calculated one of
        // other intervals, saves as the page that wrote it: no reaction or
        // result of the file before stays beside its own intervals.
        function test_aFileNotCalculatedSavesNoResultsOfTheFileBefore() {
            var p = freshPage("cantilever")
            p.geometryBlock.lengthChoice.value = 3000
            compare(p.connectorIntervalList[0].count, 3)
            var uncalculated = StandardPaths.fileUrl(homeLocation, "uncalculated" + p.fileExtension)
            p.textFileIO.scramble = false
            verify(p.writeTextFile(uncalculated), "the page wrote its file")
            var written = heldBy(p)
            p = freshPage("cantilever")
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var calculated = fixture(p, {})
            p.acceptLoad(calculated)
            verify(p.computed, p.errorMessage.message)
            p.acceptLoad(uncalculated)
            verify(!p.errorMessage.visible, p.errorMessage.message)
            verify(!p.computed, "the page is not calculated")
            var saved = heldBy(p).split("\n")
            written = written.split("\n")
            for (var i = 0; i < Math.max(saved.length, written.length); ++i)
                compare(saved[i], written[i], "line " + (i + 1))
            TestFiles.remove(calculated)
            TestFiles.remove(uncalculated)
        }

        // The Loggia's side 1 (index 3) is edited as a copy of side 3 (index
        // 1), and the page writes both alike: a file whose side 1 differs
        // opens as the file with both alike, and the load's message names
        // side 1 with the file's intervals and the copy's.
        function test_aLoggiaSideThatIsNoCopyIsNamed() {
            var p = freshPage("loggia")
            p.acceptLoad(fixture(p, {}))
            var expected = heldBy(p)
            var url = fixture(freshPage("loggia"), { lengths: innerList(3, "{ 1000 }"), types: innerList(3, "{ V }"),
                                                     alts: innerList(3, "{ 0 }"), ribHeights: innerList(3, "{ 110 }") })
            p = page("loggia")
            p.acceptLoad(url)
            verify(!p.errorMessage.visible, p.errorMessage.message)
            var message = dialog(p, "adjustmentsMessage")
            tryVerify(function() { return message.visible }, 5000, "the load's message shows")
            verify(message.informativeText.indexOf("Abschnitte am Rand 1: 1000\u00a0mm gelenkig; Rippenhöhen 110\u00a0mm"
                                                   + " in der Datei, jetzt ") >= 0, message.informativeText)
            message.close()
            compare(heldBy(p), expected)
            TestFiles.remove(url)
        }

        // Intervals on the loggia's free front edge (boundary 2), where the
        // page lays none out and the plan draws no support, and intervals of
        // a length no arrangement gives: the page refuses the file with the
        // key and says why, calculated or not, and keeps its inputs and
        // results.
        function test_intervalsThePageCannotLayOutAreRefused_data() {
            var front = { lengths: innerList(2, "{ 2000 }"), types: innerList(2, "{ MV }"),
                          alts: innerList(2, "{ 0 }"), ribHeights: innerList(2, "{ 150 }") }
            var free = "Der Eintrag „lengths“ legt Anschlüsse an einen Rand, der auf dieser Seite frei ist und keine "
                    + "Anschlüsse trägt."
            var noLength = "Der Eintrag „lengths“ enthält eine Länge, die kein Abschnitt haben kann: eine negative, "
                    + "oder 0 für einen Anschluss."
            return [
                { tag: "Loggia, intervals on the free front edge", page: "loggia", calculated: false, edits: front,
                  reason: free },
                { tag: "Loggia calculated, intervals on the free front edge", page: "loggia", calculated: true,
                  edits: front, reason: free },
                { tag: "Rechteckbalkon, a negative length", page: "cantilever", calculated: false,
                  edits: { lengths: "{ { -500 2500 } }" }, reason: noLength },
                { tag: "Rechteckbalkon, a connector of no length", page: "cantilever", calculated: false,
                  edits: { lengths: "{ { 0 2000 } }" }, reason: noLength }
            ]
        }

        function test_intervalsThePageCannotLayOutAreRefused(data) {
            var p = freshPage(data.page)
            if (data.calculated) {
                p.calculate()
                verify(p.computed, p.errorMessage.message)
            }
            var url = fixture(p, data.edits)
            var held = heldBy(p)
            p.acceptLoad(url)
            var shown = errorDialog(p)
            tryVerify(function() { return shown.visible }, 5000, "the error message shows")
            compare(shown.message, "Die Datei konnte nicht gelesen werden. " + data.reason)
            shown.close()
            compare(p.computed, data.calculated)
            compare(heldBy(p), held)
            TestFiles.remove(url)
        }

        // A free interval of no length, as the arrangement editor leaves one
        // where the corner gap and the blocked corner take a short edge whole,
        // opens without a word and calculates as the intervals without it.
        function test_aFreeIntervalOfNoLengthCalculates() {
            var p = freshPage("cantilever")
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var without = p.printedResults()
            var url = fixture(freshPage("cantilever"), { lengths: "{ { 0 1000 1000 } }", types: "{ { FREE MV MV } }",
                                                         alts: "{ { 0 0 0 } }", ribHeights: "{ { 0 150 150 } }" })
            p = page("cantilever")
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            wait(100)
            verify(!message.visible, message.text)
            verify(!p.errorMessage.visible, p.errorMessage.message)
            compare(p.connectorIntervalList[0].lengthOf(0), 0)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            verify(p.sameResults(p.printedResults(), without), JSON.stringify(p.printedResults()))
            TestFiles.remove(url)
        }

        // The column places of the report: "(x; y)" per column. The report's
        // pictures are drawn on canvases, which need a frame first.
        function printedColumns(p) {
            window.update()
            waitForRendering(p, 500)
            var pdf = StandardPaths.fileUrl(homeLocation, "columns.pdf")
            verify(p.writePDFReport(pdf) >= 1, "the report printed")
            var text = TestFiles.pdfText(pdf).replace(/\s+/g, " ")
            TestFiles.remove(pdf)
            return text.match(/\(-?\d+; -?\d+\)/g) || []
        }

        // A boundary column at fraction 0 or 1 of its boundary is the column
        // of that corner: on boundary 1 of the rectangular pages (from corner
        // 1, where the support ends, to corner 2) a fraction 0 stands where no
        // page offers a column, and the slab stands on no column; a fraction 1
        // beside the set column of corner 2 of the Rechteckbalkon is that one
        // column, counted, printed and calculated once.
        function test_aColumnAtABoundarysEndIsItsCornersColumn_data() {
            return [
                { tag: "Rechteckbalkon, fraction 0", page: "cantilever",
                  edits: { boundaryColumns: "{ { } { 0 } { } { } }" }, columns: 0 },
                { tag: "Loggia, fraction 0", page: "loggia", edits: { boundaryColumns: "{ { } { 0 } { } { } }" },
                  columns: 0 },
                { tag: "Loggia, fraction 0 of the front edge", page: "loggia",
                  edits: { boundaryColumns: "{ { } { } { 0 } { } }" }, columns: 0 },
                { tag: "Inneneckbalkon, fraction 0", page: "innerCorner",
                  edits: { boundaryColumns: "{ { } { 0 } { } { } }" }, columns: 0 },
                { tag: "Rechteckbalkon, fraction 1 beside the set corner column", page: "cantilever",
                  edits: { cornerColumns: "{ 0 0 1 0 }", boundaryColumns: "{ { } { 1 } { } { } }" }, columns: 1,
                  same: { cornerColumns: "{ 0 0 1 0 }" } }
            ]
        }

        function test_aColumnAtABoundarysEndIsItsCornersColumn(data) {
            var p = freshPage(data.page)
            var same = fixture(p, data.same || {})
            p.acceptLoad(same)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var expected = p.printedResults()
            var places = printedColumns(p)
            compare(places.length, data.columns)
            var url = fixture(freshPage(data.page), data.edits)
            p = page(data.page)
            p.acceptLoad(url)
            verify(!p.errorMessage.visible, p.errorMessage.message)
            compare(p.geometry.numColumns(), data.columns)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            verify(p.sameResults(p.printedResults(), expected), JSON.stringify(p.printedResults()))
            compare(printedColumns(p), places)
            TestFiles.remove(same)
            TestFiles.remove(url)
        }

        // Two columns of a file at one place of a boundary, or less than a
        // micrometre apart along it, are one column: the page counts,
        // calculates and saves one, and the load's message names the
        // boundary. Columns nearer than the narrowest support stand apart,
        // as the page itself leaves them when a boundary is shortened, and
        // open as they are.
        function test_columnsAtOnePlaceAreMerged_data() {
            return [
                { tag: "two at one fraction", columns: "{ { } { } { 0.5 0.5 } { } }", named: "1000; 1000" },
                { tag: "two a fifth of a micrometre apart", columns: "{ { } { } { 0.5 0.5000001 } { } }",
                  named: "1000; 1000" },
                { tag: "two 100 mm apart", columns: "{ { } { } { 0.5 0.55 } { } }" }
            ]
        }

        function test_columnsAtOnePlaceAreMerged(data) {
            var one = "{ { } { } { 0.5 } { } }"
            var single = fixture(freshPage("cantilever"), { boundaryColumns: one })
            var p = page("cantilever")
            p.acceptLoad(single)
            compare(p.geometry.numColumns(), 1)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var oneColumn = p.printedResults()

            var url = fixture(freshPage("cantilever"), { boundaryColumns: data.columns })
            p = page("cantilever")
            p.acceptLoad(url)
            verify(!p.errorMessage.visible, p.errorMessage.message)
            var message = dialog(p, "adjustmentsMessage")
            if (data.named) {
                tryVerify(function() { return message.visible }, 5000, "the load's message shows")
                var rand = p.geometry.boundaryMap[2] + 1
                verify(message.informativeText.indexOf("Randstützen am Rand " + rand + ": " + data.named
                                                       + "\u00a0mm in der Datei, jetzt 1000\u00a0mm") >= 0,
                       message.informativeText)
                message.close()
                compare(p.geometry.numColumns(), 1)
                compare(savedValue(heldBy(p), "boundaryColumns"), one)
                p.calculate()
                verify(p.computed, p.errorMessage.message)
                verify(p.sameResults(p.printedResults(), oneColumn), JSON.stringify(p.printedResults()))
            } else {
                wait(100)
                verify(!message.visible, message.informativeText)
                compare(p.geometry.numColumns(), 2)
                compare(savedValue(heldBy(p), "boundaryColumns"), data.columns)
            }
            TestFiles.remove(single)
            TestFiles.remove(url)
        }

        // What the arrangement editor of the page's first connector edge
        // shows in the rib-height box of each connector, opened with the
        // edge's button.
        function ribHeightsInTheEditor(p) {
            p.situation.buttonClicked(1)
            var editor = p.situation.editor
            tryVerify(function() { return editor.opened }, 5000, "the situation's interval editor opened")
            var shown = []
            for (var i = 0; i < editor.workingCopy.count; ++i) {
                var row = null
                tryVerify(function() {
                    row = Find.item(editor.intervalList.contentItem, function(c) { return c.objectName === "interval" + i })
                    return row !== null
                }, 5000, "the editor's row of interval " + i + " made")
                var box = Find.item(row, function(c) { return c.objectName === "ribHeight" })
                if (box.visible)
                    shown.push(box.currentText)
            }
            mouseClick(Find.item(editor.contentItem, function(c) { return c.text === "Abbruch" && c.clicked !== undefined }))
            tryVerify(function() { return !editor.visible }, 5000, "the interval editor closed")
            return shown
        }

        // A connector's rib height in a file is one the page gives it: the
        // standard one where the connector follows it, which the editor shows
        // as "Standard"; an interval with its own has the alternative, the
        // floating support's or a row the editor offers within the room the
        // connector leaves. Any other becomes the one the page gives, named
        // edge by edge, and the calculation designs with it: the results of
        // the file without the edit. A free interval's rib height is unused.
        function test_aConnectorsRibHeightIsOneThePageGivesIt_data() {
            var named = function(before, after) {
                return "Rippenhöhen am Rand 4: " + before + "\u00a0mm in der Datei, jetzt " + after + "\u00a0mm"
            }
            return [
                { tag: "400 on a standard interval", page: "cantilever", edits: { ribHeights: "{ { 400 150 } }" },
                  listed: named("400, 150", "150, 150"), ofNoRow: true, heights: [150, 150],
                  editor: ["Standard", "Standard"] },
                { tag: "155 on a standard interval", page: "cantilever", edits: { ribHeights: "{ { 150 155 } }" },
                  listed: named("150, 155", "150, 150"), ofNoRow: true, heights: [150, 150],
                  editor: ["Standard", "Standard"] },
                { tag: "110 on an interval the editor shows as standard", page: "cantilever",
                  edits: { ribHeights: "{ { 110 150 } }" }, listed: named("110, 150", "150, 150"), ofNoRow: false,
                  heights: [150, 150],
                  editor: ["Standard", "Standard"] },
                { tag: "400 of its own on a 200 mm slab", page: "cantilever",
                  edits: { alts: "{ { 1 0 } }", ribHeights: "{ { 400 150 } }" }, listed: named("400, 150", "150, 150"),
                  ofNoRow: true,
                  heights: [150, 150], editor: ["150", "Standard"] },
                { tag: "130 of its own, set by hand", page: "cantilever",
                  edits: { alts: "{ { 1 0 } }", ribHeights: "{ { 130 150 } }" }, heights: [130, 150],
                  editor: ["130", "Standard"] },
                { tag: "a hand arrangement whose free intervals kept the earlier standard", page: "cantilever",
                  edits: { profileDist: "130", profileDistAlt: "110", lengths: "{ { 500 1000 500 } }",
                           types: "{ { FREE MV FREE } }", alts: "{ { 0 0 0 } }", ribHeights: "{ { 150 130 150 } }" },
                  heights: [150, 130, 150], editor: ["Standard"] },
                { tag: "Loggia 450 mm wide, the short connectors of its sides' floating support", page: "loggia",
                  width: 450, edits: {} }
            ]
        }

        // Whether line stands under the first heading of the load's message,
        // that of values beyond their limits or of no row, rather than under
        // that of values the page does not offer.
        function underTheHeadingOfNoRow(message, line) {
            var notOffered = "Die Seite bietet einige Werte der Datei nicht an"
            if (message.text.indexOf(notOffered) === 0)
                return false
            var second = message.informativeText.indexOf("<b>" + notOffered)
            return second < 0 || message.informativeText.indexOf(line) < second
        }

        function test_aConnectorsRibHeightIsOneThePageGivesIt(data) {
            var p = freshPage(data.page)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var designed = p.printedResults()
            p = freshPage(data.page)
            if (data.width) {
                p.geometryBlock.widthChoice.value = data.width
                var side = p.connectorIntervalList[1]
                var floating = side.column("ribHeight").filter(function(height, i) {
                    return side.typeOf(i) === "V" && side.isAlt(i) && height === 110
                })
                verify(floating.length > 0, JSON.stringify(side.column("type")))
                var saved = side.column("ribHeight")
            }
            var url = fixture(p, data.edits)
            p = page(data.page)
            p.acceptLoad(url)
            var message = dialog(p, "adjustmentsMessage")
            if (data.listed) {
                tryVerify(function() { return message.visible }, 5000, "the adjustments message shows")
                verify(message.informativeText.indexOf(data.listed) >= 0, message.informativeText)
                compare(underTheHeadingOfNoRow(message, data.listed), data.ofNoRow,
                        message.text + "\n" + message.informativeText)
                message.close()
            } else {
                wait(100)
                verify(!message.visible, message.informativeText)
            }
            verify(!p.errorMessage.visible, p.errorMessage.message)
            if (data.heights)
                compare(p.connectorIntervalList[0].column("ribHeight"), data.heights)
            if (data.width)
                compare(p.connectorIntervalList[1].column("ribHeight"), saved)
            if (data.editor)
                compare(ribHeightsInTheEditor(p), data.editor)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            if (data.listed)
                verify(p.sameResults(p.printedResults(), designed), JSON.stringify(p.printedResults()))
            TestFiles.remove(url)
        }

        function test_aFailedLoadSaysWhyInItsText(data) {
            var p = page(data.page)
            var url = data.other ? otherPagesFile(data.other) : fixture(p, data.edits)
            p.acceptLoad(url)
            var shown = errorDialog(p)
            tryVerify(function() { return shown.visible }, 5000, "the error message shows")
            compare(shown.message, "Die Datei konnte nicht gelesen werden. " + data.reason)
            shown.close()
            TestFiles.remove(url)
        }
    }
}
