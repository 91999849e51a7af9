import QtQuick 2.12
import QtQuick.Dialogs 1.3

// A message dialog that is made when it is first opened: every page holds
// several, and made with the page they took a tenth of the time the page
// needs to its first frame. It offers what the program uses of a
// MessageDialog: its texts, icon and buttons, open, close and click, whether
// it is shown, and the answers.
QtObject {
    id: root

    // The item whose window the dialog belongs to.
    property Item owner: null
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property int icon: StandardIcon.NoIcon
    property int standardButtons: StandardButton.Ok
    readonly property bool visible: dialog_ !== null && dialog_.visible

    property MessageDialog dialog_: null
    readonly property Component dialogComponent_: Component {
        MessageDialog {
            title: root.title
            text: root.text
            informativeText: root.informativeText
            icon: root.icon
            standardButtons: root.standardButtons

            onAccepted: root.accepted()
            onRejected: root.rejected()
            onYes: root.yes()
            onNo: root.no()
            onDiscard: root.discard()
        }
    }

    signal accepted()
    signal rejected()
    signal yes()
    signal no()
    signal discard()

    function open() {
        made_().open()
    }

    function close() {
        if (dialog_ !== null)
            dialog_.close()
    }

    // Answers as the user would with button.
    function click(button) {
        made_().click(button)
    }

    function made_() {
        if (dialog_ === null)
            dialog_ = dialogComponent_.createObject(owner)
        return dialog_
    }
}
