/*
 * Checks the way from fixed vertex components to the numbering of the unknowns. Constraints takes
 * pairs of component and vertex, adds the edges whose two ends are fixed in the same component,
 * and numbers the free degrees of freedom consecutively, with a negative entry for a fixed one.
 * complement swaps the roles, and a DofMap built on either numbering gives the rows per element
 * and expands a reduced vector to full length. Together the two maps split a solution and put it
 * back together without loss.
 */
#include "vomra2/grid/Constraints.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/SpaceFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace vomra2addon::fe;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;
using quarix::test::PlateSpace;
using quarix::test::toVector;
using Dofs = std::vector<std::int32_t>;
using Pairs = std::vector<Constraints::Pair>;

namespace {

// A 2 x 1 quad mesh (nodes 0 1 2 / 3 4 5) with its plate space.
struct PlateFixture {
    // The order of the members matters: they are initialized from top to bottom, the space needs
    // the grid's factory, and both index tables need the space.
    GridFixture grid{MeshFixture::quads(2, 1)};
    PlateSpace space{grid.factory};
    EntityDofs vertexDofs = vertexDofIndices(space);
    EntityDofs edgeDofs = edgeDofIndices(space);

    // Constraints::build hands its result back through the pointer passed in, so this wrapper lets
    // the tests use it as a plain return value.
    std::unique_ptr<Constraints> build(const Pairs& pairs) const
    {
        std::unique_ptr<Constraints> constraints;
        Constraints::build(space, pairs, vertexDofs, edgeDofs, constraints);
        return constraints;
    }

    // The direction of an edge is not fixed, so both orders of its nodes are tried. -1 means that
    // no edge joins the two vertices.
    std::int32_t edgeBetween(std::int32_t a, std::int32_t b) const
    {
        for (const auto& edge : grid.factory.grid()->leafLevel().edges)
            if ((edge.nodes[0] == a && edge.nodes[1] == b) || (edge.nodes[0] == b && edge.nodes[1] == a))
                return edge.index;
        return -1;
    }
};

// A negative entry marks a fixed degree of freedom. The scan runs upwards, so lists compared with
// this result have to be in rising order too.
std::vector<std::int32_t> fixedDofs(const DofNumbering& numbering)
{
    std::vector<std::int32_t> fixed;
    for (std::size_t d = 0; d < numbering.map.size(); ++d)
        if (numbering.map[d] < 0)
            fixed.push_back(static_cast<std::int32_t>(d));
    return fixed;
}

} // namespace

TEST(Constraints, NoPairsFixNothing)
{
    const PlateFixture plate;
    const auto constraints = plate.build({});
    // The 2 x 1 mesh has 6 vertices, 7 edges and 2 cells, 15 places with 3 components each, which
    // makes 45.
    EXPECT_EQ(constraints->count, 45);
    for (std::int32_t d = 0; d < 45; ++d)
        EXPECT_EQ(constraints->map[static_cast<std::size_t>(d)], d);
    const DofNumbering fixed = Constraints::complement(*constraints);
    EXPECT_EQ(fixed.count, 0);
    EXPECT_EQ(fixed.map, Dofs(45, -1));

    const DofMap freeMap(plate.space, *constraints);
    const DofMap constrainedMap(plate.space, fixed);
    EXPECT_EQ(freeMap.size(), 45);
    EXPECT_EQ(constrainedMap.size(), 0);
    for (const Element& element : plate.space.elements()) {
        EXPECT_EQ(toVector(freeMap.row(element)), toVector(plate.space.row(element)));
        EXPECT_TRUE(freeMap.isActive(element));
        // One element has 4 vertices, 4 edges and its inside, 9 places with 3 components: 27
        // entries. With nothing constrained each of them is -1, and an element without any number
        // in its row counts as inactive.
        EXPECT_EQ(toVector(constrainedMap.row(element)), Dofs(27, -1));
        EXPECT_FALSE(constrainedMap.isActive(element));
    }
    const Eigen::VectorXd solution = Eigen::VectorXd::LinSpaced(45, 1.0, 45.0);
    EXPECT_EQ(freeMap.expand(solution), solution);
    // A map of size 0 takes an empty vector and still gives one of full length, filled with zeros.
    EXPECT_EQ(constrainedMap.expand(Eigen::VectorXd()), Eigen::VectorXd::Zero(45));
}

TEST(Constraints, FixedVertexComponentShiftsLaterDofsAndIsTheComplementsOnlyDof)
{
    const PlateFixture plate;
    const std::int32_t vertex = 4;
    const std::int32_t fixedDof = plate.vertexDofs[vertex][0];
    const auto constraints = plate.build({{0, vertex}});
    EXPECT_EQ(fixedDofs(*constraints), Dofs{fixedDof});
    EXPECT_EQ(constraints->count, 44);
    for (std::int32_t d = 0; d < 45; ++d) {
        if (d != fixedDof) {
            // Removing one number closes the gap: if 12 were fixed, 11 would stay 11 and 13 would
            // become 12.
            EXPECT_EQ(constraints->map[static_cast<std::size_t>(d)], d < fixedDof ? d : d - 1);
        }
    }
    const DofNumbering fixed = Constraints::complement(*constraints);
    EXPECT_EQ(fixed.count, 1);
    EXPECT_EQ(fixed.map[static_cast<std::size_t>(fixedDof)], 0);
    // Naming the same pair twice must not shift the later numbers twice.
    EXPECT_EQ(plate.build({{0, vertex}, {0, vertex}})->map, constraints->map);
}

