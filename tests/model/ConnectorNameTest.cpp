/*
 * Checks the texts and numbers derived from a connector's description: type and version taken from
 * a name, the article code, the insulation code, the sketch number and the German product words.
 * Most groups are tables of inputs with the expected result, run as parameterized tests. For
 * article codes a case is first turned into a Connector, and the code is then built from that
 * record. The word tests expect the German source texts, so they need a run with no translator
 * installed.
 */
#include "model/ConnectorName.h"

#include "model/Connector.h"
#include "model/ConnectorSettings.h"

#include <gtest/gtest.h>

using zeb::interface::Connector;
using zeb::interface::ConnectorName;
using zeb::interface::ConnectorSettings;

namespace {

struct NameCase
{
    const char* name;
    const char* expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// its type; without it a failing case would be printed as raw bytes.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << '"' << c.name << "\" -> \"" << c.expected << '"';
}

} // namespace

class ConnectorNameType : public testing::TestWithParam<NameCase>
{
};

TEST_P(ConnectorNameType, FirstMatchingTestDecides)
{
    // The rank of the tests decides, not the position in the name: ZH and HZ both give Z. HUS
    // gives D although it starts with H, JD gives J, and YDP gives DP before Y is considered.
    EXPECT_EQ(ConnectorName::getType(GetParam().name), QString(GetParam().expected));
}

// The edition's type names first, then the order of the tests.
INSTANTIATE_TEST_SUITE_P(Names, ConnectorNameType,
    testing::Values(NameCase{"D", "D"}, NameCase{"DP", "DP"}, NameCase{"H", "H"}, NameCase{"DUR", "D"},
        NameCase{"DUS", "D"}, NameCase{"DY", "D"}, NameCase{"J", "J"}, NameCase{"Y", "Y"}, NameCase{"Z", "Z"},
        NameCase{"", "unknown"}, NameCase{"ZH", "Z"}, NameCase{"HZ", "Z"}, NameCase{"HUS", "D"},
        NameCase{"HUR", "D"}, NameCase{"H7", "H"}, NameCase{"JD", "J"}, NameCase{"YDP", "DP"},
        NameCase{"d", "unknown"}, NameCase{"notset", "unknown"}));

class ConnectorNameVersion : public testing::TestWithParam<NameCase>
{
};

TEST_P(ConnectorNameVersion, FirstMatchingTestDecides)
{
    EXPECT_EQ(ConnectorName::getVersion(GetParam().name), QString(GetParam().expected));
}

// Pairs that fix the order: H7UR gives H7, so H7 goes before UR; SonderformUS gives US, although
// Sonderform alone gives P; StP gives nothing, although DP gives P. Matching respects case, as ur
// gives nothing.
INSTANTIATE_TEST_SUITE_P(Names, ConnectorNameVersion,
    testing::Values(NameCase{"DP", "P"}, NameCase{"Standard", ""}, NameCase{"Stahl", ""}, NameCase{"H7UR", "H7"},
        NameCase{"UR", "UR"}, NameCase{"DUS", "US"}, NameCase{"Sonderform", "P"}, NameCase{"", ""},
        NameCase{"D", ""}, NameCase{"SonderformUS", "US"}, NameCase{"StP", ""}, NameCase{"ur", ""}));

