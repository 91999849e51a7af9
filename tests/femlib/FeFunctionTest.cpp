/*
 * Evaluates finite element functions on small grids and compares the values with known
 * coefficients or polynomials. A test builds a grid from a mesh fixture, puts a plate space (three
 * dofs per node) or a scalar space (one dof per node) on it, fills a coefficient vector and calls
 * evaluate with reference coordinates of an element. The boundary test goes one step further: it
 * carries plate coefficients onto a curve space and evaluates along its lines. Two adapter structs
 * stand in for the spaces where a test has to overwrite row entries. Grid, space and vector are
 * declared before the function built from them, so they outlive it.
 */
#include "ErrorText.h"
#include "PlateDofNodes.h"
#include "femlib/Boundary.h"
#include "femlib/FeFunction.h"
#include "femlib/LineEvaluation.h"
#include "vomra2/grid/ScalarFeSpace.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using vomra2addon::fe::FeFunction;
using vomra2addon::fe::ScalarFeSpace;
using vomra2mr::karvel::plate::PlateSpace;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::runtimeErrorOf;

namespace {

// Two quadrilaterals and a triangle, the second quadrilateral skewed.
MeshFixture mixedMesh()
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(2.2, 0.1).node(0, 1).node(1.1, 1.2).node(2, 1).node(3, 0.5);
    // Vertices are listed counter-clockwise, which keeps the Jacobian determinant positive.
    // Neighbours share node numbers, such as 1 and 4 for the two quadrilaterals and 2 and 5 for
    // the second one and the triangle, so dofs on common edges are shared as well.
    mesh.element(mrbase::grid::Quad4, {0, 1, 4, 3})
        .element(mrbase::grid::Quad4, {1, 2, 5, 4})
        .element(mrbase::grid::Tria3, {2, 6, 5});
    return mesh;
}

// The fixed seed makes the vector the same in each run, so a failure can be repeated. Random
// entries differ from node to node, so a mixed-up dof order shows up as a wrong value.
Eigen::VectorXd randomVector(Eigen::Index n)
{
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Eigen::VectorXd v(n);
    for (Eigen::Index i = 0; i < n; ++i)
        v(i) = value(generator);
    return v;
}

// Returns one reference node per column, in the order of the element's dof row: 9 columns for a
// quadrilateral, 6 for a triangle. An element type that is not a quadrilateral gets the triangle
// nodes without a further check.
Eigen::MatrixXd referenceNodes(const vomra2addon::fe::Element& element)
{
    if (mrbase::grid::referenceElementTypeOf(element.type) == mrbase::grid::QUAD)
        return vomra2::fe::referenceNodesQuad9();
    return vomra2::fe::referenceNodesTria6();
}

// The plate space with some row entries replaced by -1 (a dof outside the numbering).
struct SpaceWithHoles {
    using Handler = vomra2addon::fe::DofHandler;
    using Factory = vomra2addon::fe::GridViewFactory;

    // Copies the rows into a handler of its own, so a test can overwrite entries while the
    // original space stays as it was.
    explicit SpaceWithHoles(const PlateSpace& space) : plate(&space), rows(space.factory())
    {
        for (const auto& element : space.elements()) {
            auto row = rows.row(element);
            const auto original = space.row(element);
            std::copy(original.begin(), original.end(), row.begin());
        }
    }

    // Still the count of the full space, since holes do not renumber anything. A coefficient
    // vector of the original length therefore keeps fitting.
    std::int32_t numDofs() const { return plate->numDofs(); }
    const Factory& factory() const { return plate->factory(); }
    Handler::ConstRow row(const vomra2addon::fe::Element& element) const { return rows.row(element); }

    // Not owned: the wrapped space must outlive this object, because numDofs and factory are
    // forwarded to it.
    const PlateSpace* plate;
    // Public and writable so that a test can punch holes. The change has to come before the
    // evaluation that should see it.
    Handler rows;
};

// The scalar space with one row entry replaceable by -1.
struct ScalarSpaceWithHoles {
    using Handler = vomra2addon::fe::ScalarDofHandler;
    using Factory = vomra2addon::fe::GridViewFactory;

    // Same copying scheme as in SpaceWithHoles, but with one row entry per node instead of three.
    explicit ScalarSpaceWithHoles(const ScalarFeSpace& space) : scalar(&space), rows(space.factory())
    {
        for (const auto& element : space.elements()) {
            const auto original = space.row(element);
            std::copy(original.begin(), original.end(), rows.row(element).begin());
        }
    }

