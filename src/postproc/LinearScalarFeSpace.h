#ifndef QUARIX_POSTPROC_LINEARSCALARFESPACE_H
#define QUARIX_POSTPROC_LINEARSCALARFESPACE_H

#include "femlib/DofNodeCoordinates.h"
#include "vomra2/grid/CellTable.h"
#include "vomra2/grid/EntityDofIndices.h"
#include "vomra2/grid/Span.h"

#include <cstdint>
#include <memory>

namespace vomra2addon::fe {

// The first-order scalar space over the leaf view of a hybrid grid: one dof
// per vertex, bilinear on quadrilaterals, linear on triangles. It carries the
// smoothed vertex values of the stress recovery before they are interpolated
// into the quadratic scalar space.
//
// Contract of the numbering (V vertices, every vertex in some element):
// - the dofs are 0 .. V - 1, each used once, numbered in order of first visit
//   over the elements in storage order and their local vertices;
// - a vertex has one dof, the same in every element record that holds it;
// - a vertex has the same dof here as in the quadratic scalar space, whose
//   vertex part is numbered by the same routine from 0.
//
// Element record, entry i = the dof of local vertex i:
//
//     3 ----- 2          2
//     |       |        / |
//     |       |       /  |
//     0 ----- 1      0---1
class LinearScalarFeSpace
{
public:
    using Factory = GridViewFactory;
    using Handler = LinearDofHandler;
    using ElementRange = vomra2::grid::Span<const Element>;

    // Numbers the space at once. The factory must outlive the space.
    explicit LinearScalarFeSpace(const Factory& factory);
    LinearScalarFeSpace(const LinearScalarFeSpace&) = delete;
    LinearScalarFeSpace& operator=(const LinearScalarFeSpace&) = delete;

    // Numbers everything again over the current leaf view; returns numDofs().
    std::int32_t initialize();

    const Factory& factory() const { return *factory_; }
    // The leaf elements in storage order, as at the last initialize().
    ElementRange elements() const { return elements_; }
    // -1 until the first numbering has run.
    std::int32_t numDofs() const { return numDofs_; }
    const Handler& dofHandler() const { return *dofHandler_; }
    Handler::ConstRow row(const Element& element) const { return dofHandler_->row(element); }

    // Fills the element records; returns the number of dofs (V).
    static std::int32_t numberDofs(const Factory& factory, Handler& handler);

private:
    const Factory* factory_;
    ElementRange elements_;
    std::unique_ptr<Handler> dofHandler_;
    std::int32_t numDofs_ = -1;
};

// Per vertex index, the one dof of the vertex.
EntityDofs vertexDofIndices(const LinearScalarFeSpace& space);

// Per vertex index, its position (x, y) as the elements' geometry maps give it
// at their reference vertices; for a shared vertex the last element in storage
// order wins.
NodeCoordinates vertexCoordinates(const LinearScalarFeSpace& space);

} // namespace vomra2addon::fe

#endif
