import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../components"
import "../data"
import "../settings"
import "../js/timer.js" as Timer

// The cantilever page ("Schnittkrafteingabe"): a connection loaded by a line
// shear force and moment, sized directly from them. Inputs on the left, side
// view and results in the middle, the chosen connector's sketch on the right.
// Any input change makes the results invalid; opening a file is none.
ModelPage {
    id: root

    readonly property string name: qsTr("Schnittkrafteingabe")
    property ConnectorSettings connectorSettings: ConnectorSettings {
        outside: true
        simplySupported: false
        fireProtection: false
        thickness: 80
        profileDist: 110
        height: 160
    }
    property KragData kragData: KragData {
        plateThickness: root.connectorSettings.height
        width: 1000
        length: 1000
        bent: false
        computed: root.computed
        debug: AppSettings.report.debug
        debugFile: AppSettings.report.debugFile
        model: results.model
        connectorSettings: root.connectorSettings
        material: root.material
    }
    property KragReport kragReport: KragReport {
        sideViewWidth: 400
        showViews: AppSettings.report.views
        showSketches: AppSettings.report.sketches
    }
    property alias general: general
    property alias geometry: geometry
    property alias connection: connection
    property alias loads: loads
    property alias view: view
    property alias results: results
    property alias sketch: sketch
    // A file is being read: what it changes is no input change.
    property bool loading: false

    function writeTextFile(fileUrl) {
        return textFileIO.saveKrag(fileUrl, project, material, connectorSettings, kragData)
    }

    // A file saved computed opens computed, with its rows and its chosen row.
    function readTextFile(fileUrl, withResults) {
        loading = true
        var success = textFileIO.loadKrag(fileUrl, withResults, project, material, connectorSettings, kragData)
        if (success) {
            loads.initialise()
            computed = withResults && kragData.computed
            if (withResults) {
                results.update()
                if (computed)
                    sketch.connector = results.exportConnector()
            }
            refreshView()
        }
        loading = false
        dataChanged()
        return success
    }

    function writePDFReport(fileUrl) {
        var connector = results.exportConnector()
        if (connector)
            kragReport.connector = connector
        kragReport.connectorSettings = connectorSettings
        kragReport.data = kragData
        kragReport.project = project
        kragReport.material = material
        kragReport.sideView = view.exporter.image()
        return kragReport.print(fileUrl)
    }

    function refreshView() {
        view.rePaint()
    }

    // Whether a load of the mode in use is not zero.
    function hasLoad_() {
        for (var i = 0; i < 2; ++i) {
            var loads = kragData.useDesignLoads ? [kragData.getDesignLoad(i)]
                                                : [kragData.getDeadLoad(i), kragData.getLiveLoad(i)]
            if (loads.some(function(load) { return load !== 0 }))
                return true
        }
        return false
    }

    function showFailure(message, event) {
        setError_(message, "")
        errorMessage.open()
        Matomo.sendEvent("Analysis", name, event)
    }

    function calculate() {
        var start = Timer.current()
        var status = kragData.analyse()
        Matomo.sendTiming("Analysis", name, Timer.measure(start))
        if (status === -1) {
            showFailure(qsTr("%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.")
                        .arg(Ravelo.zezudero), "RV bent but negative moment")
            return
        }
        if (status === 0 && !hasLoad_()) {
            reportNothingToDesign()
            return
        }
        if (status <= 0) {
            showFailure(qsTr("Es konnten für diese Belastung keine %1 gefunden werden.").arg(Ravelo.zezudero),
                        "no RV found")
            return
        }
        results.initialise()
        computed = true
        sketch.connector = results.exportConnector()
        dataChanged()
        Matomo.sendEvent("Analysis", name, "success")
    }

    // An input changed: the results no longer hold.
    function inputChanged(repaint) {
        if (loading)
            return
        computed = false
        inputEdited()
        dataChanged()
        if (repaint)
            refreshView()
    }

    basename: "krag"
    fileExtension: ".cantilever" + SettingsCustomer.fileExtension
    pdfReport: kragReport
    content: pageContent
    columnWidths: [inputColumn.width, resultColumn.width, sketchColumn.width]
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

                height: parent.height

                Column {
                    spacing: DesignSettings.page.blocks.spacing

                    GeneralDataInput {
                        id: general

                        width: inputColumn.availableWidth
                        project: root.project
                        material: root.material
                        connectorSettings: root.connectorSettings
                        onDataChanged: root.inputChanged(true)
                    }

                    KragGeometry {
                        id: geometry

                        width: inputColumn.availableWidth
                        kragData: root.kragData
                        connectorSettings: root.connectorSettings
                        profileDistChoice: connection.profileDistChoice
                        onDataChanged: root.inputChanged(true)
                    }

                    KragConnection {
                        id: connection

                        width: inputColumn.availableWidth
                        kragData: root.kragData
                        connectorSettings: root.connectorSettings
                        onDataChanged: root.inputChanged(true)
                    }

                    KragLoadSettings {
                        id: loads

                        width: inputColumn.availableWidth
                        kragData: root.kragData
                        connectorSettings: root.connectorSettings
                        onDataChanged: root.inputChanged(false)
                    }
                }
            }

            CustomScrollView {
                id: resultColumn

                width: DesignSettings.page.columns.drawingsWidth
                height: parent.height

                Column {
                    spacing: DesignSettings.page.blocks.spacing

                    KragView {
                        id: view

                        width: resultColumn.availableWidth
                        kragData: root.kragData
                        connectorSettings: root.connectorSettings
                        geometryBlock: geometry
                    }

                    KragResults {
                        id: results

                        width: resultColumn.availableWidth
                        kragData: root.kragData
                        connectorSettings: root.connectorSettings
                        computed: root.computed
                    }

                    // The sketch shows the connector the user chose.
                    Connections {
                        target: results.connectorChoice

                        function onActivated() {
                            sketch.connector = results.exportConnector()
                        }
                    }
                }
            }

            CustomScrollView {
                id: sketchColumn

                width: DesignSettings.page.columns.sketchesWidth
                height: parent.height

                SketchView {
                    id: sketch

                    width: sketchColumn.availableWidth
                    connector: null
                }
            }
        }
    }
}
