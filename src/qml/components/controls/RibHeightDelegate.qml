import QtQuick 2.12
import QtQuick.Controls 2.12

// One entry of a choice of rib heights (Ravelo.rib, or Ravelo.ribWithDefault
// whose "Standard" entry has the rib height -1 and is always enabled),
// enabled where the slab holds the rib (RibHeightFit).
ItemDelegate {
    id: root

    // The balcony geometry (mm).
    property var geometry
    readonly property RibHeightFit fit: RibHeightFit {
        geometry: root.geometry
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    text: model.description
    highlighted: ListView.isCurrentItem
    enabled: model.ribHeight < 0 || (!!fit.geometry && fit.fits(model.ribHeight))
}
