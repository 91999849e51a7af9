import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"

// The combo box of the choice lines and pop-ups: a thin frame, the current
// text right-aligned before a 35-px indicator. Entries are plain text, as
// they may come from a file or a table: shown as they stand, never as markup.
// A current text too long for the box loses its start, or with lines above
// one wraps onto as many lines, which the box grows to hold.
ComboBox {
    id: root

    property bool otherFocus: false
    property color textColor: DesignSettings.page.colors.text
    property color backgroundColor: "transparent"
    property int lines: 1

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
        wrapMode: root.lines > 1 ? Text.WordWrap : Text.NoWrap
        maximumLineCount: root.lines
        elide: root.lines > 1 ? Text.ElideNone : Text.ElideLeft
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
