import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import "qrc:/pages"
import "qrc:/settings"

// A rectangular balcony page as a concrete page builds one on ModelPage: its
// data objects and the five functions. Its prints answer with the codes the
// test scripts, then through pdfReport.
ModelPage {
    id: page

    readonly property string name: "Testbalkon"
    property CalculationParameters calculationParameters: CalculationParameters {}
    property RectangularGeometry geometry: RectangularGeometry {
        length1: 2000
        width1: 1000
    }
    property BalconyLoad loads: BalconyLoad {
        numBoundaries: 4
        loadedBoundary: [false, true, false, false]
    }
    property ConnectorSettings connectorSettings: ConnectorSettings {}
    property ConnectorIntervalsContainer intervals: ConnectorIntervalsContainer {}
    property SupportReactions reactions: SupportReactions {
        numBoundaries: 4
    }
    property ConnectorResultsContainer results: ConnectorResultsContainer {}
    property ConnectorResultsContainer resultsRVF: ConnectorResultsContainer {
        isRVF: true
    }
    property var printCodes: []
    property var printedUrls: []
    property var reads: []
    property int views: 0

    function writeTextFile(fileUrl) {
        return textFileIO.saveRectangular(fileUrl, project, calculationParameters, geometry, material, loads,
                                          connectorSettings, intervals, reactions, results, resultsRVF)
    }

    function readTextFile(fileUrl, withResults) {
        reads.push(withResults)
        if (!textFileIO.loadRectangular(fileUrl, withResults, project, calculationParameters, geometry, material,
                                        loads, connectorSettings, intervals, reactions, results, resultsRVF))
            return false
        computed = withResults && project.computed
        refreshView()
        return true
    }

    function calculate() {
        computed = true
        dataChanged()
    }

    function writePDFReport(fileUrl) {
        printedUrls.push(fileUrl.toString())
        return printCodes.length > 0 ? printCodes.shift() : pdfReport.print(fileUrl)
    }

    function refreshView() {
        ++views
    }

    basename: "modelPageFixture"
    fileExtension: ".balcony" + SettingsCustomer.fileExtension
    Component.onCompleted: {
        project.type = basename
        project.typeName = name
    }

    Label {
        anchors.centerIn: parent
        text: page.name + ": " + page.project.name
        font.pixelSize: 24
    }
}
