/*
 * Numbers one dof per vertex and turns the element records back into tables by vertex index.
 * Construction runs initialize(), which takes the element range, allocates a new record table and
 * lets numberDofs fill it. The two free functions read a numbered space and store per element, so
 * a shared vertex is written again by each element that holds it.
 */
#include "postproc/LinearScalarFeSpace.h"

#include "postproc/VertexNodes.h"
#include "vomra2/grid/ApplyUniversal.h"
#include "vomra2/grid/ScalarFeSpace.h"

namespace vomra2addon::fe {
namespace {

// The element's vertex positions, column i = local vertex i.
Eigen::MatrixXd vertexNodes(const Element& element)
{
    return vomra2::helper::applyUniversal(
        mrbase::grid::referenceElementTypeOf(element.type),
        [&] { return Eigen::MatrixXd(vomra2::fe::quadVertexNodes(element)); },
        [&] { return Eigen::MatrixXd(vomra2::fe::triaVertexNodes(element)); });
}

} // namespace

LinearScalarFeSpace::LinearScalarFeSpace(const Factory& factory) : factory_(&factory)
{
    initialize();
}

std::int32_t LinearScalarFeSpace::initialize()
{
    const auto& elements = factory_->leafView().leafLevel().elements;
    // The range is a pair of pointers into the leaf level's array and copies nothing, so it has to
    // be taken again through initialize() once that array changes.
    elements_ = ElementRange(elements.data(), elements.data() + elements.size());
    dofHandler_ = std::make_unique<Handler>(*factory_);
    numDofs_ = numberDofs(*factory_, *dofHandler_);
    return numDofs_;
}

std::int32_t LinearScalarFeSpace::numberDofs(const Factory& factory, Handler& handler)
{
    DofStarts starts = DofStarts::create(factory);
    const GridView view = factory.leafView();
    std::int32_t counter = 0;
    // Must run before the loop: it assigns the vertex dofs in starts and advances counter, while
    // the loop merely copies those dofs into the records.
    ScalarFeSpace::numberVertices(view, counter, starts);
    for (const Element& element : view.leafLevel().elements) {
        auto record = handler.row(element);
        for (std::size_t i = 0; i < element.vertices.size(); ++i)
            record[i] = starts.vertices[element.vertices[i]->index];
    }
    return counter;
}

EntityDofs vertexDofIndices(const LinearScalarFeSpace& space)
{
    EntityDofs dofs(space.factory().leafView().numVertices());
    for (const Element& element : space.elements()) {
        const auto record = space.row(element);
        for (std::size_t i = 0; i < element.vertices.size(); ++i)
            dofs[static_cast<std::size_t>(element.vertices[i]->index)] = {record[i]};
    }
    return dofs;
}

NodeCoordinates vertexCoordinates(const LinearScalarFeSpace& space)
{
    NodeCoordinates coordinates(space.factory().leafView().numVertices());
    for (const Element& element : space.elements()) {
        const Eigen::MatrixXd nodes = vertexNodes(element);
        for (std::size_t i = 0; i < element.vertices.size(); ++i)
            coordinates[static_cast<std::size_t>(element.vertices[i]->index)] =
                nodes.col(static_cast<Eigen::Index>(i));
    }
    return coordinates;
}

} // namespace vomra2addon::fe
