/*
 * Checks the page that sizes connectors for a parapet: from type, thicknesses and loads analyse()
 * works out the axis distance, keeps a record of the governing values and puts one connector row
 * into the model. An AttikaPage joins the data object with the settings and the model it needs;
 * preparePage() gives it inputs, and a load must follow before analyse() finds a distance. Later
 * tests write pages as text sections and read them back, where a section that cannot be read
 * completely must leave the page as it was.
 */
#include "cases/AttikaData.h"

#include "MessageCapture.h"
#include "cases/AttikaTokens.h"
#include "cases/CasePage.h"
#include "model/ConnectorName.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

using quarix::test::MessageCapture;
using namespace zeb::interface;

namespace {

using AttikaPage = CasePage<AttikaData>;

// The two anchor bars of a rib act at 0.11 - 0.011 m; one bar anchors 37.54 kN.
const double barLever = 2.0 * (0.110 - 0.011);
// One rib thus resists 0.198 * 37.54 = 7.43 kNm before its bars are full. A moment divided by both
// numbers gives the share of that resistance used, which the tests compare with the capacities.
const double barCapacity = 37.54;

std::string keyLine(const std::string& key, const std::string& value)
{
    // The value starts in column 33: the key is padded to 31 characters and one space follows. A
    // key longer than 31 would make the unsigned count wrap and the string constructor throw.
    return key + std::string(31 - key.size(), ' ') + ' ' + value + '\n';
}

std::string sectionOf(AttikaData& data)
{
    std::ostringstream text;
    data.writeSection(text);
    return text.str();
}

QString typeOf(const QString& base, const QString& version)
{
    // The stored type joins base and version by an underscore, such as H_UR, which is why no token
    // may contain one.
    return base + "_" + version;
}

// Leaves the loads alone and selects design loads as the input; a test on dead and live loads has
// to switch this off afterwards.
void preparePage(AttikaPage& page, const QString& type)
{
    page.data.setPlateThickness(200);
    page.data.setAttikaThickness(160);
    page.data.setConnectorType(type);
    page.data.setUseDesignLoads(true);
}

} // namespace

TEST(AttikaData, TokensAreNoPrefixesOfEachOther)
{
    const QString tokens[] = {tokenParapet(), tokenShear(), tokenTransverse(), tokenVersion1(), tokenVersion2()};
    for (const QString& a : tokens) {
        EXPECT_FALSE(a.isEmpty());
        EXPECT_FALSE(a.contains('_') || a.contains(' ')) << a.toStdString();
        for (const QString& b : tokens) {
            // Compares addresses, not text: two tokens with the same text are still checked and
            // fail, because a string starts with itself.
            if (&a != &b) {
                EXPECT_FALSE(b.startsWith(a)) << a.toStdString() << " " << b.toStdString();
            }
        }
    }
}

TEST(AttikaData, ConnectorLengthByBase)
{
    AttikaData data;
    QSignalSpy typeChanged(&data, &AttikaData::connectorTypeChanged);
    for (const QString& version : {tokenVersion1(), tokenVersion2()}) {
        data.setConnectorType(typeOf(tokenParapet(), version));
        EXPECT_EQ(data.connectorLength(), 300);
        data.setConnectorType(typeOf(tokenShear(), version));
        EXPECT_EQ(data.connectorLength(), 100);
        data.setConnectorType(typeOf(tokenTransverse(), version));
        EXPECT_EQ(data.connectorLength(), 160);
    }
    EXPECT_EQ(typeChanged.count(), 6);

    for (const QString& unknown : {QString(), QString("Q_UR")}) {
        data.setConnectorType(unknown);
        MessageCapture messages;
        EXPECT_EQ(data.property("connectorLength").toInt(), 0);
        EXPECT_EQ(messages.messages(), QStringList{"Connector type is unknown: " + unknown});
    }
}

