import QtQuick 2.12
import "../../settings"
import "../layout"

// A flag with its label: the label is greyed while the box cannot be checked,
// and wraps onto a second line rather than shrinking when too long; the row
// then grows to hold both lines, so that they keep clear of the rows above
// and below where the rows stand without spacing (the settings page).
Rectangle {
    id: root

    property alias prefix: label.text
    property alias prefixWidth: label.width
    property alias checked: checkBox.checked
    property alias inbetween: checkBox.inbetween
    property alias checkable: checkBox.enabled

    signal clicked()

    width: DesignSettings.page.checkBox.width
    height: Math.max(DesignSettings.page.checkBox.height, Math.ceil(label.contentHeight))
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
        y: (root.height - height) / 2
        width: DesignSettings.page.checkBox.height
        height: DesignSettings.page.checkBox.height
        onClicked: root.clicked()
    }
}
