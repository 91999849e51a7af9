/*
 * Checks how an Exporter samples finite element functions into point and cell entries. A test
 * builds a grid and, mostly through Fields, functions with known coefficients, hands them to the
 * exporter's call operator and compares the stored entries with values computed from the grid
 * alone. The last tests let the exporter go out of scope, which completes the file, and then parse
 * that file again. Point entries are ordered by vertex index and then edge index, cell entries by
 * the cell mapper.
 */
#include "VtuFile.h"
#include "femlib/PlateDofNodes.h"
#include "postproc/Exporter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

using mrbase::grid::Quad4;
using mrbase::grid::Tria3;
using quarix::test::GridHandle;
using quarix::test::gridOf;
using quarix::test::MeshFixture;
using quarix::test::readFile;
using quarix::test::readVtu;
using quarix::test::testPrefix;
using quarix::test::vtuFile;
using vomra2addon::fe::GridViewFactory;
using vomra2addon::fe::ScalarFeSpace;
using vomra2mr::karvel::plate::PlateSpace;
using vtu::Component;
using vtu::Exporter;
using vtu::ScalarFunction;

namespace {

// A field the quadratic spaces hold exactly, different at every point used.
double field(const Eigen::Vector2d& p)
{
    return p.x() + 10.0 * p.y() + p.x() * p.y();
}

// The plate and scalar spaces of a grid with coefficient vectors: the plate
// field (field, 2 field, -field) and the scalar field.
struct Fields {
    // The map with an inner stride of 3 picks entries 0, 3, 6 and so on of the plate vector, which
    // are the first component at each node: scalarValues(2) is plateValues(6). The scalar function
    // therefore equals component 0 of the plate function.
    explicit Fields(const GridHandle& grid)
        : factory(grid), plate(factory), scalar(factory),
          plateValues(platetest::interpolate(
              plate, [](const Eigen::Vector2d& p) { return Eigen::Vector3d(field(p), 2.0 * field(p), -field(p)); })),
          // Scalar dof n sits on the node of plate dof 3 n.
          scalarValues(Eigen::Map<const Eigen::VectorXd, 0, Eigen::InnerStride<3>>(plateValues.data(), scalar.numDofs())),
          plateFunction(plate, plateValues), scalarFunction(scalar, scalarValues)
    {
    }

    // The members are initialized in the order of these declarations, and later ones are built
    // from earlier ones: the spaces need the factory, the coefficients need the spaces, and the
    // functions need both. Reordering them would use members before they exist.
    GridViewFactory factory;
    PlateSpace plate;
    ScalarFeSpace scalar;
    Eigen::VectorXd plateValues;
    Eigen::VectorXd scalarValues;
    vomra2addon::fe::FeFunction<PlateSpace> plateFunction;
    ScalarFunction scalarFunction;
};

// The field at every point of the file: vertex v at v, the midpoint of edge e
// at V + e (quadratic mode).
std::vector<double> expectedPointSamples(const GridHandle& grid, bool quadratic, double factor)
{
    const auto& level = grid->leafLevel();
    std::vector<double> samples;
    // The loop counter serves as the vertex index, so the first numVertices() nodes of the level
    // must be the vertices in index order.
    for (std::uint32_t v = 0; v < grid->numVertices(); ++v)
        samples.push_back(factor * field(level.nodes[v].coordinates));
    // The position in level.edges serves as the edge index. The midpoint is the mean of the two
    // end nodes, which is right for straight edges only. In linear mode the loop adds nothing.
    for (const auto& edge : level.edges)
        if (quadratic)
            samples.push_back(factor * field(0.5 * level.nodes[static_cast<std::size_t>(edge.nodes[0])].coordinates
                                             + 0.5 * level.nodes[static_cast<std::size_t>(edge.nodes[1])].coordinates));
    return samples;
}

const std::vector<double>& onlyEntry(const Exporter::DataList& list, const std::string& name)
{
    // An EXPECT records a failure and goes on, so the checked at(0) below is what stops a test
    // whose list is empty.
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list.at(0)->getDescriptor(), name);
    EXPECT_EQ(list.at(0)->getDim(), 1);
    return list.at(0)->getRealData();
}

void expectNear(const std::vector<double>& got, const std::vector<double>& expected)
{
    // The ASSERT leaves this helper before the loop could index past the shorter vector; the
    // calling test itself goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12) << "sample " << i;
}

