import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// The combo box of the choice lines and pop-ups: a thin frame, the current
// text right-aligned before a 35-px indicator. Entries are plain text, as
// they may come from a file or a table: shown as they stand, never as markup.
ComboBox {
    id: root

    property bool otherFocus: false
    property color textColor: DesignSettings.page.colors.text
    property color backgroundColor: "transparent"

    focusPolicy: Qt.StrongFocus
    rightPadding: 35

    background: Rectangle {
        color: root.backgroundColor
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? DesignSettings.page.colors.focus
                                       : (root.otherFocus ? DesignSettings.page.colors.otherFocus
                                                          : DesignSettings.page.colors.controlBackground)
    }

    contentItem: Text {
        text: root.displayText
        textFormat: Text.PlainText
        font: root.font
        color: root.textColor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
    }

    delegate: ItemDelegate {
        id: entry

        width: ListView.view ? ListView.view.width : implicitWidth
        text: root.textRole ? (Array.isArray(root.model) ? modelData[root.textRole] : model[root.textRole])
                            : modelData
        highlighted: root.highlightedIndex === index
        hoverEnabled: root.hoverEnabled
        contentItem: Text {
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: DesignSettings.page.colors.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    indicator: Item {
        x: root.width - width
        width: 35
        height: root.height

        Text {
            anchors.centerIn: parent
            text: "\u25be"
            color: root.enabled ? DesignSettings.page.colors.text : DesignSettings.page.colors.controlBackground
        }
    }
}
