/*
 * Keeps one constant table per reference shape and answers lookups of sub-entities and vertex
 * coordinates from them. A lookup passes a generic lambda to withTable, which picks the table for
 * the shape; the lambda checks the indices and returns a copy. Each table is a function-local
 * static, filled on first use by its build function through makeTable. The order of the literal
 * lists is the local numbering itself, so reordering an entry renumbers sub-entities for every
 * caller.
 */
#include "vomra2/grid/ReferenceElementTopology.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace vomra2 {

namespace {

using mrbase::grid::ReferenceElementType;
using VertexList = ReferenceElementTopology::VertexList;
using Rows = std::vector<std::vector<VertexList>>;

// A sub-entity's shape follows from its vertex count; codimension 0 is the
// shape itself.
ReferenceElementType shapeOfVertexCount(std::size_t count)
{
    // Only sub-entities of codimension 1 and up are classified here, and the largest of them are
    // four-vertex faces, so the default is reached with a count of 4. A tetrahedron also has four
    // vertices, which is why makeTable passes the shape itself for codimension 0.
    switch (count) {
    case 1:
        return mrbase::grid::POINT;
    case 2:
        return mrbase::grid::SEGMENT;
    case 3:
        return mrbase::grid::TRIA;
    default:
        return mrbase::grid::QUAD;
    }
}

// Builds the shape rows from the vertex lists, so both tables have the same number of rows and the
// same number of entries in each row. For a prism, the face lists with 3, 3, 4, 4 and 4 vertices
// give TRIA, TRIA, QUAD, QUAD, QUAD.
template <int dim, int numVertices>
ReferenceElementTopology::Table<dim, numVertices>
makeTable(ReferenceElementType shape, Rows subEntities,
          const std::array<std::array<double, dim>, numVertices>& coordinates)
{
    ReferenceElementTopology::Table<dim, numVertices> table;
    for (std::size_t codim = 0; codim < subEntities.size(); ++codim) {
        std::vector<ReferenceElementType> types;
        for (const VertexList& vertices : subEntities[codim])
            types.push_back(codim == 0 ? shape : shapeOfVertexCount(vertices.size()));
        table.subEntityTypes.push_back(std::move(types));
    }
    // The lists may be moved only now, because the loop above reads their sizes to derive the
    // shapes.
    table.subEntities = std::move(subEntities);
    table.coordinates = coordinates;
    return table;
}

// Codimension 0 (all vertices) and the last codimension (each vertex alone).
VertexList allVertices(int numVertices)
{
    VertexList vertices;
    for (int i = 0; i < numVertices; ++i)
        vertices.push_back(i);
    return vertices;
}

std::vector<VertexList> eachVertex(int numVertices)
{
    std::vector<VertexList> vertices;
    // The braces make a list holding the number i, not a list of i entries; for three vertices the
    // result is {0}, {1}, {2}.
    for (int i = 0; i < numVertices; ++i)
        vertices.push_back({i});
    return vertices;
}

// Runs f on the table of `type`; POINT and every unknown value use the point table.
template <class F>
decltype(auto) withTable(ReferenceElementType type, F&& f)
{
    // Each case hands f a different Table type, so f must be generic, yet it must return the same
    // type for each of them because the function has a single deduced return type.
    switch (type) {
    case mrbase::grid::SEGMENT:
        return f(ReferenceElementTopology::referenceSegment());
    case mrbase::grid::TRIA:
        return f(ReferenceElementTopology::referenceTria());
    case mrbase::grid::QUAD:
        return f(ReferenceElementTopology::referenceQuad());
    case mrbase::grid::TETRA:
        return f(ReferenceElementTopology::referenceTetra());
    case mrbase::grid::HEXA:
        return f(ReferenceElementTopology::referenceHexa());
    case mrbase::grid::PRISM:
        return f(ReferenceElementTopology::referencePrism());
    case mrbase::grid::PYRAMID:
        return f(ReferenceElementTopology::referencePyramid());
    default:
        return f(ReferenceElementTopology::referencePoint());
    }
}

// Goes through the stream operator, so error messages show the name of the requested type, for
// example UNDEFINED, even though the point table was read for it.
std::string describe(ReferenceElementType type)
{
    std::ostringstream text;
    text << type;
    return text.str();
}

} // namespace

