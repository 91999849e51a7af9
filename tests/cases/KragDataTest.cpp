#include "cases/KragData.h"

#include "MessageCapture.h"
#include "cases/CasePage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

using quarix::test::MessageCapture;
using zeb::interface::Connector;
using zeb::interface::KragData;
using zeb::interface::KragRecord;

namespace {

using KragPage = CasePage<KragData>;

// Rib height 110 mm: the anchor bars of one rib act at 0.11 - 0.011 m, the
// two bars of a rib take a moment M with the force M / (2 * 0.099 m).
const double barLever = 2.0 * (0.110 - 0.011);
const double maxAnchorForce = 37.54; // kN

// A key and the start of its value as the section writes them.
std::string keyStart(const std::string& key, const std::string& value)
{
    return key + std::string(31 - key.size(), ' ') + ' ' + value;
}

std::string keyLine(const std::string& key, const std::string& value)
{
    return keyStart(key, value) + '\n';
}

std::string sectionOf(KragData& data)
{
    std::ostringstream text;
    data.writeSection(text);
    return text.str();
}

void setDesignLoads(KragData& data, double shear, double moment)
{
    data.setUseDesignLoads(true);
    data.setLoad(KragData::Design, 0, shear);
    data.setLoad(KragData::Design, 1, moment);
}

// A cantilever of 1.5 m under 8 kN/m² dead and 4 kN/m² live load: the
// line loads at the support are w l and w l² / 2.
void setBalconyLoads(KragData& data)
{
    const double l = 1.5;
    data.setLength(1500);
    data.setLoad(KragData::Dead, 0, 8.0 * l);
    data.setLoad(KragData::Dead, 1, 8.0 * l * l / 2.0);
    data.setLoad(KragData::Live, 0, 4.0 * l);
    data.setLoad(KragData::Live, 1, 4.0 * l * l / 2.0);
}

void expectRowMatchesRecord(const Connector& row, const KragRecord& record)
{
    EXPECT_EQ(row.info(Connector::PREFIX), record.prefix);
    EXPECT_EQ(row.ribs(), record.ribs);
    EXPECT_EQ(row.multiplicity(), record.multiplicity);
    EXPECT_EQ(row.flag(Connector::RIBTYPE), record.ribType);
    EXPECT_EQ(row.capacity(Connector::ALL), record.loadUtilisation);
    EXPECT_EQ(row.capacity(Connector::FORCE), record.forceUtilisation);
    EXPECT_EQ(row.capacity(Connector::ANCHOR_FORCE), record.anchorUtilisation);
    EXPECT_EQ(row.capacity(Connector::DISTANCE), record.distanceUtilisation);
    EXPECT_EQ(row.force(Connector::Y), record.shearForce);
    EXPECT_EQ(row.moment(Connector::Z), record.moment);
    EXPECT_EQ(row.extraData(Connector::ELEVATION), record.elevation);
    EXPECT_EQ(row.extraData(Connector::REINFORCEMENT_AREA), record.reinforcementArea);
    EXPECT_EQ(row.extraData(Connector::REINFORCEMENT_FORCE), record.reinforcementForce);
    EXPECT_EQ(row.info(Connector::SKETCH), QString::number(row.sketchId()));
}

void expectAllFinite(const KragRecord& r)
{
    for (double value : {r.loadUtilisation, r.forceUtilisation, r.anchorUtilisation, r.distanceUtilisation,
             r.shearForce, r.moment, r.reinforcementArea, r.reinforcementForce, r.elevation})
        EXPECT_TRUE(std::isfinite(value)) << r.prefix.toStdString() << r.ribs;
}

} // namespace

TEST(KragData, SectionOfAFreshPage)
{
    KragPage page;
    page.data.setWidth(1000);
    page.data.setLength(1000);
    page.data.setPlateThickness(160);
    const std::string expected = "# \n# Schnittkrafteingabe\n# \n" + keyLine("bent", "0") + keyLine("computed", "0")
        + keyLine("connUpDown", "0") + keyLine("connectorCount", "{ }") + keyLine("connectorData", "{ }")
        + keyLine("connectorNames", "{ }") + keyLine("connectorStatus", "{ }") + keyLine("deadLoad", "{ 0 0 }")
        + keyLine("designLoads", "{ 0 0 }") + keyLine("ignoreDistances", "0") + keyLine("length", "1000")
        + keyLine("liveLoad", "{ 0 0 }") + keyLine("numConnectors", "0") + keyLine("plateThickness", "160")
        + keyLine("plateWall", "0") + keyLine("selected", "-1") + keyLine("useDesignLoads", "0")
        + keyLine("width", "1000");
    EXPECT_EQ(sectionOf(page.data), expected);
}

