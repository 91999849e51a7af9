#include "cases/AttikaData.h"
#include "cases/AttikaTokens.h"
#include "cases/CasePage.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "design/LoadCombination.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

using namespace zeb::interface;

namespace {

// One bar of a rib anchors 37.54 kN at the lever 0.11 - 0.011 m of a
// 110 mm rib: one rib's bars carry 0.198 m x 37.54 kN = 7.433 kNm.
const double ribMoment = 2.0 * (0.110 - 0.011) * 37.54;

struct Component
{
    double permanent = 0.0;
    double variable = 0.0;
    double entered = 0.0;
};

// A moment and a shear force acting on the three cases, and by hand their
// design values and the connector each case chooses. The moment is carried
// by the anchor bars: the line-load case's first standard element takes
// ceil(|M| / 7.433 kNm) ribs (at least 2); the bracket's first choice, two
// rib-type elements, ceil(|M| / (2 x 7.433 kNm)) ribs each; the parapet
// element's two ribs admit the axis distance 1000 mm x 2 x 7.433 kNm / |M|.
// The line-load case's camber moment (1.35 G + 0.75 Q by the same rule)
// gives a camber of 1 m x 0.51 % for the bars of one rib fully used.
struct Row
{
    const char* name;
    bool useDesignLoads;
    Component moment;
    Component force;
    double designMoment;
    double designForce;
    double camberMoment;
    int kragRibs;
    unsigned konsoleRibs;
    int attikaDistance;
};

const Row rows[] = {
    // 1.35 x 10 + 1.5 x 4 = 19.5: 2.62, 1.31 ribs; 762.4 mm. Camber 13.5 + 3 = 16.5.
    {"one sign", false, {10.0, 4.0}, {}, 19.5, 0.0, 16.5, 3, 2, 762},
    // 1.5 x 4 = 6 < 0.35 x 24 = 8.4: 1.35 x 24 = 32.4 (not 26.4): 4.36, 2.18 ribs;
    // 458.8 mm. Camber 32.4 (not 29.4).
    {"against, smaller", false, {24.0, -4.0}, {}, 32.4, 0.0, 32.4, 5, 3, 458},
    // 0.80 x 12 - 1.5 x 28 = -32.4 outweighs 1.35 x 12 = 16.2 (and -25.8): 4.36, 2.18
    // ribs; 458.8 mm. Camber: 9.6 - 0.75 x 28 = -11.4 does not outweigh 16.2 (nor -4.8).
    {"against, outweighing", false, {12.0, -28.0}, {}, -32.4, 0.0, 16.2, 5, 3, 458},
    // 1.35 x 10 = 13.5: 1.82, 0.91 ribs; 1101.2 mm.
    {"no variable part", false, {10.0, 0.0}, {}, 13.5, 0.0, 13.5, 2, 1, 1101},
    // 1.5 x 10 = 15: 2.02, 1.01 ribs; 991.1 mm. Camber 0.75 x 10.
    {"no permanent part", false, {0.0, 10.0}, {}, 15.0, 0.0, 7.5, 3, 2, 991},
    // Taken as entered; the characteristic loads beside them do not count: 2.69, 1.35
    // ribs; 743.3 mm. Camber 20 / 1.217.
    {"design loads entered", true, {24.0, -4.0, 20.0}, {30.0, 15.0, 0.0}, 20.0, 0.0, 20.0 / 1.217, 3, 2, 743},
    // Moment 1.35 x 20 = 27 (not 12), shear force 1.35 x 6 + 1.5 x 3 = 12.6 whose lever
    // 0.08 m stays below 27 kNm: 3.63, 1.82 ribs; 550.6 mm. Camber 27 (not 19.5).
    {"components apart", false, {20.0, -10.0}, {6.0, 3.0}, 27.0, 12.6, 27.0, 4, 2, 550},
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class OpposingLoads : public testing::TestWithParam<Row>
{
};

// Through the loads the pages' boxes write: index the component among the
// case's moments or forces.
void setLoads(CommonData& data, const Row& row, int momentIndex, int forceIndex)
{
    data.setUseDesignLoads(row.useDesignLoads);
    const struct
    {
        const char* kind;
        double Component::*part;
    } kinds[] = {{"dead", &Component::permanent}, {"live", &Component::variable}, {"design", &Component::entered}};
    for (const auto& k : kinds) {
        data.setLoad(k.kind, "moment", momentIndex, row.moment.*k.part);
        data.setLoad(k.kind, "force", forceIndex, row.force.*k.part);
    }
}

TEST_P(OpposingLoads, LineLoadCase)
{
    const Row& row = GetParam();
    CasePage<KragData> page;
    page.data.setPlateThickness(160);
    setLoads(page.data, row, 0, 0);
    ASSERT_GT(page.data.analyse(), 0);
    const KragRecord& first = page.data.records().front();
    EXPECT_NEAR(first.moment, row.designMoment, 1e-12);
    EXPECT_NEAR(first.shearForce, row.designForce, 1e-12);
    EXPECT_FALSE(first.ribType);
    EXPECT_EQ(first.multiplicity, 1);
    EXPECT_EQ(first.ribs, row.kragRibs);
    EXPECT_NEAR(first.anchorUtilisation, std::abs(row.designMoment) / ribMoment / row.kragRibs, 1e-12);
    EXPECT_NEAR(first.elevation, 1000.0 * 0.0051 * row.camberMoment / ribMoment / row.kragRibs, 1e-9);
}

TEST_P(OpposingLoads, Bracket)
{
    const Row& row = GetParam();
    CasePage<KonsoleData> page;
    setLoads(page.data, row, 2, 1);
    ASSERT_EQ(page.data.analyse(), 1);
    ASSERT_FALSE(page.data.records().empty());
    const KonsoleRecord& first = page.data.records().front();
    EXPECT_NEAR(first.momentZ, row.designMoment, 1e-12);
    EXPECT_NEAR(first.forceY, row.designForce, 1e-12);
    EXPECT_EQ(first.prefix, "2x ");
    EXPECT_TRUE(first.ribType);
    EXPECT_EQ(first.ribs, row.konsoleRibs);
    EXPECT_NEAR(first.anchorUtilisation, std::abs(row.designMoment) / (2.0 * ribMoment * row.konsoleRibs), 1e-12);
}

TEST_P(OpposingLoads, Parapet)
{
    const Row& row = GetParam();
    CasePage<AttikaData> page;
    page.data.setPlateThickness(200);
    page.data.setAttikaThickness(160);
    page.data.setConnectorType(tokenParapet() + "_" + tokenVersion1());
    setLoads(page.data, row, 0, 0);
    EXPECT_EQ(page.data.analyse(), row.attikaDistance);
    const AttikaRecord& result = page.data.result();
    EXPECT_NEAR(result.momentZ, row.designMoment, 1e-12);
    EXPECT_NEAR(result.forceY, row.designForce, 1e-12);
    EXPECT_NEAR(result.distanceCapacity, std::abs(row.designMoment) / (2.0 * ribMoment), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ThreeCases, OpposingLoads, testing::ValuesIn(rows),
    [](const testing::TestParamInfo<Row>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

} // namespace
