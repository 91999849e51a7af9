#ifndef QUARIX_POSTPROC_VERTEXPATCH_H
#define QUARIX_POSTPROC_VERTEXPATCH_H

#include "vomra2/grid/CellTable.h"

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace vomra2mr::karvel::plate {

// The elements around one grid vertex, over which the stress smoothing fits a polynomial,
// and the frame of the fit. A point p has the patch coordinates
//     xi = axis1 . (p - centre),  eta = axis2 . (p - centre),
// which with the axes (1, 0), (0, 1) only shift the origin to the vertex.
struct VertexPatch
{
    // The vertex position (x, y) in metres.
    Eigen::Vector2d centre = Eigen::Vector2d::Zero();
    Eigen::Vector2d axis1 = Eigen::Vector2d::UnitX();
    Eigen::Vector2d axis2 = Eigen::Vector2d::UnitY();
    // Positions in the leaf view's element sequence (0 <= e < element count) of the elements
    // that have the vertex among their vertices, ascending, each once.
    std::vector<std::int32_t> elements;

    // (xi, eta) of a point of the plane.
    Eigen::Vector2d coordinates(const Eigen::Vector2d& point) const
    {
        const Eigen::Vector2d d = point - centre;
        return {axis1.dot(d), axis2.dot(d)};
    }
};

// Appends one patch per vertex of the leaf view to `patches`, in vertex index order. A vertex
// of no element gets an empty element list and the centre (0, 0).
void buildVertexPatches(const vomra2addon::fe::Grid& grid, std::vector<VertexPatch>& patches);

} // namespace vomra2mr::karvel::plate

#endif