MeshFixture mixedMesh()
{
    // Two quadrilaterals share edge (1, 4), and the triangle shares edge (2, 5) with the second of
    // them. That gives 7 vertices and 4 + 3 + 2 = 9 edges, so 16 points in quadratic mode. The
    // triangle is stored between the quadrilaterals, so storage order and mapper order differ.
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(2.2, 0.1).node(0, 1).node(1.1, 1.2).node(2, 1).node(3, 0.5);
    mesh.element(Quad4, {0, 1, 4, 3}).element(Tria3, {2, 6, 5}).element(Quad4, {1, 2, 5, 4});
    return mesh;
}

// What a VTK reader needs of a quadratic file: V + E points, connectivity
// inside them, six or eight nodes per cell, one value per point in every
// point array.
void expectReadsBack(const std::string& text, const GridHandle& grid, const std::vector<std::string>& pointArrays)
{
    const auto contents = readVtu(text);
    const std::size_t points = grid->numVertices() + grid->leafLevel().edges.size();
    EXPECT_EQ(contents.numPoints, points);
    EXPECT_EQ(contents.numCells, grid->leafLevel().elements.size());
    EXPECT_EQ(contents.arrays.at("Vertices").size(), 3 * points);
    for (double node : contents.arrays.at("connectivity"))
        EXPECT_LT(node, static_cast<double>(points));
    const auto& offsets = contents.arrays.at("offsets");
    // The offsets are read by cell below and back() needs at least one, so the count is settled
    // first; the grid must have a cell.
    ASSERT_EQ(offsets.size(), contents.numCells);
    // An offset is the end of its cell in the connectivity, so the last one equals the full
    // length: 8 + 6 + 8 = 22 for the mixed mesh.
    EXPECT_EQ(offsets.back(), static_cast<double>(contents.arrays.at("connectivity").size()));
    for (std::size_t c = 0; c < offsets.size(); ++c) {
        // The difference of neighbouring offsets is the node count of a cell, with 0 standing
        // before the first: 3 + 3 for a triangle, 4 + 4 for a quadrilateral.
        const double step = offsets[c] - (c == 0 ? 0.0 : offsets[c - 1]);
        EXPECT_TRUE(step == 6.0 || step == 8.0) << "cell " << c << " has " << step << " nodes";
    }
    for (const std::string& name : pointArrays)
        EXPECT_EQ(contents.arrays.at(name).size(), points) << name;
}

// Gives the status of std::system, which is 0 when the tool ran and accepted the file. A missing
// xmllint gives another value, so the tests that use it need the tool installed.
int xmllint(const std::string& path)
{
    return std::system(("xmllint --noout " + path).c_str());
}

} // namespace

TEST(ExporterAdders, PointSamplesOfAQuadrilateralInQuadraticMode)
{
    const GridHandle grid = gridOf(MeshFixture::quads(1, 1));
    const Fields fields(grid);
    Exporter exporter(grid, vtuFile(testPrefix()), true);
    exporter("q", fields.scalarFunction, vtu::POINT_DATA);
    const auto& samples = onlyEntry(exporter.pointData(), "q");
    // One quadrilateral has 4 vertices and 4 edges.
    EXPECT_EQ(samples.size(), 8u);
    expectNear(samples, expectedPointSamples(grid, true, 1.0));
    EXPECT_TRUE(exporter.cellData().empty());
}

TEST(ExporterAdders, PointSamplesOfAQuadrilateralInLinearMode)
{
    const GridHandle grid = gridOf(MeshFixture::quads(1, 1));
    const Fields fields(grid);
    Exporter exporter(grid, vtuFile(testPrefix()), false);
    exporter("w", Component<0>(fields.plateFunction), vtu::POINT_DATA);
    // The coefficients still include the edge nodes, but linear mode samples the 4 vertices alone.
    expectNear(onlyEntry(exporter.pointData(), "w"), expectedPointSamples(grid, false, 1.0));
}

TEST(ExporterAdders, EachComponentOfThePlateField)
{
    const GridHandle grid = gridOf(mixedMesh());
    const Fields fields(grid);
    Exporter exporter(grid, vtuFile(testPrefix()), true);
    exporter("w", Component<0>(fields.plateFunction), vtu::POINT_DATA)(
        "alpha", Component<1>(fields.plateFunction), vtu::POINT_DATA)("beta", Component<2>(fields.plateFunction),
                                                                       vtu::POINT_DATA);
    const auto& entries = exporter.pointData();
    ASSERT_EQ(entries.size(), 3u);
    // These repeat the multiples of field that Fields gives the three plate components, in the
    // same order.
    const double factors[] = {1.0, 2.0, -1.0};
    const char* names[] = {"w", "alpha", "beta"};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(entries[k]->getDescriptor(), names[k]);
        expectNear(entries[k]->getRealData(), expectedPointSamples(grid, true, factors[k]));
    }
}

