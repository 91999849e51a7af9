/*
 * Checks the tables that list, for each reference shape, which vertices make up its sub-entities
 * and where those vertices lie. Sub-entities are addressed by codimension and index: codimension 0
 * is the shape itself and codimension equal to the dimension gives its vertices. Some tests loop
 * over a shared list of shapes and check general rules such as counts, bounds and orientation,
 * while others pin single rows and coordinates. The pinned rows matter because a renumbering could
 * satisfy the general rules and still change the numbering.
 */
#include "vomra2/grid/ReferenceElementTopology.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace mrbase::grid;
using vomra2::ReferenceElementTopology;
using VertexList = ReferenceElementTopology::VertexList;

namespace {

struct Shape {
    ReferenceElementType type;
    int dim;
    int numVertices;
};

// The order matters: the plane-shape test picks TRIA and QUAD by position, as entries 2 and 3.
const Shape shapes[] = {{POINT, 0, 1}, {SEGMENT, 1, 2}, {TRIA, 2, 3},  {QUAD, 2, 4},
                        {TETRA, 3, 4}, {HEXA, 3, 8},    {PRISM, 3, 6}, {PYRAMID, 3, 5}};

// Mean of the listed vertices, which is enough to give a point inside a convex shape or face. The
// list must not be empty, since its size is the divisor.
Eigen::VectorXd centroidOf(const Shape& shape, const VertexList& vertices)
{
    Eigen::VectorXd sum = Eigen::VectorXd::Zero(shape.dim);
    for (int v : vertices)
        sum += ReferenceElementTopology::vertex(shape.type, static_cast<std::uint32_t>(v));
    return sum / static_cast<double>(vertices.size());
}

// Twice the signed area of a planar polygon given by 2-D reference vertices.
double doubleSignedArea(const Shape& shape, const VertexList& vertices)
{
    // Shoelace sum: each edge from a to b adds a0 b1 - b0 a1, which is positive in total for a
    // counter-clockwise polygon. The TRIA edge from (1, 0) to (1, 1) adds 1. The modulo closes the
    // polygon from the last vertex back to the first.
    double sum = 0.0;
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        const Eigen::VectorXd a = ReferenceElementTopology::vertex(shape.type, vertices[k]);
        const Eigen::VectorXd b = ReferenceElementTopology::vertex(shape.type, vertices[(k + 1) % vertices.size()]);
        sum += a[0] * b[1] - b[0] * a[1];
    }
    return sum;
}

} // namespace

TEST(ReferenceElementTopology, RowsHaveSubEntityCountEntriesAndFirstAndLastCodimensionsAreFixed)
{
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.type);
        VertexList all;
        for (int v = 0; v < shape.numVertices; ++v)
            all.push_back(v);
        // The shape as its own sub-entity lists its vertices in ascending order.
        EXPECT_EQ(ReferenceElementTopology::subEntity(shape.type, 0, 0), all);
        for (int codim = 0; codim <= shape.dim; ++codim) {
            // The count comes from a separate function, so this also ties it to the tables:
            // indices below it must give a non-empty list, and the count itself, as the first
            // index past the end, must throw.
            const std::int32_t count = subEntityCount(shape.type, static_cast<std::uint32_t>(codim));
            ASSERT_GT(count, 0) << "codim " << codim;
            for (std::int32_t i = 0; i < count; ++i)
                EXPECT_FALSE(ReferenceElementTopology::subEntity(shape.type, codim, i).empty());
            EXPECT_THROW(ReferenceElementTopology::subEntity(shape.type, codim, count), std::out_of_range);
        }
        EXPECT_EQ(subEntityCount(shape.type, shape.dim), shape.numVertices);
        for (int v = 0; v < shape.numVertices; ++v)
            EXPECT_EQ(ReferenceElementTopology::subEntity(shape.type, shape.dim, v), VertexList{v});
        // Codimensions run from 0 to the dimension inclusive. For QUAD, 0 to 2 are valid, while 3
        // and -1 must throw.
        EXPECT_THROW(ReferenceElementTopology::subEntity(shape.type, shape.dim + 1, 0), std::out_of_range);
        EXPECT_THROW(ReferenceElementTopology::subEntity(shape.type, -1, 0), std::out_of_range);
        EXPECT_THROW(ReferenceElementTopology::vertex(shape.type, shape.numVertices), std::out_of_range);
    }
}

