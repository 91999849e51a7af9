/*
 * Checks how GenericMapper turns an index that counts within one shape into a consecutive number
 * across the shapes in its template arguments. IndexSet supplies the count per shape, from which
 * the start of each shape's block follows. Cell and Vertex play the grid entities.
 */
#include "uvo/interface/GenericMapper.h"
#include "vomra2/grid/IndexSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace mrbase::grid;

namespace {

// Empty, because IndexSet only needs the types to exist here.
struct TestGridTraits {
};
struct TestViewTraits {
    using GridTraits = TestGridTraits;
};
using TestIndexSet = vomra2::IndexSet<TestViewTraits>;

// What a mapper reads of an entity: its index within its shape and, for
// several shapes, its element type.
struct Cell {
    std::int32_t index;
    std::uint64_t type;
};
struct Vertex {
    std::int32_t index;
};

} // namespace

TEST(IndexSet, AbsentShapesCountZeroAndAreNotInserted)
{
    const TestIndexSet indexSet({{POINT, 6}, {SEGMENT, 7}, {QUAD, 2}});
    EXPECT_EQ(indexSet.size(QUAD), 2u);
    EXPECT_EQ(indexSet.size(TRIA), 0u);
    EXPECT_EQ(indexSet.size(TETRA), 0u);
    // Comes after the size queries on purpose: a lookup that inserted missing keys, as operator[]
    // of a map does, would add TRIA and TETRA to the set.
    EXPECT_EQ(indexSet.types(), (std::set<ReferenceElementType>{POINT, SEGMENT, QUAD}));
}

TEST(GenericMapper, CellsAreNumberedTrianglesFirstWhateverTheirStorageOrder)
{
    const TestIndexSet indexSet({{POINT, 8}, {SEGMENT, 12}, {TRIA, 3}, {QUAD, 2}});
    const uvo::grid::GenericMapper<TestIndexSet, TRIA, QUAD> cells(indexSet);
    // Three triangles take 0 to 2, so quadrilaterals start at 3: Quad4 with index 0 becomes 3, and
    // Quad9 with index 1 becomes 4. Tria6 counts among the triangles with Tria3, since the shape
    // decides and not the node count.
    const std::vector<Cell> stored = {{0, Quad4}, {0, Tria3}, {1, Tria6}, {1, Quad9}, {2, Tria3}};
    std::vector<std::uint32_t> numbers;
    for (const Cell& cell : stored)
        numbers.push_back(cells.offset_(cell));
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{3, 0, 1, 4, 2}));
    EXPECT_EQ(cells.index(stored[3]), 4u);
    EXPECT_EQ(cells.size(), 5u);
}

TEST(GenericMapper, QuadrilateralsAloneKeepTheirIndex)
{
    const TestIndexSet indexSet({{POINT, 6}, {SEGMENT, 7}, {QUAD, 2}});
    // No triangles are present, so the block before the quadrilaterals is empty and index 1 stays
    // 1.
    const uvo::grid::GenericMapper<TestIndexSet, 2, 3> cells(indexSet);
    EXPECT_EQ(cells.offset_(Cell{1, Quad4}), 1u);
}

TEST(GenericMapper, SingleShapeMappersUseTheEntityIndexAndCountTheirShape)
{
    const TestIndexSet indexSet({{POINT, 6}, {SEGMENT, 7}, {QUAD, 2}});
    const uvo::grid::GenericMapper<TestIndexSet, POINT> vertices(indexSet);
    const uvo::grid::GenericMapper<TestIndexSet, 1> edges(indexSet);
    // Vertex has no type member, so this compiles only if a mapper for a single shape reads
    // nothing but the index.
    EXPECT_EQ(vertices.index(Vertex{5}), 5u);
    EXPECT_EQ(vertices.size(), 6u);
    EXPECT_EQ(edges.size(), 7u);
}

// Segments are in the index set but not among the mapper's shapes. The statement runs in a child
// process, and the position in the message is part of the compared text.
TEST(GenericMapperDeathTest, AShapeThatIsNotMappedIsAFatalAssertion)
{
    const TestIndexSet indexSet({{SEGMENT, 1}, {TRIA, 1}});
    const uvo::grid::GenericMapper<TestIndexSet, TRIA, QUAD> cells(indexSet);
    EXPECT_DEATH(cells.offset_(Cell{0, Segment2}),
                 testing::HasSubstr("***** Internal Program Error - assertion (false) failed in offset_:\n"
                                    "uvo/interface/generic_mapper(124): The given ReferenceElementType is not mapped "
                                    "by this Mapper\n"));
}