TEST(ExporterAdders, CellSamplesAtTheCentroidsInMapperOrder)
{
    // A quadrilateral, then a triangle: the triangle comes first in cell data.
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1).node(2, 1);
    mesh.element(Quad4, {0, 1, 2, 3}).element(Tria3, {1, 4, 2});
    const GridHandle grid = gridOf(mesh);
    const Fields fields(grid);
    Exporter exporter(grid, vtuFile(testPrefix()), true);
    // With the field above the expected values are 4/3 + 20/3 + 8/9 = 80/9 for the triangle and
    // 0.5 + 5 + 0.25 = 5.75 for the quadrilateral, far enough apart to reveal a swap.
    exporter("q", fields.scalarFunction, vtu::CELL_DATA);
    // The triangle's reference point (2/3, 1/3) maps to the mean of its vertices.
    expectNear(onlyEntry(exporter.cellData(), "q"),
               {field(Eigen::Vector2d(4.0 / 3.0, 2.0 / 3.0)), field(Eigen::Vector2d(0.5, 0.5))});
    EXPECT_TRUE(exporter.pointData().empty());
}

TEST(ExporterAdders, ScalarFieldReproducesItsNodeCoefficients)
{
    const GridHandle grid = gridOf(mixedMesh());
    const GridViewFactory factory(grid);
    const ScalarFeSpace space(factory);
    Eigen::VectorXd u(space.numDofs());
    // The coefficients depend on the dof number and not on the position, so a sample taken from a
    // wrong dof is likely to show: dof 4 gets 16 % 11 = 5 and thus 2.85, dof 5 gets 3 and thus
    // 2.11.
    for (Eigen::Index i = 0; i < u.size(); ++i)
        u(i) = 1.0 + 0.37 * static_cast<double>(i * i % 11);
    const ScalarFunction f(space, u);
    Exporter exporter(grid, vtuFile(testPrefix()), true);
    exporter("q", f, vtu::POINT_DATA);
    const auto& samples = onlyEntry(exporter.pointData(), "q");
    const std::size_t numVertices = grid->numVertices();
    for (const auto& element : space.elements()) {
        // A row lists the dofs of the n vertices first and those of the n edges after them, in
        // local order. In a quadrilateral row[4 + j] belongs to edge j, whose sample lies at
        // numVertices plus the edge's index. Shared vertices and edges are checked from each
        // element that has them.
        const auto row = space.row(element);
        const std::size_t n = element.vertices.size();
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_NEAR(samples.at(static_cast<std::size_t>(element.vertices[i]->index)), u(row[i]), 1e-14);
        for (std::size_t j = 0; j < n; ++j)
            EXPECT_NEAR(samples.at(numVertices + static_cast<std::size_t>(element.edges[j]->index)), u(row[n + j]),
                        1e-14);
    }
}

TEST(ExporterAdders, NegativeDofCountsAsZero)
{
    const GridHandle grid = gridOf(MeshFixture::quads(1, 1));
    const GridViewFactory factory(grid);
    const ScalarFeSpace space(factory);
    const auto& element = space.elements()[0];
    // A space never holds a negative dof in an element row; the test puts one
    // on local vertex 2 to see it read as 0.
    const_cast<ScalarFeSpace::Handler&>(space.dofHandler()).row(element)[2] = -1;
    const Eigen::VectorXd u = Eigen::VectorXd::Ones(space.numDofs());
    Exporter exporter(grid, vtuFile(testPrefix()), true);
    exporter("q", ScalarFunction(space, u), vtu::POINT_DATA);
    // With all coefficients 1 every sample would be 1. The vertex function that drops out is zero
    // at the other seven nodes, so just one sample changes.
    std::vector<double> expected(8, 1.0);
    // The dof was changed at local vertex 2, while the samples are ordered by the grid's index of
    // that vertex.
    expected.at(static_cast<std::size_t>(element.vertices[2]->index)) = 0.0;
    expectNear(onlyEntry(exporter.pointData(), "q"), expected);
}

