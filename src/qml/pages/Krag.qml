import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../data"
import "../settings"
import "../js/numeric.js" as Numeric
import "../js/string.js" as StringLib

// The line-load page ("Schnittkrafteingabe"): a connection loaded by a line
// shear force and moment, sized directly from them.
CasePage {
    id: root

    property KragData kragData: KragData {
        plateThickness: root.connectorSettings.height
        width: Initial.krag.width
        length: Initial.krag.length
        bent: false
        computed: root.computed
        debug: AppSettings.report.debug
        debugFile: AppSettings.report.debugFile
        model: caseResults.model
        connectorSettings: root.connectorSettings
        material: root.material
    }
    property KragReport kragReport: KragReport {
        sideViewWidth: 400
    }
    readonly property alias connectionBlock: connectionInput
    readonly property alias geometryBlock: geometryInput

    // Whether a load of the mode in use is not zero.
    function hasLoad_() {
        var kinds = kragData.useDesignLoads ? ["design"] : ["dead", "live"]
        return kinds.some(function(kind) {
            return ["force", "moment"].some(function(quantity) { return kragData.load(kind, quantity, 0) !== 0 })
        })
    }

    // The design situation whose moment turned negative where another one
    // gives a positive moment.
    function reversal_() {
        if (kragData.reversal === KragData.NoReversal)
            return ""
        var moment = "M_Ed = " + Numeric.displayText(kragData.negativeMoment, 2,
                                                     Numeric.interfaceLocale(AppSettings.language.name))
                + "\u00a0" + Units.lineMoment.name
        var sentence = kragData.reversal === KragData.ReversedWithLiveLoad
                ? qsTr("Mit der Nutzlast kehrt sich das Moment um: %1.")
                : qsTr("Ohne Nutzlast kehrt sich das Moment um: %1.")
        return " " + sentence.arg(moment)
    }

    function failureOf(status) {
        if (status === -1)
            return { message: StringLib.capitalised(qsTr("%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.")
                                                    .arg(Ravelo.zezudero)) + reversal_(),
                     event: "RV bent but negative moment" }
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
    connectorSettings.profileDist: Initial.krag.ribHeight
    connectorSettings.height: Initial.krag.plateThickness
    caseData: kragData
    caseReport: kragReport
    loadBlock: loadInput
    viewBlock: view
    results: caseResults

    inputBlocks: [
        KragGeometry {
            id: geometryInput

            width: root.inputWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            onRibHeightToFit: connectionInput.adaptToHeight(height)
            onFocusMoved: root.twins.boxMoved(key, focused)
            onDataChanged: root.inputChanged()
        },
        KragConnection {
            id: connectionInput

            width: root.inputWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            onDataChanged: root.inputChanged()
        },
        KragLoadSettings {
            id: loadInput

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
            lengthVisible: geometryInput.lengthVisible
            twinFocus: root.twins.box
        },
        KragResults {
            id: caseResults

            width: root.drawingsWidth
            kragData: root.kragData
            connectorSettings: root.connectorSettings
            computed: root.computed
        },
        // The sketch shows the connector the user chose.
        Connections {
            target: caseResults.connectorChoice

            function onActivated() {
                root.sketchBlock.connector = caseResults.exportConnector()
            }
        }
    ]
}
