#ifndef QUARIX_POSTPROC_VERTEXNODES_H
#define QUARIX_POSTPROC_VERTEXNODES_H

#include "vomra2/grid/HybridLevel.h"

#include <Eigen/Core>

// The vertices of an element in its own reference frame and in the plane.
namespace vomra2::fe {

// Column i = local vertex i of the reference shape: (0,0), (1,0), (1,1), (0,1)
// for the quadrilateral, (0,0), (1,0), (1,1) for the triangle. Built once from
// the reference topology and shared.
const Eigen::Matrix<double, 2, 4>& referenceVerticesQuad();
const Eigen::Matrix<double, 2, 3>& referenceVerticesTria();

// The element's geometry map at its reference vertices, column i = local
// vertex i. At a reference vertex only that vertex's geometry node has a
// non-zero shape function, so this is the vertex node's position.
Eigen::Matrix<double, 2, 4> quadVertexNodes(const volume2dGrid::hybrid::Element& element);
Eigen::Matrix<double, 2, 3> triaVertexNodes(const volume2dGrid::hybrid::Element& element);

} // namespace vomra2::fe

#endif
