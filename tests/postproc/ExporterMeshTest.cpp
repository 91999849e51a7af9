/*
 * Checks the mesh part of the file: points, connectivity, offsets, cell types and the format of
 * the numbers, in linear and quadratic mode. Small meshes are written through a short-lived
 * Exporter, and the result is compared with golden files, with single lines found by their array
 * tag, or with parsed coordinates. The remaining tests cover the numbering check, both directly
 * and through the constructor, and a path that cannot be opened.
 */
#include "ErrorText.h"
#include "VtuFile.h"
#include "postproc/Exporter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

using mrbase::grid::Quad4;
using mrbase::grid::Tria3;
using quarix::test::goldenPath;
using quarix::test::gridOf;
using quarix::test::lineAfter;
using quarix::test::MeshFixture;
using quarix::test::readFile;
using quarix::test::runtimeErrorOf;
using quarix::test::testPrefix;
using quarix::test::vtuFile;
using vomra2::volume2dGrid::hybrid::Edge;
using vomra2::volume2dGrid::hybrid::Node;
using vtu::Exporter;

namespace {

// One quadrilateral (0, 0), (2, 0), (2, 1), (0, 1). The grid numbers its edges
// (0, 1), (0, 3), (1, 2), (2, 3), so local edges 0, 1, 2, 3 have the indices
// 0, 2, 3, 1.
MeshFixture twoByOneQuad()
{
    MeshFixture mesh;
    mesh.node(0, 0).node(2, 0).node(2, 1).node(0, 1).element(Quad4, {0, 1, 2, 3});
    return mesh;
}

// A triangle, then a quadrilateral on its right.
MeshFixture triangleThenQuad()
{
    // The cells share edge (1, 2), so quadratic mode must give both of them the same midpoint.
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(2, 0).node(2, 1);
    mesh.element(Tria3, {0, 1, 2}).element(Quad4, {1, 3, 4, 2});
    return mesh;
}

std::string writtenFile(const MeshFixture& mesh, bool quadratic)
{
    const std::string prefix = testPrefix();
    // The temporary ends with this statement, which completes the file before it is read.
    Exporter(gridOf(mesh), vtuFile(prefix), quadratic);
    return readFile(prefix + ".vtu");
}

// These tags are matched as whole lines, so their blanks count, including the two after the type
// here.
const char* const connectivityLine = "<DataArray type=\"Int32\"  Name=\"connectivity\" format=\"ascii\">";
const char* const offsetsLine = "<DataArray type=\"Int32\" Name=\"offsets\" format=\"ascii\">";
const char* const typesLine = "<DataArray type=\"Int32\" Name=\"types\" format=\"ascii\">";
const char* const pointsLine = "<DataArray type=\"Float32\" Name=\"Vertices\" NumberOfComponents=\"3\" format=\"ascii\">";

} // namespace

TEST(ExporterMesh, OneQuadrilateralInQuadraticMode)
{
    const std::string prefix = testPrefix();
    {
        Exporter exporter(gridOf(twoByOneQuad()), vtuFile(prefix), true);
        vtu::Data* w = exporter.appendData(vtu::POINT_DATA);
        w->setDim(1);
        w->setDescriptor("w");
        // One value for each of the 4 vertices and 4 edge midpoints, with magnitudes that show
        // rounding and exponent notation in the golden file.
        w->setRealData({0.1234567, 2.5e6, 1e-7, 0.0, -1.0, 100.25, 3.0, 4.0});
        vtu::Data* c = exporter.appendData(vtu::CELL_DATA);
        c->setDim(2);
        c->setDescriptor("c");
        c->setRealData({1.0, 2.0});
    }
    quarix::test::expectGolden(goldenPath("quad_quadratic.vtu"), readFile(prefix + ".vtu"));
}

TEST(ExporterMesh, OneQuadrilateralInLinearMode)
{
    quarix::test::expectGolden(goldenPath("quad_linear.vtu"), writtenFile(twoByOneQuad(), false));
}

