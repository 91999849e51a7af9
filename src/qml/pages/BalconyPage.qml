import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../components/layout"
import "../components/design"
import "../settings"
import "../js/timer.js" as Timer

// The page of one balcony type: its inputs, drawings, the calculated
// connectors, their sketches and the layout of every connector boundary,
// side by side in five columns. The four balcony pages differ only in the
// values set by their own files; the L-shaped outer corner also in its
// geometry, drawing and report types.
ModelPage {
    id: root

    // The page's title in the page list and the report.
    property string name
    // The L-shaped outer corner instead of a rectangular slab.
    property bool lShape: false
    // The rectangular balcony has one connector boundary: without a clamped
    // interval there and without a column it cannot stand.
    property bool checkSupport: false
    property int balconyType: BalconyType.RECTANGULAR
    // The number of boundaries in the containers: one more than the highest
    // boundary that carries connectors.
    property int numBoundaries: 1
    property var loadedBoundary: [false, true, true, true]
    property var possibleCornerColumns: [false, false, true, true]
    property var possibleBoundaryColumns: [false, true, true, true]
    property var boundaryMap: [3, 2, 1, 0]
    // Lengths in the display unit: length1, width1 and, L-shaped, length2, width2.
    property var initialSize: ({})
    // Per connector boundary its index, the geometry's length it runs along
    // ("boundaryLength") and the values of its interval entry. needCornerGap
    // follows the connector settings' outside ("outside") or its opposite
    // ("inside"); withBlockedCorner follows the connection block's choice.
    property var intervalSetup: []
    property QtObject limits: null

    property bool vaulted: false
    property bool allowBlockedCorner: false
    property bool blockedInsideBuilding: false
    property var boundaryColumnVisibility: [false, false, false, false]
    property var extensions: [false, false, false]
    property var supportedBoundary: [true, false, false, false]
    property var topViewLabels: ["4", "3", "2", "1"]
    property var buttonSequence: [-1, 0]
    property var buttonLabels: []
    property var situationSequence: [0]
    property var situationLabels: []
    property var axisLabels: ["x"]
    property var reactionLabels: []
    property var reactionsActive: [true, false, false, false]
    property var reactionsOrder: [0, 1, 2, 3]
    property bool isLoggia: false
    property var layoutLabels: []
    property var layoutSequence: [0]
    // Per report reaction plot: its label and the side of the reactions view.
    property var reportPlots: []
    // The outer corner keeps its sketches and layout after a failed design.
    property bool layoutAfterFailure: false
    // Line loads and moments of these boundaries (1 to 4) can be typed on the plan.
    property int planLoadCount: 3
    // The boundaries whose intervals differ from the automatic arrangement:
    // a change of the inputs it follows replaces them only when the user
    // agrees, or when they no longer fit their boundary.
    property var handArranged: []
    // While a file is read its intervals replace whatever an input change
    // would arrange.
    property bool reading_: false

    readonly property int geometricBoundaries: lShape ? 6 : 4
    readonly property var geometry: (lShape ? lShapedGeometry : rectangularGeometry).createObject(root, geometryValues_())
    readonly property var connectorIntervalList: intervalsOwner.entries
    readonly property var connectorResultList: resultsOwner.entries
    readonly property alias calculationParameters: calculationParameters
    readonly property alias connectorSettings: connectorSettings
    readonly property alias loads: loads
    readonly property alias supportReactions: supportReactions
    readonly property alias ciContainer: ciContainer
    readonly property alias crContainer: crContainer
    readonly property alias crContainerRVF: crContainerRVF
    readonly property alias femCalculator: femCalculator
    readonly property alias connectorModel: connectorModel
    readonly property alias generalBlock: generalBlock
    readonly property alias connectionBlock: connectionBlock
    readonly property alias geometryBlock: geometryLoader.item
    readonly property alias loadBlock: loadBlock
    readonly property alias calculationBlock: calculationBlock
    readonly property alias sideView: sideView
    readonly property alias topView: topViewLoader.item
    readonly property alias situation: situation
    readonly property alias reactionsView: reactionsView
    readonly property alias connectorList: connectorList
    readonly property alias sketches: sketches
    readonly property alias ribDistances: ribDistances
    readonly property alias boundaryColumns: boundaryColumns
    readonly property bool layoutShown: layoutAfterFailure || !calculationFailed
    readonly property real resultsOpacity: computed ? DesignSettings.page.columns.opacity
                                                    : DesignSettings.page.columns.deactivatedOpacity
    readonly property real layoutOpacity: computed && layoutShown ? DesignSettings.page.columns.opacity
                                                                  : DesignSettings.page.columns.deactivatedOpacity

    function sendEvent_(label) {
        Matomo.sendEvent("Analysis", name, label)
    }

    function hasColumn_() {
        if (geometry.cornerColumns.some(function (column) { return column }))
            return true
        return geometry.boundaryColumns.some(function (columns) { return columns && columns.length > 0 })
    }

    function supported_() {
        if (connectorIntervalList[0].clamped() || hasColumn_())
            return true
        setError_(qsTr("Der Balkon ist nicht ausreichend gelagert"), "")
        errorMessage.open()
        sendEvent_("RV bent but negative moment")
        return false
    }

    function calculate() {
        var start = Timer.current()
        if (checkSupport && !supported_())
            return
        sendEvent_("start")
        if (lShape)
            initializeResultList(connectorIntervalList, connectorResultList)
        femCalculator.apply(calculationParameters, geometry, material, loads, connectorSettings, ciContainer,
                            supportReactions, crContainer, crContainerRVF, connectorList)
        Matomo.sendTiming("Analysis", name, Timer.measure(start))
        if (checkSupport)
            sendEvent_("success")
    }

    function dataObjects_() {
        return [project, calculationParameters, geometry, material, loads, connectorSettings, ciContainer,
                supportReactions, crContainer, crContainerRVF]
    }

    function writeTextFile(fileUrl) {
        exportConnectorIntervals(connectorIntervalList)
        exportConnectorResults(connectorResultList)
        var save = lShape ? textFileIO.saveLShape : textFileIO.saveRectangular
        return save.apply(textFileIO, [fileUrl].concat(dataObjects_()))
    }

    // Results count only when both containers hold them and pass their check:
    // anything else opens as not computed, with no connectors of an earlier project.
    function validResults_() {
        return crContainer.hasResults() && crContainerRVF.hasResults()
                && crContainer.checkResults() && crContainerRVF.checkResults()
    }

    function showLoadedResults_() {
        if (project.computed && validResults_()) {
            computed = true
            femCalculator.applyResults(connectorSettings, connectorList)
            return
        }
        showNoResults_()
    }

    function showNoResults_() {
        computed = false
        connectorList.reset()
        connectorList.clear()
        refreshView()
    }

    // A load that changed an input opens as a file without results does.
    function dropResults() {
        showNoResults_()
        dataChanged()
    }

    function readTextFile(fileUrl, withResults) {
        var load = lShape ? textFileIO.loadLShape : textFileIO.loadRectangular
        reading_ = true
        var loaded = load.apply(textFileIO, [fileUrl, withResults].concat(dataObjects_()))
        reading_ = false
        if (vaulted)
            connectionBlock.updateVaulted()
        if (!loaded)
            return false
        importConnectorIntervals(connectorIntervalList)
        cloneConnectorIntervals(connectorIntervalList)
        initializeResultList(connectorIntervalList, connectorResultList)
        noteHandArrangement_()
        loadBlock.initialise()
        refreshView()
        if (withResults)
            showLoadedResults_()
        return true
    }

    // Directory separators, leading dots and control characters would take
    // the report out of the home folder or make the name unusable.
    function reportName_(projectName) {
        var cleaned = projectName.replace(/[\/\\:\x00-\x1f\x7f]/g, "_").replace(/^[.\s]+/, "")
        return cleaned === "" ? "zeb-protokoll" : cleaned
    }

    function reportPlotImages_() {
        return reportPlots.map(function (plot) {
            return [plot.label, reactionsView.exporter.forces[plot.side].image(),
                    reactionsView.exporter.moments[plot.side].image()]
        })
    }

    function writePDFReport(url) {
        var address = url ? url.toString() : ""
        if (address === "")
            address = StandardPaths.fileUrl(StandardPaths.HomeLocation, reportName_(project.name) + ".pdf")
        connectorList.exportConnectorList(connectorModel)
        var pdf = pdfReport
        pdf.calculationParameters = calculationParameters
        pdf.connectorSettings = connectorSettings
        pdf.geometry = geometry
        pdf.project = project
        pdf.material = material
        pdf.loads = loads
        pdf.connectorModel = connectorModel
        pdf.sideView = sideView.exporter.image()
        pdf.topView = topView.exporter.image()
        pdf.reactionPlots = reportPlotImages_()
        var layouts = ribDistances.images()
        pdf.arrangementsView = layouts
        pdf.boundaryLayoutsView = layouts
        return pdf.print(address)
    }

    function refreshView() {
        topView.plot.requestPaint()
        sideView.plot.requestPaint()
        situation.requestPaint()
        reactionsView.requestPaint()
    }

    // Whether the plan's input of boundary load or moment k is open for editing.
    function planLoadFocus_(k, input) {
        return k <= planLoadCount && topView !== null && topView[input + k].poppedUp
    }

    function updateDoubleSpinBoxes() {
        loadBlock.initialise()
    }

    function updateInputTextValues() {
        topView.initialise()
    }

    // The results no longer hold.
    function outdated_() {
        computed = false
        dataChanged()
    }

    // Any edit invalidates the results.
    function edited_() {
        inputEdited()
        outdated_()
    }

    // Also empties the connector list.
    function automaticIntervals_() {
        automaticConnectorIntervals(connectorIntervalList, connectorSettings, connectorList)
        initializeResultList(connectorIntervalList, connectorResultList)
        handArranged = []
    }

    // The boundaries that carry their own intervals, not a copy of another's.
    function arrangedEntries_() {
        return connectorIntervalList.filter(function(entry) { return entry.active && entry.other < 0 })
    }

    function noteHandArrangement_() {
        handArranged = arrangedEntries_().filter(function(entry) {
            return !arrangementCheck.isAutomatic(entry, connectorSettings)
        }).map(function(entry) { return entry.boundaryID })
    }

    function boundaryLabel_(b) {
        var p = situationSequence.indexOf(b)
        return p < 0 ? "" : situationLabels[p]
    }

    function handArrangedLabels_() {
        return handArranged.map(boundaryLabel_).join(", ")
    }

    function intervalLengthsText_(entry) {
        var lengths = []
        for (var i = 0; i < entry.count; ++i)
            lengths.push(entry.lengthOf(i))
        return lengths.join(" + ")
    }

    // A file's intervals that do not fill their boundary, as the page now
    // holds it, become that boundary's automatic arrangement; the load's
    // message lists each with the file's and the new lengths.
    function settleLoadedIntervals_() {
        var replaced = arrangedEntries_().filter(function(entry) {
            return Math.abs(entry.totalLength() - entry.boundaryLength) > 1e-6
        })
        if (replaced.length === 0)
            return
        replaced.forEach(function(entry) {
            var before = intervalLengthsText_(entry)
            entry.automatic(connectorSettings)
            LoadAdjustments.note({ name: qsTr("Abschnitte am %1").arg(boundaryLabel_(entry.boundaryID)), prefix: "",
                                   suffix: Units.length.name, parent: root },
                                 before, intervalLengthsText_(entry))
        })
        cloneConnectorIntervals(connectorIntervalList)
        connectorList.clear()
        initializeResultList(connectorIntervalList, connectorResultList)
        noteHandArrangement_()
        outdated_()
        situation.requestPaint()
        topView.plot.requestPaint()
    }

    function arrangementsReplaced_() {
        automaticIntervals_()
        situation.requestPaint()
        topView.plot.requestPaint()
    }

    // The boundaries the user arranged keep their intervals; every other one
    // is arranged anew, so that its intervals fill it as it now is.
    function handArrangementKept_() {
        arrangedEntries_().forEach(function(entry) {
            if (handArranged.indexOf(entry.boundaryID) < 0)
                entry.automatic(connectorSettings)
        })
        cloneConnectorIntervals(connectorIntervalList)
        connectorList.clear()
        initializeResultList(connectorIntervalList, connectorResultList)
        situation.requestPaint()
        topView.plot.requestPaint()
    }

    // An input that the automatic arrangement follows changed.
    function connectorsChanged_() {
        if (reading_ || arrangementDialog.visible)
            return
        if (handArranged.length === 0) {
            arrangementsReplaced_()
            return
        }
        var fitting = handArranged.every(function(b) {
            return arrangementCheck.fits(connectorIntervalList[b], connectorSettings)
        })
        if (fitting) {
            arrangementDialog.askToKeep(handArrangedLabels_())
            return
        }
        var labels = handArrangedLabels_()
        arrangementsReplaced_()
        arrangementDialog.tellReplaced(labels)
    }

    function geometryPlotsChanged_() {
        topView.plot.requestPaint()
        sideView.plot.requestPaint()
        situation.requestPaint()
    }

    function setupOf_(index) {
        for (var i = 0; i < intervalSetup.length; ++i) {
            if (intervalSetup[i].index === index)
                return intervalSetup[i]
        }
        return null
    }

    function intervalValues_(index) {
        var setup = setupOf_(index)
        if (!setup)
            return { boundaryID: index, defaultRibHeight: Qt.binding(function () { return connectorSettings.profileDist }) }
        var values = {
            boundaryID: index,
            active: true,
            connectorIntervalsContainer: ciContainer,
            defaultRibHeight: Qt.binding(function () { return connectorSettings.profileDist }),
            maxRibHeight: Qt.binding(function () { return connectorSettings.height - limits.sumMinConcreteCover }),
            boundaryLength: Qt.binding(function () { return geometry[setup.boundaryLength] }),
            needCornerGap: Qt.binding(function () {
                return setup.needCornerGap === "outside" ? connectorSettings.outside
                                                         : setup.needCornerGap === "inside" && !connectorSettings.outside
            })
        }
        if (setup.withBlockedCorner)
            values.blockedCorner = Qt.binding(function () { return connectionBlock.blockedCorner })
        for (var key in setup.values)
            values[key] = setup.values[key]
        return values
    }

    function intervalsEdited_() {
        connectorList.clear()
        cloneConnectorIntervals(connectorIntervalList)
        initializeResultList(connectorIntervalList, connectorResultList)
        noteHandArrangement_()
        edited_()
    }

    // The slab of a new page: the page's size and columns, the common thicknesses and overhangs.
    function geometryValues_() {
        var values = {
            balconyType: balconyType,
            thicknessIn: Initial.thickness,
            thicknessOut: Initial.thickness,
            thicknessPlate: Initial.thickness,
            suppWidth: Initial.supportWidth,
            connType: "PP",
            connUpDown: 0,
            levelChange: 0,
            extLeft: Initial.extension,
            extRight: Initial.extension,
            extTop: Initial.extension,
            extBottom: Initial.extension,
            boundaryMap: boundaryMap,
            possibleCornerColumns: possibleCornerColumns,
            possibleBoundaryColumns: possibleBoundaryColumns,
            cornerColumns: possibleCornerColumns.map(function () { return false }),
            boundaryColumns: possibleBoundaryColumns.map(function () { return [] })
        }
        for (var key in initialSize)
            values[key] = initialSize[key]
        return values
    }

    function setUpLoads_() {
        loads.numBoundaries = geometricBoundaries
        loads.loadedBoundary = loadedBoundary
        loads.deadWeight = Initial.load.weight
        loads.coverWeight = Initial.load.cover
        loads.liveLoad = Initial.load.live
        loadBlock.initialise()
    }

    // A column's scroll view: its content, the margins and the scroll bar beside it.
    function columnWidth_(contentWidth) {
        return contentWidth + 2 * DesignSettings.page.columns.margin + DesignSettings.page.columns.scrollBarSpace
    }

    fileExtension: SettingsCustomer.fileExtension
    // ModelPage's function report prints through it.
    pdfReport: (lShape ? lShapedReport : balconyReport).createObject(root)
    content: pageContent
    columnWidths: [settingsColumn.width, drawingsColumn.width, resultsColumn.width,
                   layoutShown ? sketchesColumn.width : 0, layoutShown ? layoutColumn.width : 0]

    Component.onCompleted: {
        project.type = basename
        project.typeName = name
        automaticIntervals_()
        situation.requestPaint()
        reactionsView.requestPaint()
        setUpLoads_()
        connectionBlock.adaptToHeight(connectionBlock.hmin())
    }

    CalculationParameters {
        id: calculationParameters
    }

    Component {
        id: balconyReport
        BalconyReport {}
    }

    Component {
        id: lShapedReport
        LShapedReport {}
    }

    Binding {
        target: root.pdfReport
        property: "sideViewWidth"
        value: sideView.exporter.width * 0.5
    }

    Binding {
        target: root.pdfReport
        property: "topViewWidth"
        value: root.topView ? root.topView.exporter.width * 0.5 : 0
    }

    Binding {
        target: root.pdfReport
        property: "arrangementsWidth"
        value: DrawingSettings.plot.arrangement.width * 0.5
    }

    Binding {
        target: root.pdfReport
        property: "boundaryLayoutsWidth"
        value: DrawingSettings.plot.arrangement.width * 0.5
    }

    Binding {
        target: root.pdfReport
        property: "showViews"
        value: AppSettings.report.views
    }

    Binding {
        target: root.pdfReport
        property: "showReactions"
        value: AppSettings.report.reactions
    }

    Binding {
        target: root.pdfReport
        property: "showArrangements"
        value: AppSettings.report.arrangements
    }

    Binding {
        target: root.pdfReport
        property: "showSketches"
        value: AppSettings.report.sketches
    }

    Binding {
        target: root.pdfReport
        property: "showBoundaryLayout"
        value: AppSettings.report.boundaryLayout
    }

    ConnectorListModel {
        id: connectorModel
    }

    ArrangementCheck {
        id: arrangementCheck
    }

    Connections {
        target: LoadAdjustments

        function onSettling() {
            if (LoadAdjustments.notesFor(root))
                root.settleLoadedIntervals_()
        }
    }

    // Asks whether intervals arranged by hand stay, or says that they were
    // replaced because they no longer fit.
    MessageDialog {
        id: arrangementDialog
        objectName: "arrangementDialog"

        property bool question: false

        function askToKeep(labels) {
            question = true
            text = qsTr("Die Korbeinteilung von %1 wurde von Hand bearbeitet und passt weiterhin zum Rand.")
                   .arg(labels)
            informativeText = qsTr("Soll sie beibehalten werden? Sonst ersetzt sie die automatische Korbeinteilung.")
            icon = StandardIcon.Question
            standardButtons = StandardButton.Yes | StandardButton.No
            open()
        }

        function tellReplaced(labels) {
            question = false
            text = qsTr("Die von Hand bearbeitete Korbeinteilung von %1 passt nicht mehr zum Rand; die automatische Korbeinteilung hat sie ersetzt.")
                   .arg(labels)
            informativeText = ""
            icon = StandardIcon.Information
            standardButtons = StandardButton.Ok
            open()
        }

        // A button may send a second signal as the box closes: the first
        // answers. Closed without an answer, nothing of the user's is dropped.
        function answer_(keep) {
            if (!question)
                return
            question = false
            if (keep)
                root.handArrangementKept_()
            else
                root.arrangementsReplaced_()
        }

        title: qsTr("Korbeinteilung")
        onYes: answer_(true)
        onNo: answer_(false)
        onRejected: answer_(true)
    }

    Component {
        id: rectangularGeometry
        RectangularGeometry {}
    }

    Component {
        id: lShapedGeometry
        LShapedGeometry {}
    }

    ConnectorSettings {
        id: connectorSettings

        fireProtection: false
        outside: true
        simplySupported: false
        thickness: 80
        height: root.geometry.connUpDown === 0
                ? Math.min(root.geometry.thicknessIn, root.geometry.thicknessPlate)
                : root.geometry.thicknessIn
    }

    Binding {
        target: root.limits
        property: "connOutside"
        value: connectorSettings.outside
    }

    Binding {
        target: root.limits
        property: "fireProtection"
        value: connectorSettings.fireProtection
    }

    Binding {
        target: root.limits
        property: "insulationThick"
        value: connectorSettings.thickness
    }

    BalconyLoad {
        id: loads
    }

    SupportReactions {
        id: supportReactions

        numBoundaries: root.numBoundaries
    }

    ConnectorIntervalsContainer {
        id: ciContainer

        numBoundaries: root.numBoundaries
    }

    ConnectorResultsContainer {
        id: crContainer

        numBoundaries: root.numBoundaries
    }

    ConnectorResultsContainer {
        id: crContainerRVF

        numBoundaries: root.numBoundaries
        isRVF: true
    }

    // One interval entry per geometric boundary; those that carry connectors
    // are set up from intervalSetup, the others stay inactive.
    QtObject {
        id: intervalsOwner

        readonly property var entries: {
            var list = []
            for (var i = 0; i < root.geometricBoundaries; ++i)
                list.push(intervalComponent.createObject(intervalsOwner, root.intervalValues_(i)))
            return list
        }
    }

    Component {
        id: intervalComponent
        ConnectorIntervals {}
    }

    QtObject {
        id: resultsOwner

        readonly property var entries: {
            var list = []
            for (var i = 0; i < root.geometricBoundaries; ++i) {
                var values = root.setupOf_(i) ? {
                    boundaryID: i,
                    settings: connectorSettings,
                    connectorResultsContainer: crContainer,
                    connectorResultsContainerRVF: crContainerRVF,
                    geometry: root.geometry,
                    active: true
                } : {}
                list.push(resultComponent.createObject(resultsOwner, values))
            }
            return list
        }
    }

    Component {
        id: resultComponent
        ConnectorResults {}
    }

    BalconyCalculator {
        id: femCalculator

        connectorIntervalList: root.connectorIntervalList
        connectorResultList: root.connectorResultList
        errorMessage: root.errorMessage
        callee: root
        numBoundaries: root.geometricBoundaries
        geometry: root.geometry
        connectorSettings: root.connectorSettings
    }

    BoundaryColumns {
        id: boundaryColumns

        parent: root
        geometry: root.geometry
        onDataChanged: root.edited_()
        onRefreshPlots: root.topView.plot.requestPaint()
    }

    PageContent {
        id: pageContent

        Row {
            objectName: "columns"
            height: pageContent.height
            spacing: DesignSettings.page.columns.spacing

            CustomScrollView {
                id: settingsColumn
                objectName: "settingsColumn"

                width: root.columnWidth_(DesignSettings.page.columns.settingsWidth)
                height: parent.height

                Column {
                    width: DesignSettings.page.columns.settingsWidth
                    spacing: DesignSettings.page.columns.spacing

                    GeneralDataInput {
                        id: generalBlock

                        width: parent.width
                        project: root.project
                        material: root.material
                        connectorSettings: root.connectorSettings
                        insulationThicknessChoice.otherFocus: sideView.connectorThicknessChoice.poppedUp
                        onDataChanged: root.edited_()
                        onRefreshPlots: {
                            root.topView.plot.requestPaint()
                            sideView.plot.requestPaint()
                        }
                        onRefreshConnectors: root.connectorsChanged_()
                    }

                    BalconyConnection {
                        id: connectionBlock

                        width: parent.width
                        connectorSettings: root.connectorSettings
                        geometry: root.geometry
                        vaulted: root.vaulted
                        allowBlockedCorner: root.allowBlockedCorner
                        blockedInsideBuilding: root.blockedInsideBuilding
                        thickOutChoice.otherFocus: sideView.thickOutInput.poppedUp
                        thickInChoice.otherFocus: sideView.thickInInput.poppedUp
                        thickPlateChoice.otherFocus: sideView.thickPlateInput.poppedUp
                        levelChangeDistChoice.otherFocus: sideView.levelChangeInput.poppedUp
                        supportWidthChoice.otherFocus: sideView.supportWidthInput.poppedUp
                        onDataChanged: root.edited_()
                        onRefreshPlots: {
                            root.topView.plot.requestPaint()
                            sideView.plot.requestPaint()
                            situation.requestPaint()
                        }
                        onRefreshConnectors: root.connectorsChanged_()
                    }

                    Loader {
                        id: geometryLoader

                        width: parent.width
                        sourceComponent: root.lShape ? lShapedGeometryBlock : rectangularGeometryBlock
                    }

                    BalconyLoadSettings {
                        id: loadBlock

                        width: parent.width
                        loads: root.loads
                        boundaryMap: root.geometry.boundaryMap
                        coverWeightChoice.otherFocus: sideView.coverWeightInput.poppedUp
                        liveLoadChoice.otherFocus: sideView.liveLoadInput.poppedUp
                        boundaryLoadChoice1.otherFocus: root.planLoadFocus_(1, "boundaryLoadInput")
                        boundaryLoadChoice2.otherFocus: root.planLoadFocus_(2, "boundaryLoadInput")
                        boundaryLoadChoice3.otherFocus: root.planLoadFocus_(3, "boundaryLoadInput")
                        boundaryLoadChoice4.otherFocus: root.planLoadFocus_(4, "boundaryLoadInput")
                        boundaryMomentChoice1.otherFocus: root.planLoadFocus_(1, "boundaryMomentInput")
                        boundaryMomentChoice2.otherFocus: root.planLoadFocus_(2, "boundaryMomentInput")
                        boundaryMomentChoice3.otherFocus: root.planLoadFocus_(3, "boundaryMomentInput")
                        boundaryMomentChoice4.otherFocus: root.planLoadFocus_(4, "boundaryMomentInput")
                        onDataChanged: {
                            root.updateInputTextValues()
                            root.edited_()
                        }
                        onRefreshPlots: {
                            root.topView.plot.requestPaint()
                            sideView.plot.requestPaint()
                        }
                    }

                    BalconyCalculationSettings {
                        id: calculationBlock

                        width: parent.width
                        calculationParameters: root.calculationParameters
                        onDataChanged: root.edited_()
                        onDefaultsChanged: root.outdated_()
                    }
                }
            }

            CustomScrollView {
                id: drawingsColumn
                objectName: "drawingsColumn"

                width: root.columnWidth_(DesignSettings.page.columns.drawingsWidth)
                height: parent.height

                Column {
                    width: DesignSettings.page.columns.drawingsWidth
                    spacing: DesignSettings.page.columns.spacing

                    BalconySideView {
                        id: sideView

                        width: parent.width
                        height: 400
                        geometry: root.geometry
                        loads: root.loads
                        connectorSettings: root.connectorSettings
                        generalBlock: root.generalBlock
                        connectionBlock: root.connectionBlock
                        geometryBlock: root.geometryBlock
                        loadBlock: root.loadBlock
                        vaulted: connectionBlock.vaulted
                        onDataChanged: root.edited_()
                        onRefreshPlots: {
                            root.topView.plot.requestPaint()
                            situation.requestPaint()
                        }
                    }

                    Loader {
                        id: topViewLoader

                        width: parent.width
                        height: root.lShape ? 550 : 350
                        sourceComponent: root.lShape ? lShapedTopView : rectangularTopView
                    }

                    ConnectorSituation {
                        id: situation

                        width: parent.width
                        geometry: root.geometry
                        connectorSettings: root.connectorSettings
                        connectorIntervals: root.connectorIntervalList
                        buttonSequence: root.buttonSequence
                        buttonLabels: root.buttonLabels
                        boundarySequence: root.situationSequence
                        boundaryLabels: root.situationLabels
                        axisLabels: root.axisLabels
                        popupParent: root
                        onDataChanged: root.intervalsEdited_()
                        onRefreshPlots: root.topView.plot.requestPaint()
                    }
                }
            }

            CustomScrollView {
                id: resultsColumn
                objectName: "resultsColumn"

                width: root.columnWidth_(DesignSettings.page.columns.resultsWidth)
                height: parent.height
                opacity: root.resultsOpacity

                Column {
                    width: DesignSettings.page.columns.resultsWidth
                    spacing: DesignSettings.page.columns.spacing

                    SupportReactionsView {
                        id: reactionsView

                        width: parent.width
                        computed: root.computed
                        geometry: root.geometry
                        supportReactions: root.supportReactions
                        connectorIntervalList: root.connectorIntervalList
                        connectorResultList: root.connectorResultList
                        boundaryLabels: root.reactionLabels
                        active: root.reactionsActive
                        order: root.reactionsOrder
                    }

                    ConnectorList {
                        id: connectorList

                        width: parent.width
                        connectorIntervalList: root.connectorIntervalList
                        connectorResultList: root.connectorResultList
                        connectorSettings: root.connectorSettings
                        geometry: root.geometry
                        computed: root.computed
                        isLoggia: root.isLoggia
                        onRefreshPlots: reactionsView.requestPaint()
                    }
                }
            }

            CustomScrollView {
                id: sketchesColumn
                objectName: "sketchesColumn"

                width: root.columnWidth_(DesignSettings.page.columns.sketchesWidth)
                height: parent.height
                visible: root.layoutShown
                opacity: root.layoutOpacity

                SketchesView {
                    id: sketches

                    width: DesignSettings.page.columns.sketchesWidth
                    connectorList: root.connectorList
                }
            }

            CustomScrollView {
                id: layoutColumn
                objectName: "layoutColumn"

                width: root.columnWidth_(DesignSettings.page.columns.layoutDrawingWidth)
                height: parent.height
                visible: root.layoutShown
                opacity: root.layoutOpacity

                RibDistancesView {
                    id: ribDistances

                    width: DesignSettings.page.columns.layoutDrawingWidth
                    connectorList: root.connectorList
                    connectorIntervals: root.connectorIntervalList
                    boundaryHeight: root.geometry.thicknessIn
                    boundaryLabels: root.layoutLabels
                    boundarySequence: root.layoutSequence
                }
            }
        }
    }

    Component {
        id: rectangularGeometryBlock

        RectangularBalconyGeometry {
            geometry: root.geometry
            boundaryColumns: root.boundaryColumns
            boundaryColumnVisibility: root.boundaryColumnVisibility
            limits: root.limits
            connectorSettings: root.connectorSettings
            extensions: root.extensions
            lengthChoice.otherFocus: root.topView.lengthInput.poppedUp
            widthChoice.otherFocus: root.topView.widthInput.poppedUp
            extLeftChoice.otherFocus: root.topView.extLeftInput.poppedUp
            extRightChoice.otherFocus: root.topView.extRightInput.poppedUp
            extTopChoice.otherFocus: root.topView.extTopInput.poppedUp
            onDataChanged: root.edited_()
            onRefreshPlots: root.geometryPlotsChanged_()
            onRefreshConnectors: root.connectorsChanged_()
        }
    }

    Component {
        id: lShapedGeometryBlock

        LShapedBalconyGeometry {
            geometry: root.geometry
            boundaryColumns: root.boundaryColumns
            boundaryColumnVisibility: root.boundaryColumnVisibility
            limits: root.limits
            connectorSettings: root.connectorSettings
            length1Choice.otherFocus: root.topView.length1Input.poppedUp
            length2Choice.otherFocus: root.topView.length2Input.poppedUp
            width1Choice.otherFocus: root.topView.width1Input.poppedUp
            width2Choice.otherFocus: root.topView.width2Input.poppedUp
            extRightChoice.otherFocus: root.topView.extRightInput.poppedUp
            extBottomChoice.otherFocus: root.topView.extBottomInput.poppedUp
            onDataChanged: root.edited_()
            onRefreshPlots: root.geometryPlotsChanged_()
            onRefreshConnectors: root.connectorsChanged_()
        }
    }

    Component {
        id: rectangularTopView

        RectangularBalconyTopView {
            drawing.supportedBoundary: root.supportedBoundary
            geometry: root.geometry
            loads: root.loads
            connectorSettings: root.connectorSettings
            connectorIntervalList: root.connectorIntervalList
            computed: root.computed
            geometrySettings: root.geometryBlock
            loadSettings: loadBlock
            boundaryColumns: root.boundaryColumns
            boundaryLabels: root.topViewLabels
            limits: root.limits
            onDataChanged: {
                root.updateDoubleSpinBoxes()
                root.edited_()
            }
            onRefreshPlots: {
                sideView.plot.requestPaint()
                situation.requestPaint()
            }
        }
    }

    Component {
        id: lShapedTopView

        LShapedBalconyTopView {
            drawing.supportedBoundary: root.supportedBoundary
            geometry: root.geometry
            loads: root.loads
            connectorSettings: root.connectorSettings
            connectorIntervalList: root.connectorIntervalList
            computed: root.computed
            geometrySettings: root.geometryBlock
            loadSettings: loadBlock
            boundaryColumns: root.boundaryColumns
            boundaryLabels: root.topViewLabels
            limits: root.limits
            onDataChanged: {
                root.updateDoubleSpinBoxes()
                root.edited_()
            }
            onRefreshPlots: {
                sideView.plot.requestPaint()
                situation.requestPaint()
            }
        }
    }
}
