import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0

// The balcony reports as a page creates and prints them from QML.
TestCase {
    id: root

    name: "BalconyReport"

    readonly property int homeLocation: 8

    Project { id: project; name: "Report from QML" }
    CalculationParameters { id: parameters }
    Material { id: material }
    BalconyLoad { id: load; numBoundaries: 4 }
    ConnectorSettings { id: settings; height: 200; thickness: 80 }
    RectangularGeometry { id: rectangle; length1: 2000; width1: 1000 }
    LShapedGeometry { id: lShape; length1: 1000; length2: 2000; width1: 1000; width2: 2000 }
    ConnectorListModel { id: connectors }

    Component {
        id: balconyReport
        BalconyReport {}
    }

    Component {
        id: lShapedReport
        LShapedReport {}
    }

    function fill(report, geometry) {
        connectors.clear()
        var record = connectors.createConnector("ZEB", "D", "", settings)
        record.ribs = 4
        record.multiplicity = 1
        connectors.append(record)
        record.destroy()
        connectors.numIntervals = 1
        report.project = project
        report.calculationParameters = parameters
        report.material = material
        report.loads = load
        report.connectorSettings = settings
        report.connectorModel = connectors
        report.geometry = geometry
        report.showBoundaryLayout = false
        return report
    }

    function test_prints_data() {
        return [
            { tag: "rectangular", component: balconyReport, geometry: rectangle },
            { tag: "L-shaped", component: lShapedReport, geometry: lShape }
        ]
    }

    function test_prints(data) {
        var report = createTemporaryObject(data.component, root)
        verify(report, "the report made")
        compare(report.print(StandardPaths.fileUrl(homeLocation, "tst_BalconyReport.pdf")), -3)
        fill(report, data.geometry)
        verify(report.print(StandardPaths.fileUrl(homeLocation, "tst_BalconyReport.pdf")) >= 1,
               "the report printed at least one page")
        report.geometry = null
        compare(report.print(StandardPaths.fileUrl(homeLocation, "tst_BalconyReport.pdf")), -3)
    }
}