ReferenceElementTopology::VertexList ReferenceElementTopology::subEntity(ReferenceElementType type,
                                                                          std::int32_t codim, std::uint32_t i)
{
    return withTable(type, [&](const auto& table) {
        // The order of the tests matters: the sign is checked before the cast to unsigned, and
        // codim is checked before it indexes the rows. For TRIA, codimension 1 with i = 2 yields
        // {2, 0}, while codimension 3 throws because the rows end at 2.
        if (codim < 0 || static_cast<std::size_t>(codim) >= table.subEntities.size()
            || i >= table.subEntities[codim].size())
            throw std::out_of_range("ReferenceElementTopology::subEntity: no sub-entity " + std::to_string(i)
                                    + " of codimension " + std::to_string(codim) + " in " + describe(type));
        return table.subEntities[codim][i];
    });
}

Eigen::VectorXd ReferenceElementTopology::vertex(ReferenceElementType type, std::uint32_t i)
{
    return withTable(type, [&](const auto& table) {
        if (i >= table.coordinates.size())
            throw std::out_of_range("ReferenceElementTopology::vertex: no vertex " + std::to_string(i) + " in "
                                    + describe(type));
        const auto& point = table.coordinates[i];
        // The length comes from the table's dimension, so the point's single vertex gives a vector
        // of length 0 and the loop does not run.
        Eigen::VectorXd coordinates(static_cast<Eigen::Index>(point.size()));
        for (std::size_t k = 0; k < point.size(); ++k)
            coordinates[static_cast<Eigen::Index>(k)] = point[k];
        return coordinates;
    });
}

const ReferenceElementTopology::Table<0, 1>& ReferenceElementTopology::referencePoint()
{
    // The language initializes a local static once, even when several threads arrive together, and
    // the returned reference stays valid until static objects are destroyed at program exit. The
    // other accessors work the same way.
    static const Table<0, 1> table = buildPoint();
    return table;
}

const ReferenceElementTopology::Table<1, 2>& ReferenceElementTopology::referenceSegment()
{
    static const Table<1, 2> table = buildSegment();
    return table;
}

const ReferenceElementTopology::Table<2, 3>& ReferenceElementTopology::referenceTria()
{
    static const Table<2, 3> table = buildTria();
    return table;
}

const ReferenceElementTopology::Table<2, 4>& ReferenceElementTopology::referenceQuad()
{
    static const Table<2, 4> table = buildQuad();
    return table;
}

const ReferenceElementTopology::Table<3, 4>& ReferenceElementTopology::referenceTetra()
{
    static const Table<3, 4> table = buildTetra();
    return table;
}

const ReferenceElementTopology::Table<3, 8>& ReferenceElementTopology::referenceHexa()
{
    static const Table<3, 8> table = buildHexa();
    return table;
}

const ReferenceElementTopology::Table<3, 6>& ReferenceElementTopology::referencePrism()
{
    static const Table<3, 6> table = buildPrism();
    return table;
}

const ReferenceElementTopology::Table<3, 5>& ReferenceElementTopology::referencePyramid()
{
    static const Table<3, 5> table = buildPyramid();
    return table;
}

ReferenceElementTopology::Table<0, 1> ReferenceElementTopology::buildPoint()
{
    // The point has a single row: its list {0} is the shape and its only vertex at once, so no
    // separate vertex row follows. Its coordinate entry holds no numbers.
    return makeTable<0, 1>(mrbase::grid::POINT, {{allVertices(1)}}, {{{}}});
}

ReferenceElementTopology::Table<1, 2> ReferenceElementTopology::buildSegment()
{
    return makeTable<1, 2>(mrbase::grid::SEGMENT, {{allVertices(2)}, eachVertex(2)}, {{{-1.0}, {1.0}}});
}

