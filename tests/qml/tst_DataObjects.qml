import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// The data objects as the pages declare and fill them.
TestCase {
    id: root

    name: "DataObjects"

    Component { id: projectComponent; Project {} }
    Component { id: materialComponent; Material {} }
    Component { id: loadComponent; BalconyLoad {} }
    Component { id: settingsComponent; ConnectorSettings {} }
    Component { id: parametersComponent; CalculationParameters {} }
    Component { id: intervalsComponent; ConnectorIntervalsContainer {} }
    Component { id: reactionsComponent; SupportReactions {} }

    function test_defaults() {
        compare(createTemporaryObject(projectComponent, root).computed, false)
        compare(createTemporaryObject(materialComponent, root).steelType, "Unknown steel")
        compare(createTemporaryObject(settingsComponent, root).type, "notset")
        compare(createTemporaryObject(parametersComponent, root).useDefaultStiffnesses, true)
        compare(createTemporaryObject(reactionsComponent, root).numBoundaries, 0)
    }

    function test_lineLoadsOfALoadedBoundary() {
        var load = createTemporaryObject(loadComponent, root)
        load.numBoundaries = 4
        load.loadedBoundary = [false, true, true, true]
        load.setBoundaryLoad(2, 5)
        load.setBoundaryMoment(2, -1.5)
        compare(load.loadedBoundary, [false, true, true, true])
        compare(load.getBoundaryLoad(2), 5)
        compare(load.getBoundaryMoment(2), -1.5)
        compare(load.numBoundaries, 4)
    }

    function test_intervalsTravelAsLists() {
        var intervals = createTemporaryObject(intervalsComponent, root)
        intervals.numBoundaries = 2
        intervals.setLengths(1, [1000, 500])
        intervals.setTypes(1, ["MV", "FREE"])
        intervals.setAlts(1, [false, true])
        compare(intervals.getLengths(1), [1000, 500])
        compare(intervals.getTypes(1), ["MV", "FREE"])
        compare(intervals.getAlts(1), [false, true])
        compare(intervals.getRibHeights(1), [])
        verify(intervals.debug().indexOf("{ { } { MV FREE } }") > 0, intervals.debug())
    }

    function test_rejectedIntervalCallsRaiseAScriptError_data() {
        return [
            { tag: "index", message: "invalid vector subscript", call: function(c) { return c.getLengths(2) } },
            { tag: "set index", message: "invalid vector subscript", call: function(c) { c.setAlts(5, [true]) } },
            { tag: "token", message: "Unknown connector type", call: function(c) { c.setTypes(0, ["MV", "XX"]) } }
        ]
    }

    function test_rejectedIntervalCallsRaiseAScriptError(data) {
        var intervals = createTemporaryObject(intervalsComponent, root)
        intervals.numBoundaries = 2
        intervals.setTypes(0, ["V"])
        var message = ""
        try {
            data.call(intervals)
        } catch (error) {
            message = error.message
        }
        compare(message, data.message)
        compare(intervals.getTypes(0), ["V"])
        compare(intervals.numBoundaries, 2)
    }

    function test_reactionsGrowOnlyTheListSet() {
        var reactions = createTemporaryObject(reactionsComponent, root)
        reactions.setQ(3, [1.5])
        compare(reactions.getQ(3), [1.5])
        compare(reactions.numBoundaries, 0)
        compare(reactions.getX(3), [])
    }
}