TEST(ReferenceElementTopology, PinnedSubEntities)
{
    struct Row {
        ReferenceElementType type;
        int codim;
        std::uint32_t i;
        VertexList vertices;
    };
    // Edges of solids are numbered in lexicographic order of their sorted vertex pairs: TETRA
    // starts {0,1}, {0,2}, {0,3}, so index 3 is {1,2}. Edges of plane shapes follow the boundary
    // instead, hence {3,0} for QUAD. UNDEFINED and a value outside the enumeration answer like a
    // point, with the single vertex 0.
    const Row rows[] = {
        {TRIA, 1, 0, {0, 1}},         {TRIA, 1, 1, {1, 2}},       {TRIA, 1, 2, {2, 0}},
        {QUAD, 1, 0, {0, 1}},         {QUAD, 1, 1, {1, 2}},       {QUAD, 1, 2, {2, 3}},
        {QUAD, 1, 3, {3, 0}},         {SEGMENT, 1, 1, {1}},       {TETRA, 1, 0, {0, 2, 1}},
        {TETRA, 1, 3, {1, 2, 3}},     {TETRA, 2, 3, {1, 2}},      {HEXA, 1, 1, {4, 5, 6, 7}},
        {HEXA, 1, 4, {2, 3, 7, 6}},   {HEXA, 2, 1, {0, 3}},       {HEXA, 2, 11, {6, 7}},
        {PRISM, 1, 2, {1, 2, 5, 4}},  {PRISM, 1, 1, {3, 4, 5}},   {PRISM, 2, 5, {2, 5}},
        {PYRAMID, 1, 0, {0, 3, 2, 1}}, {PYRAMID, 1, 4, {0, 4, 3}}, {PYRAMID, 2, 6, {2, 4}},
        {POINT, 0, 0, {0}},           {UNDEFINED, 0, 0, {0}},     {static_cast<ReferenceElementType>(42), 0, 0, {0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReferenceElementTopology::subEntity(row.type, row.codim, row.i), row.vertices)
            << row.type << " codim " << row.codim << " #" << row.i;
}

TEST(ReferenceElementTopology, PinnedVertices)
{
    struct Row {
        ReferenceElementType type;
        std::uint32_t i;
        std::vector<double> coordinates;
    };
    // Coordinate ranges differ between shapes: SEGMENT and HEXA run from -1 to 1, while QUAD has
    // corners at 0 and 1. PRISM mixes both, with -1 to 1 in its third coordinate. A point has no
    // coordinates, so its vector is empty.
    const Row rows[] = {
        {SEGMENT, 0, {-1.0}},        {SEGMENT, 1, {1.0}},         {TRIA, 1, {1.0, 0.0}},
        {TRIA, 2, {1.0, 1.0}},       {QUAD, 2, {1.0, 1.0}},       {QUAD, 3, {0.0, 1.0}},
        {TETRA, 3, {0.0, 0.0, 1.0}}, {HEXA, 0, {-1.0, -1.0, -1.0}}, {HEXA, 6, {1.0, 1.0, 1.0}},
        {PRISM, 2, {0.0, 1.0, -1.0}}, {PRISM, 4, {1.0, 0.0, 1.0}}, {PYRAMID, 4, {0.0, 0.0, 1.0}},
        {POINT, 0, {}},              {UNDEFINED, 0, {}},
    };
    for (const Row& row : rows) {
        const Eigen::VectorXd vertex = ReferenceElementTopology::vertex(row.type, row.i);
        // Copying by size compares the dimension along with the values, and the comparison is
        // exact.
        EXPECT_EQ(std::vector<double>(vertex.data(), vertex.data() + vertex.size()), row.coordinates)
            << row.type << " vertex " << row.i;
    }
}

TEST(ReferenceElementTopology, PlaneShapesRunCounterClockwiseWithTheirArea)
{
    EXPECT_DOUBLE_EQ(doubleSignedArea(shapes[2], ReferenceElementTopology::subEntity(TRIA, 0, 0)), 1.0);
    EXPECT_DOUBLE_EQ(doubleSignedArea(shapes[3], ReferenceElementTopology::subEntity(QUAD, 0, 0)), 2.0);
    // Edge e joins vertex e to its successor, so the last edge wraps round: edge 2 of TRIA is
    // {2,0}.
    for (const Shape& shape : {shapes[2], shapes[3]})
        for (int e = 0; e < shape.numVertices; ++e)
            EXPECT_EQ(ReferenceElementTopology::subEntity(shape.type, 1, e),
                      (VertexList{e, (e + 1) % shape.numVertices}));
}

TEST(ReferenceElementTopology, SolidFacesPointOutwardAndEdgesAreSorted)
{
    for (const Shape& shape : shapes) {
        // Codimension 1 means faces and codimension 2 means edges only in three dimensions.
        if (shape.dim != 3)
            continue;
        SCOPED_TRACE(shape.type);
        const Eigen::VectorXd centre = centroidOf(shape, ReferenceElementTopology::subEntity(shape.type, 0, 0));
        for (std::int32_t f = 0; f < subEntityCount(shape.type, 1); ++f) {
            const VertexList face = ReferenceElementTopology::subEntity(shape.type, 1, f);
            const Eigen::Vector3d a = ReferenceElementTopology::vertex(shape.type, face[0]);
            const Eigen::Vector3d b = ReferenceElementTopology::vertex(shape.type, face[1]);
            const Eigen::Vector3d c = ReferenceElementTopology::vertex(shape.type, face[2]);
            // By the right-hand rule the first three vertices fix the normal's direction. Its dot
            // product with the vector from the solid's centre to the face's centre is positive
            // when the face is listed counter-clockwise as seen from outside. Swapping two of the
            // three vertices would flip the sign.
            const Eigen::Vector3d normal = (b - a).cross(c - a);
            const Eigen::Vector3d outward = centroidOf(shape, face) - centre;
            EXPECT_GT(normal.dot(outward), 0.0) << "face " << f;
        }
        // Starts below any real vertex pair, so the first edge passes. The strict lexicographic
        // comparison then also rules out duplicate edges.
        VertexList previous{-1, -1};
        for (std::int32_t e = 0; e < subEntityCount(shape.type, 2); ++e) {
            const VertexList edge = ReferenceElementTopology::subEntity(shape.type, 2, e);
            EXPECT_LT(edge[0], edge[1]) << "edge " << e;
            EXPECT_LT(previous, edge) << "edge " << e;
            previous = edge;
        }
    }
}

// The type tables are indexed by codimension first and then by sub-entity, in the same numbering
// as the vertex lists. PRISM thus has its triangles at faces 0 and 1 and a quadrilateral at face
// 2, matching the pinned {1,2,5,4}.
TEST(ReferenceElementTopology, TablesHoldTypesByVertexCount)
{
    const auto& quad = ReferenceElementTopology::referenceQuad();
    EXPECT_EQ(quad.subEntityTypes[0], std::vector<ReferenceElementType>{QUAD});
    EXPECT_EQ(quad.subEntityTypes[1], std::vector<ReferenceElementType>(4, SEGMENT));
    EXPECT_EQ(quad.subEntityTypes[2], std::vector<ReferenceElementType>(4, POINT));
    EXPECT_EQ(ReferenceElementTopology::referencePrism().subEntityTypes[1],
              (std::vector<ReferenceElementType>{TRIA, TRIA, QUAD, QUAD, QUAD}));
    EXPECT_EQ(ReferenceElementTopology::referencePyramid().subEntityTypes[1],
              (std::vector<ReferenceElementType>{QUAD, TRIA, TRIA, TRIA, TRIA}));
}

TEST(ReferenceElementTopology, ReturnedCopiesAreIndependentOfTheTables)
{
    // Overwrites the returned values and asks again; a result that referred to the shared tables
    // would show the 99 in later calls.
    VertexList edge = ReferenceElementTopology::subEntity(QUAD, 1, 3);
    edge[0] = 99;
    Eigen::VectorXd vertex = ReferenceElementTopology::vertex(TRIA, 2);
    vertex[0] = 99.0;
    EXPECT_EQ(ReferenceElementTopology::subEntity(QUAD, 1, 3), (VertexList{3, 0}));
    EXPECT_EQ(ReferenceElementTopology::vertex(TRIA, 2), Eigen::Vector2d(1.0, 1.0));
}