TEST(KragData, LoadsSignalChangesAndRefuseOtherIndices)
{
    KragData data;
    QSignalSpy changed(&data, &KragData::loadChanged);
    data.setLoad(KragData::Live, 1, 2.5);
    data.setLoad(KragData::Live, 1, 2.5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(data.getLiveLoad(1), 2.5);
    EXPECT_THROW(data.setLoad(KragData::Dead, 0, std::nan("")), std::domain_error);
    EXPECT_EQ(data.getDeadLoad(0), 0.0);
    EXPECT_EQ(changed.count(), 1);

    EXPECT_THROW(data.load(KragData::Design, 2), std::out_of_range);
    EXPECT_THROW(data.setLoad(KragData::Design, -1, 1.0), std::out_of_range);
    MessageCapture messages;
    data.setDesignLoad(2, 1.0);
    EXPECT_EQ(data.getDesignLoad(2), 0.0);
    data.setLiveLoad(0, HUGE_VAL);
    EXPECT_EQ(data.getLiveLoad(0), 0.0);
    EXPECT_EQ(messages.messages().size(), 3);
    EXPECT_EQ(messages.messages().back(), "Load must be a finite number");
    EXPECT_EQ(changed.count(), 1);
}

// The statics of the line-load case reach every listed connector unchanged; the
// anchor bars of one rib need 2.54 ribs, so every connector has at least 3.
TEST(KragData, BalconyStaticsReachEveryConnector)
{
    KragPage page;
    page.data.setPlateThickness(160);
    setBalconyLoads(page.data);

    const int status = page.data.analyse();
    ASSERT_GT(status, 0);
    ASSERT_EQ(page.model.count(), status);
    ASSERT_EQ(page.data.records().size(), std::size_t(status));

    const double V = 1.35 * 12.0 + 1.5 * 6.0;     // 25.2 kN
    const double M = 1.35 * 9.0 + 1.5 * 4.5;      // 18.9 kNm
    const double camberM = 1.35 * 9.0 + 0.75 * 4.5; // 15.525 kNm on one rib's bars
    const double oneRibAnchor = M / barLever / maxAnchorForce;
    const double oneRibCamber = camberM / barLever / maxAnchorForce;
    for (int row = 0; row < status; ++row) {
        const KragRecord& r = page.data.records()[std::size_t(row)];
        SCOPED_TRACE(r.prefix.toStdString() + std::to_string(r.ribs) + (r.ribType ? " rib type" : " standard"));
        const int kn = r.ribs * r.multiplicity;
        EXPECT_GE(kn, 3);
        EXPECT_NEAR(r.shearForce, V, 1e-12);
        EXPECT_NEAR(r.moment, M, 1e-12);
        EXPECT_EQ(r.forceUtilisation, r.loadUtilisation);
        EXPECT_LE(r.loadUtilisation, 1.0);
        EXPECT_NEAR(r.anchorUtilisation, oneRibAnchor / kn, 1e-12);
        EXPECT_NEAR(r.reinforcementForce, M / (barLever * kn), 1e-9);
        EXPECT_NEAR(r.elevation, 1500.0 * 0.0051 * oneRibCamber / kn, 1e-9);
        EXPECT_EQ(r.prefix, QString::number(r.multiplicity) + " x ");
        EXPECT_EQ(r.vendor, "ZEB");
        expectRowMatchesRecord(page.model.connector(row), r);
    }
    EXPECT_FALSE(page.data.records().front().ribType) << "standard types come first";
}

// One element of 1000 mm on a width of 2000 mm leaves 2000 mm between the
// element centres, more than the 300 + 5 x 200 + 300 mm a two-rib element
// may span; two elements fit.
TEST(KragData, LargestSpacingAsksForASecondElement)
{
    KragPage page;
    page.data.setWidth(2000);
    page.data.setPlateThickness(200);
    setDesignLoads(page.data, 10.0, 5.0);
    ASSERT_GT(page.data.analyse(), 0);
    const KragRecord first = page.data.records().front();
    EXPECT_EQ(first.prefix, "2 x ");
    EXPECT_EQ(first.ribs, 2);
    EXPECT_FALSE(first.ribType);

    page.data.setIgnoreDistances(true);
    ASSERT_GT(page.data.analyse(), 0);
    const KragRecord single = page.data.records().front();
    EXPECT_EQ(single.prefix, "1 x ");
    EXPECT_EQ(single.ribs, 2);
    const double design = std::max(single.loadUtilisation, single.anchorUtilisation);
    EXPECT_DOUBLE_EQ(single.distanceUtilisation, design * 1000.0 / 2000.0);
}

TEST(KragData, WithoutMemberObjectsNothingRuns)
{
    KragData data;
    data.setLoad(KragData::Dead, 1, 10.0);
    MessageCapture messages;
    EXPECT_EQ(data.analyse(), 0);
    EXPECT_EQ(messages.messages(), QStringList{"KragData: member data not set"});
}

TEST(KragData, ZeroLoadsEmptyTheList)
{
    KragPage page;
    page.data.setPlateThickness(160);
    setDesignLoads(page.data, 10.0, 10.0);
    ASSERT_GT(page.data.analyse(), 0);
    setDesignLoads(page.data, 0.0, 0.0);
    EXPECT_EQ(page.data.analyse(), 0);
    EXPECT_EQ(page.model.count(), 0);
    EXPECT_TRUE(page.data.records().empty());
}

TEST(KragData, BentChordRefusesANegativeMomentAndKeepsTheList)
{
    KragPage page;
    page.data.setPlateThickness(160);
    setDesignLoads(page.data, 10.0, 10.0);
    const int found = page.data.analyse();
    ASSERT_GT(found, 0);
    page.data.setBent(true);
    setDesignLoads(page.data, 10.0, -10.0);
    EXPECT_EQ(page.data.analyse(), -1);
    EXPECT_EQ(page.model.count(), found);
    EXPECT_EQ(page.data.records().size(), std::size_t(found));
}

// Permanent and variable loads (kN/m, kNm/m) of the line-load case with a
// bent-up lower chord, slab 160 mm. The moment's design situations
// (gammaG, gammaQ) in {1.35, 0.80} x {1.5, 0} run, for G = 12, from
// 9.6 + 1.5 min(Q, 0) to 16.2 + 1.5 max(Q, 0); the connector is designed for
// the end of larger magnitude, and the chord is refused where any situation
// gives a negative moment: with the variable load where Q reverses it, without
// it where the permanent load alone is negative. Without a moment the shear
// force's lever 0.08 m sets it in each situation.
struct BentChordRow
{
    const char* name;
    double deadMoment;
    double liveMoment;
    double deadShear;
    double liveShear;
    double kept;
    double otherEnd;
    double negative; // 0: accepted
    KragData::Reversal reversal;
};

const BentChordRow bentChordRows[] = {
    {"G12_Q5", 12.0, 5.0, 0.0, 0.0, 23.7, 9.6, 0.0, KragData::NoReversal},
    {"G12_Qminus8", 12.0, -8.0, 0.0, 0.0, 16.2, -2.4, -2.4, KragData::ReversedWithLiveLoad},
    {"G12_Qminus12", 12.0, -12.0, 0.0, 0.0, 16.2, -8.4, -8.4, KragData::ReversedWithLiveLoad},
    {"G12_Qminus15", 12.0, -15.0, 0.0, 0.0, 16.2, -12.9, -12.9, KragData::ReversedWithLiveLoad},
    {"G12_Qminus18", 12.0, -18.0, 0.0, 0.0, -17.4, 16.2, -17.4, KragData::ReversedWithLiveLoad},
    {"G12_Qminus20", 12.0, -20.0, 0.0, 0.0, -20.4, 16.2, -20.4, KragData::ReversedWithLiveLoad},
    // 1.35 x -5 = -6.75 without the variable load; 0.80 x -5 + 15 = 11 is kept.
    {"Gminus5_Q10", -5.0, 10.0, 0.0, 0.0, 11.0, -6.75, -6.75, KragData::ReversedWithoutLiveLoad},
    // Negative in every situation: nothing reverses.
    {"Gminus20_Q0", -20.0, 0.0, 0.0, 0.0, -27.0, -16.0, -27.0, KragData::NoReversal},
    // M 0 and V from 0.80 x 10 - 15 = -7 to 13.5 kN/m: M from -0.56 to 1.08.
    {"leastMoment", 0.0, 0.0, 10.0, -10.0, 0.0, 0.0, -0.56, KragData::ReversedWithLiveLoad},
};

class BentChord : public testing::TestWithParam<BentChordRow>
{
};

TEST_P(BentChord, HoldsInEveryDesignSituation)
{
    const BentChordRow& row = GetParam();
    KragPage page;
    page.data.setPlateThickness(160);
    page.data.setBent(true);
    page.data.setLoad(KragData::Dead, 1, row.deadMoment);
    page.data.setLoad(KragData::Live, 1, row.liveMoment);
    page.data.setLoad(KragData::Dead, 0, row.deadShear);
    page.data.setLoad(KragData::Live, 0, row.liveShear);
    const auto moment = page.data.designLoads()[1];
    EXPECT_NEAR(moment.value, row.kept, 1e-12);
    EXPECT_NEAR(moment.otherEnd, row.otherEnd, 1e-12);

    const int status = page.data.analyse();
    EXPECT_NEAR(page.data.negativeMoment(), row.negative, 1e-12);
    EXPECT_EQ(page.data.reversal(), row.reversal);
    if (row.negative < 0.0) {
        EXPECT_EQ(status, -1);
    } else {
        ASSERT_GT(status, 0);
        EXPECT_NEAR(page.data.records().front().moment, row.kept, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(KragData, BentChord, testing::ValuesIn(bentChordRows),
    [](const testing::TestParamInfo<BentChordRow>& info) { return std::string(info.param.name); });

// A design moment entered below 0 is its one design situation; a moment
// refused once and then accepted is cleared.
TEST(KragData, NegativeMomentFollowsTheLastAnalysis)
{
    KragPage page;
    page.data.setPlateThickness(160);
    page.data.setBent(true);
    QSignalSpy changes(&page.data, &KragData::negativeMomentChanged);
    setDesignLoads(page.data, 0.0, -4.0);
    EXPECT_EQ(page.data.analyse(), -1);
    EXPECT_NEAR(page.data.negativeMoment(), -4.0, 1e-12);
    EXPECT_EQ(page.data.reversal(), KragData::NoReversal);
    EXPECT_EQ(changes.count(), 1);
    setDesignLoads(page.data, 0.0, 4.0);
    EXPECT_GT(page.data.analyse(), 0);
    EXPECT_EQ(page.data.negativeMoment(), 0.0);
    EXPECT_EQ(changes.count(), 2);
}

// The shear capacity of the interaction diagram follows the magnitudes of
// the design and the camber moment: M 12 and -28 kNm/m (design
// 0.80 x 12 - 42 = -32.4, camber 1.35 x 12 = +16.2) gives what M 0 and
// -21.6 (design -32.4, camber 0.75 x -21.6 = -16.2) and their mirror give,
// under the same shear force 1.35 x 2 + 1.5 x 1 = 4.2 kN/m.
TEST(KragData, TheShearInteractionTakesTheCamberOnTheDesignMomentsSide)
{
    const auto firstForceUtilisation = [](double deadMoment, double liveMoment) {
        KragPage page;
        page.data.setPlateThickness(160);
        page.data.setLoad(KragData::Dead, 0, 2.0);
        page.data.setLoad(KragData::Live, 0, 1.0);
        page.data.setLoad(KragData::Dead, 1, deadMoment);
        page.data.setLoad(KragData::Live, 1, liveMoment);
        EXPECT_GT(page.data.analyse(), 0);
        const KragRecord& first = page.data.records().front();
        EXPECT_NE(first.forceUtilisation, first.loadUtilisation) << "the anchor bars govern";
        return first.forceUtilisation;
    };
    const double opposed = firstForceUtilisation(12.0, -28.0);
    EXPECT_NEAR(opposed, firstForceUtilisation(0.0, -21.6), 1e-9);
    EXPECT_NEAR(opposed, firstForceUtilisation(0.0, 21.6), 1e-9);
}

TEST(KragData, TooManyRibsForTheWidth)
{
    KragPage page;
    page.data.setPlateThickness(160);
    page.data.setWidth(1000);
    setDesignLoads(page.data, 10.0, 10.0);
    ASSERT_GT(page.data.analyse(), 0);
    // 100 kNm/m need 13.5 ribs' bars; 1000 mm hold 10 ribs.
    setDesignLoads(page.data, 10.0, 100.0);
    EXPECT_EQ(page.data.analyse(), -2);
    EXPECT_EQ(page.model.count(), 0);
}

// Below 1000 mm only rib-type elements fit; they are listed element count
// first, every feasible pair.
TEST(KragData, NarrowWidthListsRibTypesInReverseOrder)
{
    KragPage page;
    page.data.setPlateThickness(160);
    page.data.setWidth(800);
    setDesignLoads(page.data, 5.0, 5.0);
    const int status = page.data.analyse();
    ASSERT_GT(status, 1);
    const auto& records = page.data.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_TRUE(records[i].ribType);
        EXPECT_LE(records[i].ribs * 100 * records[i].multiplicity, 800);
        if (i > 0) {
            const auto previous = std::make_pair(records[i - 1].multiplicity, records[i - 1].ribs);
            EXPECT_LT(previous, std::make_pair(records[i].multiplicity, records[i].ribs));
        }
    }
}

// Without an entered moment the shear force acts at the insulation's lever,
// 10 kN x 0.08 m, also over a smaller moment of the other sign.
TEST(KragData, ShearForceSetsTheLeastMoment)
{
    for (double moment : {0.0, -0.5}) {
        KragPage page;
        page.data.setPlateThickness(160);
        setDesignLoads(page.data, 10.0, moment);
        ASSERT_GT(page.data.analyse(), 0) << moment;
        for (const KragRecord& r : page.data.records()) {
            EXPECT_NEAR(r.moment, 0.8, 1e-12) << moment;
            EXPECT_NEAR(r.shearForce, 10.0, 1e-12);
            expectAllFinite(r);
        }
    }
}

// Under a moment alone the anchor bars govern and no shear force loads the
// connector; the results stay finite and can be stored.
TEST(KragData, MomentAloneLoadsNoShear)
{
    KragPage page;
    page.data.setPlateThickness(160);
    setDesignLoads(page.data, 0.0, 10.0);
    ASSERT_GT(page.data.analyse(), 0);
    for (const KragRecord& r : page.data.records()) {
        EXPECT_EQ(r.forceUtilisation, 0.0);
        EXPECT_EQ(r.shearForce, 0.0);
        EXPECT_GT(r.anchorUtilisation, r.loadUtilisation);
        expectAllFinite(r);
    }
    page.data.setComputed(true);
    const std::string text = sectionOf(page.data);
    KragPage reloaded;
    std::istringstream in(text);
    ASSERT_TRUE(reloaded.data.readSection(in, QVersionNumber(1, 3), true));
    EXPECT_EQ(reloaded.model.count(), page.model.count());
}

// A rib height outside the camber table fails the computation: the list
// is emptied rather than left half filled.
TEST(KragData, ComputationErrorEmptiesTheList)
{
    KragPage page;
    page.data.setPlateThickness(160);
    setDesignLoads(page.data, 10.0, 10.0);
    ASSERT_GT(page.data.analyse(), 0);
    page.settings.setProfileDist(120);
    MessageCapture messages;
    EXPECT_EQ(page.data.analyse(), -3);
    EXPECT_EQ(page.model.count(), 0);
    EXPECT_TRUE(page.data.records().empty());
    EXPECT_EQ(messages.messages(), QStringList{"KragData: Failed to find rib height 0.120000"});
}

TEST(KragData, DebugLogGoesToTheDebugFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("krag.log");
    KragPage page;
    page.data.setPlateThickness(160);
    setDesignLoads(page.data, 10.0, 10.0);
    page.data.setDebug(true);
    page.data.setDebugFile(path);
    MessageCapture messages;
    ASSERT_GT(page.data.analyse(), 0);
    std::ifstream file(path.toStdString());
    std::string first;
    std::string second;
    std::getline(file, first);
    std::getline(file, second);
    EXPECT_EQ(first, "# QUARIX calculation log");
    EXPECT_EQ(second, "{KRAG} ## Analyse Krag Data ############################## ");
    std::ostringstream rest;
    rest << file.rdbuf();
    EXPECT_NE(rest.str().find("{KRAG} # List of connectors\n"), std::string::npos);
    EXPECT_EQ(messages.messages(), QStringList{"# Logging debug information for Krag to " + path});
}

namespace {

// A computed page with its third connector selected.
void computePage(KragPage& page)
{
    page.data.setPlateThickness(160);
    page.data.setConnUpDown(1);
    setBalconyLoads(page.data);
    ASSERT_GT(page.data.analyse(), 2);
    page.data.setComputed(true);
    page.data.setSelected(2);
}

} // namespace

TEST(KragData, SectionRoundTripRestoresTheConnectors)
{
    KragPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);

    KragPage loaded;
    QSignalSpy selected(&loaded.data, &KragData::selectedChanged);
    std::istringstream in(text);
    ASSERT_TRUE(loaded.data.readSection(in, QVersionNumber(1, 3), true));
    EXPECT_TRUE(loaded.data.computed());
    EXPECT_EQ(loaded.data.selected(), 2);
    EXPECT_EQ(selected.count(), 1);
    ASSERT_EQ(loaded.data.records().size(), saved.data.records().size());
    ASSERT_EQ(loaded.model.count(), saved.model.count());
    for (std::size_t i = 0; i < loaded.data.records().size(); ++i) {
        const KragRecord& a = loaded.data.records()[i];
        const KragRecord& b = saved.data.records()[i];
        EXPECT_EQ(a.prefix, b.prefix);
        EXPECT_EQ(a.ribs, b.ribs);
        EXPECT_EQ(a.ribType, b.ribType);
        EXPECT_NEAR(a.anchorUtilisation, b.anchorUtilisation, 1e-5 * b.anchorUtilisation);
        EXPECT_NEAR(a.elevation, b.elevation, 1e-5 * b.elevation);
        expectRowMatchesRecord(loaded.model.connector(int(i)), a);
        EXPECT_EQ(loaded.model.connector(int(i)).extraData(Connector::LEVEL_CHANGE), 1.0);
    }
    EXPECT_EQ(sectionOf(loaded.data), text);
}

TEST(KragData, ReadWithoutResultsLeavesTheCaseNotComputed)
{
    KragPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);

    KragPage loaded;
    loaded.data.setSelected(4);
    std::istringstream in(text);
    ASSERT_TRUE(loaded.data.readSection(in, QVersionNumber(1, 3), false));
    EXPECT_FALSE(loaded.data.computed());
    EXPECT_EQ(loaded.data.selected(), 4);
    EXPECT_EQ(loaded.model.count(), 0);
    EXPECT_EQ(loaded.data.load(KragData::Live, 1), 4.5);
    EXPECT_EQ(loaded.data.length(), 1500);
}

TEST(KragData, UnreadableSectionsLeaveThePage)
{
    KragPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);
    const auto replaced = [&text](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    const std::string cases[] = {
        replaced(keyLine("plateThickness", "160"), keyLine("plateThickness", "thick")),
        replaced(keyLine("numConnectors", std::to_string(saved.data.records().size())),
            keyLine("numConnectors", "99")),
        replaced(keyStart("connectorData", "{ { "), keyStart("connectorData", "{ { 1 } { ")),
        replaced(keyLine("liveLoad", "{ 6 4.5 }"), keyLine("liveLoad", "{ 6 }")),
        replaced("width", "breadth"),
    };
    for (const std::string& section : cases) {
        KragPage loaded;
        computePage(loaded);
        loaded.data.setWidth(1200);
        const std::string before = sectionOf(loaded.data);
        std::istringstream in(section);
        EXPECT_FALSE(loaded.data.readSection(in, QVersionNumber(1, 3), true)) << section;
        EXPECT_EQ(sectionOf(loaded.data), before);
        EXPECT_EQ(loaded.model.count(), int(loaded.data.records().size()));
    }
}

// The reader rebuilds connectors from the connector settings into the model.
TEST(KragData, WithoutModelOrSettingsNothingIsRead)
{
    KragPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);
    zeb::interface::ConnectorListModel model;
    KragData withoutModel;
    withoutModel.setConnectorSettings(&saved.settings);
    KragData withoutSettings;
    withoutSettings.setModel(&model);
    for (KragData* data : {&withoutModel, &withoutSettings}) {
        std::istringstream in(text);
        EXPECT_FALSE(data->readSection(in, QVersionNumber(1, 3), true));
        EXPECT_EQ(data->length(), 1000);
    }
    EXPECT_EQ(model.count(), 0);
}

// Loads that are no numbers fail the computation; no record holds them.
// Loads that are no finite numbers never enter; a result that overflows
// fails the computation rather than being listed.
TEST(KragData, NonFiniteLoadsAreRefusedAndOverflowingResultsFailTheComputation)
{
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        KragPage page;
        EXPECT_THROW(page.data.setLoad(KragData::Design, 0, bad), std::domain_error);
        EXPECT_EQ(page.data.load(KragData::Design, 0), 0.0);
    }
    KragPage page;
    page.data.setPlateThickness(160);
    setDesignLoads(page.data, 10.0, 10.0);
    ASSERT_GT(page.data.analyse(), 0);
    page.material.setYieldStressConcrete(1e308);
    page.material.setAvgTensileStrengthConcrete(1e308);
    MessageCapture messages;
    EXPECT_EQ(page.data.analyse(), -3);
    EXPECT_EQ(page.model.count(), 0);
    EXPECT_TRUE(page.data.records().empty());
}