TEST(AttikaData, AxisDistanceTruncatesAndClamps)
{
    // The result is 1000 divided by the capacity, cut to a whole number: 1000 / 0.7 = 1428.57
    // gives 1428. Rounding up would space the connectors further apart than they can carry.
    EXPECT_EQ(AttikaData::axisDistance(0.5), 2000);
    EXPECT_EQ(AttikaData::axisDistance(0.3), 3333);
    EXPECT_EQ(AttikaData::axisDistance(0.7), 1428);
    // 1000 / 1.3e-7 is about 7.7e9, above INT_MAX at 2147483647; converting such a double to int
    // is undefined in C++, hence the clamp.
    EXPECT_EQ(AttikaData::axisDistance(1.3e-7), INT_MAX);
    EXPECT_EQ(AttikaData::axisDistance(1000.0 / INT_MAX), INT_MAX);
}

// A tiny moment on the shear element admits a distance beyond every int.
TEST(AttikaData, TinyLoadGivesTheLargestDistance)
{
    AttikaPage page;
    preparePage(page, typeOf(tokenShear(), tokenVersion1()));
    // The bars alone give 1e-6 / 0.198 / 37.54 = 1.35e-7, and the clamp takes over below about
    // 4.66e-7.
    page.data.setLoad(AttikaData::Design, AttikaData::Mz, 1e-6);
    EXPECT_EQ(page.data.analyse(), INT_MAX);
    EXPECT_LT(page.data.result().distanceCapacity, 1e-6);
}

// A line moment on the parapet element is carried by the couple of the bars
// of its two ribs; the anchor bars govern.
TEST(AttikaData, MomentOnTheParapetElement)
{
    AttikaPage page;
    preparePage(page, typeOf(tokenParapet(), tokenVersion2()));
    page.data.setLoad(AttikaData::Design, AttikaData::Mz, 3.0);
    // Two ribs share the moment: 3.0 / 0.396 / 37.54 = 0.2018, and 1000 divided by that gives the
    // 4955 below.
    const double a = 3.0 / (barLever * 2.0) / barCapacity;
    EXPECT_NEAR(a, 0.2018, 1e-4);

    const int distance = page.data.analyse();
    EXPECT_EQ(distance, 4955);
    EXPECT_EQ(distance, int(1000.0 / a));
    const AttikaRecord& r = page.data.result();
    EXPECT_EQ(r.vendor, "ZEB");
    EXPECT_EQ(r.type, connectorTypeW());
    EXPECT_EQ(r.version, connectorVersionGB());
    EXPECT_TRUE(r.postfix.isEmpty());
    EXPECT_FALSE(r.ribType);
    EXPECT_EQ(r.ribs, 2u);
    EXPECT_NEAR(r.distanceCapacity, a, 1e-12);
    EXPECT_NEAR(r.forceCapacity, a, 1e-12);
    EXPECT_LT(r.capacity, a);
    // At the distance found the governing bars are used to the full; where the steel governs, as
    // in the next test, their force is scaled down by a / s.
    EXPECT_NEAR(r.reinforcementForce, barCapacity, 1e-12);
    EXPECT_EQ(r.reinforcementArea, 3.14);
    EXPECT_NEAR(r.momentZ, 3.0, 1e-12);

    ASSERT_EQ(page.model.count(), 1);
    const Connector& row = page.model.connector(0);
    EXPECT_EQ(row.capacity(Connector::DISTANCE), r.distanceCapacity);
    EXPECT_EQ(row.capacity(Connector::ANCHOR_FORCE), r.forceCapacity);
    EXPECT_EQ(row.capacity(Connector::ALL), r.capacity);
    EXPECT_TRUE(row.flag(Connector::ATTIKA));
    EXPECT_EQ(row.extraData(Connector::REINFORCEMENT_AREA), 3.14);
    EXPECT_EQ(row.info(Connector::SKETCH), QString::number(row.sketchId()));
}

