#include "model/BoundaryType.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/RectangularGeometry.h"
#include "model/RibHeightRule.h"

#include <QVariantMap>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using zeb::interface::BoundaryType;
using zeb::interface::ConnectorIntervalsContainer;
using zeb::interface::ConnectorSettings;
using zeb::interface::RectangularGeometry;
using zeb::interface::RibHeightRule;

namespace {

// A slab and its connector as a page settles them: the connector as high as
// the slab, the standard and the alternative rib height chosen for it.
struct Slab
{
    int thickness;
    int supportWidth;
    int standard;
    int alternative;
    // The direction of a level step to the plate inside, 0 for none.
    int levelStep = 0;
};

// The connector settings and the plate-to-plate slab of a page.
struct SettledPage
{
    explicit SettledPage(const Slab& slab)
    {
        settings.setHeight(slab.thickness);
        settings.setProfileDist(slab.standard);
        settings.setProfileDistAlt(slab.alternative);
        geometry.setThicknessIn(slab.thickness);
        geometry.setThicknessPlate(slab.thickness);
        geometry.setSuppWidth(slab.supportWidth);
        geometry.setConnType(QStringLiteral("PP"));
        geometry.setConnUpDown(slab.levelStep);
    }

    ConnectorSettings settings;
    RectangularGeometry geometry;
};

// A plate-to-plate slab of 200 mm on a 250 mm support: a 200 mm connector
// leaves room for 150 mm with 25 mm of cover above and below.
const Slab wide{200, 250, 150, 130};
// A support narrower than either shear variant needs (200, 250 mm), at a
// level step: only the lowest rib; the page then takes 110 as standard and
// 130 as alternative.
const Slab narrow{200, 150, 110, 130, 1};
// The same width without a level step, where the page hides it: it bounds
// nothing, and a connector of its own may have 150 mm.
const Slab hiddenNarrow{200, 150, 110, 130};
// A 180 mm slab holds 130 mm ribs at most.
const Slab thin{180, 250, 130, 110};

struct Row
{
    const char* name;
    Slab slab;
    BoundaryType type;
    bool alt;
    double inFile;
    double given;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class ARibHeightOfTheFile : public testing::TestWithParam<Row>
{
};

TEST_P(ARibHeightOfTheFile, IsTheOneThePageGivesTheInterval)
{
    const Row& row = GetParam();
    const SettledPage page(row.slab);

    EXPECT_EQ(RibHeightRule(page.settings, page.geometry).fitted(row.type, row.alt, row.inFile), row.given);
}

const Row rows[] = {
    {"standard_400_isTheStandard", wide, BoundaryType::MV, false, 400, 150},
    {"standard_155_isTheStandard", wide, BoundaryType::MV, false, 155, 150},
    {"standard_110_isTheStandardTheEditorShows", wide, BoundaryType::MV, false, 110, 150},
    {"standard_150_stays", wide, BoundaryType::MV, false, 150, 150},
    {"hingedStandard_130_isTheStandard", wide, BoundaryType::V, false, 130, 150},
    {"own_130_setByHand_stays", wide, BoundaryType::MV, true, 130, 130},
    {"own_110_aRowTheEditorOffers_stays", wide, BoundaryType::MV, true, 110, 110},
    {"floatingShortConnector_110_stays", wide, BoundaryType::V, true, 110, 110},
    {"floatingFullConnector_standard_stays", wide, BoundaryType::V, true, 150, 150},
    {"own_155_isTheRowBelow", wide, BoundaryType::MV, true, 155, 150},
    {"own_170_aboveTheRoom_isTheHighestInIt", wide, BoundaryType::MV, true, 170, 150},
    {"own_400_isTheHighestInTheRoom", wide, BoundaryType::MV, true, 400, 150},
    {"own_100_belowEveryRow_isTheLowest", wide, BoundaryType::MV, true, 100, 110},
    {"free_130_anEarlierStandard_stays", wide, BoundaryType::FREE, false, 130, 130},
    {"free_400_stays", wide, BoundaryType::FREE, true, 400, 400},
    {"blocked_0_stays", wide, BoundaryType::BLOCKED, false, 0, 0},
    {"corner_0_stays", wide, BoundaryType::CORNER, false, 0, 0},
    {"narrowSupport_own_150_isTheAlternative", narrow, BoundaryType::MV, true, 150, 130},
    {"narrowSupport_own_130_theAlternative_stays", narrow, BoundaryType::MV, true, 130, 130},
    {"narrowSupport_standard_130_isTheStandard", narrow, BoundaryType::MV, false, 130, 110},
    {"hiddenNarrowSupport_own_150_stays", hiddenNarrow, BoundaryType::MV, true, 150, 150},
    {"thinSlab_standard_150_isTheStandard", thin, BoundaryType::MV, false, 150, 130},
    {"thinSlab_own_150_isTheHighestInTheRoom", thin, BoundaryType::MV, true, 150, 130},
    {"thinSlab_floating_130_theStandard_stays", thin, BoundaryType::V, true, 130, 130},
};

INSTANTIATE_TEST_SUITE_P(Rows, ARibHeightOfTheFile, testing::ValuesIn(rows),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A standard rib height the connector leaves no room for is lowered to the
// highest row that fills the room at most, as the page's choice offers it:
// a 200 mm connector holds a 150 mm rib with 25 mm of cover above and below.
TEST(RibHeightRule, AStandardAboveTheRoomIsTheHighestRowBelowIt)
{
    const SettledPage page(Slab{200, 250, 170, 150});

    EXPECT_EQ(RibHeightRule(page.settings, page.geometry).standard(), 150);
}

// The room is the slab's where it meets the building, whatever connector
// height a file stored: the thinner plate inside where the slab meets it at
// its own level, else the slab at its support.
TEST(RibHeightRule, TheRoomIsTheSlabsWhereItMeetsTheBuilding)
{
    SettledPage page(Slab{200, 250, 190, 170});
    page.settings.setHeight(300);
    page.geometry.setThicknessPlate(180);
    EXPECT_EQ(RibHeightRule(page.settings, page.geometry).standard(), 130);

    page.geometry.setConnUpDown(1);
    EXPECT_EQ(RibHeightRule(page.settings, page.geometry).standard(), 150);
}

// The page's container gives each connector the rib height the page gives
// it and names each boundary it changed with its connectors' rib heights.
TEST(ConnectorIntervalsContainer, FitsTheConnectorsRibHeightsAndNamesTheBoundariesChanged)
{
    SettledPage page(wide);
    ConnectorIntervalsContainer intervals;
    intervals.setNumBoundaries(2);
    intervals.setTypes(0, QVariantList{"FREE", "MV", "MV", "V"});
    intervals.setAlts(0, QVariantList{false, false, true, true});
    intervals.setRibHeights(0, QVariantList{130, 110, 155, 110});
    intervals.setTypes(1, QVariantList{"MV"});
    intervals.setAlts(1, QVariantList{false});
    intervals.setRibHeights(1, QVariantList{150});

    const QVariantList changes = intervals.fitRibHeights(&page.settings, &page.geometry);

    ASSERT_EQ(changes.size(), 1);
    const QVariantMap change = changes[0].toMap();
    EXPECT_EQ(change["boundary"].toInt(), 0);
    EXPECT_EQ(change["before"].toList(), (QVariantList{110.0, 155.0, 110.0}));
    EXPECT_EQ(change["after"].toList(), (QVariantList{150.0, 150.0, 110.0}));
    EXPECT_EQ(intervals.ribHeights()[0], (std::vector<double>{130, 150, 150, 110}));
    EXPECT_EQ(intervals.ribHeights()[1], std::vector<double>{150});
}

} // namespace
