import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import "../../js/string.js" as StringLib

MessageDialog {
    id: root

    title: "Log"
    icon: StandardIcon.Warning
    standardButtons: StandardButton.Ok
    // The log names settings and files: shown as it stands, never as markup.
    text: StringLib.literal(Logger.log)

    onAccepted: close()
}