TEST(ExporterAdders, SamplingFailureAppendsNothing)
{
    const GridHandle grid = gridOf(MeshFixture::quads(1, 1));
    const Fields fields(grid);
    Exporter exporter(grid, vtuFile(testPrefix()), true);
    exporter("before", fields.scalarFunction, vtu::CELL_DATA);
    // A vertex index changed behind the exporter's back makes the sampling fail.
    auto& vertex = const_cast<vomra2::volume2dGrid::hybrid::Level&>(grid->leafLevel()).nodes[1];
    // The change comes after the exporter is built, because its constructor checks the numbering
    // and would refuse the grid. The right index is put back before the exporter goes out of scope
    // and completes the file.
    vertex.index = 99;
    EXPECT_THROW(exporter("w", Component<0>(fields.plateFunction), vtu::POINT_DATA), std::out_of_range);
    vertex.index = 1;
    // The failed call must leave no half-filled entry behind, and the cell entry added before it
    // must survive.
    EXPECT_TRUE(exporter.pointData().empty());
    EXPECT_EQ(exporter.cellData().size(), 1u);
}

TEST(ExporterAdders, ChainedCallsAppendInCallOrder)
{
    const GridHandle grid = gridOf(mixedMesh());
    const Fields fields(grid);
    Exporter exporter(grid, vtuFile(testPrefix()), true);
    exporter("w", Component<0>(fields.plateFunction), vtu::POINT_DATA)("c", fields.scalarFunction, vtu::CELL_DATA)(
        "q", fields.scalarFunction, vtu::POINT_DATA)("q", fields.scalarFunction, vtu::POINT_DATA);
    std::vector<std::string> points;
    for (const auto& entry : exporter.pointData())
        points.push_back(entry->getDescriptor());
    // The name "q" appears twice because equal names are neither merged nor refused. The cell
    // entry made between the point entries goes to its own list and does not disturb their order.
    EXPECT_EQ(points, (std::vector<std::string>{"w", "q", "q"}));
    ASSERT_EQ(exporter.cellData().size(), 1u);
    EXPECT_EQ(exporter.cellData()[0]->getDescriptor(), "c");
}

TEST(ExporterAddersDeathTest, UnknownEntityEndsTheProgram)
{
    const GridHandle grid = gridOf(MeshFixture::quads(1, 1));
    const Fields fields(grid);
    const std::string prefix = testPrefix();
    // The statement runs in a child process, so ending the program there does not end the test
    // run. The pattern is anchored at both ends: the error output must consist of this one line.
    EXPECT_EXIT(
        {
            Exporter exporter(grid, vtuFile(prefix), true);
            exporter("q", fields.scalarFunction, static_cast<vtu::Entity>(2));
        },
        ::testing::ExitedWithCode(255), "^vtu::Exporter::operator\\(\\): Unknown vtu-entity!\n$");
}

TEST(ExporterAdders, MixedGridFileIsValidXmlAndReadsBack)
{
    const GridHandle grid = gridOf(mixedMesh());
    const Fields fields(grid);
    const std::string prefix = testPrefix();
    {
        // The block ends the exporter's life, and with it completes the file, before the file is
        // checked and read.
        Exporter exporter(grid, vtuFile(prefix), true);
        exporter("w", Component<0>(fields.plateFunction), vtu::POINT_DATA)(
            "alpha", Component<1>(fields.plateFunction), vtu::POINT_DATA)("q", fields.scalarFunction, vtu::POINT_DATA)(
            "c", fields.scalarFunction, vtu::CELL_DATA);
    }
    EXPECT_EQ(xmllint(prefix + ".vtu"), 0);
    const std::string text = readFile(prefix + ".vtu");
    expectReadsBack(text, grid, {"w", "alpha", "q"});
    // The cell array is checked apart from the point arrays, since it holds one value for each of
    // the 3 cells and not one for each of the 16 points.
    EXPECT_EQ(readVtu(text).arrays.at("c").size(), 3u);
}

TEST(ExporterAdders, SlabSizedGridFileReadsBack)
{
    // With 12 by 8 cells there are 13 * 9 = 117 vertices and 12 * 9 + 13 * 8 = 212 edges, so 329
    // points. All cells have eight nodes, which makes 96 * 8 = 768 connectivity entries.
    const GridHandle grid = gridOf(MeshFixture::quads(12, 8));
    const Fields fields(grid);
    const std::string prefix = testPrefix();
    {
        Exporter exporter(grid, vtuFile(prefix), true);
        exporter("w", Component<0>(fields.plateFunction), vtu::POINT_DATA)(
            "alpha", Component<1>(fields.plateFunction), vtu::POINT_DATA)(
            "beta", Component<2>(fields.plateFunction), vtu::POINT_DATA)("mxx", fields.scalarFunction,
                                                                          vtu::POINT_DATA);
    }
    EXPECT_EQ(xmllint(prefix + ".vtu"), 0);
    expectReadsBack(readFile(prefix + ".vtu"), grid, {"w", "alpha", "beta", "mxx"});
}
