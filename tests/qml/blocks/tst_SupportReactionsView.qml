import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/blocks"
import "StandIns.js" as StandIns
import "../components/Find.js" as Find

// The reaction block of the pages: which plots it shows and their shared scale.
TestCase {
    id: root

    name: "SupportReactionsView"
    when: windowShown
    visible: true
    width: 700
    height: 1400

    RectangularGeometry {
        id: testGeometry

        length1: 3000
    }

    SupportReactions {
        id: testReactions
    }

    // White behind the screenshot, as a page is.
    Rectangle {
        id: sheet

        width: 660
        height: 1400
        color: "white"
    }

    Component {
        id: viewComponent

        SupportReactionsView {
            width: 640
            geometry: testGeometry
            supportReactions: testReactions
        }
    }

    // Reactions over length mm in four elements, hogging moments and downward forces.
    function fill(boundary, length, scale) {
        var x = []
        var q = []
        var m = []
        for (var e = 0; e < 4; ++e) {
            for (var k = 0; k < 3; ++k) {
                var position = length * (e + k / 2) / 4
                x.push(position)
                q.push(scale * (-10 - 3 * Math.sin(Math.PI * position / length)))
                m.push(scale * (-5 - 8 * Math.sin(Math.PI * position / length)))
            }
        }
        testReactions.setX(boundary, x)
        testReactions.setQ(boundary, q)
        testReactions.setM(boundary, m)
    }

    function intervalLists(lengths) {
        return lengths.map(function(length) {
            return StandIns.intervals([[length / 2, "MV"], [length / 2, "V"]])
        })
    }

    function resultLists(count) {
        var lists = []
        for (var b = 0; b < count; ++b) {
            lists.push(StandIns.results([{ type: "D", maxForces: [15], maxMoments: [10] },
                                         { type: "H", maxForces: [12], maxMoments: [0] }]))
        }
        return lists
    }

    function effective(plot) {
        return [Math.min(plot.scalingXint, plot.scalingXext), Math.min(plot.scalingYint, plot.scalingYext)]
    }

    function test_bottomPlotAloneUsesItsOwnScale() {
        fill(0, 3000, 1)
        var view = createTemporaryObject(viewComponent, root, {
            computed: true, boundaryLabels: ["Rand 4", "", "", ""], active: [true, false, false, false],
            connectorIntervalList: intervalLists([3000]), connectorResultList: resultLists(1) })
        var bottom = view.exporter.moments.bottom
        tryVerify(function() { return bottom.scalingXint !== 1 }, 5000, "the bottom moment plot scaled to its values")
        compare(bottom.scalingXext, Infinity)
        compare(bottom.scalingYext, Infinity)
        verify(!view.exporter.moments.right.visible, "no right moment plot")
        verify(!view.exporter.forces.left.visible, "no left force plot")
    }

    function test_threePlotsShareTheSmallerScale() {
        // Loggia: bottom boundary 3, right 1, left 0 (order 3, 1, 2, 0).
        fill(0, 1500, 1)
        fill(1, 2000, 2)
        fill(3, 4000, 0.5)
        var lengths = [1500, 2000, 0, 4000]
        var view = createTemporaryObject(viewComponent, root, {
            computed: true, boundaryLabels: ["Rand 4", "Rand 3", "", "Rand 1"], active: [true, true, false, true],
            order: [3, 1, 2, 0], connectorIntervalList: intervalLists(lengths), connectorResultList: resultLists(4) })
        ;["moments", "forces"].forEach(function(kind) {
            var plots = [view.exporter[kind].bottom, view.exporter[kind].right, view.exporter[kind].left]
            tryVerify(function() {
                if (plots.some(function(p) { return p.scalingXint === 1 }))
                    return false
                var e = plots.map(effective)
                return e[0][0] === e[1][0] && e[1][0] === e[2][0] && e[0][1] === e[1][1] && e[1][1] === e[2][1]
            }, 5000, kind + " share one scale")
            var smallestX = Math.min.apply(null, plots.map(function(p) { return p.scalingXint }))
            compare(effective(plots[0])[0], smallestX, kind)
            fuzzyCompare(smallestX, 0.75 * plots[0].width / 4000, 1e-9)
        })
        compare(view.exporter.moments.bottom.boundaryID, 3)
        compare(view.exporter.forces.left.boundaryID, 0)
    }

    // Each shown boundary adds its two plots under the legend.
    function test_heightFollowsTheShownBoundaries() {
        var view = createTemporaryObject(viewComponent, root, { active: [false, false, false, false] })
        var none = view.height
        verify(none > 100 + Find.item(view, function(c) { return c.objectName === "legend" }).height,
               "the view with no boundary shown holds more than the legend")
        view.active = [true, false, false, false]
        var one = view.height
        verify(one > none, "one boundary shown adds its plots")
        view.active = [true, true, false, true]
        compare(view.height - none, 3 * (one - none))
    }

    function test_screenshot() {
        fill(0, 1500, 1)
        fill(1, 2000, 2)
        fill(3, 4000, 0.5)
        var view = createTemporaryObject(viewComponent, sheet, {
            computed: true, boundaryLabels: ["Rand 4", "Rand 3", "", "Rand 1"], active: [true, true, false, true],
            order: [3, 1, 2, 0], connectorIntervalList: intervalLists([1500, 2000, 0, 4000]),
            connectorResultList: resultLists(4) })
        waitForRendering(view)
        var saved = false
        sheet.grabToImage(function(result) { saved = result.saveToFile("SupportReactionsView.png") })
        tryVerify(function() { return saved }, 5000, "SupportReactionsView.png saved")
        verify(TestFiles.picture(view.exporter.forces.bottom.image()).inked > 1000, "the report's plot drawn")
    }
}