TEST(ExporterMesh, CellsOfDifferentShapes)
{
    const std::string linear = writtenFile(triangleThenQuad(), false);
    // Offsets are running ends: 3 for the triangle, then 3 + 4 = 7. Quadratic mode below gives 6
    // and 6 + 8 = 14.
    EXPECT_EQ(lineAfter(linear, offsetsLine), "3 7 ");
    // VTK numbers a triangle 5 and a quadrilateral 9; their quadratic forms are 22 and 23.
    EXPECT_EQ(lineAfter(linear, typesLine), "5 9 ");
    EXPECT_EQ(lineAfter(linear, connectivityLine), "0 1 2 1 3 4 2 ");
    const std::string quadratic = writtenFile(triangleThenQuad(), true);
    EXPECT_EQ(lineAfter(quadratic, offsetsLine), "6 14 ");
    EXPECT_EQ(lineAfter(quadratic, typesLine), "22 23 ");
}

TEST(ExporterMesh, QuadraticCellsListTheirEdgeMidpointsInLocalEdgeOrder)
{
    // Edges by sorted vertices: 0 (0,1), 1 (0,2), 2 (1,2), 3 (1,3), 4 (2,4), 5 (3,4); V = 5.
    const std::string file = writtenFile(triangleThenQuad(), true);
    // The triangle runs through edges (0,1), (1,2), (2,0) with indices 0, 2, 1, hence points 5, 7,
    // 6. The quadrilateral 1 3 4 2 runs through edges 3, 5, 4, 2, hence 8, 10, 9, 7. Point 7 is
    // the shared midpoint.
    EXPECT_EQ(lineAfter(file, connectivityLine), "0 1 2 5 7 6 1 3 4 2 8 10 9 7 ");
    EXPECT_EQ(lineAfter(file, pointsLine), "0 0 0 1 0 0 1 1 0 2 0 0 2 1 0 "
                                           "0.5 0 0 0.5 0.5 0 1 0.5 0 1.5 0 0 1.5 1 0 2 0.5 0 ");
}

TEST(ExporterMesh, CoordinatesUseSixSignificantDigits)
{
    MeshFixture mesh;
    // Six digits turn 0.1234567 into 0.123457, and large or small values switch to an exponent. A
    // third coordinate of 0 follows each pair.
    mesh.node(0, 0).node(0.1234567, 0).node(0.1234567, 2.5e6).node(1e-7, 2.5e6).element(Quad4, {0, 1, 2, 3});
    EXPECT_EQ(lineAfter(writtenFile(mesh, false), pointsLine), "0 0 0 0.123457 0 0 0.123457 2.5e+06 0 1e-07 2.5e+06 0 ");
}

