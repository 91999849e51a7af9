.pragma library

// Concrete cover of a rib of height hRip in the slab at the wall: half the
// room the rib leaves plus deltaC. A "PP" connection downwards ends in the
// thinner of the two slabs.
function concreteCover(geometry, hRip, deltaC) {
    var h = geometry.thicknessIn
    if (geometry.connType === "PP" && geometry.connUpDown === 0)
        h = Math.min(h, geometry.thicknessPlate)
    return (h - hRip) / 2 + deltaC
}
