import QtQuick 2.12
import MORVANE.Backend 1.0

// A length of a data object written on a drawing, editable where it is
// drawn: target's value of key within range (a limits entry: min, max,
// valueStep), highlighted while the page's box of the same key holds the
// focus (twinFocus). What the user sets is written to target, then told
// (written).
ModifiableText {
    required property QtObject target
    required property string key
    required property QtObject range
    // The key of the page's box with the focus.
    property string twinFocus: ""

    signal written(real val)

    value: target[key]
    minimum: range.min
    maximum: range.max
    valueStep: range.valueStep
    decimals: Units.length.decimals
    otherFocus: twinFocus === key
    onChanged: {
        target[key] = val
        written(val)
    }
}
