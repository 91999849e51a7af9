#ifndef QUARIX_POSTPROC_GRIDCOUNTS_H
#define QUARIX_POSTPROC_GRIDCOUNTS_H

#include "uvo/interface/GenericMapper.h"
#include "vomra2/grid/HybridGrid.h"

#include <cstddef>
#include <cstdint>

// The counts of the leaf view and of its cells that fix the numbering of a
// VTK file: V vertices, E edges, and V (linear) or V + E (quadratic) points.
namespace vtu::detail {

using GridView = vomra2::volume2dGrid::hybrid::GridView;
using Cell = vomra2::volume2dGrid::hybrid::Element;

// Triangles first, then quadrilaterals: the order of cell data.
using CellMapper = uvo::grid::GenericMapper<vomra2::volume2dGrid::hybrid::LeafIndexSet, mrbase::grid::TRIA,
                                            mrbase::grid::QUAD>;

inline std::uint32_t numVertices(const GridView& view)
{
    return view.numVertices();
}

inline std::uint32_t numEdges(const GridView& view)
{
    return static_cast<std::uint32_t>(view.leafLevel().edges.size());
}

inline std::size_t numPoints(const GridView& view, bool quadratic)
{
    return std::size_t{numVertices(view)} + (quadratic ? std::size_t{numEdges(view)} : 0);
}

inline mrbase::grid::ReferenceElementType shapeOf(const Cell& cell)
{
    return mrbase::grid::referenceElementTypeOf(cell.type);
}

// Vertices are the sub-entities of codimension 2, edges those of codimension
// 1: 3 and 3 for a triangle, 4 and 4 for a quadrilateral.
inline std::size_t vertexCount(mrbase::grid::ReferenceElementType shape)
{
    return static_cast<std::size_t>(mrbase::grid::subEntityCount(shape, 2));
}

inline std::size_t edgeCount(mrbase::grid::ReferenceElementType shape)
{
    return static_cast<std::size_t>(mrbase::grid::subEntityCount(shape, 1));
}

// The nodes of a cell in the file: its vertices, plus its edge midpoints in
// quadratic mode.
inline std::size_t nodeCount(mrbase::grid::ReferenceElementType shape, bool quadratic)
{
    return vertexCount(shape) + (quadratic ? edgeCount(shape) : 0);
}

} // namespace vtu::detail

#endif
