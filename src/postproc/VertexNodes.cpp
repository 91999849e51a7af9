/*
 * Supplies the corner points of quadrilaterals and triangles, first in reference coordinates and
 * then mapped into the plane. The reference corners come from the topology tables, so the column
 * order follows the local vertex numbering used there, and the mapping keeps that order.
 */
#include "postproc/VertexNodes.h"

#include "femlib/GeometryMaps.h"
#include "vomra2/grid/ReferenceElementTopology.h"

namespace vomra2::fe {
namespace {

template <int n>
Eigen::Matrix<double, 2, n> referenceVertices(mrbase::grid::ReferenceElementType shape)
{
    Eigen::Matrix<double, 2, n> vertices;
    for (int i = 0; i < n; ++i)
        vertices.col(i) = ReferenceElementTopology::vertex(shape, static_cast<std::uint32_t>(i));
    return vertices;
}

// The element must have the shape that the reference columns belong to; nothing here checks it.
template <int n>
Eigen::Matrix<double, 2, n> mapVertices(const volume2dGrid::hybrid::Element& element,
                                        const Eigen::Matrix<double, 2, n>& reference)
{
    Eigen::Matrix<double, 2, n> nodes;
    for (int i = 0; i < n; ++i)
        nodes.col(i) = grid::geometryGlobal(element.geometry, reference.col(i));
    return nodes;
}

} // namespace

const Eigen::Matrix<double, 2, 4>& referenceVerticesQuad()
{
    // A function-local static is initialised once, even under concurrent first calls, so the
    // returned reference stays valid until the program ends.
    static const Eigen::Matrix<double, 2, 4> vertices = referenceVertices<4>(mrbase::grid::QUAD);
    return vertices;
}

const Eigen::Matrix<double, 2, 3>& referenceVerticesTria()
{
    static const Eigen::Matrix<double, 2, 3> vertices = referenceVertices<3>(mrbase::grid::TRIA);
    return vertices;
}

Eigen::Matrix<double, 2, 4> quadVertexNodes(const volume2dGrid::hybrid::Element& element)
{
    return mapVertices(element, referenceVerticesQuad());
}

Eigen::Matrix<double, 2, 3> triaVertexNodes(const volume2dGrid::hybrid::Element& element)
{
    return mapVertices(element, referenceVerticesTria());
}

} // namespace vomra2::fe