namespace {

// A connector description; the defaults give D05-13.18.08.100-R60.
struct ArticleCase
{
    const char* expected;
    const char* type = "D";
    const char* version = "Standard";
    const char* postfix = "";
    int ribs = 5;
    // The three sizes are in millimetres and appear in the code as whole centimetres: 130 as 13,
    // 180 as 18, 80 as 08.
    int ribHeight = 130;
    int height = 180;
    int thickness = 80;
    bool bent = false;
    bool ribType = false;
    bool fireProtection = false;
    int multiplicity = 1;
    bool plateWall = false;
    double levelChange = 0.0;
};

void PrintTo(const ArticleCase& c, std::ostream* out)
{
    *out << c.expected;
}

Connector connectorOf(const ArticleCase& c)
{
    Connector connector;
    connector.setInfo(Connector::TYPE, c.type);
    connector.setInfo(Connector::VERSION, c.version);
    connector.setInfo(Connector::POSTFIX, QString::fromUtf8(c.postfix));
    connector.setRibs(c.ribs);
    connector.setMultiplicity(c.multiplicity);
    connector.setDimension(Connector::RIBHEIGHT, c.ribHeight);
    connector.setDimension(Connector::HEIGHT, c.height);
    connector.setDimension(Connector::THICKNESS, c.thickness);
    // No expected code contains this length, so a code that took its last size from LENGTH would
    // fail.
    connector.setDimension(Connector::LENGTH, 777);
    connector.setFlag(Connector::BENT, c.bent);
    connector.setFlag(Connector::RIBTYPE, c.ribType);
    connector.setFlag(Connector::FIREPROTECTION, c.fireProtection);
    connector.setFlag(Connector::PLATE_WALL, c.plateWall);
    connector.setExtraData(Connector::LEVEL_CHANGE, c.levelChange);
    return connector;
}

ArticleCase plateWallCase()
{
    // Only the expected code is given here; the other members keep their defaults until set below.
    // The parts of DPybE05 are DP for the type, y for the plate wall, b for the negative level
    // change, E for bent and 05 for the ribs; fire protection turns R60 into REI120.
    ArticleCase c{"DPybE05-13.18.08.100-REI120"};
    c.type = "DP";
    c.version = "Sonderform";
    c.plateWall = true;
    c.levelChange = -50.0;
    c.bent = true;
    c.fireProtection = true;
    return c;
}

std::vector<ArticleCase> articleCases()
{
    std::vector<ArticleCase> cases{ArticleCase{"D05-13.18.08.100-R60"}, plateWallCase()};
    // Takes the case by value and stores a copy, so c can be edited further without touching
    // stored cases. Whatever is not set again carries over to the next case until c is assigned
    // afresh, so moving a block changes the inputs of those after it.
    auto add = [&cases](ArticleCase c) { cases.push_back(c); };
    ArticleCase c = plateWallCase();
    c.expected = "DPqaE05-13.18.08.100-REI120";
    // Without the plate wall y becomes q, and with a positive level change b becomes a.
    c.plateWall = false;
    c.levelChange = 20.0;
    add(c);
    // Halves round away from zero; only the sign of the rounded value counts.
    c = plateWallCase();
    // -0.49 rounds to 0 and gives a, while -0.5 rounds to -1 and gives b.
    c.expected = "DPyaE05-13.18.08.100-REI120";
    c.levelChange = -0.49;
    add(c);
    c.expected = "DPybE05-13.18.08.100-REI120";
    c.levelChange = -0.5;
    add(c);
    // The version can change the type letter in the code: H with UR or US is written DUR or DUS,
    // while H with Standard stays H. Z with US is written HUS.
    c = ArticleCase{"DUR05-13.18.08.100-R60"};
    c.type = "H";
    c.version = "UR";
    add(c);
    c.expected = "DUS05-13.18.08.100-R60";
    c.version = "US";
    add(c);
    c.expected = "H05-13.18.08.100-R60";
    c.version = "Standard";
    add(c);
    c.expected = "HUS05-13.18.08.100-R60";
    c.type = "Z";
    c.version = "US";
    add(c);
    // Type Y without ribType ends in 030, where type D with the same sizes ends in 100.
    c = ArticleCase{"DY05-13.18.08.030-R60"};
    c.type = "Y";
    add(c);
    c.expected = "DY03-13.18.08.030-R60";
    c.ribs = 3;
    // With ribType set, the last size is ten per rib, and fire protection adds three: 3 ribs give
    // 030, and 4 ribs with fire protection give 043.
    c.ribType = true;
    add(c);
    c.expected = "DY04-13.18.08.043-REI120";
    c.ribs = 4;
    c.fireProtection = true;
    add(c);
    c = ArticleCase{"D05-13.18.08.050-R60"};
    // Negative multiplicities count in halves of the usual 100: -1 gives 050 and -2 gives 100
    // again.
    c.multiplicity = -1;
    add(c);
    c.expected = "D05-13.18.08.100-R60";
    c.multiplicity = -2;
    add(c);
    c = ArticleCase{"D01-13.18.08.010-R60"};
    c.ribs = 1;
    c.ribType = true;
    add(c);
    c.expected = "D01-13.18.08.013-REI120";
    c.fireProtection = true;
    add(c);
    c.expected = "D01-13.18.08.013-REI120";
    // The multiplicity has no effect once ribType is set: one rib with fire protection stays at
    // 013 and is not halved.
    c.multiplicity = -1;
    add(c);
    c = ArticleCase{"D10-13.18.08.100-R60"};
    c.ribs = 10;
    add(c);
    c.expected = "D10-13.18.08.103-REI120";
    c.ribType = true;
    c.fireProtection = true;
    add(c);
    // Rib height and height are both 90 here, but only the height is padded to two digits: 9
    // against 09.
    c = ArticleCase{"D05-9.09.08.100-R60"};
    c.ribHeight = 90;
    c.height = 90;
    add(c);
    c = ArticleCase{"D05-13.25.12.100-R60"};
    // Centimetres are cut off, not rounded: 259 gives 25.
    c.height = 259;
    c.thickness = 120;
    add(c);
    c = ArticleCase{"D05-13.18.08.100-R60 (quer) links"};
    // The postfix follows the finished code after one blank.
    c.postfix = "(quer) links";
    add(c);
    c = ArticleCase{"J-18.08.100"};
    c.type = "J";
    // Neither the 7 ribs nor the rib height of 190 appears in a J code, which uses only height,
    // thickness and the fixed 100.
    c.ribs = 7;
    c.ribHeight = 190;
    add(c);
    c.expected = "J-auf Anfrage";
    c.thickness = 120;
    add(c);
    c = ArticleCase{"u05-13.18.08.100-R60"};
    // A type that is not recognised still gives a complete code, with u in the place of the type.
    c.type = "X";
    add(c);
    // The letter H, the version H7 and the E for bent stand next to each other, which gives HH7E.
    c = ArticleCase{"HH7E05-13.18.08.100-R60"};
    c.type = "H";
    c.version = "H7";
    c.bent = true;
    add(c);
    return cases;
}

} // namespace

