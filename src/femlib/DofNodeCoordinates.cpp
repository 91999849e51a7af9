/*
 * Collects the positions of vertices and mid-edge nodes by walking the elements and mapping the
 * dof nodes of each. Both public functions use the same walk and differ in which columns of the
 * node matrix they read.
 */
#include "femlib/DofNodeCoordinates.h"

#include "femlib/FEBasis.h"
#include "vomra2/grid/ApplyUniversal.h"

namespace vomra2addon::fe {
namespace {

// Visits every element of the space with the physical positions of its dof nodes.
template <class F>
void forEachElementWithDofNodes(const NodeDofSpace<3>& space, F&& f)
{
    // One matrix is reused for all elements, so f has to copy what it wants to keep.
    Eigen::MatrixXd nodes;
    for (const Element& element : space.elements()) {
        vomra2::helper::applyUniversal(
            mrbase::grid::referenceElementTypeOf(element.type), [&] { vomra2::fe::quadDofNodes(element, nodes); },
            [&] { vomra2::fe::triaDofNodes(element, nodes); });
        f(element, nodes);
    }
}

} // namespace

NodeCoordinates vertexCoordinates(const NodeDofSpace<3>& space)
{
    NodeCoordinates coordinates(space.factory().leafView().numVertices());
    forEachElementWithDofNodes(space, [&](const Element& element, const Eigen::MatrixXd& nodes) {
        // The vertices take the leading columns, in the element's own vertex order.
        for (std::size_t k = 0; k < element.vertices.size(); ++k)
            coordinates[static_cast<std::size_t>(element.vertices[k]->index)] = nodes.col(static_cast<Eigen::Index>(k));
    });
    return coordinates;
}

NodeCoordinates edgeNodeCoordinates(const NodeDofSpace<3>& space)
{
    NodeCoordinates coordinates(space.factory().leafView().leafLevel().edges.size());
    forEachElementWithDofNodes(space, [&](const Element& element, const Eigen::MatrixXd& nodes) {
        // Mid-edge columns follow the vertices: in an element with four vertices, edge 1 is column
        // 5.
        const std::size_t first = element.vertices.size();
        for (std::size_t j = 0; j < element.edges.size(); ++j)
            coordinates[static_cast<std::size_t>(element.edges[j]->index)] =
                nodes.col(static_cast<Eigen::Index>(first + j));
    });
    return coordinates;
}

} // namespace vomra2addon::fe
