/*
 * Checks the maps from reference to physical coordinates, their Jacobians, element centres,
 * physical gradients and line tangents. Elements are given as a type and a flat coordinate array,
 * without a grid. Expected values come from shapes with a known map, from difference quotients, or
 * from comparing the block functions for several quadrature points with the one-point functions.
 * The gradient tests feed the Jacobian blocks and a table of reference gradients, both taken at
 * the same quadrature points, into the physical gradient function. The last test covers element
 * types that end the program.
 */
#include "femlib/GeometryMaps.h"

#include "femlib/PhysicalGradients.h"
#include "femlib/QuadratureData.h"
#include "femlib/QuadrilateralShapes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vomra2::grid;
using mrbase::grid::ElementType;
using vomra2::quad::QuadratureData;

namespace {

// Node coordinates x0, y0, x1, y1, ... of an element.
using Coordinates = std::vector<double>;

// Counter-clockwise from the origin, which is also the reference square itself. Its map is
// therefore the identity.
const Coordinates unitSquare = {0, 0, 1, 0, 1, 1, 0, 1};

Coordinates scaled(const Coordinates& c, double h)
{
    Coordinates s = c;
    for (double& v : s)
        v *= h;
    return s;
}

// The vertices followed by the edge midpoints (and the centre for Quad9) of a Quad4.
Coordinates withMidpoints(const Coordinates& quad4, bool centre)
{
    Coordinates c = quad4;
    for (int e = 0; e < 4; ++e) {
        // Offsets of the x coordinates of the edge's two vertices. The modulo closes the loop: for
        // e = 3 they are 6 and 0, so the last midpoint lies between vertices 3 and 0, at (0, 0.5)
        // for the unit square.
        const int a = 2 * e;
        const int b = 2 * ((e + 1) % 4);
        c.push_back(0.5 * (quad4[a] + quad4[b]));
        c.push_back(0.5 * (quad4[a + 1] + quad4[b + 1]));
    }
    // The mean of the four vertices is where the bilinear map puts (0.5, 0.5), so the ninth node
    // adds no curvature.
    if (centre) {
        c.push_back(0.25 * (quad4[0] + quad4[2] + quad4[4] + quad4[6]));
        c.push_back(0.25 * (quad4[1] + quad4[3] + quad4[5] + quad4[7]));
    }
    return c;
}

// Basis gradients at the nine quadrature points. An entry has two rows, one per reference
// coordinate, and nine columns, one per node, which is why the derivatives are transposed. Users
// must build their Jacobians at the points of the same rule, since entries are matched by index.
vomra2::fe::GradientTable<9, 9> quad9ReferenceGradients()
{
    const auto& rule = *QuadratureData<3, 9>::instance();
    vomra2::fe::GradientTable<9, 9> table;
    for (std::size_t q = 0; q < 9; ++q) {
        const int i = static_cast<int>(q);
        table[q] = shape::Quad9::derivatives(rule.points(0, i), rule.points(1, i)).transpose();
    }
    return table;
}

// Some points, such as (0.1, 0.7), lie outside the reference triangle. The triangle tests may use
// them all the same, because the maps are polynomials and hold beyond the element.
const std::vector<Eigen::Vector2d> samplePoints = {{0.5, 0.5}, {0.1, 0.7}, {0.9, 0.2}, {0.3, 0.05}, {1.0, 1.0}};

// Passes if either the relative or the absolute error is small enough. The absolute test is the
// wider one for matrices of norm below 1, the relative one for larger matrices.
void expectNear(const Jacobian& got, const Jacobian& expected, double tolerance, const char* what)
{
    EXPECT_TRUE(got.isApprox(expected, tolerance) || (got - expected).norm() < tolerance)
        << what << ": expected " << expected << ", got " << got;
}

} // namespace

TEST(GeometryMaps, UnitSquareIsTheIdentity)
{
    for (const Eigen::Vector2d& p : samplePoints) {
        EXPECT_TRUE(geometryGlobal(mrbase::grid::Quad4, unitSquare.data(), p).isApprox(p));
        EXPECT_EQ(geometryJacobian(mrbase::grid::Quad4, unitSquare.data(), p), Jacobian::Identity());
        EXPECT_EQ(geometryJacobianDeterminant(mrbase::grid::Quad4, unitSquare.data(), p), 1.0);
    }
}

