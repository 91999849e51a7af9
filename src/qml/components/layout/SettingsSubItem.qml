import QtQuick 2.12
import "../../settings"

// A row header without an input, in the columns of the input lines.
Rectangle {
    id: root

    property alias name: nameText.text
    property alias label: labelText.text
    property alias nameWidth: nameText.width
    property alias labelWidth: labelText.width

    width: DesignSettings.page.spinBox.width
    height: DesignSettings.page.spinBox.height
    color: "transparent"

    FittedText {
        id: nameText

        width: DesignSettings.page.spinBox.widthName
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignLeft
        color: DesignSettings.page.colors.text
    }

    FittedText {
        id: labelText

        width: DesignSettings.page.spinBox.widthPrefix
        anchors.left: nameText.right
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignLeft
        color: DesignSettings.page.colors.text
    }
}