class ConnectorNameArticle : public testing::TestWithParam<ArticleCase>
{
};

TEST_P(ConnectorNameArticle, CreateBuildsTheCodeFromTheRecord)
{
    // create takes a reference or a pointer, and both forms must give the same code.
    Connector connector = connectorOf(GetParam());
    EXPECT_EQ(ConnectorName::create(connector), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(ConnectorName::create(&connector), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Codes, ConnectorNameArticle, testing::ValuesIn(articleCases()));

TEST(ConnectorName, ArticleCodePaddingNeverCuts)
{
    // Values wider than their field are written in full: 123 ribs stay 123, 1800 becomes 180, and
    // the last size is 123 times 10, hence 1230.
    EXPECT_EQ(ConnectorName::articleCode("D", "", "", 123, 1300, 1800, 80, 0, false, true, false, false, false, 0),
        QString("D123-130.180.08.1230-R60"));
}

TEST(ConnectorName, ArticleCodeOfAnEmptyTypeLetterHasNoTypePart)
{
    EXPECT_EQ(ConnectorName::articleCode("", "", "", 5, 130, 180, 80, 1000, false, false, false, false, false, 0),
        QString("05-13.18.08.100-R60"));
}

struct InsulationCase
{
    bool fireProtection;
    int thickness;
    int height;
    const char* expected;
};

void PrintTo(const InsulationCase& c, std::ostream* out)
{
    *out << c.expected;
}

// The height is cut to centimetres before it is tested for being odd: 189 counts as 18 and gets a
// code, 190 counts as 19 and does not. 260 is even, so it fails by the upper limit alone.
class ConnectorNameInsulation : public testing::TestWithParam<InsulationCase>
{
};

TEST_P(ConnectorNameInsulation, CodeFromFireProtectionThicknessAndHeight)
{
    const InsulationCase& c = GetParam();
    EXPECT_EQ(ConnectorName::extraInsulationCode(c.fireProtection, c.thickness, c.height), QString(c.expected));

    ConnectorSettings settings;
    settings.setFireProtection(c.fireProtection);
    settings.setThickness(c.thickness);
    settings.setHeight(c.height);
    // The second argument must not influence the code, so 1000 and 0 are expected to give the same
    // text.
    EXPECT_EQ(ConnectorName::getExtraInsulation(&settings, 1000), QString(c.expected));
    EXPECT_EQ(ConnectorName::getExtraInsulation(&settings, 0), QString(c.expected));
}

// Odd centimetres, a 120 mm insulation and heights above 249 mm are made on request.
INSTANTIATE_TEST_SUITE_P(Codes, ConnectorNameInsulation,
    testing::Values(InsulationCase{false, 80, 180, "J-18.08.100"}, InsulationCase{true, 80, 180, "J-18.08.100-EI120"},
        InsulationCase{false, 80, 189, "J-18.08.100"}, InsulationCase{false, 80, 190, "J-auf Anfrage"},
        InsulationCase{true, 120, 180, "J-auf Anfrage"}, InsulationCase{false, 80, 240, "J-24.08.100"},
        InsulationCase{false, 80, 249, "J-24.08.100"}, InsulationCase{false, 80, 250, "J-auf Anfrage"},
        InsulationCase{false, 80, 260, "J-auf Anfrage"}, InsulationCase{false, 60, 160, "J-16.06.100"}));

TEST(ConnectorName, FireClassAndInsulationFromSettings)
{
    ConnectorSettings settings;
    settings.setThickness(80);
    EXPECT_EQ(ConnectorName::fireProtection(&settings), QString("R60"));
    EXPECT_EQ(ConnectorName::epsThickness(&settings), QString("08"));
    settings.setFireProtection(true);
    settings.setThickness(120);
    EXPECT_EQ(ConnectorName::fireProtection(&settings), QString("REI120"));
    EXPECT_EQ(ConnectorName::epsThickness(&settings), QString("12"));
    // Only exactly 120 gives 12; 121 falls back to 08.
    settings.setThickness(121);
    EXPECT_EQ(ConnectorName::epsThickness(&settings), QString("08"));
    EXPECT_EQ(ConnectorName::getExtraInsulation(), QString("J"));
}

// One input row for sketchNumber; the level change is a whole number here, unlike the double in
// ArticleCase.
struct SketchCase
{
    const char* type;
    const char* version;
    bool plateWall;
    int levelChange;
    bool bent;
    int expected;
};

void PrintTo(const SketchCase& c, std::ostream* out)
{
    *out << c.type << '/' << c.version << " -> " << c.expected;
}

class ConnectorNameSketch : public testing::TestWithParam<SketchCase>
{
};

TEST_P(ConnectorNameSketch, NumberFromTypeVersionAndFlags)
{
    const SketchCase& c = GetParam();
    EXPECT_EQ(zeb::interface::sketchNumber(c.type, c.version, c.plateWall, c.levelChange, c.bent), c.expected);
}

// The expected numbers fit a base plus flags. For D or DP with version P it is 103, plus 1 for
// bent, 2 for a negative level change and 4 for a plate wall: all three give 110. For H the bases
// are 201, 203 for UR and 205 for US, plus 1 for bent; the Y and Z rows get the same bases without
// that 1. A type that is not recognised gives 100.
INSTANTIATE_TEST_SUITE_P(Numbers, ConnectorNameSketch,
    testing::Values(SketchCase{"H", "US", false, 0, true, 206}, SketchCase{"H", "UR", false, 0, false, 203},
        SketchCase{"H", "", false, 0, true, 202}, SketchCase{"J", "P", true, -5, true, 111},
        SketchCase{"D", "P", true, -50, true, 110}, SketchCase{"DP", "P", false, 0, false, 103},
        SketchCase{"DP", "P", false, -1, false, 105}, SketchCase{"D", "P", true, 10, false, 107},
        SketchCase{"D", "", true, -50, true, 102}, SketchCase{"DP", "UR", false, 0, false, 101},
        SketchCase{"Y", "UR", false, 0, true, 203}, SketchCase{"Z", "US", true, -3, true, 205},
        SketchCase{"Z", "", false, 0, true, 201}, SketchCase{"unknown", "P", true, -1, true, 100},
        SketchCase{"DY", "", false, 0, false, 100}));

TEST(ConnectorName, ProductWordsWithoutTranslator)
{
    EXPECT_EQ(ConnectorName::raveloWord(false, ""), QString("Kragplattenanschluss"));
    // An ending counts only where the number has it: s in the singular, n in the plural. Any other
    // ending tried here, such as ss or a singular n, leaves the plain word.
    EXPECT_EQ(ConnectorName::raveloWord(false, "s"), QString("Kragplattenanschlusses"));
    EXPECT_EQ(ConnectorName::raveloWord(false, "ss"), QString("Kragplattenanschluss"));
    EXPECT_EQ(ConnectorName::raveloWord(false, "n"), QString("Kragplattenanschluss"));
    EXPECT_EQ(ConnectorName::raveloWord(true, ""), QString::fromUtf8("Kragplattenanschlüsse"));
    EXPECT_EQ(ConnectorName::raveloWord(true, "n"), QString::fromUtf8("Kragplattenanschlüssen"));
    EXPECT_EQ(ConnectorName::raveloWord(true, "s"), QString::fromUtf8("Kragplattenanschlüsse"));
    EXPECT_EQ(ConnectorName::raveloWord(true, "nn"), QString::fromUtf8("Kragplattenanschlüsse"));
    // getRavelo accepts the ending as std::string or QString and must agree with raveloWord;
    // without arguments it gives the plain singular.
    EXPECT_EQ(ConnectorName::getRavelo(true, std::string("n")), QString::fromUtf8("Kragplattenanschlüssen"));
    EXPECT_EQ(ConnectorName::getRavelo(false, QStringLiteral("s")), QString("Kragplattenanschlusses"));
    EXPECT_EQ(ConnectorName::getRavelo(true), QString::fromUtf8("Kragplattenanschlüsse"));
    EXPECT_EQ(ConnectorName::getRavelo(), QString("Kragplattenanschluss"));
}

TEST(ConnectorName, OtherTextsWithoutTranslator)
{
    EXPECT_EQ(ConnectorName::getUnknown(), QString("OQ-Kragplattenanschluss auf Anfrage"));
    EXPECT_EQ(ConnectorName::getArticle(), QString("der"));
    EXPECT_EQ(ConnectorName::getArticle(true), QString("die"));
    EXPECT_EQ(ConnectorName::getProductName(true), QString("QUARIX Kragplattenanschluss"));
    EXPECT_EQ(ConnectorName::getProductName(false), QString("Kragplattenanschluss"));
    EXPECT_EQ(ConnectorName::getShortCut(), QString("QUARIX"));
    EXPECT_EQ(ConnectorName::mainNorms(), QString("Hauptnormen sind die SIA 260, 261 & 262."));
}

TEST(ConnectorName, EveryNameOfAFixedDesignationGivesTheSameText)
{
    using namespace zeb::interface;
    EXPECT_EQ(connectorTypeDP(), QString("DP"));
    EXPECT_EQ(connectorTypeMX(), QString("DP"));
    EXPECT_EQ(connectorTypeLevelChange(), QString("DP"));
    EXPECT_EQ(connectorTypeH(), QString("H"));
    EXPECT_EQ(connectorTypeV(), QString("H"));
    EXPECT_EQ(shearConnectorType(), QString("H"));
    EXPECT_EQ(connectorTypeY(), QString("Y"));
    EXPECT_EQ(connectorTypeW(), QString("Y"));
    EXPECT_EQ(connectorTypeZ(), QString("Z"));
    EXPECT_EQ(connectorTypeC(), QString("Z"));
    // Written in capitals, unlike the lowercase unknown that getType returns, so the two do not
    // compare equal.
    EXPECT_EQ(connectorTypeUnknown(), QString("UNKNOWN"));
    EXPECT_EQ(connectorVersionUR(), QString("UR"));
    EXPECT_EQ(connectorVersionGA(), QString("UR"));
    EXPECT_EQ(shearConnectorVersion1(), QString("UR"));
    EXPECT_EQ(connectorVersionUS(), QString("US"));
    EXPECT_EQ(connectorVersionGB(), QString("US"));
    EXPECT_EQ(shearConnectorVersion2(), QString("US"));
    EXPECT_EQ(defaultNormName(), QString("SIA 260 & 261"));
}

TEST(ConnectorName, BlaStoresItsText)
{
    ConnectorName names;
    // A null QString compares equal to an empty one, so this checks that the text is empty, not
    // that it is null.
    EXPECT_EQ(names.bla(), QString());
    ASSERT_TRUE(names.setProperty("bla", "x"));
    EXPECT_EQ(names.property("bla").toString(), QString("x"));
}
