/*
 * Drives the bracket case through its page: loads go in, analyse() tries the connector
 * configurations, and those that carry the load appear both as records and, in the same order, as
 * rows of the model. Status 1 means that the analysis ran, even if it found nothing, and 0 that it
 * did not run. Further tests write the case as a section and read it back, with and without
 * results, and check that a refused section leaves the page as it was. Model, settings and
 * material have to be set before analyse(), as CasePage does.
 */
#include "cases/KonsoleData.h"

#include "MessageCapture.h"
#include "cases/CasePage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using quarix::test::MessageCapture;
using zeb::interface::Connector;
using zeb::interface::KonsoleData;
using zeb::interface::KonsoleRecord;

namespace {

using KonsolePage = CasePage<KonsoleData>;

// The two anchor bars of a rib act at 0.11 - 0.011 m.
const double barLever = 2.0 * (0.110 - 0.011);

// A key and the start of its value as the section writes them.
std::string keyStart(const std::string& key, const std::string& value)
{
    // The value starts after 32 characters: the key padded to 31 and one blank. Longer keys are
    // not possible here, as the unsigned difference would wrap.
    return key + std::string(31 - key.size(), ' ') + ' ' + value;
}

std::string keyLine(const std::string& key, const std::string& value)
{
    return keyStart(key, value) + '\n';
}

// The written section also serves as a snapshot: two equal texts mean equal inputs, flags and
// written results.
std::string sectionOf(KonsoleData& data)
{
    std::ostringstream text;
    data.writeSection(text);
    return text.str();
}

// Names a configuration for comparison and for messages: prefix "2x ", rib type and 3 ribs give
// "2x rib type 3". The multiplicity shows only through the prefix.
std::string configuration(const KonsoleRecord& r)
{
    return r.prefix.toStdString() + (r.ribType ? "rib type " : "standard ") + std::to_string(r.ribs);
}

// Compares exactly, since a row has to carry the very numbers of its record, also after a section
// was read. ALL holds the stress utilisation and ANCHOR_FORCE that of the anchor bars.
void expectRowMatchesRecord(const Connector& row, const KonsoleRecord& r)
{
    EXPECT_EQ(row.info(Connector::PREFIX), r.prefix);
    EXPECT_EQ(row.flag(Connector::RIBTYPE), r.ribType);
    EXPECT_EQ(row.ribs(), int(r.ribs));
    EXPECT_EQ(row.multiplicity(), int(r.multiplicity));
    EXPECT_EQ(row.capacity(Connector::ALL), r.stressUtilisation);
    EXPECT_EQ(row.capacity(Connector::ANCHOR_FORCE), r.anchorUtilisation);
    EXPECT_EQ(row.force(Connector::Z), r.forceZ);
    EXPECT_EQ(row.moment(Connector::Y), r.momentY);
    EXPECT_EQ(row.moment(Connector::Z), r.momentZ);
    EXPECT_EQ(row.extraData(Connector::REINFORCEMENT_FORCE), r.anchorForce);
}

} // namespace

TEST(KonsoleData, SectionOfANeverComputedCase)
{
    KonsolePage page;
    page.data.setDesignMoment(2, 10.0);
    page.data.setUseDesignLoads(true);
    // The analysis finds connectors, but computed stays false because analyse() does not set it.
    // The section therefore holds numConnectors 0 and four empty lists, while the loads are
    // written as entered.
    ASSERT_EQ(page.data.analyse(), 1);
    const std::string expected = "# \n# Konsole\n# \n" + keyLine("computed", "0") + keyLine("connUpDown", "0")
        + keyLine("connectorCount", "{ }") + keyLine("connectorData", "{ }") + keyLine("connectorNames", "{ }")
        + keyLine("connectorStatus", "{ }") + keyLine("deadForces", "{ 0 0 0 }")
        + keyLine("deadMoments", "{ 0 0 0 }") + keyLine("designForces", "{ 0 0 0 }")
        + keyLine("designMoments", "{ 0 0 10 }") + keyLine("height", "1200") + keyLine("liveForces", "{ 0 0 0 }")
        + keyLine("liveMoments", "{ 0 0 0 }") + keyLine("numConnectors", "0") + keyLine("plateWall", "0")
        + keyLine("selected", "-1") + keyLine("useDesignLoads", "1") + keyLine("width", "300");
    EXPECT_EQ(sectionOf(page.data), expected);
}

