/*
 * Follows the edges of a plane mesh through two steps. Connectivity::create gathers them from the
 * elements as records of four node numbers, each edge once and in a sorted order;
 * ConnectivityHandler then turns the records into types, offsets and one flat node list, the form
 * of a mesh one dimension lower. The meshes come from MeshFixture, and the error cases compare the
 * complete message.
 */
#include "ErrorText.h"
#include "vomra2/grid/Connectivity.h"
#include "vomra2/grid/ConnectivityHandler.h"
#include "vomra2/grid/MeshFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace mrbase::grid;
using quarix::test::runtimeErrorOf;
using vomra2::grid::Connectivity;
using vomra2::grid::ConnectivityHandler;
using quarix::test::MeshFixture;
using Record = Connectivity::Record;
using Numbers = std::vector<std::uint64_t>;

namespace {

// The positions play no part in the expected records, which hold node numbers only.
MeshFixture nodes(int count)
{
    MeshFixture mesh;
    for (int n = 0; n < count; ++n)
        mesh.node(n, n % 3);
    return mesh;
}

} // namespace

TEST(Connectivity, OneQuad4GivesFourEdgesSortedByTheirNodeSets)
{
    MeshFixture quad = nodes(4);
    quad.element(Quad4, {0, 1, 2, 3});
    const Connectivity connectivity = Connectivity::create(quad.proxy());
    // Places an edge does not use hold -1. For sorting, the direction does not count: {3, 0} ranks
    // as the set {0, 3} and so comes before {1, 2}, but the record keeps the direction from the
    // element.
    EXPECT_EQ(connectivity.entities(),
              (std::vector<Record>{{0, 1, -1, -1}, {3, 0, -1, -1}, {1, 2, -1, -1}, {2, 3, -1, -1}}));
    // The list must hold no spare memory once it is built.
    EXPECT_EQ(connectivity.entities().capacity(), connectivity.entities().size());

    // The last argument is taken off the mesh dimension: 2 - 1 gives the edges' dimension 1.
    const ConnectivityHandler handler(connectivity, quad.proxy(), 1);
    EXPECT_EQ(handler.types(), Numbers(4, Segment2));
    // Each offset is where an edge starts in the flat list; the total, 8, is not appended. The -1
    // fillers are left out of that list.
    EXPECT_EQ(handler.offsets(), (Numbers{0, 2, 4, 6}));
    EXPECT_EQ(handler.connectivity(), (Numbers{0, 1, 3, 0, 1, 2, 2, 3}));
    EXPECT_EQ(handler.proxy().dim, 1u);
    EXPECT_EQ(handler.proxy().coordinates, quad.proxy().coordinates);
}

TEST(Connectivity, OneTria6KeepsTheMidEdgeNodeAfterTheVertices)
{
    MeshFixture tria = nodes(6);
    tria.element(Tria6, {0, 1, 2, 3, 4, 5});
    const Connectivity connectivity = Connectivity::create(tria.proxy());
    // Nodes 3, 4 and 5 lie on the edges 0-1, 1-2 and 2-0. By their sets {0, 1, 3}, {0, 2, 5} and
    // {1, 2, 4} the edge from 2 to 0 comes second.
    EXPECT_EQ(connectivity.entities(), (std::vector<Record>{{0, 1, 3, -1}, {2, 0, 5, -1}, {1, 2, 4, -1}}));
    const ConnectivityHandler handler(connectivity, tria.proxy(), 1);
    EXPECT_EQ(handler.types(), Numbers(3, Segment3));
    EXPECT_EQ(handler.offsets(), (Numbers{0, 3, 6}));
}

