/*
 * Sizes the first-dof tables of a numbering run from the leaf view's index set, with one zeroed
 * entry per point or per segment, and bundles them with the table for the cells.
 */
#include "vomra2/grid/EntityDofStarts.h"

namespace vomra2addon::fe {

EntityDofStarts::EntityDofStarts(const GridViewFactory& factory, mrbase::grid::ReferenceElementType shape)
    : grid_(factory.grid()), starts_(factory.leafView().indexSet->size(shape), 0)
{
}

EntityDofStarts EntityDofStarts::forVertices(const GridViewFactory& factory)
{
    return {factory, mrbase::grid::POINT};
}

EntityDofStarts EntityDofStarts::forEdges(const GridViewFactory& factory)
{
    return {factory, mrbase::grid::SEGMENT};
}

DofStarts DofStarts::create(const GridViewFactory& factory)
{
    CellDofStarts cells(factory);
    EntityDofStarts edges = EntityDofStarts::forEdges(factory);
    return {EntityDofStarts::forVertices(factory), std::move(edges), std::move(cells)};
}

} // namespace vomra2addon::fe
