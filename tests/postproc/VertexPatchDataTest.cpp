/*
 * Checks how the vertices of a grid are grouped into patches of elements and how each vertex is
 * classed as INTERIOR, BORROWING or LINEAR. Patched builds the grid, then the patches, then the
 * VertexPatchData that works on both, and the tests read the results by vertex index. Small meshes
 * with known topology give the expected lists: regular squares, strips one element wide, a mixed
 * strip and an L with a re-entrant corner. Neighbour lists are compared with order and repeats,
 * since both belong to the result.
 */
#include "postproc/VertexPatchData.h"

#include "SmoothingMeshes.h"
#include "vomra2/grid/MeshFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using posttest::lShape;
using posttest::mixedStrip;
using quarix::test::MeshFixture;
using vomra2mr::karvel::plate::BORROWING;
using vomra2mr::karvel::plate::buildVertexPatches;
using vomra2mr::karvel::plate::INTERIOR;
using vomra2mr::karvel::plate::LINEAR;
using vomra2mr::karvel::plate::VertexPatch;
using vomra2mr::karvel::plate::VertexPatchData;

namespace {

// The grid of a mesh with its patches and their data.
struct Patched {
    // The steps depend on each other: the data is constructed from patches that are already
    // filled. patches starts empty, so patch v belongs to vertex v even though buildVertexPatches
    // appends.
    explicit Patched(const MeshFixture& mesh) : grid(std::make_shared<const vomra2addon::fe::Grid>(mesh.proxy(), 1.0))
    {
        buildVertexPatches(*grid, patches);
        data = std::make_unique<VertexPatchData>(*grid, patches);
    }

    // The index of the vertex at (x, y).
    std::int32_t vertexAt(double x, double y) const
    {
        // A linear search by position lets the tests name vertices by coordinates instead of
        // relying on the numbering. A position without a vertex throws, so a mistyped coordinate
        // cannot pass as some index.
        const auto& nodes = grid->leafLevel().nodes;
        for (std::uint32_t v = 0; v < grid->numVertices(); ++v)
            if ((nodes[v].coordinates - Eigen::Vector2d(x, y)).norm() < 1e-12)
                return nodes[v].index;
        throw std::logic_error("no vertex there");
    }

    std::shared_ptr<const vomra2addon::fe::Grid> grid;
    std::vector<VertexPatch> patches;
    // The data refers to the patches member itself and not to a copy, so a Patched has to stay
    // where it was built for as long as data is used. Declared last, data is destroyed before the
    // members it depends on.
    std::unique_ptr<VertexPatchData> data;
};

} // namespace

TEST(VertexPatches, EachVertexListsItsElementsAscendingAtItsPosition)
{
    // The meshes cover a regular grid, a re-entrant corner and triangles next to quadrilaterals.
    for (const MeshFixture& mesh : {MeshFixture::quads(3, 2), lShape(), mixedStrip()}) {
        const Patched patched(mesh);
        const auto& elements = patched.grid->leafLevel().elements;
        ASSERT_EQ(patched.patches.size(), patched.grid->numVertices());
        std::size_t entries = 0;
        std::size_t corners = 0;
        for (std::size_t v = 0; v < patched.patches.size(); ++v) {
            const VertexPatch& patch = patched.patches[v];
            EXPECT_TRUE(patch.centre.isApprox(patched.grid->leafLevel().nodes[v].coordinates)) << "vertex " << v;
            EXPECT_EQ(patch.axis1, Eigen::Vector2d(1, 0));
            EXPECT_EQ(patch.axis2, Eigen::Vector2d(0, 1));
            EXPECT_TRUE(std::is_sorted(patch.elements.begin(), patch.elements.end()));
            // adjacent_find detects duplicates only in a sorted list, so this builds on the check
            // before it.
            EXPECT_EQ(std::adjacent_find(patch.elements.begin(), patch.elements.end()), patch.elements.end());
            for (const std::int32_t e : patch.elements) {
                const auto& vertices = elements[static_cast<std::size_t>(e)].vertices;
                const auto isThisVertex = [&](const auto* vertex) {
                    return vertex->index == static_cast<std::int32_t>(v);
                };
                EXPECT_TRUE(std::any_of(vertices.begin(), vertices.end(), isThisVertex));
            }
            entries += patch.elements.size();
        }
        for (const auto& element : elements)
            corners += element.vertices.size();
        // Completeness follows from counting. Each listed element contains the vertex and none is
        // listed twice, so equal totals mean that none is missing; quads(3, 2) has 6 * 4 = 24
        // corners, the mixed strip 4 + 4 + 3 = 11.
        EXPECT_EQ(entries, corners);
    }
}

TEST(VertexPatches, BuildingAppendsToTheList)
{
    const auto grid = std::make_shared<const vomra2addon::fe::Grid>(MeshFixture::quads(1, 1).proxy(), 1.0);
    // The two patches already present must survive untouched, so the four vertices of the single
    // square bring the size to 6 and vertex 0 lands at index 2.
    std::vector<VertexPatch> patches(2);
    buildVertexPatches(*grid, patches);
    ASSERT_EQ(patches.size(), 6u);
    EXPECT_TRUE(patches[0].elements.empty());
    EXPECT_EQ(patches[2].elements, std::vector<std::int32_t>{0});
}

