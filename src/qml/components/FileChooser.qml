import QtQuick 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../settings"

// The pages' dialog for one file, a save dialog unless selectExisting is set.
// It opens in startFolder, the user's home folder unless the caller sets
// another; with a folderKey it opens where the user last chose a file of that
// kind, also after a restart. A name typed without fileExtension gets it.
FileDialog {
    id: root

    property string fileExtension: SettingsCustomer.fileExtension
    property url startFolder: shortcuts.home
    // The kind of file ("projects", "reports") whose last folder is kept.
    property string folderKey: ""

    // The file the user chose, with fileExtension when the name lacks it.
    function chosenFile() {
        var chosen = fileUrl.toString()
        if (selectExisting || chosen.toLowerCase().endsWith(fileExtension.toLowerCase()))
            return fileUrl
        return chosen + fileExtension
    }

    function lastFile_() {
        return folderKey === "" ? "" : AppSettings.get("FileDialogSettings", folderKey, "").toString()
    }

    // The folder of the last chosen file while it exists, else startFolder.
    function openingFolder_() {
        var last = lastFile_()
        if (last === "" || !StandardPaths.folderExists(last))
            return startFolder
        return last.substring(0, last.lastIndexOf("/"))
    }

    title: qsTr("Datei auswählen")
    folder: startFolder
    selectMultiple: false
    selectFolder: false
    selectExisting: false
    sidebarVisible: true
    nameFilters: [qsTr("ZEB Quadrella-Dateien (%1)").arg("*" + fileExtension)]
    defaultSuffix: fileExtension.replace(/^\./, "")

    // Qt's dialog shows the working directory on its first opening, whatever
    // folder says, and folder reads what the dialog shows once it is open:
    // the folder is given again once the dialog is shown.
    onVisibleChanged: {
        if (visible)
            folder = openingFolder_()
    }
    onAccepted: {
        if (folderKey !== "")
            AppSettings.set("FileDialogSettings", folderKey, chosenFile().toString())
    }
    onRejected: console.log("Canceled")
}
