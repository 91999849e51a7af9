import QtQuick 2.12
import "../settings"
import "../js/numeric.js" as Numeric

// A labelled decimal line on a whole-number spin box that counts in units of
// the last shown decimal: value, step and limits are scaled by 10^decimals.
// The text uses the locale's decimal and group separators. changed reports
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

    signal changed(real val)

    function setValue(val) {
        value = val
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
        value: Math.round(Math.min(Math.max(root.value, root.minimum), root.maximum) * root.factor)
        valueStep: 1

        textFromValue: function(value, locale) {
            return Number(value / root.factor).toLocaleString(locale, "f", root.decimals)
        }
        // A text that cannot be read keeps the value: falling back to 0
        // would put a wrong dimension or load into the page's data.
        valueFromText: function(text, locale) {
            refreshText()
            var number = Numeric.fromText(text, locale)
            if (isNaN(number)) {
                console.log("DimensionDoubleSpinBox", "conversion error", "no number:", text)
                return refused(text)
            }
            return limited(Math.round(number * root.factor))
        }
        // Takes a sign also where the limits allow none, as the plain box does.
        validator: DoubleValidator {
            bottom: -Math.max(Math.abs(root.minimum), Math.abs(root.maximum))
            top: root.maximum
            notation: DoubleValidator.StandardNotation
        }

        onValueChanged: root.changed(value / root.factor)
    }
}
