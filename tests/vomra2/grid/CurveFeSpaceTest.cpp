/*
 * Checks how a finite element space on a boundary curve numbers its unknowns, by comparing dof
 * totals and the rows of lines with values worked out by hand. Each test builds a mesh, a plate
 * grid on it and a curve over chosen element sides, then lays a space over the curve's factory.
 * Vertex dofs come first and line middles after them, with the components of one node next to each
 * other.
 */
#include "vomra2/grid/CurveFeSpace.h"
#include "vomra2/grid/CurveFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vomra2addon::fe;
using quarix::test::bottomSides;
using quarix::test::CurveFixture;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::toVector;
using Dofs = std::vector<std::int32_t>;

namespace {

// The top row of a quads(n, 1) mesh: local edge 2 runs from right to left,
// so the lines meet their vertices against the plate node order.
quarix::test::Sides topSides(int n)
{
    quarix::test::Sides sides;
    for (int k = 0; k < n; ++k)
        sides.push_back({2, k});
    return sides;
}

} // namespace

TEST(CurveFeSpace, ChainOfLinesNumbersVerticesThenMiddles)
{
    constexpr int n = 4;
    const MeshFixture mesh = MeshFixture::quads(n, 2);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, bottomSides(n));

    const CurveFeSpace<3> space3(curve.factory);
    EXPECT_EQ(space3.numDofs(), 3 * (n + 1) + 3 * n);
    // With three components the 5 vertices take dofs 0 to 14, so the middle of line k starts at 15
    // + 3k.
    EXPECT_EQ(toVector(space3.row(curve.line(0))), (Dofs{0, 1, 2, 3, 4, 5, 15, 16, 17}));
    EXPECT_EQ(toVector(space3.row(curve.line(1))), (Dofs{3, 4, 5, 6, 7, 8, 18, 19, 20}));

    const CurveFeSpace<1> space1(curve.factory);
    EXPECT_EQ(space1.numDofs(), 2 * n + 1);
    for (std::int32_t k = 0; k < n; ++k)
        EXPECT_EQ(toVector(space1.row(curve.line(static_cast<std::size_t>(k)))), (Dofs{k, k + 1, n + 1 + k}));

    const CurveFeSpace<2> space2(curve.factory);
    EXPECT_EQ(space2.numDofs(), 2 * (2 * n + 1));
    EXPECT_EQ(toVector(space2.row(curve.line(n - 1))), (Dofs{6, 7, 8, 9, 16, 17}));
}

TEST(CurveFeSpace, VerticesAreNumberedInOrderOfFirstVisit)
{
    const MeshFixture mesh = MeshFixture::quads(3, 1);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, topSides(3));
    // Line k runs from x = k + 1 to x = k; vertex indices follow x.
    EXPECT_EQ(curve.line(0).vertex(0).index, 1);
    const CurveFeSpace<1> space(curve.factory);
    EXPECT_EQ(toVector(space.row(curve.line(0))), (Dofs{0, 1, 4}));
    EXPECT_EQ(toVector(space.row(curve.line(1))), (Dofs{2, 0, 5}));
    EXPECT_EQ(toVector(space.row(curve.line(2))), (Dofs{3, 2, 6}));
}

TEST(CurveFeSpace, EmptyCurveHasNoDofs)
{
    const MeshFixture mesh = MeshFixture::quads(1, 1);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, {});
    const CurveFeSpace<3> space(curve.factory);
    EXPECT_EQ(space.numDofs(), 0);
    EXPECT_EQ(space.elements().size(), 0u);
}
