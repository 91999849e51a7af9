import QtQuick 2.12
import MORVANE.Backend 1.0
import "../../data"

// What the limits of every balcony type share: the connector settings they
// follow, bound by the page, and the two terms by which a minimum grows.
// Lengths in millimetres.
QtObject {
    id: root

    // The connector stands outside the insulation.
    property bool connOutside: false
    property bool fireProtection: false
    property real insulationThick: 0.0

    readonly property int fireAdd: Ravelo.fireProtection.delta
    readonly property bool stirrup: false
    // Concrete cover above and below the ribs; the pages bound rib heights by it.
    readonly property int sumMinConcreteCover: 2 * Constants.reinforcement.getMinConcreteToRibDistance(stirrup)

    // The element's length addition under fire protection, and the
    // insulation when the connector stands outside it.
    readonly property real fireTerm: fireProtection ? fireAdd : 0
    readonly property real insulationTerm: connOutside ? insulationThick : 0

    // Concrete cover of a rib of height hRip in the slab at the wall: half the
    // room the rib leaves plus deltaC. A "PP" connection downwards ends in the
    // thinner of the two slabs.
    function concreteCover(geometry, hRip, deltaC) {
        var h = geometry.thicknessIn
        if (geometry.connType === "PP" && geometry.connUpDown === 0)
            h = Math.min(h, geometry.thicknessPlate)
        return (h - hRip) / 2 + deltaC
    }
}