// A line load on the shear element acts across the insulation with the
// lever 0.08 m; the steel stress governs.
TEST(AttikaData, LineLoadOnTheShearElement)
{
    for (bool fireProtection : {false, true}) {
        AttikaPage page;
        page.settings.setFireProtection(fireProtection);
        preparePage(page, typeOf(tokenShear(), tokenVersion1()));
        page.data.setLoad(AttikaData::Design, AttikaData::Qy, 10.0);
        const int distance = page.data.analyse();
        const AttikaRecord& r = page.data.result();
        // The moment is 10.0 * 0.08 = 0.8 on a single rib, so a is about 0.108.
        const double a = 0.8 / barLever / barCapacity;
        const double s = r.capacity;
        // The checks below rest on the steel share s being the larger one: it sets the distance,
        // and the bars reach only a / s of their capacity.
        ASSERT_GT(s, a);
        EXPECT_EQ(r.type, connectorTypeV());
        EXPECT_EQ(r.version, connectorVersionGA());
        EXPECT_TRUE(r.ribType);
        EXPECT_EQ(r.ribs, 1u);
        EXPECT_NEAR(r.momentZ, 0.8, 1e-12);
        EXPECT_NEAR(r.forceY, 10.0, 1e-12);
        EXPECT_EQ(r.distanceCapacity, s);
        EXPECT_NEAR(r.forceCapacity, a / s, 1e-12);
        EXPECT_NEAR(r.reinforcementForce, barCapacity * a / s, 1e-9);
        EXPECT_EQ(distance, int(1000.0 / s));
    }
}

TEST(AttikaData, TransverseElementTurnsTheLoad)
{
    AttikaPage shear;
    preparePage(shear, typeOf(tokenShear(), tokenVersion1()));
    shear.data.setLoad(AttikaData::Design, AttikaData::Qy, 10.0);
    ASSERT_GT(shear.data.analyse(), 0);

    AttikaPage transverse;
    preparePage(transverse, typeOf(tokenTransverse(), tokenVersion1()));
    transverse.data.setLoad(AttikaData::Design, AttikaData::Qy, 10.0);
    ASSERT_GT(transverse.data.analyse(), 0);
    const AttikaRecord& r = transverse.data.result();
    EXPECT_EQ(r.type, connectorTypeC());
    EXPECT_EQ(r.postfix, "(quer)");
    // The load given as Qy arrives as a force in z with its moment about y; nothing may remain on
    // the original axes.
    EXPECT_EQ(r.forceY, 0.0);
    EXPECT_NEAR(r.forceZ, 10.0, 1e-12);
    EXPECT_NEAR(r.momentY, 0.8, 1e-12);
    EXPECT_EQ(r.momentZ, 0.0);
    EXPECT_EQ(transverse.model.connector(0).info(Connector::POSTFIX), "(quer)");
}

TEST(AttikaData, CharacteristicLoadsAreFactored)
{
    AttikaPage design;
    preparePage(design, typeOf(tokenParapet(), tokenVersion1()));
    // Factors of 1.35 for dead and 1.5 for live loads: 2.7 + 1.5 = 4.2 for the moment and 5.4 for
    // Qx, which the other page has to reach from unfactored values.
    design.data.setLoad(AttikaData::Design, AttikaData::Mz, 1.35 * 2.0 + 1.5 * 1.0);
    design.data.setLoad(AttikaData::Design, AttikaData::Qx, 1.35 * 4.0);

    AttikaPage characteristic;
    preparePage(characteristic, typeOf(tokenParapet(), tokenVersion1()));
    characteristic.data.setUseDesignLoads(false);
    characteristic.data.setLoad(AttikaData::Dead, AttikaData::Mz, 2.0);
    characteristic.data.setLoad(AttikaData::Live, AttikaData::Mz, 1.0);
    characteristic.data.setLoad(AttikaData::Dead, AttikaData::Qx, 4.0);
    EXPECT_EQ(characteristic.data.analyse(), design.data.analyse());
    EXPECT_NEAR(characteristic.data.result().forceX, 5.4, 1e-12);
}

