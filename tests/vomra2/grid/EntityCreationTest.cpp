/*
 * Checks the steps that create grid entities from index lists: matching two vertex lists up to
 * rotation and direction, finding an edge by its vertices in a proxy, and building an edge from
 * its nodes. The tests use bare index vectors and hand-made proxies, so no full grid is needed.
 * Much of the weight lies on refusals, where the kind of exception and its exact text are part of
 * what is checked.
 */
#include "vomra2/grid/EntityCreation.h"
#include "vomra2/grid/MeshFixture.h"
#include "vomra2/grid/Permutation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace mrbase::grid;
using namespace vomra2::volume2dGrid::hybrid;
using vomra2::grid::Permutation;
using Indices = std::vector<std::int32_t>;

TEST(Permutation, MatchesDirectionAndRotation)
{
    struct Row {
        Indices a;
        Indices b;
        bool sameOrientation;
        std::int32_t shift;
    };
    // With equal orientation, b[i] is a[(i + shift) % n]: for 5, 7, 9 against 7, 9, 5 the shift is
    // 1. With opposite orientation the same holds once b is read backwards: 7, 5, 9 becomes 9, 5,
    // 7, which is a shift of 2. Two swapped nodes count as reversed and not as rotated by one.
    const Row rows[] = {
        {{3, 0}, {3, 0}, true, 0},          {{1, 4}, {4, 1}, false, 0},
        {{5, 7, 9}, {5, 7, 9}, true, 0},    {{5, 7, 9}, {7, 9, 5}, true, 1},
        {{5, 7, 9}, {9, 5, 7}, true, 2},    {{5, 7, 9}, {9, 7, 5}, false, 0},
        {{5, 7, 9}, {7, 5, 9}, false, 2},   {{1, 2, 3, 4}, {3, 4, 1, 2}, true, 2},
        {{1, 2, 3, 4}, {2, 1, 4, 3}, false, 2},
    };
    for (const Row& row : rows) {
        const Permutation permutation(row.a, row.b);
        EXPECT_EQ(permutation.sameOrientation(), row.sameOrientation) << ::testing::PrintToString(row.b);
        EXPECT_EQ(permutation.shift(), row.shift) << ::testing::PrintToString(row.b);
    }
}

TEST(Permutation, SetsThatDoNotMatchAreReportedAndAbort)
{
    struct Row {
        Indices a;
        Indices b;
        const char* report;
    };
    const Row rows[] = {
        {{1, 2}, {3, 4}, "Permutation::Invalid sets! Index sets are:\n{1,2} & {3,4}"},
        {{5, 7, 9}, {5, 7, 8}, "Permutation::Invalid sets! Index sets are:\n{5,7,9} & {5,7,8}"},
        {{1, 2}, {1, 2, 3}, "Permutation::Invalid sets! Index sets are:\n{1,2} & {1,2,3}"},
        {{1}, {2}, "Permutation::Invalid sets! Index sets are:\n{1} & {2}"},
    };
    for (const Row& row : rows) {
        // The index sets go to stderr and the exception says no more than "Aborting!", so both
        // have to be checked. Capturing must start before the constructor runs and end in every
        // round, before the next one starts it again.
        testing::internal::CaptureStderr();
        try {
            Permutation(row.a, row.b);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Aborting!");
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.report);
    }
}

TEST(EntityCreation, FindEntityLooksEdgesUpByTheirVertices)
{
    // Edge description of the unit Quad4: (0,1), (3,0), (1,2), (2,3).
    const std::vector<std::uint64_t> types(4, Segment2);
    // Each edge has two nodes, so the nodes of edge k start at 2k in the connectivity.
    const std::vector<std::uint64_t> offsets = {0, 2, 4, 6};
    const std::vector<std::uint64_t> connectivity = {0, 1, 3, 0, 1, 2, 2, 3};
    // The proxy is built from raw pointers into the three vectors, which therefore stay alive for
    // the whole test.
    const vomra2::grid::proxy::GridProxy edges{2, 1, 4, 4, nullptr, types.data(), offsets.data(), connectivity.data()};
    EXPECT_EQ(findEntity(edges, {3, 0}).index(), 1u);
    // The order of the key does not matter: 3, 0 and 0, 3 both find edge 1.
    EXPECT_EQ(findEntity(edges, {0, 3}).index(), 1u);
    EXPECT_EQ(findEntity(edges, {2, 3}).index(), 3u);
    // The diagonal 0, 2 joins two known vertices without being an edge, and 4 is no vertex at all.
    // Both give the end position and no exception.
    EXPECT_TRUE(findEntity(edges, {0, 2}) == vomra2::grid::proxy::end(edges));
    EXPECT_TRUE(findEntity(edges, {3, 4}) == vomra2::grid::proxy::end(edges));
}

// The key is sorted in an array as long as the largest element's node list:
// a longer key is refused instead of overrunning it, as the fault of the
// program it is, not as a mesh too large.
TEST(EntityCreation, FindEntityRefusesAKeyOfMoreNodesThanAnyElement)
{
    const std::vector<std::uint64_t> types(1, Segment2);
    const std::vector<std::uint64_t> offsets = {0};
    const std::vector<std::uint64_t> connectivity = {0, 1};
    const vomra2::grid::proxy::GridProxy edges{2, 1, 1, 2, nullptr, types.data(), offsets.data(), connectivity.data()};
    Indices twenty(20);
    for (std::size_t k = 0; k < twenty.size(); ++k)
        twenty[k] = static_cast<std::int32_t>(k);
    // Twenty nodes are just within the limit, so the key is searched for and simply not found.
    EXPECT_TRUE(findEntity(edges, twenty) == vomra2::grid::proxy::end(edges));
    Indices twentyOne = twenty;
    twentyOne.push_back(20);
    try {
        findEntity(edges, twentyOne);
        ADD_FAILURE() << "no exception";
    } catch (const std::length_error& error) {
        // std::length_error derives from std::logic_error, so its handler must stand first; behind
        // the general one it would never be reached.
        ADD_FAILURE() << "refused as a size: " << error.what();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Internal fault: an entity of 21 nodes, more than the 20 of any element type");
    }
}

TEST(EntityCreation, EdgesHaveTwoToFourNodes)
{
    const Level level{{{0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}, {3, {3, 0}}, {4, {4, 0}}}, {}, {}};
    const std::vector<std::uint64_t> nodes = {0, 1, 2, 3, 4};
    // The nodes are passed as a half-open pointer range, so the first four of the five are used
    // and give a four-node segment.
    const Edge edge = createEdge(7, {nodes.data(), nodes.data() + 4}, level);
    EXPECT_EQ(edge.index, 7);
    EXPECT_EQ(edge.nodes, (Indices{0, 1, 2, 3}));
    EXPECT_EQ(edge.geometry.type(), Segment4);
    EXPECT_EQ(edge.geometry.node(3), Eigen::Vector2d(3.0, 0.0));
    // The level has all five nodes, so a range of five fails because of its length and not because
    // a node is absent.
    for (std::size_t count : {0, 1, 5}) {
        try {
            createEdge(0, {nodes.data(), nodes.data() + count}, level);
            ADD_FAILURE() << count << " nodes accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unknown entity type");
        }
    }
}
