import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/layout"
import "../settings"
import "../components/drawings"

// The block "Schnittgrößen": for up to three connector boundaries (bottom,
// right, left) the boundary's name, its moment plot and its force plot. All
// shown plots of a kind share one scale.
CustomGroupBox {
    id: root

    property int cSpacing: 20
    property bool computed: false
    property int plotHeight: 160
    property var geometry
    property var supportReactions
    property var connectorIntervalList: []
    property var connectorResultList: []
    property var boundaryLabels: ["", "", "", ""]
    property var active: [false, false, false, false]
    // Boundaries shown at the bottom (order[0]), right (order[1]) and left
    // (order[3]); order[2] is never shown.
    property var order: [0, 1, 2, 3]
    readonly property QtObject exporter: QtObject {
        readonly property QtObject forces: QtObject {
            readonly property Item bottom: bottom.forcePlot
            readonly property Item right: right.forcePlot
            readonly property Item left: left.forcePlot
        }
        readonly property QtObject moments: QtObject {
            readonly property Item bottom: bottom.momentPlot
            readonly property Item right: right.momentPlot
            readonly property Item left: left.momentPlot
        }
    }

    // The scale limit a plot takes from the two others of its kind.
    function sharedLimit(first, second, scaling) {
        if (first.visible && second.visible)
            return Math.min(first[scaling], second[scaling])
        if (first.visible)
            return first[scaling]
        return Infinity
    }

    function updateHeight() {
        var shown = active.filter(function(flag) { return flag === true }).length
        height = 100 + legend.height + cSpacing + shown * (2 * (cSpacing + plotHeight) + bottom.labelHeight)
    }

    title: qsTr("Schnittgrößen")
    onActiveChanged: updateHeight()
    Component.onCompleted: updateHeight()

    Column {
        width: root.availableWidth
        spacing: root.cSpacing

        Text {
            id: legend

            objectName: "legend"
            width: parent.width
            wrapMode: Text.WordWrap
            color: DesignSettings.page.colors.text
            text: TextModules.reactionEnds
            onHeightChanged: root.updateHeight()
        }

        ReactionPosition {
            id: bottom

            boundary: root.order[0]
            momentPartners: [right.momentPlot, left.momentPlot]
            forcePartners: [right.forcePlot, left.forcePlot]
        }
        ReactionPosition {
            id: right

            boundary: root.order[1]
            momentPartners: [bottom.momentPlot, left.momentPlot]
            forcePartners: [bottom.forcePlot, left.forcePlot]
        }
        ReactionPosition {
            id: left

            boundary: root.order[3]
            momentPartners: [bottom.momentPlot, right.momentPlot]
            forcePartners: [bottom.forcePlot, right.forcePlot]
        }
    }

    component ReactionPosition: Column {
        id: position

        property int boundary: 0
        property var momentPartners: []
        property var forcePartners: []
        readonly property bool shown: root.active[boundary] === true
        readonly property alias momentPlot: momentPlot
        readonly property alias forcePlot: forcePlot
        readonly property real labelHeight: label.height

        width: parent.width
        spacing: root.cSpacing

        SettingsSubItem {
            id: label

            name: root.boundaryLabels[position.boundary] || ""
            visible: position.shown
        }
        ReactionPlot {
            id: momentPlot

            objectName: "moments" + position.boundary
            forces: false
            width: parent.width
            height: root.plotHeight
            visible: position.shown
            boundaryID: position.boundary
            computed: root.computed
            geometry: root.geometry
            supportReactions: root.supportReactions
            connectorIntervals: root.connectorIntervalList[position.boundary]
            connectorResults: root.connectorResultList[position.boundary]
            scalingXext: position.momentPartners.length === 2
                         ? root.sharedLimit(position.momentPartners[0], position.momentPartners[1], "scalingXint")
                         : Infinity
            scalingYext: position.momentPartners.length === 2
                         ? root.sharedLimit(position.momentPartners[0], position.momentPartners[1], "scalingYint")
                         : Infinity
        }
        ReactionPlot {
            id: forcePlot

            objectName: "forces" + position.boundary
            forces: true
            width: parent.width
            height: root.plotHeight
            visible: position.shown
            boundaryID: position.boundary
            computed: root.computed
            geometry: root.geometry
            supportReactions: root.supportReactions
            connectorIntervals: root.connectorIntervalList[position.boundary]
            connectorResults: root.connectorResultList[position.boundary]
            scalingXext: position.forcePartners.length === 2
                         ? root.sharedLimit(position.forcePartners[0], position.forcePartners[1], "scalingXint")
                         : Infinity
            scalingYext: position.forcePartners.length === 2
                         ? root.sharedLimit(position.forcePartners[0], position.forcePartners[1], "scalingYint")
                         : Infinity
        }
    }
}
