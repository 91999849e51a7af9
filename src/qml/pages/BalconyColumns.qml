import QtQuick 2.12
import "../blocks"
import "../components/layout"
import "../settings"

// The five columns of a balcony page, left to right: settings, drawings,
// results, connector sketches and boundary layout. Every block shows and
// edits the page's objects and tells the page of each change.
PageContent {
    id: root

    // The BalconyPage whose objects the blocks show.
    property Item page: null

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
    // The width of each column; a hidden column takes none.
    readonly property var widths: [settingsColumn.width, drawingsColumn.width, resultsColumn.width,
                                   page.layoutShown ? sketchesColumn.width : 0,
                                   page.layoutShown ? layoutColumn.width : 0]
    readonly property real resultsOpacity: page.computed ? DesignSettings.page.columns.opacity
                                                         : DesignSettings.page.columns.deactivatedOpacity
    readonly property real layoutOpacity: page.computed && page.layoutShown
                                          ? DesignSettings.page.columns.opacity
                                          : DesignSettings.page.columns.deactivatedOpacity

    // A column's scroll view: its content, the margins and the scroll bar beside it.
    function columnWidth_(contentWidth) {
        return contentWidth + 2 * DesignSettings.page.columns.margin + DesignSettings.page.columns.scrollBarSpace
    }

    // Whether the plan's input of boundary load or moment k is open for editing.
    function planLoadFocus_(k, input) {
        return k <= page.planLoadCount && topView !== null && topView[input + k].poppedUp
    }

    // The boundaries' numbers as the plan shows them.
    function planLabels_() {
        return page.boundaries.map(function (boundary) { return String(boundary.number) })
    }

    // The reactions view names the boundaries whose reactions it shows.
    function reactionLabels_() {
        return page.boundaries.map(function (boundary) {
            return boundary.reactions ? qsTr("Rand %1").arg(boundary.number) : ""
        })
    }

    // The column buttons by the boundary's number: button k + 1 edits the
    // boundary numbered k + 1.
    function columnButtons_() {
        var visibility = []
        page.boundaries.forEach(function (boundary) { visibility[boundary.number - 1] = boundary.columns })
        return visibility
    }

    Row {
        objectName: "columns"
        height: root.height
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
                    project: page.project
                    material: page.material
                    connectorSettings: page.connectorSettings
                    insulationThicknessChoice.otherFocus: sideView.connectorThicknessChoice.poppedUp
                    onDataChanged: page.edited_()
                    onRefreshPlots: {
                        root.topView.plot.requestPaint()
                        sideView.plot.requestPaint()
                    }
                    onRefreshConnectors: page.connectorsChanged_()
                }

                BalconyConnection {
                    id: connectionBlock

                    width: parent.width
                    connectorSettings: page.connectorSettings
                    geometry: page.geometry
                    vaulted: page.vaulted
                    allowBlockedCorner: page.allowBlockedCorner
                    blockedInsideBuilding: page.blockedInsideBuilding
                    thickOutChoice.otherFocus: sideView.thickOutInput.poppedUp
                    thickInChoice.otherFocus: sideView.thickInInput.poppedUp
                    thickPlateChoice.otherFocus: sideView.thickPlateInput.poppedUp
                    levelChangeDistChoice.otherFocus: sideView.levelChangeInput.poppedUp
                    supportWidthChoice.otherFocus: sideView.supportWidthInput.poppedUp
                    onDataChanged: page.edited_()
                    onRefreshPlots: {
                        root.topView.plot.requestPaint()
                        sideView.plot.requestPaint()
                        situation.requestPaint()
                    }
                    onRefreshConnectors: page.connectorsChanged_()
                }

                Loader {
                    id: geometryLoader

                    width: parent.width
                    sourceComponent: page.lShape ? lShapedGeometryBlock : rectangularGeometryBlock
                }

                BalconyLoadSettings {
                    id: loadBlock

                    width: parent.width
                    loads: page.loads
                    boundaryMap: page.geometry.boundaryMap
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
                        page.updateInputTextValues()
                        page.edited_()
                    }
                    onRefreshPlots: {
                        root.topView.plot.requestPaint()
                        sideView.plot.requestPaint()
                    }
                }

                BalconyCalculationSettings {
                    id: calculationBlock

                    width: parent.width
                    calculationParameters: page.calculationParameters
                    onDataChanged: page.edited_()
                    onDefaultsChanged: page.outdated_()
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
                    geometry: page.geometry
                    loads: page.loads
                    connectorSettings: page.connectorSettings
                    generalBlock: root.generalBlock
                    connectionBlock: root.connectionBlock
                    geometryBlock: root.geometryBlock
                    loadBlock: root.loadBlock
                    vaulted: connectionBlock.vaulted
                    onDataChanged: page.edited_()
                    onRefreshPlots: {
                        root.topView.plot.requestPaint()
                        situation.requestPaint()
                    }
                }

                Loader {
                    id: topViewLoader

                    width: parent.width
                    height: page.lShape ? 550 : 350
                    sourceComponent: page.lShape ? lShapedTopView : rectangularTopView
                }

                ConnectorSituation {
                    id: situation

                    width: parent.width
                    geometry: page.geometry
                    connectorSettings: page.connectorSettings
                    connectorIntervals: page.connectorIntervalList
                    buttonSequence: page.buttonSequence
                    buttonLabels: page.buttonLabels
                    boundarySequence: page.situationSequence
                    boundaryLabels: page.situationLabels
                    axisLabels: page.axisLabels
                    popupParent: root.page
                    onDataChanged: page.intervalsEdited_()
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
                    computed: page.computed
                    geometry: page.geometry
                    supportReactions: page.supportReactions
                    connectorIntervalList: page.connectorIntervalList
                    connectorResultList: page.connectorResultList
                    boundaryLabels: root.reactionLabels_()
                    active: page.boundaryField("reactions")
                    order: page.reactionsOrder
                }

                ConnectorList {
                    id: connectorList

                    width: parent.width
                    connectorIntervalList: page.connectorIntervalList
                    connectorResultList: page.connectorResultList
                    connectorSettings: page.connectorSettings
                    geometry: page.geometry
                    computed: page.computed
                    onRefreshPlots: reactionsView.requestPaint()
                }
            }
        }

        CustomScrollView {
            id: sketchesColumn
            objectName: "sketchesColumn"

            width: root.columnWidth_(DesignSettings.page.columns.sketchesWidth)
            height: parent.height
            visible: page.layoutShown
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
            visible: page.layoutShown
            opacity: root.layoutOpacity

            RibDistancesView {
                id: ribDistances

                width: DesignSettings.page.columns.layoutDrawingWidth
                connectorList: root.connectorList
                connectorIntervals: page.connectorIntervalList
                boundaryHeight: page.geometry.thicknessIn
                boundaryLabels: page.layoutLabels
                boundarySequence: page.layoutSequence
            }
        }
    }

    Component {
        id: rectangularGeometryBlock

        RectangularBalconyGeometry {
            geometry: page.geometry
            boundaryColumns: page.boundaryColumns
            boundaryColumnVisibility: root.columnButtons_()
            limits: page.limits
            connectorSettings: page.connectorSettings
            extensions: page.extensions
            lengthChoice.otherFocus: root.topView.lengthInput.poppedUp
            widthChoice.otherFocus: root.topView.widthInput.poppedUp
            extLeftChoice.otherFocus: root.topView.extLeftInput.poppedUp
            extRightChoice.otherFocus: root.topView.extRightInput.poppedUp
            extTopChoice.otherFocus: root.topView.extTopInput.poppedUp
            onDataChanged: page.edited_()
            onRefreshPlots: page.geometryPlotsChanged_()
            onRefreshConnectors: page.connectorsChanged_()
        }
    }

    Component {
        id: lShapedGeometryBlock

        LShapedBalconyGeometry {
            geometry: page.geometry
            boundaryColumns: page.boundaryColumns
            boundaryColumnVisibility: root.columnButtons_()
            limits: page.limits
            connectorSettings: page.connectorSettings
            length1Choice.otherFocus: root.topView.length1Input.poppedUp
            length2Choice.otherFocus: root.topView.length2Input.poppedUp
            width1Choice.otherFocus: root.topView.width1Input.poppedUp
            width2Choice.otherFocus: root.topView.width2Input.poppedUp
            extRightChoice.otherFocus: root.topView.extRightInput.poppedUp
            extBottomChoice.otherFocus: root.topView.extBottomInput.poppedUp
            onDataChanged: page.edited_()
            onRefreshPlots: page.geometryPlotsChanged_()
            onRefreshConnectors: page.connectorsChanged_()
        }
    }

    Component {
        id: rectangularTopView

        RectangularBalconyTopView {
            drawing.supportedBoundary: page.boundaryField("supported")
            geometry: page.geometry
            loads: page.loads
            connectorSettings: page.connectorSettings
            connectorIntervalList: page.connectorIntervalList
            computed: page.computed
            geometrySettings: root.geometryBlock
            loadSettings: loadBlock
            boundaryColumns: page.boundaryColumns
            boundaryLabels: root.planLabels_()
            limits: page.limits
            onDataChanged: {
                page.updateDoubleSpinBoxes()
                page.edited_()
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
            drawing.supportedBoundary: page.boundaryField("supported")
            geometry: page.geometry
            loads: page.loads
            connectorSettings: page.connectorSettings
            connectorIntervalList: page.connectorIntervalList
            computed: page.computed
            geometrySettings: root.geometryBlock
            loadSettings: loadBlock
            boundaryColumns: page.boundaryColumns
            boundaryLabels: root.planLabels_()
            limits: page.limits
            onDataChanged: {
                page.updateDoubleSpinBoxes()
                page.edited_()
            }
            onRefreshPlots: {
                sideView.plot.requestPaint()
                situation.requestPaint()
            }
        }
    }
}
