import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../blocks"
import "../components/design"
import "../settings"
import "../js/loader.js" as Loading

// What a balcony page is made of: the values its own file sets, the data
// objects built from them, the interval and result entries of every boundary
// and the helpers over their lists, the calculator, the report and its
// bindings, and the five panes. What the page does with them lies in
// BalconyPage.qml, the calculator's calls and answers among them; the panes
// in BalconyPanes.qml.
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
    // One record per geometric boundary, in the geometry's order: record b
    // describes boundary b of the slab, of the loads and of the interval list.
    // Which boundaries carry connectors, and so are drawn as held by the
    // building, the geometry says for the page's balcony type.
    //   number       the boundary's number on the plan and in the texts ("Rand 4")
    //   loaded       line loads and moments may act on it
    //   cornerColumn a column may stand at corner b
    //   columns      columns may stand along it; its column button shows
    //   reactions    the results show its support reactions
    property var boundaries: []
    // The page's own starting geometry in the display unit, from Initial:
    // length1, width1 and, L-shaped, length2, width2; any other value given
    // here (a thickness) replaces the one all balcony pages start with.
    property var initialSize: ({})
    // Per boundary that carries connectors its index, the geometry's length
    // it runs along ("boundaryLength") and the values of its interval entry.
    // needCornerGap
    // follows the connector settings' outside ("outside") or its opposite
    // ("inside"); withBlockedCorner follows the connection block's choice.
    property var intervalSetup: []
    property QtObject limits: null

    // The connection block offers the vaulted connection.
    property bool vaulted: false
    // The connection block offers a blocked corner ...
    property bool allowBlockedCorner: false
    // ... and places it inside the building.
    property bool blockedInsideBuilding: false
    // The rectangular geometry block shows its left, right and front overhang
    // inputs: one flag per input, not per boundary.
    property var extensions: [false, false, false]
    // The buttons of the connector situation, one label each: the first (-1)
    // resets every arrangement, each other one opens its boundary's editor.
    property var buttonSequence: [-1, 0]
    property var buttonLabels: []
    // The connector boundaries the situation draws, with their labels and axes.
    property var situationSequence: [0]
    property var situationLabels: []
    property var axisLabels: ["x"]
    // The boundaries the reactions view shows at its bottom (entry 0), right
    // (entry 1) and left (entry 3); one entry per side of the view.
    property var reactionsOrder: [0, 1, 2, 3]
    // The connector boundaries the layout column draws, with their labels.
    property var layoutLabels: []
    property var layoutSequence: [0]
    // Per report reaction plot: its label and the side of the reactions view.
    property var reportPlots: []
    // The outer corner keeps its sketches and layout after a failed design.
    property bool layoutAfterFailure: false
    // Line loads and moments of these boundaries (1 to 4) can be typed on the plan.
    property int planLoadCount: 3

    readonly property int geometricBoundaries: lShape ? 6 : 4
    readonly property var geometry: Loading.createObject(lShape ? lShapedGeometry : rectangularGeometry, root,
                                                         geometryValues_(), pageFile_() + ": the geometry")
    // Per geometric boundary whether it carries connectors, and the number
    // of boundaries in the containers: one more than the highest that does.
    readonly property var connectorBoundaryFlags: geometry.connectorBoundaryFlags()
    readonly property int connectorBoundaries: geometry.connectorBoundaryCount()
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
    readonly property alias boundaryColumns: boundaryColumns
    readonly property alias panes: panes
    readonly property alias generalBlock: panes.generalBlock
    readonly property alias connectionBlock: panes.connectionBlock
    readonly property alias geometryBlock: panes.geometryBlock
    readonly property alias loadBlock: panes.loadBlock
    readonly property alias calculationBlock: panes.calculationBlock
    readonly property alias sideView: panes.sideView
    readonly property alias topView: panes.topView
    readonly property alias situation: panes.situation
    readonly property alias reactionsView: panes.reactionsView
    readonly property alias connectorList: panes.connectorList
    readonly property alias sketches: panes.sketches
    readonly property alias ribDistances: panes.ribDistances
    readonly property bool layoutShown: layoutAfterFailure || !calculationFailed
    // Per geometric boundary the label the user knows it by ("Rand 4"), as
    // the arrangement's buttons show it; empty where it carries no connectors.
    readonly property var arrangementLabels: {
        var labels = []
        for (var b = 0; b < geometricBoundaries; ++b) {
            var p = situationSequence.indexOf(b)
            labels.push(p < 0 ? "" : situationLabels[p])
        }
        return labels
    }

    // The field of every boundary record, in the geometry's order.
    function boundaryField(field) {
        return checkedBoundaries_().map(function (boundary) { return boundary[field] })
    }

    // Entry k is the index of the boundary numbered k + 1.
    function boundaryMap_() {
        var map = []
        checkedBoundaries_().forEach(function (boundary, index) { map[boundary.number - 1] = index })
        return map
    }

    // The fault of boundary record b, "" for none: a key the page does not read, which would
    // read as undefined.
    function boundaryFault_(boundary, b) {
        var keys = ["number", "loaded", "cornerColumn", "columns", "reactions"]
        for (var key in boundary) {
            if (keys.indexOf(key) < 0)
                return pageFile_() + ": the boundary record " + b + " has no key " + key
        }
        return ""
    }

    function checkedBoundaries_() {
        boundaries.forEach(function (boundary, b) {
            var fault = boundaryFault_(boundary, b)
            if (fault !== "")
                throw new Error(fault)
        })
        return boundaries
    }

    // The slab of a new page: the page's size and columns, the common thicknesses and overhangs.
    function geometryValues_() {
        var possibleCorners = boundaryField("cornerColumn")
        var possibleBoundaries = boundaryField("columns")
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
            boundaryMap: boundaryMap_(),
            possibleCornerColumns: possibleCorners,
            possibleBoundaryColumns: possibleBoundaries,
            cornerColumns: possibleCorners.map(function () { return false }),
            boundaryColumns: possibleBoundaries.map(function () { return [] })
        }
        for (var key in initialSize)
            values[key] = initialSize[key]
        return values
    }

    // The loads of a new page: its loaded boundaries and the starting loads.
    function setUpLoads() {
        loads.numBoundaries = geometricBoundaries
        loads.loadedBoundary = boundaryField("loaded")
        loads.deadWeight = Initial.load.weight
        loads.coverWeight = Initial.load.cover
        loads.liveLoad = Initial.load.live
        loadBlock.initialise()
    }

    function setupOf_(index) {
        for (var i = 0; i < intervalSetup.length; ++i) {
            if (intervalSetup[i].index === index)
                return intervalSetup[i]
        }
        return null
    }

    // The page's file, as a fault of its tables names it: "OuterCorner.qml".
    function pageFile_() {
        return String(root).replace(/(_QMLTYPE_\d+)?\(.*$/, "") + ".qml"
    }

    // The fault of a boundary's interval set-up, "" for none: a key the page
    // does not read, among the set-up's own or its values, a length the
    // geometry does not have, a corner gap that follows neither side. Each
    // would otherwise pass in silence or fail far away without a name.
    function intervalSetupFault_(setup, index) {
        if (!setup)
            return pageFile_() + ": boundary " + index + " carries connectors but has no interval set-up"
        var where = pageFile_() + ": the interval set-up of boundary " + setup.index
        var keys = ["index", "boundaryLength", "needCornerGap", "withBlockedCorner", "values"]
        for (var key in setup) {
            if (keys.indexOf(key) < 0)
                return where + " has no key " + key
        }
        // Names looked up without reading a property: read in the binding that makes the
        // entries, a length would make them anew on each edit of it.
        if (Object.getOwnPropertyNames(geometry).indexOf(setup.boundaryLength) < 0)
            return where + " runs along " + setup.boundaryLength + ", a length the geometry does not have"
        if (setup.needCornerGap !== undefined && ["inside", "outside"].indexOf(setup.needCornerGap) < 0)
            return where + " takes its corner gap from " + setup.needCornerGap + ", neither inside nor outside"
        var probe = intervalComponent.createObject(null)
        var known = Object.getOwnPropertyNames(probe)
        probe.destroy()
        for (key in setup.values) {
            if (known.indexOf(key) < 0)
                return where + " has no value " + key
        }
        return ""
    }

    function intervalValues_(index) {
        if (!connectorBoundaryFlags[index])
            return { boundaryID: index, defaultRibHeight: Qt.binding(function () { return connectorSettings.profileDist }) }
        var setup = setupOf_(index)
        var fault = intervalSetupFault_(setup, index)
        if (fault !== "")
            throw new Error(fault)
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

    // The results no longer hold. The page calls it when the intervals it
    // replaced outdate them.
    function invalidateResults() {
        computed = false
        dataChanged()
    }

    // Any edit invalidates the results and counts as unsaved.
    function inputChanged() {
        inputEdited()
        invalidateResults()
    }

    // The page keeps one entry per boundary in JavaScript arrays: a list of
    // connector intervals and a list of connector results. Entries write
    // their own debug text.

    function automaticConnectorIntervals(intervals, settings, connectorList) {
        for (var i = 0; i < intervals.length; ++i) {
            if (intervals[i].active)
                intervals[i].automatic(settings)
        }
        cloneConnectorIntervals(intervals)
        connectorList.clear()
    }

    // An entry whose other is 0 or more repeats the intervals of that entry.
    function cloneConnectorIntervals(intervals) {
        for (var i = 0; i < intervals.length; ++i) {
            var other = intervals[i].other
            if (!(other >= 0))
                continue
            if (other < intervals.length && intervals[other])
                intervals[i].copyIntervalsFrom(intervals[other])
            else
                console.error("BalconyPageBase", "cloneConnectorIntervals", "connector interval", other, "not defined")
        }
    }

    function initializeResultList(intervals, results) {
        for (var i = 0; i < intervals.length; ++i) {
            if (intervals[i].active)
                results[i].initialise(intervals[i])
        }
    }

    function importConnectorIntervals(intervals) {
        for (var i = 0; i < intervals.length; ++i) {
            if (intervals[i].active)
                intervals[i].importData()
        }
    }

    function exportConnectorIntervals(intervals) {
        for (var i = 0; i < intervals.length; ++i) {
            if (intervals[i].active)
                intervals[i].exportData()
        }
    }

    function importConnectorResults(intervals, results, settings) {
        for (var i = 0; i < results.length; ++i) {
            if (results[i].active)
                results[i].importData(settings, intervals[i])
        }
    }

    function exportConnectorResults(results) {
        for (var i = 0; i < results.length; ++i) {
            if (results[i].active)
                results[i].exportData()
        }
    }

    fileExtension: SettingsCustomer.fileExtension
    // ModelPage's function report prints through it.
    pdfReport: (lShape ? lShapedReport : balconyReport).createObject(root)
    content: panes
    columnWidths: panes.widths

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
        value: root.sideView.exporter.width * 0.5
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

        fireProtection: Initial.connector.fireProtection
        outside: Initial.connector.outside
        simplySupported: Initial.connector.simplySupported
        thickness: Initial.connector.insulation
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

        numBoundaries: root.connectorBoundaries
    }

    ConnectorIntervalsContainer {
        id: ciContainer

        numBoundaries: root.connectorBoundaries
    }

    ConnectorResultsContainer {
        id: crContainer

        numBoundaries: root.connectorBoundaries
    }

    ConnectorResultsContainer {
        id: crContainerRVF

        numBoundaries: root.connectorBoundaries
        isRVF: true
    }

    // One interval entry per geometric boundary; those that carry connectors
    // are active, set up from intervalSetup, the others stay inactive.
    QtObject {
        id: intervalsOwner

        readonly property var entries: {
            var list = []
            for (var i = 0; i < root.geometricBoundaries; ++i)
                list.push(Loading.createObject(intervalComponent, intervalsOwner, root.intervalValues_(i)))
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
                var values = root.connectorBoundaryFlags[i] ? {
                    boundaryID: i,
                    settings: connectorSettings,
                    connectorResultsContainer: crContainer,
                    connectorResultsContainerRVF: crContainerRVF,
                    geometry: root.geometry,
                    active: true
                } : {}
                list.push(Loading.createObject(resultComponent, resultsOwner, values))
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
        geometricBoundaries: root.geometricBoundaries
        errorMessage: root.errorMessage
        boundaryLabels: root.arrangementLabels
    }

    BoundaryColumns {
        id: boundaryColumns

        parent: root
        geometry: root.geometry
        onDataChanged: root.inputChanged()
    }

    BalconyPanes {
        id: panes

        project: root.project
        material: root.material
        connectorSettings: root.connectorSettings
        calculationParameters: root.calculationParameters
        geometry: root.geometry
        loads: root.loads
        supportReactions: root.supportReactions
        boundaryColumns: root.boundaryColumns
        limits: root.limits
        connectorIntervalList: root.connectorIntervalList
        connectorResultList: root.connectorResultList
        computed: root.computed
        layoutShown: root.layoutShown
        lShape: root.lShape
        vaulted: root.vaulted
        allowBlockedCorner: root.allowBlockedCorner
        blockedInsideBuilding: root.blockedInsideBuilding
        boundaries: root.boundaries
        extensions: root.extensions
        planLoadCount: root.planLoadCount
        buttonSequence: root.buttonSequence
        buttonLabels: root.buttonLabels
        situationSequence: root.situationSequence
        situationLabels: root.situationLabels
        axisLabels: root.axisLabels
        reactionsOrder: root.reactionsOrder
        layoutLabels: root.layoutLabels
        layoutSequence: root.layoutSequence
        popupParent: root
        onEdited: root.inputChanged()
        onResultsOutdated: root.invalidateResults()
    }
}
