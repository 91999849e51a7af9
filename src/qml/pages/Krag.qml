import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../data"
import "../settings"

// The line-load page ("Schnittkrafteingabe"): a connection loaded by a line
// shear force and moment, sized directly from them.
CasePage {
    id: root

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
    }
    readonly property alias geometry: geometry
    readonly property alias connection: connection
    readonly property alias loads: loads
    readonly property alias view: view
    readonly property alias results: results
    readonly property Item sketch: sketchBlock

    // Whether a load of the mode in use is not zero.
    function hasLoad_() {
        var kinds = kragData.useDesignLoads ? ["design"] : ["dead", "live"]
        return kinds.some(function(kind) {
            return ["force", "moment"].some(function(quantity) { return kragData.load(kind, quantity, 0) !== 0 })
        })
    }

    function failureOf(status) {
        if (status === -1)
            return { message: qsTr("%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.")
                              .arg(Ravelo.zezudero), event: "RV bent but negative moment" }
        if (status === 0 && !hasLoad_())
            return "nothing"
        if (status <= 0)
            return { message: qsTr("Es konnten für diese Belastung keine %1 gefunden werden.").arg(Ravelo.zezudero),
                     event: "no RV found" }
        return null
    }

    function showCalculated() {
        results.initialise()
        sketchBlock.connector = results.exportConnector()
    }

    // A file saved computed opens computed, with its rows and its chosen row.
    function showLoadedResults(withResults) {
        computed = withResults && kragData.computed
        if (!withResults)
            return
        results.update()
        if (computed)
            sketchBlock.connector = results.exportConnector()
    }

    function chosenConnector() {
        return results.exportConnector()
    }

    name: qsTr("Schnittkrafteingabe")
    basename: "krag"
    fileExtension: ".cantilever" + SettingsCustomer.fileExtension
    connectorSettings.profileDist: 110
    connectorSettings.height: 160
    caseData: kragData
    caseReport: kragReport
    loadBlock: loads
    viewBlock: view
    resultsBlock: results

    inputBlocks: [
        KragGeometry {
            id: geometry

            width: root.inputWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            profileDistChoice: connection.profileDistChoice
            onDataChanged: root.inputChanged()
        },
        KragConnection {
            id: connection

            width: root.inputWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            onDataChanged: root.inputChanged()
        },
        KragLoadSettings {
            id: loads

            width: root.inputWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            onDataChanged: root.inputChanged()
        }
    ]

    drawingBlocks: [
        KragView {
            id: view

            width: root.drawingsWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            geometryBlock: geometry
        },
        KragResults {
            id: results

            width: root.drawingsWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            computed: root.computed
        },
        // The sketch shows the connector the user chose.
        Connections {
            target: results.connectorChoice

            function onActivated() {
                root.sketchBlock.connector = results.exportConnector()
            }
        }
    ]
}
