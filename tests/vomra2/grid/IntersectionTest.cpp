/*
 * Checks what an element sees across its sides. Its intersections are listed by local edge and
 * pair it with the other elements on that edge, while a side without another element gets one
 * entry that points back to the element itself. Regular quad meshes, an edge with three triangles
 * and incidences that do not fit the element cover the cases.
 */
#include "ErrorText.h"
#include "vomra2/grid/IntersectionHelper.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vomra2::volume2dGrid::hybrid;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::runtimeErrorOf;

namespace {

// Every intersection must describe the same edge from both of its elements.
void expectConsistent(const Intersection& side, std::size_t localEdge)
{
    EXPECT_EQ(side.insideLocalEdge, static_cast<std::int32_t>(localEdge));
    EXPECT_EQ(side.inside->edges[localEdge], side.edge);
    EXPECT_EQ(side.outside->edges[static_cast<std::size_t>(side.outsideLocalEdge)], side.edge);
    // A boundary side names its own element as the outside one, so outside can be followed without
    // a null test.
    EXPECT_EQ(side.onBoundary, side.outside == side.inside);
}

} // namespace

TEST(Intersections, CornerElementHasTwoBoundarySidesAndTwoNeighbours)
{
    const GridFixture fixture(MeshFixture::quads(3, 3));
    const auto sides = intersections(fixture.factory.leafView(), fixture.element(0));
    ASSERT_EQ(sides.size(), 4u);
    // Local edges: 0 bottom, 1 right (element 1), 2 top (element 3), 3 left.
    const std::vector<const Element*> outside{&fixture.element(0), &fixture.element(1), &fixture.element(3),
                                              &fixture.element(0)};
    // Element 1 touches with its left side 3 and element 3 with its bottom side 0. The boundary
    // entries repeat the element's own local edge, 0 and 3.
    const std::vector<std::int32_t> outsideEdge{0, 3, 0, 3};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE(i);
        expectConsistent(sides[i], i);
        EXPECT_EQ(sides[i].outside, outside[i]);
        EXPECT_EQ(sides[i].outsideLocalEdge, outsideEdge[i]);
    }
}

TEST(Intersections, EveryEdgeOfAMeshIsSeenFromEachOfItsElements)
{
    const GridFixture fixture(MeshFixture::quads(3, 2));
    const auto view = fixture.factory.leafView();
    std::vector<int> seen(view.leafLevel().edges.size(), 0);
    int boundary = 0;
    for (const Element& element : view.leafLevel().elements) {
        const auto sides = intersections(view, element);
        ASSERT_EQ(sides.size(), element.edges.size());
        for (std::size_t i = 0; i < sides.size(); ++i) {
            // The position i can stand for the local edge because no edge here has more than two
            // elements, so each side gives one entry.
            expectConsistent(sides[i], i);
            ++seen[static_cast<std::size_t>(sides[i].edge->index)];
            boundary += sides[i].onBoundary ? 1 : 0;
        }
    }
    EXPECT_EQ(boundary, 10); // the perimeter of 3 x 2 cells
    // An inner edge is met from both of its elements and an outer one once, so the visits equal
    // the number of elements stored for it.
    for (std::size_t e = 0; e < seen.size(); ++e)
        EXPECT_EQ(seen[e], static_cast<int>(view.intersections->sources(e).size())) << "edge " << e;
}

TEST(Intersections, AnEdgeOfThreeTrianglesGivesOneIntersectionPerOtherElement)
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(0.5, 1).node(0.5, -1).node(1.5, 0.5);
    mesh.element(mrbase::grid::Tria3, {0, 1, 2}).element(mrbase::grid::Tria3, {1, 0, 3});
    mesh.element(mrbase::grid::Tria3, {0, 1, 4});
    const GridFixture fixture(mesh);
    const auto sides = intersections(fixture.factory.leafView(), fixture.element(0));
    // Local edge 0 (nodes 0, 1) has two further elements, edges 1 and 2 are boundary.
    ASSERT_EQ(sides.size(), 4u);
    // Edge 0 yields two entries and edges 1 and 2 one each, so position and local edge drift
    // apart: the entry at 3 belongs to local edge 2.
    EXPECT_EQ(sides[0].outside, &fixture.element(1));
    EXPECT_EQ(sides[1].outside, &fixture.element(2));
    EXPECT_FALSE(sides[0].onBoundary);
    EXPECT_EQ(sides[0].outsideLocalEdge, 0);
    EXPECT_EQ(sides[1].outsideLocalEdge, 0);
    EXPECT_TRUE(sides[2].onBoundary);
    EXPECT_EQ(sides[3].insideLocalEdge, 2);
}

TEST(Intersections, IncidenceThatDoesNotKnowTheElementIsRefused)
{
    const GridFixture grid(MeshFixture::quads(2, 1));
    // Both meshes are built alike, so it is the identity of the element, not its content, that
    // makes the lookup fail.
    const GridFixture other(MeshFixture::quads(2, 1));
    // Local edge 0 is on the boundary and passes, local edge 1 is shared by two other elements.
    EXPECT_EQ(runtimeErrorOf([&] {
                  IntersectionHelper::create(other.element(0), *grid.factory.leafView().intersections);
              }),
              "IntersectionSet::other: Element not found!");
    // The number of edges fits, but no elements are given, so even the first side finds no source
    // to count.
    const LeafIntersectionSet empty(grid.factory.leafView().leafLevel().edges.size(), std::vector<Element>{},
                                    edgeIndices);
    EXPECT_EQ(runtimeErrorOf([&] { IntersectionHelper::create(grid.element(0), empty); }),
              "IntersectionHelper::create: Cannot determine the number of intersections!");
}
