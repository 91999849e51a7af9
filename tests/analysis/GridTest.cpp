// Sections cut into cells by the mesh size, and the inputs a mesh refuses.

#include "analysis/LShapedGrid.h"
#include "analysis/MeshTooFineException.h"
#include "analysis/RectangularGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

namespace zeb::fem {
namespace {

// The grid's length is the sum of the sections, so the sections fill it exactly. Without
// overhangs, and with one section of 1.0 across the width, the cells along x come from the given
// sections alone.
std::unique_ptr<Grid> rectangleWithSectionsX(const std::vector<double>& sections, double h, std::ostream& log)
{
    double length = 0.0;
    for (const double section : sections) {
        length += section;
    }
    return std::make_unique<RectangularGrid>(length, 1.0, 0.0, 0.0, 0.0, h, sections, std::vector<double>{1.0}, log);
}

// The expected count is the section length over h, rounded up, so no cell is larger than h: 2.0 /
// 0.15 = 13.3 gives 14 cells, while 0.3 / 0.15 stays at 2. A section of length zero keeps one cell
// of size zero. Each section is cut on its own, so 1.0 and 0.5 at h = 0.4 get cells of 1/3 and
// 0.25.
TEST(GridTest, SectionsAreCutIntoEqualCells)
{
    struct Case
    {
        std::vector<double> sections;
        double h;
        std::vector<int> counts;
        std::vector<double> sizes;
    };
    const Case cases[] = {
        {{2.0}, 0.15, {14}, {2.0 / 14}},
        {{0.3}, 0.15, {2}, {0.15}},
        {{0.0}, 0.15, {1}, {0.0}},
        {{1.0, 0.5}, 0.4, {3, 2}, {1.0 / 3, 0.25}},
    };
    for (const Case& c : cases) {
        std::ostringstream log;
        const auto grid = rectangleWithSectionsX(c.sections, c.h, log);
        EXPECT_EQ(grid->cellCountsX(), c.counts) << "first section " << c.sections.front() << ", h " << c.h;
        ASSERT_EQ(grid->cellSizesX().size(), c.sizes.size());
        for (std::size_t k = 0; k < c.sizes.size(); ++k) {
            EXPECT_DOUBLE_EQ(grid->cellSizesX()[k], c.sizes[k]) << "section " << k;
        }
    }
}

TEST(GridTest, NodeColumnsFollowTheSectionCells)
{
    std::ostringstream log;
    const auto grid = rectangleWithSectionsX({1.0, 0.5}, 0.4, log);
    const double expected[] = {0.0, 1.0 / 3, 2.0 / 3, 1.0, 1.25, 1.5};
    for (std::size_t j = 0; j < std::size(expected); ++j) {
        EXPECT_NEAR(grid->coordinates()[2 * j], expected[j], 1e-15) << "node column " << j;
        EXPECT_EQ(grid->coordinates()[2 * j + 1], 0.0);
    }
}

TEST(GridTest, InvalidInputIsRefusedWithAClearMessage)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::ostringstream log;
    // Returns a callable instead of a grid, so the constructor runs, and throws, only inside the
    // try block below. The arguments are captured by value because they must outlive this call;
    // the log is shared by reference.
    const auto rectangle = [&](double width1, double extLeft, double h, std::vector<double> sectionsX) {
        return [=, &log] { RectangularGrid(2.0, width1, extLeft, 0.0, 0.0, h, sectionsX, {1.5}, log); };
    };
    const auto lShape = [&](double length1, double width1) {
        return [=, &log] { LShapedGrid(length1, 3.0, width1, 2.4, 0.0, 0.0, 0.15, {3.0}, {2.4}, log); };
    };
    struct Case
    {
        std::string what;
        std::function<void()> build;
        std::string message;
    };
    const Case cases[] = {
        {"zero mesh size", rectangle(1.5, 0.0, 0.0, {2.0}), "Mesh size must be positive and finite, got 0.000000"},
        {"negative mesh size", rectangle(1.5, 0.0, -0.1, {2.0}),
            "Mesh size must be positive and finite, got -0.100000"},
        {"NaN mesh size", rectangle(1.5, 0.0, nan, {2.0}), "Mesh size must be positive and finite, got nan"},
        {"infinite mesh size", rectangle(1.5, 0.0, inf, {2.0}), "Mesh size must be positive and finite, got inf"},
        {"no intervals", rectangle(1.5, 0.0, 0.15, {}), "Every supported boundary needs at least one interval"},
        {"negative interval", rectangle(1.5, 0.0, 0.15, {2.0, -0.5}),
            "Length must be finite and not negative, got -0.500000"},
        {"NaN interval", rectangle(1.5, 0.0, 0.15, {nan}), "Length must be finite and not negative, got nan"},
        {"negative overhang", rectangle(1.5, -0.3, 0.15, {2.0}),
            "Length must be finite and not negative, got -0.300000"},
        {"infinite width", rectangle(inf, 0.0, 0.15, {2.0}), "Length must be finite and not negative, got inf"},
        {"L-shape without leg", lShape(0.0, 1.5),
            "The leg width and the block width of an L-shaped slab must be positive"},
        {"L-shape without block", lShape(1.2, 0.0),
            "The leg width and the block width of an L-shaped slab must be positive"},
    };
    // Every case is tried even if an earlier one fails, since ADD_FAILURE does not leave the test.
    // An exception of another type is not caught here and fails the test.
    for (const Case& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << c.what << " accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}

// The grid numbers its cells with int: a mesh size below the grid's minimum
// for a length (length / 2147483647) or more cells than an int numbers are
// refused, each naming its limit. 2^-14 m cuts 8 m into 2^17 cells exactly.
TEST(GridTest, MeshTooFineForIntIndicesIsRefused)
{
    const double h = std::ldexp(1.0, -14);
    struct Case
    {
        const char* what;
        std::function<void(std::ostream&)> build;
        std::string message;
    };
    // The two limits are hit separately. For 2 m the smallest mesh size is 2 / 2147483647 =
    // 9.31323e-10 m, far above 1e-300. The 2^-14 m mesh passes that limit with 2^17 cells along
    // each side, and only their product, 2^34, is too large.
    const Case cases[] = {
        {"mesh size below the minimum",
            [](std::ostream& log) { RectangularGrid(2.0, 1.5, 0.0, 0.0, 0.0, 1e-300, {2.0}, {1.5}, log); },
            "Mesh size 1e-300 m is below the grid's minimum of 9.31323e-10 m for a length of 2 m"},
        {"2^34 cells of a rectangle",
            [h](std::ostream& log) { RectangularGrid(8.0, 8.0, 0.0, 0.0, 0.0, h, {8.0}, {8.0}, log); },
            "Mesh has 17179869184 cells, more than the 2147483647 the grid can number"},
    };
    for (const Case& c : cases) {
        std::ostringstream log;
        try {
            c.build(log);
            ADD_FAILURE() << c.what << " accepted";
        } catch (const MeshTooFineException& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
    std::ostringstream log;
    try {
        // A patch of 1.2 by 1.5 m alone would take 120000 times 150000, or 1.8e10, cells of this
        // size. Only the limit in the message is compared: 1e-5 has no exact binary value, so the
        // quotients behind the count are subject to rounding, unlike those of 2^-14.
        LShapedGrid(1.2, 3.0, 1.5, 2.4, 0.0, 0.0, 1e-5, {3.0}, {2.4}, log);
        ADD_FAILURE() << "L-shaped slab accepted";
    } catch (const MeshTooFineException& error) {
        EXPECT_TRUE(std::string(error.what()).find("more than the 2147483647 the grid can number") != std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace zeb::fem
