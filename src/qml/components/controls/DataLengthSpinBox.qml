import QtQuick 2.12
import MORVANE.Backend 1.0

// A length of a data object in a box: it shows target's value of key within
// range (a limits entry: min, max, step, valueStep), writes what the user
// sets there and then tells of it (written).
DimensionSpinBox {
    id: root

    required property QtObject target
    required property string key
    required property QtObject range

    // The user's value is in target.
    signal written()

    suffix: Units.length.name
    minimum: range.min
    maximum: range.max
    step: range.step
    valueStep: range.valueStep
    value: target[key]
    onValueModified: {
        target[key] = value
        written()
    }
}
