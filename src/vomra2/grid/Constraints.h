#ifndef QUARIX_VOMRA2_GRID_CONSTRAINTS_H
#define QUARIX_VOMRA2_GRID_CONSTRAINTS_H

#include "vomra2/grid/DofNumbering.h"
#include "vomra2/grid/EntityDofIndices.h"
#include "vomra2/grid/NodeDofSpace.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vomra2addon::fe {

// Which dofs of the plate space are fixed: map holds -1 for a fixed dof and
// numbers the free dofs consecutively; count is the number of free dofs.
class Constraints : public DofNumbering
{
public:
    using Space = NodeDofSpace<3>;
    // (component 0..2, entity index): the component's dof of that entity's node.
    using Pair = std::pair<std::int32_t, std::int32_t>;

    // Fixes entityDofs[e][m] for every pair (m, e).
    Constraints(const Space& space, const EntityDofs& entityDofs, const std::vector<Pair>& pairs);

    // Fixes the requested vertex components and every edge component whose
    // two vertices are both fixed in it; stores the result in `constraints`.
    static void build(const Space& space, const std::vector<Pair>& vertexPairs, const EntityDofs& vertexDofs,
                      const EntityDofs& edgeDofs, std::unique_ptr<Constraints>& constraints);

    // The (component, edge) pairs whose two vertices are both in vertexPairs
    // with that component, each edge found once from its smaller vertex.
    static std::vector<Pair> propagateToEdges(const std::vector<Pair>& vertexPairs, const GridViewFactory& factory);

    // Fixes every dof fixed in either; std::runtime_error "Cannot unite
    // constraints from different FE Spaces" for maps of different lengths.
    static Constraints unite(const Constraints& first, const Constraints& second);

    // The numbering of the fixed dofs.
    static DofNumbering complement(const Constraints& constraints);

private:
    Constraints() = default;
};

} // namespace vomra2addon::fe

#endif
