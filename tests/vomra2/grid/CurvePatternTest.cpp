/*
 * Checks which pairs of dofs a sparsity pattern holds when it is built from curve spaces. The
 * pattern keeps one ascending list of row dofs for each column. One way couples a curve space with
 * itself, line by line; the other couples curve dofs as rows with plate dofs as columns, using the
 * curve's lookup to find the plate element behind each line. Expected entries come from the dof
 * rows of the spaces, either by hand or by reading the rows again.
 */
#include "ErrorText.h"
#include "vomra2/grid/CurveFixture.h"
#include "vomra2/grid/SparsityPattern.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vomra2addon::fe;
using quarix::test::bottomSides;
using quarix::test::CurveFixture;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::PlateSpace;
using quarix::test::runtimeErrorOf;
using Dofs = std::vector<std::int32_t>;

TEST(CurvePattern, ScalarChainCouplesEachLineWithItself)
{
    constexpr int n = 3;
    const MeshFixture mesh = MeshFixture::quads(n, 1);
    const GridFixture plate(mesh);
    const CurveFixture curve(plate, mesh, bottomSides(n));
    const CurveFeSpace<1> space(curve.factory);
    const SparsityPattern pattern = SparsityPattern::fromSpaces(space, space);
    EXPECT_EQ(pattern.rows(), 2 * n + 1);
    EXPECT_EQ(pattern.cols(), 2 * n + 1);
    // Vertex dofs 0..n, middle dofs n+1..2n; line k holds k, k+1, n+1+k.
    EXPECT_EQ(pattern.lists()[0], (Dofs{0, 1, 4}));
    EXPECT_EQ(pattern.lists()[1], (Dofs{0, 1, 2, 4, 5}));
    EXPECT_EQ(pattern.lists()[2], (Dofs{1, 2, 3, 5, 6}));
    EXPECT_EQ(pattern.lists()[5], (Dofs{1, 2, 5}));
    EXPECT_EQ(pattern.entriesPerColumn(), (Dofs{3, 5, 5, 3, 3, 3, 3}));
}

TEST(CurvePattern, SpacesOfDifferentCurveFactoriesAreRefused)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const GridFixture plate(mesh);
    const CurveFixture first(plate, mesh, bottomSides(2));
    // A second factory over the same grid: the two spaces number their dofs alike, yet they are
    // refused because their factories differ.
    const vomra2mr::grid::spacecurve::GridViewFactory second(first.grid);
    const CurveFeSpace<1> a(first.factory);
    const CurveFeSpace<1> b(second);
    EXPECT_EQ(runtimeErrorOf([&] { SparsityPattern::fromSpaces(a, b); }),
              "Cannot construct pattern from different FE spaces");
}

TEST(CurvePattern, CouplingTiesEveryLineDofToEveryDofOfItsElement)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const GridFixture plate(mesh);
    const PlateSpace plateSpace(plate.factory);
    const CurveFixture curve(plate, mesh, bottomSides(2));
    const CurveFeSpace<3> curveSpace(curve.factory);
    const SparsityPattern pattern = SparsityPattern::fromCoupling(curveSpace, plateSpace, curve.lookup);
    EXPECT_EQ(pattern.rows(), curveSpace.numDofs());
    EXPECT_EQ(pattern.cols(), plateSpace.numDofs());
    for (std::size_t k = 0; k < 2; ++k) {
        const auto curveRow = curveSpace.row(curve.line(k));
        for (std::int32_t plateDof : plateSpace.row(plate.element(k))) {
            // The lists are indexed by plate dof, and the binary search below relies on each being
            // in ascending order.
            const Dofs& column = pattern.lists()[static_cast<std::size_t>(plateDof)];
            for (std::int32_t curveDof : curveRow)
                EXPECT_TRUE(std::binary_search(column.begin(), column.end(), curveDof))
                    << "plate dof " << plateDof << " curve dof " << curveDof;
        }
    }
    // Both lines reach the pairs of the shared vertex (3 dofs) and the shared plate nodes (9 dofs).
    std::size_t total = 0;
    for (const Dofs& column : pattern.lists())
        total += column.size();
    // Each line couples 9 curve dofs with 27 plate dofs, which makes 486 pairs for two lines. The
    // 3 * 9 = 27 pairs reached from both lines are stored once, which leaves 459.
    EXPECT_EQ(total, 2u * 9u * 27u - 3u * 9u);
}

TEST(CurvePattern, EmptyCurveGivesNoRows)
{
    const MeshFixture mesh = MeshFixture::quads(1, 1);
    const GridFixture plate(mesh);
    const PlateSpace plateSpace(plate.factory);
    const CurveFixture curve(plate, mesh, {});
    const CurveFeSpace<3> curveSpace(curve.factory);
    const SparsityPattern pattern = SparsityPattern::fromCoupling(curveSpace, plateSpace, curve.lookup);
    EXPECT_EQ(pattern.rows(), 0);
    EXPECT_EQ(pattern.cols(), 27);
    // The columns come from the plate space, so all 27 exist and are empty even though no line
    // adds an entry.
    EXPECT_EQ(pattern.entriesPerColumn(), Dofs(27, 0));
}
