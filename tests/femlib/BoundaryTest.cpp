/*
 * Builds plate boundaries on small generated meshes and compares their parts with values worked
 * out by hand: the curve grid, the coupling from plate dofs to curve dofs, the scalar line mass
 * and the node coordinates. The tests that build one follow one path: a mesh, a grid on it, a
 * plate space on the grid's factory, and then the boundary from the space, the mesh proxy and a
 * list of element sides. A shared helper checks the coupling by position, so it needs no knowledge
 * of how either space numbers its dofs. Further tests cover the line mass of a single line, the
 * accepted support conditions and an empty side list.
 */
#include "ErrorText.h"
#include "PlateDofNodes.h"
#include "femlib/Boundary.h"
#include "femlib/CurveDofCoordinates.h"
#include "femlib/FEBasis.h"
#include "femlib/LineMass.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <vector>

using vomra2::volume2dGrid::hybrid::ElementEdge;
using vomra2mr::karvel::plate::Boundary;
using vomra2mr::karvel::plate::PlateSpace;
using vomra2mr::karvel::plate::SupportCondition;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::runtimeErrorOf;
using PlateBoundary = Boundary<PlateSpace>;
using Sides = std::vector<ElementEdge>;

namespace {

// An accepted pair, as the case table further down confirms; it serves the tests in which the
// support condition is not the subject.
constexpr SupportCondition soft{2, 2};

// A quads(nx, ny) mesh with cells of side h.
MeshFixture scaledQuads(int nx, int ny, double h)
{
    MeshFixture mesh = MeshFixture::quads(nx, ny);
    // The coordinates are one flat list of x, y pairs, so a single factor scales both directions.
    for (double& c : mesh.coordinates)
        c *= h;
    return mesh;
}

// Two triangles per cell of a row of n unit cells: (a, b, c) below the diagonal, (a, c, d)
// above it.
MeshFixture triangleRow(int n)
{
    MeshFixture mesh;
    // Nodes are added in pairs, bottom before top, so (i, 0) has number 2i and (i, 1) has 2i + 1.
    // The element lists below depend on this order.
    for (int i = 0; i <= n; ++i)
        mesh.node(i, 0).node(i, 1);
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(n); ++i) {
        // For i = 1 the corners are a = 2, b = 4, c = 5, d = 3, which gives (2, 4, 5) and (2, 5,
        // 3), both counter-clockwise. Cell i thus owns elements 2i and 2i + 1.
        mesh.element(mrbase::grid::Tria3, {2 * i, 2 * i + 2, 2 * i + 3});
        mesh.element(mrbase::grid::Tria3, {2 * i, 2 * i + 3, 2 * i + 1});
    }
    return mesh;
}

// A side is a pair of local edge and element, in that order. The first n elements of the quads
// mesh are its bottom row, and their edge 0 faces down.
Sides bottom(int n)
{
    Sides sides;
    for (int k = 0; k < n; ++k)
        sides.push_back({0, k});
    return sides;
}

// Every row of the coupling holds one 1.0, at the plate dof of the same node (found by
// position) and component.
void expectCouplingMatchesNodes(const PlateSpace& space, const PlateBoundary& boundary)
{
    const auto& coupling = boundary.coupling().matrix();
    const int curveDofs = boundary.curveSpace().numDofs();
    // A failed ASSERT leaves just this helper and the calling test runs on. The sizes must agree
    // before the products below make sense.
    ASSERT_EQ(coupling.rows(), curveDofs);
    ASSERT_EQ(coupling.cols(), space.numDofs());
    // Together with the product below this pins each row down: every row sums to 1, so none is
    // empty, and with as many entries as rows each has exactly one, equal to 1.
    EXPECT_EQ(coupling.nonZeros(), curveDofs);
    const Eigen::VectorXd ones = Eigen::VectorXd::Ones(space.numDofs());
    EXPECT_TRUE(boundary.coupling().multiply(ones).isOnes());

    // Multiplying by the vector 0, 1, 2, ... reads out column numbers: a row whose 1.0 stands in
    // column 14 yields 14. That number then indexes the list of plate dof nodes.
    Eigen::VectorXd numbers(space.numDofs());
    for (int d = 0; d < space.numDofs(); ++d)
        numbers(d) = d;
    const Eigen::VectorXd picked = boundary.coupling().multiply(numbers);
    const std::vector<platetest::DofNode> nodes = platetest::plateDofNodes(space);
    const Eigen::VectorXd& xy = boundary.nodeCoordinates();
    for (int r = 0; r < curveDofs; ++r) {
        const platetest::DofNode& node = nodes[static_cast<std::size_t>(picked(r))];
        // Curve dofs come in threes per node, while the coordinates come in twos. Curve dof 7, for
        // example, is component 1 of node 2, whose position is xy(4), xy(5).
        const Eigen::Vector2d curvePosition(xy(2 * (r / 3)), xy(2 * (r / 3) + 1));
        EXPECT_EQ(node.component, r % 3) << "curve dof " << r;
        EXPECT_LT((node.position - curvePosition).norm(), 1e-12) << "curve dof " << r;
    }
}

} // namespace

