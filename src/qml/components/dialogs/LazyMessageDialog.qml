import QtQuick 2.12
import QtQuick.Dialogs 1.3

// A message dialog that is made anew each time it opens. Made with the page,
// the several that every page holds took a tenth of the time the page needs
// to its first frame; and Qt's message box, made once, keeps a text, a
// paragraph or details it showed before wherever the next message has none,
// so that a message showed another's. It offers what the program uses of a
// MessageDialog: its texts, icon and buttons, open, close and click, whether
// it is shown, and the answers.
QtObject {
    id: root

    // The item or window the dialog belongs to.
    property QtObject owner: null
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property int icon: StandardIcon.NoIcon
    property int standardButtons: StandardButton.Ok
    readonly property bool visible: dialog_ !== null && dialog_.visible

    property MessageDialog dialog_: null
    // A box replaced by a newer one may still send the signals of its
    // closing: only the current one answers.
    readonly property Component dialogComponent_: Component {
        MessageDialog {
            id: box

            function current_() {
                return root.dialog_ === box
            }

            title: root.title
            text: root.text
            informativeText: root.informativeText
            detailedText: root.detailedText
            icon: root.icon
            standardButtons: root.standardButtons

            onAccepted: if (current_()) root.accepted()
            onRejected: if (current_()) root.rejected()
            onYes: if (current_()) root.yes()
            onNo: if (current_()) root.no()
            onDiscard: if (current_()) root.discard()
        }
    }

    signal accepted()
    signal rejected()
    signal yes()
    signal no()
    signal discard()

    // Shows the texts as they are now, also when an earlier message is
    // still shown.
    function open() {
        var shown = dialog_
        dialog_ = dialogComponent_.createObject(owner)
        if (shown !== null) {
            shown.close()
            shown.destroy()
        }
        dialog_.open()
    }

    function close() {
        if (dialog_ !== null)
            dialog_.close()
    }

    // Answers as the user would with button.
    function click(button) {
        if (dialog_ === null)
            dialog_ = dialogComponent_.createObject(owner)
        dialog_.click(button)
    }
}
