/*
 * Checks what a PlateModel derives from an AnalysisInput: the mesh log, the thickness function,
 * the material matrix, the column points and the edge loads. Each test takes a ready-made slab,
 * changes a few fields and constructs the model, since construction does all the work and also
 * raises the errors. Refused input goes through errorOf, which turns the exception into text. The
 * log belongs to the fixture, so it can still be read after a constructor has thrown, and it
 * accumulates over all models built in one test.
 */
#include "analysis/MeshGeometry.h"
#include "analysis/PlateModel.h"
#include "analysis/SlabFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

using vomra2mr::karvel::plate::Strain;

class PlateModelTest : public ::testing::Test
{
protected:
    // Builds a model just to see whether construction throws. Catching std::exception treats all
    // standard error types alike, so callers compare the message but not the type. The fixed text
    // "no error" marks success.
    std::string errorOf(const AnalysisInput& input)
    {
        try {
            PlateModel model(input, log);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    // Maps an element number and local coordinates back to a point in the plane, so tests can
    // compare columns by position without knowing the element numbering.
    Eigen::Vector2d positionOf(const PlateModel& model, const ElementPoint& point)
    {
        return test::mapLocal(model.grid(), point.element, point.local);
    }

    std::ostringstream log;
};

TEST_F(PlateModelTest, LogsTheMeshBeforeTheThicknessFunction)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.5, 0.15);
    input.thickIn = 0.2;
    input.thickOut = 0.16;
    PlateModel model(input, log);
    const std::string text = log.str();
    // The grid has 14 columns, since 2.0 / 0.15 = 13.3 does not fit into 13, and 1.5 / 0.15 = 10
    // rows, hence 140 elements.
    const auto generated = text.find("{VUVAVU::analyse} # Generated 140 elements \n");
    const auto printed = text.find("# Rectangular shape of dimension 2 x 1.5\n");
    const auto thickness = text.find("{VUVAVU::analyse} # Generate thickness function thickIn=0.2, thickOut=0.16, "
                                     "width1=1.5\n");
    // The searches must succeed before positions are compared: npos is the largest value of its
    // type, so a missing later text would otherwise satisfy EXPECT_LT.
    ASSERT_NE(generated, std::string::npos) << text;
    ASSERT_NE(printed, std::string::npos) << text;
    ASSERT_NE(thickness, std::string::npos) << text;
    EXPECT_LT(generated, printed);
    EXPECT_LT(printed, thickness);
}

TEST_F(PlateModelTest, ThicknessIsLinearInYOverTheWholeSlab)
{
    AnalysisInput input = test::rectangularSlab(2.0, 2.0, 0.5);
    input.thickIn = 0.2;
    input.thickOut = 0.16;
    input.extTop = 0.4;
    const PlateModel model(input, log);
    const auto& thickness = *model.material().thickness;
    // The probes use different x values to show that the thickness depends on y alone.
    EXPECT_NEAR(thickness({0.7, 0.0}), 0.2, 1e-15);
    EXPECT_NEAR(thickness({1.3, 1.0}), 0.18, 1e-15);
    // The slope is (0.16 - 0.2) / 2.0 = -0.02 per metre. At y = 2.4, inside the overhang, the line
    // is continued to 0.2 - 0.048 = 0.152 and not held at thickOut.
    EXPECT_NEAR(thickness({0.0, 2.4}), 0.152, 1e-15);
}

TEST_F(PlateModelTest, MaterialMatrixOfTheReissnerMindlinPlate)
{
    AnalysisInput input = test::rectangularSlab(1.0, 1.0, 0.5);
    input.youngsModulus = 3.0e10;
    input.nu = 0.2;
    input.density = 2500.0;
    const PlateModel model(input, log);
    const auto& material = model.material();
    // Plane stress gives E / (1 - nu^2) = 3e10 / 0.96 = 3.125e10.
    EXPECT_DOUBLE_EQ(material.D(Strain::XX, Strain::XX), 3.125e10);
    EXPECT_DOUBLE_EQ(material.D(Strain::YY, Strain::YY), 3.125e10);
    // The coupling term is nu times the diagonal one: 0.2 * 3.125e10 = 6.25e9.
    EXPECT_DOUBLE_EQ(material.D(Strain::XX, Strain::YY), 6.25e9);
    // The shear modulus is E / (2 * (1 + nu)) = 3e10 / 2.4 = 1.25e10.
    EXPECT_DOUBLE_EQ(material.D(Strain::XY, Strain::XY), 1.25e10);
    // Transverse shear uses the same modulus, reduced by the shear correction factor 5/6.
    EXPECT_DOUBLE_EQ(material.D(Strain::XZ, Strain::XZ), 5.0 / 6.0 * 1.25e10);
    EXPECT_DOUBLE_EQ(material.D(Strain::YZ, Strain::YZ), 5.0 / 6.0 * 1.25e10);
    // Stress normal to the plate is neglected, so the whole ZZ row has to be zero.
    EXPECT_EQ(material.D.row(Strain::ZZ).norm(), 0.0);
    EXPECT_EQ(material.density, 2500.0);
}

