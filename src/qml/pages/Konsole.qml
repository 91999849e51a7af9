import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../components"
import "../settings"
import "../js/timer.js" as Timer

// The bracket page ("Schnittkrafteingabe 3D"): the inputs on the left, the
// perspective view and the results in the middle, the chosen connector's
// sketch on the right. A calculation lists every configuration of one or
// two elements that carries the loads; any input change empties the list.
ModelPage {
    id: root

    readonly property string name: qsTr("Schnittkrafteingabe 3D")
    property alias konsoleData: konsoleCase
    property alias connectorSettings: settings
    property alias limits: konsoleLimits
    property alias konsoleReport: report
    property alias generalBlock: generalInput
    property alias connectionBlock: connectionInput
    property alias geometryBlock: geometryInput
    property alias loadBlock: loadInput
    property alias viewBlock: view
    property alias resultsBlock: results
    property alias sketchBlock: sketch
    // A file being read changes the inputs without making them new.
    property bool reading_: false

    function writeTextFile(fileUrl) {
        return textFileIO.saveKonsole(fileUrl, project, material, settings, konsoleCase)
    }

    // A file saved computed opens computed, with its rows and its chosen row;
    // inputs read without results leave nothing computed.
    function readTextFile(fileUrl, withResults) {
        reading_ = true
        var success = textFileIO.loadKonsole(fileUrl, withResults, project, material, settings, konsoleCase)
        if (success)
            loadInput.initialise()
        reading_ = false
        if (!success)
            return false
        if (withResults) {
            var stored = konsoleCase.computed
            results.update()
            computed = stored && results.model.count > 0
            if (computed)
                showConnector()
        } else {
            computed = false
            clearResults()
        }
        refreshView()
        dataChanged()
        return true
    }

    function writePDFReport(fileUrl) {
        var connector = results.exportConnector()
        if (connector)
            report.connector = connector
        report.connectorSettings = settings
        report.data = konsoleCase
        report.project = project
        report.material = material
        report.sideView = view.exporter.image()
        return report.print(fileUrl)
    }

    function refreshView() {
        view.rePaint()
    }

    function clearResults() {
        results.model.clear()
    }

    function showConnector() {
        sketch.connector = results.exportConnector()
    }

    function calculate() {
        var start = Timer.current()
        refreshView()
        var status = konsoleCase.analyse()
        Matomo.sendTiming("Analysis", name, Timer.measure(start))
        if (status === 0) {
            reportNothingToDesign()
            return
        }
        if (results.model.count === 0) {
            setError_(qsTr("Es konnte kein Korb für diese Belastung gefunden werden."), "")
            errorMessage.open()
            Matomo.sendEvent("Analysis", name, "no RV found")
            return
        }
        computed = true
        results.initialise()
        showConnector()
        dataChanged()
        refreshView()
        Matomo.sendEvent("Analysis", name, "success")
    }

    function inputChanged() {
        if (reading_)
            return
        computed = false
        inputEdited()
        clearResults()
        dataChanged()
        refreshView()
    }

    basename: "konsole"
    fileExtension: ".console" + SettingsCustomer.fileExtension
    anchors.fill: parent
    content: pageContent
    pdfReport: report

    columnWidths: [inputColumn.width, middleColumn.width, sketchColumn.width]

    Component.onCompleted: {
        project.type = basename
        project.typeName = name
    }

    KonsoleReport {
        id: report

        sideViewWidth: 300
        showViews: AppSettings.report.views
        showSketches: AppSettings.report.sketches
    }

    KonsoleLimits {
        id: konsoleLimits

        fireProtection: settings.fireProtection
        profileDist: settings.profileDist
    }

    ConnectorSettings {
        id: settings

        fireProtection: false
        outside: true
        simplySupported: false
        thickness: 80
        height: konsoleCase.width
    }

    KonsoleData {
        id: konsoleCase

        width: 300
        height: 1200
        computed: root.computed
        debug: AppSettings.report.debug
        debugFile: AppSettings.report.debugFile
        connectorSettings: settings
        model: results.model
        material: root.material
    }

    PageContent {
        id: pageContent

        Row {
            height: parent.height
            spacing: DesignSettings.page.columns.spacing

            CustomScrollView {
                id: inputColumn

                width: DesignSettings.page.columns.settingsWidth + DesignSettings.page.columns.scrollBarSpace
                height: parent.height

                Column {
                    spacing: DesignSettings.page.blocks.spacing

                    GeneralDataInput {
                        id: generalInput

                        width: DesignSettings.page.columns.settingsWidth
                        project: root.project
                        material: root.material
                        connectorSettings: settings
                        onDataChanged: root.inputChanged()
                        onRefreshPlots: root.refreshView()
                    }

                    KonsoleConnection {
                        id: connectionInput

                        width: DesignSettings.page.columns.settingsWidth
                        konsoleData: konsoleCase
                        connectorSettings: settings
                        onDataChanged: root.inputChanged()
                    }

                    KonsoleGeometry {
                        id: geometryInput

                        width: DesignSettings.page.columns.settingsWidth
                        konsoleData: konsoleCase
                        connectorSettings: settings
                        limits: konsoleLimits
                        onDataChanged: root.inputChanged()
                    }

                    KonsoleLoadSettings {
                        id: loadInput

                        width: DesignSettings.page.columns.settingsWidth
                        konsoleData: konsoleCase
                        connectorSettings: settings
                        onDataChanged: root.inputChanged()
                    }
                }
            }

            CustomScrollView {
                id: middleColumn

                width: DesignSettings.page.columns.drawingsWidth + DesignSettings.page.columns.scrollBarSpace
                height: parent.height

                Column {
                    spacing: DesignSettings.page.blocks.spacing

                    KonsoleView {
                        id: view

                        width: DesignSettings.page.columns.drawingsWidth
                        konsoleData: konsoleCase
                        connectorSettings: settings
                        generalSettings: generalInput
                        geometrySettings: geometryInput
                        limits: konsoleLimits
                        results: results.model
                        which: results.which
                    }

                    KonsoleResults {
                        id: results

                        width: DesignSettings.page.columns.drawingsWidth
                        konsoleData: konsoleCase
                        connectorSettings: settings
                        onChanged: {
                            root.showConnector()
                            root.refreshView()
                        }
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