// The required width is multiplicity x element width + addition, and it has to fit into the
// available width. Two rib-type elements of 500 mm need 1000 + 30 = 1030 mm, or 1000 + 60 = 1060
// mm with fire protection, and fit into 1200; two of 600 mm need 1230 and do not. The edge
// distance is logged but is not part of the required width.
TEST(KonsoleData, WidthCheckAddsStripsOrFireProtection)
{
    struct Row
    {
        unsigned type, ribs, elementWidth, multiplicity;
        bool fireProtection;
        bool passes;
        const char* line;
    } rows[] = {
        {0, 2, 1000, 2, false, false,
            "# Distance check 0 standard-type 2x2 width=1000 nonFireProtectionEpsThickness=0 "
            "fireProtectionThickness=30 addition=0 requiredWidth=2000 availableWidth=1200 edgeDist=185\n"},
        {0, 4, 1000, 1, false, true,
            "# Distance check 1 standard-type 1x4 width=1000 nonFireProtectionEpsThickness=0 "
            "fireProtectionThickness=30 addition=0 requiredWidth=1000 availableWidth=1200 edgeDist=85\n"},
        {1, 5, 500, 2, false, true,
            "# Distance check 1 rib-type 2x5 width=500 nonFireProtectionEpsThickness=30 "
            "fireProtectionThickness=30 addition=30 requiredWidth=1030 availableWidth=1200 edgeDist=35\n"},
        {1, 5, 500, 2, true, true,
            "# Distance check 1 rib-type 2x5 width=500 fire protected nonFireProtectionEpsThickness=30 "
            "fireProtectionThickness=30 addition=60 requiredWidth=1060 availableWidth=1200 edgeDist=35\n"},
        {0, 10, 1000, 1, true, true,
            "# Distance check 1 standard-type 1x10 width=1000 fire protected nonFireProtectionEpsThickness=30 "
            "fireProtectionThickness=30 addition=30 requiredWidth=1030 availableWidth=1200 edgeDist=35\n"},
        {1, 6, 600, 2, false, false,
            "# Distance check 0 rib-type 2x6 width=600 nonFireProtectionEpsThickness=30 "
            "fireProtectionThickness=30 addition=30 requiredWidth=1230 availableWidth=1200 edgeDist=35\n"},
    };
    KonsoleData data;
    // The available 1200 mm is the height of the bracket, not its width of 300.
    startAsItsPage(data);
    for (const Row& row : rows) {
        std::ostringstream log;
        EXPECT_EQ(data.checkDistance(row.type, row.ribs, row.elementWidth, row.multiplicity, row.fireProtection, log),
            row.passes);
        EXPECT_EQ(log.str(), row.line);
    }
}

// With the last argument true the gap is 0 for each rib number from 1 to 10. Otherwise it is 15
// for ten ribs, or for three when the second argument is true, and 0 for nine.
TEST(KonsoleData, BoundaryGap)
{
    KonsoleData data;
    EXPECT_EQ(data.getBoundaryGap(10, false, false), 15);
    EXPECT_EQ(data.getBoundaryGap(9, false, false), 0);
    EXPECT_EQ(data.getBoundaryGap(3, true, false), 15);
    for (int ribs = 1; ribs <= 10; ++ribs) {
        EXPECT_EQ(data.getBoundaryGap(ribs, false, true), 0);
        EXPECT_EQ(data.getBoundaryGap(ribs, true, true), 0);
    }
}

