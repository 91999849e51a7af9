import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// The two results containers as a balcony page declares them and as the
// results component fills and reads them.
TestCase {
    id: root

    name: "ConnectorResults"

    Component { id: resultsComponent; ConnectorResultsContainer { numBoundaries: 2 } }
    Component { id: rvfComponent; ConnectorResultsContainer { numBoundaries: 4; isRVF: true } }

    function test_declaredContainers() {
        var results = createTemporaryObject(resultsComponent, root)
        var rvf = createTemporaryObject(rvfComponent, root)
        compare(results.numBoundaries, 2)
        compare(results.isRVF, false)
        compare(rvf.numBoundaries, 4)
        compare(rvf.isRVF, true)
        verify(results.debug().indexOf("numBoundaries                   2") > 0, results.debug())
        verify(rvf.debug().indexOf("numBoundariesF                  4") > 0, rvf.debug())
        verify(!results.hasResults(), "no results yet")
        verify(results.checkResults(), "the empty results pass the check")
    }

    function test_choicesTravelAsLists() {
        var results = createTemporaryObject(resultsComponent, root)
        results.setRibNumbers(1, [2, 4])
        results.setCapacities(1, [0.5, 0.75])
        results.setTypes(1, ["RV M", "X"])
        results.setBent(1, ["G", ""])
        results.setSelectedRibNumbers(1, [0, 1])
        compare(results.getRibNumbers(1), [2, 4])
        compare(results.getCapacities(1), [0.5, 0.75])
        compare(results.getMoments(1), [0, 0])
        compare(results.getTypes(1), ["RV M", "X"])
        compare(results.getBent(1), ["G", ""])
        compare(results.getSelectedRibNumbers(1), [0, 1])
        compare(results.getFailed(1), [])
        verify(results.hasResults(), "results set")
        verify(results.checkResults(), "the results pass the check")
        verify(!results.hasFailed(), "no interval failed")
        verify(!results.hasFailed(1), "interval 1 did not fail")
    }

    function test_outOfRangeRaisesAScriptError_data() {
        return [
            { tag: "get", call: function(c) { return c.getCapacities(2) } },
            { tag: "set", call: function(c) { c.setRibNumbers(2, [1]) } },
            { tag: "hasFailed", call: function(c) { return c.hasFailed(3) } },
            { tag: "clear", call: function(c) { c.clear(2) } }
        ]
    }

    function test_outOfRangeRaisesAScriptError(data) {
        var results = createTemporaryObject(resultsComponent, root)
        results.setRibNumbers(0, [3])
        var message = ""
        try {
            data.call(results)
        } catch (error) {
            message = error.message
        }
        compare(message, "invalid vector subscript")
        compare(results.getRibNumbers(0), [3])
        compare(results.numBoundaries, 2)
    }
}
