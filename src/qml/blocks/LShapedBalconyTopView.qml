import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/layout"
import "../components/drawings"
import "../components/limits"

// The "Grundriss" of an L-shaped slab: the plan with the lengths and widths
// of leg and band, the two overhangs and the boundary loads editable where
// they are drawn, the columns switched or opened by a press on their squares
// and strips, and a hidden copy at print size for the report.
CustomGroupBox {
    id: root

    readonly property alias plot: plan.plot
    readonly property alias exporter: plan.exporter
    property bool computed: false
    property LShapedTopViewDrawing drawing: LShapedTopViewDrawing {}
    required property QtObject geometry
    required property QtObject loads
    required property QtObject connectorSettings
    // One interval list per boundary.
    property var connectorIntervalList: []
    // The key of the page's box with the focus: the value of that key is highlighted.
    property string twinFocus: ""
    property var boundaryLabels: []
    property QtObject limits: OuterCornerLimits {}

    property alias length1Input: length1Text
    property alias length2Input: length2Text
    property alias width1Input: width1Text
    property alias width2Input: width2Text
    property alias extRightInput: extRightText
    property alias extBottomInput: extBottomText
    property alias boundaryLoadInput1: loadText1
    property alias boundaryLoadInput2: loadText2
    property alias boundaryLoadInput3: loadText3
    property alias boundaryLoadInput4: loadText4
    property alias boundaryMomentInput1: momentText1
    property alias boundaryMomentInput2: momentText2
    property alias boundaryMomentInput3: momentText3
    property alias boundaryMomentInput4: momentText4

    // An input on the drawing changed the model.
    signal dataChanged()
    // The value of key was opened for editing or closed.
    signal focusMoved(string key, bool focused)
    // A press on the plan asks for the columns of a boundary, -1 for none.
    signal columnsRequested(int boundary)

    // Shows the stored boundary loads and moments; value k belongs to boundary 6 - k.
    function initialise() {
        var texts = [[loadText1, momentText1], [loadText2, momentText2], [loadText3, momentText3],
                     [loadText4, momentText4]]
        for (var k = 1; k <= texts.length; ++k) {
            texts[k - 1][0].value = loads.getBoundaryLoad(6 - k)
            texts[k - 1][1].value = loads.getBoundaryMoment(6 - k)
        }
    }

    title: qsTr("Grundriss")

    LShapedTopViewDrawing {
        id: exportDrawing

        supportedBoundary: root.drawing.supportedBoundary
        smallFont: DrawingSettings.annotationFont
        largeFont: DrawingSettings.annotationFont
    }

    BalconyTopViewPlot {
        id: plan

        anchors.fill: parent
        implicitWidth: 600
        implicitHeight: 420
        drawing: root.drawing
        exportDrawing: exportDrawing
        exportWidth: DrawingSettings.plot.width
        geometry: root.geometry
        loads: root.loads
        connectorSettings: root.connectorSettings
        connectorIntervalList: root.connectorIntervalList
        boundaryLabels: root.boundaryLabels
        computed: root.computed
        onDataChanged: root.dataChanged()
        onBoundaryLoadsChanged: root.initialise()
        onColumnsRequested: root.columnsRequested(boundary)

        TopViewMeasure {
            id: length1Text

            view: root
            geometry: root.geometry
            key: "length1"
            anchor: root.drawing.mlAbove1
            prefix: TextModules.withColon(Symbols.lengthI.arg("1"))
            range: root.limits.length1
        }

        TopViewMeasure {
            id: length2Text

            view: root
            geometry: root.geometry
            key: "length2"
            anchor: root.drawing.mlAbove2
            prefix: TextModules.withColon(Symbols.lengthI.arg("2"))
            range: root.limits.length2
        }

        TopViewMeasure {
            id: width1Text

            view: root
            geometry: root.geometry
            key: "width1"
            anchor: root.drawing.mlLeft1
            placement: "beside"
            prefix: TextModules.withColon(Symbols.widthI.arg("1"))
            range: root.limits.width1
        }

        TopViewMeasure {
            id: width2Text

            view: root
            geometry: root.geometry
            key: "width2"
            anchor: root.drawing.mlLeft2
            placement: "beside"
            prefix: TextModules.withColon(Symbols.widthI.arg("2"))
            range: root.limits.width2
        }

        TopViewMeasure {
            id: extRightText

            view: root
            geometry: root.geometry
            key: "extRight"
            writer: plan
            anchor: root.drawing.mlExtRight
            prefix: TextModules.withColon(Symbols.lengthI.arg("R"))
        }

        TopViewMeasure {
            id: extBottomText

            view: root
            geometry: root.geometry
            key: "extBottom"
            writer: plan
            anchor: root.drawing.mlExtBottom
            placement: "beside"
            prefix: TextModules.withColon(Symbols.widthI.arg("U"))
        }

        TopViewLineLoad {
            id: loadText1

            view: root
            plot: plan
            boundary: 5
            number: "1"
            anchor: root.drawing.blAnchor1
            placement: "along"
        }

        TopViewLineLoad {
            id: momentText1

            view: root
            plot: plan
            boundary: 5
            number: "1"
            moment: true
            anchor: root.drawing.bmAnchor1
            placement: "along"
        }

        TopViewLineLoad {
            id: loadText2

            view: root
            plot: plan
            boundary: 4
            number: "2"
            anchor: root.drawing.blAnchor2
            placement: "up"
        }

        TopViewLineLoad {
            id: momentText2

            view: root
            plot: plan
            boundary: 4
            number: "2"
            moment: true
            anchor: root.drawing.bmAnchor2
            placement: "up"
        }

        TopViewLineLoad {
            id: loadText3

            view: root
            plot: plan
            boundary: 3
            number: "3"
            anchor: root.drawing.blAnchor3
            placement: "along"
        }

        TopViewLineLoad {
            id: momentText3

            view: root
            plot: plan
            boundary: 3
            number: "3"
            moment: true
            anchor: root.drawing.bmAnchor3
            placement: "along"
        }

        TopViewLineLoad {
            id: loadText4

            view: root
            plot: plan
            boundary: 2
            number: "4"
            anchor: root.drawing.blAnchor4
            placement: "up"
        }

        TopViewLineLoad {
            id: momentText4

            view: root
            plot: plan
            boundary: 2
            number: "4"
            moment: true
            anchor: root.drawing.bmAnchor4
            placement: "up"
        }
    }
}
