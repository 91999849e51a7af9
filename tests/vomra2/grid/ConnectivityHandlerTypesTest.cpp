/*
 * Checks the four lookups from node count to element type, one per dimension, by running each over
 * a range of counts. A count listed in the row must give its type; any other must throw a
 * runtime_error that names the lookup.
 */
#include "vomra2/grid/ConnectivityHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

using namespace mrbase::grid;
using vomra2::grid::ConnectivityHandler;

namespace {

using Lookup = ElementType (*)(std::uint64_t);

// The name is used twice, in the failure trace and to build the expected message. The same count
// can mean different types by row: 4 is Segment4, Quad4 or Tetra4.
struct DimensionRow {
    Lookup lookup;
    const char* name;
    std::map<std::uint64_t, ElementType> types;
};

} // namespace

TEST(ConnectivityHandlerTypes, NodeCountsMapToTheirTypeAndEveryOtherCountFails)
{
    const DimensionRow rows[] = {
        {&ConnectivityHandler::int2type0D_, "int2type0D_", {{1, Point}}},
        {&ConnectivityHandler::int2type1D_, "int2type1D_", {{2, Segment2}, {3, Segment3}, {4, Segment4}}},
        {&ConnectivityHandler::int2type2D_,
         "int2type2D_",
         {{3, Tria3}, {4, Quad4}, {6, Tria6}, {8, Quad8}, {9, Quad9}, {10, Tria10}, {16, Quad16}}},
        {&ConnectivityHandler::int2type3D_,
         "int2type3D_",
         {{4, Tetra4},
          {5, Pyramid5},
          {6, Prism6},
          {8, Hexa8},
          {10, Tetra10},
          {13, Pyramid13},
          {15, Prism15},
          {20, Hexa20}}},
    };
    for (const DimensionRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string message =
            std::string("ConnectivityHandler::") + row.name + ": Could not determine element type!";
        // The range includes 0 and runs past 20, the largest count in the table.
        for (std::uint64_t count = 0; count <= 24; ++count) {
            const auto expected = row.types.find(count);
            if (expected != row.types.end()) {
                EXPECT_EQ(row.lookup(count), expected->second) << "count " << count;
                continue;
            }
            try {
                row.lookup(count);
                ADD_FAILURE() << "count " << count << " gave a type";
            } catch (const std::runtime_error& error) {
                // One side is a std::string, so the texts are compared and not the pointers.
                EXPECT_EQ(error.what(), message);
            }
        }
    }
}
