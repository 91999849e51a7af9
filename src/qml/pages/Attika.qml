import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../settings"

// The parapet page ("Attika"): a calculation gives the admissible axis
// distance of the elements, which must at least be the element length.
CasePage {
    id: root

    readonly property string tooSmall: qsTr("Für diese Belastung ist der ermittelte Achsabstand zu klein.")
    property AttikaReport attikaReport: AttikaReport {
        sideViewWidth: 450
    }
    property AttikaData attikaData: AttikaData {
        plateThickness: Initial.attika.plateThickness
        attikaThickness: Initial.attika.attikaThickness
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
            loadInput.initialise()
        }
    }
    readonly property alias connectionBlock: connection

    function showRow() {
        var connector = connection.model.get(0)
        results.connector = connector
        sketchBlock.connector = connector
        view.connector = connector
    }

    function minimumDistance() {
        var transverse = attikaData.connectorType.split("_")[0] === attikaData.transverseBase
        var fire = connectorSettings.fireProtection && !transverse
        return attikaData.connectorLength + (fire ? Constants.fireProtectionRibType.delta : 0)
    }

    function failureOf(axisDist) {
        if (Math.abs(axisDist) < 1e-5)
            return "nothing"
        if (axisDist < minimumDistance())
            return { message: tooSmall, event: "axis distance to small" }
        return null
    }

    function showCalculated(axisDist) {
        results.axisDist = axisDist
        showRow()
        results.update()
    }

    // A file is no input change: the result it holds stays computed.
    function showLoadedResults(withResults) {
        var stored = withResults && attikaData.computed
        if (stored)
            showRow()
        computed = stored
        results.update()
    }

    function chosenConnector() {
        return results.connector
    }

    name: qsTr("Attika")
    basename: "attika"
    fileExtension: ".attic" + SettingsCustomer.fileExtension
    connectorSettings.profileDist: Initial.attika.ribHeight
    caseData: attikaData
    caseReport: attikaReport
    loadBlock: loadInput
    viewBlock: view
    results: caseResults
    inputWidth: DesignSettings.page.columns.width - 30
    blockSpacing: DesignSettings.page.columns.spacing
    drawingsColumnWidth: DesignSettings.page.columns.drawingsWidth + 30
    drawingsWidth: DesignSettings.page.columns.drawingsWidth
    sketchColumnWidth: DesignSettings.page.columns.sketchesWidth + DesignSettings.page.columns.scrollBarSpace
    sketchWidth: DesignSettings.page.columns.sketchesWidth

    inputBlocks: [
        AttikaConnection {
            id: connection

            width: root.inputWidth
            attikaData: root.attikaData
            connectorSettings: root.connectorSettings
            onFocusMoved: root.twins.boxMoved(key, focused)
            onDataChanged: root.inputChanged()
        },
        AttikaLoadSettings {
            id: loadInput

            width: root.inputWidth
            attikaData: root.attikaData
            onDataChanged: root.inputChanged()
        }
    ]

    drawingBlocks: [
        AttikaView {
            id: view

            width: root.drawingsWidth
            attikaData: root.attikaData
            connectorSettings: root.connectorSettings
            attikaMinimum: connection.attikaMinimum
            plateMinimum: connection.plateMinimum
            axisDistance: caseResults.axisDist
            twinFocus: root.twins.box
            computed: root.computed
            onTyped: connection.take(key, value)
        },
        AttikaResults {
            id: caseResults

            width: root.drawingsWidth
            attikaData: root.attikaData
            connectorSettings: root.connectorSettings
            computed: root.computed
        }
    ]
}
