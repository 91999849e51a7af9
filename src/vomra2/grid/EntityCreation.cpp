#include "vomra2/grid/EntityCreation.h"

#include "vomra2/grid/Permutation.h"
#include "vomra2/grid/ReferenceElementTopology.h"

#include <algorithm>
#include <stdexcept>

namespace vomra2::volume2dGrid::hybrid {

namespace {

using vomra2::grid::proxy::ElementIterator;
using Numbers = std::vector<std::uint64_t>;

std::vector<double> coordinatesOf(const std::vector<const Node*>& nodes)
{
    std::vector<double> coordinates;
    coordinates.reserve(2 * nodes.size());
    for (const Node* node : nodes) {
        coordinates.push_back(node->coordinates.x());
        coordinates.push_back(node->coordinates.y());
    }
    return coordinates;
}

Numbers sortedNodes(const std::uint64_t* first, const std::uint64_t* last)
{
    Numbers nodes(first, last);
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

} // namespace

Edge createEdge(std::int32_t i, const vomra2::grid::proxy::NodeRange& nodes, const Level& level)
{
    const std::uint64_t count = nodes.size();
    if (count < 2 || count > 4)
        throw std::runtime_error("Unknown entity type");
    std::vector<std::int32_t> numbers;
    std::vector<const Node*> records;
    for (std::uint64_t node : nodes) {
        numbers.push_back(static_cast<std::int32_t>(node));
        records.push_back(&level.nodes[node]);
    }
    const auto type = static_cast<mrbase::grid::ElementType>(count - 1);
    return {i, std::move(numbers), &level, vomra2::grid::LineGeometry(type, coordinatesOf(records))};
}

Element createElement(mrbase::grid::ElementType type, std::int32_t index, const std::vector<const Node*>& nodes,
                      const vomra2::grid::proxy::GridProxy& edgeProxy, const std::vector<Edge>& edges)
{
    Element element{index, type, {}, {}, ElementGeometry(type, coordinatesOf(nodes)), {}, {}};
    const auto shape = mrbase::grid::referenceElementTypeOf(type);
    const auto numVertices = static_cast<std::size_t>(mrbase::grid::subEntityCount(shape, 2));
    const auto numEdges = static_cast<std::uint32_t>(mrbase::grid::subEntityCount(shape, 1));
    element.vertices.assign(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(numVertices));
    const ElementIterator first = vomra2::grid::proxy::begin(edgeProxy);
    for (std::uint32_t j = 0; j < numEdges; ++j) {
        std::vector<std::int32_t> key;
        for (std::int32_t local : ReferenceElementTopology::subEntity(shape, 1, j))
            key.push_back(nodes[static_cast<std::size_t>(local)]->index);
        const ElementIterator found = findEntity(edgeProxy, key);
        if (found == vomra2::grid::proxy::end(edgeProxy))
            throw std::runtime_error("vol2d::hybrid::createElement: Edge " + std::to_string(j) + " of element "
                                     + std::to_string(index) + " is not among the grid's edges!");
        const std::vector<std::int32_t> own(found.nodesBegin(), found.nodesBegin() + key.size());
        const vomra2::grid::Permutation permutation(own, key);
        element.edgeOrientation.push_back(permutation.sameOrientation());
        element.edgeShift.push_back(static_cast<std::uint8_t>(permutation.shift()));
        element.edges.push_back(&edges[static_cast<std::size_t>(found - first)]);
    }
    return element;
}

ElementIterator findEntity(const vomra2::grid::proxy::GridProxy& proxy, const std::vector<std::int32_t>& key)
{
    Numbers sortedKey;
    for (std::int32_t node : key)
        sortedKey.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(node)));
    std::sort(sortedKey.begin(), sortedKey.end());

    ElementIterator entry = vomra2::grid::proxy::begin(proxy);
    std::uint64_t count = proxy.numElements;
    while (count > 0) {
        const std::uint64_t half = count / 2;
        ElementIterator middle = entry;
        middle += half;
        if (sortedNodes(middle.nodesBegin(), middle.nodesEnd()) < sortedKey) {
            entry = middle;
            ++entry;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    const ElementIterator last = vomra2::grid::proxy::end(proxy);
    if (entry == last || static_cast<std::uint64_t>(entry.nodesEnd() - entry.nodesBegin()) < sortedKey.size())
        return last;
    const Numbers vertices = sortedNodes(entry.nodesBegin(), entry.nodesBegin() + sortedKey.size());
    return vertices == sortedKey ? entry : last;
}

} // namespace vomra2::volume2dGrid::hybrid
