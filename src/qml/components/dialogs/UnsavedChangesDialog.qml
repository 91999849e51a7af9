import QtQuick 2.12
import QtQuick.Dialogs 1.3

// Asks before a page's unsaved input is replaced or closed: save it first,
// discard it, or cancel and keep working. ask remembers what to do after;
// an answer hands it on once, whatever further signals the button sends.
LazyMessageDialog {
    id: root

    property string pageName: ""
    // What replaces or closes the input once the user agreed.
    property var proceed: null

    // The user chose to save first: next runs once the input is saved.
    signal saveRequested(var next)
    signal discarded(var next)

    function ask(name, next) {
        pageName = name
        proceed = next
        open()
    }

    function take_() {
        var next = proceed
        proceed = null
        return next
    }

    title: qsTr("Ungespeicherte Eingaben")
    text: qsTr("Die Eingaben der Seite „%1“ wurden seit dem letzten Speichern geändert.").arg(pageName)
    informativeText: qsTr("Möchten Sie sie vorher speichern?")
    icon: StandardIcon.Question
    standardButtons: StandardButton.Save | StandardButton.Discard | StandardButton.Cancel

    onAccepted: {
        var next = take_()
        if (next)
            saveRequested(next)
    }
    onDiscard: {
        var next = take_()
        if (next)
            discarded(next)
    }
    onRejected: take_()
}
