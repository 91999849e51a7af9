import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import "qrc:/blocks"
import "../components/Find.js" as Find
import "StandIns.js" as StandIns
import ".."

// The result table: its rows over shared corners, the export the reports
// read, the choices a user makes in the rows and the remarks under it.
UserTestCase {
    id: root

    name: "ConnectorList"
    when: windowShown
    visible: true
    width: 700
    height: 800

    ConnectorSettings {
        id: testSettings

        height: 200
        profileDist: 130
    }

    RectangularGeometry {
        id: testGeometry

        balconyType: BalconyType.RECTANGULAR
        connType: "PP"
        thicknessIn: 200
    }

    // White behind the screenshot, as a page is.
    Rectangle {
        id: sheet

        width: 660
        height: 800
        color: "white"
    }

    Component {
        id: listComponent

        ConnectorList {
            width: 640
            connectorSettings: testSettings
            geometry: testGeometry
            computed: true
        }
    }

    // A list whose connector records carry a text with markup, as a record
    // may: the designation joins the record's texts.
    Component {
        id: markupListComponent

        ConnectorList {
            width: 640
            connectorSettings: testSettings
            geometry: testGeometry
            computed: true

            function getConnector(boundary, num) {
                var record = connectorList.createConnector("ZEB", "D", "", testSettings)
                record.setInfo(Connector.POSTFIX, root.markup)
                return record
            }
        }
    }

    readonly property string markup: "<b>FETT</b> & <i>Co</i>"

    // What a rich text shows, as plain text.
    TextEdit {
        id: shown

        visible: false
        textFormat: TextEdit.RichText
    }

    // A shear force that presses the slab down, as the connectors take it.
    function connectorResult(type, moment, extra) {
        var entry = { type: type, typeNames: [type], moment: moment, force: -20, maxForces: [40], maxMoments: [30],
                      capacities: [50], ribs: [4] }
        for (var key in extra)
            entry[key] = extra[key]
        return entry
    }

    function block(intervalLists, resultLists, properties) {
        var item = createTemporaryObject(listComponent, root, properties || {})
        item.connectorIntervalList = intervalLists
        item.connectorResultList = resultLists
        item.initialise()
        return item
    }

    // Boundary 0 ends in the corner that boundary 1 starts with.
    function cornerBlock() {
        var b0 = StandIns.intervals([[1000, "MV"], [1000, "MV"], [300, "CORNER"]])
        var b1 = StandIns.intervals([[300, "CORNER"], [1000, "V"], [200, "FREE"]])
        var r0 = StandIns.results([connectorResult("D", -10), connectorResult("D", -10), {}])
        var r1 = StandIns.results([{}, connectorResult("H", 5), {}])
        return block([b0, b1], [r0, r1])
    }

    function rowItem(item, index) {
        var found = null
        tryVerify(function() {
            found = Find.item(item.table.contentItem, function(child) { return child.objectName === "row" + index })
            return found !== null
        }, 5000, "row " + index)
        return found
    }

    function test_sharedCornerIsOneRowNumberedOnce() {
        var item = cornerBlock()
        compare(item.rows.count, 5)
        compare(item.rows.get(2).bdry, 1)
        compare(item.numLabel(1, 0), 2)
        compare(item.numLabel(1, 2), 4)
        compare(item.freeIntervals, "3, 5")
        var list = item.connectorList
        compare(list.count, 5)
        compare(list.numIntervals, 5)
        var corner = list.get(2)
        compare(corner.boundaries, [1, 0])
        compare(corner.positions, [2])
        compare(corner.support, Connector.CORNER)
        compare(corner.ribs, 0)
        var free = list.get(4)
        compare(free.support, Connector.FREE)
        compare(free.ribs, 0)
        compare(free.boundaries, [1])
        compare(list.freeLength, 500)
        compare(list.get(3).support, Connector.HINGED)
        compare(list.get(0).support, Connector.FIXED)
        var numbers = [0, 1, 2, 3, 4].map(function(i) { return named(rowItem(item, i), "number").text })
        compare(numbers, ["1", "2", "3", "4", "5"])
    }

    function test_loggiaCopyNumbersItsCornerZero() {
        var side = [[300, "CORNER"], [1000, "MV"]]
        var lists = [StandIns.intervals([[2000, "MV"]]), StandIns.intervals(side), StandIns.intervals([]),
                     StandIns.intervals(side, { other: 1 })]
        var results = [StandIns.results([connectorResult("D", -10)]),
                       StandIns.results([{}, connectorResult("D", -10)]), StandIns.results([]),
                       StandIns.results([{}, connectorResult("D", 10)])]
        var item = block(lists, results)
        compare(item.numLabel(3, 0), 0)
        compare(item.numLabel(3, 1), 2)
    }

    // The front of a loggia ends in a corner at each side; each corner is
    // one record, which names both of its boundaries.
    function test_loggiaCornersAreEachOneRecordOfTwoBoundaries() {
        var front = StandIns.intervals([[80, "CORNER"], [840, "MV"], [80, "CORNER"]])
        var side = [[80, "CORNER"], [920, "MV"]]
        var lists = [front, StandIns.intervals(side), StandIns.intervals([]), StandIns.intervals(side, { other: 1 })]
        var results = [StandIns.results([{}, connectorResult("D", -10), {}]),
                       StandIns.results([{}, connectorResult("D", -10)]), StandIns.results([]),
                       StandIns.results([{}, connectorResult("D", -10)])]
        var list = block(lists, results).connectorList
        var corners = []
        for (var r = 0; r < list.count; ++r) {
            if (list.get(r).support === Connector.CORNER)
                corners.push(list.get(r).positions[0] + ": " + list.get(r).boundaries.join(" "))
        }
        compare(corners, ["0: 0 3", "2: 1 0"])
    }

    function test_halfConnectorShowsTheBlackPrefix() {
        var item = block([StandIns.intervals([[500, "MV"], [1000, "MV"]])],
                         [StandIns.results([connectorResult("D", -4), connectorResult("D", -8)])])
        compare(item.connectorList.get(0).multiplicity, -1)
        compare(item.connectorList.get(1).multiplicity, 1)
        var half = named(rowItem(item, 0), "designation").text
        var full = named(rowItem(item, 1), "designation").text
        verify(half.indexOf("color=\"#000000\"") >= 0, half)
        verify(full.indexOf("color=\"#00000000\"") >= 0, full)
        verify(full.indexOf("(50.0%)") >= 0, full)
        // Utilisations of the record: |M| / M_Rd and |V| / V_Rd.
        var record = item.connectorList.get(1)
        fuzzyCompare(record.capacities[Connector.MOMENT], 8 / 30, 1e-12)
        fuzzyCompare(record.capacities[Connector.FORCE], 0.5, 1e-12)
        fuzzyCompare(record.capacities[Connector.ALL], 0.5, 1e-12)
    }

    // The choice for all lower chords follows the last row of a short list;
    // a long one keeps the height of ten rows and scrolls.
    function test_tableIsAsHighAsItsRows_data() {
        return [{ tag: "two rows", rows: 2, scrolls: false }, { tag: "ten rows", rows: 10, scrolls: false },
                { tag: "twelve rows", rows: 12, scrolls: true }]
    }

    function test_tableIsAsHighAsItsRows(data) {
        var intervals = []
        var results = []
        for (var i = 0; i < data.rows; ++i) {
            intervals.push([500, "MV"])
            results.push(connectorResult("D", -4))
        }
        var item = block([StandIns.intervals(intervals)], [StandIns.results(results)])
        var last = rowItem(item, Math.min(data.rows, 10) - 1)
        var below = item.allLowerChords.parent
        tryVerify(function() { return below.visible }, 5000, "the line under the list shows")
        var gap = below.mapToItem(item, 0, 0).y - last.mapToItem(item, 0, last.height).y
        verify(gap >= 0 && gap < item.table.rowHeight, "gap " + gap)
        compare(item.table.contentHeight > item.table.height + 1, data.scrolls)
    }

    function test_failedIntervalShowsTheUnknownConnector() {
        var item = block([StandIns.intervals([[1000, "MV"]])],
                         [StandIns.results([connectorResult("D", -4, { failed: true })])])
        var row = rowItem(item, 0)
        verify(named(row, "designation").text.indexOf(ConnectorName.getUnknown()) >= 0,
               "an unknown connector's designation")
        verify(!named(row, "type").parent.visible, "no choices in a failed row")
    }

    // The designation shows the record's texts as they stand, markup and
    // all, and never formats them.
    function test_designationShowsMarkupLiterally() {
        var item = createTemporaryObject(markupListComponent, root)
        item.connectorIntervalList = [StandIns.intervals([[1000, "MV"]])]
        item.connectorResultList = [StandIns.results([connectorResult("D", -4)])]
        item.initialise()
        shown.text = named(rowItem(item, 0), "designation").text
        var plain = shown.getText(0, shown.length)
        verify(plain.indexOf(" " + markup) > 0, plain)
    }

    // In the width a balcony page gives the list, each designation keeps
    // within its column and clear of its utilisation; a failed row's text
    // takes the room its missing choices leave.
    function test_designationsFitTheirColumn_data() {
        return [
            { tag: "failed", result: connectorResult("D", -4, { failed: true }), type: "MV" },
            { tag: "DUR", result: connectorResult("DUR", 5, { typeNames: ["DUR"], capacities: [100] }),
              type: "V" },
            { tag: "half", result: connectorResult("H", -4), type: "MV", length: 500 }
        ]
    }

    function test_designationsFitTheirColumn(data) {
        var item = block([StandIns.intervals([[data.length || 1000, data.type]])], [StandIns.results([data.result])],
                         { width: DesignSettings.page.columns.resultsWidth })
        var designation = named(rowItem(item, 0), "designation")
        verify(designation.implicitWidth <= designation.width + 0.5,
               designation.implicitWidth + " in " + designation.width + ": " + designation.text)
        verify(designation.mapToItem(item.table, designation.width, 0).x <= item.table.width,
               "the designation ends inside the table")
    }

    function test_typeChoiceReExports() {
        var results = StandIns.results([connectorResult("DUR", -4, { typeNames: ["DUR", "DUS"],
                                                                      ribsV12: [3, 4, 5], ribs: [3, 4, 5, 6, 7] })])
        var item = block([StandIns.intervals([[1000, "V"]])], [results])
        var exports = signalSpy.createObject(root, { target: item, signalName: "connectorsChanged" })
        var ribs = named(rowItem(item, 0), "ribs")
        compare(ribs.model, [3, 4, 5])
        choose(named(rowItem(item, 0), "type"), 1)
        compare(results.types[0], "DUS")
        compare(exports.count, 1)
        compare(item.connectorList.get(0).infos[Connector.VERSION], "US")
        choose(ribs, 2)
        compare(results.selected[0], 2)
        compare(exports.count, 2)
        compare(item.connectorList.get(0).ribs, 5)
        exports.destroy()
    }

    function test_lowerChordChoice() {
        var results = StandIns.results([connectorResult("D", -4), connectorResult("D", 6)])
        var item = block([StandIns.intervals([[1000, "MV"], [1000, "MV"]])], [results])
        var hogging = named(rowItem(item, 0), "lowerChord")
        compare(hogging.model, ["G", "E"])
        compare(hogging.displayText, "-")
        compare(named(rowItem(item, 1), "lowerChord").model, ["G"])
        choose(hogging, 1)
        compare(results.uGurt[0], "E")
        verify(item.connectorList.get(0).flags[Connector.BENT], "the first connector bent")
        compare(named(rowItem(item, 0), "lowerChord").displayText, "E")
    }

    function test_allLowerChords() {
        var results = StandIns.results([connectorResult("D", 6), connectorResult("D", -6), connectorResult("H", 6),
                                        connectorResult("J", -6, { uGurt: "E" })])
        var item = block([StandIns.intervals([[1000, "MV"], [1000, "MV"], [1000, "V"], [1000, "MV"]])], [results])
        verify(item.allLowerChords.parent.visible, "the line under the list shows")
        choose(item.allLowerChords, 2)
        compare(results.uGurt, ["G", "E", "E", "E"])
        compare(item.allLowerChords.displayText, "E")
        choose(item.allLowerChords, 1)
        compare(results.uGurt, ["G", "G", "G", "E"])
        item.reset()
        compare(item.allLowerChords.currentIndex, 0)
    }

    // The copied side holds its hogging moments negative like its original.
    function test_loggiaSidesOfferTheSameLowerChords() {
        var side = [[1000, "MV"], [1000, "V"]]
        var lists = [StandIns.intervals([[2000, "MV"]]), StandIns.intervals(side), StandIns.intervals([]),
                     StandIns.intervals(side, { other: 1 })]
        var results = [StandIns.results([connectorResult("D", -10)]),
                       StandIns.results([connectorResult("D", -1537), connectorResult("H", 20)]),
                       StandIns.results([]),
                       StandIns.results([connectorResult("D", -1537), connectorResult("H", 20)])]
        var item = block(lists, results)
        compare(item.lowerChordCodes(1, 0), ["G", "E"])
        compare(item.lowerChordCodes(3, 0), ["G", "E"])
        compare(item.lowerChordCodes(1, 1), item.lowerChordCodes(3, 1))
        choose(item.allLowerChords, 2)
        compare(results[1].uGurt, ["E", "E"])
        compare(results[3].uGurt, ["E", "E"])
    }

    // A loggia of 2000 x 1000 mm, clamped on its three walls, as the page
    // calculates it: both sides store their hogging moments negative.
    Component {
        id: loggiaComponent

        QtObject {
            property Calculator calculator: Calculator { geometricBoundaries: 4 }
            property CalculationParameters parameters: CalculationParameters {}
            property RectangularGeometry geometry: RectangularGeometry {
                balconyType: BalconyType.LOGGIA
                length1: 2000; width1: 1000
                thicknessIn: 200; thicknessOut: 200; thicknessPlate: 200
                connType: "PP"; suppWidth: 200
            }
            property Material material: Material {
                eModulConcrete: 30000; yieldStressConcrete: 13.33
                avgTensileStrengthConcrete: 2.2; yieldStressSteel: 435
            }
            property BalconyLoad loads: BalconyLoad {
                numBoundaries: 4; loadedBoundary: [false, false, true, false]
                deadWeight: 2500; coverWeight: 1; liveLoad: 3
            }
            property ConnectorSettings settings: ConnectorSettings {
                outside: true; thickness: 80; height: 200; profileDist: 150
            }
            property ConnectorIntervalsContainer intervals: ConnectorIntervalsContainer { numBoundaries: 4 }
            property SupportReactions reactions: SupportReactions { numBoundaries: 4 }
            property ConnectorResultsContainer results: ConnectorResultsContainer { numBoundaries: 4 }
            property ConnectorResultsContainer resultsRVF: ConnectorResultsContainer { numBoundaries: 4; isRVF: true }

            function run() {
                var lengths = [[1000, 1000], [1000], [], [1000]]
                for (var b = 0; b < 4; ++b) {
                    var n = lengths[b].length
                    intervals.setLengths(b, lengths[b])
                    intervals.setTypes(b, lengths[b].map(function() { return "MV" }))
                    intervals.setAlts(b, lengths[b].map(function() { return false }))
                    intervals.setRibHeights(b, lengths[b].map(function() { return 150 }))
                    for (var container of [results, resultsRVF]) {
                        container.setRibNumbers(b, lengths[b].map(function() { return 0 }))
                        container.setCapacities(b, lengths[b].map(function() { return 0 }))
                    }
                }
                return calculator.runRectangular(parameters, geometry, material, loads, settings, intervals,
                                                 reactions, results, resultsRVF)
            }
        }
    }

    function test_loggiaRuleOnACalculatedLoggia() {
        var loggia = createTemporaryObject(loggiaComponent, root)
        compare(loggia.run(), Calculator.SUCCESS)
        var m1 = loggia.results.getMoments(1)[0]
        var m3 = loggia.results.getMoments(3)[0]
        verify(m1 < 0 && m3 < 0, "both sides hogging: " + m1 + ", " + m3)
        fuzzyCompare(m3, m1, 1e-6 * Math.abs(m1))
        var lists = [StandIns.intervals([[1000, "MV"], [1000, "MV"]]), StandIns.intervals([[1000, "MV"]]),
                     StandIns.intervals([]), StandIns.intervals([[1000, "MV"]], { other: 1 })]
        var results = [0, 1, 2, 3].map(function(b) {
            return StandIns.results(loggia.results.getMoments(b).map(function(m) {
                return connectorResult("D", m)
            }))
        })
        var item = block(lists, results)
        compare(item.lowerChordCodes(1, 0), ["G", "E"])
        compare(item.lowerChordCodes(3, 0), ["G", "E"])
        choose(item.allLowerChords, 2)
        compare(results[1].uGurt, ["E"])
        compare(results[3].uGurt, ["E"])
    }

    function test_remarks_data() {
        return [
            { tag: "rectangular", type: BalconyType.RECTANGULAR, present: ["12\u00a0m"], absent: ["6\u00a0m"] },
            { tag: "loggia", type: BalconyType.LOGGIA, present: ["6\u00a0m"], absent: ["12\u00a0m"] },
            { tag: "inner corner", type: BalconyType.INNERCORNER, present: ["6\u00a0m", "12\u00a0m"], absent: [] },
            { tag: "outer corner", type: BalconyType.LSHAPE, present: ["6\u00a0m", "12\u00a0m"], absent: [] }
        ]
    }

    function test_remarks(data) {
        testGeometry.balconyType = data.type
        var item = cornerBlock()
        var text = item.remarks.text
        data.present.forEach(function(part) { verify(text.indexOf(part) >= 0, part + " in " + text) })
        data.absent.forEach(function(part) { verify(text.indexOf(part) < 0, part + " not in " + text) })
        verify(item.notes.text.indexOf(": 3, 5") >= 0, item.notes.text)
        testGeometry.balconyType = BalconyType.RECTANGULAR
    }

    function test_concreteCoverFollowsTheRibHeight() {
        var item = cornerBlock()
        var before = item.notes.text
        verify(before.indexOf("\u00a0=\u00a0" + testSettings.concreteCover(200) + "\u00a0mm") >= 0, before)
        testSettings.profileDist = 110
        verify(item.notes.text.indexOf("\u00a0=\u00a0" + testSettings.concreteCover(200) + "\u00a0mm") >= 0,
               item.notes.text)
        verify(item.notes.text !== before, "the notes changed")
        testSettings.profileDist = 130
    }

    // A record's level change gives the sketch and the name their direction:
    // at a wall the connection's, whatever step height its page hides.
    function test_theRecordsLevelChangeIsWhatThePageShows_data() {
        return [
            { tag: "wall, down, no step height", connType: "PW", connUpDown: -1, levelChange: 0, expected: -1 },
            { tag: "wall, up, a hidden step height", connType: "PW", connUpDown: 1, levelChange: 120, expected: 1 },
            { tag: "plate, a step down", connType: "PP", connUpDown: -1, levelChange: 120, expected: -120 },
            { tag: "plate, no step, a hidden step height", connType: "PP", connUpDown: 0, levelChange: 120,
              expected: 0 }
        ]
    }

    function test_theRecordsLevelChangeIsWhatThePageShows(data) {
        var item = cornerBlock()
        testGeometry.connType = data.connType
        testGeometry.connUpDown = data.connUpDown
        testGeometry.levelChange = data.levelChange
        compare(item.levelChange(), data.expected)
        testGeometry.connType = "PP"
        testGeometry.connUpDown = 0
        testGeometry.levelChange = 0
    }

    function test_screenshot() {
        var item = cornerBlock()
        item.parent = sheet
        rowItem(item, 4)
        var saved = false
        sheet.grabToImage(function(result) { saved = result.saveToFile("ConnectorList.png") })
        tryVerify(function() { return saved }, 5000, "ConnectorList.png saved")
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
