/*
 * Checks the plate's assembly on a small mesh of mixed element types, from dof node positions
 * through load vectors to the stiffness matrix. Each test builds its own Plate, whose grid feeds
 * the space and whose space feeds the dof map; loads and element matrices then reach the global
 * rows through that map. The numbering is the identity, so the tests can read a dof's component
 * from its index. Expected values come from geometry, from a second way of assembling the same
 * thing, or from rigid body motion, which no stiffness resists.
 */
#include "ErrorText.h"
#include "PlateElements.h"
#include "femlib/DofNodeCoordinates.h"
#include "femlib/ElementStiffness.h"
#include "femlib/FEBasis.h"
#include "femlib/LoadVectors.h"
#include "femlib/SparseMatrix.h"
#include "femlib/VectorManager.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/FeSpace.h"
#include "vomra2/grid/MeshFixture.h"
#include "vomra2/grid/SparsityPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>

using namespace vomra2addon::fe;
using namespace vomra2mr::karvel::plate;
using PlateSpace = FeSpace<vomra2::fe::FEBasis<2, 0>, GridViewFactory, DofDim<3>>;

namespace {

// Two quadrilaterals and a triangle:
//   3---4---5
//   |   |   | .
//   0---1---2---6
quarix::test::MeshFixture mixedMesh()
{
    // Node 4 is lifted to y = 1.2, so neither quadrilateral is a parallelogram. Every element
    // lists its nodes counter-clockwise, which keeps the signed areas in meshArea() positive.
    quarix::test::MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(2, 0).node(0, 1).node(1, 1.2).node(2, 1).node(3, 0.5);
    mesh.element(mrbase::grid::Quad4, {0, 1, 4, 3})
        .element(mrbase::grid::Quad4, {1, 2, 5, 4})
        .element(mrbase::grid::Tria3, {2, 6, 5});
    return mesh;
}

// The vertices are those of mixedMesh() and must change with it: 1.1 + 1.1 + 0.5 = 2.7.
double meshArea()
{
    return platetest::polygonArea({0, 0, 1, 0, 1, 1.2, 0, 1}, 4) +
           platetest::polygonArea({1, 0, 2, 0, 2, 1, 1, 1.2}, 4) +
           platetest::polygonArea({2, 0, 3, 0.5, 2, 1}, 3);
}

// Every dof of the space in the map, or none of them.
DofNumbering allDofs(const PlateSpace& space)
{
    DofNumbering numbering;
    numbering.map.resize(static_cast<std::size_t>(space.numDofs()));
    std::iota(numbering.map.begin(), numbering.map.end(), 0);
    numbering.count = space.numDofs();
    return numbering;
}

// An entry of -1 marks a dof without a row, and the count of rows is 0.
DofNumbering noDofs(const PlateSpace& space)
{
    return {std::vector<std::int32_t>(static_cast<std::size_t>(space.numDofs()), -1), 0};
}

struct Plate
{
    Plate()
        : factory(std::make_shared<const Grid>(mixedMesh().proxy(), 1.0)), space(factory),
          map(space, allDofs(space))
    {
    }

    // The order of declaration is the order of construction: the space is built from the factory
    // and the map from the space, so these three must stay in this sequence.
    GridViewFactory factory;
    PlateSpace space;
    DofMap map;
};

} // namespace

TEST(DofNodeCoordinates, SharedEntitiesAppearOnceWithTheirPosition)
{
    const Plate plate;
    const NodeCoordinates vertices = vertexCoordinates(plate.space);
    const NodeCoordinates edges = edgeNodeCoordinates(plate.space);
    const auto& level = plate.factory.grid()->leafLevel();
    // The elements name 4 + 4 + 3 = 11 corners, but the shared ones count once, which leaves 7.
    // The sizes are asserted first because the loops index by node and edge number.
    ASSERT_EQ(vertices.size(), 7u);
    ASSERT_EQ(edges.size(), level.edges.size());
    for (const auto& node : level.nodes)
        EXPECT_EQ(vertices[static_cast<std::size_t>(node.index)], node.coordinates) << "vertex " << node.index;
    // On these straight edges the dof node is the midpoint of the two end nodes.
    for (const auto& edge : level.edges)
        EXPECT_TRUE(edges[static_cast<std::size_t>(edge.index)].isApprox(
            (edge.geometry.node(0) + edge.geometry.node(1)) / 2.0))
            << "edge " << edge.index;
}

