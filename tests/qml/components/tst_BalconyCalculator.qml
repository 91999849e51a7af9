import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/components/design"
import "qrc:/data"

// The calculation of a balcony page: outcomes and messages with stand-ins for
// the analysis, the page, its message box and its connector list, and whole
// calculations of the rectangular page's default slab.
Item {
    id: root

    ResultsFiller { id: filler }

    // Records the calls a page and its blocks receive, in order.
    property var calls: []

    function record(name) {
        calls.push(name)
    }

    QtObject {
        id: connectorList

        property bool calculationFailed: false

        function reset() { root.record("list.reset") }
        function clear() { root.record("list.clear") }
        function initialise() { root.record("list.initialise") }
        function update() { root.record("list.update") }
    }

    QtObject {
        id: page

        property bool computed: false
        property bool calculationFailed: false

        signal dataChanged()

        function refreshView() { root.record("page.refreshView") }
        function exportConnectorIntervals(list) { root.record("page.exportConnectorIntervals " + list.length) }
        function cloneConnectorIntervals(list) { root.record("page.cloneConnectorIntervals " + list.length) }
        function initializeResultList(intervals, results) {
            root.record("page.initializeResultList " + intervals.length + " " + results.length)
        }
        function importConnectorResults(intervals, results, settings) {
            root.record("page.importConnectorResults " + intervals.length + " " + results.length)
        }
        onDataChanged: root.record("page.dataChanged")

        // What the balcony page does on its calculator's signals.
        function follow(calculator) {
            calculator.calculated.connect(function () {
                computed = true
                dataChanged()
            })
            calculator.designed.connect(function (failed) {
                calculationFailed = failed
                refreshView()
            })
            calculator.resultsLoading.connect(function () {
                var intervals = calculator.connectorIntervalList
                var results = calculator.connectorResultList
                exportConnectorIntervals(intervals)
                cloneConnectorIntervals(intervals)
                initializeResultList(intervals, results)
                importConnectorResults(intervals, results, null)
            })
        }
    }

    QtObject {
        id: messageBox

        property string message
        property int opened: 0

        function open() { ++opened }
    }

    // An interval or result entry that records its exchange with the containers.
    Component {
        id: entryComponent
        QtObject {
            property string name
            property bool active: true
            property var failed: []
            property bool cornersInList: true
            property int cornerGap: 0
            property int other: -1
            property real boundaryLength: 2000
            function num() { return 2 }
            function totalLength() { return boundaryLength }
            function exportData() { root.record(name + ".exportData") }
            function importData(settings, intervals) { root.record(name + ".importData") }
        }
    }

    // The analysis replaced: returns outcome, or throws it when it is an Error.
    Component {
        id: stubComponent
        BalconyCalculator {
            property var outcome: 0
            property bool cursorDuringAnalysis: false

            geometricBoundaries: 4
            errorMessage: messageBox
            boundaryLabels: []

            Component.onCompleted: page.follow(this)

            function analyse(data) {
                cursorDuringAnalysis = filler.waitCursorShown()
                root.record("analyse " + data.length)
                if (outcome instanceof Error)
                    throw outcome
                return outcome
            }
        }
    }

    Component {
        id: calculatorComponent
        BalconyCalculator {
            geometricBoundaries: 4
            errorMessage: messageBox
            boundaryLabels: []

            Component.onCompleted: page.follow(this)
        }
    }

    // The rectangular page's data objects with its default slab (2000 x 1000 mm, 200 mm thick,
    // 150 mm ribs, default loads), as the design's own tests calculate it.
    Component {
        id: slabComponent
        QtObject {
            id: slab

            property TextFileIO io: TextFileIO {}
            property Project project: Project { type: "cantilever" }
            property CalculationParameters parameters: CalculationParameters {
                useDefaultStiffnesses: false
                springStiffness: 250000
                rotationStiffness: 10000
                columnStiffness: 400000
            }
            property RectangularGeometry geometry: RectangularGeometry {
                balconyType: 0
                length1: 2000
                width1: 1000
                thicknessIn: 200
                thicknessOut: 200
                thicknessPlate: 200
                connType: "PP"
                suppWidth: 200
            }
            property Material material: Material {
                concreteType: "C20/25"
                eModulConcrete: 30000
                yieldStressConcrete: 13.33
                avgTensileStrengthConcrete: 2.2
                steelType: "B 500"
                yieldStressSteel: 435
            }
            property BalconyLoad loads: BalconyLoad {
                numBoundaries: 4
                deadWeight: 2500
                coverWeight: 1
                liveLoad: 3
                loadedBoundary: [false, true, true, true]
            }
            property ConnectorSettings settings: ConnectorSettings {
                outside: true
                thickness: 80
                height: 200
                profileDist: 150
                profileDistAlt: 130
            }
            property ConnectorIntervalsContainer ciContainer: ConnectorIntervalsContainer { numBoundaries: 1 }
            property SupportReactions reactions: SupportReactions { numBoundaries: 1 }
            property ConnectorResultsContainer results: ConnectorResultsContainer { numBoundaries: 1 }
            property ConnectorResultsContainer resultsRVF: ConnectorResultsContainer { numBoundaries: 1; isRVF: true }
            property var intervalList: [
                intervals0,
                intervalsInactive.createObject(this),
                intervalsInactive.createObject(this),
                intervalsInactive.createObject(this)
            ]
            property var resultList: [
                results0,
                resultsInactive.createObject(this),
                resultsInactive.createObject(this),
                resultsInactive.createObject(this)
            ]
            property ConnectorIntervals intervals0: ConnectorIntervals {
                boundaryID: 0
                boundaryLength: 2000
                active: true
                defaultRibHeight: 150
                connectorIntervalsContainer: slab.ciContainer
            }
            property ConnectorResults results0: ConnectorResults {
                boundaryID: 0
                active: true
                settings: slab.settings
                geometry: slab.geometry
                connectorResultsContainer: slab.results
                connectorResultsContainerRVF: slab.resultsRVF
            }
            property Component intervalsInactive: Component { ConnectorIntervals { defaultRibHeight: 150 } }
            property Component resultsInactive: Component { ConnectorResults {} }

            function saveTo(url) {
                return io.saveRectangular(url, project, parameters, geometry, material, loads, settings, ciContainer,
                                          reactions, results, resultsRVF)
            }
            function loadFrom(url) {
                return io.loadRectangular(url, true, project, parameters, geometry, material, loads, settings,
                                          ciContainer, reactions, results, resultsRVF)
            }

            function apply(calculator) {
                calculator.connectorIntervalList = intervalList
                calculator.connectorResultList = resultList
                calculator.apply(parameters, geometry, material, loads, settings, ciContainer, reactions, results,
                                 resultsRVF, connectorList)
            }
        }
    }

    Component {
        id: intervalsComponent
        ConnectorIntervals { defaultRibHeight: 150 }
    }

    TestCase {
        name: "BalconyCalculator"

        property bool failedIntervalsSetting

        // Failed intervals empty the connector list unless a test asks otherwise.
        function initTestCase() {
            failedIntervalsSetting = AppSettings.analysis.failedIntervals
        }

        function cleanupTestCase() {
            AppSettings.analysis.failedIntervals = failedIntervalsSetting
        }

        function init() {
            AppSettings.analysis.failedIntervals = false
            root.calls = []
            page.computed = false
            page.calculationFailed = false
            messageBox.message = ""
            messageBox.opened = 0
            connectorList.calculationFailed = false
        }

        function entries(names) {
            return names.map(function (name) {
                return createTemporaryObject(entryComponent, root, { name: name })
            })
        }

        function stub(outcome, values) {
            var calculator = createTemporaryObject(stubComponent, root, values || {})
            calculator.outcome = outcome
            calculator.connectorIntervalList = entries(["intervals0", "intervals1"])
            calculator.connectorResultList = entries(["results0", "results1"])
            calculator.connectorResultList[1].active = false
            return calculator
        }

        function applyStub(calculator) {
            calculator.apply(null, null, null, null, null, null, null, null, null, connectorList)
        }

        function test_errorCodes_data() {
            return [
                { tag: "one rigid-body mode", code: -101, message: "Der Balkon ist nicht ausreichend gelagert!" },
                { tag: "three rigid-body modes", code: -103, message: "Der Balkon ist nicht ausreichend gelagert!" },
                { tag: "storage", code: -1004,
                  message: "Die Bemessung ist mit dem Errorcode '-1004' (Berechnungsfehler) fehlgeschlagen. " },
                { tag: "capacity", code: -10000,
                  message: "Kein " + Ravelo.ravelo + " kann diese Lasten aufnehmen. Verringern Sie die Lasten oder wählen Sie eine größere Plattendicke." },
                { tag: "solver", code: -1,
                  message: "Die Berechnung der Platte ist fehlgeschlagen. Prüfen Sie die Lagerung, die Abschnitte und die Lasten." },
                { tag: "intervals that do not fill their edge", code: -3,
                  message: "Die Abschnitte eines Randes ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen." },
                { tag: "mesh above the cell cap", code: -4,
                  message: "Das Berechnungsnetz hätte zu viele Elemente. Wählen Sie in den Einstellungen eine größere Netzweite." }
            ]
        }

        function test_errorCodes(data) {
            var calculator = stub(data.code)
            page.calculationFailed = true
            applyStub(calculator)
            compare(messageBox.message, data.message)
            compare(messageBox.opened, 1)
            compare(root.calls, ["list.reset", "intervals0.exportData", "intervals1.exportData",
                                 "results0.exportData", "analyse 9"])
            compare(page.computed, false)
            compare(page.calculationFailed, true)
            verify(calculator.cursorDuringAnalysis, "the calculator asked for the wait cursor during the analysis")
            verify(!filler.waitCursorShown(), "no wait cursor left once it is done")
        }

        function test_aScriptErrorInTheAnalysisRemovesTheWaitCursor() {
            var calculator = stub(new Error("broken"))
            var message = ""
            try {
                applyStub(calculator)
            } catch (error) {
                message = error.message
            }
            compare(message, "broken")
            verify(calculator.cursorDuringAnalysis, "the calculator asked for the wait cursor during the analysis")
            verify(!filler.waitCursorShown(), "no wait cursor left once it is done")
            compare(page.computed, false)
        }

        function test_wrongNumberOfBoundariesStopsBeforeAnyExport() {
            var calculator = stub(0)
            calculator.geometricBoundaries = 5
            var message = ""
            try {
                applyStub(calculator)
            } catch (error) {
                message = error.message
            }
            compare(message, "Wrong number of boundaries")
            compare(root.calls, [])
            verify(!filler.waitCursorShown(), "no wait cursor left once it is done")
        }

        function test_successRefreshesPageAndList() {
            var calculator = stub(0)
            applyStub(calculator)
            compare(root.calls, ["list.reset", "intervals0.exportData", "intervals1.exportData", "results0.exportData",
                                 "analyse 9", "page.dataChanged", "results0.importData", "page.refreshView",
                                 "list.initialise"])
            verify(page.computed, "the page is calculated")
            verify(!page.calculationFailed, "the calculation did not fail")
            compare(messageBox.opened, 0)
            verify(!filler.waitCursorShown(), "no wait cursor left once it is done")
        }

        function intervalList(layouts) {
            return layouts.map(function (layout) {
                var list = createTemporaryObject(intervalsComponent, root, layout.values || {})
                var n = layout.count || 0
                var fill = function (value) { var column = []; for (var i = 0; i < n; ++i) column.push(value); return column }
                list.initialise(fill(500), fill("MV"), fill(false), fill(150))
                return list
            })
        }

        // Rows: per boundary its interval count, the list's values and its failed intervals.
        function test_failedIntervalNumbers_data() {
            return [
                { tag: "second boundary's first interval", layouts: [{ count: 3 }, { count: 3 }],
                  failed: [[], [0]], numbers: [3] },
                { tag: "both boundaries", layouts: [{ count: 3 }, { count: 3 }], failed: [[1, 2], [0, 2]],
                  numbers: [2, 3, 3, 5] },
                { tag: "corners not in the lists", layouts: [{ count: 3, values: { cornersInList: false } },
                                                             { count: 3, values: { cornersInList: false } }],
                  failed: [[], [0]], numbers: [4] },
                { tag: "loggia, mirrored boundary starts one later",
                  layouts: [{ count: 3 }, { count: 3, values: { cornerGap: -1 } }, { count: 0 },
                            { count: 3, values: { cornerGap: -1, other: 1 } }],
                  failed: [[], [2], [], [2]], numbers: [5, 7] },
                { tag: "loggia without the copy",
                  layouts: [{ count: 3 }, { count: 3, values: { cornerGap: -1 } }, { count: 0 },
                            { count: 3, values: { cornerGap: -1 } }],
                  failed: [[], [2], [], [2]], numbers: [5, 6] }
            ]
        }

        function test_failedIntervalNumbers(data) {
            var calculator = stub(0)
            calculator.connectorIntervalList = intervalList(data.layouts)
            calculator.connectorResultList = data.failed.map(function (failed) { return { failed: failed } })
            compare(calculator.failedIntervalNumbers(), data.numbers)
        }

        // The two hints follow the list of failed intervals, their umlauts decomposed.
        function test_failedIntervalsAreNamedWithTheirHints() {
            var calculator = stub(0)
            calculator.connectorIntervalList = intervalList([{ count: 3 }, { count: 0 }])
            calculator.connectorResultList = entries(["results0", "results1"])
            calculator.connectorResultList[0].failed = [0, 2]
            var geometry = createTemporaryObject(slabComponent, root).geometry
            geometry.connUpDown = 1
            geometry.levelChange = 80
            geometry.suppWidth = 180
            var settings = createTemporaryObject(slabComponent, root).settings
            settings.profileDist = 130
            calculator.apply(null, geometry, null, null, settings, null, null, null, null, connectorList)
            var expected = "In den folgenden Bereichen konnte kein " + Ravelo.ravelo + " gefunden werden: 1, 3"
                + "\n\nBei ho\u0308herer Beanspruchung (mehr als fu\u0308nf Rippen) bzw. bei Verwendung eines "
                + Ravelo.rvM_SF + " muss der Niveausprung hs\u2265100\u00a0mm betragen."
                + "\n\nDie Sockelbreite bs muss fu\u0308r die Verwendung eines " + Ravelo.rvA_V1 + " bzw. "
                + Ravelo.rvA_V2 + " mindestens 200\u00a0mm bzw. 250\u00a0mm betragen. Fu\u0308r Sockelbreiten von 150\u00a0mm"
                + " bis 200\u00a0mm"
                + " gibt es den " + Ravelo.rvA + " (Standard, Bu\u0308gelu\u0308berstand 120\u00a0mm) ausschlie\u00dflich"
                + " mit einer Rippenho\u0308he von 110\u00a0mm."
            compare(messageBox.message, expected)
            compare(messageBox.opened, 1)
            verify(page.computed, "the page is calculated")
            verify(page.calculationFailed, "the page tells the calculation failed")
            verify(connectorList.calculationFailed, "the connector list tells the calculation failed")
            compare(root.calls.slice(-2), ["page.refreshView", "list.clear"])
        }

        // The paragraphs about the support width and the level step speak
        // only where the page shows what they name.
        function test_failedMessageSpeaksOfWhatThePageShows_data() {
            return [
                { tag: "plate, no step, a hidden narrow width", connType: "PP", connUpDown: 0, width: false,
                  step: false },
                { tag: "plate, a low step up, a narrow width", connType: "PP", connUpDown: 1, width: true, step: true },
                { tag: "wall up, a hidden low step, a narrow wall", connType: "PW", connUpDown: 1, width: true,
                  step: false }
            ]
        }

        function test_failedMessageSpeaksOfWhatThePageShows(data) {
            var calculator = stub(0)
            var geometry = { connType: data.connType, connUpDown: data.connUpDown, levelChange: 50, suppWidth: 180 }
            var message = calculator.failedMessage([1], geometry, { profileDist: 150 })
            compare(message.indexOf("Sockelbreite bs") >= 0, data.width, message)
            compare(message.indexOf("Niveausprung") >= 0, data.step, message)
        }

        function test_failedIntervalsSettingStillFillsTheList() {
            var calculator = stub(0)
            calculator.connectorResultList[0].failed = [0]
            calculator.connectorIntervalList = intervalList([{ count: 1 }, { count: 0 }])
            var slab = createTemporaryObject(slabComponent, root)
            AppSettings.analysis.failedIntervals = true
            calculator.apply(null, slab.geometry, null, null, slab.settings, null, null, null, null, connectorList)
            verify(page.calculationFailed, "the page tells the calculation failed")
            compare(root.calls.slice(-2), ["page.refreshView", "list.initialise"])
        }

        // A file's results fill the list as their calculation would: with
        // failed intervals only where the setting asks for it.
        function test_applyResults_data() {
            return [
                { tag: "designed", failed: [], listFailed: false, last: "list.initialise" },
                { tag: "with failed intervals", failed: [1], listFailed: false, last: "list.clear" },
                { tag: "with failed intervals, listed by the setting", failed: [1], listFailed: true,
                  last: "list.initialise" }
            ]
        }

        function test_applyResults(data) {
            var calculator = stub(0)
            calculator.connectorResultList[0].failed = data.failed
            AppSettings.analysis.failedIntervals = data.listFailed
            calculator.applyResults(connectorList)
            compare(root.calls, ["list.clear", "list.reset", "page.exportConnectorIntervals 2",
                                 "page.cloneConnectorIntervals 2", "page.initializeResultList 2 2",
                                 "page.importConnectorResults 2 2", data.last, "list.update", "page.dataChanged",
                                 "page.refreshView"])
            verify(page.computed, "the page is calculated")
            compare(page.calculationFailed, data.failed.length > 0)
            compare(connectorList.calculationFailed, data.failed.length > 0)
        }

        function test_theCalculatorFollowsTheSettings() {
            var calculator = createTemporaryObject(calculatorComponent, root)
            var before = AppSettings.analysis.meshSize
            AppSettings.analysis.meshSize = 0.25
            compare(calculator.calculator.meshSize, 0.25)
            AppSettings.analysis.meshSize = before
            compare(calculator.calculator.nu, AppSettings.analysis.nu)
            compare(calculator.calculator.debug, AppSettings.report.debug)
        }

        // Two clamped 1000 mm connectors share the slab: two ribs each at 44.06 %.
        function test_theDefaultSlabIsDesigned() {
            var slab = createTemporaryObject(slabComponent, root)
            slab.intervals0.automatic(slab.settings)
            slab.resultList.forEach(function (entry, i) { entry.initialise(slab.intervalList[i]) })
            var calculator = createTemporaryObject(calculatorComponent, root)
            slab.apply(calculator)
            compare(messageBox.opened, 0, messageBox.message)
            verify(page.computed, "the page is calculated")
            verify(!page.calculationFailed, "the calculation did not fail")
            compare(slab.results0.ribNumbers[0][0], 2)
            fuzzyCompare(slab.results0.capacities[0][0], 44.06, 0.01)
            fuzzyCompare(slab.results0.capacities[1][0], 44.06, 0.01)
            compare(slab.results0.types, [Ravelo.rvM, Ravelo.rvM])
            compare(root.calls, ["list.reset", "page.dataChanged", "page.refreshView", "list.initialise"])
            verify(!filler.waitCursorShown(), "no wait cursor left once it is done")
        }

        // Half-length elements show their own ribs, 2 to 4; the project file keeps the ribs of the
        // whole element, so a saved and loaded page shows the same alternatives (to the six digits
        // the file keeps).
        function test_halfElementsKeepTheirAlternativesThroughSaveAndLoad() {
            var slab = createTemporaryObject(slabComponent, root)
            slab.intervals0.initialise([500, 500, 500, 500], ["MV", "MV", "MV", "MV"], [false, false, false, false],
                                       [150, 150, 150, 150])
            slab.resultList.forEach(function (entry, i) { entry.initialise(slab.intervalList[i]) })
            slab.apply(createTemporaryObject(calculatorComponent, root))
            verify(!page.calculationFailed, messageBox.message)
            compare(slab.results0.ribNumbers, [[2, 3, 4], [2, 3, 4], [2, 3, 4], [2, 3, 4]])
            compare(slab.results.getRibNumbers(0), [2, 2, 2, 2])

            slab.project.computed = true
            slab.results0.exportData()
            compare(slab.results.getRibNumbers(0), [4, 4, 4, 4])
            // The locale runs of this file go on at the same time: each writes a file of its own.
            var url = StandardPaths.fileUrl(8, "tst_BalconyCalculator.half." + Qt.locale().name + "."
                                            + Math.floor(Math.random() * 1e9) + ".qxt")
            verify(slab.saveTo(url), slab.io.err())
            var loaded = createTemporaryObject(slabComponent, root)
            verify(loaded.loadFrom(url), loaded.io.err())
            loaded.intervals0.importData()
            loaded.results0.initialise(loaded.intervals0)
            loaded.results0.importData(loaded.settings, loaded.intervals0)
            compare(loaded.results0.ribNumbers, slab.results0.ribNumbers)
            for (var i = 0; i < 4; ++i) {
                for (var j = 0; j < 3; ++j) {
                    fuzzyCompare(loaded.results0.capacities[i][j], slab.results0.capacities[i][j], 1e-3)
                    fuzzyCompare(loaded.results0.maxMoments[i][j], slab.results0.maxMoments[i][j], 1e-4)
                }
            }
            fuzzyCompare(slab.results0.capacities[0][1], slab.results0.capacities[0][0] * 2 / 3, 1e-9)
        }

        function test_anOverloadedSlabNamesItsFailedIntervals() {
            var slab = createTemporaryObject(slabComponent, root)
            slab.loads.liveLoad = 150
            slab.intervals0.automatic(slab.settings)
            slab.resultList.forEach(function (entry, i) { entry.initialise(slab.intervalList[i]) })
            var calculator = createTemporaryObject(calculatorComponent, root)
            slab.apply(calculator)
            compare(messageBox.message, "In den folgenden Bereichen konnte kein " + Ravelo.ravelo
                    + " gefunden werden: 1, 2")
            verify(page.computed, "the page is calculated")
            verify(page.calculationFailed, "the page tells the calculation failed")
            compare(slab.results0.failed, [0, 1])
            compare(root.calls.slice(-2), ["page.refreshView", "list.clear"])
        }
    }
}
