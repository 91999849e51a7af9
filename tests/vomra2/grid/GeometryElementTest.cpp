/*
 * Checks the lookup that gives, for an element type and approximation order, the local nodes
 * beyond the corners on each side of the element. Expected values sit in one table: the first test
 * compares it with the lookup, and the second uses it to find the pairs that must be refused.
 * Further tests fix which of two bad arguments is reported and compare the reference element
 * lookup with a free function.
 */
#include "vomra2/grid/GeometryElement.h"

#include "ErrorText.h"
#include "vomra2/grid/ElementType.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace mrbase::grid;
using quarix::test::runtimeErrorOf;
using vomra2::grid::GeometryElement;
using List = std::vector<std::int32_t>;

namespace {

// Side s owns the entries from indices[offsets[s]] up to, but not including, indices[offsets[s +
// 1]]. For Tria10, side 1 runs from 2 to 4 and so holds nodes 5 and 6.
struct TableRow {
    ElementType type;
    std::int32_t order;
    List indices;
    List offsets;
};

// Sides are edges for flat shapes and faces for solid ones, and their lengths may differ within a
// row: Prism15 has two faces with 3 entries and three with 4, hence 0, 3, 6, 10, 14, 18.
const TableRow tables[] = {
    {Tria6, 2, {3, 4, 5}, {0, 1, 2, 3}},
    {Tria10, 3, {3, 4, 5, 6, 7, 8}, {0, 2, 4, 6}},
    {Quad8, 2, {4, 5, 6, 7}, {0, 1, 2, 3, 4}},
    {Quad9, 2, {4, 5, 6, 7}, {0, 1, 2, 3, 4}},
    {Quad16, 3, {4, 5, 6, 7, 8, 9, 10, 11}, {0, 2, 4, 6, 8}},
    {Tetra10, 2, {6, 5, 4, 7, 8, 6, 4, 9, 7, 5, 8, 9}, {0, 3, 6, 9, 12}},
    {Hexa20,
     2,
     {9, 13, 11, 8, 16, 18, 19, 17, 10, 17, 15, 9, 11, 14, 18, 12, 13, 15, 19, 14, 8, 12, 16, 10},
     {0, 4, 8, 12, 16, 20, 24}},
    {Prism15, 2, {7, 9, 6, 12, 14, 13, 9, 11, 14, 10, 8, 13, 11, 7, 6, 10, 12, 8}, {0, 3, 6, 10, 14, 18}},
    {Pyramid13, 2, {6, 10, 8, 5, 5, 9, 7, 8, 11, 9, 10, 12, 11, 7, 12, 6}, {0, 4, 7, 10, 13, 16}},
};

bool hasTable(std::uint64_t type, std::int32_t order)
{
    for (const TableRow& row : tables)
        if (row.type == type && row.order == order)
            return true;
    return false;
}

} // namespace

TEST(GeometryElement, NineTablesWithOneOffsetPerSubEntityPlusOne)
{
    for (const TableRow& row : tables) {
        SCOPED_TRACE(row.type);
        const List& indices = GeometryElement::nodesOnEntity(row.type, row.order);
        const List& offsets = GeometryElement::entityOffsets(row.type, row.order);
        EXPECT_EQ(indices, row.indices);
        EXPECT_EQ(offsets, row.offsets);
        // The argument 1 selects sides one dimension below the element: 3 edges give Tria6 four
        // offsets, 4 faces give Tetra10 five.
        EXPECT_EQ(offsets.size(), static_cast<std::size_t>(subEntityCount(referenceElementTypeOf(row.type), 1)) + 1);
        EXPECT_EQ(offsets.back(), static_cast<std::int32_t>(indices.size()));
        // Equal addresses show that a repeated call refers to the same stored list, not to a fresh
        // copy.
        EXPECT_EQ(&GeometryElement::nodesOnEntity(row.type, row.order), &indices);
        EXPECT_EQ(&GeometryElement::entityOffsets(row.type, row.order), &offsets);
    }
}

TEST(GeometryElement, EveryOtherPairOfASupportedTypeAndOrderHasNoTable)
{
    int pairsWithoutTable = 0;
    for (std::uint64_t type = Tria3; type <= Pyramid13; ++type)
        for (std::int32_t order = 1; order <= 3; ++order) {
            if (hasTable(type, order))
                continue;
            ++pairsWithoutTable;
            EXPECT_EQ(runtimeErrorOf([&] { GeometryElement::nodesOnEntity(type, order); }),
                      "GeometryNodes::indices(): Method is not to be called!");
            EXPECT_EQ(runtimeErrorOf([&] { GeometryElement::entityOffsets(type, order); }),
                      "GeometryNodes::offsets(): Method is not to be called!");
        }
    // 15 types times 3 orders are 45 pairs, and the 9 table rows leave 36. A further row within
    // these ranges lowers the number.
    EXPECT_EQ(pairsWithoutTable, 36);
}

TEST(GeometryElement, TypeIsCheckedBeforeOrder)
{
    struct Row {
        std::uint64_t type;
        std::int32_t order;
        const char* indicesError;
        const char* offsetsError;
    };
    // Point with order 7 is wrong in both arguments and must report the type, which fixes the
    // order of the checks. Orders 0 and 4 lie just outside 1 to 3.
    const Row rows[] = {
        {Segment3, 2, "GeometryElement::nodesOnEntity: Unknown element type!",
         "GeometryElement::entityOffsets: Unknown element type!"},
        {Point, 7, "GeometryElement::nodesOnEntity: Unknown element type!",
         "GeometryElement::entityOffsets: Unknown element type!"},
        {19, 2, "GeometryElement::nodesOnEntity: Unknown element type!",
         "GeometryElement::entityOffsets: Unknown element type!"},
        {Tria6, 0, "GeometryElement_::nodesOnEntity: Unknown approximation order!",
         "GeometryElement::entityOffsets: Unknown approximation order!"},
        {Tria6, 4, "GeometryElement_::nodesOnEntity: Unknown approximation order!",
         "GeometryElement::entityOffsets: Unknown approximation order!"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(runtimeErrorOf([&] { GeometryElement::nodesOnEntity(row.type, row.order); }), row.indicesError);
        EXPECT_EQ(runtimeErrorOf([&] { GeometryElement::entityOffsets(row.type, row.order); }), row.offsetsError);
    }
}

TEST(GeometryElement, RefElTypeAgreesWithTheLookupAndHasItsOwnFailure)
{
    // Starts at 0 rather than at Tria3, because types that the node lookups refuse still have a
    // reference element.
    for (std::uint64_t type = 0; type < numberOfElementTypes; ++type)
        EXPECT_EQ(GeometryElement::refElType(type), referenceElementTypeOf(type));
    EXPECT_EQ(runtimeErrorOf([] { GeometryElement::refElType(19); }),
              "GeometryElement::refElType: Unknonw element type!");
}