// A moment about z alone is carried by the couple of the anchor bars:
// each of the 2 n m bars at the lever 0.099 m takes Mz / (0.198 n m).
TEST(KonsoleData, MomentIsCarriedByTheBarCouple)
{
    KonsolePage page;
    page.data.setUseDesignLoads(true);
    page.data.setDesignMoment(2, 10.0);
    ASSERT_EQ(page.data.analyse(), 1);

    // The order is part of the check: first the doubled rib types, then the standard types, then
    // the single rib types, each with rising rib number. That makes 5 + 9 + 8 = 22 of the 35
    // configurations a taller bracket can take.
    std::vector<std::string> expected;
    for (unsigned n = 1; n <= 5; ++n)
        expected.push_back("2x rib type " + std::to_string(n));
    for (unsigned n = 2; n <= 10; ++n)
        expected.push_back("standard " + std::to_string(n));
    for (unsigned n = 2; n <= 9; ++n)
        expected.push_back("rib type " + std::to_string(n));
    std::vector<std::string> listed;
    for (const KonsoleRecord& r : page.data.records())
        listed.push_back(configuration(r));
    EXPECT_EQ(listed, expected);

    ASSERT_EQ(page.model.count(), int(page.data.records().size()));
    for (std::size_t i = 0; i < page.data.records().size(); ++i) {
        const KonsoleRecord& r = page.data.records()[i];
        SCOPED_TRACE(configuration(r));
        // For two elements with 5 ribs this is 10 / (0.198 x 5 x 2) = 5.0505, and 5.0505 / 37.54
        // gives a utilisation of about 0.135.
        EXPECT_NEAR(r.anchorForce, 10.0 / (barLever * r.ribs * r.multiplicity), 1e-9);
        EXPECT_NEAR(r.anchorUtilisation, r.anchorForce / 37.54, 1e-12);
        EXPECT_EQ(r.momentZ, 10.0);
        EXPECT_EQ(r.momentY, 0.0);
        expectRowMatchesRecord(page.model.connector(int(i)), r);
    }
    // Index 4 is the last of the five doubled rib types in the order above.
    EXPECT_NEAR(page.data.records()[4].anchorForce, 5.0505, 1e-4) << "two elements with 5 ribs";
}

// A shear force across the 80 mm insulation acts with the lever 0.08 m.
TEST(KonsoleData, ShearForceSetsTheLeastMoment)
{
    KonsolePage page;
    page.data.setUseDesignLoads(true);
    page.data.setDesignForce(2, 10.0);
    ASSERT_EQ(page.data.analyse(), 1);
    ASSERT_FALSE(page.data.records().empty());
    for (const KonsoleRecord& r : page.data.records()) {
        EXPECT_NEAR(r.momentY, 0.8, 1e-12);
        EXPECT_NEAR(r.forceZ, 10.0, 1e-12);
    }

    // The design force of 10 stays stored but no longer counts. The dead force gives 1.35 x 10 =
    // 13.5, and the least moment follows from the factored force: 13.5 x 0.08 = 1.08.
    page.data.setUseDesignLoads(false);
    page.data.setDeadForce(2, 10.0);
    ASSERT_EQ(page.data.analyse(), 1);
    ASSERT_FALSE(page.data.records().empty());
    for (const KonsoleRecord& r : page.data.records()) {
        EXPECT_NEAR(r.forceZ, 13.5, 1e-12);
        EXPECT_NEAR(r.momentY, 1.08, 1e-12);
    }
}

// A moment whose variable load outweighs the permanent one (3 and -7 kNm:
// 0.80 x 3 - 1.5 x 7 = -8.1) stresses every configuration as its mirror
// (-3 and 7: +8.1) does, also where a torsion moment (1.35 x 2 = 2.7 kNm)
// adds forces to the profiles off the centre: no sign of a design value
// lowers the stress.
struct OpposingMomentRow
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int direction; // 1: My, 2: Mz
    double torsion;
};

class OpposingMoment : public testing::TestWithParam<OpposingMomentRow>
{
};

TEST_P(OpposingMoment, StressesAsItsMagnitude)
{
    const OpposingMomentRow& row = GetParam();
    // Runs one analysis on a page of its own and returns a copy of the records, as the page is
    // gone when the lambda returns. The torsion keeps its sign in both runs; only the bending
    // moment is mirrored.
    const auto listed = [&row](double sign) {
        KonsolePage page;
        page.data.setDeadMoment(0, row.torsion);
        page.data.setDeadMoment(row.direction, sign * 3.0);
        page.data.setLiveMoment(row.direction, sign * -7.0);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that gives one back.
        EXPECT_EQ(page.data.analyse(), 1);
        return page.data.records();
    };
    const std::vector<KonsoleRecord> opposing = listed(1.0);
    const std::vector<KonsoleRecord> mirrored = listed(-1.0);
    ASSERT_FALSE(opposing.empty());
    ASSERT_EQ(opposing.size(), mirrored.size());
    for (std::size_t i = 0; i < opposing.size(); ++i) {
        SCOPED_TRACE(configuration(opposing[i]));
        EXPECT_EQ(configuration(opposing[i]), configuration(mirrored[i]));
        const double designMoment = row.direction == 1 ? opposing[i].momentY : opposing[i].momentZ;
        // The record keeps the sign of the design moment; only the stress must not depend on it.
        EXPECT_NEAR(designMoment, -8.1, 1e-12);
        EXPECT_DOUBLE_EQ(opposing[i].stressUtilisation, mirrored[i].stressUtilisation);
    }
}

