#ifndef QUARIX_VOMRA2_GRID_NODEDOFSPACE_H
#define QUARIX_VOMRA2_GRID_NODEDOFSPACE_H

#include "vomra2/grid/CellTable.h"
#include "vomra2/grid/EntityDofStarts.h"
#include "vomra2/grid/Span.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vomra2addon::fe {

// The dof numbering of the quadratic Lagrange space over the leaf view of a
// hybrid grid, with `components` consecutive dofs per dof node. Dof nodes are
// the vertices, the edges (mid-edge node) and the quadrilaterals (centre);
// triangles have no interior node.
//
// Contract of the numbering (N = components; V vertices, E edges, Q quads):
// - vertex dofs are 0 .. N V - 1, vertices numbered in order of first visit
//   over the elements in storage order and their local vertices;
// - edge dofs follow, N V .. N (V + E) - 1, edges in storage order;
// - interior dofs follow, quadrilaterals in storage order;
// - the dofs of a node are consecutive from a start that is a multiple of N,
//   and every dof occurs in at least one element row.
//
// Element row (local node n, component m at entry N n + m):
//
//     3 --- 6 --- 2          2
//     |           |        / |
//     7     8     5       5  4
//     |           |      /   |
//     0 --- 4 --- 1     0-3--1
//
// vertices in local order, then the mid-edge nodes of the local edges {0,1},
// {1,2}, {2,3}, {3,0} (triangle {0,1}, {1,2}, {2,0}), then the centre.
template <int components>
class NodeDofSpace
{
public:
    using Factory = GridViewFactory;
    using Handler = CellTable<9 * components, 6 * components>;
    using ElementRange = vomra2::grid::Span<const Element>;

    // Numbers the space at once. The factory must outlive the space.
    explicit NodeDofSpace(const Factory& factory);
    NodeDofSpace(const NodeDofSpace&) = delete;
    NodeDofSpace& operator=(const NodeDofSpace&) = delete;

    // Numbers everything again over the current leaf view; returns numDofs().
    std::int32_t initialize();

    const Factory& factory() const { return *factory_; }
    // The leaf elements in storage order, as at the last initialize().
    ElementRange elements() const { return elements_; }
    std::int32_t numDofs() const { return numDofs_; }
    const Handler& dofHandler() const { return *dofHandler_; }
    typename Handler::ConstRow row(const Element& element) const { return dofHandler_->row(element); }

    // The numbering and its steps, each advancing `counter` by `components`
    // per numbered node and `local` by `components` per written node.
    static std::int32_t numberDofs(const Factory& factory, Handler& handler);
    static void numberVertices(const GridView& view, std::int32_t& counter, DofStarts& starts);
    static void numberCellInteriors(const GridView& view, std::int32_t& counter, DofStarts& starts);
    static void fillVertexDofs(const GridView& view, const DofStarts& starts, const Element& element,
                               Handler& handler, std::int32_t& local);
    static void fillEdgeDofs(const GridView& view, const DofStarts& starts, const Element& element,
                             Handler& handler, std::int32_t& local);
    static void fillInteriorDofs(const GridView& view, const DofStarts& starts, const Element& element,
                                 Handler& handler, std::int32_t& local);

    // The element-local node numbers on local edge j (0 <= j < edge count):
    // its first and second vertex, then its mid-edge node. Quadrilateral edge
    // 3 gives (3, 0, 7), triangle edge 2 gives (2, 0, 5).
    static std::array<std::int32_t, 3> edgeDofs(const Element& element, std::int32_t j);

private:
    static void numberEdges_(const GridView& view, std::int32_t& counter, DofStarts& starts);
    static void writeNode_(typename Handler::Row row, std::int32_t start, std::int32_t& local);

    const Factory* factory_;
    ElementRange elements_;
    std::unique_ptr<Handler> dofHandler_;
    std::int32_t numDofs_ = -1;
};

} // namespace vomra2addon::fe

#endif
