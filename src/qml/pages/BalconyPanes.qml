import QtQuick 2.12
import MORVANE.Backend 1.0
import "../blocks"
import "../components/layout"
import "../settings"
import "../js/loader.js" as Loading

// The five panes of a balcony page, left to right: settings, drawings,
// results, connector sketches and boundary layout. Every block shows and
// edits the page's objects; the panes tell the page of each change through
// their signals.
PageContent {
    id: root

    // The page's data objects and entry lists.
    required property Project project
    required property Material material
    required property ConnectorSettings connectorSettings
    required property CalculationParameters calculationParameters
    required property QtObject geometry
    required property BalconyLoad loads
    required property SupportReactions supportReactions
    required property BoundaryColumns boundaryColumns
    required property QtObject limits
    required property var connectorIntervalList
    required property var connectorResultList
    // The page's state.
    required property bool computed
    required property bool layoutShown
    // The values of the page's own file (see BalconyPageBase.qml).
    required property bool lShape
    required property bool vaulted
    required property bool allowBlockedCorner
    required property bool blockedInsideBuilding
    required property var boundaries
    required property var extensions
    required property int planLoadCount
    required property var buttonSequence
    required property var buttonLabels
    required property var situationSequence
    required property var situationLabels
    required property var axisLabels
    required property var reactionsOrder
    required property var layoutLabels
    required property var layoutSequence
    // The item the arrangement editor opens over.
    required property Item popupParent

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
    // The width of each pane; a hidden pane takes none.
    readonly property var widths: [settingsPane.width, drawingsPane.width, resultsPane.width,
                                   layoutShown ? sketchesPane.width : 0,
                                   layoutShown ? layoutPane.width : 0]
    readonly property real resultsOpacity: computed ? DesignSettings.page.columns.opacity
                                                    : DesignSettings.page.columns.deactivatedOpacity
    readonly property real layoutOpacity: computed && layoutShown
                                          ? DesignSettings.page.columns.opacity
                                          : DesignSettings.page.columns.deactivatedOpacity

    // An input was edited: the results no longer hold.
    signal edited()
    // The calculation's defaults changed: the results no longer hold, though the user edited nothing.
    signal resultsOutdated()
    // An input that the automatic connector arrangement follows was edited.
    signal arrangementInputEdited()
    // The user edited a boundary's connector intervals.
    signal intervalsEdited()

    // A pane's scroll view: its content, the margins and the scroll bar beside it.
    function paneWidth_(contentWidth) {
        return contentWidth + 2 * DesignSettings.page.columns.margin + DesignSettings.page.columns.scrollBarSpace
    }

    // The key of the value open on a drawing, as the settings' boxes
    // highlight it: the plan's boundary loads and moments only up to
    // planLoadCount.
    function drawingFocus_() {
        var load = /^boundary(Load|Moment)(\d)$/.exec(twins.drawing)
        return load && Number(load[2]) > planLoadCount ? "" : twins.drawing
    }

    // The block of the slab's shape for a role: "BalconyGeometry" or "BalconyTopView".
    function shapeBlock_(role) {
        return Qt.resolvedUrl("../blocks/" + (lShape ? "LShaped" : "Rectangular") + role + ".qml")
    }

    // Loads the block of the slab's shape for a role into loader, its
    // initial properties each bound to its function; rectangularOnly holds
    // those only the rectangular blocks have. A name the block does not have
    // throws.
    function loadShapeBlock_(loader, role, functions, rectangularOnly) {
        var all = {}
        var add = function (some) {
            for (var name in some)
                all[name] = some[name]
        }
        add(functions)
        if (!lShape)
            add(rectangularOnly)
        Loading.setBoundSource(loader, shapeBlock_(role), all)
    }

    // The field of every boundary record, in the geometry's order.
    function boundaryField_(field) {
        return boundaries.map(function (boundary) { return boundary[field] })
    }

    // The boundaries' numbers as the plan shows them.
    function planLabels_() {
        return boundaries.map(function (boundary) { return String(boundary.number) })
    }

    // The reactions view names the boundaries whose reactions it shows.
    function reactionLabels_() {
        return boundaries.map(function (boundary) {
            return boundary.reactions ? qsTr("Rand %1").arg(boundary.number) : ""
        })
    }

    // The column buttons by the boundary's number: button k + 1 edits the
    // boundary numbered k + 1.
    function columnButtons_() {
        var visibility = []
        boundaries.forEach(function (boundary) { visibility[boundary.number - 1] = boundary.columns })
        return visibility
    }

    FocusTwins {
        id: twins
    }

    Row {
        objectName: "panes"
        height: root.height
        spacing: DesignSettings.page.columns.spacing

        CustomScrollView {
            id: settingsPane
            objectName: "settingsPane"

            width: root.paneWidth_(DesignSettings.page.columns.settingsWidth)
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
                    twinFocus: root.drawingFocus_()
                    onFocusMoved: twins.boxMoved(key, focused)
                    onDataChanged: root.edited()
                    onRefreshConnectors: root.arrangementInputEdited()
                }

                BalconyConnection {
                    id: connectionBlock

                    width: parent.width
                    connectorSettings: root.connectorSettings
                    geometry: root.geometry
                    vaulted: root.vaulted
                    allowBlockedCorner: root.allowBlockedCorner
                    blockedInsideBuilding: root.blockedInsideBuilding
                    twinFocus: root.drawingFocus_()
                    onFocusMoved: twins.boxMoved(key, focused)
                    onDataChanged: root.edited()
                    onRefreshConnectors: root.arrangementInputEdited()
                }

                Loader {
                    id: geometryLoader

                    width: parent.width
                    Component.onCompleted: root.loadShapeBlock_(geometryLoader, "BalconyGeometry", {
                        geometry: function () { return root.geometry },
                        boundaryColumnVisibility: function () { return root.columnButtons_() },
                        limits: function () { return root.limits },
                        connectorSettings: function () { return root.connectorSettings },
                        twinFocus: function () { return root.drawingFocus_() }
                    }, { extensions: function () { return root.extensions } })
                }

                Connections {
                    target: geometryLoader.item

                    function onFocusMoved(key, focused) { twins.boxMoved(key, focused) }
                    function onColumnsRequested(boundary) { root.boundaryColumns.edit(boundary) }
                    function onDataChanged() { root.edited() }
                    function onRefreshConnectors() { root.arrangementInputEdited() }
                }

                BalconyLoadSettings {
                    id: loadBlock

                    width: parent.width
                    loads: root.loads
                    boundaryMap: root.geometry.boundaryMap
                    twinFocus: root.drawingFocus_()
                    onFocusMoved: twins.boxMoved(key, focused)
                    onDataChanged: {
                        root.topView.initialise()
                        root.edited()
                    }
                }

                BalconyCalculationSettings {
                    id: calculationBlock

                    width: parent.width
                    calculationParameters: root.calculationParameters
                    onDataChanged: root.edited()
                    onDefaultsChanged: root.resultsOutdated()
                }
            }
        }

        CustomScrollView {
            id: drawingsPane
            objectName: "drawingsPane"

            width: root.paneWidth_(DesignSettings.page.columns.drawingsWidth)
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
                    vaulted: connectionBlock.vaulted
                    freeEdgeSet: connectionBlock.freeEdgeSet
                    twinFocus: twins.box
                    onFocusMoved: twins.drawingMoved(key, focused)
                    onTyped: {
                        if (!connectionBlock.take(key, value))
                            loadBlock.take(key, value)
                    }
                    onDataChanged: root.edited()
                }

                Loader {
                    id: topViewLoader

                    width: parent.width
                    height: root.lShape ? 550 : 350
                    Component.onCompleted: root.loadShapeBlock_(topViewLoader, "BalconyTopView", {
                        "drawing.supportedBoundary": function () { return root.geometry.connectorBoundaryFlags() },
                        geometry: function () { return root.geometry },
                        loads: function () { return root.loads },
                        connectorSettings: function () { return root.connectorSettings },
                        connectorIntervalList: function () { return root.connectorIntervalList },
                        computed: function () { return root.computed },
                        boundaryLabels: function () { return root.planLabels_() },
                        limits: function () { return root.limits },
                        twinFocus: function () { return twins.box }
                    }, {})
                }

                Connections {
                    target: topViewLoader.item

                    function onFocusMoved(key, focused) { twins.drawingMoved(key, focused) }
                    function onColumnsRequested(boundary) { root.boundaryColumns.edit(boundary) }
                    function onDataChanged() {
                        loadBlock.initialise()
                        root.edited()
                    }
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
                    popupParent: root.popupParent
                    onDataChanged: root.intervalsEdited()
                }
            }
        }

        CustomScrollView {
            id: resultsPane
            objectName: "resultsPane"

            width: root.paneWidth_(DesignSettings.page.columns.resultsWidth)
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
                    boundaryLabels: root.reactionLabels_()
                    active: root.boundaryField_("reactions")
                    order: root.reactionsOrder
                }

                ConnectorList {
                    id: connectorList

                    width: parent.width
                    connectorIntervalList: root.connectorIntervalList
                    connectorResultList: root.connectorResultList
                    connectorSettings: root.connectorSettings
                    geometry: root.geometry
                    loads: root.loads
                    computed: root.computed
                    onConnectorsChanged: {
                        sketches.update()
                        ribDistances.update()
                    }
                }
            }
        }

        CustomScrollView {
            id: sketchesPane
            objectName: "sketchesPane"

            width: root.paneWidth_(DesignSettings.page.columns.sketchesWidth)
            height: parent.height
            visible: root.layoutShown
            opacity: root.layoutOpacity

            SketchesView {
                id: sketches

                width: DesignSettings.page.columns.sketchesWidth
                connectors: connectorList.connectorList
            }
        }

        CustomScrollView {
            id: layoutPane
            objectName: "layoutPane"

            width: root.paneWidth_(DesignSettings.page.columns.layoutDrawingWidth)
            height: parent.height
            visible: root.layoutShown
            opacity: root.layoutOpacity

            RibDistancesView {
                id: ribDistances

                width: DesignSettings.page.columns.layoutDrawingWidth
                connectors: connectorList.connectorList
                connectorIntervals: root.connectorIntervalList
                boundaryHeight: root.geometry.thicknessIn
                boundaryLabels: root.layoutLabels
                boundarySequence: root.layoutSequence
            }
        }
    }
}