// Both bending directions, each without and with torsion.
INSTANTIATE_TEST_SUITE_P(KonsoleData, OpposingMoment,
    testing::Values(OpposingMomentRow{"Mz", 2, 0.0}, OpposingMomentRow{"MzWithTorsion", 2, 2.0},
        OpposingMomentRow{"My", 1, 0.0}, OpposingMomentRow{"MyWithTorsion", 1, 2.0}),
    [](const testing::TestParamInfo<OpposingMomentRow>& info) { return std::string(info.param.name); });

// The first run fills the list, so the second has to empty it and not merely add nothing. The
// status is still 1, as the analysis ran.
TEST(KonsoleData, OverloadListsNothing)
{
    KonsolePage page;
    page.data.setUseDesignLoads(true);
    page.data.setDesignMoment(2, 10.0);
    ASSERT_EQ(page.data.analyse(), 1);
    page.data.setDesignMoment(2, 1000.0);
    EXPECT_EQ(page.data.analyse(), 1);
    EXPECT_EQ(page.model.count(), 0);
    EXPECT_TRUE(page.data.records().empty());
}

// Loads of the other mode do not count: the analysis does not run.
TEST(KonsoleData, LoadsOfTheOtherModeAreNoLoad)
{
    KonsolePage page;
    page.data.setUseDesignLoads(true);
    page.data.setDesignMoment(2, 10.0);
    ASSERT_EQ(page.data.analyse(), 1);
    const int found = page.model.count();
    // Removes the only design load. The dead and live loads set next are stored, but
    // useDesignLoads is still true, so hasLoad() passes over them.
    page.data.setDesignMoment(2, 0.0);
    page.data.setDeadForce(1, 10.0);
    page.data.setLiveMoment(2, 5.0);
    EXPECT_FALSE(page.data.hasLoad());
    EXPECT_EQ(page.data.analyse(), 0);
    // An analysis that does not run leaves the earlier list standing, unlike one that runs and
    // finds nothing.
    EXPECT_EQ(page.model.count(), found);
}

TEST(KonsoleData, WithoutMemberObjectsNothingRuns)
{
    KonsoleData data;
    // A load that counts in the initial mode, so the refusal comes from the missing objects and
    // not from a missing load.
    data.setDeadMoment(2, 10.0);
    MessageCapture messages;
    EXPECT_EQ(data.analyse(), 0);
    EXPECT_EQ(messages.messages(), QStringList{"KonsoleData: member data not set"});
}

TEST(KonsoleData, LoadsSignalOnlyChangesBeyondRounding)
{
    KonsoleData data;
    QSignalSpy changed(&data, &KonsoleData::loadChanged);
    data.setLiveForce(0, 2.0);
    // The difference of 1.4e-8 counts as rounding: there is no signal, and the stored value stays
    // exactly 2.0.
    data.setLiveForce(0, 2.0 + 1.4e-8);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(data.force(KonsoleData::Live, 0), 2.0);
    EXPECT_THROW(data.setForce(KonsoleData::Live, 0, std::nan("")), std::domain_error);
    EXPECT_EQ(data.force(KonsoleData::Live, 0), 2.0);
    EXPECT_EQ(changed.count(), 1);

    // The functions that take a load kind throw on a bad index or value. The setters named after a
    // kind, used below, report the same errors as messages instead, and neither way changes a load
    // or signals.
    EXPECT_THROW(data.moment(KonsoleData::Design, 3), std::out_of_range);
    EXPECT_THROW(data.setForce(KonsoleData::Dead, -1, 1.0), std::out_of_range);
    MessageCapture messages;
    data.setDesignMoment(3, 1.0);
    data.setLiveForce(0, HUGE_VAL);
    EXPECT_EQ(messages.messages(), QStringList({"invalid array<T, N> subscript", "Load must be a finite number"}));
    EXPECT_EQ(changed.count(), 1);
}

