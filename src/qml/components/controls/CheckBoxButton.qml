import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// A check box drawn as a square with a circle inside: filled when checked,
// grey when inbetween (a partly-set state shown without changing checked),
// empty otherwise. The circle's border shows the focus.
CheckBox {
    id: root

    property bool inbetween: false

    padding: 0
    spacing: 0
    implicitWidth: implicitHeight
    implicitHeight: DesignSettings.page.checkBox.height

    indicator: Rectangle {
        width: root.height
        height: root.height
        color: "transparent"
        border.color: DesignSettings.page.colors.controlBackground

        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: width / 2
            color: root.checked ? DesignSettings.page.colors.checked
                                : (root.inbetween ? DesignSettings.page.colors.controlBackground : "transparent")
            border.width: 2
            border.color: root.activeFocus ? DesignSettings.page.colors.focus
                                           : (root.checked && root.enabled ? DesignSettings.page.colors.checked
                                                                           : DesignSettings.page.colors.controlBackground)
        }
    }
    contentItem: Item {}
}