TEST(PlateBoundary, BottomCellsAreCoupledNodeByNode)
{
    constexpr int n = 4;
    const MeshFixture mesh = scaledQuads(n, 2, 0.5);
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    const PlateBoundary boundary(space, mesh.proxy(), bottom(n), soft);
    EXPECT_EQ(boundary.curveGrid()->lines().size(), static_cast<std::size_t>(n));
    EXPECT_EQ(boundary.curveGrid()->vertices().size(), static_cast<std::size_t>(n + 1));
    // Four lines have 5 vertices and 4 middles, so 9 nodes with 3 dofs each make 27.
    EXPECT_EQ(boundary.curveSpace().numDofs(), 3 * (2 * n + 1));
    expectCouplingMatchesNodes(space, boundary);
}

TEST(PlateBoundary, EveryLocalEdgeOfQuadrilateralsAndTrianglesIsCoupled)
{
    // Each of the four local edges occurs twice on the perimeter of this mesh, so a wrong
    // edge-to-node table for one of them shows up as a wrong position.
    const MeshFixture quads = MeshFixture::quads(2, 2);
    const GridFixture quadGrid(quads);
    const PlateSpace quadSpace(quadGrid.factory);
    // The whole perimeter: bottom, right, top and left sides.
    const Sides perimeter{{0, 0}, {0, 1}, {1, 1}, {1, 3}, {2, 3}, {2, 2}, {3, 2}, {3, 0}};
    const PlateBoundary around(quadSpace, quads.proxy(), perimeter, soft);
    EXPECT_EQ(around.curveGrid()->lines().size(), 8u);
    expectCouplingMatchesNodes(quadSpace, around);

    const MeshFixture triangles = triangleRow(2);
    const GridFixture triaGrid(triangles);
    const PlateSpace triaSpace(triaGrid.factory);
    // Edge k starts at the triangle's node k. Element 1 is (0, 3, 1), so its edge 1 is the top
    // side 3-1 and its edge 2 the left side 1-0. The six sides cover the perimeter, though not in
    // walking order.
    const Sides sides{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {1, 3}, {2, 1}};
    const PlateBoundary triaBoundary(triaSpace, triangles.proxy(), sides, soft);
    EXPECT_EQ(triaBoundary.curveGrid()->lines().size(), 6u);
    expectCouplingMatchesNodes(triaSpace, triaBoundary);
}

TEST(PlateBoundary, LineMassIsTheQuadraticMassMatrixPerLine)
{
    constexpr int n = 3;
    constexpr double h = 0.25;
    const MeshFixture mesh = scaledQuads(n, 1, h);
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    const PlateBoundary boundary(space, mesh.proxy(), bottom(n), soft);

    // Rows are ordered first end, second end, middle. The integer entries add up to 30, so that
    // after scaling one line contributes exactly its length h.
    Eigen::Matrix3d perLine;
    perLine << 4, -1, 2, -1, 4, 2, 2, 2, 16;
    perLine *= h / 30.0;
    // Scalar curve dofs: vertices 0..n, middles n+1..2n; line k holds k, k+1, n+1+k.
    Eigen::MatrixXd expected = Eigen::MatrixXd::Zero(2 * n + 1, 2 * n + 1);
    for (int k = 0; k < n; ++k) {
        const int dofs[3] = {k, k + 1, n + 1 + k};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                expected(dofs[i], dofs[j]) += perLine(i, j);
    }
    const Eigen::MatrixXd mass = boundary.lineMass().matrix();
    EXPECT_LT((mass - expected).cwiseAbs().maxCoeff(), 1e-15);
    // The basis functions sum to one, so the sum of all entries is the length of the boundary,
    // here 3 * 0.25 = 0.75.
    EXPECT_NEAR(mass.sum(), n * h, 1e-14);
}

