#ifndef QUARIX_VOMRA2_GRID_INTERSECTIONHELPER_H
#define QUARIX_VOMRA2_GRID_INTERSECTIONHELPER_H

#include "vomra2/grid/HybridGridView.h"
#include "vomra2/grid/Intersection.h"

#include <vector>

namespace vomra2::volume2dGrid::hybrid {

// Builds the intersections of one element from the edge-to-element incidence.
struct IntersectionHelper {
    // One intersection per local edge, in local edge order, for an edge with
    // one element (on the boundary) or two; an edge with more elements gives
    // one per further element, in incidence order. std::runtime_error
    // "IntersectionSet::other: Element not found!" for an edge with two
    // elements of which none is `element`, "IntersectionHelper::create:
    // Cannot determine the number of intersections!" for an edge without
    // elements.
    static std::vector<Intersection> create(const Element& element, const LeafIntersectionSet& incidence);
};

// The intersections of an element of the view's grid.
std::vector<Intersection> intersections(const GridView& view, const Element& element);

} // namespace vomra2::volume2dGrid::hybrid

#endif
