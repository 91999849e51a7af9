/*
 * Checks the connector record: how records compare and sort, how they print, how they are built
 * and copied, and how QML reaches their data. The ordering tests take two equal base records,
 * apply one change to one of them and compare both ways round. Several other tests use the
 * settings() text as a snapshot of the whole record, so a stray change to a printed field shows
 * up, and they read the fields missing from that text one by one.
 */
#include "model/Connector.h"

#include "model/ConnectorSettings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using zeb::interface::Connector;
using zeb::interface::ConnectorSettings;

namespace {

// Base record for the ordering tests. Its values leave room above them: ZEB sorts before unknown
// vendor, D before DP, an empty version before UR, 130 before 150 and 5 ribs before 6. Returning
// it by value relies on the copy constructor of Connector, since QObject itself cannot be copied.
Connector ordered()
{
    Connector connector;
    connector.setInfo(Connector::VENDOR, "ZEB");
    connector.setInfo(Connector::TYPE, "D");
    connector.setInfo(Connector::VERSION, "");
    connector.setDimension(Connector::RIBHEIGHT, 130);
    connector.setRibs(5);
    return connector;
}

struct Change
{
    // Becomes part of the generated test name, so it must be unique within its suite and consist
    // of letters, digits and underscores.
    const char* name;
    std::function<void(Connector&)> apply;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Change. A failure report then shows the name of the case instead of the raw bytes of the
// struct.
void PrintTo(const Change& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

// Each change makes a record greater than the base record.
class ConnectorOrderingField : public testing::TestWithParam<Change>
{
};

TEST_P(ConnectorOrderingField, TakesPart)
{
    const Connector base = ordered();
    Connector changed = ordered();
    GetParam().apply(changed);
    // Both directions and both equality operators are checked, so that operator<, operator== and
    // operator!= cannot drift apart when a field is added to one of them.
    EXPECT_TRUE(base < changed);
    EXPECT_FALSE(changed < base);
    EXPECT_FALSE(base == changed);
    EXPECT_TRUE(base != changed);
}

INSTANTIATE_TEST_SUITE_P(Fields, ConnectorOrderingField,
    testing::Values(Change{"vendor", [](Connector& c) { c.setInfo(Connector::VENDOR, "unknown vendor"); }},
        Change{"type", [](Connector& c) { c.setInfo(Connector::TYPE, "DP"); }},
        Change{"version", [](Connector& c) { c.setInfo(Connector::VERSION, "UR"); }},
        Change{"ribType", [](Connector& c) { c.setFlag(Connector::RIBTYPE, true); }},
        Change{"fireProtection", [](Connector& c) { c.setFlag(Connector::FIREPROTECTION, true); }},
        Change{"bent", [](Connector& c) { c.setFlag(Connector::BENT, true); }},
        Change{"ribHeight", [](Connector& c) { c.setDimension(Connector::RIBHEIGHT, 150); }},
        Change{"ribs", [](Connector& c) { c.setRibs(6); }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

class ConnectorOrderingIgnored : public testing::TestWithParam<Change>
{
};

// Neither record may be less than the other and both must compare equal, so the fields listed
// below count in neither operator. Equal records can therefore still differ: a std::set would keep
// just one of two records whose lengths are 0 and 500.
TEST_P(ConnectorOrderingIgnored, NeverMatters)
{
    const Connector base = ordered();
    Connector changed = ordered();
    GetParam().apply(changed);
    EXPECT_FALSE(base < changed);
    EXPECT_FALSE(changed < base);
    EXPECT_TRUE(base == changed);
    EXPECT_FALSE(base != changed);
}

INSTANTIATE_TEST_SUITE_P(Fields, ConnectorOrderingIgnored,
    testing::Values(Change{"multiplicity", [](Connector& c) { c.setMultiplicity(-1); }},
        Change{"positions", [](Connector& c) { c.setPositionList({4, 7}); }},
        Change{"boundaries", [](Connector& c) { c.setBoundaryList({1, 2}); }},
        Change{"coordinate", [](Connector& c) { c.setCoordinate(250); }},
        Change{"support", [](Connector& c) { c.setSupport(Connector::HINGED); }},
        Change{"length", [](Connector& c) { c.setDimension(Connector::LENGTH, 500); }},
        Change{"height", [](Connector& c) { c.setDimension(Connector::HEIGHT, 200); }},
        Change{"thickness", [](Connector& c) { c.setDimension(Connector::THICKNESS, 120); }},
        Change{"cover", [](Connector& c) { c.setDimension(Connector::CONCRETE_COVER, 35); }},
        Change{"capacity", [](Connector& c) { c.setCapacity(Connector::ALL, 0.9); }},
        Change{"force", [](Connector& c) { c.setForce(Connector::Z, 40.0); }},
        Change{"moment", [](Connector& c) { c.setMoment(Connector::Y, 20.0); }},
        Change{"extra", [](Connector& c) { c.setExtraData(Connector::LEVEL_CHANGE, -50.0); }},
        Change{"attika", [](Connector& c) { c.setFlag(Connector::ATTIKA, true); }},
        Change{"plateWall", [](Connector& c) { c.setFlag(Connector::PLATE_WALL, true); }},
        Change{"prefix", [](Connector& c) { c.setInfo(Connector::PREFIX, "A"); }},
        Change{"postfix", [](Connector& c) { c.setInfo(Connector::POSTFIX, "(quer)"); }},
        Change{"sketch", [](Connector& c) { c.setInfo(Connector::SKETCH, "101"); }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

// The ordering is lexicographic, so the first differing field settles it. A set rib type outranks
// rib height 190, ten ribs and the bent flag together, so it is compared before all three. In the
// second half, height 150 with one rib beats 130 with nine, so the height comes before the number
// of ribs.
TEST(ConnectorOrdering, EarlierFieldsDecideFirst)
{
    Connector ribType = ordered();
    ribType.setFlag(Connector::RIBTYPE, true);
    Connector higherRibs = ordered();
    higherRibs.setDimension(Connector::RIBHEIGHT, 190);
    higherRibs.setRibs(10);
    higherRibs.setFlag(Connector::BENT, true);
    EXPECT_TRUE(higherRibs < ribType);

    Connector moreRibs = ordered();
    moreRibs.setRibs(9);
    Connector higher = ordered();
    higher.setDimension(Connector::RIBHEIGHT, 150);
    higher.setRibs(1);
    EXPECT_TRUE(moreRibs < higher);
}

// Capital Z (90) comes before u (117), and u before z (122), which gives ZEB < unknown vendor <
// zeb. A comparison that ignores case would put ZEB after unknown vendor and fail the first check.
TEST(ConnectorOrdering, TextsCompareByCodeUnits)
{
    Connector own = ordered();
    Connector unknown = ordered();
    unknown.setInfo(Connector::VENDOR, "unknown vendor");
    Connector lower = ordered();
    lower.setInfo(Connector::VENDOR, "zeb");
    EXPECT_TRUE(own < unknown);
    EXPECT_TRUE(unknown < lower);
    EXPECT_TRUE(Connector() < lower);
}

// The first position tags each record with its original index, which works because positions take
// no part in the ordering. Records 1 and 3 tie at 3 ribs and the stable sort keeps them in that
// sequence. Record 0 follows with 8 ribs, and record 2 comes last through its rib type, although
// it has just 5 ribs.
TEST(ConnectorOrdering, SortedVectorFollowsTheOrdering)
{
    std::vector<Connector> records(4, ordered());
    records[0].setRibs(8);
    records[0].setPositionList({0});
    records[1].setRibs(3);
    records[1].setPositionList({1});
    records[2].setFlag(Connector::RIBTYPE, true);
    records[2].setPositionList({2});
    records[3].setRibs(3);
    records[3].setPositionList({3});
    std::stable_sort(records.begin(), records.end());
    std::vector<int> order;
    for (const Connector& record : records)
        order.push_back(record.positionList().front());
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 2}));
}

// Pins the complete text down to its spaces. Each list element is followed by a space, so the
// default position list prints as a zero, a space and then the comma. Concrete and sketch print as
// empty, while other unset texts show a placeholder such as no label.
TEST(Connector, DefaultRecordSettingsText)
{
    const Connector connector;
    EXPECT_EQ(connector.settings().toStdString(),
        "Connector: vendor: unknown vendor, type: unknown type, version: unknown version, prefix: no label, "
        "postfix: no alternative, concrete: , sketch: , positions: 0 , boundaries: 0 , ribs: 0, multipl.: 0, "
        "coord.: 0, support: fixed, height: 0, thickness: 0, length: 0, rib height: 0, concrete cover: 0, "
        "capacity overall: 0, capacity force: 0, capacity moment: 0, capacity anchor force: 0, "
        "capacity distance: 0, Fx: 0, Fy: 0, Fz: 0, Mx: 0, My: 0, Mz: 0, elevation: 0, reinforcement area: 0, "
        "reinforcement area inside: 0, reinforcement force: 0, level change: 0, rib-type: 0, "
        "fire protection: 0, bent: 0, Attika type: 0, plate-wall: 0");
}

TEST(Connector, FilledRecordSettingsText)
{
    Connector connector;
    connector.setInfo(Connector::VENDOR, "ZEB");
    connector.setInfo(Connector::TYPE, QString::fromUtf8("Ä"));
    // The printed text has no entry for the alternative or the remark, so neither value may turn
    // up in it.
    connector.setInfo(Connector::ALTERNATIVE, "not written");
    connector.setInfo(Connector::REMARK, "not written");
    connector.setInfo(Connector::SKETCH, "110");
    connector.setPositionList({3, 5});
    // An empty boundary list is accepted and leaves nothing between its label and the comma.
    connector.setBoundaryList({});
    connector.setSupport(Connector::CORNER);
    connector.setDimension(Connector::CONCRETE_COVER, 35);
    // Doubles print with six significant digits: one third becomes 0.333333 and -1234567 becomes
    // -1.23457e+06. Exact values cannot be read back from the text.
    connector.setCapacity(Connector::DISTANCE, 1.0 / 3.0);
    connector.setForce(Connector::Z, -1234567.0);
    connector.setMoment(Connector::X, 0.5);
    // Four different values tie each label to its own entry. The text prints the inside area (4)
    // before the force (2) and the level change (3), so swapped entries would show.
    connector.setExtraData(Connector::REINFORCEMENT_AREA, 1.0);
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, 2.0);
    connector.setExtraData(Connector::LEVEL_CHANGE, 3.0);
    connector.setExtraData(Connector::REINFORCEMENT_AREA_INSIDE, 4.0);
    connector.setFlag(Connector::PLATE_WALL, true);
    EXPECT_EQ(connector.settings().toStdString(),
        "Connector: vendor: ZEB, type: \xc3\x84, version: unknown version, prefix: no label, "
        "postfix: no alternative, concrete: , sketch: 110, positions: 3 5 , boundaries: , ribs: 0, multipl.: 0, "
        "coord.: 0, support: CORNER, height: 0, thickness: 0, length: 0, rib height: 0, concrete cover: 35, "
        "capacity overall: 0, capacity force: 0, capacity moment: 0, capacity anchor force: 0, "
        "capacity distance: 0.333333, Fx: 0, Fy: 0, Fz: -1.23457e+06, Mx: 0.5, My: 0, Mz: 0, elevation: 0, "
        "reinforcement area: 1, reinforcement area inside: 4, reinforcement force: 2, level change: 3, "
        "rib-type: 0, fire protection: 0, bent: 0, Attika type: 0, plate-wall: 1");
}

TEST(Connector, DumpTakesItsSeparator)
{
    std::ostringstream text;
    Connector().dump(text, "|");
    const std::string dump = text.str();
    // With start position 0, rfind can match just at the very beginning, so this is a prefix test.
    // The dump starts at the vendor, without the leading word that settings() puts in front.
    EXPECT_EQ(dump.rfind("vendor: unknown vendor|type: unknown type|version: ", 0), 0u) << dump;
    // The 28 characters are 14 for the Attika entry, 1 for the separator and 13 for the plate-wall
    // entry. The match at the very end shows that no separator follows the last entry.
    EXPECT_EQ(dump.substr(dump.size() - 28), "Attika type: 0|plate-wall: 0") << dump;
}

// The four-argument constructor takes type H and version US from its arguments and ignores the DUR
// in the settings. The two-argument one splits that text into type D and version UR. Both take the
// rib height from profileDist (150), not from profileDistAlt (170).
TEST(Connector, ConstructedFromSettings)
{
    ConnectorSettings settings;
    settings.setType("DUR");
    settings.setFireProtection(true);
    settings.setSimplySupported(true);
    settings.setHeight(200);
    settings.setThickness(120);
    settings.setProfileDist(150);
    settings.setProfileDistAlt(170);

    const Connector connector("ZEB", "H", "US", settings);
    EXPECT_EQ(connector.info(Connector::VENDOR), QString("ZEB"));
    EXPECT_EQ(connector.info(Connector::TYPE), QString("H"));
    EXPECT_EQ(connector.info(Connector::VERSION), QString("US"));
    // Qt treats a null and an empty string as equal, so this accepts either.
    EXPECT_EQ(connector.info(Connector::PREFIX), QString());
    EXPECT_EQ(connector.info(Connector::POSTFIX), QString());
    EXPECT_TRUE(connector.flag(Connector::FIREPROTECTION));
    EXPECT_EQ(connector.support(), Connector::HINGED);
    EXPECT_EQ(connector.dimension(Connector::HEIGHT), 200);
    EXPECT_EQ(connector.dimension(Connector::THICKNESS), 120);
    EXPECT_EQ(connector.dimension(Connector::RIBHEIGHT), 150);
    EXPECT_EQ(connector.dimension(Connector::LENGTH), 0);
    EXPECT_EQ(connector.positionList(), std::vector<int>{0});
    EXPECT_EQ(connector.boundaryList(), std::vector<int>{0});
    EXPECT_EQ(connector.parent(), nullptr);

    const Connector fromName("ZEB", settings);
    EXPECT_EQ(fromName.info(Connector::TYPE), QString("D"));
    EXPECT_EQ(fromName.info(Connector::VERSION), QString("UR"));
    EXPECT_EQ(fromName.dimension(Connector::RIBHEIGHT), 150);

    // The support follows the simplySupported setting: true gives HINGED, as above, and false
    // gives FIXED.
    settings.setSimplySupported(false);
    EXPECT_EQ(Connector("ZEB", settings).support(), Connector::FIXED);
}

TEST(Connector, CopyCarriesEveryFieldAndNoParent)
{
    // Locals are destroyed in reverse order, so the child goes first and detaches itself from this
    // parent. Declared the other way round, the parent would try to delete a child that lives on
    // the stack. The same holds for the second parent further down.
    QObject owner;
    Connector source(&owner);
    source.setObjectName("source");
    source.setInfo(Connector::REMARK, "remark");
    source.setInfo(Connector::ALTERNATIVE, "alternative");
    source.setPositionList({3, 5});
    source.setBoundaryList({1, 2});
    source.setMultiplicity(-1);
    source.setCapacity(Connector::ANCHOR_FORCE, 0.25);
    source.setFlag(Connector::ATTIKA, true);

    const Connector copy(source);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.objectName(), QString());
    EXPECT_EQ(copy.settings(), source.settings());
    // The settings() comparison cannot notice a lost remark or alternative, because that text
    // leaves them out, so they need checks of their own.
    EXPECT_EQ(copy.info(Connector::REMARK), QString("remark"));
    EXPECT_EQ(copy.info(Connector::ALTERNATIVE), QString("alternative"));

    QObject other;
    Connector target(&other);
    target.setObjectName("target");
    // Assignment replaces the record data but not the QObject identity: parent and object name
    // stay those of the target.
    target = source;
    EXPECT_EQ(target.parent(), &other);
    EXPECT_EQ(target.objectName(), QString("target"));
    EXPECT_EQ(target.settings(), source.settings());
    EXPECT_EQ(target.info(Connector::REMARK), QString("remark"));

    const QString before = target.settings();
    // The reference makes both sides of the assignment the same object, and its data must survive
    // that.
    Connector& self = target;
    target = self;
    EXPECT_EQ(target.settings(), before);
}

// Each setInfo call emits infosChanged, even when the text stays the same, unlike the
// ConnectorSettings setters, which stay silent then. The other setters used here do not emit it,
// so a listener to this signal hears nothing of their changes.
TEST(Connector, OnlySetInfoSignalsAndAlways)
{
    Connector connector;
    QSignalSpy spy(&connector, &Connector::infosChanged);
    connector.setInfo(Connector::SKETCH, "101");
    connector.setInfo(Connector::SKETCH, "101");
    EXPECT_EQ(spy.count(), 2);
    connector.setDimension(Connector::LENGTH, 500);
    connector.setFlag(Connector::BENT, true);
    connector.setRibs(3);
    connector.setRibs(3);
    connector.setPositions(QVariantList{1});
    EXPECT_EQ(spy.count(), 2);
}

// The values 5, 3 and 9 are one past the end: the next test shows five dimensions and extra
// values, three moments and nine texts. A write with such an index changes nothing and sends no
// signal, not even from setInfo. A read returns 0 or an empty string.
TEST(Connector, OutOfRangeIndicesAreIgnored)
{
    Connector connector;
    const QString before = connector.settings();
    QSignalSpy spy(&connector, &Connector::infosChanged);
    connector.setDimension(static_cast<Connector::Dimension>(5), 7);
    connector.setCapacity(static_cast<Connector::Capacity>(-1), 7.0);
    connector.setForce(static_cast<Connector::Direction>(3), 7.0);
    connector.setMoment(static_cast<Connector::Direction>(3), 7.0);
    connector.setExtraData(static_cast<Connector::ExtraData>(5), 7.0);
    connector.setFlag(static_cast<Connector::Flag>(5), true);
    connector.setInfo(static_cast<Connector::Info>(9), "x");
    EXPECT_EQ(connector.settings(), before);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(connector.dimension(static_cast<Connector::Dimension>(5)), 0);
    EXPECT_EQ(connector.info(static_cast<Connector::Info>(9)), QString());
}

// Each group of values is exposed as one list in which the enum value is the index, so reordering
// an enum changes what QML reads at a given place.
TEST(Connector, ListPropertiesForQml)
{
    Connector connector;
    connector.setDimension(Connector::LENGTH, 500);
    connector.setForce(Connector::Z, 12.5);
    connector.setFlag(Connector::BENT, true);
    connector.setInfo(Connector::SKETCH, "102");

    const QVariantList dimensions = connector.property("dimensions").toList();
    // A wrong size has to end the test here, because operator[] needs a valid index. The value()
    // calls below return a default for a bad one.
    ASSERT_EQ(dimensions.size(), 5);
    EXPECT_EQ(dimensions[Connector::LENGTH].toInt(), 500);
    EXPECT_EQ(connector.property("forces").toList().value(Connector::Z).toDouble(), 12.5);
    EXPECT_EQ(connector.property("moments").toList().size(), 3);
    EXPECT_EQ(connector.property("capacities").toList().size(), 5);
    EXPECT_EQ(connector.property("extra").toList().size(), 5);
    EXPECT_TRUE(connector.property("flags").toList().value(Connector::BENT).toBool());
    const QVariantList infos = connector.property("infos").toList();
    ASSERT_EQ(infos.size(), 9);
    EXPECT_EQ(infos[Connector::SKETCH].toString(), QString("102"));
    EXPECT_EQ(connector.property("positions").toList(), QVariantList{0});

    ASSERT_TRUE(connector.setProperty("ribs", 4));
    ASSERT_TRUE(connector.setProperty("support", Connector::FREE));
    EXPECT_EQ(connector.ribs(), 4);
    EXPECT_EQ(connector.support(), Connector::FREE);
}

// Elements are converted one by one and none is dropped, so the length stays the same: the text 5
// becomes 5, x cannot be converted and becomes 0, and 2.9 is rounded to 3 rather than cut to 2.
TEST(Connector, PositionsFromQmlLists)
{
    Connector connector;
    connector.setPositions(QVariantList{3, "5", "x", 2.9});
    EXPECT_EQ(connector.positionList(), (std::vector<int>{3, 5, 0, 3}));
    connector.setBoundaries(QVariantList{1, 2});
    EXPECT_EQ(connector.boundaryList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(connector.property("boundaries").toList(), (QVariantList{1, 2}));
}

// The last non-empty position list survives. A plain 7 is not a list and is ignored like the two
// empty lists, so {4} remains. The sorting test relies on this kind of guarantee when it reads the
// first position. Boundaries have no such rule and can be cleared.
TEST(Connector, PositionsNeverBecomeEmpty)
{
    Connector connector;
    connector.setPositions(QVariantList{4});
    connector.setPositions(QVariant(7));
    connector.setPositions(QVariantList{});
    connector.setPositionList({});
    EXPECT_EQ(connector.positionList(), std::vector<int>{4});
    connector.setBoundaries(QVariantList{});
    EXPECT_TRUE(connector.boundaryList().empty());
}

struct RecordSketchCase
{
    const char* type;
    const char* version;
    bool plateWall;
    // The same DP record gives sketch 103 at -0.4 and 105 at -0.5, so the limit from which a level
    // change counts lies between the two or at -0.5 itself.
    double levelChange;
    bool bent;
    int expected;
};

// Makes a failing case read like D/UR -> 203 in the report.
void PrintTo(const RecordSketchCase& c, std::ostream* out)
{
    *out << c.type << '/' << c.version << " -> " << c.expected;
}

class ConnectorSketch : public testing::TestWithParam<RecordSketchCase>
{
};

// The number comes from type, version, flags and level change; the SKETCH text is not set here.
// With the plate-wall flag, DP in Sonderform gives 110 although a level change of -50 and the bent
// flag are set too. Unknown type and version texts do not fail but give 100.
TEST_P(ConnectorSketch, NumberFromTheRecord)
{
    const RecordSketchCase& c = GetParam();
    Connector connector;
    connector.setInfo(Connector::TYPE, c.type);
    connector.setInfo(Connector::VERSION, c.version);
    connector.setFlag(Connector::PLATE_WALL, c.plateWall);
    connector.setExtraData(Connector::LEVEL_CHANGE, c.levelChange);
    connector.setFlag(Connector::BENT, c.bent);
    EXPECT_EQ(connector.sketchId(), c.expected);
}

// A moment type in a shear version is drawn as the shear type.
INSTANTIATE_TEST_SUITE_P(Records, ConnectorSketch,
    testing::Values(RecordSketchCase{"D", "UR", false, 0.0, false, 203}, RecordSketchCase{"DUS", "US", false, 0.0, true, 206},
        RecordSketchCase{"H", "Standard", false, 0.0, true, 202}, RecordSketchCase{"D", "Standard", false, 0.0, false, 101},
        RecordSketchCase{"DP", "Sonderform", true, -50.0, true, 110}, RecordSketchCase{"DP", "Sonderform", false, -0.4, false, 103},
        RecordSketchCase{"DP", "Sonderform", false, -0.5, false, 105}, RecordSketchCase{"DP", "UR", false, 0.0, false, 101},
        RecordSketchCase{"J", "J-18.08.100", false, 0.0, false, 111}, RecordSketchCase{"Y", "UR", false, 0.0, true, 203},
        RecordSketchCase{"unknown type", "unknown version", false, 0.0, false, 100}));