TEST(VertexPatchData, EdgesListTheSmallerVertexFirstAndVertexEdgesAscend)
{
    for (const MeshFixture& mesh : {MeshFixture::quads(3, 2), lShape(), mixedStrip()}) {
        const Patched patched(mesh);
        const VertexPatchData& data = *patched.data;
        ASSERT_EQ(data.edges.size(), patched.grid->leafLevel().edges.size());
        ASSERT_EQ(data.vertexEdges.size(), patched.grid->numVertices());
        for (const auto& edge : data.edges)
            EXPECT_LT(edge[0], edge[1]);
        for (std::size_t v = 0; v < data.vertexEdges.size(); ++v) {
            EXPECT_TRUE(std::is_sorted(data.vertexEdges[v].begin(), data.vertexEdges[v].end()));
            // The entries are indices into data.edges, so each edge found this way must have v as
            // one of its ends.
            for (const std::int32_t e : data.vertexEdges[v])
                EXPECT_THAT(data.edges[static_cast<std::size_t>(e)], testing::Contains(static_cast<std::int32_t>(v)));
        }
        // Construction leaves the projectors empty.
        EXPECT_TRUE(data.projectors.empty());
        // Compares addresses: the data must share the caller's patches and not hold a copy.
        EXPECT_EQ(&data.patches, &patched.patches);
    }
}

TEST(VertexPatchData, TwoByTwoQuadrilateralsBorrowFromTheCentre)
{
    const Patched patched(MeshFixture::quads(2, 2));
    const auto& infos = patched.data->vertexInfos;
    const std::int32_t centre = patched.vertexAt(1, 1);
    EXPECT_EQ(infos[centre].type, INTERIOR);
    EXPECT_TRUE(infos[centre].neighbours.empty());
    EXPECT_EQ(patched.patches[centre].elements.size(), 4u);
    // The middle of each side has one edge to the centre, so the centre appears once in its list.
    for (const auto& [x, y] : {std::pair{1, 0}, {2, 1}, {1, 2}, {0, 1}}) {
        const auto& info = infos[patched.vertexAt(x, y)];
        EXPECT_EQ(info.type, BORROWING) << x << ", " << y;
        EXPECT_EQ(info.neighbours, std::vector<std::int32_t>{centre}) << x << ", " << y;
    }
    // A corner has no edge to the centre; its two edges end at side vertices that each touch it.
    // The centre is therefore expected twice, and the repeat must stay because the patch fits are
    // averaged over the list with repeats.
    for (const auto& [x, y] : {std::pair{0, 0}, {2, 0}, {2, 2}, {0, 2}}) {
        const auto& info = infos[patched.vertexAt(x, y)];
        EXPECT_EQ(info.type, BORROWING) << x << ", " << y;
        EXPECT_EQ(info.neighbours, (std::vector<std::int32_t>{centre, centre})) << x << ", " << y;
    }
}

TEST(VertexPatchData, StripsOneElementWideAreLinearThroughout)
{
    // One square and a longer strip: neither has a vertex off the boundary, so there is nothing to
    // borrow from and the neighbour lists stay empty.
    for (const int n : {1, 3}) {
        const Patched patched(MeshFixture::quads(n, 1));
        for (std::size_t v = 0; v < patched.data->vertexInfos.size(); ++v) {
            EXPECT_EQ(patched.data->vertexInfos[v].type, LINEAR) << "n " << n << ", vertex " << v;
            EXPECT_TRUE(patched.data->vertexInfos[v].neighbours.empty());
        }
        // The end vertices touch one square and those between them two; for n = 1 the second loop
        // does not run.
        for (const int x : {0, n})
            EXPECT_EQ(patched.patches[patched.vertexAt(x, 0)].elements.size(), 1u);
        for (int x = 1; x < n; ++x)
            EXPECT_EQ(patched.patches[patched.vertexAt(x, 1)].elements.size(), 2u);
    }
    const Patched mixed(mixedStrip());
    for (const auto& info : mixed.data->vertexInfos)
        EXPECT_EQ(info.type, LINEAR);
}

// The re-entrant corner reaches the interior vertices (2, 1) and (1, 2) along its edges;
// nodes are numbered row by row, so the edge to (2, 1) has the smaller index.
TEST(VertexPatchData, ReentrantCornerBorrowsAlongItsEdgesInEdgeOrder)
{
    const Patched patched(lShape());
    // The corner (2, 2) also has edges to (3, 2) and (2, 3), but these lie on the boundary and are
    // not listed. Neither is (1, 1), which is interior and shares an element with the corner but
    // no edge.
    const auto& info = patched.data->vertexInfos[patched.vertexAt(2, 2)];
    EXPECT_EQ(info.type, BORROWING);
    EXPECT_EQ(info.neighbours, (std::vector<std::int32_t>{patched.vertexAt(2, 1), patched.vertexAt(1, 2)}));
    EXPECT_EQ(patched.data->vertexInfos[patched.vertexAt(1, 1)].type, INTERIOR);
    EXPECT_EQ(patched.data->vertexInfos[patched.vertexAt(3, 1)].type, INTERIOR);
    // These two lie on the sides that meet at the re-entrant corner and have interior vertices
    // next to them, (3, 1) and (1, 3), so they borrow instead of being LINEAR.
    EXPECT_EQ(patched.data->vertexInfos[patched.vertexAt(3, 2)].type, BORROWING);
    EXPECT_EQ(patched.data->vertexInfos[patched.vertexAt(2, 3)].type, BORROWING);
}
