import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../components"
import "../settings"
import "../js/timer.js" as Timer

// The parapet page: general data, connection and loads on the left, the
// sketch and the result in the middle, the connector's sketch on the right.
// A calculation gives the admissible axis distance of the elements, which
// must at least be the element length.
ModelPage {
    id: root

    readonly property string name: qsTr("Attika")
    readonly property string tooSmall: qsTr("Für diese Belastung ist der ermittelte Achsabstand zu klein.")
    property AttikaReport attikaReport: AttikaReport {
        sideViewWidth: 450
        showViews: AppSettings.report.views
        showSketches: AppSettings.report.sketches
    }
    property ConnectorSettings connectorSettings: ConnectorSettings {
        fireProtection: false
        outside: true
        simplySupported: false
        thickness: 80
        height: attikaData.attikaThickness
        profileDist: 110
    }
    property AttikaData attikaData: AttikaData {
        plateThickness: 200
        attikaThickness: 160
        computed: root.computed
        debug: AppSettings.report.debug
        debugFile: AppSettings.report.debugFile
        model: connection.model
        connectorSettings: root.connectorSettings
        material: root.material

        Component.onCompleted: {
            for (var i = 0; i < 3; ++i) {
                setDeadLoad(i, 0)
                setLiveLoad(i, 0)
            }
            loads.initialise()
        }
    }
    property alias generalBlock: general
    property alias connectionBlock: connection
    property alias loadBlock: loads
    property alias viewBlock: view
    property alias resultBlock: results
    property alias sketchBlock: sketch

    function writeTextFile(fileUrl) {
        return textFileIO.saveAttika(fileUrl, project, material, connectorSettings, attikaData)
    }

    // A file is no input change: the result it holds stays computed.
    function readTextFile(fileUrl, withResults) {
        if (!textFileIO.loadAttika(fileUrl, withResults, project, material, connectorSettings, attikaData))
            return false
        var stored = withResults && attikaData.computed
        loads.initialise()
        if (stored)
            showRow()
        computed = stored
        results.update()
        refreshView()
        dataChanged()
        return true
    }

    function showRow() {
        var connector = connection.model.get(0)
        results.connector = connector
        sketch.connector = connector
        view.connector = connector
    }

    function writePDFReport(fileUrl) {
        if (results.connector)
            attikaReport.connector = results.connector
        attikaReport.connectorSettings = connectorSettings
        attikaReport.data = attikaData
        attikaReport.project = project
        attikaReport.material = material
        attikaReport.sideView = view.exporter.image()
        return attikaReport.print(fileUrl)
    }

    function refreshView() {
        view.rePaint()
    }

    function minimumDistance() {
        var transverse = attikaData.connectorType.split("_")[0] === attikaData.transverseBase
        var fire = connectorSettings.fireProtection && !transverse
        return attikaData.connectorLength + (fire ? Constants.fireProtectionRibType.delta : 0)
    }

    function calculate() {
        console.log("Berechne", name)
        var start = Timer.current()
        var axisDist = attikaData.analyse()
        var minimum = minimumDistance()
        Matomo.sendTiming("Analysis", name, Timer.measure(start))
        if (Math.abs(axisDist) < 1e-5) {
            reportNothingToDesign()
            return
        }
        if (axisDist < minimum) {
            setError_(tooSmall, "")
            errorMessage.open()
            Matomo.sendEvent("Analysis", name, "axis distance to small")
            return
        }
        computed = true
        results.axisDist = axisDist
        showRow()
        results.update()
        refreshView()
        dataChanged()
        Matomo.sendEvent("Analysis", name, "success")
    }

    function inputChanged() {
        computed = false
        inputEdited()
        refreshView()
        dataChanged()
    }

    basename: "attika"
    fileExtension: ".attic" + SettingsCustomer.fileExtension
    pdfReport: attikaReport
    content: pageContent
    columnWidths: [inputColumn.width, middleColumn.width, sketchColumn.width]

    Component.onCompleted: {
        project.type = basename
        project.typeName = name
    }

    PageContent {
        id: pageContent

        Row {
            height: pageContent.height
            spacing: DesignSettings.page.columns.spacing

            CustomScrollView {
                id: inputColumn

                width: DesignSettings.page.columns.width
                height: parent.height

                Column {
                    width: DesignSettings.page.columns.width - 30
                    spacing: DesignSettings.page.columns.spacing

                    GeneralDataInput {
                        id: general

                        width: parent.width
                        project: root.project
                        material: root.material
                        connectorSettings: root.connectorSettings
                        onDataChanged: root.inputChanged()
                        onRefreshPlots: root.refreshView()
                        onRefreshConnectors: root.inputChanged()
                    }

                    AttikaConnection {
                        id: connection

                        width: parent.width
                        attikaData: root.attikaData
                        connectorSettings: root.connectorSettings
                        onDataChanged: root.inputChanged()
                    }

                    AttikaLoadSettings {
                        id: loads

                        width: parent.width
                        attikaData: root.attikaData
                        onDataChanged: {
                            root.computed = false
                            root.inputEdited()
                            root.dataChanged()
                        }
                    }
                }
            }

            CustomScrollView {
                id: middleColumn

                width: DesignSettings.page.columns.drawingsWidth + 30
                height: parent.height

                Column {
                    width: DesignSettings.page.columns.drawingsWidth
                    spacing: DesignSettings.page.columns.spacing

                    AttikaView {
                        id: view

                        width: parent.width
                        attikaData: root.attikaData
                        connectorSettings: root.connectorSettings
                        generalSettings: general
                        connectionSettings: connection
                        results: results
                        computed: root.computed
                    }

                    AttikaResults {
                        id: results

                        width: parent.width
                        attikaData: root.attikaData
                        connectorSettings: root.connectorSettings
                        computed: root.computed
                    }
                }
            }

            CustomScrollView {
                id: sketchColumn

                width: DesignSettings.page.columns.sketchesWidth + DesignSettings.page.columns.scrollBarSpace
                height: parent.height

                SketchView {
                    id: sketch

                    width: DesignSettings.page.columns.sketchesWidth
                    connector: null
                }
            }
        }
    }
}
