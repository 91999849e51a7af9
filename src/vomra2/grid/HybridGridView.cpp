/*
 * Forwards the view's queries to its grid, which the header only declares.
 */
#include "vomra2/grid/HybridGridView.h"

#include "vomra2/grid/HybridGrid.h"

namespace vomra2::volume2dGrid::hybrid {

const Level& GridView::leafLevel() const
{
    return grid->leafLevel();
}

std::uint32_t GridView::numVertices() const
{
    return grid->numVertices();
}

} // namespace vomra2::volume2dGrid::hybrid
