import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../../js/string.js" as StringLib

// The pages' message dialog, titled by what the message is: an error unless
// kind says "information" or "warning". A new message clears the detail and
// makes it an error, so set the message first and the detail and kind after
// it. Ok logs both texts and closes. Both are plain texts and shown as they
// stand: a file name or a text read from a file in them never turns into
// markup. Each message shows only its own details: one without any has no
// button to show them.
LazyMessageDialog {
    id: root

    property string message: ""
    property string detail: ""
    // "information", "warning" or "error".
    property string kind: "error"

    function title_() {
        if (kind === "information")
            return qsTr("Information")
        if (kind === "warning")
            return qsTr("Warnung")
        return qsTr("Fehler")
    }

    title: title_()
    text: StringLib.literal(message)
    detailedText: detail
    icon: kind === "information" ? StandardIcon.Information : StandardIcon.Warning
    standardButtons: StandardButton.Ok

    onMessageChanged: {
        detail = ""
        kind = "error"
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
