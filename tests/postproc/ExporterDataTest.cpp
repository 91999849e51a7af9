/*
 * Checks how entries appended by hand reach the file. appendData gives a pointer to an empty entry
 * that the exporter owns; the test fills it, and the destructor writes the point and cell sections
 * and the closing tags. Tests therefore put the exporter in an inner block or a temporary and read
 * the file afterwards. Entries that cannot be written are reported on cerr at that moment and
 * leave the file without its end.
 */
#include "VtuFile.h"
#include "CerrCapture.h"
#include "postproc/Exporter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using mrbase::grid::Quad4;
using mrbase::grid::Tria3;
using quarix::test::gridOf;
using quarix::test::lineAfter;
using quarix::test::linesOf;
using quarix::test::MeshFixture;
using quarix::test::readFile;
using quarix::test::testPrefix;
using quarix::test::vtuFile;
using vtu::Exporter;

namespace {

// Cells stored as quadrilateral, triangle, triangle; the cell mapper puts the
// triangles first: storage position 0, 1, 2 has mapper index 2, 0, 1.
MeshFixture quadThenTwoTriangles()
{
    MeshFixture mesh;
    mesh.node(0, 0).node(1, 0).node(1, 1).node(0, 1).node(2, 0).node(2, 1);
    mesh.element(Quad4, {0, 1, 2, 3}).element(Tria3, {1, 4, 5}).element(Tria3, {1, 5, 2});
    return mesh;
}

MeshFixture oneQuad()
{
    return MeshFixture::quads(1, 1);
}

// Sets all three parts, which an entry needs before the exporter is destroyed. The number of
// values should be dim times the number of points or cells, unless a test wants the mismatch.
void fill(vtu::Data* entry, std::int32_t dim, const std::string& name, const std::vector<double>& values)
{
    entry->setDim(dim);
    entry->setDescriptor(name);
    entry->setRealData(values);
}

// The lines of the file from the first one after </Cells>.
std::vector<std::string> linesAfterCells(const std::string& text)
{
    const auto lines = linesOf(text);
    std::size_t i = 0;
    while (i < lines.size() && lines[i] != "</Cells>")
        ++i;
    // Without a </Cells> line i stops at the number of lines, and the minimum keeps i + 1 from
    // passing the end; the result is then empty.
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, lines.size())), lines.end()};
}

} // namespace

TEST(ExporterData, WithoutEntriesThePieceClosesAfterTheCells)
{
    const std::string prefix = testPrefix();
    // The temporary is destroyed at the end of this statement, so the file is already complete on
    // the next line.
    Exporter(gridOf(oneQuad()), vtuFile(prefix), true);
    EXPECT_EQ(linesAfterCells(readFile(prefix + ".vtu")),
              (std::vector<std::string>{"</Piece>", "</UnstructuredGrid>", "</VTKFile>"}));
}

TEST(ExporterData, CellDataAloneHasNoPointDataSection)
{
    const std::string prefix = testPrefix();
    {
        Exporter exporter(gridOf(oneQuad()), vtuFile(prefix), false);
        // With one component the array tag has no NumberOfComponents attribute; the entry of
        // dimension 2 in a later test has one.
        fill(exporter.appendData(vtu::CELL_DATA), 1, "c", {5.0});
    }
    EXPECT_EQ(linesAfterCells(readFile(prefix + ".vtu")),
              (std::vector<std::string>{"<CellData Scalars=\"\">",
                                        "<DataArray type=\"Float32\" Name=\"c\" format=\"ascii\">", "5 </DataArray>",
                                        "</CellData>", "</Piece>", "</UnstructuredGrid>", "</VTKFile>"}));
}

TEST(ExporterData, CellValuesAreWrittenInTheOrderOfTheCells)
{
    const std::string prefix = testPrefix();
    {
        Exporter exporter(gridOf(quadThenTwoTriangles()), vtuFile(prefix), true);
        // The values are given by mapper index and written by storage position. Position 0 has
        // mapper index 2 and gets 30, position 1 has 0 and gets 10, position 2 has 1 and gets 20.
        fill(exporter.appendData(vtu::CELL_DATA), 1, "c", {10.0, 20.0, 30.0});
    }
    EXPECT_EQ(lineAfter(readFile(prefix + ".vtu"), "<DataArray type=\"Float32\" Name=\"c\" format=\"ascii\">"),
              "30 10 20 </DataArray>");
}

