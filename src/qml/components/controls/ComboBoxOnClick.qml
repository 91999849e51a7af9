import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../settings"
import "../../js/numeric.js" as Numeric
import "../layout"

// A choice written on a drawing: a click opens a combo box over it. changed
// reports the chosen text as a number whenever the current text changes,
// also when the caller sets model or currentIndex.
Rectangle {
    id: root

    property real value: 0
    property bool otherFocus: false
    property alias model: comboBox.model
    property alias currentIndex: comboBox.currentIndex
    property string prefix: ""
    property int prefixWidth: DesignSettings.page.modifText.prefixWidth
    readonly property alias poppedUp: popup.opened

    signal changed(real val)

    function find(text) {
        return comboBox.find(text)
    }

    width: label.width
    height: DrawingSettings.measureLine.inputHeight
    z: 1
    color: "transparent"

    DisplayNumberAsText {
        id: format

        decimals: Numeric.decimalPlaces(root.value)
    }

    ValueLabel {
        id: label

        prefix: root.prefix
        prefixWidth: root.prefixWidth
        text: format.apply(root.value)
        highlighted: mouseArea.containsMouse || root.otherFocus
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: popup.open()
    }

    Popup {
        id: popup

        width: 90
        height: 30
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        Row {
            anchors.fill: parent

            Text {
                width: root.prefixWidth
                height: parent.height
                text: root.prefix
                textFormat: Text.RichText
                font.pixelSize: 11
                verticalAlignment: Text.AlignVCenter
            }

            ChoiceBox {
                id: comboBox

                width: parent.width - root.prefixWidth
                height: parent.height
                backgroundColor: "white"

                // An emptied model chooses nothing: no value to report.
                onCurrentTextChanged: {
                    if (currentText === "")
                        return
                    root.changed(Number(currentText))
                    popup.close()
                }
            }
        }
    }
}
