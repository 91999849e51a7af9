import QtQuick 2.12
import "../../settings"

// A labelled read-only result, its value right-aligned. Without a value the
// prefix and suffix are hidden as well.
InputLine {
    id: root

    property string value: ""

    sizes: DesignSettings.page.spinBox
    prefixAlignment: Text.AlignRight
    labelsVisible: value !== ""

    Text {
        anchors.fill: parent
        text: root.value
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: DesignSettings.page.colors.text
    }
}