TEST(AttikaData, ZeroLoadsKeepTheResult)
{
    AttikaPage page;
    preparePage(page, typeOf(tokenParapet(), tokenVersion1()));
    page.data.setLoad(AttikaData::Design, AttikaData::Mz, 3.0);
    ASSERT_EQ(page.data.analyse(), 4955);
    page.data.setLoad(AttikaData::Design, AttikaData::Mz, 0.0);
    // No load means no distance, yet the earlier record and its row stay, so the 0 returned, not
    // the model, tells that nothing was computed.
    EXPECT_EQ(page.data.analyse(), 0);
    EXPECT_NEAR(page.data.result().momentZ, 3.0, 1e-12);
    EXPECT_EQ(page.model.count(), 1);
}

TEST(AttikaData, WithoutMemberObjectsNothingRuns)
{
    AttikaData data;
    data.setConnectorType(typeOf(tokenParapet(), tokenVersion1()));
    data.setDesignLoad(0, 3.0);
    MessageCapture messages;
    EXPECT_EQ(data.analyse(), 0);
    EXPECT_EQ(messages.messages(), QStringList{"AttikaData: member data not set"});
}

TEST(AttikaData, LoadIndicesOutsideThreeAreRefused)
{
    AttikaData data;
    QSignalSpy changed(&data, &AttikaData::loadChanged);
    data.setLoad(AttikaData::Live, 2, 1.0);
    data.setLoad(AttikaData::Live, 2, 1.0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_THROW(data.load(AttikaData::Dead, 3), std::out_of_range);
    MessageCapture messages;
    data.setDeadLoad(-1, 1.0);
    EXPECT_EQ(messages.messages(), QStringList{"invalid array<T, N> subscript"});
    EXPECT_EQ(changed.count(), 1);
}

TEST(AttikaData, SectionOfANeverComputedCase)
{
    AttikaPage page;
    preparePage(page, typeOf(tokenShear(), tokenVersion1()));
    // Keys follow in byte order, where capitals come before small letters: connUpDown stands
    // before connectorBasename. The inputs appear already, while the connector's result fields
    // stay empty or zero until an analysis has run.
    const std::string expected = "# \n# Attika\n# \n" + keyLine("attikaThickness", "160") + keyLine("computed", "0")
        + keyLine("connUpDown", "0") + keyLine("connectorBasename", "\"\"") + keyLine("connectorCount", "{ 0 0 }")
        + keyLine("connectorData", "{ 0 0 0 0 0 0 0 0 0 0 0 }") + keyLine("connectorPostfix", "\"\"")
        + keyLine("connectorStatus", "{ 0 }") + keyLine("connectorType", "\"H_UR\"")
        + keyLine("connectorVendor", "\"\"") + keyLine("connectorVersion", "\"\"")
        + keyLine("deadLoads", "{ 0 0 0 }") + keyLine("designLoads", "{ 0 0 0 }")
        + keyLine("liveLoads", "{ 0 0 0 }") + keyLine("plateThickness", "200") + keyLine("plateWall", "0")
        + keyLine("useDesignLoads", "1");
    EXPECT_EQ(sectionOf(page.data), expected);
}

namespace {

// The transverse type gives the section a postfix and turned forces. The function returns void, as
// ASSERT_GT needs; a failure leaves only this function, and the calling test goes on.
void computePage(AttikaPage& page)
{
    preparePage(page, typeOf(tokenTransverse(), tokenVersion2()));
    page.data.setLoad(AttikaData::Design, AttikaData::Mz, 1.5);
    page.data.setLoad(AttikaData::Design, AttikaData::Qy, 4.0);
    page.data.setLoad(AttikaData::Design, AttikaData::Qx, 2.0);
    ASSERT_GT(page.data.analyse(), 0);
    page.data.setComputed(true);
}

} // namespace

TEST(AttikaData, SectionRoundTrip)
{
    AttikaPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);

    AttikaPage loaded;
    std::istringstream in(text);
    ASSERT_TRUE(loaded.data.readSection(in, QVersionNumber(1, 3, 0), true));
    EXPECT_TRUE(loaded.data.computed());
    EXPECT_EQ(loaded.data.connectorType(), saved.data.connectorType());
    ASSERT_EQ(loaded.model.count(), 1);
    const Connector& a = loaded.model.connector(0);
    const Connector& b = saved.model.connector(0);
    for (Connector::Capacity c : {Connector::ALL, Connector::ANCHOR_FORCE, Connector::DISTANCE})
        EXPECT_NEAR(a.capacity(c), b.capacity(c), 1e-5 * b.capacity(c));
    for (Connector::Direction d : {Connector::X, Connector::Y, Connector::Z}) {
        // The text holds fewer digits than a double, hence the relative tolerance; it shrinks with
        // the value, so a component that is zero must come back as exactly zero.
        EXPECT_NEAR(a.force(d), b.force(d), 1e-5 * std::fabs(b.force(d)));
        EXPECT_NEAR(a.moment(d), b.moment(d), 1e-5 * std::fabs(b.moment(d)));
    }
    EXPECT_NEAR(a.extraData(Connector::REINFORCEMENT_FORCE), b.extraData(Connector::REINFORCEMENT_FORCE), 1e-4);
    EXPECT_EQ(a.extraData(Connector::REINFORCEMENT_AREA), 3.14);
    EXPECT_EQ(a.info(Connector::SKETCH), b.info(Connector::SKETCH));
    EXPECT_EQ(a.info(Connector::POSTFIX), "(quer)");
    // Writing the loaded page gives the same text again, so rounding does not build up over
    // repeated saves.
    EXPECT_EQ(sectionOf(loaded.data), text);
}

