import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// A small numbered button; a click calls clicked(number) of its parent.
Button {
    id: root

    property int number: 0

    implicitHeight: DesignSettings.page.checkBox.height
    implicitWidth: Math.max(implicitHeight, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 6
    rightPadding: 6
    topPadding: 0
    bottomPadding: 0

    contentItem: Text {
        text: root.text
        font: root.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.pressed ? DesignSettings.page.colors.controlBackground
                            : (root.activeFocus ? DesignSettings.page.colors.focus : DesignSettings.page.colors.checked)
    }

    background: Rectangle {
        color: "transparent"
        border.width: 1
        border.color: root.pressed ? DesignSettings.page.colors.checked : DesignSettings.page.colors.controlBackground
    }

    onClicked: parent.clicked(number)
}