TEST(GeometryMaps, TriangleMaps)
{
    const Coordinates reference = {0, 0, 1, 0, 1, 1};
    const Coordinates upperLeft = {0, 0, 1, 0, 0, 1};
    for (const Eigen::Vector2d& p : samplePoints)
        EXPECT_TRUE(geometryGlobal(mrbase::grid::Tria3, reference.data(), p).isApprox(p));
    Jacobian expected;
    // With the vertices (0, 0), (1, 0) and (0, 1), the point (s, t) goes to (s - t, t). The
    // columns are the edge vectors P1 - P0 = (1, 0) and P2 - P1 = (-1, 1), and the determinant is
    // 1.
    expected << 1, -1, 0, 1;
    EXPECT_EQ(geometryJacobian(mrbase::grid::Tria3, upperLeft.data(), {0.3, 0.1}), expected);
    EXPECT_EQ(geometryJacobianDeterminant(mrbase::grid::Tria3, upperLeft.data(), {0.3, 0.1}), 1.0);
    EXPECT_TRUE(elementCenter(mrbase::grid::Tria3, upperLeft.data()).isApprox(Eigen::Vector2d(1.0 / 3, 1.0 / 3)));
}

TEST(GeometryMaps, SquareOfSideHHasDeterminantHSquared)
{
    for (double h : {0.25, 2.0, 7.5}) {
        const Coordinates square = scaled(unitSquare, h);
        for (const Eigen::Vector2d& p : samplePoints)
            EXPECT_DOUBLE_EQ(geometryJacobianDeterminant(mrbase::grid::Quad4, square.data(), p), h * h);
    }
}

TEST(GeometryMaps, ClockwiseQuadrilateralHasNegativeDeterminant)
{
    // The unit square with vertices 1 and 3 swapped, which maps (s, t) to (t, s) with determinant
    // -1. The sign is kept and not replaced by its absolute value.
    const Coordinates clockwise = {0, 0, 0, 1, 1, 1, 1, 0};
    for (const Eigen::Vector2d& p : samplePoints)
        EXPECT_LT(geometryJacobianDeterminant(mrbase::grid::Quad4, clockwise.data(), p), 0.0);
}

TEST(GeometryMaps, QuadraticQuadrilateralsWithMidpointNodesMapLikeTheirQuad4)
{
    // The sides are (3, 1) and (1, 2), so the Jacobian is constant with determinant 3 * 2 - 1 * 1
    // = 5. Nodes at the exact midpoints leave the quadratic terms no contribution.
    const Coordinates parallelogram = {1, 1, 4, 2, 5, 4, 2, 3};
    const auto& rule = *QuadratureData<3, 9>::instance();
    const PointBlock<9> linear = mapReferencePoints9(mrbase::grid::Quad4, parallelogram.data(), rule.points);
    const JacobianBlock<9> linearJ = geometryJacobians9(mrbase::grid::Quad4, parallelogram.data(), rule.points);
    struct Case
    {
        ElementType type;
        Coordinates coordinates;
    };
    const Case cases[] = {{mrbase::grid::Quad8, withMidpoints(parallelogram, false)},
                          {mrbase::grid::Quad9, withMidpoints(parallelogram, true)}};
    for (const Case& c : cases) {
        EXPECT_TRUE(mapReferencePoints9(c.type, c.coordinates.data(), rule.points).isApprox(linear, 1e-14)) << c.type;
        const JacobianBlock<9> jacobians = geometryJacobians9(c.type, c.coordinates.data(), rule.points);
        for (std::size_t q = 0; q < 9; ++q)
            expectNear(jacobians[q], linearJ[q], 1e-13, "Jacobian");
    }
}

