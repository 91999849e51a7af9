/*
 * Checks the tables that give each element type its shape, node count, approximation order and
 * printed name. One hand-written table states the expected values, and a single loop compares
 * every lookup with it. The other tests pass values beyond the last type and expect an error that
 * names the value.
 */
#include "vomra2/grid/ElementType.h"

#include "ErrorText.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace mrbase::grid;
using quarix::test::runtimeErrorOf;

namespace {

struct TypeRow {
    ElementType type;
    const char* name;
    ReferenceElementType shape;
    std::uint64_t nodes;
    std::uint64_t order;
};

// The rows stand in the order of the enum values, because the test takes the row position as the
// numeric value of the type: Point is 0, Quad9 is 9 and Pyramid13 is 18. A new type needs its row
// at the matching place.
const TypeRow typeRows[] = {
    {Point, "Point", POINT, 1, 0},         {Segment2, "Segment2", SEGMENT, 2, 1},
    {Segment3, "Segment3", SEGMENT, 3, 2}, {Segment4, "Segment4", SEGMENT, 4, 3},
    {Tria3, "Tria3", TRIA, 3, 1},          {Tria6, "Tria6", TRIA, 6, 2},
    {Tria10, "Tria10", TRIA, 10, 3},       {Quad4, "Quad4", QUAD, 4, 1},
    {Quad8, "Quad8", QUAD, 8, 2},          {Quad9, "Quad9", QUAD, 9, 2},
    {Quad16, "Quad16", QUAD, 16, 3},       {Tetra4, "Tetra4", TETRA, 4, 1},
    {Tetra10, "Tetra10", TETRA, 10, 2},    {Hexa8, "Hexa8", HEXA, 8, 1},
    {Hexa20, "Hexa20", HEXA, 20, 2},       {Prism6, "Prism6", PRISM, 6, 1},
    {Prism15, "Prism15", PRISM, 15, 2},    {Pyramid5, "Pyramid5", PYRAMID, 5, 1},
    {Pyramid13, "Pyramid13", PYRAMID, 13, 2},
};

std::string printed(ElementType type)
{
    std::ostringstream stream;
    stream << type;
    return stream.str();
}

} // namespace

TEST(ElementType, EveryTypeHasItsShapeNodeCountOrderAndName)
{
    // Stops the test on a mismatch, since a type without a row would otherwise go unchecked.
    ASSERT_EQ(std::size(typeRows), numberOfElementTypes);
    for (std::size_t k = 0; k < std::size(typeRows); ++k) {
        const TypeRow& row = typeRows[k];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<std::uint64_t>(row.type), k);
        EXPECT_EQ(referenceElementTypeOf(row.type), row.shape);
        EXPECT_EQ(numberOfNodesOf(row.type), row.nodes);
        EXPECT_EQ(approxOrderOf(row.type), row.order);
        EXPECT_EQ(printed(row.type), row.name);
    }
}

TEST(ElementType, LookupsRejectTypesFrom19OnWithTheValueInTheMessage)
{
    // The largest 64-bit value shows that the number is neither narrowed nor printed as signed: a
    // signed print would read -1.
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // The last type has the value 18, so 19 is the first one that must be refused.
    EXPECT_EQ(runtimeErrorOf([] { numberOfNodesOf(19); }),
              "mrbase::grid::elementApply: '19' Unknown element type!");
    EXPECT_EQ(runtimeErrorOf([] { referenceElementTypeOf(19); }),
              "mrbase::grid::elementApply: '19' Unknown element type!");
    EXPECT_EQ(runtimeErrorOf([&] { approxOrderOf(largest); }),
              "mrbase::grid::elementApply: '18446744073709551615' Unknown element type!");
}

TEST(ElementType, PrinterRejectsUnknownTypesAndWritesNothing)
{
    std::ostringstream stream;
    EXPECT_EQ(runtimeErrorOf([&] { stream << static_cast<ElementType>(19); }),
              "mrbase::grid::operator<<:'19' Unknown element type!");
    // The type has to be checked before the first character goes out, or a failed print would
    // leave half a text in the stream.
    EXPECT_EQ(stream.str(), "");
}
