import QtQuick 2.12
import MORVANE.Backend 1.0
import "../settings"
import "../components/drawings"

// A boundary's line load or line moment written beside its symbol on a top
// view, editable there and shown while the boundary is loaded. The view's
// twin boxes know it as boundaryLoad or boundaryMoment with its number.
TopViewText {
    id: text

    // The top view, whose focus the value shows and tells.
    required property Item view
    // The plan, which writes the value into the loads.
    required property Item plot
    // The boundary's index in the loads and its number on the drawing.
    required property int boundary
    required property string number
    property bool moment: false

    readonly property string key: (moment ? "boundaryMoment" : "boundaryLoad") + number

    visible: plot.isLoaded(boundary)
    prefixWidth: 30
    decimals: moment ? Units.lineMoment.decimals : Units.lineLoad.decimals
    range: moment ? Limits.lineMoment : Limits.lineLoad
    prefix: TextModules.withColon((moment ? Symbols.boundaryMomentI : Symbols.boundaryLoadI).arg(number))
    otherFocus: view.twinFocus === key
    onPoppedUpChanged: view.focusMoved(key, poppedUp)
    onChanged: {
        if (moment)
            plot.writeMoment(text, boundary, val)
        else
            plot.writeLoad(text, boundary, val)
    }
}
