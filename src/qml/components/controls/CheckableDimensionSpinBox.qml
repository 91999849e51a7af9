import QtQuick 2.12
import "../../settings"
import "../layout"

// A labelled whole-number line with a check box before the name that
// switches the value on and off: while unchecked the value stays but cannot
// be edited. clicked reports the check box; the caller decides what it means.
InputLine {
    id: root

    property alias minimum: spinBox.from
    property alias maximum: spinBox.to
    property alias step: spinBox.stepSize
    property alias value: spinBox.value
    property alias valueStep: spinBox.valueStep
    property alias otherFocus: spinBox.otherFocus
    readonly property alias spinBoxFocus: spinBox.activeFocus
    // The value shows the page's data, which a loaded file sets: a file's
    // value beyond the limits is noted for the user. The boxes of the page's
    // editors, which no file sets, leave it.
    property bool followsFile: true
    property alias checked: checkBox.checked

    signal clicked()
    signal valueModified()

    sizes: DesignSettings.page.spinBox
    // The check box, its 3-px right padding and the name's 5-px left padding.
    leadWidth: height + 3 + 5
    labelColor: checked ? DesignSettings.page.colors.checked : DesignSettings.page.colors.controlBackground

    lead: CheckBoxButton {
        id: checkBox

        width: root.height
        height: root.height
        onClicked: root.clicked()
    }

    IntegerSpinBox {
        id: spinBox

        anchors.fill: parent
        line: root.followsFile ? root : null
        enabled: root.checked
        onValueModified: root.valueModified()
    }
}
