import QtQuick 2.12
import QtQuick.Controls 2.12
import "../settings"

// The combo box of the choice lines and pop-ups: a thin frame, the current
// text right-aligned before a 35-px indicator.
ComboBox {
    id: root

    property bool otherFocus: false
    property color textColor: DesignSettings.page.colors.text
    property color backgroundColor: "transparent"

    focusPolicy: Qt.StrongFocus
    rightPadding: 35

    background: Rectangle {
        color: root.backgroundColor
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? DesignSettings.page.colors.focus
                                       : (root.otherFocus ? DesignSettings.page.colors.otherFocus
                                                          : DesignSettings.page.colors.controlBackground)
    }

    contentItem: Text {
        text: root.displayText
        font: root.font
        color: root.textColor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
    }

    indicator: Item {
        x: root.width - width
        width: 35
        height: root.height

        Text {
            anchors.centerIn: parent
            text: "\u25be"
            color: root.enabled ? DesignSettings.page.colors.text : DesignSettings.page.colors.controlBackground
        }
    }
}