// The reader rebuilds the connector from the connector settings into the model.
TEST(AttikaData, WithoutModelOrSettingsNothingIsRead)
{
    AttikaPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);
    ConnectorListModel model;
    AttikaData withoutModel;
    withoutModel.setConnectorSettings(&saved.settings);
    AttikaData withoutSettings;
    withoutSettings.setModel(&model);
    // Each object lacks just one of the two, and the stream is made anew because reading uses it
    // up. The empty type shows that not even the inputs are taken over.
    for (AttikaData* data : {&withoutModel, &withoutSettings}) {
        std::istringstream in(text);
        EXPECT_FALSE(data->readSection(in, QVersionNumber(1, 3, 0), true));
        EXPECT_TRUE(data->connectorType().isEmpty());
    }
    EXPECT_EQ(model.count(), 0);
}

TEST(AttikaData, ReadWithoutResults)
{
    AttikaPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);

    AttikaPage loaded;
    // The page has a row of its own before reading, so the count of zero shows that a read without
    // results clears the model.
    computePage(loaded);
    std::istringstream in(text);
    ASSERT_TRUE(loaded.data.readSection(in, QVersionNumber(1, 3, 0), false));
    EXPECT_FALSE(loaded.data.computed());
    EXPECT_EQ(loaded.model.count(), 0);
    EXPECT_EQ(loaded.data.load(AttikaData::Design, AttikaData::Qx), 2.0);
}

// Files up to 1.2.0 name the type without version, and their result is not used.
TEST(AttikaData, SectionOfVersion120)
{
    // There is no connectorVersion line, and the type is the bare base. Reading as 1.2.0 completes
    // H to H_UR with the first version token; computed stays false although the section says 1 and
    // results are asked for.
    const std::string section = "# \n# Attika\n# \n" + keyLine("attikaThickness", "160") + keyLine("computed", "1")
        + keyLine("connUpDown", "0") + keyLine("connectorBasename", "\"H\"") + keyLine("connectorCount", "{ 1 1 }")
        + keyLine("connectorData", "{ 0.5 0.2 0.5 0 10 0 0 0 0.8 7.5 3.14 }") + keyLine("connectorPostfix", "\"\"")
        + keyLine("connectorStatus", "{ 1 }") + keyLine("connectorType", "\"" + tokenShear().toStdString() + "\"")
        + keyLine("connectorVendor", "\"ZEB\"") + keyLine("deadLoads", "{ 0 0 0 }")
        + keyLine("designLoads", "{ 0 10 0 }") + keyLine("liveLoads", "{ 0 0 0 }")
        + keyLine("plateThickness", "200") + keyLine("plateWall", "0") + keyLine("useDesignLoads", "1");
    AttikaPage page;
    QSignalSpy typeChanged(&page.data, &AttikaData::connectorTypeChanged);
    std::istringstream in(section);
    ASSERT_TRUE(page.data.readSection(in, QVersionNumber(1, 2, 0), true));
    EXPECT_EQ(page.data.connectorType(), typeOf(tokenShear(), tokenVersion1()));
    EXPECT_FALSE(page.data.computed());
    EXPECT_EQ(page.model.count(), 0);
    EXPECT_EQ(typeChanged.count(), 1);
    EXPECT_EQ(page.data.connectorLength(), 100);
}

