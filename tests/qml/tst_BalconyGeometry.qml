import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// The geometry objects as the balcony pages and drawings use them.
TestCase {
    id: root

    name: "BalconyGeometry"

    Component {
        id: rectangleComponent

        RectangularGeometry {
            balconyType: BalconyType.RECTANGULAR
            length1: 3000
            width1: 1500
            extLeft: 200
            withExtLeft: true
            extTop: 300
            withExtTop: true
            possibleCornerColumns: [false, false, true, true]
            possibleBoundaryColumns: [false, true, true, true]
            boundaryMap: [3, 2, 1, 0]
        }
    }

    Component {
        id: lShapeComponent

        LShapedGeometry {
            balconyType: BalconyType.LSHAPE
            length1: 2000
            length2: 3000
            width1: 1500
            width2: 2500
            extRight: 400
            withExtRight: true
            extBottom: 300
            withExtBottom: true
            possibleCornerColumns: [false, false, false, true, true, true]
            possibleBoundaryColumns: [false, false, true, true, true, true]
            boundaryMap: [5, 4, 3, 2, 1, 0]
        }
    }

    SignalSpy {
        id: spy
    }

    function errorOf(call) {
        try {
            call()
        } catch (error) {
            return error.message
        }
        return ""
    }

    function test_rectangleQueries() {
        var geometry = createTemporaryObject(rectangleComponent, root)
        compare(geometry.balconyType, BalconyType.RECTANGULAR)
        compare(geometry.topCenter(), [1600, 900])
        compare(geometry.totalLength(), 3200)
        compare(geometry.totalWidth(), 1800)
        compare(geometry.innerBoundaryLengths(), [3000, 1500, 3000, 1500])
        compare(geometry.getBoundaryVertices(0), [[0, 1800], [3200, 1800]])
        compare(geometry.getInnerBoundaryVertices(2), [[200, 300], [3200, 300]])
        compare(geometry.getBoundaryVerticesView(2), [[-200, 1800], [3000, 1800]])
        compare(geometry.getBoundaryAxesName(3), "y")
        compare(geometry.whichCorner([100, 100], 150), 3)
        compare(geometry.whichCorner([100, 1750], 150), -1)
        compare(geometry.whichBoundary([1600, 50], 100), 2)
        compare(geometry.whichBoundary([50, 50], 100), -1)
    }

    function test_lShapeQueries() {
        var geometry = createTemporaryObject(lShapeComponent, root)
        compare(geometry.topCenter(), [2700, 2150])
        compare(geometry.innerBoundaryLengths(), [2500, 3000, 1500, 5000, 4000, 2000])
        compare(geometry.getBoundaryVertices(0), [[2000, 4300], [2000, 1500]])
        compare(geometry.getBoundaryVerticesView(0), [[0, -2800], [0, 0]])
        compare(geometry.whichCorner([100, 4200], 150), 5)
        compare(geometry.whichBoundary([3000, 50], 100), 3)
        compare(geometry.whichBoundary([1950, 100], 100), -1)
    }

    function test_columnEditing() {
        var geometry = createTemporaryObject(rectangleComponent, root)
        verify(geometry.toggleCornerColumn(3), "the column at corner 3 toggled")
        verify(!geometry.toggleCornerColumn(-1), "no corner -1 to toggle")
        geometry.setBoundaryColumns(3, [0.5, 1.0])
        compare(geometry.getBoundaryColumns(3), [0.5, 1.0])
        compare(geometry.cornerColumns, [false, false, false, true])
        compare(geometry.boundaryColumns, [[], [], [], [0.5]])
        compare(geometry.numColumns(), 2)
    }

    function test_listWritesAreSilent() {
        var geometry = createTemporaryObject(rectangleComponent, root)
        spy.target = geometry
        spy.signalName = "cornerColumnsChanged"
        spy.clear()
        geometry.cornerColumns = [false, false, true, true]
        geometry.boundaryColumns = [[], [0.5], [], []]
        compare(spy.count, 0)
        compare(geometry.cornerColumns, [false, false, true, true])
        compare(geometry.numColumns(), 3)
    }

    function test_wrongIndexRaisesAScriptError_data() {
        return [
            { tag: "vertices", call: function(g) { return g.getBoundaryVertices(4) }, message: "Wrong boundary index" },
            { tag: "inner vertices", call: function(g) { return g.getInnerBoundaryVertices(-1) }, message: "Wrong boundary index" },
            { tag: "model vertices", call: function(g) { return g.getBoundaryVerticesView(4) }, message: "Wrong boundary index" },
            { tag: "axis", call: function(g) { return g.getBoundaryAxesName(7) }, message: "Wrong boundary index" },
            { tag: "get columns", call: function(g) { return g.getBoundaryColumns(4) }, message: "Wrong boundary index" },
            { tag: "set columns", call: function(g) { g.setBoundaryColumns(4, [0.5]) }, message: "Wrong boundary index" },
            { tag: "toggle", call: function(g) { return g.toggleCornerColumn(4) }, message: "Wrong corner index" },
            { tag: "short list", call: function(g) { g.cornerColumns = [true] }, message: "cornerColumns needs 4 entries, got 1" }
        ]
    }

    function test_wrongIndexRaisesAScriptError(data) {
        var geometry = createTemporaryObject(rectangleComponent, root)
        compare(errorOf(function() { data.call(geometry) }), data.message)
        compare(geometry.cornerColumns, [false, false, false, false])
        compare(geometry.boundaryColumns, [[], [], [], []])
    }
}
