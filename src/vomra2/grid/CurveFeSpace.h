#ifndef QUARIX_VOMRA2_GRID_CURVEFESPACE_H
#define QUARIX_VOMRA2_GRID_CURVEFESPACE_H

#include "vomra2/grid/CurveDofTable.h"
#include "vomra2/grid/CurveGrid.h"
#include "vomra2/grid/Span.h"

#include <cstdint>
#include <memory>

namespace vomra2addon::fe {

// The quadratic Lagrange space on a boundary curve grid with D components per
// dof node (instances D = 1, 2, 3). Every line has three dof nodes, in the
// order of the line basis: vertex(0) (s = -1), vertex(1) (s = 1), its middle
// (s = 0). The basis is stateless and lives with the numerics; the space only
// numbers.
//
// Contract of the numbering (V end vertices reached by lines, L lines):
// - vertex dofs are 0 .. D V - 1, vertices in order of first visit over the
//   lines in storage order, vertex(0) before vertex(1);
// - line (middle) dofs follow, D V .. D (V + L) - 1, lines in storage order;
// - a node's D dofs are consecutive from a multiple of D.
// Row of a line (3 D entries): vertex(0) components, vertex(1) components,
// middle components. A chain of n Segment2 lines gives, for D = 1, the rows
// (0, 1, n+1), (1, 2, n+2), ...
template <int D>
class CurveFeSpace
{
public:
    using Factory = vomra2mr::grid::spacecurve::GridViewFactory;
    using Line = vomra2mr::grid::spacecurve::Line;
    using ElementRange = vomra2::grid::Span<const Line>;
    using DofTable = CurveDofTable<D>;

    // Numbers the space at once. The factory must outlive the space.
    explicit CurveFeSpace(const Factory& factory);
    CurveFeSpace(const CurveFeSpace&) = delete;
    CurveFeSpace& operator=(const CurveFeSpace&) = delete;

    // Numbers everything again over the factory's curve grid; returns
    // numDofs(). A line without its vertices throws std::runtime_error
    // "Cannot use null-ptr for entity pointers" and leaves numDofs() as it was.
    std::int32_t initialize();

    const Factory& factory() const { return *factory_; }
    // The lines in storage order, as at the last initialize().
    ElementRange elements() const { return elements_; }
    // -1 before the first successful numbering.
    std::int32_t numDofs() const { return numDofs_; }
    const DofTable& dofTable() const { return *dofTable_; }
    typename DofTable::ConstRow row(const Line& line) const { return dofTable_->row(line); }

private:
    static std::int32_t numberDofs_(DofTable& table);

    const Factory* factory_;
    ElementRange elements_;
    std::unique_ptr<DofTable> dofTable_;
    std::int32_t numDofs_ = -1;
};

} // namespace vomra2addon::fe

#endif
