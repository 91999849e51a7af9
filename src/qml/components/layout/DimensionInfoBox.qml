import QtQuick 2.12
import "../../settings"

// A labelled read-only value, framed like a spin box, its number lined up
// with the numbers of the spin boxes above and below.
InputLine {
    id: root

    property alias value: valueText.text

    sizes: DesignSettings.page.spinBox

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: DesignSettings.page.colors.controlBackground

        Text {
            id: valueText

            anchors.fill: parent
            rightPadding: 30
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            color: DesignSettings.page.colors.text
        }
    }
}
