import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/components/controls"
import "qrc:/components/design"
import "qrc:/data"

// The connector intervals of one boundary: insertion, the automatic
// arrangement, distribution, rib heights, the container exchange and the two
// choice delegates. Settings: default rib height 150, alternative 130,
// insulation 80 mm, clamped connectors.
Item {
    id: root

    width: 400
    height: 800

    Component {
        id: settingsComponent
        ConnectorSettings { profileDist: 150; profileDistAlt: 130; thickness: 80 }
    }
    Component {
        id: intervalsComponent
        ConnectorIntervals { defaultRibHeight: 150 }
    }
    Component {
        id: containerComponent
        ConnectorIntervalsContainer { numBoundaries: 4 }
    }
    Component {
        id: geometryComponent
        RectangularGeometry {}
    }
    Component {
        id: lengthListComponent
        ListView {
            property int maxLength
            width: 200
            height: 600
            model: Ravelo.size
            delegate: ConnectorLengthDelegate { maxLength: ListView.view.maxLength }
        }
    }
    Component {
        id: lengthChoiceComponent
        ChoiceBox {
            width: 200
            height: 30
            model: Ravelo.size
            textRole: "size"
            delegate: ConnectorLengthDelegate { maxLength: 450 }
        }
    }
    Component {
        id: ribListComponent
        ListView {
            property var geometry
            width: 200
            height: 600
            model: Ravelo.ribWithDefault
            delegate: RibHeightDelegate { geometry: ListView.view.geometry }
        }
    }

    TestCase {
        name: "ConnectorIntervals"
        when: windowShown

        function settings(values) {
            return createTemporaryObject(settingsComponent, root, values || {})
        }

        function intervals(values) {
            return createTemporaryObject(intervalsComponent, root, values || {})
        }

        // The list as rows [type, length, alt, rib height].
        function rows(list) {
            var result = []
            for (var i = 0; i < list.count; ++i) {
                var interval = list.get(i)
                result.push([interval.type, interval.length, interval.alt, interval.ribHeight])
            }
            return result
        }

        function types(list) {
            return rows(list).map(function (row) { return row[0] })
        }

        function lengths(list) {
            return rows(list).map(function (row) { return row[1] })
        }

        function test_newConnectorFillsTheRest() {
            var s = settings()
            var list = intervals({ boundaryLength: 2350 })
            var expected = [[1000], [1000, 1000], [1000, 1000, 300], [1000, 1000, 300, 50]]
            for (var i = 0; i < expected.length; ++i) {
                list.newConnector(s, list.count - 1)
                compare(lengths(list), expected[i], "call " + (i + 1))
            }
            compare(types(list), ["MV", "MV", "MV", "FREE"])
            compare(list.totalLength(), 2350)
            list.newConnector(s, list.count - 1)
            compare(list.count, 4, "a full boundary takes nothing more")
        }

        function test_newConnectorLeavesNoGapBelowMinGap_data() {
            return [
                { tag: "1005 takes a half", boundary: 1005, expected: [500] },
                { tag: "5 takes nothing", boundary: 5, expected: [] },
                { tag: "1010 takes a full", boundary: 1010, expected: [1000] },
                { tag: "205 takes 100", boundary: 205, expected: [100] }
            ]
        }

        function test_newConnectorLeavesNoGapBelowMinGap(data) {
            var list = intervals({ boundaryLength: data.boundary })
            list.newConnector(settings(), 0)
            compare(lengths(list), data.expected)
        }

        function test_newConnectorKeepsTheEndCornerLast() {
            var list = intervals({ boundaryLength: 1580, needCornerGap: true, cornerGap: 1 })
            list.initialise([80], ["CORNER"], [false], [0])
            list.newConnector(settings(), 0)
            list.newConnector(settings(), 1)
            compare(types(list), ["MV", "MV", "CORNER"])
            compare(lengths(list), [1000, 500, 80])
        }

        function test_floor_data() {
            return [
                { tag: "250", width: 250, index: 1 },
                { tag: "50", width: 50, index: 0 },
                { tag: "300", width: 300, index: 2 },
                { tag: "5000", width: 5000, index: 9 }
            ]
        }

        function test_floor(data) {
            compare(intervals().floor(settings(), data.width), data.index)
        }

        function test_queries() {
            var list = intervals({ boundaryLength: 2000 })
            list.initialise([80, 1000, 420, 500], ["CORNER", "MV", "FREE", "V"], [false, true, false, false],
                            [0, 130, 0, 150])
            compare(list.num(), 4)
            compare(list.numConnectors(), 2)
            compare(list.coordinateOf(3), 1500)
            compare(list.typeOf(1), "MV")
            verify(list.isAlt(1), "interval 1 an alternative")
            verify(!list.isFull(settings(), 3), "interval 3 not full")
            verify(list.isFull(settings(), 1), "interval 1 full")
            compare(list.ribHeight(1), 130)
            verify(list.hasConnector(3), "interval 3 holds a connector")
            verify(!list.hasConnector(2), "interval 2 holds none")
            verify(!list.hasConnector(4), "interval 4 holds none")
            verify(list.clamped(), "the intervals clamped to the boundary")
            list.setGap(1, 1000)
            verify(!list.clamped(), "the intervals no longer clamped")
            compare(list.totalLength(), 2000)
            verify(list.mergeGaps(), "gaps merged")
            compare(rows(list), [["CORNER", 80, false, 0], ["FREE", 1420, false, 0], ["V", 500, false, 150]])
            verify(!list.mergeGaps(), "no gaps left to merge")
        }

        function test_queriesPastTheEndLog_data() {
            return [
                { tag: "lengthOf", call: function (l) { return l.lengthOf(2) }, line: " (lengthOf)" },
                { tag: "coordinateOf", call: function (l) { return l.coordinateOf(2) }, line: " (coordinateOf)" },
                { tag: "typeOf", call: function (l) { return l.typeOf(5) }, line: " (typeOf)" },
                { tag: "ribHeight", call: function (l) { return l.ribHeight(2) }, line: "" }
            ]
        }

        function test_queriesPastTheEndLog(data) {
            var list = intervals()
            list.initialise([1000, 500], ["MV", "V"], [false, false], [150, 150])
            ConsoleLog.clear()
            compare(data.call(list), undefined)
            compare(ConsoleLog.lines, ["Interval exceedes number of stored intervals" + data.line])
        }

        function test_initialiseWithUnequalColumnsLogs() {
            var list = intervals()
            ConsoleLog.clear()
            list.initialise([1000, 500], ["MV", "V", "FREE"], [false, true, false], [150, 130, 0])
            compare(ConsoleLog.lines, ["Array sizes do not fit"])
            compare(rows(list), [["MV", 1000, false, 150], ["V", 500, true, 130]])
        }

        function test_useAlt_data() {
            return [
                { tag: "start corner, inside", altCorner: -1, begin: 600, end: 1600, expected: true },
                { tag: "start corner, outside", altCorner: -1, begin: 700, end: 1700, expected: false },
                { tag: "end corner, inside", altCorner: 1, begin: 1400, end: 2400, expected: true },
                { tag: "end corner, outside", altCorner: 1, begin: 0, end: 1300, expected: false },
                { tag: "no corner", altCorner: 0, begin: 0, end: 3000, expected: false }
            ]
        }

        function test_useAlt(data) {
            var list = intervals({ boundaryLength: 3000, altCorner: data.altCorner })
            compare(list.useAlt(data.begin, data.end), data.expected)
        }

        // Rows are [type, length, alt, rib height]; every arrangement fills its boundary exactly.
        function test_automatic_data() {
            return [
                { tag: "3000", values: { boundaryLength: 3000 },
                  expected: [["MV", 1000, false, 150], ["MV", 1000, false, 150], ["MV", 1000, false, 150]] },
                { tag: "3000, alternative at the start", values: { boundaryLength: 3000, altCorner: -1 },
                  expected: [["MV", 1000, true, 130], ["MV", 1000, false, 150], ["MV", 1000, false, 150]] },
                { tag: "3000, alternative at the end", values: { boundaryLength: 3000, altCorner: 1 },
                  expected: [["MV", 1000, false, 150], ["MV", 1000, false, 150], ["MV", 1000, true, 130]] },
                { tag: "3500, half at the end", values: { boundaryLength: 3500, half: 1 },
                  expected: [["MV", 1000, false, 150], ["MV", 1000, false, 150], ["MV", 1000, false, 150],
                             ["MV", 500, false, 150]] },
                { tag: "3500, half at the start, simply supported", values: { boundaryLength: 3500, half: -1 },
                  settings: { simplySupported: true },
                  expected: [["V", 500, false, 150], ["V", 1000, false, 150], ["V", 1000, false, 150],
                             ["V", 1000, false, 150]] },
                { tag: "3505, gap on both sides", values: { boundaryLength: 3505, side: 0 },
                  expected: [["FREE", 252.5, false, 0], ["MV", 1000, false, 150], ["MV", 1000, false, 150],
                             ["MV", 1000, false, 150], ["FREE", 252.5, false, 0]] },
                { tag: "3004, gap at the end", values: { boundaryLength: 3004, side: 1 },
                  expected: [["MV", 1000, false, 150], ["MV", 1000, false, 150], ["MV", 500, false, 150],
                             ["FREE", 504, false, 0]] },
                { tag: "2000, corner gaps at both ends",
                  values: { boundaryLength: 2000, needCornerGap: true, cornerGap: 2 },
                  expected: [["CORNER", 80, false, 0], ["FREE", 170, false, 0], ["MV", 1000, false, 150],
                             ["MV", 500, false, 150], ["FREE", 170, false, 0], ["CORNER", 80, false, 0]] },
                { tag: "corner gaps not needed", values: { boundaryLength: 2000, needCornerGap: false, cornerGap: 2 },
                  expected: [["MV", 1000, false, 150], ["MV", 1000, false, 150]] },
                { tag: "floating 450", values: { boundaryLength: 450, floatingRV: 1, side: -1 },
                  expected: [["FREE", 50, false, 0], ["V", 400, true, 110]] },
                { tag: "floating 450 at the start", values: { boundaryLength: 450, floatingRV: -1, side: 1 },
                  expected: [["V", 400, true, 110], ["FREE", 50, false, 0]] },
                { tag: "floating, default rib height 110", values: { boundaryLength: 450, floatingRV: 1, side: -1 },
                  settings: { profileDist: 110 }, expected: [["FREE", 50, false, 0], ["V", 400, true, 130]] },
                { tag: "floating, two short connectors", values: { boundaryLength: 450, floatingRV: 2, side: -1 },
                  expected: [["FREE", 50, false, 0], ["V", 200, true, 110], ["V", 200, true, 110]] },
                { tag: "floating, 405 mm: one rib less",
                  values: { boundaryLength: 1185, needCornerGap: true, cornerGap: -1, blockedCorner: true,
                            altCorner: -1, side: -1, floatingRV: 1 },
                  expected: [["CORNER", 80, false, 0], ["BLOCKED", 700, false, 0], ["FREE", 105, false, 0],
                             ["V", 300, true, 110]] },
                { tag: "floating, 405 mm without blocked corner",
                  values: { boundaryLength: 485, needCornerGap: true, cornerGap: -1, altCorner: -1, side: -1,
                            floatingRV: 1 },
                  expected: [["CORNER", 80, false, 0], ["FREE", 105, false, 0], ["V", 300, true, 110]] },
                { tag: "floating with a full connector",
                  values: { boundaryLength: 1920, needCornerGap: true, cornerGap: -1, side: -1, floatingRV: 1 },
                  expected: [["CORNER", 80, false, 0], ["FREE", 840, false, 0], ["V", 1000, true, 150]] },
                { tag: "floating with a half connector",
                  values: { boundaryLength: 1000, needCornerGap: true, cornerGap: -1, side: -1, floatingRV: 1,
                            altCorner: -1 },
                  expected: [["CORNER", 80, false, 0], ["FREE", 420, false, 0], ["V", 500, true, 110]] },
                { tag: "blocked corner at the end, half there",
                  values: { boundaryLength: 2200, blockedCorner: true, altCorner: 1, half: 1, side: -1 },
                  expected: [["MV", 1000, false, 150], ["MV", 500, false, 150], ["BLOCKED", 700, false, 0]] },
                { tag: "half in the alternative corner",
                  values: { boundaryLength: 1500, altCorner: 1, half: 1 },
                  expected: [["MV", 1000, false, 150], ["MV", 500, true, 130]] },
                { tag: "blocked corner longer than the rest",
                  values: { boundaryLength: 500, needCornerGap: true, cornerGap: -1, blockedCorner: true,
                            altCorner: -1 },
                  expected: [["CORNER", 80, false, 0], ["BLOCKED", 420, false, 0]] },
                { tag: "corner gaps longer than the boundary",
                  values: { boundaryLength: 100, needCornerGap: true, cornerGap: 2 },
                  expected: [["CORNER", 50, false, 0], ["CORNER", 50, false, 0]] }
            ]
        }

        function test_automatic(data) {
            var list = intervals(data.values)
            list.automatic(settings(data.settings))
            compare(rows(list), data.expected)
            compare(list.totalLength(), data.values.boundaryLength)
        }

        function test_automaticThrowsWhereNothingFits_data() {
            return [
                { tag: "5 mm", values: { boundaryLength: 5 } },
                { tag: "5 mm floating", values: { boundaryLength: 5, floatingRV: 1 } },
                { tag: "5 mm behind a corner gap", values: { boundaryLength: 85, needCornerGap: true, cornerGap: 1 } }
            ]
        }

        function test_automaticThrowsWhereNothingFits(data) {
            var list = intervals(data.values)
            list.initialise([data.values.boundaryLength], ["FREE"], [false], [0])
            var message = ""
            try {
                list.automatic(settings())
            } catch (error) {
                message = error.message
            }
            compare(message, "Failed interval to populate interval with RVs")
            compare(list.count, 0)
        }

        // The entries of the four balcony pages fill every boundary length exactly.
        function test_pageLayoutsFillTheirBoundaries_data() {
            var pages = [
                { tag: "rectangular 0", side: 0 },
                { tag: "loggia 0", side: 0, cornerGap: 2, needCornerGap: true },
                { tag: "loggia 1", side: -1, altCorner: -1, cornerGap: -1, floatingRV: 1, needCornerGap: true },
                { tag: "loggia 1 blocked", side: -1, altCorner: -1, cornerGap: -1, floatingRV: 1,
                  needCornerGap: true, blockedCorner: true },
                { tag: "inner corner 0", side: 1, cornerGap: 1, half: 1, needCornerGap: true },
                { tag: "inner corner 1 blocked", side: -1, altCorner: -1, cornerGap: -1, half: -1,
                  needCornerGap: true, blockedCorner: true },
                { tag: "outer corner 0", side: -1, cornerGap: 1, half: -1, needCornerGap: false },
                { tag: "outer corner 1 blocked", side: 1, altCorner: -1, cornerGap: -1, half: 1,
                  needCornerGap: true, blockedCorner: true }
            ]
            var result = []
            pages.forEach(function (page) {
                [300, 485, 1000, 1185, 1580, 2000, 2350, 3004, 3505, 7010].forEach(function (length) {
                    var values = Object.assign({ boundaryLength: length }, page)
                    delete values.tag
                    result.push({ tag: page.tag + ", " + length, values: values })
                })
            })
            return result
        }

        function test_pageLayoutsFillTheirBoundaries(data) {
            var list = intervals(data.values)
            list.automatic(settings())
            fuzzyCompare(list.totalLength(), data.values.boundaryLength, 1e-9)
            for (var i = 0; i < list.count; ++i)
                verify(list.lengthOf(i) > 0, "interval " + i + " has a length")
        }

        function test_distribute_data() {
            return [
                { tag: "three without offsets", count: 3, type: "", left: -1, right: -1, distance: -1,
                  expected: [["MV", 400, false, 150], ["FREE", 400, false, 0], ["MV", 400, false, 150],
                             ["FREE", 400, false, 0], ["MV", 400, false, 150]] },
                { tag: "distance 100 from the left", count: 3, type: "V", left: 0, right: -1, distance: 100,
                  expected: [["V", 400, false, 150], ["FREE", 100, false, 0], ["V", 400, false, 150],
                             ["FREE", 100, false, 0], ["V", 400, false, 150], ["FREE", 100, false, 0],
                             ["V", 400, false, 150], ["FREE", 100, false, 0]] },
                { tag: "distance 300 from the right", count: 1, type: "", left: -1, right: 100, distance: 300,
                  expected: [["FREE", 100, false, 0], ["MV", 400, false, 150], ["FREE", 300, false, 0],
                             ["MV", 400, false, 150], ["FREE", 300, false, 0], ["MV", 400, false, 150],
                             ["FREE", 100, false, 0]] },
                { tag: "one at the left offset", count: 1, type: "", left: 100, right: -1, distance: -1,
                  expected: [["FREE", 100, false, 0], ["MV", 400, false, 150], ["FREE", 1500, false, 0]] },
                { tag: "one at the right offset", count: 1, type: "", left: -1, right: 100, distance: -1,
                  expected: [["FREE", 1500, false, 0], ["MV", 400, false, 150], ["FREE", 100, false, 0]] },
                { tag: "one in the middle", count: 1, type: "", left: -1, right: -1, distance: -1,
                  expected: [["FREE", 800, false, 0], ["MV", 400, false, 150], ["FREE", 800, false, 0]] },
                { tag: "spacing cut to whole mm, the last gap takes the cut", count: 4, type: "", left: -1,
                  right: -1, distance: -1, width: 300,
                  expected: [["MV", 300, false, 150], ["FREE", 266, false, 0], ["MV", 300, false, 150],
                             ["FREE", 266, false, 0], ["MV", 300, false, 150], ["FREE", 268, false, 0],
                             ["MV", 300, false, 150]] },
                { tag: "distance leaving 5 mm: one connector fewer", count: 2, type: "", left: -1, right: -1,
                  distance: 195, width: 900, expected: [["MV", 900, false, 150], ["FREE", 1100, false, 0]] }
            ]
        }

        // A 2000 mm gap between two corner pieces is replaced by the row.
        function test_distribute(data) {
            var list = intervals({ boundaryLength: 2160 })
            list.initialise([80, 2000, 80], ["CORNER", "FREE", "CORNER"], [false, false, false], [0, 0, 0])
            list.distribute(settings(), 1, data.count, data.width || 400, data.type, data.left, data.right,
                            data.distance)
            var expected = [["CORNER", 80, false, 0]].concat(data.expected, [["CORNER", 80, false, 0]])
            compare(rows(list), expected)
            compare(list.totalLength(), 2160)
        }

        function test_distributeWithBothOffsetsLogs() {
            var list = intervals({ boundaryLength: 2000 })
            list.initialise([2000], ["FREE"], [false], [0])
            ConsoleLog.clear()
            list.distribute(settings(), 0, 1, 400, "", 50, 50, 100)
            compare(ConsoleLog.lines, ["offsetLeft & offsetRight active"])
            compare(lengths(list), [50, 400, 100, 400, 100, 400, 100, 400, 50])
        }

        function test_clearAutomatic_data() {
            return [
                { tag: "start corner, filled", values: { needCornerGap: true, cornerGap: -1 }, fill: true, index: 1,
                  expected: [["CORNER", 80, false, 0], ["FREE", 1920, false, 0]] },
                { tag: "start corner, empty", values: { needCornerGap: true, cornerGap: -1 }, fill: false, index: 0,
                  expected: [["CORNER", 80, false, 0]] },
                { tag: "both corners, blocked end", fill: true, index: 1,
                  values: { needCornerGap: true, cornerGap: 2, blockedCorner: true, altCorner: 1 },
                  expected: [["CORNER", 80, false, 0], ["FREE", 1140, false, 0], ["BLOCKED", 700, false, 0],
                             ["CORNER", 80, false, 0]] },
                { tag: "blocked start", values: { blockedCorner: true, altCorner: -1 }, fill: true, index: 1,
                  expected: [["BLOCKED", 700, false, 0], ["FREE", 1300, false, 0]] },
                { tag: "nothing kept", values: {}, fill: false, index: 0, expected: [] }
            ]
        }

        function test_clearAutomatic(data) {
            var list = intervals(Object.assign({ boundaryLength: 2000 }, data.values))
            list.automatic(settings())
            compare(list.clearAutomatic(settings(), data.fill), data.index)
            compare(rows(list), data.expected)
        }

        function test_updateRibHeights_data() {
            return [
                { tag: "alt 170 under 160", max: 160, height: 170, expected: 150 },
                { tag: "alt 190 under 170", max: 170, height: 190, expected: 150 },
                { tag: "alt 130 under 170 stays", max: 170, height: 130, expected: 130 },
                { tag: "nothing smaller than 110", max: 100, height: 130, expected: 130 }
            ]
        }

        function test_updateRibHeights(data) {
            var list = intervals()
            list.initialise([1000, 500], ["MV", "FREE"], [true, false], [data.height, 0])
            list.maxRibHeight = data.max
            compare(list.ribHeight(0), data.expected)
        }

        function test_defaultRibHeightReachesIntervalsWithoutTheirOwn() {
            var list = intervals()
            list.initialise([1000, 1000, 500], ["MV", "MV", "FREE"], [true, false, false], [130, 110, 0])
            list.defaultRibHeight = 170
            compare(rows(list), [["MV", 1000, true, 130], ["MV", 1000, false, 170], ["FREE", 500, false, 170]])
            list.maxRibHeight = 160
            compare(rows(list), [["MV", 1000, true, 130], ["MV", 1000, false, 150], ["FREE", 500, false, 150]])
        }

        function test_memoriseAndReset() {
            var list = intervals({ boundaryLength: 3505 })
            list.automatic(settings())
            var before = rows(list)
            list.memorise()
            list.clearAutomatic(settings(), true)
            list.reset()
            compare(rows(list), before)
        }

        function test_copyFromTakesTheLayoutButNotThePageBindings() {
            var source = intervals({ boundaryLength: 1185, boundaryID: 1, active: true, side: -1, half: -1,
                                     floatingRV: 1, altCorner: -1, cornerGap: -1, needCornerGap: true,
                                     blockedCorner: true, other: -1 })
            source.automatic(settings())
            var copy = intervals({ other: 1, boundaryID: 3, blockedCorner: false })
            copy.copyFrom(source)
            compare(rows(copy), rows(source))
            compare([copy.boundaryID, copy.boundaryLength, copy.active, copy.side, copy.half, copy.floatingRV,
                     copy.altCorner, copy.cornerGap, copy.needCornerGap], [1, 1185, true, -1, -1, 1, -1, -1, true])
            compare(copy.other, 1)
            compare(copy.blockedCorner, false)
        }

        function test_exportAndImportThroughTheContainer() {
            var container = createTemporaryObject(containerComponent, root)
            var s = settings()
            var list = intervals({ boundaryLength: 1185, boundaryID: 2, connectorIntervalsContainer: container,
                                   needCornerGap: true, cornerGap: -1, blockedCorner: true, altCorner: -1,
                                   side: -1, floatingRV: 1 })
            list.automatic(s)
            list.exportData()
            compare(container.getLengths(2), [80, 700, 105, 300])
            compare(container.getTypes(2), ["CORNER", "BLOCKED", "FREE", "V"])
            var back = intervals({ boundaryID: 2, connectorIntervalsContainer: container })
            back.importData()
            compare(rows(back), rows(list))
        }

        function test_importPastTheBoundariesKeepsTheList() {
            var container = createTemporaryObject(containerComponent, root)
            var list = intervals({ boundaryLength: 2000, boundaryID: 4, connectorIntervalsContainer: container })
            list.automatic(settings())
            var before = rows(list)
            var message = ""
            try {
                list.importData()
            } catch (error) {
                message = error.message
            }
            compare(message, "invalid vector subscript")
            compare(rows(list), before)
        }

        function enabledEntries(view) {
            var result = []
            for (var i = 0; i < view.count; ++i)
                result.push(view.itemAtIndex(i).enabled)
            return result
        }

        function test_lengthDelegate_data() {
            return [
                { tag: "450", maxLength: 450, expected: [true, true, true, true, false, false, false, false, false, false] },
                { tag: "default", maxLength: 6666, expected: [true, true, true, true, true, true, true, true, true, true] },
                { tag: "100", maxLength: 100, expected: [true, false, false, false, false, false, false, false, false, false] }
            ]
        }

        function test_lengthDelegate(data) {
            var view = createTemporaryObject(lengthListComponent, root, { maxLength: data.maxLength })
            compare(view.count, 10)
            compare(view.itemAtIndex(4).text, "500")
            compare(enabledEntries(view), data.expected)
        }

        // A user opens the choice of lengths: a length above the interval does not take a click.
        function test_lengthChoiceRefusesLongerLengths() {
            var box = createTemporaryObject(lengthChoiceComponent, root)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            var list = box.popup.contentItem
            var tooLong = list.itemAtIndex(5)
            compare(tooLong.text, "600")
            verify(!tooLong.enabled, "the too long entry disabled")
            mouseClick(tooLong)
            compare(box.currentIndex, 0)
            verify(list.itemAtIndex(0).highlighted, "the current length is marked")
            mouseClick(list.itemAtIndex(3))
            compare(box.currentIndex, 3)
            compare(box.currentText, "400")
            tryCompare(box.popup, "visible", false)
        }

        // Entries: Standard, 110, 130, 150, 170, 190. A plate meeting a plate
        // at its own level hides the support width, which then bounds nothing.
        function test_ribHeightDelegate_data() {
            return [
                { tag: "200 mm slab", geometry: { thicknessIn: 200, thicknessPlate: 200, suppWidth: 250, connType: "PP" },
                  expected: [true, true, true, true, false, false] },
                { tag: "thin plate, no level change",
                  geometry: { thicknessIn: 300, thicknessPlate: 200, suppWidth: 250, connType: "PP" },
                  expected: [true, true, true, true, false, false] },
                { tag: "thin plate, level change",
                  geometry: { thicknessIn: 300, thicknessPlate: 200, suppWidth: 250, connType: "PP", connUpDown: 1 },
                  expected: [true, true, true, true, true, true] },
                { tag: "support 190 at a level step",
                  geometry: { thicknessIn: 300, thicknessPlate: 300, suppWidth: 190, connType: "PP", connUpDown: 1 },
                  expected: [true, true, false, false, false, false] },
                { tag: "support 190 at a wall", geometry: { thicknessIn: 300, thicknessPlate: 300, suppWidth: 190, connType: "PW" },
                  expected: [true, true, false, false, false, false] },
                { tag: "hidden support 190, no level change",
                  geometry: { thicknessIn: 300, thicknessPlate: 300, suppWidth: 190, connType: "PP" },
                  expected: [true, true, true, true, true, true] },
                { tag: "support 200 at a level step",
                  geometry: { thicknessIn: 300, thicknessPlate: 300, suppWidth: 200, connType: "PP", connUpDown: 1 },
                  expected: [true, true, true, true, true, true] },
                { tag: "slab too thin for any",
                  geometry: { thicknessIn: 150, thicknessPlate: 150, suppWidth: 200, connType: "PP" },
                  expected: [true, false, false, false, false, false] }
            ]
        }

        function test_ribHeightDelegate(data) {
            var geometry = createTemporaryObject(geometryComponent, root, data.geometry)
            var view = createTemporaryObject(ribListComponent, root, { geometry: geometry })
            compare(view.count, 6)
            compare(view.itemAtIndex(2).text, "130")
            compare(enabledEntries(view), data.expected)
        }
    }
}