TEST(KonsoleData, ClearWithoutModelDropsTheRecords)
{
    KonsolePage page;
    page.data.setUseDesignLoads(true);
    page.data.setDesignMoment(2, 10.0);
    ASSERT_EQ(page.data.analyse(), 1);
    // Without its model the case can drop only its own records; the rows stay in the model it has
    // let go of.
    page.data.setModel(nullptr);
    page.data.clear();
    EXPECT_TRUE(page.data.records().empty());
    EXPECT_GT(page.model.count(), 0);
}

namespace {

// A small load on a bracket of 10 m: every one of the 35 configurations.
void computeAll(KonsolePage& page)
{
    page.data.setHeight(10000);
    page.data.setUseDesignLoads(true);
    page.data.setDesignForce(1, 1.0);
    page.data.setDesignMoment(0, 0.25);
    page.data.setDesignMoment(2, 2.0);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(page.data.analyse(), 1);
    ASSERT_EQ(page.data.records().size(), 35u);
    // Needed for the round trips: without it the section would be written with empty connector
    // lists.
    page.data.setComputed(true);
    page.data.setSelected(7);
}

} // namespace

// The first 18 of the 35 configurations are the doubled ones, the other 17 the single ones.
TEST(KonsoleData, EveryConfigurationFitsATallBracket)
{
    KonsolePage page;
    computeAll(page);
    for (std::size_t i = 0; i < 35; ++i)
        EXPECT_EQ(page.data.records()[i].prefix, i < 18 ? "2x " : "") << i;
}

TEST(KonsoleData, SectionRoundTrip)
{
    KonsolePage saved;
    computeAll(saved);
    const std::string text = sectionOf(saved.data);

    KonsolePage loaded;
    QSignalSpy rebuilt(&loaded.data, &KonsoleData::listModelChanged);
    std::istringstream in(text);
    ASSERT_TRUE(loaded.data.readSection(in, QVersionNumber(1, 0), true));
    // One signal for the whole list, not one for each of the 35 connectors.
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(loaded.data.selected(), 7);
    EXPECT_TRUE(loaded.data.computed());
    ASSERT_EQ(loaded.model.count(), 35);
    for (std::size_t i = 0; i < 35; ++i) {
        const KonsoleRecord& a = loaded.data.records()[i];
        const KonsoleRecord& b = saved.data.records()[i];
        EXPECT_EQ(configuration(a), configuration(b));
        // The text holds numbers with limited precision, hence the relative tolerance. The moment
        // needs fabs, as a negative value would make the tolerance negative.
        EXPECT_NEAR(a.stressUtilisation, b.stressUtilisation, 1e-5 * b.stressUtilisation);
        EXPECT_NEAR(a.anchorForce, b.anchorForce, 1e-5 * b.anchorForce);
        EXPECT_NEAR(a.momentY, b.momentY, 1e-5 * std::fabs(b.momentY));
        expectRowMatchesRecord(loaded.model.connector(int(i)), a);
    }
    // Writing the loaded case again gives the same text, so the rounding happens once and does not
    // grow with each saving.
    EXPECT_EQ(sectionOf(loaded.data), text);
}

// The reader rebuilds connectors from the connector settings into the model.
TEST(KonsoleData, WithoutModelOrSettingsNothingIsRead)
{
    KonsolePage saved;
    computeAll(saved);
    const std::string text = sectionOf(saved.data);
    zeb::interface::ConnectorListModel model;
    KonsoleData withoutModel;
    withoutModel.setConnectorSettings(&saved.settings);
    KonsoleData withoutSettings;
    withoutSettings.setModel(&model);
    // Each case lacks just one of the two objects. The section itself is readable, so the refusal
    // can only come from the missing object.
    for (KonsoleData* data : {&withoutModel, &withoutSettings}) {
        startAsItsPage(*data);
        std::istringstream in(text);
        EXPECT_FALSE(data->readSection(in, QVersionNumber(1, 3), true));
        // The section says 10000, so 1200 shows that not even the inputs were taken over.
        EXPECT_EQ(data->height(), 1200);
    }
    EXPECT_EQ(model.count(), 0);
}

