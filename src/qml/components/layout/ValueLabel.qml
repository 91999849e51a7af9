import QtQuick 2.12
import "../../settings"

// Prefix and value of a value written on a drawing (ModifiableText,
// ComboBoxOnClick): the value in the clickable colour, both bold in the
// hovered colour while highlighted.
Row {
    id: root

    property string prefix: ""
    property int prefixWidth: DesignSettings.page.modifText.prefixWidth
    property string text: ""
    property bool highlighted: false

    height: DrawingSettings.measureLine.inputHeight

    Text {
        width: root.prefixWidth
        height: root.height
        text: root.prefix
        textFormat: Text.RichText
        font.pixelSize: 11
        verticalAlignment: Text.AlignVCenter
        color: root.highlighted ? DesignSettings.page.colors.hovered : DesignSettings.page.colors.text
    }

    Text {
        height: root.height
        text: root.text
        font.pixelSize: 11
        font.bold: root.highlighted
        verticalAlignment: Text.AlignVCenter
        color: root.highlighted ? DesignSettings.page.colors.hovered : DesignSettings.page.colors.clickable
    }
}
