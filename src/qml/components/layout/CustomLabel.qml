import QtQuick 2.12
import QtQuick.Controls 2.12

// A label whose links show the pointing hand; clicks reach the label.
Label {
    id: root

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
