import QtQuick 2.12
import "../../settings"
import "../layout"

// A flag with its label: the label is greyed while the box cannot be checked,
// and wraps onto a second line rather than shrinking when too long.
Rectangle {
    id: root

    property alias prefix: label.text
    property alias prefixWidth: label.width
    property alias checked: checkBox.checked
    property alias inbetween: checkBox.inbetween
    property alias checkable: checkBox.enabled

    signal clicked()

    width: DesignSettings.page.checkBox.width
    height: DesignSettings.page.checkBox.height
    color: "transparent"

    FittedText {
        id: label

        objectName: "checkBoxLabel"
        width: DesignSettings.page.checkBox.widthPrefix
        height: root.height
        allowedLines: 2
        color: root.checkable ? DesignSettings.page.colors.text : DesignSettings.page.colors.inactive
    }

    CheckBoxButton {
        id: checkBox

        objectName: "checkBoxButton"
        x: label.width
        width: root.height
        height: root.height
        onClicked: root.clicked()
    }
}
