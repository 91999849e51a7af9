/*
 * Checks the values and derivatives of ten element types against rules that a nodal basis must
 * keep. The typed tests run once for each type in AllTypes: they take the node positions from
 * Nodes and sample points from randomPoints, and hold the functions to their sums, to numerical
 * differences and to the form that takes several points at once. The plain tests compare single
 * points with values worked out by hand, which catches an error that the general rules would let
 * through.
 */
#include "femlib/ShapeFunctions.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace shape = vomra2::grid::shape;
using vomra2::grid::shapeDerivatives;
using vomra2::grid::shapeValues;

namespace {

constexpr double third = 1.0 / 3.0;
constexpr double twoThirds = 2.0 / 3.0;

// Reference node positions of every type, written out from the node pictures.
template <class Shape>
struct Nodes;

// The three corners put the right angle at (1, 0), so the reference triangle is 0 <= y <= x <= 1
// and its functions are 1 - x, x - y and y.
template <>
struct Nodes<shape::Tria3>
{
    static std::vector<Eigen::Vector2d> positions() { return {{0, 0}, {1, 0}, {1, 1}}; }
};

template <>
struct Nodes<shape::Tria6>
{
    static std::vector<Eigen::Vector2d> positions()
    {
        // Corners come first, then the midpoints of sides 0-1, 1-2 and 2-0. The order matters,
        // because function k is compared with node k.
        return {{0, 0}, {1, 0}, {1, 1}, {0.5, 0}, {1, 0.5}, {0.5, 0.5}};
    }
};

template <>
struct Nodes<shape::Tria10>
{
    static std::vector<Eigen::Vector2d> positions()
    {
        // Each side has two nodes that follow the walk around the triangle, so side 2-0 runs back
        // from (2/3, 2/3) to (1/3, 1/3). The last node is the centroid: x = (0 + 1 + 1) / 3, y =
        // (0 + 0 + 1) / 3.
        return {{0, 0},          {1, 0},          {1, 1},
                {third, 0},      {twoThirds, 0},  {1, third},
                {1, twoThirds},  {twoThirds, twoThirds}, {third, third},
                {twoThirds, third}};
    }
};

template <>
struct Nodes<shape::Quad4>
{
    static std::vector<Eigen::Vector2d> positions() { return {{0, 0}, {1, 0}, {1, 1}, {0, 1}}; }
};

template <>
struct Nodes<shape::Quad8>
{
    static std::vector<Eigen::Vector2d> positions()
    {
        return {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}};
    }
};

template <>
struct Nodes<shape::Quad9>
{
    static std::vector<Eigen::Vector2d> positions()
    {
        return {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}, {0.5, 0.5}};
    }
};

template <>
struct Nodes<shape::Quad16>
{
    static std::vector<Eigen::Vector2d> positions()
    {
        // The side nodes keep walking counterclockwise, so the top side runs from right to left
        // and the left side downwards. The four inner nodes go round in the same sense as the
        // corners.
        return {{0, 0},         {1, 0},         {1, 1},         {0, 1},
                {third, 0},     {twoThirds, 0}, {1, third},     {1, twoThirds},
                {twoThirds, 1}, {third, 1},     {0, twoThirds}, {0, third},
                {third, third}, {twoThirds, third}, {twoThirds, twoThirds}, {third, twoThirds}};
    }
};

template <>
struct Nodes<shape::Segment2>
{
    // Segments span -1 to 1, while the triangles and quadrilaterals lie within 0 to 1.
    static std::vector<Eigen::Matrix<double, 1, 1>> positions() { return {point(-1), point(1)}; }
    static Eigen::Matrix<double, 1, 1> point(double s) { return Eigen::Matrix<double, 1, 1>(s); }
};

template <>
struct Nodes<shape::Segment3>
{
    static std::vector<Eigen::Matrix<double, 1, 1>> positions()
    {
        return {Nodes<shape::Segment2>::point(-1), Nodes<shape::Segment2>::point(1),
                Nodes<shape::Segment2>::point(0)};
    }
};

