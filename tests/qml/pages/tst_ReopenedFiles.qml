import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import "qrc:/js/string.js" as StringLib
import ".."

// Calculated files opened again on the pages of the main window, as "Laden"
// opens them. The page calculates what the inputs give; it says that the
// file's results differ, and counts as unsaved, only where a result really
// differs: a result on a rounding boundary, a round-off about 0, a value the
// page could not take as it stood but calculated with anyway, or intervals
// arranged anew as they were calculated are no difference.
Item {
    id: root

    UserTestCase {
        name: "ReopenedFiles"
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

        function adjustmentsMessage(item) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === "adjustmentsMessage")
                    return item.contentData[i]
            }
            return null
        }

        function homeUrl(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        // The stored file of this folder's data, copied into the home folder.
        function storedFile(name) {
            var url = homeUrl(name)
            verify(TestFiles.write(url, TestFiles.read(Qt.resolvedUrl("data/" + name))), name)
            return url
        }

        // The page's own file with the given keys set to other values, a
        // function making the new value of the old one.
        function savedWith(p, edits) {
            var url = homeUrl("reopened" + p.fileExtension)
            p.textFileIO.scramble = false
            verify(p.writeTextFile(url), "the page wrote its file")
            var text = TestFiles.read(url)
            for (var key in edits) {
                var line = new RegExp("^(" + key + " +)(.*)$", "m")
                verify(line.test(text), key)
                var edit = edits[key]
                text = text.replace(line, function(whole, start, value) {
                    return start + (typeof edit === "function" ? edit(value) : edit)
                })
            }
            verify(TestFiles.write(url, text), "the file written")
            return url
        }

        // The loads a section-force page designs for.
        function kragLoads(p) {
            p.kragData.setLoad("dead", "force", 0, 20)
            p.kragData.setLoad("dead", "moment", 0, 10)
            p.loadBlock.initialise()
        }

        function konsoleLoads(p) {
            p.konsoleData.height = 2500
            p.konsoleData.useDesignLoads = true
            p.konsoleData.setLoad("design", "moment", 2, 10)
            p.loadBlock.initialise()
        }

        function attikaLoads(p) {
            p.attikaData.setLoad("dead", "moment", 0, 3)
            p.loadBlock.initialise()
        }

        // The Rechteckbalkon of 3000 mm, whose automatic arrangement is three
        // clamped intervals of 1000 mm.
        function threeMetres(p) {
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000, "the window active")
            typeInto(p.geometryBlock.lengthChoice, "3000")
        }

        // Opens url on p as "Laden" does and gives the load's message as one
        // text, empty when none opened.
        function opened(p, url) {
            var message = adjustmentsMessage(p)
            p.acceptLoad(url)
            wait(100)
            if (!message.visible)
                return ""
            var told = message.text + "<br/>" + message.informativeText
            message.close()
            return told
        }

        // Each page's calculated file, saved and opened again in this
        // process, and one saved by another: the results are those of its
        // inputs. The loggia of 6000 × 5000 mm (Rand 1/3 with 13 × 300 mm in
        // its free interval, Rand 4 with 58 × 100 mm) holds a utilisation of
        // 0.2805498 in two rows, which a file of version 1.2.1 kept as 0.28055
        // and four digits turned into 0.2806 beside the calculation's 0.2805.
        function test_aFileNothingChangedOpensWithoutASentence_data() {
            var rows = [
                { tag: "Rechteckbalkon, saved here", page: "cantilever" },
                { tag: "Loggia, saved here", page: "loggia" },
                { tag: "Außeneckbalkon, saved here", page: "outerCorner" },
                { tag: "Inneneckbalkon, saved here", page: "innerCorner" },
                { tag: "Schnittkrafteingabe, saved here", page: "krag", prepare: kragLoads },
                { tag: "Schnittkrafteingabe 3D, saved here", page: "konsole", prepare: konsoleLoads },
                { tag: "Attika, saved here", page: "attika", prepare: attikaLoads },
                { tag: "Loggia 6000 × 5000, saved by version 1.2.1", page: "loggia",
                  stored: "loggia-6000x5000-v1.2.1.loggia.qxt" }
            ]
            var extensions = { cantilever: ".balcony.qxt", loggia: ".loggia.qxt", outerCorner: ".outer.qxt",
                               innerCorner: ".inner.qxt", krag: ".cantilever.qxt", konsole: ".console.qxt",
                               attika: ".attic.qxt" }
            for (var basename in extensions)
                rows.push({ tag: basename + ", saved by another process", page: basename,
                            stored: "saved" + extensions[basename] })
            return rows
        }

        function test_aFileNothingChangedOpensWithoutASentence(data) {
            var p = freshPage(data.page)
            var url
            if (data.stored) {
                url = storedFile(data.stored)
            } else {
                if (data.prepare)
                    data.prepare(p)
                p.calculate()
                verify(p.computed, p.errorMessage.message)
                url = savedWith(p, {})
            }
            compare(opened(p, url), "")
            verify(p.computed, p.errorMessage.message)
            verify(!p.unsaved, "the page counts as saved")
            TestFiles.remove(url)
        }

        // Every file the project file's fuzz target starts from, and the
        // stored files of this folder that no other row opens, open on their
        // page: the reader's checks of columns, copied sides and result lists
        // refuse none and name nothing in them. (The seeds hold values of
        // their own, 0 for overhangs and material values, which the load's
        // message names as ever.)
        function test_everyStoredFileOpensUnmerged_data() {
            var pages = { ".balcony.qxt": "cantilever", ".loggia.qxt": "loggia", ".outer.qxt": "outerCorner",
                          ".inner.qxt": "innerCorner", ".cantilever.qxt": "krag", ".console.qxt": "konsole",
                          ".attic.qxt": "attika" }
            var folders = { "../../../fuzz/projectfile/corpus/": ["current.attic.qxt", "current.balcony.qxt",
                                "current.cantilever.qxt", "current.columns.balcony.qxt", "current.columns.loggia.qxt",
                                "current.console.qxt", "current.failed.balcony.qxt", "current.inner.qxt",
                                "current.loggia.qxt", "current.outer.qxt"],
                            "data/": ["cut-after-nine-pages.loggia.qxt", "loggia-hidden-corner-column-v1.2.3.loggia.qxt"] }
            var rows = []
            for (var folder in folders) {
                folders[folder].forEach(function(name) {
                    var extension = "." + name.split(".").slice(-2).join(".")
                    rows.push({ tag: folder + name, file: folder + name, extension: extension,
                                page: pages[extension] })
                })
            }
            return rows
        }

        function test_everyStoredFileOpensUnmerged(data) {
            verify(data.page !== undefined, data.file)
            var url = homeUrl("stored" + data.extension)
            verify(TestFiles.write(url, TestFiles.read(Qt.resolvedUrl(data.file))), data.file)
            var p = freshPage(data.page)
            var told = opened(p, url)
            verify(!p.errorMessage.visible, p.errorMessage.message)
            verify(told.indexOf("Randstützen am") < 0 && told.indexOf("Abschnitte am Rand") < 0, told)
            TestFiles.remove(url)
        }

        // A value the page could not take as it stood, which the file was
        // calculated with all the same, and intervals that no longer fit,
        // arranged anew as the file was calculated: the message names them
        // and nothing else.
        function test_anAdjustedFileCalculatedAsItIsOpensWithoutTheSentence_data() {
            return [
                { tag: "an insulation of no row, calculated with 80 mm", page: "loggia",
                  edits: { rvThickness: "100" }, told: "Dämmstoffdicke: 100\u00a0mm in der Datei, jetzt 80\u00a0mm" },
                { tag: "a cantilever connection's insulation of no row", page: "krag", prepare: kragLoads,
                  edits: { rvThickness: "100" }, told: "Dämmstoffdicke: 100\u00a0mm in der Datei, jetzt 80\u00a0mm" },
                { tag: "a hinged interval that no longer fits, calculated as arranged anew", page: "cantilever",
                  prepare: threeMetres,
                  edits: { lengths: "{ { 1000 500 1000 } }", types: "{ { MV V MV } }", alts: "{ { 0 0 0 } }",
                           ribHeights: "{ { 150 150 150 } }" },
                  told: "Abschnitte am Rand 4: 1000\u00a0mm + 500\u00a0mm gelenkig + 1000\u00a0mm in der Datei, jetzt 1000\u00a0mm + 1000\u00a0mm + 1000\u00a0mm" }
            ]
        }

        function test_anAdjustedFileCalculatedAsItIsOpensWithoutTheSentence(data) {
            var p = freshPage(data.page)
            if (data.prepare)
                data.prepare(p)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var url = savedWith(p, data.edits)
            var told = opened(p, url)
            verify(told.indexOf(data.told) >= 0, told)
            verify(told.indexOf(differ) < 0, told)
            verify(p.computed, p.errorMessage.message)
            TestFiles.remove(url)
        }

        // The first connector of the file's rows, with a force of 0 that a
        // calculation elsewhere gave as a round-off about 0.
        function test_aRoundOffAboutZeroIsNoDifference() {
            var p = freshPage("konsole")
            konsoleLoads(p)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var url = savedWith(p, { connectorData: function(rows) {
                return rows.replace(/^(\{ \{ \S+ \S+ )0 /, "$1" + "3e-13 ")
            } })
            verify(/\{ \{ \S+ \S+ 3e-13 /.test(TestFiles.read(url)), TestFiles.read(url))
            compare(opened(p, url), "")
            verify(p.computed, "the page is calculated")
            verify(!p.unsaved, "the page counts as saved")
            TestFiles.remove(url)
        }

        // A dead moment of 13.505 / 1.35 kNm, whose design moment of 13.505 kNm
        // lies on a rounding boundary of four digits; the file holds it a
        // round-off to the other side than the calculation gives: the row the
        // user chose stays chosen.
        function test_aChosenRowOnARoundingBoundaryStaysChosen() {
            var p = freshPage("krag")
            p.kragData.setLoad("dead", "force", 0, 20)
            p.kragData.setLoad("dead", "moment", 0, 13.505 / 1.35)
            p.loadBlock.initialise()
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            p.results.connectorChoice.currentIndex = 2
            p.results.update()
            compare(p.kragData.selected, 2)
            var moment = p.printedResults().rows[0][7][2]
            var roundedUp = Number(moment.toPrecision(4)) > 13.505
            var other = roundedUp ? "13.504999999999999" : "13.505000000000001"
            compare(Number(Number(other).toPrecision(4)) > 13.505, !roundedUp)
            var url = savedWith(p, { connectorData: function(rows) {
                return rows.split(" " + String(moment) + " ").join(" " + other + " ")
            } })
            verify(TestFiles.read(url).indexOf(" " + other + " ") > 0, "the file holds " + other)
            compare(opened(p, url), "")
            verify(p.computed, "the page is calculated")
            compare(p.kragData.selected, 2)
            compare(p.results.connectorChoice.currentIndex, 2)
            verify(!p.unsaved, "the page counts as saved")
            TestFiles.remove(url)
        }

        // A file whose one valid input was edited: its results are not those
        // of its inputs. The page says so and shows the new results, which
        // the file does not hold: it counts as unsaved.
        function test_anEditedValueGivesTheSentenceAndLeavesThePageUnsaved_data() {
            return [
                { tag: "Loggia, live load", page: "loggia", edits: { liveLoad: "5" } },
                { tag: "Schnittkrafteingabe, dead load", page: "krag", prepare: kragLoads,
                  edits: { deadLoad: "{ 20 12 }" } }
            ]
        }

        function test_anEditedValueGivesTheSentenceAndLeavesThePageUnsaved(data) {
            var p = freshPage(data.page)
            if (data.prepare)
                data.prepare(p)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var url = savedWith(p, data.edits)
            compare(opened(p, url), differ + "<br/>")
            verify(p.computed, "the page is calculated")
            verify(p.unsaved, "the page counts as unsaved")
            TestFiles.remove(url)
        }

        // The Rechteckbalkon of 2000 × 2500 mm on columns at its front corners, calculated as it
        // opens, with a bent lower chord chosen as the table's box chooses it on its first clamped
        // interval (Nr. 1), where every design situation hogs.
        function balconyWithBentChord() {
            var p = freshPage("cantilever")
            p.geometry.width1 = 2500
            p.geometry.cornerColumns = [false, false, true, true]
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            compare(p.connectorList.lowerChordCodes(0, 0), ["G", "E"])
            p.connectorList.chooseLowerChord(0, 0, "E")
            compare(p.connectorResultList[0].uGurt[0], "E")
            return p
        }

        // A choice among the results is input the file holds: it opens as saved, without a word.
        function test_aChosenLowerChordOpensAsSaved() {
            var p = balconyWithBentChord()
            var url = savedWith(p, {})
            compare(opened(p, url), "")
            verify(p.computed, "the page is calculated")
            compare(p.connectorResultList[0].uGurt[0], "E")
            verify(!p.unsaved, "the page counts as saved")
            TestFiles.remove(url)
        }

        // The same file with a line moment of 10 kNm/m on the free edges: the back edge's moment
        // sags where the permanent load relieves, so the bent chord turns straight and the message
        // names it, in German and in English, the connector's mark on the line of its number
        // however narrow the message.
        function test_aRefusedBentChordOpensStraightAndIsNamed_data() {
            return [
                { tag: "German", language: "", mark: "Nr.",
                  told: "Ausführung Untergurt Nr.\u00a01: E in der Datei, jetzt -" },
                { tag: "English", language: "en_us", mark: "no.",
                  told: "Lower chord version no.\u00a01: E in the file, now -" }
            ]
        }

        function test_aRefusedBentChordOpensStraightAndIsNamed(data) {
            if (data.language !== "")
                verify(Catalogue.install(data.language), "the catalogue installed")
            var p = balconyWithBentChord()
            var url = savedWith(p, { boundaryMoment: "{ 0 10 10 10 }" })
            var told = opened(p, url)
            Catalogue.remove()
            verify(p.computed, "the page is calculated")
            verify(!p.crContainer.getHogging(0)[0], "the first moment does not hog")
            compare(p.connectorResultList[0].uGurt[0], "G")
            verify(told.indexOf(data.told) >= 0, told)
            verify(p.unsaved, "the page counts as unsaved")
            TestFiles.remove(url)
            for (var width = 80; width <= 600; width += 4) {
                Catalogue.lines(told, width).forEach(function(line) {
                    verify(line.split(" ").pop() !== data.mark, width + ": " + line)
                })
            }
            freshPage("cantilever")
        }
    }
}
