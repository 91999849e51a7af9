import QtQuick 2.12
import QtQuick.Controls 2.12

// One entry of a choice of connector lengths (a catalogue with the role size,
// mm). Lengths above maxLength cannot be chosen: the distribution block binds
// the length of the interval being filled.
ItemDelegate {
    id: root

    property int maxLength: 6666

    width: ListView.view ? ListView.view.width : implicitWidth
    text: model.size
    highlighted: ListView.isCurrentItem
    enabled: model.size <= maxLength
}
