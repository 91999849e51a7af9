import QtQuick 2.12
import QtGraphicalEffects 1.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"
import "../components/drawings"
import "../js/drawing.js" as Drawing

// The "Ansicht" group: the section through slab, insulation and wall with
// its dimensions and loads as values to edit in place, and the connector,
// which a click moves in front of the wall line or back into it. A value is
// highlighted while the page's box of the same key has the focus, and a
// value typed here goes to the page, which hands it to that box's handler:
// what follows from the value follows as it does from the box.
CustomGroupBox {
    id: root

    property alias plot: canvas
    property BalconySideViewDrawing drawing: BalconySideViewDrawing {
        loadValueRoom: Math.max(coverWeightText.width, liveLoadText.width) + 2 * root.labelShift
                       + DrawingSettings.load.tipWidth / 2
        onLoadValueRoomChanged: canvas.requestPaint()
    }
    required property var geometry
    required property var loads
    required property var connectorSettings
    // The slab has another thickness at its free edge.
    property bool vaulted: false
    // The free edge's thickness is set apart from the support's.
    property bool freeEdgeSet: false
    // The key of the page's box with the focus: the value of that key is highlighted.
    property string twinFocus: ""

    property alias thickOutInput: thickOutText
    property alias thickInInput: thickInText
    property alias thickPlateInput: thickPlateText
    property alias levelChangeInput: levelChangeText
    property alias supportWidthInput: supportWidthText
    property alias coverWeightInput: coverWeightText
    property alias liveLoadInput: liveLoadText
    property alias connectorThicknessChoice: connectorThicknessText
    // The picture for the report.
    property alias exporter: exportCanvas

    readonly property bool kindPP: geometry.connType === "PP"
    readonly property bool levelChanged: kindPP && geometry.connUpDown !== 0 && geometry.levelChange > 0
    readonly property real supportWidthMinimum: connectorSettings.simplySupported
                                                ? Limits.supportWidth.minQ : Limits.supportWidth.min
    readonly property real labelShift: 3
    // The picture's far end stands near the canvas' right edge: the values
    // beside its measure lines get this strip of their own.
    readonly property real labelMargin: DrawingSettings.measureLine.distance + 2 * DrawingSettings.measureLine.inputHeight

    signal dataChanged()
    // The value of key was opened for editing or closed.
    signal focusMoved(string key, bool focused)
    // The value of key (a geometry or load property) was typed.
    signal typed(string key, real value)

    // Follows the stored thickness; one that is no entry selects none.
    function showConnectorThickness() {
        connectorThicknessText.currentIndex = connectorThicknessText.find(String(connectorSettings.thickness))
    }

    // Item centres beside a mark; a text turned by -90 degrees is as wide as
    // it is high unturned.
    function leftOf(mark, item, turned) {
        return [mark[0] - labelShift - (turned ? item.height : item.width) / 2, mark[1]]
    }

    function rightOf(mark, item, turned) {
        return [mark[0] + labelShift + (turned ? item.height : item.width) / 2, mark[1]]
    }

    function below(mark, item) {
        return [mark[0], mark[1] + labelShift + item.height / 2]
    }

    // The top-left corner of an item centred on centre, moved just as far as
    // keeps it inside the drawing: a value beside a measure line at the
    // picture's edge stays readable.
    function inside(centre, item, turned) {
        var halfWidth = (turned ? item.height : item.width) / 2
        var halfHeight = (turned ? item.width : item.height) / 2
        var x = Math.max(halfWidth, Math.min(area.width - halfWidth, centre[0]))
        var y = Math.max(halfHeight, Math.min(area.height - halfHeight, centre[1]))
        return [x - item.width / 2, y - item.height / 2]
    }

    title: qsTr("Ansicht")

    onConnectorSettingsChanged: showConnectorThickness()
    onVaultedChanged: canvas.requestPaint()

    DataChanges {
        objects: [root.geometry, root.loads, root.connectorSettings]
        onChanged: canvas.requestPaint()
    }

    Connections {
        target: root.connectorSettings
        ignoreUnknownSignals: true

        function onThicknessChanged() {
            root.showConnectorThickness()
        }
    }

    Item {
        id: area

        implicitWidth: DesignSettings.page.columns.drawingsWidth
        implicitHeight: Math.round(width / 1.2)
        width: root.availableWidth

        Canvas {
            id: canvas

            anchors.fill: parent
            antialiasing: true
            renderStrategy: Canvas.Cooperative

            onPaint: {
                var context = getContext("2d")
                context.reset()
                root.drawing.paint(context, width - root.labelMargin, height, 0.87, root.geometry,
                                   root.connectorSettings, root.loads, root.vaulted)
                exportCanvas.requestPaint()
            }
        }

        MouseArea {
            id: connectorArea

            readonly property bool overConnector: containsMouse && root.drawing.onConnector([mouseX, mouseY])

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: overConnector ? Qt.PointingHandCursor : Qt.ArrowCursor

            onPressed: {
                if (!root.drawing.onConnector([mouse.x, mouse.y])) {
                    mouse.accepted = false
                    return
                }
                root.connectorSettings.outside = !root.connectorSettings.outside
                root.dataChanged()
            }
        }

        Rectangle {
            id: connectorOutline

            readonly property var rect: root.drawing.connectorRect

            x: rect[0]
            y: rect[1]
            width: rect[2]
            height: rect[3]
            visible: connectorArea.overConnector
            color: "transparent"
            border.width: 2
            border.color: DesignSettings.page.colors.hovered
        }

        // Points where the connector goes on a click.
        Item {
            readonly property bool outside: root.connectorSettings.outside

            x: outside ? connectorOutline.x + connectorOutline.width : connectorOutline.x - width
            y: connectorOutline.y + (connectorOutline.height - height) / 2
            width: connectorOutline.width
            height: width
            visible: connectorOutline.visible

            SquareIcon {
                id: arrowIcon

                size: parent.width
                source: parent.outside ? "/images/Next.svg" : "/images/Previous.svg"
                visible: false
            }

            ColorOverlay {
                anchors.fill: arrowIcon
                source: arrowIcon
                color: DesignSettings.page.colors.hovered
            }
        }

        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "[" + Units.length.name + "]"
            textFormat: Text.RichText
            color: DrawingSettings.unit.color
        }

        ModifiableText {
            id: thickOutText

            readonly property var corner: root.inside(root.leftOf(root.drawing.mlThickOut, thickOutText, true),
                                                     thickOutText, true)
            readonly property bool checked: root.freeEdgeSet

            x: corner[0]
            y: corner[1]
            rotation: -90
            visible: root.vaulted
            prefix: TextModules.withColon(Symbols.thickI.arg("a2"))
            value: root.geometry.thicknessOut
            minimum: checked ? Limits.thicknessOut.min : Limits.thicknessIn.min
            maximum: checked ? Limits.thicknessOut.max : Limits.thicknessIn.max
            valueStep: checked ? Limits.thicknessOut.valueStep : Limits.thicknessIn.valueStep
            decimals: Units.length.decimals
            otherFocus: root.twinFocus === "thicknessOut"
            onPoppedUpChanged: root.focusMoved("thicknessOut", poppedUp)
            onChanged: root.typed("thicknessOut", val)
        }

        ModifiableText {
            id: thickInText

            readonly property var corner: root.inside(root.leftOf(root.drawing.mlThickIn, thickInText, true),
                                                     thickInText, true)

            x: corner[0]
            y: corner[1]
            rotation: -90
            prefix: TextModules.withColon(Symbols.thickI.arg("a1"))
            value: root.geometry.thicknessIn
            minimum: Limits.thicknessIn.min
            maximum: Limits.thicknessIn.max
            valueStep: Limits.thicknessIn.valueStep
            decimals: Units.length.decimals
            otherFocus: root.twinFocus === "thicknessIn"
            onPoppedUpChanged: root.focusMoved("thicknessIn", poppedUp)
            onChanged: root.typed("thicknessIn", val)
        }

        ModifiableText {
            id: thickPlateText

            readonly property var corner: root.inside(root.rightOf(root.drawing.mlThickPlate, thickPlateText, true),
                                                     thickPlateText, true)

            x: corner[0]
            y: corner[1]
            rotation: -90
            visible: root.kindPP
            prefix: TextModules.withColon(Symbols.thickI.arg("i"))
            value: root.geometry.thicknessPlate
            minimum: Limits.thicknessPlate.min
            maximum: Limits.thicknessPlate.max
            valueStep: Limits.thicknessPlate.valueStep
            decimals: Units.length.decimals
            otherFocus: root.twinFocus === "thicknessPlate"
            onPoppedUpChanged: root.focusMoved("thicknessPlate", poppedUp)
            onChanged: root.typed("thicknessPlate", val)
        }

        ModifiableText {
            id: levelChangeText

            readonly property var corner: root.inside(root.rightOf(root.drawing.mlThickDelta, levelChangeText, true),
                                                     levelChangeText, true)

            x: corner[0]
            y: corner[1]
            rotation: -90
            visible: root.levelChanged
            prefix: TextModules.withColon(Symbols.thickI.arg("s"))
            value: root.geometry.levelChange
            minimum: Limits.levelChange.min
            maximum: Limits.levelChange.max
            valueStep: Limits.levelChange.valueStep
            decimals: Units.length.decimals
            otherFocus: root.twinFocus === "levelChange"
            onPoppedUpChanged: root.focusMoved("levelChange", poppedUp)
            onChanged: root.typed("levelChange", val)
        }

        // Input below the lower limit is refused; the larger-of keeps a value
        // typed under one limit from being stored after the limit rose.
        ModifiableText {
            id: supportWidthText

            readonly property var corner: root.inside(root.below(root.drawing.mlSuppWidth, supportWidthText),
                                                     supportWidthText, false)

            x: corner[0]
            y: corner[1]
            visible: root.levelChanged || root.geometry.connType === "PW"
            prefix: TextModules.withColon(Symbols.widthI.arg("s"))
            value: root.geometry.suppWidth
            minimum: root.supportWidthMinimum
            maximum: Limits.supportWidth.max
            valueStep: Limits.supportWidth.valueStep
            decimals: Units.length.decimals
            otherFocus: root.twinFocus === "suppWidth"
            onPoppedUpChanged: root.focusMoved("suppWidth", poppedUp)
            onChanged: root.typed("suppWidth", Math.max(val, root.supportWidthMinimum))
        }

        ModifiableText {
            id: coverWeightText

            readonly property var corner: root.inside(root.leftOf(root.drawing.deadLoadMark, coverWeightText, false),
                                                     coverWeightText, false)

            x: corner[0]
            y: corner[1]
            prefix: TextModules.withColon(Symbols.coverWeight)
            prefixWidth: 25
            value: root.loads.coverWeight
            minimum: Limits.surfaceLoad.min
            maximum: Limits.surfaceLoad.max
            valueStep: Limits.surfaceLoad.valueStep
            decimals: Units.surfaceLoad.decimals
            otherFocus: root.twinFocus === "coverWeight"
            onPoppedUpChanged: root.focusMoved("coverWeight", poppedUp)
            onChanged: root.typed("coverWeight", val)
        }

        ModifiableText {
            id: liveLoadText

            readonly property var corner: root.inside(root.leftOf(root.drawing.liveLoadMark, liveLoadText, false),
                                                     liveLoadText, false)

            x: corner[0]
            y: corner[1]
            prefix: TextModules.withColon(Symbols.liveLoad)
            prefixWidth: 25
            value: root.loads.liveLoad
            minimum: Limits.surfaceLoad.min
            maximum: Limits.surfaceLoad.max
            valueStep: Limits.surfaceLoad.valueStep
            decimals: Units.surfaceLoad.decimals
            otherFocus: root.twinFocus === "liveLoad"
            onPoppedUpChanged: root.focusMoved("liveLoad", poppedUp)
            onChanged: root.typed("liveLoad", val)
        }

        // Only the user's choice is written: the box reports a change also
        // when its list arrives or follows the stored value.
        ComboBoxOnClick {
            id: connectorThicknessText

            readonly property var corner: root.inside(root.below(root.drawing.mlConnector, connectorThicknessText),
                                                     connectorThicknessText, false)

            x: corner[0]
            y: corner[1]
            value: root.connectorSettings.thickness
            model: Ravelo.insulationThicknesses
            otherFocus: root.twinFocus === "thickness"
            onModelChanged: root.showConnectorThickness()
            onPoppedUpChanged: root.focusMoved("thickness", poppedUp)
            onChanged: {
                if (!poppedUp || val === root.connectorSettings.thickness)
                    return
                root.connectorSettings.thickness = val
            }
        }

        // The picture for the report: larger texts and the values written in.
        Canvas {
            id: exportCanvas

            // Its address for the report (DrawingFiles).
            function image() {
                return DrawingFiles.address(Drawing.layOnWhite(exportCanvas))
            }

            width: DrawingSettings.plot.sideView.width
            height: DrawingSettings.plot.sideView.height
            visible: false
            renderStrategy: Canvas.Threaded

            onPaint: {
                var context = getContext("2d")
                context.reset()
                exportDrawing.paint(context, width, height, DrawingSettings.plot.sideView.fill, root.geometry,
                                    root.connectorSettings, root.loads, root.vaulted)
                exportDrawing.annotate(context, root.geometry, root.loads, root.connectorSettings, root.vaulted)
            }

            BalconySideViewDrawing {
                id: exportDrawing

                smallFont: DrawingSettings.annotationFont
                largeFont: DrawingSettings.annotationFont
            }
        }
    }
}