    std::int32_t numDofs() const { return scalar->numDofs(); }
    const Factory& factory() const { return scalar->factory(); }
    Handler::ConstRow row(const vomra2addon::fe::Element& element) const { return rows.row(element); }

    const ScalarFeSpace* scalar;
    Handler rows;
};

} // namespace

TEST(FeFunction, CoefficientCountMustMatchTheSpace)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const PlateSpace space(grid.factory);
    // One quadrilateral has 4 vertices, 4 edge nodes and a centre, so 9 nodes with 3 dofs make 27
    // coefficients. The vector is one short of that.
    const Eigen::VectorXd shorter = Eigen::VectorXd::Zero(26);
    EXPECT_EQ(runtimeErrorOf([&] { FeFunction(space, shorter); }),
              "Coefficient vector has not the correct size:26 != 27");
}

TEST(FeFunction, ReproducesTheCoefficientsAtTheDofNodes)
{
    const GridFixture grid(mixedMesh());
    const PlateSpace space(grid.factory);
    const Eigen::VectorXd u = randomVector(space.numDofs());
    const FeFunction f(space, u);
    for (const auto& element : space.elements()) {
        const Eigen::MatrixXd nodes = referenceNodes(element);
        const auto row = space.row(element);
        for (Eigen::Index k = 0; k < nodes.cols(); ++k) {
            // Dofs are interleaved by node: node k owns row entries 3k, 3k + 1 and 3k + 2. For k =
            // 2 these are entries 6, 7 and 8.
            const Eigen::Vector3d expected(u(row[3 * k]), u(row[3 * k + 1]), u(row[3 * k + 2]));
            // At a node its own basis function is 1 and the others are 0, so the three
            // coefficients come back up to rounding.
            EXPECT_LT((f.evaluate(nodes.col(k), element) - expected).norm(), 1e-14)
                << "element " << element.index << " node " << k;
        }
    }
}

TEST(FeFunction, ReproducesQuadraticFieldsAnywhere)
{
    const GridFixture grid(mixedMesh());
    const PlateSpace space(grid.factory);
    // w = x^2 - 2 x y, alpha = y^2, beta = 1 are in the quadratic space of every element.
    const auto field = [](const Eigen::Vector2d& p) {
        // The bilinear map makes x and y linear in each reference coordinate, so products such as
        // x y stay at most quadratic in each one. The nine-node basis spans exactly these
        // functions, hence the tolerance covers rounding only, also on the skewed quadrilateral.
        return Eigen::Vector3d(p.x() * p.x() - 2 * p.x() * p.y(), p.y() * p.y(), 1.0);
    };
    const Eigen::VectorXd u = platetest::interpolate(space, field);
    const FeFunction f(space, u);
    for (const auto& element : space.elements()) {
        // The second coordinate must not exceed the first: the reference triangle has the vertices
        // (0, 0), (1, 0) and (1, 1), and the same point serves both shapes.
        const Eigen::Vector2d local(0.3, 0.2);
        const Eigen::Vector2d point = vomra2::grid::geometryGlobal(element.geometry, local);
        EXPECT_LT((f.evaluate(local, element) - field(point)).norm(), 1e-13) << "element " << element.index;
    }
}

TEST(FeFunction, DofsOutsideTheNumberingCountAsZero)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const PlateSpace plate(grid.factory);
    SpaceWithHoles space(plate);
    const auto& element = grid.element(0);
    // Row entry 7. The neighbouring entries 6 and 8 stay valid, so only the middle component may
    // vanish.
    space.rows.row(element)[3 * 2 + 1] = -1; // alpha of node 2
    const Eigen::VectorXd u = Eigen::VectorXd::Ones(plate.numDofs());
    const FeFunction f(space, u);
    // Node 2 sits at (1, 1) and node 3 at (0, 1). With all coefficients equal to 1, the hole turns
    // just the alpha value at node 2 into 0 and leaves node 3 alone.
    EXPECT_EQ(f.evaluate(Eigen::Vector2d(1, 1), element), Eigen::Vector3d(1, 0, 1));
    EXPECT_EQ(f.evaluate(Eigen::Vector2d(0, 1), element), Eigen::Vector3d(1, 1, 1));
}

