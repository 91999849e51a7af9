import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/controls"

// The inputs of a rectangular slab's geometry: length, width and the
// overhangs that extensions selects.
BalconyGeometryGroup {
    id: root

    // Ranges of length and width; the pages pass their limits object.
    property QtObject limits: Limits.rectangular
    // The left, right and front overhang inputs show.
    property var extensions: [false, false, false]

    property alias lengthChoice: lengthInput
    property alias widthChoice: widthInput
    property alias extLeftChoice: extLeftInput
    property alias extRightChoice: extRightInput
    property alias extTopChoice: extTopInput

    // The front, left and right overhangs follow extensions; no page offers
    // one behind the support.
    hiddenOverhangs: [
        { flag: "withExtLeft", length: "extLeft", shown: extensions[0], line: extLeftInput },
        { flag: "withExtRight", length: "extRight", shown: extensions[1], line: extRightInput },
        { flag: "withExtTop", length: "extTop", shown: extensions[2], line: extTopInput },
        { flag: "withExtBottom", length: "extBottom", shown: false,
          line: { name: qsTr("Überstand unten"), prefix: Symbols.widthI.arg("U") } }
    ].filter(function(overhang) { return !overhang.shown })
    boundaryCount: 4

    DimensionSpinBox {
        id: lengthInput

        name: qsTr("Länge")
        prefix: Symbols.lengthI.arg("")
        suffix: Units.length.name
        ttVisible: true
        toolTipText: qsTr("Länge des Balkons in %1", "Länge mit Einheit").arg(Units.length.name)
        minimum: root.limits.length.min
        maximum: root.limits.length.max
        step: Limits.lengths.step
        valueStep: Limits.lengths.valueStep
        value: root.geometry.length1
        onValueChanged: root.boxChanged(lengthInput, "length1", root.writeDimension)
        otherFocus: root.twinFocus === "length1"
        onSpinBoxFocusChanged: root.boxFocusMoved("length1", spinBoxFocus)
    }

    DimensionSpinBox {
        id: widthInput

        name: qsTr("Breite")
        prefix: Symbols.widthI.arg("")
        suffix: Units.length.name
        minimum: root.limits.width.min
        maximum: root.limits.width.max
        step: Limits.lengths.step
        valueStep: Limits.lengths.valueStep
        value: root.geometry.width1
        onValueChanged: root.boxChanged(widthInput, "width1", root.writeDimension)
        otherFocus: root.twinFocus === "width1"
        onSpinBoxFocusChanged: root.boxFocusMoved("width1", spinBoxFocus)
    }

    CheckableDimensionSpinBox {
        id: extLeftInput

        visible: root.extensions[0]
        name: qsTr("Überstand links")
        prefix: Symbols.lengthI.arg("L")
        suffix: Units.length.name
        minimum: Limits.extension.min
        maximum: Limits.extension.max
        step: Limits.extension.step
        valueStep: Limits.extension.valueStep
        value: root.geometry.extLeft
        checked: root.geometry.withExtLeft
        onValueChanged: root.boxChanged(extLeftInput, "extLeft", root.writeOverhang)
        onCheckedChanged: root.overhangSwitched(root.extensions[0], "withExtLeft", checked, [0])
        otherFocus: root.twinFocus === "extLeft"
        onSpinBoxFocusChanged: root.boxFocusMoved("extLeft", spinBoxFocus)
    }

    CheckableDimensionSpinBox {
        id: extRightInput

        visible: root.extensions[1]
        name: qsTr("Überstand rechts")
        prefix: Symbols.lengthI.arg("R")
        suffix: Units.length.name
        minimum: Limits.extension.min
        maximum: Limits.extension.max
        step: Limits.extension.step
        valueStep: Limits.extension.valueStep
        value: root.geometry.extRight
        checked: root.geometry.withExtRight
        onValueChanged: root.boxChanged(extRightInput, "extRight", root.writeOverhang)
        onCheckedChanged: root.overhangSwitched(root.extensions[1], "withExtRight", checked, [1])
        otherFocus: root.twinFocus === "extRight"
        onSpinBoxFocusChanged: root.boxFocusMoved("extRight", spinBoxFocus)
    }

    CheckableDimensionSpinBox {
        id: extTopInput

        visible: root.extensions[2]
        name: qsTr("Überstand vorne")
        prefix: Symbols.widthI.arg("O")
        suffix: Units.length.name
        minimum: Limits.extension.min
        maximum: Limits.extension.max
        step: Limits.extension.step
        valueStep: Limits.extension.valueStep
        value: root.geometry.extTop
        checked: root.geometry.withExtTop
        onValueChanged: root.boxChanged(extTopInput, "extTop", root.writeOverhang)
        // Without a left overhang input the front overhang frees both front corners.
        onCheckedChanged: root.overhangSwitched(root.extensions[2], "withExtTop", checked, root.extensions[0] ? [2] : [2, 3])
        otherFocus: root.twinFocus === "extTop"
        onSpinBoxFocusChanged: root.boxFocusMoved("extTop", spinBoxFocus)
    }
}
