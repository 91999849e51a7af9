import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"
import "../components/drawings"
import "../components/limits"
import "../js/drawing.js" as Drawing

// The "Perspektive" group of the bracket page: the bracket in an oblique
// view with width, height and insulation thickness to edit in place, the
// six loads at their arrows, and the note on the gap to the bracket's
// edges. A hidden larger copy with the values written in gives the report
// its picture.
CustomGroupBox {
    id: root

    required property KonsoleData konsoleData
    required property ConnectorSettings connectorSettings
    required property KonsoleLimits limits
    required property ConnectorListModel results
    // The key of the page's box with the focus: the value of that key is highlighted.
    property string twinFocus: ""
    property int which: 0
    property bool symbolicRibs: false
    readonly property int boundaryGap: screenDrawing.boundaryGap
    // The texts over the drawing wait for the points the first paint gives them.
    property bool painted: false
    property alias plot: canvas
    property alias drawing: screenDrawing
    property alias exporter: exportCanvas
    property alias widthInput: widthText
    property alias heightInput: heightText
    property alias thickInput: thickText
    property alias gapNote: gapText

    // A value typed on the drawing changed the bracket.
    signal dataChanged()

    function rePaint() {
        canvas.requestPaint()
    }

    function paintOn(canvasItem, drawing, fill, context) {
        drawing.computeScaling(fill, canvasItem.width, canvasItem.height, konsoleData, connectorSettings)
        drawing.paint(context, connectorSettings, konsoleData, results, which)
    }

    function reportGeometryChange() {
        dataChanged()
        rePaint()
    }

    title: qsTr("Perspektive")

    Component.onCompleted: rePaint()
    onWhichChanged: rePaint()

    DataChanges {
        objects: [root.konsoleData, root.connectorSettings, root.results]
        onChanged: root.rePaint()
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        Item {
            id: area

            width: root.availableWidth
            height: Math.round(width * 1.1)
            implicitWidth: DesignSettings.page.columns.drawingsWidth

            Canvas {
                id: canvas

                anchors.fill: parent
                antialiasing: true
                renderStrategy: Canvas.Cooperative

                onPaint: {
                    var context = getContext("2d")
                    context.reset()
                    root.painted = true
                    root.paintOn(canvas, screenDrawing, 0.55, context)
                    exportCanvas.requestPaint()
                }
            }

            KonsoleDrawing {
                id: screenDrawing
            }

            Text {
                anchors.right: parent.right
                anchors.top: parent.top
                text: "[" + Units.length.name + "]"
                textFormat: Text.RichText
                color: DrawingSettings.unit.color
            }

            DataLengthText {
                id: widthText

                x: screenDrawing.mlYAnchor[0] - width
                y: screenDrawing.mlYAnchor[1] - height
                visible: root.painted
                prefix: TextModules.withColon(Symbols.widthI.arg(""))
                target: root.konsoleData
                key: "width"
                range: root.limits.width
                twinFocus: root.twinFocus
                onWritten: {
                    root.connectorSettings.height = val
                    root.reportGeometryChange()
                }
            }

            DataLengthText {
                id: heightText

                x: screenDrawing.mlZAnchor[0] + 4
                y: screenDrawing.mlZAnchor[1] - height / 2
                visible: root.painted
                prefix: TextModules.withColon(Symbols.thickI.arg(""))
                target: root.konsoleData
                key: "height"
                range: root.limits.height
                twinFocus: root.twinFocus
                onWritten: root.reportGeometryChange()
            }

            ComboBoxOnClick {
                id: thickText

                x: screenDrawing.mlXAnchor[0] + 4
                y: screenDrawing.mlXAnchor[1] - height
                visible: root.painted
                prefix: TextModules.withColon(Symbols.thickI.arg(""))
                readonly property var thicknesses: Ravelo.insulationThicknesses

                // The box takes its model first and then shows the stored thickness.
                function show() {
                    currentIndex = thicknesses.indexOf(value)
                }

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

            LoadLabel { objectName: "fxLabel"; tip: screenDrawing.fxTip; axis: 0; text: "F<sub>x</sub>" }
            LoadLabel { objectName: "mxLabel"; tip: screenDrawing.mxTip; axis: 0; text: "M<sub>x</sub>" }
            LoadLabel { objectName: "fyLabel"; tip: screenDrawing.fyTip; axis: 1; text: "F<sub>y</sub>" }
            LoadLabel { objectName: "myLabel"; tip: screenDrawing.myTip; axis: 1; text: "M<sub>y</sub>" }
            LoadLabel { objectName: "fzLabel"; tip: screenDrawing.fzTip; axis: 2; text: "F<sub>z</sub>" }
            LoadLabel { objectName: "mzLabel"; tip: screenDrawing.mzTip; axis: 2; text: "M<sub>z</sub>" }

            Column {
                anchors.left: parent.left
                anchors.top: parent.top
                visible: screenDrawing.showAngles

                AngleBox { objectName: "alpha"; name: "alpha"; value: screenDrawing.alpha
                           onChanged: { screenDrawing.alpha = val; root.rePaint() } }
                AngleBox { objectName: "beta"; name: "beta"; value: screenDrawing.beta
                           onChanged: { screenDrawing.beta = val; root.rePaint() } }
            }

            // The picture for the report: larger texts and the values written in.
            Canvas {
                id: exportCanvas

                // Its address for the report (DrawingFiles).
                function image() {
                    return DrawingFiles.address(Drawing.layOnWhite(exportCanvas))
                }

                width: DrawingSettings.plot.konsole.width
                height: DrawingSettings.plot.konsole.height
                visible: false
                antialiasing: true
                renderStrategy: Canvas.Threaded

                onPaint: {
                    var context = getContext("2d")
                    context.reset()
                    root.paintOn(exportCanvas, exportDrawing, DrawingSettings.plot.konsole.fill, context)
                    exportDrawing.annotate(context, root.konsoleData, root.connectorSettings)
                }

                KonsoleDrawing {
                    id: exportDrawing

                    alpha: screenDrawing.alpha
                    beta: screenDrawing.beta
                    smallFont: DrawingSettings.annotationFont
                    largeFont: DrawingSettings.annotationFont
                }
            }
        }

        InformationText {
            width: area.width
            visible: root.symbolicRibs
            text: TextModules.symbolicRibsShown
        }

        InformationText {
            id: gapText

            width: area.width
            visible: root.boundaryGap > 0
            text: TextModules.boundaryGapKonsole.arg(root.boundaryGap)
        }
    }

    component LoadLabel: Text {
        property var tip: [0, 0]
        property int axis: 0

        // Beyond the tip, on the side its arrow points to.
        x: screenDrawing.leftward[axis] ? tip[0] - 4 - width : tip[0] + 4
        y: tip[1] - height / 2
        visible: root.painted
        textFormat: Text.RichText
        color: DesignSettings.page.colors.text
    }

    component AngleBox: DimensionDoubleSpinBox {
        width: 200
        nameWidth: 60
        prefixWidth: 0
        suffixWidth: 20
        suffix: "°"
        minimum: -90
        maximum: 90
        step: 5
    }
}
