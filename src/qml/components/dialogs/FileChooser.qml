import QtQuick 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"

// The pages' dialog for one file, a save dialog unless selectExisting is set.
// It opens in startFolder, the user's home folder unless the caller sets
// another; with a folderKey it opens where the user last chose a file of that
// kind, also after a restart. A name typed without fileExtension gets it.
// Callers take the file from chosen: the dialog asked about replacing the
// name as typed, so a save whose extension names an existing file asks again
// and, refused, opens the dialog once more with the name as typed. It is Qt's
// own dialog, whatever the desktop offers (OwnFileDialog).
OwnFileDialog {
    id: root

    // The user's final choice, with fileExtension.
    signal chosen(url file)

    property string fileExtension: SettingsCustomer.fileExtension
    property url startFolder: shortcuts.home
    // The kind of file ("projects", "reports") whose last folder is kept.
    property string folderKey: ""
    // The file the dialog proposes when it opens, in its folder; unset, the
    // dialog shows the name last typed into it.
    property url proposedFile
    // The name as typed, proposed once more after a refused replacement.
    property url typed_

    // The file the user chose, with fileExtension when the name lacks it.
    function chosenFile() {
        var chosen = fileUrl.toString()
        if (selectExisting || chosen.toLowerCase().endsWith(fileExtension.toLowerCase()))
            return fileUrl
        return chosen + fileExtension
    }

    // Whether file, the chosen one with its extension, replaces a file that
    // the dialog did not ask about.
    function replacesUnasked_(file) {
        return !selectExisting && file.toString() !== fileUrl.toString()
               && StandardPaths.exists(StandardPaths.localFile(file))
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
        if (!visible)
            return
        folder = openingFolder_()
        var proposed = typed_.toString() !== "" ? typed_ : proposedFile
        typed_ = ""
        if (proposed.toString() !== "")
            ShownFileDialog.propose(proposed)
        // From here on the dialog keeps what the user types: a script that
        // drives the program waits for this line.
        console.log("File dialog set up:", objectName)
    }
    onAccepted: {
        var file = chosenFile()
        close()
        if (folderKey !== "")
            AppSettings.set("FileDialogSettings", folderKey, file.toString())
        if (replacesUnasked_(file))
            replaceQuestion.ask(file, fileUrl)
        else
            chosen(file)
    }
    onRejected: console.log("Canceled")

    // A press of one of Qt's message box buttons comes as two signals (the
    // button's and the closing's); the file is handed on once.
    property MessageDialog replaceQuestion: MessageDialog {
        objectName: "replaceQuestion"

        property url file
        // The name as the user typed it, without the extension.
        property url typed
        property bool pending: false

        function ask(chosenFile, typedFile) {
            file = chosenFile
            typed = typedFile
            pending = true
            open()
        }

        function answer_(replace) {
            if (!pending)
                return
            pending = false
            if (replace) {
                root.chosen(file)
                return
            }
            root.typed_ = typed
            root.open()
        }

        title: root.title
        icon: StandardIcon.Question
        text: qsTr("Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?")
              .arg(StandardPaths.localFile(file))
        standardButtons: StandardButton.Yes | StandardButton.No
        onYes: answer_(true)
        onNo: answer_(false)
        onRejected: answer_(false)
    }
}
