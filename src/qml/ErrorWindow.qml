import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.2
import MORVANE.Qml 1.0
import MORVANE.Backend 1.0
import "./js/string.js" as StringLib

// Shown instead of the main window when no translation could be installed:
// the log tells why, and any button of the dialog ends the program.
ApplicationWindow {
    id: root

    width: 800
    height: 600
    visible: true
    title: "Error"

    // The analytics client stays unlocked here, so the queued error and
    // these hits are sent, one a second.
    Component.onCompleted: {
        Matomo.screenRes = Screen.width + "x" + Screen.height
        Matomo.sendInterval = 1000
        Matomo.sendCustomVariable(4, "Language", AppSettings.language.name + ";"
                                  + AppSettings.language.languageNameDefault() + ";"
                                  + AppSettings.language.languageNameSystem())
        Matomo.sendCustomVariable(5, "Product", ConnectorName.getProductName(true))
        errorDialog.open()
    }

    MessageDialog {
        id: errorDialog

        objectName: "errorDialog"
        icon: StandardIcon.NoIcon
        title: "Error"
        text: "An error occured"
        // The log names settings and files: shown as it stands, never as markup.
        informativeText: StringLib.literal(Logger.log)
        standardButtons: StandardButton.Ok

        onAccepted: Qt.quit()
        onApply: Qt.quit()
        onDiscard: Qt.quit()
        onNo: Qt.quit()
        onRejected: Qt.quit()
        onReset: Qt.quit()
        onYes: Qt.quit()
    }
}
