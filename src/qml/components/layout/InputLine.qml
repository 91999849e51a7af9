import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// The shared layout of the labelled input lines: name, prefix, the control
// and suffix side by side. The control, given as this item's children, fills
// what the three text columns leave, less a 5-px margin before the suffix. A
// name too long for its column wraps onto a second line, any other text too
// long shrinks, rather than overlapping the next column; the name keeps a gap
// before the prefix (a symbol) whatever its length.
// sizes is the line kind's entry of DesignSettings.page.
Rectangle {
    id: root

    property QtObject sizes: DesignSettings.page.spinBox
    // Rich texts of the three columns.
    property alias name: nameText.text
    property alias prefix: prefixText.text
    property alias suffix: suffixText.text
    property int nameWidth: sizes.widthName
    property int prefixWidth: sizes.widthPrefix
    property int suffixWidth: sizes.widthSuffix
    // A unit with words ("mm/m Auskragung") may wrap instead of shrinking.
    property alias suffixLines: suffixText.allowedLines
    // Space taken from the start of the name column (a check box).
    property int leadWidth: 0
    property alias nameAlignment: nameText.horizontalAlignment
    property alias prefixAlignment: prefixText.horizontalAlignment
    // Colour and visibility of prefix and suffix.
    property color labelColor: DesignSettings.page.colors.text
    property bool labelsVisible: true
    property bool ttVisible: false
    property string toolTipText: ""
    default property alias control: controlArea.data
    property alias lead: leadArea.data
    readonly property int nameGap: 6

    width: sizes.width
    height: sizes.height
    color: "transparent"

    Item {
        id: leadArea

        width: root.leadWidth
        height: root.height
    }

    FittedText {
        id: nameText

        objectName: "nameText"
        x: root.leadWidth
        width: root.nameWidth - root.leadWidth - root.nameGap
        height: root.height
        allowedLines: 2
        color: DesignSettings.page.colors.text

        MouseArea {
            id: nameHover

            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: root.ttVisible
        }

        ToolTip.visible: root.ttVisible && nameHover.containsMouse
        ToolTip.delay: 500
        ToolTip.timeout: 2000
        ToolTip.text: root.toolTipText
    }

    FittedText {
        id: prefixText

        objectName: "prefixText"
        x: root.nameWidth
        width: root.prefixWidth
        height: root.height
        color: root.labelColor
        visible: root.labelsVisible
    }

    Item {
        id: controlArea

        objectName: "controlArea"
        x: root.nameWidth + root.prefixWidth
        width: root.width - root.nameWidth - root.prefixWidth - root.suffixWidth - 5
        height: root.height
    }

    FittedText {
        id: suffixText

        objectName: "suffixText"
        x: root.width - root.suffixWidth
        width: root.suffixWidth
        height: root.height
        color: root.labelColor
        visible: root.labelsVisible
    }
}
