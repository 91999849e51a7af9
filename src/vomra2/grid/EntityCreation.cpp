/*
 * Builds edge and element records from node numbers and finds entities in a sorted proxy. The edge
 * records come first: createElement looks up each side of an element through the edge lookup and
 * stores a pointer to the matching record, together with how the element's direction relates to
 * the edge's own. findEntity works apart from this, as a binary search over sorted node numbers.
 */
#include "vomra2/grid/EntityCreation.h"

#include "vomra2/grid/Permutation.h"
#include "vomra2/grid/ReferenceElementTopology.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace vomra2::volume2dGrid::hybrid {

namespace {

using vomra2::grid::proxy::ElementIterator;

// Flattens the positions to x0, y0, x1, y1 and so on, keeping the node order.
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

// No element type has more than twenty nodes (Hexa20).
constexpr std::size_t maxNodes = 20;

// A list of more nodes than any element type has is refused before it is
// copied into a fixed array. No mesh of ours makes one: it is a fault of the
// program, not of the input.
void requireAtMostMaxNodes(std::size_t count)
{
    if (count > maxNodes)
        throw std::logic_error("Internal fault: an entity of " + std::to_string(count) + " nodes, more than the "
                               + std::to_string(maxNodes) + " of any element type");
}

// The sorted node numbers of an entity, kept on the stack: a binary search
// over the edges compares a dozen of them per element edge.
class SortedNodes
{
public:
    SortedNodes(const std::uint64_t* first, const std::uint64_t* last)
        : size_(static_cast<std::size_t>(last - first))
    {
        requireAtMostMaxNodes(size_);
        std::copy(first, last, nodes_.begin());
        std::sort(nodes_.begin(), end());
    }

    bool operator<(const SortedNodes& other) const
    {
        // A list that is a prefix of another sorts before it, so {3, 7} comes before {3, 7, 12};
        // findEntity depends on this when its key holds fewer nodes than the entry.
        return std::lexicographical_compare(nodes_.begin(), end(), other.nodes_.begin(), other.end());
    }
    bool operator==(const SortedNodes& other) const
    {
        return std::equal(nodes_.begin(), end(), other.nodes_.begin(), other.end());
    }

private:
    const std::uint64_t* end() const { return nodes_.data() + size_; }
    std::uint64_t* end() { return nodes_.data() + size_; }

    // Only the first size_ entries are set, so comparisons must stop at end().
    std::array<std::uint64_t, maxNodes> nodes_;
    std::size_t size_;
};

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
        // Node numbers serve as positions in the level's node records, which must therefore be
        // filled before any edge is made.
        records.push_back(&level.nodes[node]);
    }
    // Segment2, Segment3 and Segment4 have the values 1, 2 and 3, so the count checked above, less
    // one, is the type: three nodes give Segment3.
    const auto type = static_cast<mrbase::grid::ElementType>(count - 1);
    // The record keeps the level's address, so the level must outlive the edge and not move.
    return {i, std::move(numbers), &level, vomra2::grid::LineGeometry(type, coordinatesOf(records))};
}

Element createElement(mrbase::grid::ElementType type, std::int32_t index, const std::vector<const Node*>& nodes,
                      const vomra2::grid::proxy::GridProxy& edgeProxy, const EdgeLookup& lookup,
                      const std::vector<Edge>& edges)
{
    Element element{index, type, {}, {}, ElementGeometry(type, coordinatesOf(nodes)), {}, {}};
    const auto shape = mrbase::grid::referenceElementTypeOf(type);
    const auto numVertices = static_cast<std::size_t>(mrbase::grid::subEntityCount(shape, 2));
    const auto numEdges = static_cast<std::uint32_t>(mrbase::grid::subEntityCount(shape, 1));
    // Vertices lead the node list, so a Quad9 keeps the first four of its nine nodes here, while
    // the geometry above took all nine.
    element.vertices.assign(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(numVertices));
    element.edges.reserve(numEdges);
    element.edgeOrientation.reserve(numEdges);
    element.edgeShift.reserve(numEdges);
    std::vector<std::int32_t> key(2);
    std::vector<std::int32_t> own(2);
    for (std::uint32_t j = 0; j < numEdges; ++j) {
        const auto local = ReferenceElementTopology::subEntity(shape, 1, j);
        // The edge's vertices in the element's direction. The lookup works on node numbers, so
        // each record's index must be its number in the edge proxy.
        key = {nodes[static_cast<std::size_t>(local[0])]->index, nodes[static_cast<std::size_t>(local[1])]->index};
        const std::int64_t found =
            lookup.find(static_cast<std::uint64_t>(key[0]), static_cast<std::uint64_t>(key[1]));
        if (found < 0)
            throw std::runtime_error("vol2d::hybrid::createElement: Edge " + std::to_string(j) + " of element "
                                     + std::to_string(index) + " is not among the grid's edges!");
        const auto ownNodes = vomra2::grid::proxy::nodeRange(static_cast<std::uint64_t>(found), edgeProxy);
        own = {static_cast<std::int32_t>(ownNodes[0]), static_cast<std::int32_t>(ownNodes[1])};
        // Compares the edge's stored vertex order with the element's, for example own {4, 9}
        // against key {9, 4} when the element runs through the edge backwards.
        const vomra2::grid::Permutation permutation(own, key);
        element.edgeOrientation.push_back(permutation.sameOrientation());
        element.edgeShift.push_back(static_cast<std::uint8_t>(permutation.shift()));
        // The position found in the proxy also selects the record. The pointer refers into the
        // caller's vector, which must not reallocate while elements use it.
        element.edges.push_back(&edges[static_cast<std::size_t>(found)]);
    }
    return element;
}

ElementIterator findEntity(const vomra2::grid::proxy::GridProxy& proxy, const std::vector<std::int32_t>& key)
{
    requireAtMostMaxNodes(key.size());
    std::array<std::uint64_t, maxNodes> numbers;
    std::transform(key.begin(), key.end(), numbers.begin(),
                   [](std::int32_t node) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(node)); });
    const SortedNodes sortedKey(numbers.data(), numbers.data() + key.size());

    ElementIterator entry = vomra2::grid::proxy::begin(proxy);
    // Finds the first entry not sorting before the key. With five entries the probe is entry 2: if
    // it sorts before the key, the search goes on with the two entries from 3, otherwise with the
    // two before it.
    std::uint64_t count = proxy.numElements;
    while (count > 0) {
        const std::uint64_t half = count / 2;
        ElementIterator middle = entry;
        middle += half;
        if (SortedNodes(middle.nodesBegin(), middle.nodesEnd()) < sortedKey) {
            entry = middle;
            ++entry;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    // A shorter entry cannot match, and reading key.size() nodes from it would run past its own
    // list.
    const ElementIterator last = vomra2::grid::proxy::end(proxy);
    if (entry == last || static_cast<std::uint64_t>(entry.nodesEnd() - entry.nodesBegin()) < key.size())
        return last;
    // Only the leading nodes are compared, so a key of vertices can match an entry that has
    // further nodes: key {7, 3} matches a Segment3 with nodes 7, 3, 12.
    return SortedNodes(entry.nodesBegin(), entry.nodesBegin() + key.size()) == sortedKey ? entry : last;
}

} // namespace vomra2::volume2dGrid::hybrid
