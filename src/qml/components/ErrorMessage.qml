import QtQuick 2.12
import QtQuick.Dialogs 1.3

// The pages' error dialog. A new message clears the detail, so set the
// message first and the detail after it. Ok logs both and closes.
MessageDialog {
    id: root

    property string message: ""
    property string detail: ""

    title: qsTr("Fehler")
    text: message
    detailedText: detail
    icon: StandardIcon.Warning
    standardButtons: StandardButton.Ok

    onMessageChanged: detail = ""
    onAccepted: {
        console.log("Error:", message, "detail:", detail)
        close()
    }
}
