/*
 * Turns the edge-to-element table into the list of crossings of one element. For each local edge,
 * the table row at the edge's index decides the case: one element means boundary, two a plain
 * neighbour, more a branching edge. Elements and edges are matched by address, so the element
 * passed in must be the very object the table points to, not an equal copy.
 */
#include "vomra2/grid/IntersectionHelper.h"

#include <algorithm>
#include <stdexcept>

namespace vomra2::volume2dGrid::hybrid {

namespace {

// The first local edge of x that is `edge`, or x's edge count.
std::int32_t positionIn(const Element& x, const Edge* edge)
{
    const auto found = std::find(x.edges.begin(), x.edges.end(), edge);
    return static_cast<std::int32_t>(found - x.edges.begin());
}

const Element* other(const Element* first, const Element* second, const Element& element)
{
    if (first == &element)
        return second;
    if (second == &element)
        return first;
    throw std::runtime_error("IntersectionSet::other: Element not found!");
}

} // namespace

std::vector<Intersection> IntersectionHelper::create(const Element& element, const LeafIntersectionSet& incidence)
{
    std::vector<Intersection> result;
    result.reserve(element.edges.size());
    for (std::size_t i = 0; i < element.edges.size(); ++i) {
        const Edge* edge = element.edges[i];
        const auto elements = incidence.sources(static_cast<std::size_t>(edge->index));
        const auto inside = positionIn(element, edge);
        if (elements.size() == 0)
            throw std::runtime_error("IntersectionHelper::create: Cannot determine the number of intersections!");
        if (elements.size() == 1) {
            result.push_back({edge, &element, &element, true, inside, inside});
        } else if (elements.size() == 2) {
            const Element* outside = other(elements[0], elements[1], element);
            result.push_back({edge, &element, outside, false, inside, positionIn(*outside, edge)});
        } else {
            // With elements A, B and C on one edge, B gets two entries, towards A and towards C,
            // with the same edge and inside number, so the result can grow past the reserved edge
            // count.
            for (const Element* outside : elements)
                if (outside != &element)
                    result.push_back({edge, &element, outside, false, inside, positionIn(*outside, edge)});
        }
    }
    return result;
}

std::vector<Intersection> intersections(const GridView& view, const Element& element)
{
    return IntersectionHelper::create(element, *view.intersections);
}

} // namespace vomra2::volume2dGrid::hybrid
