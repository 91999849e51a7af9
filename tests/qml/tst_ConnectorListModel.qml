import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// The connector list as pages, sketches and the section-force cases use it from QML.
TestCase {
    id: root

    name: "ConnectorListModel"

    Component {
        id: listComponent

        ConnectorListModel {}
    }

    Component {
        id: settingsComponent

        ConnectorSettings {}
    }

    function newList() {
        return createTemporaryObject(listComponent, root)
    }

    // A type D connector with 5 ribs of 130 mm at the given interval.
    function connector(list, position, half) {
        var settings = createTemporaryObject(settingsComponent, root)
        var record = list.createConnector("ZEB", "D", "", settings)
        record.ribs = 5
        record.multiplicity = half ? -1 : 1
        record.setDimension(Connector.RIBHEIGHT, 130)
        record.setPositions([position])
        record.setCapacity(Connector.ALL, 0.5)
        return record
    }

    function test_appendShowsTheRecord() {
        var list = newList()
        list.append(connector(list, 3, false))
        compare(list.count, 1)
        compare(list.get(0).positions, [3])
        var text = list.show(0, "pos+prefix+label+postfix+capacity")
        verify(text.startsWith("Pos. 1: D05-13."), text)
        verify(text.endsWith("  (Auslastung: 50.0%)"), text)
        compare(list.get(-1), null)
        compare(list.get(1), null)
    }

    function test_recordsHandedOutStayWithTheList() {
        var list = newList()
        list.append(connector(list, 0, false))
        var record = list.get(0)
        record.ribs = 7
        record = null
        gc()
        compare(list.get(0).ribs, 7)
    }

    function test_filters() {
        var source = newList()
        for (var i = 0; i < 3; ++i)
            source.append(connector(source, [0, 4, 7][i], true))
        var target = newList()

        target.filterParts(source)
        compare(target.count, 1)
        compare(target.get(0).multiplicity, -1)
        compare(target.get(0).positions, [1, 5, 8])

        target.filterParts(source, false)
        compare(target.get(0).multiplicity, -3)

        target.filterSketches(source)
        compare(target.count, 1)
        compare(target.get(0).ribs, 2)
        verify(target.get(0).infos[Connector.SKETCH] !== "", "the connector names its sketch")

        target.filterBoundary(source, 0)
        compare(target.count, 3)
        target.filterInsulations(source)
        compare(target.count, 0)
        compare(source.count, 3)
    }

    function test_plainValues() {
        var list = newList()
        list.numIntervals = 6
        list.freeLength = 1500
        compare(list.numIntervals, 6)
        compare(list.freeLength, 1500)
    }
}