TEST(LineEvaluation, QuadraticLineBasisAtItsNodesAndHalfway)
{
    const vomra2mr::grid::spacecurve::Line line{
        {nullptr, nullptr}, 0, vomra2::grid::LineGeometry(mrbase::grid::Segment2, {0, 0, 1, 0})};
    Eigen::Matrix<double, 9, 1> c;
    // Three components per node, in the node order start, end, middle. The different magnitudes
    // show which node a result came from.
    c << 1, 2, 3, 10, 20, 30, 100, 200, 300;
    EXPECT_EQ(vomra2addon::fe::evaluateOnLine(line, -1.0, c), Eigen::Vector3d(1, 2, 3));
    EXPECT_EQ(vomra2addon::fe::evaluateOnLine(line, 1.0, c), Eigen::Vector3d(10, 20, 30));
    EXPECT_EQ(vomra2addon::fe::evaluateOnLine(line, 0.0, c), Eigen::Vector3d(100, 200, 300));
    // The weights are the quadratic basis at s = 0.5: s(s - 1)/2 = -0.125 for the start, s(s +
    // 1)/2 = 0.375 for the end and 1 - s^2 = 0.75 for the middle. The first component is -0.125 +
    // 3.75 + 75 = 78.625.
    const Eigen::Vector3d half = -0.125 * c.segment<3>(0) + 0.375 * c.segment<3>(3) + 0.75 * c.segment<3>(6);
    EXPECT_LT((vomra2addon::fe::evaluateOnLine(line, 0.5, c) - half).norm(), 1e-12);
}

TEST(LineEvaluation, PlateFieldCarriedOntoTheBoundaryLines)
{
    const MeshFixture mesh = MeshFixture::quads(3, 2);
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    // The top row, whose lines run from right to left.
    const vomra2mr::karvel::plate::Boundary<PlateSpace> boundary(space, mesh.proxy(), {{2, 3}, {2, 4}, {2, 5}},
                                                                 {2, 2});
    // On a straight line x and y are linear in s, so all three components are at most quadratic
    // there and the line basis reproduces them. They also depend on x, so a line read in the wrong
    // direction would give wrong values.
    const auto field = [](const Eigen::Vector2d& p) {
        return Eigen::Vector3d(p.x() * p.x() + p.y(), 2.0 * p.x() - 1.0, p.x() * p.y());
    };
    const Eigen::VectorXd u = platetest::interpolate(space, field);
    // The coupling turns plate coefficients into curve coefficients. From here on the plate vector
    // is no longer used for evaluation.
    const Eigen::VectorXd onCurve = boundary.coupling().multiply(u);
    const auto& curveSpace = boundary.curveSpace();
    const FeFunction f(curveSpace, onCurve);
    for (const auto& line : curveSpace.elements()) {
        const auto c = vomra2addon::fe::lineCoefficients(line, curveSpace, f.coefficients());
        for (double s : {-1.0, -0.4, 0.0, 0.7, 1.0}) {
            // Maps s through the line's own geometry, so the expected value follows the direction
            // in which the line runs.
            const Eigen::Vector2d point = vomra2::grid::mapLinePoints<1>(
                line.type(), line.geometry.coordinates(), Eigen::Matrix<double, 1, 1>(s));
            EXPECT_LT((vomra2addon::fe::evaluateOnLine(line, s, c) - field(point)).norm(), 1e-13)
                << "line " << line.index << " s " << s;
        }
    }
    // The plate vector has the wrong length for the curve space: 3 by 2 quadrilaterals have 7 * 5
    // = 35 nodes and 105 dofs, while three quadratic lines in a row have 7 nodes and 21 dofs.
    EXPECT_EQ(runtimeErrorOf([&] {
                  vomra2addon::fe::lineCoefficients(curveSpace.elements()[0], curveSpace, u);
              }),
              "Coefficient vector has not the correct size:" + std::to_string(u.size()) + " != 21");
}

