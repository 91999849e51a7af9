/*
 * Numbers the dofs in two phases. The first walks vertices, edges and quadrilateral interiors with
 * one running counter and records the first dof of each node in DofStarts; the second copies these
 * starts, expanded to consecutive components, into one row per element. The order of the three
 * numbering steps fixes the dof blocks, and the order of the three fill steps fixes the layout of
 * a row, so neither can be swapped alone.
 */
#include "vomra2/grid/NodeDofSpace.h"

#include "vomra2/grid/ReferenceElementTopology.h"

#include <vector>

namespace vomra2addon::fe {

template <int components>
NodeDofSpace<components>::NodeDofSpace(const Factory& factory) : factory_(&factory)
{
    initialize();
}

template <int components>
std::int32_t NodeDofSpace<components>::initialize()
{
    const auto& elements = factory_->leafView().leafLevel().elements;
    // The range points into the level's element array instead of copying it, so it goes stale when
    // that array is reallocated, until the next call here.
    elements_ = ElementRange(elements.data(), elements.data() + elements.size());
    dofHandler_ = std::make_unique<Handler>(*factory_);
    numDofs_ = numberDofs(*factory_, *dofHandler_);
    return numDofs_;
}

template <int components>
std::int32_t NodeDofSpace<components>::numberDofs(const Factory& factory, Handler& handler)
{
    DofStarts starts = DofStarts::create(factory);
    const GridView view = factory.leafView();
    std::int32_t counter = 0;
    numberVertices(view, counter, starts);
    numberEdges_(view, counter, starts);
    numberCellInteriors(view, counter, starts);
    for (const Element& element : view.leafLevel().elements) {
        // The position in the row runs on through the three fill calls and restarts per element.
        // With 3 components a quadrilateral's vertices take entries 0 to 11, its edges 12 to 23
        // and its centre 24 to 26; a triangle ends after entry 17.
        std::int32_t local = 0;
        fillVertexDofs(view, starts, element, handler, local);
        fillEdgeDofs(view, starts, element, handler, local);
        fillInteriorDofs(view, starts, element, handler, local);
    }
    return counter;
}

template <int components>
void NodeDofSpace<components>::numberVertices(const GridView& view, std::int32_t& counter, DofStarts& starts)
{
    // A vertex's index is its place among the level's nodes.
    std::vector<bool> seen(view.leafLevel().nodes.size(), false);
    // Elements share vertices, so only the first visit assigns a start. With 3 components, a first
    // element with vertices 5, 2, 7, 1 gives them the starts 0, 3, 6, 9, and the next unseen
    // vertex gets 12.
    for (const Element& element : view.leafLevel().elements)
        for (const auto* vertex : element.vertices)
            if (!seen[static_cast<std::size_t>(vertex->index)]) {
                seen[static_cast<std::size_t>(vertex->index)] = true;
                starts.vertices[vertex->index] = counter;
                counter += components;
            }
}

template <int components>
void NodeDofSpace<components>::numberEdges_(const GridView& view, std::int32_t& counter, DofStarts& starts)
{
    for (const auto& edge : view.leafLevel().edges) {
        starts.edges[edge.index] = counter;
        counter += components;
    }
}

template <int components>
void NodeDofSpace<components>::numberCellInteriors(const GridView& view, std::int32_t& counter, DofStarts& starts)
{
    for (const Element& element : view.leafLevel().elements) {
        auto interior = starts.cells.row(element);
        // The first callable runs for quadrilaterals, the second for triangles, which have no
        // centre node and must leave the counter alone.
        vomra2::helper::applyUniversal(
            mrbase::grid::referenceElementTypeOf(element.type),
            [&] {
                interior[0] = counter;
                counter += components;
            },
            [] {});
    }
}

template <int components>
void NodeDofSpace<components>::writeNode_(typename Handler::Row row, std::int32_t start, std::int32_t& local)
{
    // With 3 components, start 12 and local 6, entries 6, 7, 8 become 12, 13, 14 and local moves
    // on to 9.
    for (std::int32_t m = 0; m < components; ++m)
        row[static_cast<std::size_t>(local + m)] = start + m;
    local += components;
}

template <int components>
void NodeDofSpace<components>::fillVertexDofs(const GridView&, const DofStarts& starts, const Element& element,
                                              Handler& handler, std::int32_t& local)
{
    for (const auto* vertex : element.vertices)
        writeNode_(handler.row(element), starts.vertices[vertex->index], local);
}

template <int components>
void NodeDofSpace<components>::fillEdgeDofs(const GridView&, const DofStarts& starts, const Element& element,
                                            Handler& handler, std::int32_t& local)
{
    for (const auto* edge : element.edges)
        writeNode_(handler.row(element), starts.edges[edge->index], local);
}

template <int components>
void NodeDofSpace<components>::fillInteriorDofs(const GridView&, const DofStarts& starts, const Element& element,
                                                Handler& handler, std::int32_t& local)
{
    const std::int32_t start = starts.cells.row(element)[0];
    vomra2::helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(element.type), [&] { writeNode_(handler.row(element), start, local); },
        [] {});
}

template <int components>
std::array<std::int32_t, 3> NodeDofSpace<components>::edgeDofs(const Element& element, std::int32_t j)
{
    const auto shape = mrbase::grid::referenceElementTypeOf(element.type);
    // Mid-edge nodes follow the vertices in a row, so local edge 1 has node 4 + 1 = 5 in a
    // quadrilateral and 3 + 1 = 4 in a triangle.
    const std::int32_t numVertices = vomra2::helper::applyUniversal(
        shape, [] { return 4; }, [] { return 3; });
    const auto vertices = vomra2::ReferenceElementTopology::subEntity(shape, 1, static_cast<std::uint32_t>(j));
    return {vertices[0], vertices[1], numVertices + j};
}

// The member definitions are visible only in this source file, so another component count needs
// its own instantiation here.
template class NodeDofSpace<1>;
template class NodeDofSpace<3>;

} // namespace vomra2addon::fe