TEST(Connectivity, CubicEdgesKeepBothInnerNodesInEdgeDirection)
{
    MeshFixture quad = nodes(16);
    quad.element(Quad16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    const Connectivity connectivity = Connectivity::create(quad.proxy());
    // Nodes 4 to 11 lie in pairs on the edges, in running direction: the edge from 3 to 0 has 10,
    // then 11. Nodes 12 to 15 are inside the element and belong to no edge.
    EXPECT_EQ(connectivity.entities(),
              (std::vector<Record>{{0, 1, 4, 5}, {3, 0, 10, 11}, {1, 2, 6, 7}, {2, 3, 8, 9}}));
    EXPECT_EQ(ConnectivityHandler(connectivity, quad.proxy(), 1).types(), Numbers(4, Segment4));
}

TEST(Connectivity, SharedEdgeIsKeptOnceInTheDirectionOfTheFirstElement)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1); // shared edge joins nodes 1 and 4
    const Connectivity connectivity = Connectivity::create(mesh.proxy());
    // Two quadrilaterals have eight edges and seven remain. The first element runs from 1 to 4 and
    // the second from 4 to 1, so {1, 4} shows that the first one wins.
    EXPECT_EQ(connectivity.entities(), (std::vector<Record>{{0, 1, -1, -1},
                                                            {3, 0, -1, -1},
                                                            {1, 2, -1, -1},
                                                            {1, 4, -1, -1},
                                                            {2, 5, -1, -1},
                                                            {4, 3, -1, -1},
                                                            {5, 4, -1, -1}}));
}

TEST(Connectivity, MidEdgeNodeNumbersTakePartInTheOrder)
{
    // Quad8 whose mid-edge nodes 0..3 come before the corners 4..7.
    MeshFixture quad = nodes(8);
    quad.element(Quad8, {4, 5, 6, 7, 0, 1, 2, 3});
    const Connectivity connectivity = Connectivity::create(quad.proxy());
    // By corners alone the edge {7, 4} would be second, as {4, 7}. With its mid-edge node it ranks
    // as {3, 4, 7}, behind {0, 4, 5}, {1, 5, 6} and {2, 6, 7}.
    EXPECT_EQ(connectivity.entities(),
              (std::vector<Record>{{4, 5, 0, -1}, {5, 6, 1, -1}, {6, 7, 2, -1}, {7, 4, 3, -1}}));
}

TEST(Connectivity, RejectsWrongDimensionsBeforeEmptinessAndUnsupportedElements)
{
    // The mesh has no nodes or elements throughout, so the first two messages show that the
    // dimension is checked before emptiness.
    MeshFixture empty;
    empty.dim = 1;
    EXPECT_EQ(runtimeErrorOf([&] { Connectivity::create(empty.proxy()); }),
              "Connectivity::create: Dimensions do not fit!");
    empty.dim = 3;
    EXPECT_EQ(runtimeErrorOf([&] { Connectivity::create(empty.proxy()); }),
              "Connectivity::create: Dimensions do not fit!");
    empty.dim = 2;
    EXPECT_EQ(runtimeErrorOf([&] { Connectivity::create(empty.proxy()); }),
              "Connectivity::create: gridData contains no information!");

    MeshFixture unknown = nodes(3);
    // The cast makes a value that the lookup of shapes does not know, which fails before any edge
    // is formed.
    unknown.element(static_cast<ElementType>(19), {0, 1, 2});
    EXPECT_EQ(runtimeErrorOf([&] { Connectivity::create(unknown.proxy()); }),
              "GeometryElement::refElType: Unknonw element type!");

    MeshFixture solid = nodes(10);
    // Tetra10 is a known type, so it passes that lookup and is refused for its shape, with its
    // index and name in the message.
    solid.element(Tetra10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(runtimeErrorOf([&] { Connectivity::create(solid.proxy()); }),
              "Connectivity::create: Element 0 of type Tetra10 is neither a triangle nor a quadrilateral!");

    MeshFixture mixed = nodes(6);
    // Both elements are triangles, so only the mix of a linear and a quadratic one is at fault.
    mixed.element(Tria3, {0, 1, 2}).element(Tria6, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(runtimeErrorOf([&] { Connectivity::create(mixed.proxy()); }),
              "vomra2::grid::proxy::approxOrder: Different approx. orders detected!");
}

TEST(Connectivity, HandlerRejectsALoweredDimensionAbove3)
{
    const MeshFixture mesh = MeshFixture::quads(1, 1);
    const Connectivity connectivity = Connectivity::create(mesh.proxy());
    // Taking 3 off dimension 2 leaves no usable dimension. Taking off 0 keeps 2, so the two nodes
    // of an edge are looked up as a plane element, and no such element has two nodes.
    EXPECT_EQ(runtimeErrorOf([&] { ConnectivityHandler(connectivity, mesh.proxy(), 3); }),
              "ConnectivityHandler::initialize_: Wrong mesh dimension!");
    EXPECT_EQ(runtimeErrorOf([&] { ConnectivityHandler(connectivity, mesh.proxy(), 0); }),
              "ConnectivityHandler::int2type2D_: Could not determine element type!");
}
