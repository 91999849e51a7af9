import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/drawings"

// A length of the slab written on a top view, editable where it is drawn:
// the geometry's value of key, which the view's twin boxes know by the same
// key. An overhang is written through the plan (writer), which keeps the
// corners it shares in step; it shows while the slab has it, tilted where
// the value is wider than its drawn length.
TopViewText {
    // The top view, whose focus the value shows and tells.
    required property Item view
    required property QtObject geometry
    required property string key
    property Item writer: null

    value: geometry[key]
    decimals: Units.length.decimals
    visible: !writer || geometry["with" + key.charAt(0).toUpperCase() + key.slice(1)]
    drawnLength: writer ? value * view.drawing.scaling : Infinity
    range: writer ? Limits.extension : null
    otherFocus: view.twinFocus === key
    onPoppedUpChanged: view.focusMoved(key, poppedUp)
    onChanged: {
        if (writer)
            writer.writeOverhang(key, val)
        else
            geometry[key] = val
    }
}
