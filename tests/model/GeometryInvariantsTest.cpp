#include "GeometryFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zeb::interface {
namespace {

struct Shape
{
    const char* name;
    std::unique_ptr<BalconyGeometry> (*make)();
    std::vector<int> starts;
    std::vector<int> ends;
};

class GeometryInvariants : public ::testing::TestWithParam<Shape>
{
};

// Every boundary runs from its start corner (t = 0) to its end corner
// (t = 1), and its outer length is the distance between them.
TEST_P(GeometryInvariants, boundariesJoinTheirCorners)
{
    const Shape& shape = GetParam();
    const auto geometry = shape.make();
    const auto corners = geometry->cornerVertices();
    const auto lengths = geometry->boundaryLengths();
    ASSERT_EQ(static_cast<int>(corners.size()), geometry->numBoundaries());
    ASSERT_EQ(lengths.size(), corners.size());
    for (int b = 0; b < geometry->numBoundaries(); ++b) {
        SCOPED_TRACE(b);
        const auto& start = corners[shape.starts[b]];
        const auto& end = corners[shape.ends[b]];
        EXPECT_EQ(geometry->pointOnBoundary(b, 0.0), start);
        EXPECT_EQ(geometry->pointOnBoundary(b, 1.0), end);
        EXPECT_EQ(std::abs(end[0] - start[0]) + std::abs(end[1] - start[1]), lengths[b]);
        EXPECT_TRUE(end[0] == start[0] || end[1] == start[1]);
    }
}

// Without bottom overhang the view frame and the model frame show the same
// outline: the model ends of each boundary are its corners.
TEST_P(GeometryInvariants, viewEndsMapBackToTheCorners)
{
    const Shape& shape = GetParam();
    const auto geometry = shape.make();
    geometry->setWithExtBottom(false);
    const auto corners = geometry->cornerVertices();
    for (int b = 0; b < geometry->numBoundaries(); ++b) {
        SCOPED_TRACE(b);
        const BalconyGeometry::Segment ends = geometry->boundaryVerticesModel(b);
        EXPECT_EQ((std::vector<int>{ends[0][0], ends[0][1]}), corners[shape.starts[b]]);
        EXPECT_EQ((std::vector<int>{ends[1][0], ends[1][1]}), corners[shape.ends[b]]);
    }
}

// Without overhangs the inner and the outer outline coincide.
TEST_P(GeometryInvariants, innerOutlineIsTheOuterOneWithoutOverhangs)
{
    const auto geometry = GetParam().make();
    geometry->setWithExtLeft(false);
    geometry->setWithExtRight(false);
    geometry->setWithExtTop(false);
    geometry->setWithExtBottom(false);
    const auto lengths = geometry->boundaryLengths();
    const auto inner = geometry->innerBoundaryLengths();
    for (int b = 0; b < geometry->numBoundaries(); ++b) {
        EXPECT_EQ(geometry->boundaryVertices(b), geometry->innerBoundaryVertices(b)) << b;
        EXPECT_EQ(lengths[b], inner[b]) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GeometryInvariants,
    ::testing::Values(Shape{"rectangle", [] { return std::unique_ptr<BalconyGeometry>(testing::rectangular()); },
                            {0, 1, 3, 0}, {1, 2, 2, 3}},
                      Shape{"lshape", [] { return std::unique_ptr<BalconyGeometry>(testing::outerCorner()); },
                            {0, 1, 2, 4, 5, 5}, {1, 2, 3, 3, 4, 0}}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zeb::interface
