/*
 * Answers questions about a mesh directly from the proxy's arrays; node lists and coordinates come
 * back as ranges into them, not as copies. Vertices are recognised only by their place at the
 * front of each node list. The two vertex queries ask for the common order first, so they also
 * throw on mixed orders.
 */
#include "vomra2/grid/GridProxy.h"

#include "vomra2/grid/ElementType.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace vomra2::grid::proxy {

bool isEmpty(const GridProxy& proxy)
{
    return proxy.numElements == 0;
}

std::uint64_t elementType(std::uint64_t k, const GridProxy& proxy)
{
    return proxy.types[k];
}

NodeRange nodeRange(std::uint64_t k, const GridProxy& proxy)
{
    const std::uint64_t* begin = proxy.connectivity + proxy.offsets[k];
    return {begin, begin + mrbase::grid::numberOfNodesOf(proxy.types[k])};
}

CoordinateRange coordinateRange(std::uint64_t n, const GridProxy& proxy)
{
    const double* begin = proxy.coordinates + n * proxy.worldDim;
    return {begin, begin + proxy.worldDim};
}

std::uint64_t numElementVertices(std::uint64_t k, const GridProxy& proxy)
{
    // Points have codimension dim, so this counts the corners: 4 for a Quad9, although its list
    // has nine nodes.
    const auto shape = mrbase::grid::referenceElementTypeOf(proxy.types[k]);
    return static_cast<std::uint64_t>(mrbase::grid::subEntityCount(shape, static_cast<std::uint32_t>(proxy.dim)));
}

std::uint64_t approxOrder(const GridProxy& proxy)
{
    // An empty proxy has no types[0] to read below.
    if (isEmpty(proxy))
        return 0;
    const std::uint64_t order = mrbase::grid::approxOrderOf(proxy.types[0]);
    for (std::uint64_t k = 1; k < proxy.numElements; ++k)
        if (mrbase::grid::approxOrderOf(proxy.types[k]) != order)
            throw std::runtime_error("vomra2::grid::proxy::approxOrder: Different approx. orders detected!");
    return order;
}

bool verticesFirst(const GridProxy& proxy)
{
    if (approxOrder(proxy) == 1)
        return true;
    std::uint64_t maxVertex = 0;
    // With these start values an empty proxy, which has order 0 and skips the loop, yields true.
    std::uint64_t minOther = std::numeric_limits<std::uint64_t>::max();
    for (std::uint64_t k = 0; k < proxy.numElements; ++k) {
        const NodeRange nodes = nodeRange(k, proxy);
        const std::uint64_t vertices = numElementVertices(k, proxy);
        for (std::uint64_t j = 0; j < nodes.size(); ++j) {
            if (j < vertices)
                maxVertex = std::max(maxVertex, nodes[j]);
            else
                minOther = std::min(minOther, nodes[j]);
        }
    }
    // The comparison is strict, so a number used as a vertex in one element and as a further node
    // in another gives false.
    return maxVertex < minOther;
}

std::uint64_t numVertices(const GridProxy& proxy)
{
    // This shortcut also counts nodes that no element uses; drop those first if they must not
    // count.
    if (approxOrder(proxy) == 1)
        return proxy.numNodes;
    std::vector<std::uint64_t> vertices;
    vertices.reserve(proxy.numNodes);
    for (std::uint64_t k = 0; k < proxy.numElements; ++k) {
        const NodeRange nodes = nodeRange(k, proxy);
        vertices.insert(vertices.end(), nodes.begin(), nodes.begin() + numElementVertices(k, proxy));
    }
    // Neighbouring elements repeat shared vertices, and unique removes only adjacent duplicates,
    // hence the sort. Triangles 0 1 2 and 1 3 2 become 0 1 1 2 2 3, which gives 4.
    std::sort(vertices.begin(), vertices.end());
    return static_cast<std::uint64_t>(std::unique(vertices.begin(), vertices.end()) - vertices.begin());
}

} // namespace vomra2::grid::proxy