template <>
struct Nodes<shape::Segment4>
{
    static std::vector<Eigen::Matrix<double, 1, 1>> positions()
    {
        // Both ends come before the inner nodes, so the positions do not ascend with the index.
        return {Nodes<shape::Segment2>::point(-1), Nodes<shape::Segment2>::point(1),
                Nodes<shape::Segment2>::point(-third), Nodes<shape::Segment2>::point(third)};
    }
};

template <class Shape>
class ShapeFunctions : public ::testing::Test
{
};

using AllTypes = ::testing::Types<shape::Tria3, shape::Tria6, shape::Tria10, shape::Quad4, shape::Quad8,
                                  shape::Quad9, shape::Quad16, shape::Segment2, shape::Segment3,
                                  shape::Segment4>;
// A new element type needs an entry in this list and a Nodes specialization, or the typed tests do
// not cover it.
TYPED_TEST_SUITE(ShapeFunctions, AllTypes);

// The fixed seed makes a failure repeatable. Coordinates from -0.2 to 1.2 also fall outside the
// reference shape, where the tested identities still hold because the functions are polynomials.
template <class Shape>
std::vector<vomra2::grid::ReferencePoint<Shape>> randomPoints()
{
    std::mt19937 generator(20240601);
    std::uniform_real_distribution<double> coordinate(-0.2, 1.2);
    std::vector<vomra2::grid::ReferencePoint<Shape>> points(20);
    for (auto& p : points)
        for (int c = 0; c < Shape::dimension; ++c)
            p(c) = coordinate(generator);
    return points;
}

} // namespace

TYPED_TEST(ShapeFunctions, EachFunctionIsOneAtItsNodeAndZeroAtTheOthers)
{
    const auto nodes = Nodes<TypeParam>::positions();
    // An assertion rather than an expectation, since the loop below would index past the end of a
    // list that is too short.
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(TypeParam::numNodes));
    for (int j = 0; j < TypeParam::numNodes; ++j) {
        const auto values = shapeValues<TypeParam>(nodes[static_cast<std::size_t>(j)]);
        for (int k = 0; k < TypeParam::numNodes; ++k)
            EXPECT_NEAR(values(k), k == j ? 1.0 : 0.0, 1e-14) << "N" << k << " at node " << j;
    }
}

TYPED_TEST(ShapeFunctions, ValuesSumToOneAndDerivativesToZero)
{
    for (const auto& p : randomPoints<TypeParam>()) {
        EXPECT_NEAR(shapeValues<TypeParam>(p).sum(), 1.0, 1e-13) << p.transpose();
        const auto derivatives = shapeDerivatives<TypeParam>(p);
        for (int c = 0; c < TypeParam::dimension; ++c)
            EXPECT_NEAR(derivatives.col(c).sum(), 0.0, 1e-12) << "direction " << c << " at " << p.transpose();
    }
}

// With h = 1e-6 the truncation error is of order h * h = 1e-12 and the rounding error about 1e-16
// / h = 1e-10, so the tolerance of 1e-7 leaves room for both.
TYPED_TEST(ShapeFunctions, DerivativesMatchCentralDifferences)
{
    const double h = 1e-6;
    for (const auto& p : randomPoints<TypeParam>()) {
        const auto derivatives = shapeDerivatives<TypeParam>(p);
        for (int c = 0; c < TypeParam::dimension; ++c) {
            auto forward = p;
            auto backward = p;
            forward(c) += h;
            backward(c) -= h;
            // The eval() is needed: without it, auto would keep an expression that refers to the
            // temporaries of shapeValues after they are gone.
            const auto difference =
                ((shapeValues<TypeParam>(forward) - shapeValues<TypeParam>(backward)) / (2 * h)).eval();
            for (int k = 0; k < TypeParam::numNodes; ++k)
                EXPECT_NEAR(derivatives(k, c), difference(k), 1e-7) << "N" << k << " direction " << c;
        }
    }
}

