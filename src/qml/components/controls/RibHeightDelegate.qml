import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Backend 1.0
import "../../data"

// One entry of a choice of rib heights (Ravelo.rib, or Ravelo.ribWithDefault
// whose "Standard" entry has the rib height -1 and is always enabled). A rib
// height can be chosen only where the slab holds it with the concrete cover
// above and below, and a rib above 110 mm only on a support wide enough for
// the narrower of the two supported types.
ItemDelegate {
    id: root

    // The balcony geometry (mm).
    property var geometry
    readonly property bool withStirrup: false
    readonly property int sumMinDistanceToRib: 2 * Constants.reinforcement.getMinConcreteToRibDistance(withStirrup)

    function fits(ribHeight) {
        var minSupport = Math.min(Ravelo.typeRVAV1.minSupportWidth, Ravelo.typeRVAV2.minSupportWidth)
        return ribHeight <= geometry.thicknessIn - sumMinDistanceToRib
                && (ribHeight <= 110 || geometry.suppWidth >= minSupport)
                && (geometry.connUpDown !== 0 || ribHeight <= geometry.thicknessPlate - sumMinDistanceToRib)
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    text: model.description
    highlighted: ListView.isCurrentItem
    enabled: model.ribHeight < 0 || (!!geometry && fits(model.ribHeight))
}
