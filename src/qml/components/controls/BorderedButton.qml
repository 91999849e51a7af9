import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// A button of a given size with a border and a rich-text label, which vOffset
// moves up or down; greyed while disabled.
Button {
    id: root

    property real vOffset: 0
    property color tColor: "black"
    property real iWidth: 100
    property real iHeight: DesignSettings.page.checkBox.height
    property color color: DesignSettings.page.colors.controlBackground
    property color bColor: DesignSettings.page.colors.controlFrame
    property real bWidth: 1
    property int pixelSize: 12

    width: iWidth
    height: iHeight
    padding: 0

    contentItem: Item {
        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.vOffset
            text: root.text
            textFormat: Text.RichText
            font.pixelSize: root.pixelSize
            color: !root.enabled ? DesignSettings.page.colors.pressed
                                 : root.activeFocus ? DesignSettings.page.colors.focus : root.tColor
        }
    }

    background: Rectangle {
        color: root.pressed ? DesignSettings.page.colors.pressed : root.color
        border.color: root.bColor
        border.width: root.bWidth
    }
}
