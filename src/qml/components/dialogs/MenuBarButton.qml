import QtQuick 2.12
import "../../settings"
import "../layout"

// A tool-bar button: icon, text or both, lit while pressed or hovered. A
// click first takes the keyboard focus, so that an edit in progress ends
// before the action runs.
Rectangle {
    id: root

    property alias text: label.text
    property alias source: icon.source
    property alias font: label.font
    property bool showText: false
    property bool showIcon: true
    property int margin: 8
    property int iconSize: 40

    signal clicked()

    implicitWidth: margin + (showIcon ? iconSize : 0) + (showText ? label.implicitWidth : 0)
    height: 40
    color: "transparent"

    SquareIcon {
        id: icon
        visible: root.showIcon
        size: root.iconSize - root.margin
        anchors.verticalCenter: parent.verticalCenter
        x: root.showText ? root.margin / 2 : (root.width - width) / 2
    }

    // Plain text: the language button shows the stored setting as it stands.
    Text {
        id: label
        visible: root.showText
        textFormat: Text.PlainText
        color: "white"
        anchors.verticalCenter: parent.verticalCenter
        x: root.showIcon ? icon.x + icon.width + root.margin / 2 : (root.width - width) / 2
    }

    TextInput {
        id: focusTaker
        visible: false
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: root.color = DesignSettings.menuBar.hoverColor
        onReleased: root.color = "transparent"
        onEntered: root.color = DesignSettings.menuBar.hoverColor
        onExited: root.color = "transparent"
        onClicked: {
            focusTaker.forceActiveFocus()
            root.clicked()
        }
    }
}
