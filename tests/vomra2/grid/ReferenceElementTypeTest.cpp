/*
 * Checks the sub-entity count and the printed name of the reference shapes, row by row from one
 * table, including values that name no shape.
 */
#include "vomra2/grid/ReferenceElementType.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

using namespace mrbase::grid;

namespace {

// One expected result; -1 marks a codimension the shape does not have. HEXA reads 1 solid, 6
// faces, 12 edges, 8 vertices, then -1.
struct ShapeRow {
    std::uint64_t shape;
    const char* name;
    std::array<std::int32_t, 5> counts; // codimensions 0..4
};

const ShapeRow shapeRows[] = {
    {POINT, "POINT", {1, -1, -1, -1, -1}},    {SEGMENT, "SEGMENT", {1, 2, -1, -1, -1}},
    {TRIA, "TRIA", {1, 3, 3, -1, -1}},        {QUAD, "QUAD", {1, 4, 4, -1, -1}},
    {TETRA, "TETRA", {1, 4, 6, 4, -1}},       {HEXA, "HEXA", {1, 6, 12, 8, -1}},
    {PRISM, "PRISM", {1, 5, 9, 6, -1}},       {PYRAMID, "PYRAMID", {1, 5, 8, 5, -1}},
    {UNDEFINED, "UNDEFINED", {1, -1, -1, -1, -1}}, {9, "UNKNOWN", {1, -1, -1, -1, -1}},
    {1000, "UNKNOWN", {1, -1, -1, -1, -1}},
};

} // namespace

TEST(ReferenceElementType, CountsPerCodimensionAndPrintedNames)
{
    for (const ShapeRow& row : shapeRows) {
        const auto shape = static_cast<ReferenceElementType>(row.shape);
        SCOPED_TRACE(row.shape);
        for (std::uint32_t codim = 0; codim < row.counts.size(); ++codim)
            EXPECT_EQ(subEntityCount(shape, codim), row.counts[codim]) << "codim " << codim;
        // This codimension exceeds the range of a signed 32-bit integer, so it must be rejected
        // without turning into a negative index.
        EXPECT_EQ(subEntityCount(shape, 4000000000u), -1);
        std::ostringstream stream;
        stream << shape;
        EXPECT_EQ(stream.str(), row.name);
    }
}
