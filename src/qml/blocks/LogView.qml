import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0

MessageDialog {
    id: root

    title: "Log"
    icon: StandardIcon.Warning
    standardButtons: StandardButton.Ok
    text: Logger.log

    onAccepted: close()
}