TEST(LoadAssembly, SurfaceLoadTotalIsTheLoadOnTheWholeSlab)
{
    const Plate plate;
    const double q = 5.0e3;
    vomra2mr::la::VectorManager rhs;
    rhs.initialize(static_cast<std::uint32_t>(plate.map.size()));
    assembleSurfaceLoad(plate.map, SurfaceLoad{q}, rhs);
    // A copy, so that the second assembly below cannot change the values it is compared with.
    const Eigen::VectorXd once = rhs.vector();
    double total = 0.0;
    for (Eigen::Index d = 0; d < once.size(); ++d) {
        // With the identity numbering, the dofs of a node follow each other as w, alpha, beta, so
        // every third one is a deflection.
        if (d % 3 == 0)
            total += once(d);
        else
            EXPECT_EQ(once(d), 0.0) << "rotation dof " << d;
    }
    // The basis functions sum to one, so the w entries add up to the whole load: -5000 * 2.7 =
    // -13500, negative because the load acts against w.
    EXPECT_NEAR(total, -q * meshArea(), 1e-10 * q);
    // Assembly adds to what the vector holds, so the same load again doubles it.
    assembleSurfaceLoad(plate.map, SurfaceLoad{q}, rhs);
    EXPECT_TRUE(rhs.vector().isApprox(2.0 * once));
}

TEST(LoadAssembly, DeadWeightGoesThroughTheSameRows)
{
    const Plate plate;
    const Material m = platetest::material(3e10, 0.2, 0.25, 0.25, 1.0, 2500.0);
    // Thickness times density times gravity, 6129.15625 per unit area. Both thicknesses of the
    // material are 0.25, so the weight is uniform and a single surface load can match it.
    const double q = 0.25 * 2500.0 * 9.80665;
    vomra2mr::la::VectorManager dead;
    vomra2mr::la::VectorManager surface;
    dead.initialize(static_cast<std::uint32_t>(plate.map.size()));
    surface.initialize(static_cast<std::uint32_t>(plate.map.size()));
    assembleDeadWeight(plate.map, DeadWeight{m, 9.80665}, dead);
    assembleSurfaceLoad(plate.map, SurfaceLoad{q}, surface);
    EXPECT_TRUE(dead.vector().isApprox(surface.vector(), 1e-14));
}

TEST(LoadAssembly, MapWithoutDofsAddsNothingAndAnUninitialisedManagerFails)
{
    const Plate plate;
    const double q = 1.0;
    const DofMap empty(plate.space, noDofs(plate.space));
    vomra2mr::la::VectorManager rhs;
    rhs.initialize(0);
    // The elements are still there but each of their rows is -1; the assembly has to skip them, as
    // the vector has no entry to write to.
    assembleSurfaceLoad(empty, SurfaceLoad{q}, rhs);
    EXPECT_EQ(rhs.vector().size(), 0);

    vomra2mr::la::VectorManager never;
    EXPECT_EQ(quarix::test::runtimeErrorOf([&] { assembleSurfaceLoad(plate.map, SurfaceLoad{q}, never); }),
              "vomra2mr::la::VectorManager not initialized");
}

// The pattern laid out as stored zeros gives the matrix that reserving room and
// inserting gives, entry by entry, and the element assembly never leaves the
// compressed storage nor moves it.
TEST(PlateMatrix, CompressedLayoutOfThePatternGivesTheSameMatrixWithoutInsertions)
{
    const Plate plate;
    const Material m = platetest::material(3e10, 0.2, 0.22, 0.28, 1.2);
    const SparsityPattern pattern = SparsityPattern::fromDofMaps(plate.map, plate.map);
    vomra2mr::la::SparseMatrix reserved;
    reserved.initFromPattern(pattern);
    vomra2mr::la::SparseMatrix laidOut;
    laidOut.initCompressed(pattern);
    laidOut.compress();
    // Taken after compress() and before the first addLocal(), so that an equal address at the end
    // shows the values were not reallocated during assembly.
    const double* values = laidOut.matrix().valuePtr();
    for (const Element& element : plate.space.elements()) {
        const Eigen::MatrixXd local = elementStiffness(m, element);
        reserved.addLocal(plate.map.row(element), plate.map.row(element), local);
        laidOut.addLocal(plate.map.row(element), plate.map.row(element), local);
    }
    // Needed before the raw arrays are compared: an uncompressed Eigen matrix may have unused room
    // between its columns.
    reserved.compress();
    EXPECT_TRUE(laidOut.matrix().isCompressed());
    EXPECT_EQ(laidOut.matrix().valuePtr(), values);
    const auto& a = laidOut.matrix();
    const auto& b = reserved.matrix();
    // Equal counts are asserted first, since std::equal below reads as many entries from b as a
    // has.
    ASSERT_EQ(a.nonZeros(), b.nonZeros());
    EXPECT_TRUE(std::equal(a.outerIndexPtr(), a.outerIndexPtr() + a.outerSize() + 1, b.outerIndexPtr()));
    EXPECT_TRUE(std::equal(a.innerIndexPtr(), a.innerIndexPtr() + a.nonZeros(), b.innerIndexPtr()));
    // Exact equality is fair here, because both matrices received the same local matrices in the
    // same order.
    EXPECT_TRUE(std::equal(a.valuePtr(), a.valuePtr() + a.nonZeros(), b.valuePtr()));
}

