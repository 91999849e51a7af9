#ifndef QUARIX_VOMRA2_GRID_CURVELINE_H
#define QUARIX_VOMRA2_GRID_CURVELINE_H

#include "vomra2/grid/GeometryStorage.h"

#include <Eigen/Core>

#include <array>
#include <cstdint>

namespace vomra2mr::grid::spacecurve {

// A vertex of a boundary curve grid: a plate grid node on a selected edge;
// index = its position in the curve grid's vertices.
struct Vertex {
    std::int32_t index;
    Eigen::Vector2d coordinates;
};

// A line of a boundary curve grid, laid on one element side of the plate
// grid. Its end vertices are the side's vertices in the direction in which
// the element runs through the side; its geometry holds all nodes of the side
// (Segment2, Segment3 or Segment4), end vertices first; index = its position
// in the curve grid's lines.
//
//     vertex(0) o-----o-----o vertex(1)      Segment3: geometry nodes 0, 2, 1
//                  s = -1  s = 0  s = 1
struct Line {
    std::array<const Vertex*, 2> vertices;
    std::int32_t index;
    vomra2::grid::LineGeometry geometry;

    mrbase::grid::ElementType type() const { return geometry.type(); }

    // End vertex i (0 <= i < 2). std::out_of_range "<i> not allowed " for any
    // other i, std::runtime_error "Cannot use null-ptr for entity pointers"
    // for a missing vertex.
    const Vertex& vertex(std::int32_t i) const;
};

} // namespace vomra2mr::grid::spacecurve

#endif
