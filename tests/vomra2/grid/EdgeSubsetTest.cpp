/*
 * Checks the selection of elements and of element sides by their position in the mesh proxy. A
 * view sorts the chosen positions and answers whether a grid element is among them, for which it
 * must map the element back to its proxy position. An edge subset builds on such a view and also
 * compares the local edge, so it selects sides seen from one element and not whole mesh edges. The
 * meshes include one that mixes shapes, where a position counted per shape would differ from the
 * proxy position.
 */
#include "vomra2/grid/EdgeSubset.h"
#include "vomra2/grid/IntersectionHelper.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace vomra2::volume2dGrid::hybrid;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using Positions = std::vector<std::uint64_t>;

namespace {

// Quadrilaterals and triangles interleaved in proxy order: Q T T Q T T Q
// (cells 1 and 3 of a row of five are cut into two triangles).
MeshFixture mixedMesh()
{
    // Column i holds node 2i at the bottom and node 2i + 1 at the top. Cell 0 is therefore the
    // quadrilateral 0, 2, 3, 1, and cell 1 is cut into the triangles 2, 4, 5 and 2, 5, 3.
    MeshFixture mesh;
    for (int i = 0; i <= 5; ++i)
        mesh.node(i, 0).node(i, 1);
    for (std::uint64_t i = 0; i < 5; ++i) {
        if (i % 2 == 0) {
            mesh.element(mrbase::grid::Quad4, {2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1});
        } else {
            mesh.element(mrbase::grid::Tria3, {2 * i, 2 * i + 2, 2 * i + 3});
            mesh.element(mrbase::grid::Tria3, {2 * i, 2 * i + 3, 2 * i + 1});
        }
    }
    return mesh;
}

std::vector<bool> containedElements(const GridFixture& fixture, const SubView& view)
{
    std::vector<bool> contained;
    for (const Element& element : fixture.factory.grid()->leafLevel().elements)
        contained.push_back(view.contains(element));
    return contained;
}

} // namespace

TEST(SubView, ProxyPositionsFollowTheProxyOrderAcrossShapes)
{
    const MeshFixture mesh = mixedMesh();
    const GridFixture fixture(mesh);
    // The selection is empty because positions depend on the proxy and not on what is selected.
    const SubView view(mesh.proxy(), {});
    const auto& elements = fixture.factory.grid()->leafLevel().elements;
    for (std::size_t k = 0; k < elements.size(); ++k)
        EXPECT_EQ(view.proxyPosition(elements[k]), k);
}

TEST(SubView, SelectsByProxyPositionAndKeepsRepeats)
{
    const MeshFixture mesh = mixedMesh();
    const GridFixture fixture(mesh);
    const SubView view(mesh.proxy(), {5, 1, 5, 3});
    // The positions are put in ascending order, and the repeated 5 stays in twice.
    EXPECT_EQ(view.elements(), (Positions{1, 3, 5, 5}));
    EXPECT_EQ(containedElements(fixture, view), (std::vector<bool>{false, true, false, true, false, true, false}));
}

TEST(SubView, EmptySelectionContainsNothing)
{
    const MeshFixture mesh = MeshFixture::quads(2, 2);
    const GridFixture fixture(mesh);
    const SubView view(mesh.proxy(), {});
    EXPECT_EQ(containedElements(fixture, view), std::vector<bool>(4, false));
}

TEST(SubView, ProxyWithFewerElementsThanTheGridIsRefused)
{
    const GridFixture fixture(MeshFixture::quads(2, 2));
    const MeshFixture smaller = MeshFixture::quads(1, 1);
    // The view knows one element while the grid has four. Element 0 still resolves, but element 1
    // has no place in the proxy and must raise an error instead of counting as not selected.
    const SubView view(smaller.proxy(), {0});
    EXPECT_TRUE(view.contains(fixture.element(0)));
    try {
        view.contains(fixture.element(1));
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector subscript");
    }
}

TEST(EdgeSubset, SidesAreOrderedByElementThenLocalEdge)
{
    const MeshFixture mesh = MeshFixture::quads(3, 3);
    const GridFixture fixture(mesh);
    const EdgeSubset subset(mesh.proxy(), {{2, 7}, {0, 7}, {1, 3}});
    std::vector<std::pair<std::int32_t, std::int32_t>> order;
    for (const ElementEdge& side : subset.edges())
        order.emplace_back(side.edge, side.element);
    EXPECT_EQ(order, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}, {0, 7}, {2, 7}}));
    // The view gets one position for each side, so element 7 appears twice, once for edge 0 and
    // once for edge 2.
    EXPECT_EQ(subset.subView().elements(), (Positions{3, 7, 7}));
}

TEST(EdgeSubset, ContainsExactlyTheSelectedSides)
{
    const MeshFixture mesh = MeshFixture::quads(3, 3);
    const GridFixture fixture(mesh);
    const EdgeSubset subset(mesh.proxy(), {{2, 7}, {0, 7}, {1, 3}});
    const auto view = fixture.factory.leafView();
    for (const Element& element : view.leafLevel().elements)
        for (const Intersection& side : intersections(view, element)) {
            const int k = element.index;
            const int l = side.insideLocalEdge;
            // An inner edge is visited from both of its elements, but only the named side counts:
            // edge 1 of element 3 is selected, while the same edge seen from element 4 as its edge
            // 3 is not.
            const bool selected = (k == 7 && (l == 0 || l == 2)) || (k == 3 && l == 1);
            EXPECT_EQ(subset.contains(side), selected) << "element " << k << " edge " << l;
        }
}

TEST(EdgeSubset, EmptyListContainsNothing)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const GridFixture fixture(mesh);
    const EdgeSubset subset(mesh.proxy(), {});
    const auto view = fixture.factory.leafView();
    for (const Element& element : view.leafLevel().elements)
        for (const Intersection& side : intersections(view, element))
            EXPECT_FALSE(subset.contains(side));
}
