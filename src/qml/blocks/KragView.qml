import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/layout"
import "../components/drawings"
import "../js/drawing.js" as Drawing

// The "Skizze" group of the line-load page: the connection from the side
// with the slab thickness (and, where the page shows it, the cantilever
// length) to edit in place, and a hidden larger copy with the values
// written in, whose image the report prints.
CustomGroupBox {
    id: root

    required property KragData kragData
    required property ConnectorSettings connectorSettings
    // The cantilever length shows, as on the geometry block.
    property bool lengthVisible: false
    // The key of the page's box with the focus: the value of that key is highlighted.
    property string twinFocus: ""
    property bool withNormalForce: false
    readonly property bool isShearType: ConnectorName.getVersion(connectorSettings.type) === ""
                                        && ConnectorName.getType(connectorSettings.type) === Ravelo.rvA
    // The texts over the drawing wait for the points the first paint gives them.
    property bool painted: false
    property alias plot: canvas
    property alias drawing: screenDrawing
    property alias thickPlateInput: thickPlateText
    property alias lengthInput: lengthText
    // The picture for the report.
    property alias exporter: exportCanvas

    function rePaint() {
        canvas.requestPaint()
    }

    function paintOn(canvasItem, drawing, context) {
        drawing.computeScaling(canvasItem.width, canvasItem.height, connectorSettings.thickness,
                               kragData.plateThickness)
        drawing.paint(context, kragData.plateThickness, connectorSettings.thickness, connectorSettings.height,
                      isShearType, lengthVisible, false, DrawingSettings)
    }

    title: qsTr("Skizze")

    onLengthVisibleChanged: rePaint()
    Component.onCompleted: rePaint()

    DataChanges {
        objects: [root.kragData, root.connectorSettings]
        onChanged: root.rePaint()
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        Item {
            id: area

            width: root.availableWidth
            height: Math.round(width / 1.6)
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
                    root.paintOn(canvas, screenDrawing, context)
                    exportCanvas.requestPaint()
                }
            }

            KragViewDrawing {
                id: screenDrawing

                canvasFill: 0.8
                wallAbove: 500
                wallBelow: 500
                wallThick: 200
                plateInside: 500
                plateLength: 1200
                withNormalForce: root.withNormalForce
            }

            Text {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                text: "[" + Units.length.name + "]"
                textFormat: Text.RichText
                color: DrawingSettings.unit.color
            }

            DataLengthText {
                id: thickPlateText

                x: screenDrawing.mlThickPlate[0] - 21
                y: screenDrawing.mlThickPlate[1] + width / 2
                transformOrigin: Item.TopLeft
                rotation: -90
                visible: root.painted
                prefix: TextModules.withColon(Symbols.thickI.arg("a"))
                target: root.kragData
                key: "plateThickness"
                range: Limits.krag.thicknessIn
                minimum: root.connectorSettings.profileDist
                         + 2 * Constants.reinforcement.getMinConcreteToRibDistance(false)
                twinFocus: root.twinFocus
            }

            DataLengthText {
                id: lengthText

                x: screenDrawing.mlLengthPlate[0] - width / 2
                y: screenDrawing.mlLengthPlate[1] - height
                visible: root.painted && root.lengthVisible
                prefix: TextModules.withColon(Symbols.lengthI.arg("0"))
                target: root.kragData
                key: "length"
                range: Limits.krag.length
            }

            Text {
                objectName: "forceLabel"
                x: screenDrawing.fAnchor[0] + 2
                y: screenDrawing.fAnchor[1]
                visible: root.painted
                text: Symbols.designForce.arg("")
                textFormat: Text.RichText
            }

            Text {
                objectName: "normalForceLabel"
                x: screenDrawing.nAnchor[0]
                y: screenDrawing.nAnchor[1]
                visible: root.painted && root.withNormalForce
                text: Symbols.designNormalForce.arg("")
                textFormat: Text.RichText
            }

            Text {
                objectName: "momentLabel"
                x: screenDrawing.mAnchor[0] - 3
                y: screenDrawing.mAnchor[1] - 2
                visible: root.painted && !root.isShearType
                text: Symbols.designMoment.arg("")
                textFormat: Text.RichText
            }

            // The picture for the report: larger texts and the values written in.
            Canvas {
                id: exportCanvas

                // Its address for the report (DrawingFiles).
                function image() {
                    return DrawingFiles.address(Drawing.layOnWhite(exportCanvas))
                }

                width: DrawingSettings.plot.krag.width
                height: DrawingSettings.plot.krag.height
                visible: false
                antialiasing: true
                renderStrategy: Canvas.Threaded

                onPaint: {
                    var context = getContext("2d")
                    context.reset()
                    root.paintOn(exportCanvas, exportDrawing, context)
                    exportDrawing.annotate(context, root.kragData.plateThickness, root.kragData.length,
                                           root.lengthVisible, root.isShearType)
                }

                KragViewDrawing {
                    id: exportDrawing

                    canvasFill: DrawingSettings.plot.krag.fill
                    wallAbove: exportCanvas.height
                    wallBelow: exportCanvas.height
                    wallThick: 0.2 * exportCanvas.width
                    plateInside: 0.5 * exportCanvas.width
                    plateLength: exportCanvas.width
                    withNormalForce: root.withNormalForce
                    smallFont: DrawingSettings.annotationFont
                    largeFont: DrawingSettings.annotationFont
                }
            }
        }

        InformationText {
            width: area.width
            text: qsTr("Schematische Darstellung: In der Skizze erfolgt keine Darstellung der unterschiedlichen Einbausituationen (siehe Technische Richtlinie).")
        }
    }
}