ReferenceElementTopology::Table<2, 3> ReferenceElementTopology::buildTria()
{
    // The last edge is {2, 0} and not {0, 2}, because edges of flat shapes follow the boundary and
    // edge i has to start at vertex i. The quadrilateral closes with {3, 0} for the same reason.
    return makeTable<2, 3>(mrbase::grid::TRIA, {{allVertices(3)}, {{0, 1}, {1, 2}, {2, 0}}, eachVertex(3)},
                           {{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}});
}

ReferenceElementTopology::Table<2, 4> ReferenceElementTopology::buildQuad()
{
    return makeTable<2, 4>(mrbase::grid::QUAD,
                           {{allVertices(4)}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, eachVertex(4)},
                           {{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}});
}

ReferenceElementTopology::Table<3, 4> ReferenceElementTopology::buildTetra()
{
    // The faces lie opposite vertices 3, 1, 2 and 0, in that order. Face 0 is {0, 2, 1} rather
    // than {0, 1, 2}: the cross product of its first two edges, (0,1,0) and (1,-1,0), is (0,0,-1),
    // which points out of the body.
    return makeTable<3, 4>(mrbase::grid::TETRA,
                           {{allVertices(4)},
                            {{0, 2, 1}, {0, 3, 2}, {0, 1, 3}, {1, 2, 3}},
                            {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}},
                            eachVertex(4)},
                           {{{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}});
}

ReferenceElementTopology::Table<3, 8> ReferenceElementTopology::buildHexa()
{
    // Vertex i + 4 lies straight above vertex i. The faces come in the order z = -1, z = 1, x =
    // -1, x = 1, y = 1, y = -1, so the two y faces run from high to low, unlike the others.
    return makeTable<3, 8>(
        mrbase::grid::HEXA,
        {{allVertices(8)},
         {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {2, 3, 7, 6}, {0, 1, 5, 4}},
         {{0, 1}, {0, 3}, {0, 4}, {1, 2}, {1, 5}, {2, 3}, {2, 6}, {3, 7}, {4, 5}, {4, 7}, {5, 6}, {6, 7}},
         eachVertex(8)},
        {{{-1.0, -1.0, -1.0},
          {1.0, -1.0, -1.0},
          {1.0, 1.0, -1.0},
          {-1.0, 1.0, -1.0},
          {-1.0, -1.0, 1.0},
          {1.0, -1.0, 1.0},
          {1.0, 1.0, 1.0},
          {-1.0, 1.0, 1.0}}});
}

ReferenceElementTopology::Table<3, 6> ReferenceElementTopology::buildPrism()
{
    // Vertex i + 3 lies above vertex i, and the two triangles precede the three quadrilaterals.
    // The base has its third vertex at (0, 1), not at (1, 1) as in the flat triangle, so
    // coordinates of the two cannot be interchanged.
    return makeTable<3, 6>(
        mrbase::grid::PRISM,
        {{allVertices(6)},
         {{0, 2, 1}, {3, 4, 5}, {1, 2, 5, 4}, {0, 3, 5, 2}, {0, 1, 4, 3}},
         {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}},
         eachVertex(6)},
        {{{0.0, 0.0, -1.0}, {1.0, 0.0, -1.0}, {0.0, 1.0, -1.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 1.0}, {0.0, 1.0, 1.0}}});
}

ReferenceElementTopology::Table<3, 5> ReferenceElementTopology::buildPyramid()
{
    // Vertex 4 is the apex at height 1 above the square base. Face 0 is the base and the only
    // QUAD; the four triangles follow around it, and each contains vertex 4.
    return makeTable<3, 5>(
        mrbase::grid::PYRAMID,
        {{allVertices(5)},
         {{0, 3, 2, 1}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {0, 4, 3}},
         {{0, 1}, {0, 3}, {0, 4}, {1, 2}, {1, 4}, {2, 3}, {2, 4}, {3, 4}},
         eachVertex(5)},
        {{{-1.0, -1.0, 0.0}, {1.0, -1.0, 0.0}, {1.0, 1.0, 0.0}, {-1.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}});
}

} // namespace vomra2