TEST(KonsoleData, ReadWithoutResults)
{
    KonsolePage saved;
    computeAll(saved);
    const std::string text = sectionOf(saved.data);

    KonsolePage loaded;
    // Differs both from the initial -1 and from the 7 in the section, so it shows that a read
    // without results leaves the selection alone.
    loaded.data.setSelected(3);
    std::istringstream in(text);
    ASSERT_TRUE(loaded.data.readSection(in, QVersionNumber(1, 3), false));
    EXPECT_EQ(loaded.model.count(), 0);
    EXPECT_FALSE(loaded.data.computed());
    EXPECT_EQ(loaded.data.selected(), 3);
    // The inputs are still read: height and loads come from the section, while connectors and the
    // computed flag do not.
    EXPECT_EQ(loaded.data.height(), 10000);
    EXPECT_EQ(loaded.data.moment(KonsoleData::Design, 2), 2.0);
}

TEST(KonsoleData, UnreadableSectionsLeaveThePage)
{
    KonsolePage saved;
    computeAll(saved);
    const std::string text = sectionOf(saved.data);
    // Changes the first place where the text occurs. If it does not occur, replace() throws and
    // the test fails instead of trying an unchanged section.
    const auto replaced = [&text](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    // In order: a count that differs from the lists, a force without its third component, a height
    // that is no number, an empty first status entry, an extra data entry and a missing key.
    const std::string cases[] = {
        replaced(keyLine("numConnectors", "35"), keyLine("numConnectors", "36")),
        replaced(keyLine("designForces", "{ 0 1 0 }"), keyLine("designForces", "{ 0 1 }")),
        replaced(keyLine("height", "10000"), keyLine("height", "ten")),
        replaced(keyStart("connectorStatus", "{ { 0 }"), keyStart("connectorStatus", "{ { }")),
        replaced(keyStart("connectorData", "{ { "), keyStart("connectorData", "{ { 1 } { ")),
        replaced(keyLine("width", "300"), ""),
    };
    for (const std::string& section : cases) {
        KonsolePage loaded;
        computeAll(loaded);
        // The sections were saved with a width of 300. With 250 here, a read that took some values
        // before it failed would change the snapshot.
        loaded.data.setWidth(250);
        const std::string before = sectionOf(loaded.data);
        std::istringstream in(section);
        EXPECT_FALSE(loaded.data.readSection(in, QVersionNumber(1, 3), true)) << section;
        EXPECT_EQ(sectionOf(loaded.data), before);
        // The rows of the model are not part of the snapshot and are checked on their own.
        EXPECT_EQ(loaded.model.count(), 35);
    }
}

// A load that is no number leaves every configuration without a utilisation.
// Loads that are no finite numbers never enter; loads whose results
// overflow list nothing.
TEST(KonsoleData, NonFiniteLoadsAreRefusedAndOverflowingOnesListNothing)
{
    for (double bad : {std::nan(""), HUGE_VAL}) {
        for (int dir = 0; dir < 3; ++dir) {
            KonsolePage page;
            // The load is refused before it is stored, so the component still reads as its initial
            // 0.
            EXPECT_THROW(page.data.setForce(KonsoleData::Design, dir, bad), std::domain_error);
            EXPECT_EQ(page.data.force(KonsoleData::Design, dir), 0.0);
        }
    }
    for (int dir = 0; dir < 3; ++dir) {
        KonsolePage page;
        page.data.setUseDesignLoads(true);
        // This moment alone lists connectors, so the empty list below comes from the force.
        page.data.setDesignMoment(2, 10.0);
        // 1e308 is still a finite double and is accepted as a load; only the calculation with it
        // leaves the range.
        page.data.setDesignForce(dir, 1e308);
        EXPECT_EQ(page.data.analyse(), 1);
        EXPECT_EQ(page.model.count(), 0) << "1e308 on " << dir;
    }
}
