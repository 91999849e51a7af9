/*
 * Checks how the loads entered for a balcony are split into separate load cases and which
 * combinations of safety factors are examined for them. designLoads yields the permanent, live and
 * line moment cases without factors, together with a list of situations. Each situation is known
 * by a code from 0 to 7 that determines its three factors.
 */
#include "design/DesignLoads.h"

#include "model/BalconyLoad.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zeb::interface;

namespace {

// Keeps the order of the situations, so the comparisons check the order as well.
std::vector<int> codes(const std::vector<DesignSituation>& situations)
{
    std::vector<int> found;
    for (const DesignSituation& situation : situations)
        found.push_back(situation.code());
    return found;
}

// Each case holds its own loads, characteristic: the factors are the
// situations' business.
TEST(DesignLoads, EachActionIsALoadCaseOfItsOwn)
{
    BalconyLoad load;
    load.setDeadWeight(25.0);
    load.writeCoverWeight(1.0);
    load.writeLiveLoad(4.0);
    const DesignLoads loads = designLoads(load);
    EXPECT_DOUBLE_EQ(loads.permanent.density, 25.0);
    // The inputs 1.0 and 4.0 arrive multiplied by 1000, while the density of 25 is taken over
    // unchanged.
    EXPECT_DOUBLE_EQ(loads.permanent.surfaceLoad, 1000.0);
    EXPECT_DOUBLE_EQ(loads.liveLoad.density, 0.0);
    EXPECT_DOUBLE_EQ(loads.liveLoad.surfaceLoad, 4000.0);
    EXPECT_DOUBLE_EQ(loads.lineMoments.density, 0.0);
    EXPECT_DOUBLE_EQ(loads.lineMoments.surfaceLoad, 0.0);
    EXPECT_TRUE(loads.permanent.lineLoads.empty());
    // No line moment is set, so the situations with one, 0 to 3, are left out.
    EXPECT_EQ(codes(loads.situations), (std::vector<int>{4, 5, 6, 7}));
}

TEST(DesignLoads, LineLoadsCountOnlyOnLoadedBoundaries)
{
    BalconyLoad load;
    load.setNumBoundaries(4);
    load.setLoadedBoundary(QVariantList{false, true, true, false});
    for (int b = 0; b < 4; ++b) {
        // The boundaries get 2, 4, 6 and 8 as loads and -1 to -4 as moments. Only 1 and 2 are
        // marked as loaded, so 4 becomes 4000 there and the 8 on boundary 3 counts as 0.
        load.setBoundaryLoad(b, 2.0 * (b + 1));
        load.setBoundaryMoment(b, -1.0 * (b + 1));
    }
    const DesignLoads loads = designLoads(load);
    const double lineLoads[] = {0.0, 4000.0, 6000.0, 0.0};
    const double lineMoments[] = {0.0, -2000.0, -3000.0, 0.0};
    for (const zeb::fem::AnalysisInput::LoadCase* loadCase : {&loads.permanent, &loads.liveLoad, &loads.lineMoments}) {
        // The sizes are asserted first because the loop below indexes the lists. A case without
        // line loads still has one zero per boundary.
        ASSERT_EQ(loadCase->lineLoads.size(), 4u);
        ASSERT_EQ(loadCase->lineMoments.size(), 4u);
    }
    for (int b = 0; b < 4; ++b) {
        EXPECT_DOUBLE_EQ(loads.permanent.lineLoads[b], lineLoads[b]) << b;
        EXPECT_DOUBLE_EQ(loads.permanent.lineMoments[b], 0.0) << b;
        EXPECT_DOUBLE_EQ(loads.liveLoad.lineLoads[b], 0.0) << b;
        EXPECT_DOUBLE_EQ(loads.lineMoments.lineLoads[b], 0.0) << b;
        EXPECT_DOUBLE_EQ(loads.lineMoments.lineMoments[b], lineMoments[b]) << b;
    }
}

// gammaG in {1.35, 0.80}, each variable action present at 1.5 or absent;
// one the slab does not carry is absent in every situation, every load at
// its design factor first.
TEST(DesignLoads, TheSituationsSpanBothPermanentFactorsAndEachVariableActionPresentOrAbsent)
{
    const struct
    {
        double liveLoad;
        double moment;
        std::vector<int> codes;
    } cases[] = {
        {4.0, 10.0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {4.0, 0.0, {4, 5, 6, 7}},
        {0.0, 10.0, {2, 3, 6, 7}},
        {0.0, 0.0, {6, 7}},
    };
    for (const auto& c : cases) {
        BalconyLoad load;
        load.setNumBoundaries(4);
        load.setLoadedBoundary(QVariantList{false, false, true, false});
        load.writeLiveLoad(c.liveLoad);
        // The moment sits on the one loaded boundary; elsewhere it would not count.
        load.setBoundaryMoment(2, c.moment);
        EXPECT_EQ(codes(designLoads(load).situations), c.codes) << c.liveLoad << " " << c.moment;
    }
}

TEST(DesignSituation, FactorsFollowTheCode)
{
    // The code reads as three bits: 1 selects the permanent factor 0.80 instead of 1.35, 2
    // switches the live load off and 4 the line moments. Code 5 = 4 + 1 thus gives 0.80, 1.5 and
    // 0.
    const struct
    {
        int code;
        double permanent;
        double liveLoad;
        double lineMoments;
    } cases[] = {
        {0, 1.35, 1.5, 1.5},
        {1, 0.80, 1.5, 1.5},
        {2, 1.35, 0.0, 1.5},
        {5, 0.80, 1.5, 0.0},
        {7, 0.80, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        const DesignSituation situation = DesignSituation::ofCode(c.code);
        EXPECT_EQ(situation.code(), c.code);
        EXPECT_DOUBLE_EQ(situation.permanentFactor(), c.permanent) << c.code;
        EXPECT_DOUBLE_EQ(situation.liveLoadFactor(), c.liveLoad) << c.code;
        EXPECT_DOUBLE_EQ(situation.lineMomentFactor(), c.lineMoments) << c.code;
    }
}

} // namespace
