/*
 * Compares two lookup tables of the VTU export with written-out values: the VTK type codes for
 * linear and quadratic cells, and the lists that lead from VTK's edge order to the grid's local
 * edge numbers. One array of seven shapes drives the type test and the check that an edge list is
 * a permutation. Shapes without an entry are covered too: the type lookup ends the process, while
 * the edge lookup throws.
 */
#include "postproc/Exporter.h"
#include "postproc/VtuNode2LocaEdgeIDs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

using mrbase::grid::ReferenceElementType;
using vtu::Exporter;
using vtu::VtuNode2LocaEdgeIDs;

namespace {

struct TypeCase {
    ReferenceElementType shape;
    std::uint64_t linear;
    std::uint64_t quadratic;
};

const TypeCase typeCases[] = {
    {mrbase::grid::SEGMENT, 3, 21}, {mrbase::grid::TRIA, 5, 22},   {mrbase::grid::QUAD, 9, 23},
    {mrbase::grid::TETRA, 10, 24},  {mrbase::grid::HEXA, 12, 25},  {mrbase::grid::PRISM, 13, 26},
    {mrbase::grid::PYRAMID, 14, 27}};

// The edges of a shape: codimension 1 in two dimensions, 2 in three.
std::int32_t edgeCount(ReferenceElementType shape)
{
    // Relies on the solid shapes being numbered from TETRA upwards; one numbered lower would be
    // asked for its faces instead of its edges.
    const bool solid = shape >= mrbase::grid::TETRA;
    // A segment is its own single edge; codimension 1 would count its end points.
    return shape == mrbase::grid::SEGMENT ? 1 : mrbase::grid::subEntityCount(shape, solid ? 2 : 1);
}

} // namespace

TEST(VtkType, LinearAndQuadraticCodeOfEveryShape)
{
    for (const TypeCase& c : typeCases) {
        EXPECT_EQ(Exporter::getVtkType_(c.shape, false), c.linear) << c.shape;
        EXPECT_EQ(Exporter::getVtkType_(c.shape, true), c.quadratic) << c.shape;
    }
}

TEST(VtkTypeDeathTest, ShapeWithoutVtkTypeEndsTheProgram)
{
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run, and
    // matches the pattern against what the child wrote to stderr.
    EXPECT_EXIT(Exporter::getVtkType_(mrbase::grid::POINT, false), ::testing::ExitedWithCode(255),
                "^vtu::Exporter::getVtkType_\\(\\): Unknown reference element type = POINT\n$");
    EXPECT_EXIT(Exporter::getVtkType_(mrbase::grid::UNDEFINED, true), ::testing::ExitedWithCode(255),
                "^vtu::Exporter::getVtkType_\\(\\): Unknown reference element type = UNDEFINED\n$");
}

TEST(VtuNode2LocaEdgeIDs, PlateShapesKeepTheirLocalEdgeOrder)
{
    const auto* quad = VtuNode2LocaEdgeIDs::get(mrbase::grid::QUAD);
    // Compares addresses, not contents: a repeated request must hand out the same list.
    EXPECT_EQ(VtuNode2LocaEdgeIDs::get(mrbase::grid::QUAD), quad);
    EXPECT_EQ(*quad, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(*VtuNode2LocaEdgeIDs::get(mrbase::grid::TRIA), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(*VtuNode2LocaEdgeIDs::get(mrbase::grid::SEGMENT), (std::vector<std::int32_t>{0}));
}

TEST(VtuNode2LocaEdgeIDs, SolidShapesTranslateVtkEdgeOrder)
{
    // The position is the VTK edge and the value the local edge, so VTK edge 1 is local edge 3
    // here. The direction matters: the inverse list would be 0, 2, 3, 1, 4, 5.
    EXPECT_EQ(*VtuNode2LocaEdgeIDs::get(mrbase::grid::TETRA), (std::vector<std::int32_t>{0, 3, 1, 2, 4, 5}));
    EXPECT_EQ(*VtuNode2LocaEdgeIDs::get(mrbase::grid::HEXA),
              (std::vector<std::int32_t>{0, 3, 5, 1, 8, 10, 11, 9, 2, 4, 6, 7}));
    EXPECT_EQ(*VtuNode2LocaEdgeIDs::get(mrbase::grid::PRISM), (std::vector<std::int32_t>{0, 3, 1, 6, 8, 7, 2, 4, 5}));
    EXPECT_EQ(*VtuNode2LocaEdgeIDs::get(mrbase::grid::PYRAMID), (std::vector<std::int32_t>{0, 3, 5, 1, 2, 4, 6, 7}));
}

TEST(VtuNode2LocaEdgeIDs, EveryListNamesEachEdgeOnce)
{
    for (const TypeCase& c : typeCases) {
        // Sorts a copy, as the list itself is shared between callers.
        std::vector<std::int32_t> sorted = *VtuNode2LocaEdgeIDs::get(c.shape);
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::int32_t> edges(static_cast<std::size_t>(edgeCount(c.shape)));
        std::iota(edges.begin(), edges.end(), 0);
        EXPECT_EQ(sorted, edges) << c.shape;
    }
}

TEST(VtuNode2LocaEdgeIDs, ShapeWithoutEdgeOrderThrows)
{
    for (const auto shape : {mrbase::grid::POINT, mrbase::grid::UNDEFINED}) {
        try {
            VtuNode2LocaEdgeIDs::get(shape);
            ADD_FAILURE() << "no exception for " << shape;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "VtuNode2LocaEdgeIDs::get(): Unknown element type!");
        }
    }
}
