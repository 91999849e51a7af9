import QtQuick 2.12
import "../../settings"
import "../layout"

// A labelled whole-number line: name, prefix (the symbol), the spin box and
// suffix (the unit). Values are in display units; valueModified reports the
// user's edits, which the caller writes back to its data.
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

    signal valueModified()

    sizes: DesignSettings.page.spinBox

    IntegerSpinBox {
        id: spinBox

        anchors.fill: parent
        line: root.followsFile ? root : null
        onValueModified: root.valueModified()
    }
}
