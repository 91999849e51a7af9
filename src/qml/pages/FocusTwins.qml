import QtQuick 2.12

// Which input of a page has the focus, by the key that names a value both
// as a box of the settings and as a value on a drawing, its twin: while the
// one has the focus the other is highlighted. Within each side one input at
// a time has it, so either side keeps one key.
QtObject {
    // The key of the box with the keyboard focus; "" for none.
    property string box: ""
    // The key of the value open for editing on a drawing; "" for none.
    property string drawing: ""

    function boxMoved(key, focused) {
        box = next_(box, key, focused)
    }

    function drawingMoved(key, open) {
        drawing = next_(drawing, key, open)
    }

    // The key one side keeps: another input may take the focus before the
    // one that had it reports losing it.
    function next_(current, key, focused) {
        if (focused)
            return key
        return current === key ? "" : current
    }
}
