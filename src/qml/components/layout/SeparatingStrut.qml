import QtQuick 2.12
import QtQuick.Controls 2.12

// A thin black vertical line between items of a row. iHeight is accepted
// and not used: the line takes the row's height.
ToolSeparator {
    id: root

    property real iHeight: 0

    padding: 0
    contentItem: Rectangle {
        implicitWidth: 1
        color: "black"
    }
}