TEST(GeometryMaps, JacobiansAreTheDerivativesOfTheMap)
{
    // Curved elements with perturbed higher-order nodes.
    struct Case
    {
        ElementType type;
        Coordinates coordinates;
    };
    const Case cases[] = {
        {mrbase::grid::Tria3, {0, 0, 2, 0.3, 1.6, 1.9}},
        {mrbase::grid::Tria6, {0, 0, 2, 0, 2, 2, 1.1, -0.2, 2.1, 1.0, 0.9, 1.1}},
        {mrbase::grid::Tria10, {0, 0, 3, 0, 3, 3, 1, 0.1, 2, -0.1, 3.1, 1, 2.9, 2, 2, 2.1, 1, 0.9, 2, 1.1}},
        {mrbase::grid::Quad4, {0, 0, 2, 0.2, 2.5, 1.8, -0.3, 1.5}},
        {mrbase::grid::Quad8, {0, 0, 2, 0, 2, 2, 0, 2, 1, 0.2, 2.1, 1, 1, 1.9, -0.1, 1}},
        {mrbase::grid::Quad9, {0, 0, 2, 0, 2, 2, 0, 2, 1, 0.2, 2.1, 1, 1, 1.9, -0.1, 1, 1.05, 0.95}},
        {mrbase::grid::Quad16, {0,   0,   3,   0,   3,   3,   0,   3,   1,   0.1, 2,   -0.1, 3.1, 1,   2.9, 2,
                                2,   3.1, 1,   2.9, -0.1, 2,  0.1, 1,   1,   1,   2,   1.1,  2,   2,   1.1, 2}},
    };
    // The error of the central difference falls with h^2, while rounding grows like 1/h, to
    // roughly 1e-10 here. Both stay well below the tolerance of 1e-7.
    const double h = 1e-6;
    for (const Case& c : cases) {
        // The functions get a bare pointer and cannot check its length. ASSERT ends the test
        // before a table entry that is too short would be read past its end.
        ASSERT_EQ(c.coordinates.size(), 2 * mrbase::grid::numberOfNodesOf(c.type)) << c.type;
        for (const Eigen::Vector2d& p : samplePoints) {
            Jacobian difference;
            for (int d = 0; d < 2; ++d) {
                const Eigen::Vector2d step = Eigen::Vector2d::Unit(d) * h;
                // Column d holds the derivative with respect to reference coordinate d. At the
                // sample point (1, 1) a step leaves the element, which does no harm to a
                // polynomial.
                difference.col(d) = (geometryGlobal(c.type, c.coordinates.data(), p + step) -
                                     geometryGlobal(c.type, c.coordinates.data(), p - step)) /
                                    (2 * h);
            }
            expectNear(geometryJacobian(c.type, c.coordinates.data(), p), difference, 1e-7, "Jacobian");
        }
    }
}

TEST(GeometryMaps, PointAndJacobianBlocksRepeatTheOnePointForms)
{
    const Coordinates tria6 = {0, 0, 2, 0, 2, 2, 1.1, -0.2, 2.1, 1.0, 0.9, 1.1};
    const auto& rule = *QuadratureData<2, 6>::instance();
    const PointBlock<6> mapped = mapReferencePoints6(mrbase::grid::Tria6, tria6.data(), rule.points);
    const JacobianBlock<6> jacobians = geometryJacobians6(mrbase::grid::Tria6, tria6.data(), rule.points);
    for (int j = 0; j < 6; ++j) {
        // Compared without a tolerance: the block form has to give the same bits as the one-point
        // form.
        EXPECT_EQ(mapped.col(j), geometryGlobal(mrbase::grid::Tria6, tria6.data(), rule.points.col(j)));
        EXPECT_EQ(jacobians[static_cast<std::size_t>(j)],
                  geometryJacobian(mrbase::grid::Tria6, tria6.data(), rule.points.col(j)));
    }
}

TEST(GeometryMaps, CentreOfEachShape)
{
    const Coordinates quad4 = {1, 1, 4, 2, 5, 4, 2, 3};
    const Coordinates quad9 = {0, 0, 2, 0, 2, 2, 0, 2, 1, 0.2, 2.1, 1, 1, 1.9, -0.1, 1, 1.05, 0.95};
    const Coordinates tria10 = {0, 0, 3, 0, 3, 3, 1, 0.1, 2, -0.1, 3.1, 1, 2.9, 2, 2, 2.1, 1, 0.9, 2, 1.1};
    // Quad4 takes the mean of its vertices: (1 + 4 + 5 + 2)/4 = 3 and (1 + 2 + 4 + 3)/4 = 2.5.
    EXPECT_TRUE(elementCenter(mrbase::grid::Quad4, quad4.data()).isApprox(Eigen::Vector2d(3, 2.5)));
    // On Quad9 only the centre node's basis function is nonzero at the centre, so the displaced
    // ninth node is returned exactly. The interior tenth node of Tria10 plays the same part, but
    // the centroid has thirds as coordinates and needs a tolerance.
    EXPECT_EQ(elementCenter(mrbase::grid::Quad9, quad9.data()), Eigen::Vector2d(1.05, 0.95));
    EXPECT_TRUE(elementCenter(mrbase::grid::Tria10, tria10.data()).isApprox(Eigen::Vector2d(2, 1.1), 1e-14));
}

