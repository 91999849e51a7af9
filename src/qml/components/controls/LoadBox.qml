import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../settings"

// One load of a section-force case in a number box: kind "dead", "live" or
// "design", quantity "force" or "moment", index the component among the
// case's loads of that quantity. It shows the case's value when made and
// after show(); what the user types, or a value set on it, goes to the case
// and is reported by edited. A value it takes from the case is no edit.
DimensionDoubleSpinBox {
    id: root

    property QtObject caseData: null
    property string kind: "dead"
    property string quantity: "force"
    property int index: 0
    // While the box takes its value from the case it writes nothing back.
    property bool showing_: true

    signal edited()

    function stored() {
        return caseData.load(kind, quantity, index)
    }

    // The number box shows only a change of value: one the user typed since
    // left value behind, so it passes another value first.
    function show() {
        showing_ = true
        var load = stored()
        value = load + 1
        value = load
        showing_ = false
    }

    function store(val) {
        caseData.setLoad(kind, quantity, index, val)
        show()
    }

    suffix: quantity === "moment" ? Units.moment.name : Units.force.name
    decimals: quantity === "moment" ? Units.moment.decimals : Units.force.decimals
    minimum: quantity === "moment" ? Limits.pointMoment.min : Limits.pointForce.min
    maximum: quantity === "moment" ? Limits.pointMoment.max : Limits.pointForce.max
    step: quantity === "moment" ? Limits.pointMoment.step : Limits.pointForce.step

    Component.onCompleted: {
        if (caseData)
            show()
        showing_ = false
    }
    // value follows what the user typed: the number box goes back to value
    // whenever its limits are reconsidered, also while another page opens a
    // file. A value beyond the limits or with more decimals than the box
    // shows stays as given, which the box shows clamped and rounded: taking
    // the rounded value back would change the case's load while it is shown.
    onChanged: {
        if (val !== Math.round(Math.min(Math.max(value, minimum), maximum) * factor) / factor)
            value = val
        if (showing_ || !caseData)
            return
        caseData.setLoad(kind, quantity, index, val)
        edited()
    }
}
