/*
 * Collects the elements around each leaf vertex in one pass over the elements, which leaves every
 * list in ascending order.
 */
#include "postproc/VertexPatch.h"

namespace vomra2mr::karvel::plate {

void buildVertexPatches(const vomra2addon::fe::Grid& grid, std::vector<VertexPatch>& patches)
{
    const auto view = grid.leafView();
    std::vector<VertexPatch> built(view.numVertices());
    const auto& elements = view.leafLevel().elements;
    for (std::size_t e = 0; e < elements.size(); ++e)
        for (const auto* vertex : elements[e].vertices) {
            VertexPatch& patch = built[static_cast<std::size_t>(vertex->index)];
            patch.centre = vertex->coordinates;
            patch.elements.push_back(static_cast<std::int32_t>(e));
        }
    // Appending keeps existing entries; patches are found by vertex index only if the list was
    // empty before.
    patches.insert(patches.end(), built.begin(), built.end());
}

} // namespace vomra2mr::karvel::plate
