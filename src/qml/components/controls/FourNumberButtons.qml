import QtQuick 2.12
import "../../settings"
import "../layout"

// A label and up to four numbered buttons; clicked gives the number, 1 to 4.
Rectangle {
    id: root

    property alias prefix: label.text
    property alias prefixWidth: label.width
    // Per button: shown or not, and its text.
    property var visibility: [false, false, false, false]
    property var labels: ["1", "2", "3", "4", ""]

    signal clicked(int number)

    width: DesignSettings.page.checkBox.width
    height: DesignSettings.page.checkBox.height
    color: "transparent"
    prefix: "Test"

    FittedText {
        id: label

        width: DesignSettings.page.checkBox.widthPrefix
        height: root.height
        color: DesignSettings.page.colors.text
    }

    Row {
        id: buttons

        signal clicked(int number)

        x: label.width
        spacing: 10
        onClicked: root.clicked(number)

        Repeater {
            model: 4

            NumberButton {
                number: index + 1
                text: root.labels[index]
                visible: root.visibility[index]
            }
        }
    }
}