TEST(ExporterData, PointEntriesKeepTheirOrderInOneSection)
{
    const std::string prefix = testPrefix();
    {
        // Quadratic: 4 vertices and 4 edge midpoints.
        Exporter exporter(gridOf(oneQuad()), vtuFile(prefix), true);
        fill(exporter.appendData(vtu::POINT_DATA), 1, "w", {0, 1, 2, 3, 4, 5, 6, 7});
        // Two components at 8 points need 16 values.
        fill(exporter.appendData(vtu::POINT_DATA), 2, "alpha", std::vector<double>(16, 0.5));
    }
    EXPECT_EQ(linesAfterCells(readFile(prefix + ".vtu")),
              (std::vector<std::string>{
                  "<PointData Scalars=\"\">", "<DataArray type=\"Float32\" Name=\"w\" format=\"ascii\">",
                  "0 1 2 3 4 5 6 7 </DataArray>",
                  "<DataArray type=\"Float32\" Name=\"alpha\" NumberOfComponents=\"2\" format=\"ascii\">",
                  "0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 </DataArray>", "</PointData>",
                  "</Piece>", "</UnstructuredGrid>", "</VTKFile>"}));
}

TEST(ExporterData, AppendedEntriesAreDistinctAndStayInTheirList)
{
    Exporter exporter(gridOf(oneQuad()), vtuFile(testPrefix()), false);
    vtu::Data* first = exporter.appendData(vtu::POINT_DATA);
    vtu::Data* second = exporter.appendData(vtu::POINT_DATA);
    EXPECT_NE(first, second);
    ASSERT_EQ(exporter.pointData().size(), 2u);
    EXPECT_EQ(exporter.pointData()[0].get(), first);
    EXPECT_EQ(exporter.pointData()[1].get(), second);
    EXPECT_TRUE(exporter.cellData().empty());
    // Both pointers are filled after the second append, so the first must remain valid when the
    // list grows. Linear mode takes 4 values per entry here.
    fill(first, 1, "a", {1, 2, 3, 4});
    fill(second, 1, "b", {1, 2, 3, 4});
}

TEST(ExporterData, SizeMismatchIsReportedAndLeavesTheFileIncomplete)
{
    MeshFixture triangle;
    triangle.node(0, 0).node(1, 0).node(1, 1).element(Tria3, {0, 1, 2});
    const std::string prefix = testPrefix();
    // The capture must enclose the inner block, as the message is written when the exporter is
    // destroyed.
    CerrCapture cerr;
    {
        Exporter exporter(gridOf(triangle), vtuFile(prefix), false);
        fill(exporter.appendData(vtu::POINT_DATA), 1, "w", {1, 2, 3});
        fill(exporter.appendData(vtu::POINT_DATA), 2, "bad", {1, 2, 3, 4, 5});
    }
    EXPECT_EQ(cerr.text(), "Sizes don't match: 3 * 2 != 5\n");
    const std::string file = readFile(prefix + ".vtu");
    EXPECT_EQ(lineAfter(file, "<DataArray type=\"Float32\" Name=\"w\" format=\"ascii\">"), "1 2 3 </DataArray>");
    // The sizes are compared before anything of the entry is written, so not even its array tag
    // appears. The good entry ahead of it is complete, and the closing tags are left out.
    EXPECT_EQ(file.find("bad"), std::string::npos);
    EXPECT_EQ(file.find("</VTKFile>"), std::string::npos);
}

TEST(ExporterData, NegativeComponentCountIsAMismatch)
{
    const std::string prefix = testPrefix();
    CerrCapture cerr;
    {
        Exporter exporter(gridOf(oneQuad()), vtuFile(prefix), false);
        fill(exporter.appendData(vtu::CELL_DATA), -1, "c", {1});
    }
    // The product keeps its sign: 1 * -1 = -1 differs from the 1 value given, and the count is
    // reported as -1.
    EXPECT_EQ(cerr.text(), "Sizes don't match: 1 * -1 != 1\n");
}

TEST(ExporterData, EntryWithAnUnsetPartIsReported)
{
    const std::string prefix = testPrefix();
    CerrCapture cerr;
    {
        Exporter exporter(gridOf(oneQuad()), vtuFile(prefix), false);
        vtu::Data* entry = exporter.appendData(vtu::POINT_DATA);
        entry->setDim(1);
        entry->setRealData({1, 2, 3, 4});
    }
    // The getter's exception does not leave the destructor, which would end the program; its text
    // goes to cerr instead.
    EXPECT_EQ(cerr.text(), "vtu::Data::getDescriptor: Entry has not been set!\n");
    EXPECT_EQ(readFile(prefix + ".vtu").find("</VTKFile>"), std::string::npos);
}

TEST(ExporterData, FileIsCompletedWhenAnExceptionLeavesTheScope)
{
    const std::string prefix = testPrefix();
    try {
        Exporter exporter(gridOf(oneQuad()), vtuFile(prefix), false);
        fill(exporter.appendData(vtu::POINT_DATA), 1, "w", {1, 2, 3, 4});
        // Unwinding destroys the exporter before the handler is entered, so the data appended up
        // to the throw is written in full.
        throw std::runtime_error("analysis failed");
    } catch (const std::runtime_error&) {
    }
    const std::string file = readFile(prefix + ".vtu");
    EXPECT_EQ(lineAfter(file, "<DataArray type=\"Float32\" Name=\"w\" format=\"ascii\">"), "1 2 3 4 </DataArray>");
    EXPECT_EQ(linesOf(file).back(), "</VTKFile>");
}
