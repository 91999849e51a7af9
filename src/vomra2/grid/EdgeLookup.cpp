/*
 * Groups the edges by their smaller vertex in one flat array, using a counting sort, so that find
 * scans a single group. The constructor counts, sums and fills in that order.
 */
#include "vomra2/grid/EdgeLookup.h"

#include <algorithm>
#include <numeric>

namespace vomra2::volume2dGrid::hybrid {

namespace {

// The smaller and the larger vertex of edge k.
std::pair<std::uint64_t, std::uint64_t> verticesOf(const vomra2::grid::proxy::GridProxy& edges, std::uint64_t k)
{
    const auto nodes = vomra2::grid::proxy::nodeRange(k, edges);
    return std::minmax(nodes[0], nodes[1]);
}

} // namespace

EdgeLookup::EdgeLookup(const vomra2::grid::proxy::GridProxy& edgeProxy, std::uint64_t numNodes)
    : starts_(numNodes + 1, 0), edges_(edgeProxy.numElements)
{
    // Counting one slot higher lets the running sum yield group starts: smaller vertices 0, 0, 2
    // among three nodes count as {0, 2, 0, 1} and sum to {0, 2, 2, 3}.
    for (std::uint64_t k = 0; k < edgeProxy.numElements; ++k)
        ++starts_[verticesOf(edgeProxy, k).first + 1];
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    // Holds the next free slot of each group, so that starts_ stays unchanged while the edges are
    // placed.
    std::vector<std::uint64_t> next(starts_.begin(), starts_.end() - 1);
    for (std::uint64_t k = 0; k < edgeProxy.numElements; ++k) {
        const auto [smaller, larger] = verticesOf(edgeProxy, k);
        edges_[next[smaller]++] = {larger, static_cast<std::int64_t>(k)};
    }
}

std::int64_t EdgeLookup::find(std::uint64_t a, std::uint64_t b) const
{
    const auto [smaller, larger] = std::minmax(a, b);
    if (larger + 1 >= starts_.size())
        return -1;
    const auto first = edges_.begin() + static_cast<std::ptrdiff_t>(starts_[smaller]);
    const auto last = edges_.begin() + static_cast<std::ptrdiff_t>(starts_[smaller + 1]);
    const auto found = std::find_if(first, last, [larger = larger](const auto& edge) { return edge.first == larger; });
    return found == last ? -1 : found->second;
}

} // namespace vomra2::volume2dGrid::hybrid
