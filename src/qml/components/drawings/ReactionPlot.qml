import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"
import "../../js/drawing.js" as Drawing

// The moment or force plot of one boundary, with its extremes and unit at
// the right edge. Its scales are limited by those of the plots it shares a
// scale with (scalingXext, scalingYext).
Canvas {
    id: root

    property bool computed: false
    property bool forces: true
    property int boundaryID: 0
    property var geometry
    property var supportReactions
    property var connectorIntervals
    property var connectorResults
    readonly property alias scalingXint: graph.xScaling
    readonly property alias scalingYint: graph.yScaling
    property alias scalingXext: graph.scalingXext
    property alias scalingYext: graph.scalingYext
    readonly property alias graph: graph
    // The graph that draws the report's picture, and the band above and
    // below its plot in that picture.
    readonly property alias reportGraph: twinGraph
    readonly property alias reportLabelRoom: twin.labelRoom

    function reactionLists() {
        var source = supportReactions
        var valid = computed && source !== undefined && source !== null
        return {
            x: valid ? source.getX(boundaryID) : [],
            q: valid ? source.getQ(boundaryID) : [],
            m: valid ? source.getM(boundaryID) : [],
            qOther: valid ? source.getOtherQ(boundaryID) : [],
            mOther: valid ? source.getOtherM(boundaryID) : []
        }
    }

    function paintOn(context, target) {
        Drawing.clearCanvas(context)
        drawOn(context, target)
    }

    function drawOn(context, target) {
        var r = reactionLists()
        // The scales and extremes span both ends of every point's range.
        target.computeScaling(width, height, geometry, r.x, r.q.concat(r.qOther), r.m.concat(r.mOther), computed,
                              connectorIntervals, connectorResults)
        if (forces)
            target.drawForces(context, r.x, r.q, computed, connectorIntervals, connectorResults, r.qOther)
        else
            target.drawMoments(context, r.x, r.m, computed, connectorIntervals, connectorResults, r.mOther)
    }

    // The plot drawn in the report's font, its address for the report
    // (DrawingFiles): the plot's
    // picture with a band above and below it, so that every label turned
    // beside the axis prints whole.
    function image() {
        var context = twin.getContext("2d")
        context.reset()
        Drawing.clearCanvas(context)
        context.translate(0, twin.labelRoom)
        drawOn(context, twinGraph)
        return DrawingFiles.address(Drawing.layOnWhite(twin))
    }

    // The extremes of the reactions drawn: none before a calculation gave any.
    function extremesText() {
        if (!graph.showsReactions)
            return ""
        var max = forces ? graph.qMaxReal : graph.mMaxReal
        var min = forces ? graph.qMinReal : graph.mMinReal
        return TextModules.withColon("max") + " " + max + "<br>" + TextModules.withColon("min") + " " + min
    }

    function unitText() {
        var symbol = forces ? Symbols.designForce : Symbols.designMoment
        var unit = forces ? Units.lineLoad.name : Units.lineMoment.name
        return "<font color=\"#000000\">" + symbol.arg("") + "</font>" + "<br>" + "[" + unit + "]"
    }

    contextType: "2d"
    antialiasing: true
    renderStrategy: Canvas.Immediate
    onComputedChanged: requestPaint()
    onScalingXextChanged: requestPaint()
    onScalingYextChanged: requestPaint()
    onVisibleChanged: requestPaint()

    onPaint: {
        if (!visible)
            return
        var context = getContext("2d")
        context.reset()
        paintOn(context, graph)
        extremes.text = extremesText()
    }

    DataChanges {
        objects: [root.geometry, root.supportReactions, root.connectorIntervals, root.connectorResults]
        onChanged: root.requestPaint()
    }

    ReactionsGraph {
        id: graph

        forces: root.forces
    }

    Text {
        id: extremes

        objectName: "extremes"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 15
        textFormat: Text.RichText
        color: DrawingSettings.unit.color
        text: ""
    }

    Text {
        objectName: "unit"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        textFormat: Text.RichText
        color: DrawingSettings.unit.color
        text: root.unitText()
    }

    Canvas {
        id: twin

        // Room for the longest label, "-12345.67" turned upright.
        readonly property real labelRoom: 5 * twinGraph.smallFont.height

        width: root.width
        height: root.height + 2 * labelRoom
        visible: false
        contextType: "2d"
        renderStrategy: Canvas.Immediate

        ReactionsGraph {
            id: twinGraph

            forces: root.forces
            scalingXext: graph.scalingXext
            scalingYext: graph.scalingYext
            smallFont: DrawingSettings.reactionsFont
        }
    }
}