TEST(ScalarFeFunction, ReproducesTheCoefficientsAtTheDofNodes)
{
    const GridFixture grid(mixedMesh());
    const ScalarFeSpace space(grid.factory);
    // One coefficient per node here, so row entry k belongs directly to node k, without the factor
    // 3 of the plate space.
    const Eigen::VectorXd u = randomVector(space.numDofs());
    const FeFunction f(space, u);
    for (const auto& element : space.elements()) {
        const Eigen::MatrixXd nodes = referenceNodes(element);
        const auto row = space.row(element);
        for (Eigen::Index k = 0; k < nodes.cols(); ++k)
            EXPECT_NEAR(f.evaluate(nodes.col(k), element), u(row[static_cast<std::size_t>(k)]), 1e-14)
                << "element " << element.index << " node " << k;
    }
}

TEST(ScalarFeFunction, CentreAndFarVertexOfAQuadrilateral)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const ScalarFeSpace space(grid.factory);
    Eigen::VectorXd u(9);
    // Distinct values, so picking a wrong node cannot give the right number by chance.
    u << 1, 2, 3, 4, 5, 6, 7, 8, 9;
    const FeFunction f(space, u);
    const auto& element = grid.element(0);
    const auto row = space.row(element);
    // Exact comparison works because the basis values at the centre and at a vertex are exactly 0
    // or 1. Row entry 8 is the centre node, entry 2 the vertex at (1, 1).
    EXPECT_EQ(f.evaluate(Eigen::Vector2d(0.5, 0.5), element), u(row[8]));
    EXPECT_EQ(f.evaluate(Eigen::Vector2d(1, 1), element), u(row[2]));
}

TEST(ScalarFeFunction, ReproducesQuadraticFieldsAnywhere)
{
    const GridFixture grid(mixedMesh());
    const PlateSpace plate(grid.factory);
    const ScalarFeSpace space(grid.factory);
    // Scalar dof n and plate dof 3 n sit on the same node.
    const auto field = [](const Eigen::Vector2d& p) { return p.x() * p.x() - 2 * p.x() * p.y() + p.y(); };
    const Eigen::VectorXd onPlate =
        platetest::interpolate(plate, [&](const Eigen::Vector2d& p) { return Eigen::Vector3d(field(p), 0, 0); });
    // Takes entries 0, 3, 6, ... of the plate vector, its first component at successive nodes.
    // This holds only as long as both spaces number the nodes alike.
    const Eigen::VectorXd u = Eigen::Map<const Eigen::VectorXd, 0, Eigen::InnerStride<3>>(onPlate.data(), space.numDofs());
    const FeFunction f(space, u);
    for (const auto& element : space.elements())
        for (const Eigen::Vector2d& local : {Eigen::Vector2d(0.3, 0.2), Eigen::Vector2d(0.9, 0.1)}) {
            const Eigen::Vector2d point = vomra2::grid::geometryGlobal(element.geometry, local);
            EXPECT_NEAR(f.evaluate(local, element), field(point), 1e-13) << "element " << element.index;
        }
}

TEST(ScalarFeFunction, DofsOutsideTheNumberingCountAsZero)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const ScalarFeSpace scalar(grid.factory);
    ScalarSpaceWithHoles space(scalar);
    const auto& element = grid.element(0);
    space.rows.row(element)[2] = -1;
    const Eigen::VectorXd u = Eigen::VectorXd::Ones(scalar.numDofs());
    const FeFunction f(space, u);
    EXPECT_EQ(f.evaluate(Eigen::Vector2d(1, 1), element), 0.0);
    EXPECT_EQ(f.evaluate(Eigen::Vector2d(0, 1), element), 1.0);
    // The element vector keeps its full length, with a 0 in the place of the hole: nine entries,
    // eight of them 1, so the sum is 8.
    const Eigen::VectorXd coefficients = f.elementCoefficients(element);
    EXPECT_EQ(coefficients.size(), 9);
    EXPECT_EQ(coefficients.sum(), 8.0);
}

TEST(ScalarFeFunction, EvaluationNeedsATriangleOrAQuadrilateral)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const ScalarFeSpace space(grid.factory);
    const Eigen::VectorXd u = Eigen::VectorXd::Ones(space.numDofs());
    const FeFunction f(space, u);
    // A copy, so changing the type leaves the grid's own element as it was.
    auto segment = grid.element(0);
    segment.type = mrbase::grid::Segment2;
    try {
        f.evaluate(Eigen::Vector2d(0.5, 0.5), segment);
        // Reached only if evaluate returns. Without it the test would pass when nothing is thrown.
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "helper::ApplyUniversal: Reference element not contained in list!");
    }
}
