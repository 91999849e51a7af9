import QtQuick 2.12
import MORVANE.Backend 1.0

// Which rib heights a slab holds (Constants.ribHeights.fits): with the
// concrete cover above and below in the slab at its support and, meeting a
// plate at its own level, in the slab inside the building; a rib above
// 110 mm only on a support wide enough for the narrower of the two supported
// types, where the page shows the support width (at a wall or a level step). The rib height choices offer only these, and a
// file's standard rib height stays only where the slab holds it.
QtObject {
    // The balcony geometry (mm).
    property var geometry
    readonly property bool withStirrup: false
    readonly property int sumMinDistanceToRib: 2 * Constants.reinforcement.getMinConcreteToRibDistance(withStirrup)

    function fits(ribHeight) {
        return Constants.ribHeights.fits(ribHeight, geometry.thicknessIn, geometry.thicknessPlate, geometry.suppWidth,
                                         geometry.connType, geometry.connUpDown)
    }
}
