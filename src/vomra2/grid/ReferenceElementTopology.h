#ifndef QUARIX_VOMRA2_GRID_REFERENCEELEMENTTOPOLOGY_H
#define QUARIX_VOMRA2_GRID_REFERENCEELEMENTTOPOLOGY_H

#include "vomra2/grid/ReferenceElementType.h"

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <vector>

namespace vomra2 {

// The local numbering of the reference shapes: for each codimension the
// sub-entities with their local vertex numbers, and the vertex coordinates.
//
// Two-dimensional shapes run counter-clockwise and local edge i joins vertex i
// to vertex i+1, the last edge back to vertex 0:
//
//        TRIA                                QUAD
//
//              2 (1,1)            (0,1) 3 ----e2---- 2 (1,1)
//            / |                        |            |
//        e2 /  | e1                     e3           e1
//          /   |                        |            |
//   (0,0) 0-e0-1 (1,0)            (0,0) 0 ----e0---- 1 (1,0)
//
// The segment is [-1, 1]; the triangle is 0 <= y <= x <= 1 (third vertex
// (1, 1)); the quadrilateral is the unit square. Three-dimensional faces run
// counter-clockwise seen from outside; their edges list the lower vertex first
// and are ordered by (first, second) vertex.
class ReferenceElementTopology
{
public:
    using ReferenceElementType = mrbase::grid::ReferenceElementType;
    using VertexList = std::vector<std::int32_t>;

    // One shape's table; `dim` coordinates per vertex, `numVertices` vertices.
    template <int dim, int numVertices>
    struct Table {
        // Row k (codimension k = 0..dim): one shape per sub-entity.
        std::vector<std::vector<ReferenceElementType>> subEntityTypes;
        // Row k: one local vertex list per sub-entity, in sub-entity order.
        std::vector<std::vector<VertexList>> subEntities;
        std::array<std::array<double, dim>, numVertices> coordinates;
    };

    // A copy of the vertex list of sub-entity i (0 <= i < subEntityCount(type,
    // codim)) of codimension codim (0 <= codim <= dimension of the shape).
    // POINT, UNDEFINED and invalid values read the point table. Indices out of
    // range throw std::out_of_range.
    static VertexList subEntity(ReferenceElementType type, std::int32_t codim, std::uint32_t i);

    // The reference coordinates of vertex i (0 <= i < vertex count): one entry
    // for SEGMENT, two for TRIA and QUAD, three for 3-D shapes, none for POINT
    // and values outside SEGMENT..PYRAMID. An index out of range throws
    // std::out_of_range.
    static Eigen::VectorXd vertex(ReferenceElementType type, std::uint32_t i);

    // The tables, built on first use and read-only afterwards.
    static const Table<0, 1>& referencePoint();
    static const Table<1, 2>& referenceSegment();
    static const Table<2, 3>& referenceTria();
    static const Table<2, 4>& referenceQuad();
    static const Table<3, 4>& referenceTetra();
    static const Table<3, 8>& referenceHexa();
    static const Table<3, 6>& referencePrism();
    static const Table<3, 5>& referencePyramid();

private:
    static Table<0, 1> buildPoint();
    static Table<1, 2> buildSegment();
    static Table<2, 3> buildTria();
    static Table<2, 4> buildQuad();
    static Table<3, 4> buildTetra();
    static Table<3, 8> buildHexa();
    static Table<3, 6> buildPrism();
    static Table<3, 5> buildPyramid();
};

} // namespace vomra2

#endif
