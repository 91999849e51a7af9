import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// A group of input lines under a title in the edition's colours: the title
// underlined, the frame starting below it. A title too long for the group is
// drawn smaller rather than running over its right edge.
GroupBox {
    id: root

    property color backgroundColor: "transparent"

    label: Item {
        implicitWidth: title.x + title.implicitWidth
        implicitHeight: title.implicitHeight + 4
        width: root.availableWidth

        Text {
            id: title

            x: 12
            width: Math.min(implicitWidth, root.availableWidth - x)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 6
            text: root.title
            font.weight: Font.DemiBold
            color: SettingsCustomer.groupBox.textColor
        }

        Rectangle {
            x: title.x
            y: title.height + 1
            width: title.width
            height: 2
            visible: SettingsCustomer.groupBox.underlined
            color: SettingsCustomer.color
        }
    }

    background: Rectangle {
        y: root.topPadding - root.bottomPadding
        width: root.width
        height: root.height - y
        color: root.backgroundColor
        border.color: SettingsCustomer.groupBox.borderColor
    }
}
