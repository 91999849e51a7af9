import QtQuick 2.12
import "../../settings"

// Prefix and value of a value written on a drawing (ModifiableText,
// ComboBoxOnClick): the value in the clickable colour, both bold in the
// hovered colour while highlighted. A prefix longer than its column, as a
// French colon with its space before it makes one, widens the column so that
// a gap stays before the value.
Row {
    id: root

    property string prefix: ""
    property int prefixWidth: DesignSettings.page.modifText.prefixWidth
    property string text: ""
    property bool highlighted: false
    readonly property int prefixGap: 3

    height: DrawingSettings.measureLine.inputHeight

    Text {
        objectName: "prefixText"
        width: root.prefix === "" ? root.prefixWidth : Math.max(root.prefixWidth, implicitWidth + root.prefixGap)
        height: root.height
        text: root.prefix
        textFormat: Text.RichText
        font.pixelSize: 11
        verticalAlignment: Text.AlignVCenter
        color: root.highlighted ? DesignSettings.page.colors.hovered : DesignSettings.page.colors.text
    }

    Text {
        objectName: "valueText"
        height: root.height
        text: root.text
        font.pixelSize: 11
        font.bold: root.highlighted
        verticalAlignment: Text.AlignVCenter
        color: root.highlighted ? DesignSettings.page.colors.hovered : DesignSettings.page.colors.clickable
    }
}
