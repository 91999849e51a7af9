/*
 * Turns requests to fix single components at mesh entities into a numbering that separates free
 * from fixed dofs. build handles vertices and edges separately over the same space, deriving the
 * edge requests from the vertex requests, and then unites the two maps. While a map is being
 * marked only the sign of an entry counts; renumber then gives the non-negative entries their
 * final numbers, so it has to run after the last mark.
 */
#include "vomra2/grid/Constraints.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vomra2addon::fe {

namespace {

// Checks both indices, negative ones included, before they are cast to unsigned for the lookup.
std::int32_t dofOf(const EntityDofs& entityDofs, std::int32_t component, std::int32_t entity)
{
    if (entity < 0 || static_cast<std::size_t>(entity) >= entityDofs.size() || component < 0
        || static_cast<std::size_t>(component) >= entityDofs[static_cast<std::size_t>(entity)].size())
        throw std::out_of_range("Constraints: no dof for component " + std::to_string(component) + " of entity "
                                + std::to_string(entity));
    return entityDofs[static_cast<std::size_t>(entity)][static_cast<std::size_t>(component)];
}

} // namespace

// Replaces non-negative entries by consecutive numbers and leaves negative ones alone: (0, -1, 0,
// 0) becomes (0, -1, 1, 2) with count 3.
void DofNumbering::renumber()
{
    count = 0;
    for (std::int32_t& entry : map)
        if (entry >= 0)
            entry = count++;
}

Constraints::Constraints(const Space& space, const EntityDofs& entityDofs, const std::vector<Pair>& pairs)
{
    map.assign(static_cast<std::size_t>(space.numDofs()), 0);
    // A repeated pair only writes -1 again and changes nothing.
    for (const auto& [component, entity] : pairs)
        map[static_cast<std::size_t>(dofOf(entityDofs, component, entity))] = -1;
    renumber();
}

void Constraints::build(const Space& space, const std::vector<Pair>& vertexPairs, const EntityDofs& vertexDofs,
                        const EntityDofs& edgeDofs, std::unique_ptr<Constraints>& constraints)
{
    // Constructed first, so a vertex pair without a dof throws here before propagateToEdges uses
    // the vertex as a plain index.
    const Constraints first(space, vertexDofs, vertexPairs);
    const Constraints second(space, edgeDofs, propagateToEdges(vertexPairs, space.factory()));
    constraints = std::make_unique<Constraints>(unite(first, second));
}

std::vector<Constraints::Pair> Constraints::propagateToEdges(const std::vector<Pair>& vertexPairs,
                                                             const GridViewFactory& factory)
{
    std::vector<std::uint64_t> edgeVertices;
    std::vector<std::vector<std::int32_t>> vertexEdges;
    edgeVertexConnectivity(factory, edgeVertices, vertexEdges);
    // Sorted by entity, then component, for the search of the other vertex.
    std::vector<Pair> sorted;
    for (const auto& [component, vertex] : vertexPairs)
        sorted.emplace_back(vertex, component);
    std::sort(sorted.begin(), sorted.end());

    std::vector<Pair> edgePairs;
    for (const auto& [component, vertex] : vertexPairs)
        for (std::int32_t edge : vertexEdges[static_cast<std::size_t>(vertex)]) {
            const std::uint64_t packed = edgeVertices[static_cast<std::size_t>(edge)];
            // An edge is reached from both of its ends, and the test for the smaller vertex drops
            // the second visit. With component 1 fixed at vertices 4 and 9, their edge is added
            // from 4 after (9, 1) is found, and skipped from 9.
            if (smallerVertex(packed) == vertex
                && std::binary_search(sorted.begin(), sorted.end(), Pair(largerVertex(packed), component)))
                edgePairs.emplace_back(component, edge);
        }
    return edgePairs;
}

Constraints Constraints::unite(const Constraints& first, const Constraints& second)
{
    // Entries are combined by position, so both maps must cover the same dofs; only their lengths
    // are compared.
    if (first.map.size() != second.map.size())
        throw std::runtime_error("Cannot unite constraints from different FE Spaces");
    Constraints united;
    united.map.assign(first.map.size(), 0);
    for (std::size_t d = 0; d < united.map.size(); ++d)
        if (first.map[d] < 0 || second.map[d] < 0)
            united.map[d] = -1;
    united.renumber();
    return united;
}

// Swaps the roles of free and fixed: the map (0, -1, 1, -1) gives (-1, 0, -1, 1) with count 2.
DofNumbering Constraints::complement(const Constraints& constraints)
{
    DofNumbering fixed;
    for (std::int32_t entry : constraints.map)
        fixed.map.push_back(entry < 0 ? 0 : -1);
    fixed.renumber();
    return fixed;
}

} // namespace vomra2addon::fe
