import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Qml 1.0
import "../../js/numeric.js" as Numeric

// A short note beside an input that says why what was typed was not taken
// as it stood: no number, two numbers, a value beyond the input's limits or
// one between the values it takes.
// The tooltip that shows it is made with the first note: a page has dozens
// of inputs, and made with each of them the tooltips took a seventh of the
// time a page needs to its first frame.
QtObject {
    id: root

    // The item the note stands beside.
    property Item parent: null
    // Where the note stands relative to parent; NaN leaves a tooltip's own
    // place, centred above it.
    property real x: NaN
    property real y: NaN
    // The limits as the input writes them.
    property string minimumText: ""
    property string maximumText: ""
    // The spacing of the values the input takes; 1 for whole numbers.
    property real step: 1
    readonly property bool visible: tip_ !== null && tip_.visible
    readonly property string text: tip_ !== null ? tip_.text : ""
    // How many notes were shown so far: one that came is known by it however
    // briefly it showed.
    property int timesShown: 0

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
            tip_.x = Qt.binding(function() {
                return isNaN(root.x) ? (root.parent ? (root.parent.width - tip_.implicitWidth) / 2 : 0) : root.x
            })
            tip_.y = Qt.binding(function() { return isNaN(root.y) ? -tip_.implicitHeight - 3 : root.y })
        }
        tip_.show(text, timeout)
        ++timesShown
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

    function used_(text) {
        return qsTr("Übernommen wurde %1.").arg(text)
    }

    // A number beyond the limits became the limit taken, as the input
    // writes it.
    function limited(taken) {
        show(range() + " " + used_(taken), 6000)
    }

    // A number between two multiples of step became the nearest one,
    // taken, as the input writes it.
    function rounded(taken) {
        var locale = Numeric.interfaceLocale(AppSettings.language.name)
        var rule = step === 1 ? qsTr("Zulässig sind ganze Zahlen.")
                              : qsTr("Zulässig sind Vielfache von %1.")
                                .arg(Numeric.editText(step, Numeric.decimalPlaces(step), locale))
        show(rule + " " + used_(taken), 6000)
    }
}
