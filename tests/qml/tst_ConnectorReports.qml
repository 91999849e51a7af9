import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Reports 1.0

// The three single-connector reports as their case pages declare them.
TestCase {
    id: root

    name: "ConnectorReports"

    Component {
        id: pageComponent

        QtObject {
            property Project project: Project { name: "Test" }
            property Material material: Material {}
            property ConnectorSettings settings: ConnectorSettings {}
            property Connector connector: Connector {}
            property KragData krag: KragData {}
            property KonsoleData konsole: KonsoleData {}
            property AttikaData attika: AttikaData {}
            property KragReport kragReport: KragReport { sideViewWidth: 400; imageWidth: 500 }
            property KonsoleReport konsoleReport: KonsoleReport { sideViewWidth: 300 }
            property AttikaReport attikaReport: AttikaReport { sideViewWidth: 450 }
        }
    }

    function test_reportsTakeTheirCaseAndConnector() {
        var page = createTemporaryObject(pageComponent, root)
        var reports = [[page.kragReport, page.krag], [page.konsoleReport, page.konsole], [page.attikaReport, page.attika]]
        for (var i = 0; i < reports.length; ++i) {
            var report = reports[i][0]
            compare(report.data, null)
            compare(report.connector, null)
            report.data = reports[i][1]
            report.connector = page.connector
            report.project = page.project
            report.material = page.material
            report.connectorSettings = page.settings
            compare(report.data, reports[i][1])
            compare(report.connector, page.connector)
        }
        compare(page.kragReport.imageWidth, 500)
        compare(page.konsoleReport.sideViewWidth, 300)
        compare(page.attikaReport.sideViewWidth, 450)
    }
}
