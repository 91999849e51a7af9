import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../blocks"
import "../components/layout"
import "../settings"
import "../js/timer.js" as Timer

// The page of one section-force case (line-load case, bracket, parapet): the
// general data and the case's own input blocks on the left, its view and
// results in the middle, the chosen connector's sketch on the right. The
// page file makes the case and its report, places its blocks and says what
// a calculation found; this page saves, loads and prints them. Any input
// change makes the results invalid; opening a file is none.
ModelPage {
    id: root

    // The page's title in the page list and the report.
    property string name
    property ConnectorSettings connectorSettings: ConnectorSettings {
        fireProtection: Initial.connector.fireProtection
        outside: Initial.connector.outside
        simplySupported: Initial.connector.simplySupported
        thickness: Initial.connector.insulation
    }
    // The case (KragData, KonsoleData or AttikaData) and its report.
    property QtObject caseData: null
    property QtObject caseReport: null
    // The page's load block, its view of the case and its results block.
    property Item loadBlock: null
    property Item viewBlock: null
    property Item results: null
    // The width of each column and of the blocks in it: inputs, drawings
    // and results, sketch.
    property int inputColumnWidth: DesignSettings.page.columns.width
    property int inputWidth: inputColumn.availableWidth
    property int blockSpacing: DesignSettings.page.blocks.spacing
    property int drawingsColumnWidth: DesignSettings.page.columns.drawingsWidth
    property int drawingsWidth: middleColumn.availableWidth
    property int sketchColumnWidth: DesignSettings.page.columns.sketchesWidth
    property int sketchWidth: sketchColumn.availableWidth
    // The page's own blocks under the general data, and in the middle column.
    property alias inputBlocks: inputBlocks.data
    property alias drawingBlocks: drawingBlocks.data
    readonly property alias generalBlock: general
    readonly property alias sketchBlock: sketch
    // The input that has the focus, by the key its box and its value on a drawing share.
    readonly property FocusTwins twins: FocusTwins {}

    // After a calculation that found connectors: the page shows them.
    function showCalculated(status) {
    }

    // What a calculation of status means: null when it found connectors,
    // "nothing" when no load acts, otherwise { message, event } of the failure.
    function failureOf(status) {
        return null
    }

    // After a file was read: the page shows the results it holds, if asked
    // for and stored computed, and sets computed.
    function showLoadedResults(withResults) {
        computed = withResults && caseData.computed
    }

    // An input change: the results shown no longer hold.
    function clearResults() {
    }

    // The connector the report shows: the one the user chose.
    function chosenConnector() {
        return sketch.connector
    }

    // The rows the case found and the one the user chose.
    function printedResults() {
        return { rows: printedRows(caseData.model), chosen: chosenRow_() }
    }

    function chosenRow_() {
        return caseData.selected !== undefined ? caseData.selected : -1
    }

    // The rows show the file's results through the connector settings and
    // the case's inputs: once those have settled on the values the page
    // uses, the file's results are listed through them.
    function settledResults(stored) {
        caseData.relist()
        return { rows: printedRows(caseData.model), chosen: stored.chosen }
    }

    // The calculation chooses its own row. Where it finds the rows the file
    // holds, the file's choice stays chosen; other rows are a new result,
    // shown as "Bemessen" shows it.
    function recalculate(stored) {
        calculate()
        if (!computed || stored.chosen < 0 || !sameResults(printedRows(caseData.model), stored.rows))
            return
        caseData.selected = stored.chosen
        showLoadedResults(true)
    }

    function writeTextFile(fileUrl) {
        return textFileIO.saveCase(fileUrl, project, material, connectorSettings, caseData)
    }

    function readTextFile(fileUrl, withResults) {
        if (!textFileIO.loadCase(fileUrl, withResults, project, material, connectorSettings, caseData))
            return false
        loadBlock.initialise()
        showLoadedResults(withResults)
        dataChanged()
        return true
    }

    function writePDFReport(fileUrl) {
        caseReport.showViews = AppSettings.report.views
        caseReport.showSketches = AppSettings.report.sketches
        var connector = chosenConnector()
        if (connector)
            caseReport.connector = connector
        caseReport.connectorSettings = connectorSettings
        caseReport.data = caseData
        caseReport.project = project
        caseReport.material = material
        caseReport.sideView = viewBlock.exporter.image()
        return caseReport.print(fileUrl)
    }

    // The view follows its data, also while the page is hidden.
    function refreshView() {
    }

    function calculate() {
        var start = Timer.current()
        var status = caseData.analyse()
        Matomo.sendTiming("Analysis", name, Timer.measure(start))
        var failure = failureOf(status)
        if (failure === "nothing") {
            reportNothingToDesign()
            return
        }
        if (failure) {
            setError(failure.message, "")
            errorMessage.open()
            Matomo.sendEvent("Analysis", name, failure.event)
            return
        }
        computed = true
        showCalculated(status)
        dataChanged()
        Matomo.sendEvent("Analysis", name, "success")
    }

    // What a file being read changes is no input change.
    function inputChanged() {
        if (LoadAdjustments.readsInto(root))
            return
        computed = false
        inputEdited()
        clearResults()
        dataChanged()
    }

    pdfReport: caseReport
    content: pageContent
    columnWidths: [inputColumn.width, middleColumn.width, sketchColumn.width]

    Component.onCompleted: {
        project.type = basename
        project.typeName = name
    }

    PageContent {
        id: pageContent

        Row {
            height: parent.height
            spacing: DesignSettings.page.columns.spacing

            CustomScrollView {
                id: inputColumn

                width: root.inputColumnWidth
                height: parent.height

                Column {
                    spacing: root.blockSpacing

                    GeneralDataInput {
                        id: general

                        width: root.inputWidth
                        project: root.project
                        material: root.material
                        connectorSettings: root.connectorSettings
                        onDataChanged: root.inputChanged()
                        onRefreshConnectors: root.inputChanged()
                    }

                    Column {
                        id: inputBlocks

                        spacing: root.blockSpacing
                    }
                }
            }

            CustomScrollView {
                id: middleColumn

                width: root.drawingsColumnWidth
                height: parent.height

                Column {
                    id: drawingBlocks

                    spacing: root.blockSpacing
                }
            }

            CustomScrollView {
                id: sketchColumn

                width: root.sketchColumnWidth
                height: parent.height

                SketchView {
                    id: sketch

                    width: root.sketchWidth
                    connector: null
                }
            }
        }
    }
}
