import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"
import "../components/drawings"
import "../js/drawing.js" as Drawing

// The "Skizze" group of the parapet page: section and front view with the
// parapet thickness, the insulation and the slab thickness to edit in place,
// the load labels and the axis distance once the page is computed; and a
// hidden copy with the values written in, whose image the report prints. A
// thickness typed here goes to the page, which hands it to its box's handler.
CustomGroupBox {
    id: root

    required property AttikaData attikaData
    required property ConnectorSettings connectorSettings
    // The least parapet and slab thicknesses the connection takes.
    property real attikaMinimum: Limits.attika.thickness.min
    property real plateMinimum: Limits.attika.thicknessIn.min
    // The connectors' axis distance the results found.
    property int axisDistance: 0
    // The key of the page's box with the focus: the value of that key is highlighted.
    property string twinFocus: ""
    property Connector connector: null
    property bool computed: false
    property alias drawing: screenDrawing
    property alias plot: canvas
    property alias attikaInput: attikaText
    property alias thickInput: thickText
    property alias plateInput: plateText
    property alias exporter: exportCanvas

    // The texts over the drawing wait for the points the first paint gives them.
    property bool painted: false

    // The parapet's or the slab's thickness (the key names the property) was typed.
    signal typed(string key, real value)

    function rePaint() {
        canvas.requestPaint()
    }

    function transverse() {
        return attikaData.connectorType.split("_")[0] === attikaData.transverseBase
    }

    // Element width in the section and element length in the front view.
    function elementSize() {
        var fire = connectorSettings.fireProtection
        var delta = Constants.fireProtectionRibType.delta
        var across = transverse()
        return {
            width: across ? Constants.connectorGeometry.ribTypeWidth + (fire ? delta : 0) : connectorSettings.height,
            length: attikaData.connectorLength + (fire && !across ? delta : 0)
        }
    }

    function paintOn(canvasItem, drawing, context) {
        var size = elementSize()
        var t = connectorSettings.thickness
        drawing.computeScaling(canvasItem.width, canvasItem.height, t, attikaData.plateThickness)
        drawing.paint(context, attikaData.attikaThickness, attikaData.plateThickness, attikaData.attikaThickness, t,
                      connectorSettings.height, size.width, size.length)
    }

    title: qsTr("Skizze")

    Component.onCompleted: rePaint()

    DataChanges {
        objects: [root.attikaData, root.connectorSettings]
        onChanged: root.rePaint()
    }

    Item {
        id: area

        width: root.availableWidth
        height: 380
        implicitWidth: 600
        implicitHeight: 380

        Canvas {
            id: canvas

            anchors.fill: parent
            antialiasing: true
            renderStrategy: Canvas.Cooperative

            onPaint: {
                var context = getContext("2d")
                context.reset()
                root.painted = true
                root.paintOn(canvas, screenDrawing, context)
            }
        }

        AttikaViewDrawing {
            id: screenDrawing

            canvasFill: 0.8
            leftMargin: 60
            plateLength: 800
        }

        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "[" + Units.length.name + "]"
            textFormat: Text.RichText
            color: DrawingSettings.unit.color
        }

        ModifiableText {
            id: attikaText

            x: screenDrawing.mlAttika[0] - width / 2
            y: screenDrawing.mlAttika[1] - height
            visible: root.painted
            prefix: TextModules.withColon(Symbols.thickI.arg("a"))
            value: root.attikaData.attikaThickness
            minimum: root.attikaMinimum
            maximum: Limits.attika.thickness.max
            valueStep: Limits.attika.thickness.valueStep
            decimals: Units.length.decimals
            otherFocus: root.twinFocus === "attikaThickness"
            onChanged: root.typed("attikaThickness", val)
        }

        ComboBoxOnClick {
            id: thickText

            readonly property var thicknesses: Ravelo.insulationThicknesses

            // The box takes its model first and then shows the stored thickness.
            function show() {
                if (thicknesses)
                    currentIndex = thicknesses.indexOf(value)
            }

            x: screenDrawing.mlConnector[0] + 4
            y: screenDrawing.mlConnector[1] - height / 2
            visible: root.painted
            prefix: TextModules.withColon(Symbols.thickI.arg(""))
            model: thicknesses
            value: root.connectorSettings.thickness
            onModelChanged: show()
            onValueChanged: show()
            onChanged: {
                if (val === root.connectorSettings.thickness)
                    return
                root.connectorSettings.thickness = val
                root.rePaint()
            }
        }

        ModifiableText {
            id: plateText

            x: screenDrawing.mlPlate[0] + 4
            y: screenDrawing.mlPlate[1] - height / 2
            visible: root.painted
            prefix: TextModules.withColon(Symbols.thickI.arg("p"))
            value: root.attikaData.plateThickness
            minimum: root.plateMinimum
            maximum: Limits.attika.thicknessIn.max
            valueStep: Limits.attika.thicknessIn.valueStep
            decimals: Units.length.decimals
            otherFocus: root.twinFocus === "plateThickness"
            onChanged: root.typed("plateThickness", val)
        }

        Text {
            objectName: "fxLabel"
            x: screenDrawing.fxAnchor[0] - width / 2
            y: screenDrawing.fxAnchor[1] - height - 2
            visible: root.painted
            text: Symbols.liveLoadI.arg("y")
            textFormat: Text.RichText
        }

        Text {
            objectName: "fzLabel"
            x: screenDrawing.fzAnchor[0] + 4
            y: screenDrawing.fzAnchor[1] - height / 2
            visible: root.painted
            text: "q<sub>x</sub>"
            textFormat: Text.RichText
        }

        Text {
            objectName: "mxLabel"
            x: screenDrawing.mxAnchor[0] - width - 24
            y: screenDrawing.mxAnchor[1] - height / 2
            visible: root.painted
            text: "m"
            textFormat: Text.RichText
        }

        // Shrinks, and wraps, rather than running across the drawing.
        FittedText {
            objectName: "axisLabel"
            x: screenDrawing.frontViewSpan[0]
            y: screenDrawing.mlAxis[1] - height - 2
            width: screenDrawing.frontViewSpan[1] - screenDrawing.frontViewSpan[0]
            height: contentHeight
            visible: root.painted
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            wrapMode: Text.Wrap
            text: qsTr("Achsabstand") + (root.computed ? " &le; " + root.axisDistance + "&nbsp;" + Units.length.name : "")
        }

        // The picture for the report, its address (DrawingFiles): the values
        // written in.
        Canvas {
            id: exportCanvas

            function image() {
                var context = getContext("2d")
                context.reset()
                root.paintOn(exportCanvas, exportDrawing, context)
                exportDrawing.annotate(context, root.axisDistance, root.attikaData.attikaThickness,
                                       root.attikaData.plateThickness, root.connectorSettings.thickness)
                return DrawingFiles.address(Drawing.layOnWhite(exportCanvas))
            }

            width: 600
            height: 320
            visible: false
            antialiasing: true
            renderStrategy: Canvas.Immediate

            AttikaViewDrawing {
                id: exportDrawing

                canvasFill: 0.85
                leftMargin: 100
                plateLength: 800
            }
        }
    }
}