TEST_F(PlateModelTest, MaterialErrorsComeAfterTheMeshIsLogged)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    // Zero is the limit itself and must already be refused.
    input.youngsModulus = 0.0;
    EXPECT_EQ(errorOf(input), "Young's modulus has to be >0 ");
    // The 8 x 4 mesh is reported although the constructor then throws, which fixes the order of
    // meshing and material checks.
    EXPECT_NE(log.str().find("# Generated 32 elements"), std::string::npos) << log.str();
}

TEST_F(PlateModelTest, PoissonsRatioMustLieInsideItsOpenRange)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    // Both limits are excluded. At nu = -1 the shear modulus E / (2 * (1 + nu)) would divide by
    // zero.
    for (const double nu : {0.5, -1.0}) {
        input.nu = nu;
        EXPECT_EQ(errorOf(input), "Expected -1 < nu < 0.5 ") << nu;
    }
    for (const double nu : {0.49, -0.99}) {
        input.nu = nu;
        EXPECT_EQ(errorOf(input), "no error") << nu;
    }
}

TEST_F(PlateModelTest, ColumnListsAreEmptyOrOneEntryPerBoundary)
{
    AnalysisInput rectangle = test::rectangularSlab(2.0, 1.0, 0.25);
    AnalysisInput lShape = test::lShapedSlab(1.0, 1.5, 1.0, 1.2, 0.25);
    EXPECT_EQ(errorOf(rectangle), "no error");
    EXPECT_EQ(errorOf(lShape), "no error");
    rectangle.cornerColumns = {true, false, true};
    EXPECT_EQ(errorOf(rectangle), "Wrong size of corner columns container: 3");
    // Four entries would suit a rectangle, but the L-shape has six boundaries.
    lShape.cornerColumns = {true, false, true, false};
    EXPECT_EQ(errorOf(lShape), "Wrong size of corner columns container: 4");
    // The corner list is emptied so that the wrong boundary list is the only error left to report.
    lShape.cornerColumns.clear();
    lShape.boundaryColumns = {{0.5}, {}};
    EXPECT_EQ(errorOf(lShape), "Wrong size of boundary columns container: 2");
}

TEST_F(PlateModelTest, CornerColumnsComeFirstThenBoundaryColumns)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.cornerColumns = {true, false, false, true};
    // The entry is a fraction of the boundary's length: 0.5 on the 2.0 m long boundary 0 means the
    // point (1, 0).
    input.boundaryColumns = {{0.5}, {}, {}, {}};
    const PlateModel model(input, log);
    const auto& columns = model.columnPoints();
    // The checks below index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(columns.size(), 3u);
    // isApprox is a relative comparison, so against the zero vector it holds only if the position
    // is exactly zero.
    EXPECT_TRUE(positionOf(model, columns[0]).isApprox(Eigen::Vector2d(0.0, 0.0)));
    EXPECT_TRUE(positionOf(model, columns[1]).isApprox(Eigen::Vector2d(0.0, 1.0)));
    EXPECT_TRUE(positionOf(model, columns[2]).isApprox(Eigen::Vector2d(1.0, 0.0)));
}

TEST_F(PlateModelTest, EdgeLoadsCarryTheBoundarysSignAndRotation)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.0, 0.25);
    input.lineLoads = {10.0, 20.0, 30.0, 40.0};
    input.lineMoments = {1.0, 2.0, 3.0, 4.0};
    const PlateModel model(input, log);
    const auto& loads = model.edgeLoads();
    ASSERT_EQ(loads.size(), 4u);
    // The moment changes sign on boundaries 2 and 3, which run against the direction of 0 and 1.
    // The line load is negated on every boundary.
    const double moments[] = {1.0, 2.0, -3.0, -4.0};
    // Rotation 1 is alpha, for the boundaries along x, and 2 is beta, for those along y.
    const int rotations[] = {1, 2, 1, 2};
    for (std::size_t b = 0; b < 4; ++b) {
        EXPECT_EQ(loads[b].load, -input.lineLoads[b]) << b;
        EXPECT_EQ(loads[b].moment, moments[b]) << b;
        EXPECT_EQ(loads[b].rotation, rotations[b]) << b;
        EXPECT_EQ(loads[b].edges.size(), model.grid().boundaryEdges(static_cast<unsigned int>(b)).size()) << b;
    }
}

} // namespace
} // namespace zeb::fem
