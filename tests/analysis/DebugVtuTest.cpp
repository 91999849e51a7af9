// The VTK file of a debugged analysis, read back by a small reader of our own
// and by an independent one: its mesh, its fifteen point arrays, the
// thickness at the written points, and the fields of a slab whose plate
// solution is exact.

#include "analysis/Analyse.h"
#include "analysis/PlateModel.h"
#include "analysis/SlabFixture.h"
#include "analysis/TemporaryFolder.h"
#include "analysis/VtuReader.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace zeb::fem {
namespace {

using test::Results;
using test::TemporaryFolder;
using test::VtuFile;

const std::vector<std::string> arrayNames{"w", "alpha", "beta", "rfz", "rmx", "rmy", "afz", "amx", "amy", "qx", "qy",
    "mxx", "myy", "mxy", "thick"};

// Analyses the slab with debug files under `prefix`; returns the results.
Results vtuDebugRun(AnalysisInput input, const std::string& prefix)
{
    input.debug = true;
    input.debugFile = prefix;
    return test::analysed(input);
}

// A tapered 2 x 1.2 m slab clamped on boundary 0, hinged on 1, under its
// surface load and dead weight.
AnalysisInput taperedSlab()
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.2, 0.25);
    input.thickIn = 0.2;
    input.thickOut = 0.16;
    input.density = 2500.0;
    input.surfaceLoad = 5000.0;
    input.springs[0] = {{2.5e8, 1e7}};
    input.springs[1] = {{2.5e8, 0.0}};
    return input;
}

struct GridCounts
{
    std::size_t vertices;
    std::size_t edges;
    std::size_t elements;
};

GridCounts countsOf(const AnalysisInput& input)
{
    std::ostringstream log;
    const PlateModel model(input, log);
    const auto& level = model.hybridGrid()->leafLevel();
    return {model.hybridGrid()->numVertices(), level.edges.size(), level.elements.size()};
}

TEST(DebugVtu, QuadraticCellsAndTheFifteenPointArrays)
{
    const TemporaryFolder folder;
    const std::string prefix = (folder.path() / "slab").string();
    const AnalysisInput input = taperedSlab();
    vtuDebugRun(input, prefix);
    const VtuFile file = test::readVtuFile(prefix + ".vtu");
    const GridCounts counts = countsOf(input);
    EXPECT_TRUE(file.complete);
    EXPECT_EQ(file.numPoints, counts.vertices + counts.edges);
    EXPECT_EQ(file.points.size(), 3 * file.numPoints);
    EXPECT_EQ(file.numCells, counts.elements);
    EXPECT_EQ(file.types, std::vector<double>(counts.elements, 23.0));
    ASSERT_EQ(file.pointData.size(), arrayNames.size());
    for (std::size_t k = 0; k < arrayNames.size(); ++k) {
        EXPECT_EQ(file.pointData[k].first, arrayNames[k]);
        EXPECT_EQ(file.pointData[k].second.size(), file.numPoints) << arrayNames[k];
    }
    EXPECT_TRUE(file.cellData.empty());
}

// A thickness sampled at another point than the one written (an edge's value
// at a neighbouring edge, a vertex's at an edge) would show here: t varies
// with y by 0.04 over the slab.
TEST(DebugVtu, ThicknessAtEveryPointIsThatOfItsWrittenY)
{
    const TemporaryFolder folder;
    const std::string prefix = (folder.path() / "slab").string();
    const AnalysisInput input = taperedSlab();
    vtuDebugRun(input, prefix);
    const VtuFile file = test::readVtuFile(prefix + ".vtu");
    const auto& thick = file.pointArray("thick");
    ASSERT_EQ(thick.size(), file.numPoints);
    int onSupport = 0;
    for (std::size_t i = 0; i < file.numPoints; ++i) {
        const double y = file.points[3 * i + 1];
        EXPECT_NEAR(thick[i], input.thickIn + (input.thickOut - input.thickIn) / input.width1 * y, 2e-6)
            << "point " << i << " at y " << y;
        if (y == 0.0) {
            EXPECT_EQ(thick[i], input.thickIn) << "point " << i;
            ++onSupport;
        }
    }
    EXPECT_GT(onSupport, 0);
}

// Stiff moment-and-shear springs along boundary 0, the line moment m on the
// free opposite boundary, nu = 0 and nothing else: the slab bends in y alone
// under the constant moment m, which the quadratic elements and the patch
// fits represent exactly. So m_yy = +-m everywhere, the other resultants
// vanish and w is a quadratic in y. The file holds six digits.
TEST(DebugVtu, ConstantMomentGivesExactFields)
{
    const double m = 12000.0;
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.nu = 0.0;
    input.intervalLengths[0] = {1.0, 1.0};
    input.springs[0] = {{1e12, 1e12}, {1e12, 1e12}};
    input.lineMoments[2] = m;
    const TemporaryFolder folder;
    const std::string prefix = (folder.path() / "moment").string();
    vtuDebugRun(input, prefix);
    const VtuFile file = test::readVtuFile(prefix + ".vtu");
    ASSERT_EQ(file.pointArray("myy").size(), file.numPoints);
    const double sign = file.pointArray("myy")[0] < 0.0 ? -1.0 : 1.0;
    for (std::size_t i = 0; i < file.numPoints; ++i) {
        EXPECT_NEAR(file.pointArray("myy")[i], sign * m, 1e-6 * m) << "point " << i;
        for (const char* name : {"mxx", "mxy", "qx", "qy"})
            EXPECT_NEAR(file.pointArray(name)[i], 0.0, 1e-6 * m) << name << " at point " << i;
    }

    const auto& w = file.pointArray("w");
    Eigen::MatrixXd basis(static_cast<Eigen::Index>(file.numPoints), 3);
    Eigen::VectorXd values(static_cast<Eigen::Index>(file.numPoints));
    for (std::size_t i = 0; i < file.numPoints; ++i) {
        const double y = file.points[3 * i + 1];
        basis.row(static_cast<Eigen::Index>(i)) << 1.0, y, y * y;
        values(static_cast<Eigen::Index>(i)) = w[i];
    }
    const Eigen::VectorXd fit = basis.colPivHouseholderQr().solve(values);
    const double largest = values.cwiseAbs().maxCoeff();
    EXPECT_GT(largest, 0.0);
    EXPECT_LT((basis * fit - values).cwiseAbs().maxCoeff(), 1e-5 * largest);
}

// The Debian reader of mesh files, run by the system's Python.
std::string readWithMeshio(const std::string& path)
{
    const std::string command = "/usr/bin/python3 -c '"
                                "import sys, meshio\n"
                                "mesh = meshio.read(sys.argv[1])\n"
                                "print(len(mesh.points))\n"
                                "for block in mesh.cells: print(block.type, len(block.data))\n"
                                "print(\" \".join(mesh.point_data))\n"
                                "' \""
        + path + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "cannot run python3";
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    pclose(pipe);
    return output;
}

TEST(DebugVtu, AnIndependentReaderSeesTheMeshAndTheArrays)
{
    const TemporaryFolder folder;
    const std::string prefix = (folder.path() / "slab").string();
    const AnalysisInput input = taperedSlab();
    vtuDebugRun(input, prefix);
    const GridCounts counts = countsOf(input);
    std::string names;
    for (const auto& name : arrayNames)
        names += (names.empty() ? "" : " ") + name;
    EXPECT_EQ(readWithMeshio(prefix + ".vtu"), std::to_string(counts.vertices + counts.edges) + "\nquad8 "
            + std::to_string(counts.elements) + "\n" + names + "\n");
}

} // namespace
} // namespace zeb::fem
