import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Qml 1.0
import "../../js/numeric.js" as Numeric

// A short note beside an input that says why what was typed was not taken
// as it stood: no number, two numbers, or a value beyond the input's limits.
// The tooltip that shows it is made with the first note: a page has dozens
// of inputs, and made with each of them the tooltips took a seventh of the
// time a page needs to its first frame.
QtObject {
    id: root

    // The item the note stands beside.
    property Item parent: null
    // Where the note stands relative to parent; NaN leaves the tooltip's own
    // place, above it.
    property real y: NaN
    // The limits as the input writes them.
    property string minimumText: ""
    property string maximumText: ""
    readonly property bool visible: tip_ !== null && tip_.visible
    readonly property string text: tip_ !== null ? tip_.text : ""

    property ToolTip tip_: null
    readonly property Component tipComponent_: Component {
        ToolTip {}
    }

    onParentChanged: {
        if (tip_ !== null)
            tip_.parent = parent
    }

    function show(text, timeout) {
        if (tip_ === null) {
            tip_ = tipComponent_.createObject(parent)
            if (!isNaN(y))
                tip_.y = Qt.binding(function() { return root.y })
        }
        tip_.show(text, timeout)
    }

    function hide() {
        if (tip_ !== null)
            tip_.hide()
    }

    function range() {
        return qsTr("Zulässig sind Werte von %1 bis %2.").arg(minimumText).arg(maximumText)
    }

    function notANumber(typed) {
        show(qsTr("„%1“ lässt sich nicht als Zahl lesen; der Wert bleibt unverändert.").arg(typed), 6000)
    }

    // Why typed was refused, reading being its refusal by Numeric.read.
    function explain(typed, reading) {
        if (reading.refusal === "empty") {
            show(qsTr("Bitte eine Zahl eingeben; der Wert bleibt unverändert."), 6000)
        } else if (reading.refusal === "ambiguous") {
            var locale = Numeric.interfaceLocale(AppSettings.language.name)
            var texts = reading.readings.map(function(number) {
                return Numeric.editText(number, Numeric.decimalPlaces(number), locale)
            })
            show(qsTr("„%1“ kann %2 oder %3 heißen; bitte ohne Tausendertrennzeichen eingeben. Der Wert bleibt unverändert.")
                 .arg(typed).arg(texts[0]).arg(texts[1]), 6000)
        } else {
            notANumber(typed)
        }
    }

    function refused() {
        show(range() + " " + qsTr("Der Wert bleibt unverändert."), 6000)
    }

    function limited(taken) {
        show(range() + " " + qsTr("Übernommen wurde %1.").arg(taken), 6000)
    }
}
