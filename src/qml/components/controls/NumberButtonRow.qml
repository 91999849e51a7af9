import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../settings"

// A label and one numbered button per entry of labels; clicked gives the
// entry's index, from 0. Without a prefix the label is hidden.
RowLayout {
    id: root

    property alias prefix: label.text
    property int prefixWidth: label.implicitWidth
    property var labels: ["1", "2"]
    property int number: -1

    signal clicked(int number)

    spacing: 10

    Text {
        id: label

        visible: text !== ""
        rightPadding: 20
        Layout.preferredWidth: root.prefixWidth
        Layout.fillHeight: true
        textFormat: Text.RichText
        verticalAlignment: Text.AlignVCenter
        color: DesignSettings.page.colors.text
    }

    Repeater {
        model: root.labels

        NumberButton {
            number: index
            text: modelData
        }
    }
}
