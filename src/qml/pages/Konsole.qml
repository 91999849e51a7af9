import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../components/limits"
import "../settings"

// The bracket page ("Schnittkrafteingabe 3D"): a calculation lists every
// configuration of one or two elements that carries the loads; any input
// change empties the list.
CasePage {
    id: root

    property KonsoleData konsoleData: KonsoleData {
        width: Initial.konsole.width
        height: Initial.konsole.height
        computed: root.computed
        debug: AppSettings.report.debug
        debugFile: AppSettings.report.debugFile
        connectorSettings: root.connectorSettings
        model: caseResults.model
        material: root.material
    }
    property KonsoleReport konsoleReport: KonsoleReport {
        sideViewWidth: 300
    }
    property KonsoleLimits limits: KonsoleLimits {
        fireProtection: root.connectorSettings.fireProtection
        profileDist: root.connectorSettings.profileDist
    }
    readonly property alias connectionBlock: connectionInput
    readonly property alias geometryBlock: geometryInput

    function failureOf(status) {
        if (status === 0)
            return "nothing"
        if (results.model.count === 0)
            return { message: qsTr("Es konnte kein Korb für diese Belastung gefunden werden."), event: "no RV found" }
        return null
    }

    function showCalculated() {
        results.initialise()
        showConnector()
    }

    // A file saved computed opens computed, with its rows and its chosen row;
    // inputs read without results leave nothing computed.
    function showLoadedResults(withResults) {
        if (!withResults) {
            computed = false
            clearResults()
            return
        }
        var stored = konsoleData.computed
        results.update()
        computed = stored && results.model.count > 0
        if (computed)
            showConnector()
    }

    function chosenConnector() {
        return results.exportConnector()
    }

    function clearResults() {
        results.model.clear()
    }

    function showConnector() {
        sketchBlock.connector = results.exportConnector()
    }

    name: qsTr("Schnittkrafteingabe 3D")
    basename: "konsole"
    fileExtension: ".console" + SettingsCustomer.fileExtension
    anchors.fill: parent
    connectorSettings.height: konsoleData.width
    caseData: konsoleData
    caseReport: konsoleReport
    loadBlock: loadInput
    viewBlock: view
    results: caseResults
    inputColumnWidth: DesignSettings.page.columns.settingsWidth + DesignSettings.page.columns.scrollBarSpace
    inputWidth: DesignSettings.page.columns.settingsWidth
    drawingsColumnWidth: DesignSettings.page.columns.drawingsWidth + DesignSettings.page.columns.scrollBarSpace
    drawingsWidth: DesignSettings.page.columns.drawingsWidth
    sketchColumnWidth: DesignSettings.page.columns.sketchesWidth + DesignSettings.page.columns.scrollBarSpace
    sketchWidth: DesignSettings.page.columns.sketchesWidth

    inputBlocks: [
        KonsoleConnection {
            id: connectionInput

            width: root.inputWidth
            konsoleData: root.konsoleData
            connectorSettings: root.connectorSettings
            onDataChanged: root.inputChanged()
        },
        KonsoleGeometry {
            id: geometryInput

            width: root.inputWidth
            konsoleData: root.konsoleData
            connectorSettings: root.connectorSettings
            limits: root.limits
            onFocusMoved: root.twins.boxMoved(key, focused)
            onDataChanged: root.inputChanged()
        },
        KonsoleLoadSettings {
            id: loadInput

            width: root.inputWidth
            konsoleData: root.konsoleData
            connectorSettings: root.connectorSettings
            onDataChanged: root.inputChanged()
        }
    ]

    drawingBlocks: [
        KonsoleView {
            id: view

            width: root.drawingsWidth
            konsoleData: root.konsoleData
            connectorSettings: root.connectorSettings
            twinFocus: root.twins.box
            onDataChanged: root.inputChanged()
            limits: root.limits
            results: caseResults.model
            which: caseResults.which
        },
        KonsoleResults {
            id: caseResults

            width: root.drawingsWidth
            konsoleData: root.konsoleData
            connectorSettings: root.connectorSettings
            onChanged: root.showConnector()
        }
    ]
}
