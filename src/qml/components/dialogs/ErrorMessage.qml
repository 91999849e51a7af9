import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../../js/string.js" as StringLib

// The pages' error dialog. A new message clears the detail and the warning
// flag, so set the message first and the others after it. Ok logs both texts
// and closes. Both are plain texts and shown as they stand: a file name or a
// text read from a file in them never turns into markup.
MessageDialog {
    id: root

    property string message: ""
    property string detail: ""
    // The message tells of something done in part, not of a failure.
    property bool warning: false

    title: warning ? qsTr("Warnung") : qsTr("Fehler")
    text: StringLib.literal(message)
    detailedText: detail
    icon: StandardIcon.Warning
    standardButtons: StandardButton.Ok

    onMessageChanged: {
        detail = ""
        warning = false
    }
    onVisibleChanged: {
        if (visible)
            console.log("Error shown:", message)
    }
    onAccepted: {
        console.log("Error:", message, "detail:", detail)
        close()
    }
}
