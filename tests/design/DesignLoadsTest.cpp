#include "design/DesignLoads.h"

#include "model/BalconyLoad.h"

#include <gtest/gtest.h>

using namespace zeb::interface;

TEST(DesignLoads, DeadLoadsTakeTheirFactorAndLiveLoadsTheirs)
{
    BalconyLoad load;
    load.setDeadWeight(25.0);
    load.writeCoverWeight(1.0);
    load.writeLiveLoad(4.0);
    const DesignLoads loads = designLoads(load);
    EXPECT_DOUBLE_EQ(loads.density, 33.75);
    // (1.35 x 1 + 1.5 x 4) kN/m^2
    EXPECT_DOUBLE_EQ(loads.surfaceLoad, 7350.0);
    EXPECT_TRUE(loads.lineLoads.empty());
    EXPECT_TRUE(loads.lineMoments.empty());
}

TEST(DesignLoads, LineLoadsCountOnlyOnLoadedBoundaries)
{
    BalconyLoad load;
    load.setNumBoundaries(4);
    load.setLoadedBoundary(QVariantList{false, true, true, false});
    for (int b = 0; b < 4; ++b) {
        load.setBoundaryLoad(b, 2.0 * (b + 1));
        load.setBoundaryMoment(b, -1.0 * (b + 1));
    }
    const DesignLoads loads = designLoads(load);
    ASSERT_EQ(loads.lineLoads.size(), 4u);
    ASSERT_EQ(loads.lineMoments.size(), 4u);
    const double lineLoads[] = {0.0, 4.0 * 1350.0, 6.0 * 1350.0, 0.0};
    const double lineMoments[] = {0.0, -2.0 * 1500.0, -3.0 * 1500.0, 0.0};
    for (int b = 0; b < 4; ++b) {
        EXPECT_DOUBLE_EQ(loads.lineLoads[b], lineLoads[b]) << b;
        EXPECT_DOUBLE_EQ(loads.lineMoments[b], lineMoments[b]) << b;
    }
}
