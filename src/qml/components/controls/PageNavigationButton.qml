import QtQuick 2.12
import "../layout"

// A coloured strip with an icon that scrolls a page by one column.
Rectangle {
    id: root

    property color normalColor: "grey"
    property color hoverColor: "lightgrey"
    property alias source: icon.source

    signal clicked()

    color: mouseArea.containsMouse ? hoverColor : normalColor

    SquareIcon {
        id: icon
        anchors.centerIn: parent
        size: root.width * 0.9
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
}
