/*
 * Checks which rows each column of a sparsity pattern holds when the pattern is built from a row
 * map and a column map. Two dofs couple when they share an element, so the expected lists follow
 * from the elements around a dof. The maps come from constraints on a plate space: first with
 * nothing fixed, then with one dof fixed and the complement used for the columns. The last test
 * covers maps that do not belong together.
 */
#include "vomra2/grid/Constraints.h"
#include "vomra2/grid/SparsityPattern.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace vomra2addon::fe;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::PlateSpace;
using Dofs = std::vector<std::int32_t>;

namespace {

// The ascending list 0 to n - 1, which is what a full column looks like.
Dofs allUpTo(std::int32_t n)
{
    Dofs dofs;
    for (std::int32_t d = 0; d < n; ++d)
        dofs.push_back(d);
    return dofs;
}

// Without a fixed pair nothing is constrained and a map built from the result numbers all dofs of
// the space.
std::unique_ptr<Constraints> freeOf(const PlateSpace& space, const Constraints::Pair* fixed = nullptr)
{
    std::unique_ptr<Constraints> constraints;
    std::vector<Constraints::Pair> pairs;
    if (fixed)
        pairs.push_back(*fixed);
    Constraints::build(space, pairs, vertexDofIndices(space), edgeDofIndices(space), constraints);
    return constraints;
}

} // namespace

// Nine nodes with three dofs each give 27, and within a single element each dof couples with all
// of them.
TEST(SparsityPattern, OneQuadrilateralIsFull)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const PlateSpace space(grid.factory);
    const DofMap map(space, *freeOf(space));
    const SparsityPattern pattern = SparsityPattern::fromDofMaps(map, map);
    EXPECT_EQ(pattern.rows(), 27);
    EXPECT_EQ(pattern.cols(), 27);
    ASSERT_EQ(pattern.lists().size(), 27u);
    for (const Dofs& column : pattern.lists())
        EXPECT_EQ(column, allUpTo(27));
    EXPECT_EQ(pattern.entriesPerColumn(), Dofs(27, 27));
}

TEST(SparsityPattern, SharedEdgeColumnsCoupleBothElements)
{
    const GridFixture grid(MeshFixture::quads(2, 1));
    const PlateSpace space(grid.factory);
    const DofMap map(space, *freeOf(space));
    const SparsityPattern pattern = SparsityPattern::fromDofMaps(map, map);
    const auto& left = grid.element(0);
    // An element's row holds three dofs per node: vertices are nodes 0 to 3, edges 4 to 7 and the
    // centre 8. Local edge 1 is therefore node 5, starting at entry 15.
    const std::size_t sharedEdgeDof = static_cast<std::size_t>(space.row(left)[3 * 5]); // local edge {1,2}
    const std::size_t vertexDof = static_cast<std::size_t>(space.row(left)[3 * 1 + 2]); // shared vertex
    const std::size_t centreDof = static_cast<std::size_t>(space.row(left)[3 * 8]);
    EXPECT_EQ(pattern.lists()[sharedEdgeDof], allUpTo(45));
    EXPECT_EQ(pattern.lists()[vertexDof], allUpTo(45));
    Dofs leftDofs(space.row(left).begin(), space.row(left).end());
    // Pattern columns are ascending, while an element's row follows its local node order.
    std::sort(leftDofs.begin(), leftDofs.end());
    EXPECT_EQ(pattern.lists()[centreDof], leftDofs);
    const Dofs counts = pattern.entriesPerColumn();
    // The elements share two vertices and one edge, so 9 dofs see both elements: 27 + 27 - 9 = 45
    // rows. The other 36 see one element's 27.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 45), 3 * 3);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 27), 45 - 3 * 3);
}

TEST(SparsityPattern, FreeAgainstConstrainedSkipsDofsOutsideTheMaps)
{
    const GridFixture grid(MeshFixture::quads(2, 1));
    const PlateSpace space(grid.factory);
    const Constraints::Pair fixed{0, 0}; // w of vertex 0, in the left element only
    const auto constraints = freeOf(space, &fixed);
    const DofMap freeMap(space, *constraints);
    // The complement swaps the roles, so this map numbers just the fixed dof and yields a single
    // column.
    const DofMap constrainedMap(space, Constraints::complement(*constraints));
    const SparsityPattern pattern = SparsityPattern::fromDofMaps(freeMap, constrainedMap);
    EXPECT_EQ(pattern.rows(), 44);
    EXPECT_EQ(pattern.cols(), 1);
    ASSERT_EQ(pattern.lists().size(), 1u);
    Dofs leftFree;
    // A negative entry marks a dof outside the map. The left element has one, leaving 26 of its
    // 27.
    for (std::int32_t row : freeMap.row(grid.element(0)))
        if (row >= 0)
            leftFree.push_back(row);
    std::sort(leftFree.begin(), leftFree.end());
    EXPECT_EQ(leftFree.size(), 26u);
    EXPECT_EQ(pattern.lists()[0], leftFree);

    const SparsityPattern empty = SparsityPattern::fromDofMaps(freeMap, DofMap(space, *freeOf(space)));
    EXPECT_EQ(empty.cols(), 45);
    // With nothing fixed the complement is empty, and the pattern must have no columns.
    const DofMap none(space, Constraints::complement(*freeOf(space)));
    const SparsityPattern noColumns = SparsityPattern::fromDofMaps(freeMap, none);
    EXPECT_EQ(noColumns.cols(), 0);
    EXPECT_TRUE(noColumns.lists().empty());
}

TEST(SparsityPattern, MapsOfDifferentFactoriesAreRejected)
{
    // Equal meshes on purpose: the factories differ, and that alone must be enough for rejection.
    const GridFixture first(MeshFixture::quads(1, 1));
    const GridFixture second(MeshFixture::quads(1, 1));
    const PlateSpace a(first.factory);
    const PlateSpace b(second.factory);
    const DofMap mapA(a, *freeOf(a));
    const DofMap mapB(b, *freeOf(b));
    // Caught by hand so that the message can be compared as well as the exception type.
    try {
        SparsityPattern::fromDofMaps(mapA, mapB);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot construct pattern from different FE spaces");
    }
}
