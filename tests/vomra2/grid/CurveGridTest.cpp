/*
 * Checks the grid of lines that is cut out of a plate grid along selected element sides, and the
 * lookup that leads from a line back to its plate element. The fixture builds the subset of sides
 * first, then the curve grid, which fills the lookup on the way. The tests read both through small
 * helpers that turn vertices, nodes and incidences into plain vectors. The last two tests cover
 * misuse: a bad vertex index, null vertices, an unsorted lookup and an unknown line.
 */
#include "ErrorText.h"
#include "vomra2/grid/CurveFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace vomra2mr::grid::spacecurve;
using quarix::test::bottomSides;
using quarix::test::CurveFixture;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::runtimeErrorOf;

namespace {

// Copies the coordinates in grid order, so that one comparison checks positions, count and
// numbering together.
std::vector<Eigen::Vector2d> vertexPoints(const CurveGrid& grid)
{
    std::vector<Eigen::Vector2d> points;
    for (const Vertex& vertex : grid.vertices())
        points.push_back(vertex.coordinates);
    return points;
}

std::vector<Eigen::Vector2d> geometryNodes(const Line& line)
{
    std::vector<Eigen::Vector2d> nodes;
    for (std::uint64_t i = 0; i < line.geometry.numNodes(); ++i)
        nodes.push_back(line.geometry.node(i));
    return nodes;
}

// Turns the line pointers kept for a vertex into line indices, which can be compared with literal
// lists.
std::vector<std::int32_t> linesAt(const CurveGrid& grid, std::size_t vertex)
{
    std::vector<std::int32_t> lines;
    for (const Line* line : grid.incidence().sources(vertex))
        lines.push_back(line->index);
    return lines;
}

} // namespace

TEST(CurveGrid, BottomRowOfQuad4CellsGivesAChainOfSegment2Lines)
{
    const MeshFixture mesh = MeshFixture::quads(3, 2);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, bottomSides(3));
    const CurveGrid& grid = *curve.grid;
    ASSERT_EQ(grid.lines().size(), 3u);
    // The coordinates are small whole numbers, which doubles hold exactly, so they can be compared
    // with ==.
    EXPECT_EQ(vertexPoints(grid), (std::vector<Eigen::Vector2d>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    for (std::int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Line& line = curve.line(static_cast<std::size_t>(k));
        EXPECT_EQ(line.index, k);
        EXPECT_EQ(line.type(), mrbase::grid::Segment2);
        EXPECT_EQ(line.vertex(0).index, k);
        EXPECT_EQ(line.vertex(1).index, k + 1);
        EXPECT_EQ(geometryNodes(line), (std::vector<Eigen::Vector2d>{{k, 0}, {k + 1, 0}}));
        // Asked with a pointer to the grid's own line, the lookup gives back the plate element and
        // the local edge that the line was made from.
        const LookupContainer::Entry& entry = curve.lookup.find(&line);
        EXPECT_EQ(entry.element, &plate.element(static_cast<std::size_t>(k)));
        EXPECT_EQ(entry.localEdge, 0);
    }
    EXPECT_EQ(grid.indexSet().size(mrbase::grid::SEGMENT), 3u);
    EXPECT_EQ(grid.indexSet().size(mrbase::grid::POINT), 4u);
    EXPECT_EQ(linesAt(grid, 0), (std::vector<std::int32_t>{0}));
    // An inner vertex of the chain belongs to the line that ends there and the one that starts
    // there; the outer vertices 0 and 3 have one line each.
    EXPECT_EQ(linesAt(grid, 1), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(linesAt(grid, 3), (std::vector<std::int32_t>{2}));
}

TEST(CurveGrid, Quad9CellsGiveSegment3LinesAndMidEdgeVertices)
{
    const MeshFixture mesh = MeshFixture::quadraticQuads(3, 1);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, bottomSides(3));
    const CurveGrid& grid = *curve.grid;
    ASSERT_EQ(grid.lines().size(), 3u);
    // Plate node order: corners first, then the other nodes.
    EXPECT_EQ(vertexPoints(grid),
              (std::vector<Eigen::Vector2d>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0.5, 0}, {1.5, 0}, {2.5, 0}}));
    const Line& middle = curve.line(1);
    EXPECT_EQ(middle.type(), mrbase::grid::Segment3);
    // A quadratic line lists its two end nodes before its middle node, so x runs 1, 2, 1.5.
    EXPECT_EQ(geometryNodes(middle), (std::vector<Eigen::Vector2d>{{1, 0}, {2, 0}, {1.5, 0}}));
    EXPECT_EQ(middle.vertex(0).index, 1);
    EXPECT_EQ(middle.vertex(1).index, 2);
    EXPECT_TRUE(linesAt(grid, 5).empty());
}

TEST(CurveGrid, InteriorEdgeNamedFromBothSidesCountsOnlyWithoutTheBoundaryFlag)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const GridFixture plate(mesh);
    // Local edge 1 of element 0 and local edge 3 of element 1 are the same mesh edge, seen from
    // its two sides.
    const quarix::test::Sides shared{{1, 0}, {3, 1}};
    EXPECT_TRUE(CurveFixture(plate, mesh, shared, true).grid->lines().empty());

    const CurveFixture curve(plate, mesh, shared, false);
    ASSERT_EQ(curve.grid->lines().size(), 2u);
    // Each side gives a line of its own, but both lines share the same two end vertices.
    EXPECT_EQ(curve.grid->vertices().size(), 2u);
    EXPECT_EQ(curve.lookup.find(&curve.line(0)).element, &plate.element(0));
    EXPECT_EQ(curve.lookup.find(&curve.line(0)).localEdge, 1);
    EXPECT_EQ(curve.lookup.find(&curve.line(1)).element, &plate.element(1));
    EXPECT_EQ(curve.lookup.find(&curve.line(1)).localEdge, 3);
}

TEST(CurveGrid, EmptySelectionGivesAnEmptySortedGrid)
{
    const MeshFixture mesh = MeshFixture::quads(2, 2);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, {});
    EXPECT_TRUE(curve.grid->vertices().empty());
    EXPECT_TRUE(curve.grid->lines().empty());
    EXPECT_EQ(curve.grid->indexSet().size(mrbase::grid::SEGMENT), 0u);
    EXPECT_EQ(curve.grid->indexSet().size(mrbase::grid::POINT), 0u);
    // find refuses an unsorted container, so the lookup must count as sorted even when no line was
    // added.
    EXPECT_TRUE(curve.lookup.sorted());
    EXPECT_TRUE(curve.lookup.entries().empty());
}

TEST(CurveLine, VertexAccessIsChecked)
{
    // The vertex pointers are null on purpose: index 2 has to fail on its range, while index 0 is
    // in range and has to fail on the null pointer.
    const Line line{{nullptr, nullptr}, 0, vomra2::grid::LineGeometry(mrbase::grid::Segment2, {0, 0, 1, 0})};
    try {
        line.vertex(2);
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "2 not allowed ");
    }
    EXPECT_EQ(runtimeErrorOf([&] { line.vertex(0); }), "Cannot use null-ptr for entity pointers");
}

TEST(LookupContainer, FindNeedsSortingAndAKnownLine)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, bottomSides(2));
    LookupContainer unsorted;
    unsorted.append({0, &plate.element(0), &curve.line(0)});
    EXPECT_EQ(runtimeErrorOf([&] { unsorted.find(&curve.line(0)); }), "Lookup container must be sorted first");
    unsorted.sort();
    EXPECT_EQ(runtimeErrorOf([&] { unsorted.find(&curve.line(1)); }),
              "Failed to find surface element in lookup container");
}
