import QtQuick 2.12
import QtQuick.Controls 2.12

// A short note beside an input that says why what was typed was not taken
// as it stood: no number, or a value beyond the input's limits.
ToolTip {
    id: root

    // The limits as the input writes them.
    property string minimumText: ""
    property string maximumText: ""

    function range() {
        return qsTr("Zulässig sind Werte von %1 bis %2.").arg(minimumText).arg(maximumText)
    }

    function notANumber(typed) {
        show(qsTr("„%1“ lässt sich nicht als Zahl lesen; der Wert bleibt unverändert.").arg(typed), 6000)
    }

    function outOfRange() {
        show(range(), 6000)
    }

    function refused() {
        show(range() + " " + qsTr("Der Wert bleibt unverändert."), 6000)
    }

    function limited(taken) {
        show(range() + " " + qsTr("Übernommen wurde %1.").arg(taken), 6000)
    }
}
