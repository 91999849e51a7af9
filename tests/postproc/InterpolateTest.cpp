// First-order functions evaluated on their elements and interpolated into the quadratic
// scalar space.

#include "postproc/Interpolate.h"

#include "femlib/FEBasis.h"
#include "SmoothingMeshes.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using vomra2addon::fe::FeFunction;
using vomra2addon::fe::interpolate;
using vomra2addon::fe::LinearScalarFeSpace;
using vomra2addon::fe::ScalarFeSpace;

namespace {

// The position of every dof node of the quadratic scalar space.
std::vector<Eigen::Vector2d> scalarDofNodes(const ScalarFeSpace& space)
{
    // Entries of this vector start uninitialised, so the result is complete only because each dof
    // number occurs in the row of some element. A dof shared by neighbouring elements is written
    // more than once, and the last element visited wins.
    std::vector<Eigen::Vector2d> positions(static_cast<std::size_t>(space.numDofs()));
    Eigen::MatrixXd nodes;
    for (const auto& element : space.elements()) {
        // Two cases are distinguished, and whatever is not a quadrilateral is treated as a
        // triangle. The node matrix is reused between elements, and its column i has to belong to
        // entry i of the element's row.
        if (mrbase::grid::referenceElementTypeOf(element.type) == mrbase::grid::QUAD)
            vomra2::fe::quadDofNodes(element, nodes);
        else
            vomra2::fe::triaDofNodes(element, nodes);
        const auto row = space.row(element);
        for (std::size_t i = 0; i < row.size(); ++i)
            positions[static_cast<std::size_t>(row[i])] = nodes.col(static_cast<Eigen::Index>(i));
    }
    return positions;
}

// The coefficients of the linear space that take f at the vertices.
template <class F>
Eigen::VectorXd vertexValues(const LinearScalarFeSpace& space, F f)
{
    // Both tables are indexed by vertex, so entry v of one belongs to entry v of the other. The
    // dof number must still be looked up, because dofs follow the elements' vertex order and can
    // differ from v.
    const auto dofs = vomra2addon::fe::vertexDofIndices(space);
    const auto positions = vomra2addon::fe::vertexCoordinates(space);
    Eigen::VectorXd values(space.numDofs());
    for (std::size_t v = 0; v < dofs.size(); ++v)
        values(dofs[v][0]) = f(Eigen::Vector2d(positions[v]));
    return values;
}

} // namespace

TEST(LinearFunction, EvaluationIsBilinearOrLinearInTheReferencePoint)
{
    // The triangle shares the edge between nodes 1 and 2 with the 3 x 2 rectangle. Dofs are
    // numbered by first appearance, so the rectangle takes 0 to 3, node 4 takes 4, and values(i)
    // sits at node i.
    MeshFixture mesh;
    mesh.node(0, 0).node(3, 0).node(3, 2).node(0, 2).node(5, 1);
    mesh.element(mrbase::grid::Quad4, {0, 1, 2, 3}).element(mrbase::grid::Tria3, {1, 4, 2});
    const GridFixture grid(mesh);
    const LinearScalarFeSpace space(grid.factory);
    const Eigen::VectorXd values = (Eigen::VectorXd(5) << 1.0, 2.0, 3.0, 4.0, 10.0).finished();
    const FeFunction function(space, values);
    // In the rectangle the weights are 0.375, 0.125, 0.125 and 0.375, which give 2.5. The
    // triangle's weights 1 - x, x - y and y become 0.75, -0.25 and 0.5: the point lies outside the
    // reference triangle, so the value 0.5 is an extrapolation.
    const Eigen::Vector2d local(0.25, 0.5);
    EXPECT_DOUBLE_EQ(function.evaluate(local, grid.element(0)),
                     0.75 * 0.5 * 1.0 + 0.25 * 0.5 * 2.0 + 0.25 * 0.5 * 3.0 + 0.75 * 0.5 * 4.0);
    // The triangle's record is (1, 4, 2) -> dofs (1, 4, 2) with the values 2, 10, 3.
    EXPECT_DOUBLE_EQ(function.evaluate(local, grid.element(1)), 0.75 * 2.0 + (0.25 - 0.5) * 10.0 + 0.5 * 3.0);
    // Coefficients come in the order of the element's record, not sorted by dof.
    EXPECT_EQ(function.elementCoefficients(grid.element(1)), Eigen::Vector3d(2.0, 10.0, 3.0));
}

TEST(Interpolate, UnitSquareTakesVertexEdgeAndCentreMeans)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const LinearScalarFeSpace linear(grid.factory);
    const ScalarFeSpace target(grid.factory);
    const Eigen::VectorXd values = Eigen::Vector4d(1.0, 2.0, 3.0, 4.0);
    const Eigen::VectorXd result = interpolate(FeFunction(linear, values), target);
    ASSERT_EQ(result.size(), 9);
    const auto row = target.row(grid.element(0));
    // Four vertices come first, then the edges 0-1, 1-2, 2-3 and 3-0, then the centre. The last
    // edge gives (4 + 1) / 2 = 2.5 and the centre 10 / 4 = 2.5.
    const std::vector<double> expected{1.0, 2.0, 3.0, 4.0, 1.5, 2.5, 3.5, 2.5, 2.5};
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(result(row[i]), expected[i]) << "node " << i;
}

// A linear field is reproduced at every node of the quadratic space: the vertices, the
// midpoints of the straight edges and the quadrilaterals' centres (the means of their
// vertices on Quad4 elements).
TEST(Interpolate, LinearFieldIsExactAtEveryDofNode)
{
    // The unequal slopes in x and y make swapped coordinates show up as wrong values.
    const auto f = [](const Eigen::Vector2d& p) { return 1.5 - 2.0 * p.x() + 0.75 * p.y(); };
    for (const MeshFixture& mesh : {posttest::triangulatedColumn(), posttest::mixedStrip(), posttest::lShape()}) {
        const GridFixture grid(mesh);
        const LinearScalarFeSpace linear(grid.factory);
        const ScalarFeSpace target(grid.factory);
        const Eigen::VectorXd values = vertexValues(linear, f);
        const Eigen::VectorXd result = interpolate(FeFunction(linear, values), target);
        const auto nodes = scalarDofNodes(target);
        ASSERT_EQ(result.size(), target.numDofs());
        // The index d is a dof number in both vectors, since scalarDofNodes stores positions by
        // dof. The tolerance leaves room for rounding in the means and in the mapped node
        // positions.
        for (std::size_t d = 0; d < nodes.size(); ++d)
            EXPECT_NEAR(result(static_cast<Eigen::Index>(d)), f(nodes[d]), 1e-13) << "dof " << d;
    }
}

TEST(Interpolate, ConstantStaysConstant)
{
    const GridFixture grid(posttest::triangulatedColumn());
    const LinearScalarFeSpace linear(grid.factory);
    const ScalarFeSpace target(grid.factory);
    // The value -7.25 and its halves and quarters are exact doubles, which is why the result can
    // be compared without a tolerance.
    const Eigen::VectorXd values = Eigen::VectorXd::Constant(linear.numDofs(), -7.25);
    const Eigen::VectorXd result = interpolate(FeFunction(linear, values), target);
    EXPECT_EQ(result, Eigen::VectorXd::Constant(target.numDofs(), -7.25));
}
