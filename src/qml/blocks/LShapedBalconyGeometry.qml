import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/controls"
import "../components/limits"

// The inputs of an L-shaped slab's geometry: the two lengths and widths and
// the right and bottom overhangs. The page offers both overhangs always.
BalconyGeometryGroup {
    id: root

    // Ranges of the four dimensions; the page passes its limits object. The
    // default is one of its own: the settings' outer-corner ranges have no
    // length1 or width2.
    property QtObject limits: OuterCornerLimits {}

    property alias length1Choice: length1Input
    property alias length2Choice: length2Input
    property alias width1Choice: width1Input
    property alias width2Choice: width2Input
    property alias extRightChoice: extRightInput
    property alias extBottomChoice: extBottomInput

    // The left and front overhangs, which the L-shaped slab has no input
    // for and its outline leaves out.
    hiddenOverhangs: [
        { flag: "withExtLeft", length: "extLeft",
          line: { name: qsTr("Überstand links"), prefix: Symbols.lengthI.arg("L") } },
        { flag: "withExtTop", length: "extTop",
          line: { name: qsTr("Überstand vorne"), prefix: Symbols.widthI.arg("O") } }
    ]
    boundaryCount: 6

    DimensionSpinBox {
        id: length1Input

        name: qsTr("Länge %1").arg("1")
        prefix: Symbols.lengthI.arg("1")
        suffix: Units.length.name
        minimum: root.limits.length1.min
        maximum: root.limits.length1.max
        step: Limits.outerCorner.length.step
        valueStep: Limits.outerCorner.length.valueStep
        value: root.geometry.length1
        onValueChanged: root.boxChanged(length1Input, "length1", root.writeDimension)
        otherFocus: root.twinFocus === "length1"
        onSpinBoxFocusChanged: root.boxFocusMoved("length1", spinBoxFocus)
    }

    DimensionSpinBox {
        id: length2Input

        name: qsTr("Länge %1").arg("2")
        prefix: Symbols.lengthI.arg("2")
        suffix: Units.length.name
        minimum: root.limits.length2.min
        maximum: root.limits.length2.max
        step: Limits.outerCorner.length.step
        valueStep: Limits.outerCorner.length.valueStep
        value: root.geometry.length2
        onValueChanged: root.boxChanged(length2Input, "length2", root.writeDimension)
        otherFocus: root.twinFocus === "length2"
        onSpinBoxFocusChanged: root.boxFocusMoved("length2", spinBoxFocus)
    }

    DimensionSpinBox {
        id: width1Input

        name: qsTr("Breite %1").arg("1")
        prefix: Symbols.widthI.arg("1")
        suffix: Units.length.name
        minimum: root.limits.width1.min
        maximum: root.limits.width1.max
        step: Limits.outerCorner.width.step
        valueStep: Limits.outerCorner.width.valueStep
        value: root.geometry.width1
        onValueChanged: root.boxChanged(width1Input, "width1", root.writeDimension)
        otherFocus: root.twinFocus === "width1"
        onSpinBoxFocusChanged: root.boxFocusMoved("width1", spinBoxFocus)
    }

    DimensionSpinBox {
        id: width2Input

        name: qsTr("Breite %1").arg("2")
        prefix: Symbols.widthI.arg("2")
        suffix: Units.length.name
        minimum: root.limits.width2.min
        maximum: root.limits.width2.max
        step: Limits.outerCorner.width.step
        valueStep: Limits.outerCorner.width.valueStep
        value: root.geometry.width2
        onValueChanged: root.boxChanged(width2Input, "width2", root.writeDimension)
        otherFocus: root.twinFocus === "width2"
        onSpinBoxFocusChanged: root.boxFocusMoved("width2", spinBoxFocus)
    }

    CheckableDimensionSpinBox {
        id: extRightInput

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
        onCheckedChanged: root.overhangSwitched(true, "withExtRight", checked, [2])
        otherFocus: root.twinFocus === "extRight"
        onSpinBoxFocusChanged: root.boxFocusMoved("extRight", spinBoxFocus)
    }

    CheckableDimensionSpinBox {
        id: extBottomInput

        name: qsTr("Überstand unten")
        prefix: Symbols.widthI.arg("U")
        suffix: Units.length.name
        minimum: Limits.extension.min
        maximum: Limits.extension.max
        step: Limits.extension.step
        valueStep: Limits.extension.valueStep
        value: root.geometry.extBottom
        checked: root.geometry.withExtBottom
        onValueChanged: root.boxChanged(extBottomInput, "extBottom", root.writeOverhang)
        onCheckedChanged: root.overhangSwitched(true, "withExtBottom", checked, [0])
        otherFocus: root.twinFocus === "extBottom"
        onSpinBoxFocusChanged: root.boxFocusMoved("extBottom", spinBoxFocus)
    }
}
