import QtQuick 2.12
import "../../settings"
import "../layout"
import "../../js/numeric.js" as Numeric

// A labelled decimal line on a whole-number spin box that counts in units of
// the last shown decimal: value, step and limits are scaled by 10^decimals.
// The text uses the interface locale's decimal separator and, as every
// editable box, no group separator, so that it reads back as the value it
// shows (a grouped "1,500" would read as 1.5 elsewhere). changed reports
// every change of the value, also one set by the caller.
InputLine {
    id: root

    property int decimals: 0
    property real minimum: 0
    property real maximum: 100
    property real step: 10
    property real value: 0.0
    property alias otherFocus: spinBox.otherFocus
    readonly property alias spinBoxFocus: spinBox.activeFocus
    readonly property real factor: Math.pow(10, decimals)
    // The last value given to the box, not one that a handler of changed
    // sets back (last tells a new value from a change of the limits): while
    // its page reads a file, the whole-number box keeps it as the file's.
    // Kept out of the box's properties: the binding of the inner value writes
    // them. After the reading a clamped value is reported once more, now that
    // the handlers write it.
    readonly property var given_: ({ last: undefined, reporting: false })

    signal changed(real val)

    function setValue(val) {
        value = val
    }

    function limitedValue_(val) {
        return Math.min(Math.max(val, minimum), maximum)
    }

    function take_(val) {
        if (val !== given_.last && !given_.reporting)
            spinBox.fileGave(val)
        given_.last = val
        return limitedValue_(val)
    }

    function report_(val) {
        given_.reporting = true
        changed(val)
        given_.reporting = false
    }

    sizes: DesignSettings.page.spinBox

    IntegerSpinBox {
        id: spinBox

        anchors.fill: parent
        from: Math.round(root.minimum * root.factor)
        to: Math.round(root.maximum * root.factor)
        stepSize: Math.round(root.step * root.factor)
        // Limited before it is scaled: a value beyond the whole numbers of
        // the box would come out with another sign.
        value: Math.round(root.take_(root.value) * root.factor)
        valueStep: 1
        decimals: root.decimals
        line: root
        givenByLine: true

        // A text that is not read as one number keeps the value: falling
        // back to 0 would put a wrong dimension or load into the page's data.
        valueFromText: function(text, locale) {
            refreshText()
            var reading = Numeric.read(text)
            if (reading.refusal !== undefined) {
                console.log("DimensionDoubleSpinBox", "conversion error", reading.refusal + ":", text)
                return refused(text, reading)
            }
            return taken(reading.value)
        }

        onValueChanged: root.report_(value / root.factor)
        onFileValueClamped: root.report_(used)
    }
}
