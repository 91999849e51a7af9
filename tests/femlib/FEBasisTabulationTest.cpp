// The tabulations keep the table of their first call. This program is the only one that
// calls them with other points, so no other test can see a foreign table.
#include "femlib/FEBasis.h"

#include "femlib/QuadratureData.h"

#include <gtest/gtest.h>

using namespace vomra2::fe;

TEST(FEBasisTabulation, FirstCallWins)
{
    const auto& quadPoints = vomra2::quad::QuadratureData<3, 9>::instance()->points;
    const auto& triaPoints = vomra2::quad::QuadratureData<2, 6>::instance()->points;
    const auto& line3 = vomra2::quad::QuadratureData<1, 3>::instance()->points;
    const auto& line4 = vomra2::quad::QuadratureData<1, 4>::instance()->points;

    const ValueTable<9, 9> quadValues = basisValuesQuad9(quadPoints);
    const GradientTable<9, 9> quadGradients = basisGradientsQuad9(quadPoints);
    const ValueTable<6, 6> triaValues = basisValuesTria6(triaPoints);
    const GradientTable<6, 6> triaGradients = basisGradientsTria6(triaPoints);
    const ValueTable<3, 3> line3Values = lineBasisAtGauss3(line3);
    const ValueTable<3, 4> line4Values = lineBasisAtGauss4(line4);

    const vomra2::grid::PointBlock<9> otherQuad = vomra2::grid::PointBlock<9>::Constant(0.3);
    const vomra2::grid::PointBlock<6> otherTria = vomra2::grid::PointBlock<6>::Constant(0.3);
    EXPECT_EQ(basisValuesQuad9(otherQuad), quadValues);
    EXPECT_EQ(basisGradientsQuad9(otherQuad), quadGradients);
    EXPECT_EQ(basisValuesTria6(otherTria), triaValues);
    EXPECT_EQ(basisGradientsTria6(otherTria), triaGradients);
    EXPECT_EQ(lineBasisAtGauss3(Eigen::RowVector3d::Zero()), line3Values);
    EXPECT_EQ(lineBasisAtGauss4(Eigen::RowVector4d::Zero()), line4Values);
}
