import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/layout"
import "../components/drawings"

// The "Grundriss" of a rectangular slab: the plan with length, width,
// overhangs and boundary loads editable where they are drawn, the columns
// switched or opened by a press on their squares and strips, and a hidden
// copy at print size for the report.
CustomGroupBox {
    id: root

    readonly property alias plot: plan.plot
    readonly property alias exporter: plan.exporter
    property bool computed: false
    property RectangularBalconyTopViewDrawing drawing: RectangularBalconyTopViewDrawing {}
    required property QtObject geometry
    required property QtObject loads
    required property QtObject connectorSettings
    // One interval list per boundary.
    property var connectorIntervalList: []
    // The key of the page's box with the focus: the value of that key is highlighted.
    property string twinFocus: ""
    property var boundaryLabels: []
    property QtObject limits: Limits.rectangular

    property alias lengthInput: lengthText
    property alias widthInput: widthText
    property alias extLeftInput: extLeftText
    property alias extRightInput: extRightText
    property alias extTopInput: extTopText
    property alias boundaryLoadInput1: loadText1
    property alias boundaryLoadInput2: loadText2
    property alias boundaryLoadInput3: loadText3
    property alias boundaryMomentInput1: momentText1
    property alias boundaryMomentInput2: momentText2
    property alias boundaryMomentInput3: momentText3

    // An input on the drawing changed the model.
    signal dataChanged()
    // The value of key was opened for editing or closed.
    signal focusMoved(string key, bool focused)
    // A press on the plan asks for the columns of a boundary, -1 for none.
    signal columnsRequested(int boundary)

    // Shows the stored boundary loads and moments; value k belongs to boundary 4 - k.
    function initialise() {
        var texts = [[loadText1, momentText1], [loadText2, momentText2], [loadText3, momentText3]]
        for (var k = 1; k <= texts.length; ++k) {
            texts[k - 1][0].value = loads.getBoundaryLoad(4 - k)
            texts[k - 1][1].value = loads.getBoundaryMoment(4 - k)
        }
    }

    title: qsTr("Grundriss")

    RectangularBalconyTopViewDrawing {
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
            id: lengthText

            view: root
            geometry: root.geometry
            key: "length1"
            anchor: root.drawing.mlAbove
            prefix: TextModules.withColon(Symbols.lengthI.arg(""))
            range: root.limits.length
        }

        TopViewMeasure {
            id: widthText

            view: root
            geometry: root.geometry
            key: "width1"
            anchor: root.drawing.mlLeft
            placement: "beside"
            prefix: TextModules.withColon(Symbols.widthI.arg(""))
            range: root.limits.width
        }

        TopViewMeasure {
            id: extLeftText

            view: root
            geometry: root.geometry
            key: "extLeft"
            writer: plan
            anchor: root.drawing.mlExtLeft
            prefix: TextModules.withColon(Symbols.lengthI.arg("L"))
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
            id: extTopText

            view: root
            geometry: root.geometry
            key: "extTop"
            writer: plan
            anchor: root.drawing.mlExtTop
            placement: "beside"
            prefix: TextModules.withColon(Symbols.widthI.arg("O"))
        }

        TopViewLineLoad {
            id: loadText1

            view: root
            plot: plan
            boundary: 3
            number: "1"
            anchor: root.drawing.blAnchor1
            placement: "up"
        }

        TopViewLineLoad {
            id: momentText1

            view: root
            plot: plan
            boundary: 3
            number: "1"
            moment: true
            anchor: root.drawing.bmAnchor1
            placement: "up"
        }

        TopViewLineLoad {
            id: loadText2

            view: root
            plot: plan
            boundary: 2
            number: "2"
            placement: "along"
            anchor: root.drawing.blAnchor2
        }

        TopViewLineLoad {
            id: momentText2

            view: root
            plot: plan
            boundary: 2
            number: "2"
            moment: true
            placement: "along"
            anchor: root.drawing.bmAnchor2
        }

        TopViewLineLoad {
            id: loadText3

            view: root
            plot: plan
            boundary: 1
            number: "3"
            anchor: root.drawing.blAnchor3
            placement: "up"
        }

        TopViewLineLoad {
            id: momentText3

            view: root
            plot: plan
            boundary: 1
            number: "3"
            moment: true
            anchor: root.drawing.bmAnchor3
            placement: "up"
        }
    }
}