TEST(AttikaData, UnreadableSectionsLeaveThePage)
{
    AttikaPage saved;
    computePage(saved);
    const std::string text = sectionOf(saved.data);
    // Each call starts from the intact text, so a case has a single error. The space after the key
    // keeps a longer key with the same beginning from matching, and the + 1 takes the line's
    // newline along; an empty value removes the line.
    const auto replaced = [&text](const std::string& key, const std::string& to) {
        std::string changed = text;
        const std::string::size_type start = changed.find(key + " ");
        changed.replace(start, changed.find('\n', start) - start + 1, to.empty() ? "" : keyLine(key, to));
        return changed;
    };
    // Wrong element counts, where eleven, two, one and three are due, then a word in place of a
    // number, then a missing key.
    const std::string cases[] = {
        replaced("connectorData", "{ 0.5 0.2 }"),
        replaced("connectorCount", "{ 1 }"),
        replaced("connectorStatus", "{ }"),
        replaced("deadLoads", "{ 0 0 }"),
        replaced("attikaThickness", "thick"),
        replaced("connectorVendor", ""),
    };
    for (const std::string& section : cases) {
        AttikaPage loaded;
        computePage(loaded);
        // The intact section says 160; with 180 on the page, a reader that assigned values before
        // finding the error would change the text compared below.
        loaded.data.setAttikaThickness(180);
        const std::string before = sectionOf(loaded.data);
        std::istringstream in(section);
        EXPECT_FALSE(loaded.data.readSection(in, QVersionNumber(1, 3, 0), true)) << section;
        EXPECT_EQ(sectionOf(loaded.data), before);
        EXPECT_EQ(loaded.model.count(), 1);
    }
}

// A load that is no number gives no axis distance and stores nothing.
// Loads that are no finite numbers never enter; a load read from a file
// whose result overflows (a moment of 1e300) gives no result.
TEST(AttikaData, NonFiniteLoadsAreRefusedAndOverflowingOnesGiveNoResult)
{
    for (double bad : {std::nan(""), HUGE_VAL}) {
        for (int num = 0; num < 3; ++num) {
            AttikaPage page;
            EXPECT_THROW(page.data.setLoad(AttikaData::Design, num, bad), std::domain_error);
            EXPECT_EQ(page.data.load(AttikaData::Design, num), 0.0);
        }
    }
    for (int num = 0; num < 3; ++num) {
        AttikaPage page;
        preparePage(page, typeOf(tokenParapet(), tokenVersion1()));
        // A valid moment comes first, so there is a computed row which the overflowing load could
        // leave behind. 1e300 is itself finite, so setLoad() accepts it and the analysis has to
        // catch the overflow.
        page.data.setLoad(AttikaData::Design, AttikaData::Mz, 3.0);
        ASSERT_EQ(page.data.analyse(), 4955);
        page.data.setLoad(AttikaData::Design, num, 1e300);
        EXPECT_EQ(page.data.analyse(), 0) << "1e300 at " << num;
        EXPECT_TRUE(page.data.result().finite()) << "1e300 at " << num;
        if (num == AttikaData::Mz) {
            EXPECT_EQ(page.model.count(), 0) << "the capacity would be infinite";
        }
    }
}