TEST(Constraints, BothVerticesOfAnEdgeFixTheEdgeInTheSameComponentOnly)
{
    const PlateFixture plate;
    const std::int32_t edge = plate.edgeBetween(1, 4);
    const auto sameComponent = plate.build({{1, 1}, {1, 4}});
    EXPECT_EQ(fixedDofs(*sameComponent), (Dofs{plate.vertexDofs[1][1], plate.vertexDofs[4][1],
                                               plate.edgeDofs[static_cast<std::size_t>(edge)][1]}));
    // The pairs may come in any order. The result holds only the added edge with its component,
    // not the vertices that led to it.
    EXPECT_EQ(Constraints::propagateToEdges({{1, 4}, {1, 1}}, plate.grid.factory), (Pairs{{1, edge}}));
    // The two ends are fixed in different components, so the edge between them stays free.
    EXPECT_EQ(fixedDofs(*plate.build({{1, 1}, {2, 4}})), (Dofs{plate.vertexDofs[1][1], plate.vertexDofs[4][2]}));
    // Vertices 0 and 4 are opposite corners of the first quadrilateral, so no edge joins them
    // although both are fixed in the same component.
    EXPECT_TRUE(Constraints::propagateToEdges({{0, 0}, {0, 4}}, plate.grid.factory).empty());
}

TEST(Constraints, AnElementWithAllDofsFixedIsInactiveInTheFreeMapOnly)
{
    const GridFixture grid(MeshFixture::quads(1, 1));
    const PlateSpace space(grid.factory);
    Pairs everyDof;
    // Each entry stands for an entity with a single degree of freedom, so the pair {0, d} fixes
    // exactly number d. This reaches the inside of the element too, which vertex pairs cannot.
    EntityDofs single;
    for (std::int32_t d = 0; d < 27; ++d) {
        single.push_back({d});
        everyDof.push_back({0, d});
    }
    const Constraints fixedAll(space, single, everyDof);
    const DofMap freeMap(space, fixedAll);
    const DofMap constrainedMap(space, Constraints::complement(fixedAll));
    EXPECT_FALSE(freeMap.isActive(grid.element(0)));
    EXPECT_TRUE(constrainedMap.isActive(grid.element(0)));
    const Eigen::VectorXd values = Eigen::VectorXd::LinSpaced(27, 0.0, 26.0);
    // The free part has size 0 and adds only zeros, so the constrained part alone has to give the
    // values back in their order.
    EXPECT_EQ(freeMap.expand(Eigen::VectorXd()) + constrainedMap.expand(values), values);
}

TEST(Constraints, ExpandingAFreeAndAConstrainedSolutionGivesTheFullOne)
{
    const PlateFixture plate;
    const auto constraints = plate.build({{0, 0}, {2, 3}, {0, 3}});
    const DofMap freeMap(plate.space, *constraints);
    const DofMap constrainedMap(plate.space, Constraints::complement(*constraints));
    // The values run from 10 to 54 and none is zero, so an entry lost in the split cannot hide
    // behind the zeros that expand fills in.
    Eigen::VectorXd full = Eigen::VectorXd::LinSpaced(45, 10.0, 54.0);
    Eigen::VectorXd free(freeMap.size());
    Eigen::VectorXd fixed(constrainedMap.size());
    // Sends each value to the vector of the map that numbers it. The else branch may index without
    // a check, because the complement has a valid number exactly where the free map has a negative
    // one.
    for (std::size_t d = 0; d < 45; ++d) {
        if (freeMap.numbering()[d] >= 0)
            free[freeMap.numbering()[d]] = full[static_cast<Eigen::Index>(d)];
        else
            fixed[constrainedMap.numbering()[d]] = full[static_cast<Eigen::Index>(d)];
    }
    EXPECT_EQ(fixed.size(), 4); // the edge {0,3} is fixed in w with its two vertices
    EXPECT_EQ(freeMap.expand(free) + constrainedMap.expand(fixed), full);
}

TEST(Constraints, MisuseAcrossObjectsFails)
{
    const PlateFixture plate;
    const GridFixture other(MeshFixture::quads(1, 1));
    const PlateSpace small(other.factory);
    try {
        // The two sets of constraints belong to spaces on different meshes, with 45 and 27 degrees
        // of freedom, so their numberings cannot be joined.
        Constraints::unite(*plate.build({}), Constraints(small, {}, {}));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot unite constraints from different FE Spaces");
    }
    const DofMap freeMap(plate.space, *plate.build({}));
    try {
        // One value more than the 45 free ones.
        freeMap.expand(Eigen::VectorXd::Zero(46));
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Input vector 'sol0' has the wrong size");
    }
    // Components run from 0 to 2 and vertices from 0 to 5, so each of these pairs is one past the
    // end.
    EXPECT_THROW(plate.build({{3, 0}}), std::out_of_range);
    EXPECT_THROW(plate.build({{0, 6}}), std::out_of_range);
}

TEST(DofMap, ResetBuildsTheMapForAnotherNumbering)
{
    const PlateFixture plate;
    DofMap map(plate.space, *plate.build({}));
    // Only component 0 of vertex 0 is fixed, so the complement has one number. That vertex belongs
    // to the first element alone, which leaves the second inactive; the rows must show nothing of
    // the numbering the map was first built with.
    map.reset(plate.space, Constraints::complement(*plate.build({{0, 0}})));
    EXPECT_EQ(map.size(), 1);
    EXPECT_TRUE(map.isActive(plate.grid.element(0)));
    EXPECT_FALSE(map.isActive(plate.grid.element(1)));
    EXPECT_EQ(map.row(plate.grid.element(0))[0], 0);
    EXPECT_EQ(map.row(plate.grid.element(0))[1], -1);
}