TEST(ExporterMesh, CurvedEdgesGiveTheMidpointOfTheirGeometry)
{
    // One Quad9 whose bottom edge bulges through (1, -0.25), and one Quad16
    // whose bottom edge runs through (0.5, -0.1) and (1.4, -0.3).
    MeshFixture quad9;
    quad9.node(0, 0).node(2, 0).node(2, 1).node(0, 1).node(1, -0.25).node(2, 0.5).node(1, 1).node(0, 0.5).node(1, 0.5);
    quad9.element(mrbase::grid::Quad9, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Edge (0, 1) has index 0, so its midpoint is point V + 0 = 4.
    const auto points9 = quarix::test::readVtu(writtenFile(quad9, true)).arrays.at("Vertices");
    // Three coordinates per point put the x of point 4 at position 12. The mean of the end nodes
    // would be (1, 0), so the -0.25 below shows that the curve is followed. Both numbers survive
    // the six digits, which allows an exact comparison.
    EXPECT_EQ(points9.at(3 * 4), 1.0);
    EXPECT_EQ(points9.at(3 * 4 + 1), -0.25);

    MeshFixture quad16;
    quad16.node(0, 0).node(2, 0).node(2, 2).node(0, 2);
    quad16.node(0.5, -0.1).node(1.4, -0.3);                      // edge 0
    quad16.node(2, 2.0 / 3).node(2, 4.0 / 3);                    // edge 1
    quad16.node(4.0 / 3, 2).node(2.0 / 3, 2);                    // edge 2
    quad16.node(0, 4.0 / 3).node(0, 2.0 / 3);                    // edge 3
    quad16.node(0.7, 0.7).node(1.3, 0.7).node(1.3, 1.3).node(0.7, 1.3);
    // Of the 16 nodes only the 4 corners count as vertices, so the midpoint of edge 0 is again
    // point 4. The curve gives x = 0.94375 there, where the mean of the ends would give 1.
    quad16.element(mrbase::grid::Quad16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    const auto points16 = quarix::test::readVtu(writtenFile(quad16, true)).arrays.at("Vertices");
    // -1/16 (q0 + q1) + 9/16 (q2 + q3): x = -2/16 + 9/16 * 1.9, y = 9/16 * -0.4.
    EXPECT_NEAR(points16.at(3 * 4), -0.125 + 0.5625 * 1.9, 1e-5);
    EXPECT_NEAR(points16.at(3 * 4 + 1), -0.225, 1e-5);
}

TEST(ExporterMesh, VertexIndexOutsideTheCountIsRefused)
{
    // The valid range is 0 to count - 1, so 4 is already outside for 4 vertices. The check is
    // called without an exporter, on plain index lists.
    EXPECT_EQ(runtimeErrorOf([] { Exporter::checkIndices_<Node>({0, 1, 2, 4}, 4); }),
              "vtu::Exporter::checkGridNumbering_(): Node entities are either not numbered consecutively or "
              "numbering doesn't start with 0:\nnodeID      = 4\nnumVertices = 4");
    EXPECT_EQ(runtimeErrorOf([] { Exporter::checkIndices_<Node>({0, -1}, 2); }),
              "vtu::Exporter::checkGridNumbering_(): Node entities are either not numbered consecutively or "
              "numbering doesn't start with 0:\nnodeID      = -1\nnumVertices = 2");
    // The order of the indices does not matter: a permutation of 0 to 3 passes, and the helper
    // then returns this fixed text.
    EXPECT_EQ(runtimeErrorOf([] { Exporter::checkIndices_<Node>({3, 0, 2, 1}, 4); }), "no exception");
}

TEST(ExporterMesh, EdgeIndexOutsideTheCountIsRefused)
{
    // The edge message has its own labels and spacing, so it is compared in full as well.
    EXPECT_EQ(runtimeErrorOf([] { Exporter::checkIndices_<Edge>({0, 7, 1}, 3); }),
              "vtu::Exporter::checkGridNumbering_(): Edge entities are either not numbered consecutively or "
              "numbering doesn't start with 0:\nedgeID       = 7\nnumEdges  = 3");
}

TEST(ExporterMesh, RefusedNumberingLeavesAnEmptyFile)
{
    const auto grid = gridOf(twoByOneQuad());
    // No grid numbers this way; the test breaks one vertex index to reach the
    // check through the constructor.
    auto& nodes = const_cast<vomra2::volume2dGrid::hybrid::Level&>(grid->leafLevel()).nodes;
    nodes[3].index = 4;
    const std::string prefix = testPrefix();
    // The constructor throws, so no destructor runs for the exporter and no closing tags are
    // written. The file has been opened by then but holds nothing.
    EXPECT_EQ(runtimeErrorOf([&] { Exporter(grid, vtuFile(prefix), true); }),
              "vtu::Exporter::checkGridNumbering_(): Node entities are either not numbered consecutively or "
              "numbering doesn't start with 0:\nnodeID      = 4\nnumVertices = 4");
    nodes[3].index = 3;
    // This tells an empty file from one that was never created, before its content is compared.
    EXPECT_TRUE(std::ifstream(prefix + ".vtu").good());
    EXPECT_EQ(readFile(prefix + ".vtu"), "");
}

TEST(ExporterMesh, FolderThatDoesNotExistWritesNothing)
{
    const std::string prefix = "no-such-folder/" + testPrefix();
    {
        // A file that cannot be opened stops neither the constructor nor the appending nor the
        // destructor with an exception.
        Exporter exporter(gridOf(twoByOneQuad()), vtuFile(prefix), true);
        vtu::Data* w = exporter.appendData(vtu::POINT_DATA);
        w->setDim(1);
        w->setDescriptor("w");
        w->setRealData(std::vector<double>(8, 1.0));
    }
    EXPECT_FALSE(std::ifstream(prefix + ".vtu").good());
}
