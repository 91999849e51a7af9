/*
 * Assigns dof numbers to the lines of a curve grid, vertices first and line middles after them.
 * initialize creates a fresh table and numberDofs_ fills it in three passes: the first two give
 * each node its starting number, and the third expands these into the rows.
 */
#include "vomra2/grid/CurveFeSpace.h"

#include <unordered_set>
#include <vector>

namespace vomra2addon::fe {

namespace {

// With 2 components, node 1 and start 6, this writes 6 and 7 to row entries 2 and 3.
void writeNode(vomra2::grid::Span<std::int32_t> row, std::size_t node, std::int32_t start, int components)
{
    for (int k = 0; k < components; ++k)
        row[node * static_cast<std::size_t>(components) + static_cast<std::size_t>(k)] = start + k;
}

} // namespace

template <int D>
CurveFeSpace<D>::CurveFeSpace(const Factory& factory) : factory_(&factory)
{
    initialize();
}

template <int D>
std::int32_t CurveFeSpace<D>::initialize()
{
    const auto& lines = factory_->grid()->lines();
    elements_ = ElementRange(lines.data(), lines.data() + lines.size());
    dofTable_ = std::make_unique<DofTable>(factory_->grid());
    numDofs_ = numberDofs_(*dofTable_);
    return numDofs_;
}

template <int D>
std::int32_t CurveFeSpace<D>::numberDofs_(DofTable& table)
{
    const auto& view = table.view();
    // Sized for all curve vertices; those that are no line's end keep 0, which is never read.
    std::vector<std::int32_t> vertexStarts(view.indexSet->size(mrbase::grid::POINT), 0);
    std::vector<std::int32_t> lineStarts(view.indexSet->size(mrbase::grid::SEGMENT), 0);
    const auto& lines = view.grid->lines();
    std::int32_t counter = 0;
    std::unordered_set<std::int32_t> visited;
    // Neighbouring lines share vertices, so only the first visit assigns a number.
    for (const Line& line : lines)
        for (std::int32_t i = 0; i < 2; ++i)
            if (visited.insert(line.vertex(i).index).second) {
                vertexStarts[static_cast<std::size_t>(line.vertex(i).index)] = counter;
                counter += D;
            }
    for (const Line& line : lines) {
        lineStarts[static_cast<std::size_t>(line.index)] = counter;
        counter += D;
    }
    for (const Line& line : lines) {
        auto row = table.row(line);
        writeNode(row, 0, vertexStarts[static_cast<std::size_t>(line.vertex(0).index)], D);
        writeNode(row, 1, vertexStarts[static_cast<std::size_t>(line.vertex(1).index)], D);
        writeNode(row, 2, lineStarts[static_cast<std::size_t>(line.index)], D);
    }
    return counter;
}

// The member definitions are visible only in this source file, so another D needs its own
// instantiation here.
template class CurveFeSpace<1>;
template class CurveFeSpace<2>;
template class CurveFeSpace<3>;

} // namespace vomra2addon::fe
