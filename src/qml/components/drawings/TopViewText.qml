import QtQuick 2.12

// A value written on a plan, editable in place, placed at a point of the
// drawing in canvas pixels: a dimension on a measure line or a boundary
// load beside its symbol.
ModifiableText {
    id: root

    // The drawing's point the value belongs to.
    property var anchor: [0, 0]
    // "above" a horizontal measure line, "beside" (left of) a vertical one,
    // "along" a horizontal boundary from a load anchor to the right, or
    // "up" a vertical one from its anchor.
    property string placement: "above"
    // The drawn length of the dimension: a value wider than it tilts.
    property real drawnLength: Infinity
    // min, max and valueStep of the input.
    property QtObject range: null

    readonly property bool tilted: width > drawnLength
    readonly property real halfWidth: (width * Math.abs(Math.cos(angle())) + height * Math.abs(Math.sin(angle()))) / 2
    readonly property real halfHeight: (width * Math.abs(Math.sin(angle())) + height * Math.abs(Math.cos(angle()))) / 2
    readonly property var centre: {
        var gap = 2
        switch (placement) {
        case "beside":
            return [anchor[0] - gap - halfWidth, anchor[1]]
        case "along":
            return [anchor[0] + gap + halfWidth, anchor[1]]
        case "up":
            return [anchor[0], anchor[1] - gap - halfHeight]
        }
        return [anchor[0], anchor[1] - gap - halfHeight]
    }

    function angle() {
        return rotation * Math.PI / 180
    }

    minimum: range ? range.min : -Infinity
    maximum: range ? range.max : Infinity
    valueStep: range ? range.valueStep : 0
    rotation: {
        switch (placement) {
        case "beside":
            return tilted ? -30 : -90
        case "up":
            return -90
        case "above":
            return tilted ? -30 : 0
        }
        return 0
    }
    x: centre[0] - width / 2
    y: centre[1] - height / 2
}