TYPED_TEST(ShapeFunctions, PointSetFormsRepeatTheOnePointFormPointByPoint)
{
    const auto points = randomPoints<TypeParam>();
    vomra2::grid::ReferencePoints<TypeParam, 6> block;
    for (int j = 0; j < 6; ++j)
        block.col(j) = points[static_cast<std::size_t>(j)];
    const auto values = shapeValues<TypeParam, 6>(block);
    const auto derivatives = shapeDerivatives<TypeParam, 6>(block);
    constexpr int d = TypeParam::dimension;
    for (int j = 0; j < 6; ++j) {
        const auto& point = points[static_cast<std::size_t>(j)];
        EXPECT_EQ(values.col(j), shapeValues<TypeParam>(point));
        // Each point owns d neighbouring columns. With d = 2, point 3 has columns 6 and 7. The
        // comparison is exact, so both forms must compute to the same bits.
        EXPECT_EQ(derivatives.template middleCols<d>(d * j), shapeDerivatives<TypeParam>(point));
    }
}

TEST(ShapeFunctionValues, AtTheCentroidOfEachShape)
{
    struct Case
    {
        const char* name;
        Eigen::VectorXd got;
        Eigen::VectorXd expected;
    };
    Eigen::VectorXd tria6(6);
    // At the centroid each area coordinate L is 1/3: a corner gives L(2L - 1) = -1/9 and a side
    // node 4/9, and the six add up to 1.
    tria6 << -1, -1, -1, 4, 4, 4;
    Eigen::VectorXd tria10 = Eigen::VectorXd::Zero(10);
    // The centroid is itself node 9 here, so only that function is left; the same goes for node 8
    // of Quad9.
    tria10(9) = 1;
    Eigen::VectorXd quad8(8);
    quad8 << -0.25, -0.25, -0.25, -0.25, 0.5, 0.5, 0.5, 0.5;
    Eigen::VectorXd quad9 = Eigen::VectorXd::Zero(9);
    quad9(8) = 1;
    Eigen::VectorXd quad16(16);
    // Products of the cubic's middle values -1/16 and 9/16: corners 1, side nodes -9 and inner
    // nodes 81, over 256. The sum is 4 - 72 + 324 = 256.
    quad16 << 1, 1, 1, 1, -9, -9, -9, -9, -9, -9, -9, -9, 81, 81, 81, 81;
    const Case cases[] = {
        {"Tria6", shape::Tria6::values(twoThirds, third), tria6 / 9.0},
        {"Tria10", shape::Tria10::values(twoThirds, third), tria10},
        {"Quad8", shape::Quad8::values(0.5, 0.5), quad8},
        {"Quad9", shape::Quad9::values(0.5, 0.5), quad9},
        {"Quad16", shape::Quad16::values(0.5, 0.5), quad16 / 256.0},
        {"Segment3", shape::Segment3::values(0.0), Eigen::Vector3d(0, 0, 1)},
        {"Segment4", shape::Segment4::values(0.0), Eigen::Vector4d(-1, -1, 9, 9) / 16.0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.got.isApprox(c.expected, 1e-14)) << c.name << ": expected " << c.expected.transpose()
                                                       << ", got " << c.got.transpose();
}

TEST(ShapeFunctionValues, TriangleFunctionsExtendOutsideTheReferenceTriangle)
{
    // At (0, 1) the functions 1 - x, x - y and y give 1, -1 and 1, so coordinates outside the
    // triangle are not clamped.
    EXPECT_EQ(shape::Tria3::values(0.0, 1.0), Eigen::Vector3d(1, -1, 1));
}

TEST(ShapeFunctionDerivatives, Tria3IsConstantAndTria6HasItsZeroColumns)
{
    // Corner 2's function depends on y alone and corner 0's on x alone, so one derivative of each
    // is exactly zero, whatever the point.
    for (const auto& p : randomPoints<shape::Tria6>()) {
        EXPECT_EQ(shape::Tria3::derivatives(p(0), p(1)), shape::Tria3::derivatives(0.0, 0.0));
        const auto d = shape::Tria6::derivatives(p(0), p(1));
        EXPECT_EQ(d(2, 0), 0.0);
        EXPECT_EQ(d(0, 1), 0.0);
    }
}