TEST(PlateMatrix, CompressedLayoutStillTakesAnEntryOutsideThePattern)
{
    const Plate plate;
    const SparsityPattern pattern = SparsityPattern::fromDofMaps(plate.map, plate.map);
    vomra2mr::la::SparseMatrix k;
    k.initCompressed(pattern);
    const auto entries = pattern.entriesPerColumn();
    // Counts the pattern's stored zeros too; the 64-bit start value makes the sum 64-bit.
    const std::int64_t stored = std::accumulate(entries.begin(), entries.end(), std::int64_t{0});
    // The first row that column 0 lacks: a dof that shares no element with dof 0.
    const auto& column = pattern.lists()[0];
    // The search relies on the column's rows being sorted. For a column 0, 1, 2, 5 it would stop
    // at row 3.
    std::int32_t row = 0;
    while (std::binary_search(column.begin(), column.end(), row))
        ++row;
    ASSERT_LT(row, plate.map.size());
    k.add(row, 0, 2.5);
    k.compress();
    EXPECT_EQ(k.matrix().nonZeros(), stored + 1);
    EXPECT_EQ(k.matrix().coeff(row, 0), 2.5);
    // A result of 0 from rfind with start 0 means that the message begins with this text; how the
    // NaN itself is printed is left open.
    EXPECT_EQ(quarix::test::runtimeErrorOf([&] { k.add(0, 0, std::nan("")); }).rfind("Bad value: (0, 0) = ", 0), 0u);
}

TEST(PlateMatrix, AssembledFromThePatternItIsSymmetricWithRigidBodyModesInItsNullSpace)
{
    const Plate plate;
    const Material m = platetest::material(3e10, 0.2, 0.22, 0.28, 1.2);
    const SparsityPattern pattern = SparsityPattern::fromDofMaps(plate.map, plate.map);
    vomra2mr::la::SparseMatrix k;
    k.initFromPattern(pattern);
    for (const Element& element : plate.space.elements())
        k.addLocal(plate.map.row(element), plate.map.row(element), elementStiffness(m, element));
    k.compress();
    const auto entries = pattern.entriesPerColumn();
    // Each pattern entry is stored once and assembly added none outside the pattern.
    EXPECT_EQ(k.matrix().nonZeros(), std::accumulate(entries.begin(), entries.end(), std::int64_t{0}));
    const Eigen::MatrixXd dense = Eigen::MatrixXd(k.matrix());
    EXPECT_LT((dense - dense.transpose()).norm(), 1e-14 * dense.norm());

    // w = c0 + c1 y - c2 x, alpha = c1, beta = c2 at every dof node.
    const double c0 = 0.3, c1 = -0.8, c2 = 1.7;
    // Three free constants span the rigid motions: a lift c0 and two tilts. At node 6, (3, 0.5), w
    // = 0.3 - 0.4 - 5.1 = -5.2.
    Eigen::VectorXd u(plate.map.size());
    Eigen::MatrixXd nodes;
    for (const Element& element : plate.space.elements()) {
        const bool quad = element.vertices.size() == 4;
        quad ? vomra2::fe::quadDofNodes(element, nodes) : vomra2::fe::triaDofNodes(element, nodes);
        const auto row = plate.map.row(element);
        for (Eigen::Index n = 0; n < nodes.cols(); ++n) {
            const double x = nodes(0, n), y = nodes(1, n);
            // Writing three values from the node's first row relies on its dofs being consecutive.
            // A node shared by elements is written once for each, with the same field at the same
            // place.
            u.segment<3>(row[static_cast<std::size_t>(3 * n)]) << c0 + c1 * y - c2 * x, c1, c2;
        }
    }
    // The bound scales with the matrix and the vector, as the rounding error does; stiffness terms
    // near 1e10 would make an absolute one meaningless.
    EXPECT_LT(k.multiply(u).norm(), 1e-12 * dense.norm() * u.norm());
}
