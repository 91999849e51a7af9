import QtQuick 2.12

// A block as a Loader loads it: a property of its own and one of a grouped
// property.
Item {
    property real length: 0
    readonly property QtObject drawing: QtObject {
        property var supportedBoundary: []
    }
}
