import QtQuick 2.12
import "../../settings"
import "../layout"

// A labelled choice with a check box before the name that switches it on and
// off: while unchecked the choice stays but cannot be changed. clicked
// reports the check box; the caller decides what it means.
InputLine {
    id: root

    property alias model: comboBox.model
    readonly property alias value: comboBox.currentText
    property alias textRole: comboBox.textRole
    property alias currentIndex: comboBox.currentIndex
    property alias displayText: comboBox.displayText
    property alias delegate: comboBox.delegate
    readonly property alias count: comboBox.count
    property alias otherFocus: comboBox.otherFocus
    readonly property alias comboBoxFocus: comboBox.activeFocus
    property alias checked: checkBox.checked

    signal clicked()
    signal activated(int index)

    function find(text) {
        return comboBox.find(text)
    }

    sizes: DesignSettings.page.comboBox
    // The check box, its 3-px right padding and the name's 5-px left padding.
    leadWidth: height + 3 + 5
    labelColor: checked ? DesignSettings.page.colors.checked : DesignSettings.page.colors.controlBackground

    lead: CheckBoxButton {
        id: checkBox

        width: root.height
        height: root.height
        onClicked: root.clicked()
    }

    ChoiceBox {
        id: comboBox

        anchors.fill: parent
        enabled: root.checked
        textColor: root.labelColor
        onActivated: root.activated(index)
    }
}
