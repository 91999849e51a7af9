import QtQuick 2.12
import "../../settings"
import "../layout"

// A labelled choice. activated reports the user's choices only.
InputLine {
    id: root

    property alias model: comboBox.model
    readonly property alias value: comboBox.currentText
    property alias textRole: comboBox.textRole
    property alias currentIndex: comboBox.currentIndex
    property alias displayText: comboBox.displayText
    property alias delegate: comboBox.delegate
    readonly property alias count: comboBox.count
    property alias boxWidth: comboBox.width
    property alias otherFocus: comboBox.otherFocus
    readonly property alias comboBoxFocus: comboBox.activeFocus
    // Lines the current text may wrap onto; the line grows to hold them.
    property alias lines: comboBox.lines

    signal activated(int index)

    function find(text) {
        return comboBox.find(text)
    }

    sizes: DesignSettings.page.comboBox
    height: lines > 1 ? Math.max(sizes.height, comboBox.contentItem.contentHeight + 8) : sizes.height

    ChoiceBox {
        id: comboBox

        anchors.right: parent.right
        width: parent.width
        height: parent.height
        onActivated: root.activated(index)
    }
}