TEST(PlateBoundary, LineMassFollowsTheLengthElementOfTheGeometry)
{
    // A straight Segment3 from x = -1 to 1 whose middle node sits at x = 0.25:
    // x(s) = s + (1 - s^2) / 4, so |dx/ds| = 1 - s/2 and the entries are polynomials the
    // 4-point rule integrates exactly, e.g. M00 = a * integral of (s (s - 1) / 2)^2 (1 - s/2).
    const vomra2mr::grid::spacecurve::Line line{
        {nullptr, nullptr}, 0, vomra2::grid::LineGeometry(mrbase::grid::Segment3, {-1, 0, 1, 0, 0.25, 0})};
    const Eigen::Matrix3d mass = vomra2mr::karvel::plate::lineMassMatrix(2.0, line);
    // The odd powers of s cancel, leaving (2 s^4 + s^2) / 4 with the integral 11/30; for the other
    // end s^2 / 4 remains, with 1/6. A middle node at x = 0 would give both ends 4/15, so the
    // unequal values prove that the varying length element is used.
    EXPECT_NEAR(mass(0, 0), 2.0 * 11.0 / 30.0, 1e-14);
    EXPECT_NEAR(mass(1, 1), 2.0 / 6.0, 1e-14);
    EXPECT_NEAR(mass(2, 2), 2.0 * 16.0 / 15.0, 1e-14);
    EXPECT_NEAR(mass.sum(), 2.0 * 2.0, 1e-14);
    EXPECT_TRUE(mass.isApprox(mass.transpose()));
}

TEST(PlateBoundary, NodeCoordinatesHoldEndVerticesAndMidpoint)
{
    const MeshFixture mesh = scaledQuads(1, 1, 2.0);
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    const PlateBoundary boundary(space, mesh.proxy(), bottom(1), soft);
    // The layout is x, y pairs with both ends before the middle: (0, 0), (2, 0), (1, 0).
    EXPECT_EQ(boundary.nodeCoordinates(), (Eigen::VectorXd(6) << 0, 0, 2, 0, 1, 0).finished());
}

TEST(PlateBoundary, DofNodesOfACurvedQuadraticLineFollowItsGeometry)
{
    MeshFixture mesh = MeshFixture::quadraticQuads(1, 1);
    // Move the bottom mid-edge node (lattice (1, 0), the fifth node) off the straight line.
    mesh.coordinates[2 * 4 + 1] = -0.2;
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    const PlateBoundary boundary(space, mesh.proxy(), bottom(1), soft);
    ASSERT_EQ(boundary.curveGrid()->lines()[0].type(), mrbase::grid::Segment3);
    // The middle node lies on the curved edge at y = -0.2, not on the chord at y = 0. The coupling
    // check after it needs the plate's own mid-edge node at the same place.
    EXPECT_EQ(boundary.nodeCoordinates(), (Eigen::VectorXd(6) << 0, 0, 1, 0, 0.5, -0.2).finished());
    expectCouplingMatchesNodes(space, boundary);
}

TEST(PlateBoundary, SupportConditionsAreChecked)
{
    const MeshFixture mesh = MeshFixture::quads(1, 1);
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    struct Case {
        SupportCondition condition;
        const char* error;
    };
    // All nine combinations of the values 0 to 2 are listed. A non-zero rotation mode is refused
    // with support kind 0, and kind 2 refuses mode 1 but takes mode 2.
    const std::vector<Case> cases{
        {{2, 1}, "Cannot fix rotation on a soft support"}, {{0, 1}, "Cannot constrain rotation on this edge"},
        {{0, 2}, "Cannot constrain rotation on this edge"}, {{0, 0}, "no exception"},
        {{1, 0}, "no exception"}, {{1, 1}, "no exception"}, {{1, 2}, "no exception"}, {{2, 0}, "no exception"},
        {{2, 2}, "no exception"}};
    for (const Case& c : cases)
        EXPECT_EQ(runtimeErrorOf([&] { PlateBoundary(space, mesh.proxy(), bottom(1), c.condition); }), c.error)
            << c.condition.supportKind << ", " << c.condition.rotationMode;
}

TEST(PlateBoundary, NoSidesGiveEmptyMembers)
{
    const MeshFixture mesh = MeshFixture::quads(2, 1);
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    const PlateBoundary boundary(space, mesh.proxy(), {}, soft);
    EXPECT_TRUE(boundary.curveGrid()->lines().empty());
    EXPECT_EQ(boundary.coupling().matrix().rows(), 0);
    // The column count stays that of the plate space even without rows, which is what lets the
    // transposed product at the end turn an empty vector into a full-length zero vector.
    EXPECT_EQ(boundary.coupling().matrix().cols(), space.numDofs());
    EXPECT_EQ(boundary.lineMass().matrix().size(), 0);
    EXPECT_EQ(boundary.nodeCoordinates().size(), 0);
    EXPECT_EQ(boundary.coupling().multiplyTransposed(Eigen::VectorXd()), Eigen::VectorXd::Zero(space.numDofs()));
}