TEST(PhysicalGradients, IdentityKeepsReferenceGradientsAndSideHDividesThem)
{
    const auto& rule = *QuadratureData<3, 9>::instance();
    const vomra2::fe::GradientTable<9, 9> reference = quad9ReferenceGradients();
    struct Case
    {
        ElementType type;
        Coordinates coordinates;
        double h;
    };
    // Both types describe the same square, so the gradients must not depend on how many nodes the
    // geometry has. With the Jacobian h times the identity, its inverse divides by h: for h = 0.2
    // the gradients grow by a factor of 5.
    const Case cases[] = {{mrbase::grid::Quad4, unitSquare, 1.0},
                          {mrbase::grid::Quad9, withMidpoints(unitSquare, true), 1.0},
                          {mrbase::grid::Quad4, scaled(unitSquare, 0.2), 0.2},
                          {mrbase::grid::Quad9, scaled(withMidpoints(unitSquare, true), 3.0), 3.0}};
    for (const Case& c : cases) {
        const auto physical = vomra2::fe::physicalGradientsQuad9(
            geometryJacobians9(c.type, c.coordinates.data(), rule.points), reference);
        for (std::size_t q = 0; q < 9; ++q)
            EXPECT_TRUE(physical[q].isApprox(reference[q] / c.h, 1e-14)) << c.type << " h " << c.h << " point " << q;
    }
}

TEST(PhysicalGradients, ChainRuleOnADistortedElement)
{
    // The physical gradient of the map's own x and y coordinates is (1, 0) and (0, 1).
    const Coordinates quad9 = {0, 0, 2, 0, 2, 2, 0, 2, 1, 0.2, 2.1, 1, 1, 1.9, -0.1, 1, 1.05, 0.95};
    const auto& rule = *QuadratureData<3, 9>::instance();
    const auto physical = vomra2::fe::physicalGradientsQuad9(
        geometryJacobians9(mrbase::grid::Quad9, quad9.data(), rule.points), quad9ReferenceGradients());
    // Eigen stores matrices by column, so the flat x, y pairs become one node per column without
    // copying. The vector has to stay alive while the view is used.
    const Eigen::Map<const Eigen::Matrix<double, 2, 9>> nodes(quad9.data());
    // The map is the sum of node i times basis function i. Its derivative with respect to x and y
    // is the product formed here, which must be the identity even where the Jacobian varies from
    // point to point.
    for (std::size_t q = 0; q < 9; ++q)
        EXPECT_TRUE((nodes * physical[q].transpose()).isApprox(Eigen::Matrix2d::Identity(), 1e-13)) << "point " << q;
}

TEST(LineTangents, StraightLinesHaveHalfTheirLength)
{
    const auto& points = QuadratureData<1, 4>::instance()->points;
    const Coordinates segment2 = {1, 2, 4, 6};
    const Coordinates segment3 = {1, 2, 4, 6, 2.5, 4};
    // The inner nodes sit at one third and two thirds of the way. With uneven spacing the tangent
    // would change along the line, even though the line is straight.
    const Coordinates segment4 = {1, 2, 4, 6, 2, 2 + 4.0 / 3, 3, 2 + 8.0 / 3};
    // The parameter runs from -1 to 1, an interval of length 2, so the tangent is half of the
    // end-to-end vector (3, 4). Its norm 2.5 is half the length 5.
    const Eigen::Vector2d half(1.5, 2);
    for (const auto& [type, coordinates] : {std::pair{mrbase::grid::Segment2, segment2},
                                            std::pair{mrbase::grid::Segment3, segment3},
                                            std::pair{mrbase::grid::Segment4, segment4}}) {
        const Eigen::Matrix<double, 2, 4> tangents = lineTangentsAtGauss4(type, coordinates.data(), points);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(tangents.col(i).isApprox(half, 1e-14)) << type << " point " << i;
            EXPECT_NEAR(tangents.col(i).norm(), 2.5, 1e-14);
        }
    }
}

TEST(GeometryMapsDeathTest, TypesOutsideTheListEndTheProgram)
{
    // Room for 20 nodes, more than the types used below have, so a failure cannot come from a
    // short array.
    const Coordinates c(40, 0.0);
    // EXPECT_DEATH treats this text as a regular expression, so stars and parentheses are escaped.
    // The statement runs in a child process, and the test program itself goes on.
    const char* message = "\\*\\*\\*\\*\\* Internal Program Error - assertion \\(false\\) failed in call:\n"
                          "vomra2/grid/element_typelist\\(120\\): ApplyToHelper_ reached end of typelist";
    EXPECT_DEATH(geometryGlobal(mrbase::grid::Tetra4, c.data(), {0, 0}), message);
    EXPECT_DEATH(geometryJacobian(mrbase::grid::Point, c.data(), {0, 0}), message);
    EXPECT_DEATH(elementCenter(mrbase::grid::Segment3, c.data()), message);
    const auto& gauss4 = QuadratureData<1, 4>::instance()->points;
    // Tria3 is valid for the surface functions but not here: the line function accepts a different
    // set of types.
    EXPECT_DEATH(lineTangentsAtGauss4(mrbase::grid::Tria3, c.data(), gauss4), message);
}
