import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"
import "../layout"

// A labelled line of free text.
InputLine {
    id: root

    property alias value: textField.text
    property alias placeholderText: textField.placeholderText
    property alias validator: textField.validator

    sizes: DesignSettings.page.textBox

    TextField {
        id: textField

        anchors.fill: parent
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        selectByMouse: true
        selectionColor: DesignSettings.page.colors.select
        selectedTextColor: "white"

        // A text that is not being edited shows from its start.
        onTextChanged: {
            if (!activeFocus)
                cursorPosition = 0
        }
        onEditingFinished: cursorPosition = 0
    }
}
