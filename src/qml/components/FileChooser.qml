import QtQuick 2.12
import QtQuick.Dialogs 1.3
import "../settings"

// The pages' dialog for one project file, a save dialog unless selectExisting
// is set. Callers put folder to the user's home folder.
FileDialog {
    id: root

    property string fileExtension: SettingsCustomer.fileExtension

    title: qsTr("Datei auswählen")
    folder: Qt.resolvedUrl(".")
    selectMultiple: false
    selectFolder: false
    selectExisting: false
    sidebarVisible: true
    nameFilters: [qsTr("ZEB Quadrella-Dateien (%1)").arg("*" + fileExtension)]

    onRejected: console.log("Canceled")
}
