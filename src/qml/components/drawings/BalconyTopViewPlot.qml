import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../../js/drawing.js" as Drawing
import "../../js/overhang.js" as Overhang

// The canvas of a plan with its column squares and strips under the mouse,
// the length unit, and the hidden export canvas that draws the same plan at
// print size with the values written in. Items declared inside it lie in
// canvas pixels, as the drawing's anchors and measure-line midpoints do.
Item {
    id: root

    property QtObject drawing: null
    property QtObject exportDrawing: null
    property QtObject geometry: null
    property QtObject loads: null
    property QtObject connectorSettings: null
    property var connectorIntervalList: []
    property var boundaryLabels: []
    property bool computed: false
    property int exportWidth: DrawingSettings.plot.topView.width
    readonly property alias plot: canvas
    readonly property alias exporter: exportCanvas
    readonly property alias hovered: mouseArea.hit

    // A column was switched, or an overhang or a load typed, on the drawing.
    signal dataChanged()
    // The boundary loads changed: typed anywhere or read from a file.
    signal boundaryLoadsChanged()
    // A press on the plan asks for the columns of the boundary whose strip
    // it hit, -1 for none.
    signal columnsRequested(int boundary)

    function ready() {
        return geometry !== null && loads !== null && connectorSettings !== null && drawing !== null
    }

    function draw(drawing, context, width, height) {
        drawing.paint(context, width, height, DrawingSettings.plot.topView.fill, geometry, connectorSettings,
                      connectorIntervalList, loads, computed)
        drawing.boundaryNumbers(context, geometry, boundaryLabels, connectorSettings)
        drawing.drawColumnRegions(context, geometry)
    }

    function isLoaded(b) {
        return loads !== null && loads.loadedBoundary[b] === true
    }

    function writeOverhang(property, value) {
        Overhang.write(geometry, property, value, dataChanged)
    }

    // The text shows what was typed at once, also when the load object
    // holds that value already and reports no change.
    function writeLoad(text, b, value) {
        text.value = value
        loads.setBoundaryLoad(b, value)
        dataChanged()
    }

    function writeMoment(text, b, value) {
        text.value = value
        loads.setBoundaryMoment(b, value)
        dataChanged()
    }

    // The export image keeps the slab's proportions plus a tenth, within
    // the plot's height limits, in whole pixels.
    function exportHeight() {
        var plot = DrawingSettings.plot
        var height = Math.floor(exportWidth * geometry.totalWidth() / geometry.totalLength() * plot.factorHeight)
        return Math.min(plot.maxHeight, Math.max(plot.minHeight, height))
    }

    onComputedChanged: canvas.requestPaint()
    onBoundaryLabelsChanged: canvas.requestPaint()

    // The drawing settings tell whether the intervals are numbered.
    DataChanges {
        objects: [root.geometry, root.loads, root.connectorSettings, AppSettings.drawings]
                 .concat(root.connectorIntervalList)
        onChanged: canvas.requestPaint()
    }

    Connections {
        target: root.loads

        function onBoundaryLoadChanged() {
            root.boundaryLoadsChanged()
        }
    }

    Canvas {
        id: canvas

        anchors.fill: parent
        antialiasing: true
        renderStrategy: Canvas.Cooperative

        onPaint: {
            if (!root.ready())
                return
            var context = getContext("2d")
            context.reset()
            root.draw(root.drawing, context, width, height)
            exportCanvas.height = root.exportHeight()
            exportCanvas.requestPaint()
        }
    }

    MouseArea {
        id: mouseArea

        property bool hit: false

        function hitTest() {
            var point = [mouseX, mouseY]
            hit = root.drawing.detectCornerColumn(point, root.geometry) >= 0
                    || root.drawing.detectBoundaryColumn(point, root.geometry) >= 0
            if (!hit)
                root.drawing.columnRectangle = [0, 0, 0, 0]
        }

        anchors.fill: parent
        enabled: root.ready()
        hoverEnabled: true
        cursorShape: hit ? Qt.PointingHandCursor : Qt.ArrowCursor

        onEntered: hitTest()
        onPositionChanged: hitTest()
        onExited: {
            hit = false
            root.drawing.columnRectangle = [0, 0, 0, 0]
        }
        onPressed: {
            var point = [mouse.x, mouse.y]
            if (root.drawing.useCornerColumn(point, root.geometry))
                root.dataChanged()
            root.columnsRequested(root.drawing.useBoundaryColumns(point, root.geometry))
        }
    }

    Rectangle {
        visible: mouseArea.hit
        x: root.drawing ? root.drawing.columnRectangle[0] : 0
        y: root.drawing ? root.drawing.columnRectangle[1] : 0
        width: root.drawing ? root.drawing.columnRectangle[2] : 0
        height: root.drawing ? root.drawing.columnRectangle[3] : 0
        color: "transparent"
        border.width: 2
        border.color: DesignSettings.page.colors.hovered
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        text: "[" + Units.length.name + "]"
        color: DrawingSettings.unit.color
    }

    Canvas {
        id: exportCanvas

        // The plan's address for the report (DrawingFiles).
        function image() {
            return DrawingFiles.address(Drawing.layOnWhite(exportCanvas))
        }

        visible: false
        width: root.exportWidth
        height: DrawingSettings.plot.minHeight
        renderStrategy: Canvas.Threaded

        onPaint: {
            if (!root.ready() || !root.exportDrawing)
                return
            var context = getContext("2d")
            context.reset()
            root.draw(root.exportDrawing, context, width, height)
            root.exportDrawing.annotate(context, root.geometry, root.loads)
        }
    }
}
