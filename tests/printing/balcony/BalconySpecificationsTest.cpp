/*
 * Checks the HTML that BalconySpecifications builds for a balcony, both table by table and as one
 * whole block. Page structs fill the parameter, geometry, material, connector and load objects; a
 * test changes some values, calls one table method and compares what the helpers read out of the
 * HTML. The helpers see only label rows, so headings, spacer rows and remarks are checked by plain
 * text search instead. Two complete pages are compared with golden files, and at the end both are
 * printed to a PDF whose text is read back. Many expectations depend on the boundary map, which
 * links the index of a boundary in the data to the number shown after "Rand".
 */
#include "printing/balcony/BalconySpecifications.h"

#include "GoldenFile.h"
#include "ProcessorDeadline.h"
#include "ProjectTrees.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/RectangularGeometry.h"
#include "printing/FixtureReport.h"
#include "printing/HtmlBlock.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace zeb::interface;
using zeb::printing::BalconySpecifications;
using zeb::printing::BlockList;
using zeb::printing::HtmlBlock;

namespace {

const std::string goldenDir = quarix::test::sourceTree() + "/tests/printing/balcony/golden";
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

using Rows = std::vector<std::pair<std::string, std::string>>;

// The label (with its colon) and the value of every label row, in order.
Rows labelRows(const std::string& html)
{
    // The pattern repeats the row markup exactly, including the space before the closing bracket,
    // so a change of attributes in the output makes the rows vanish here rather than fail to
    // parse. Heading rows, whose first cell has no class, and remarks with colspan do not match.
    // The lazy captures stop at the first closing cell, which keeps tags such as sub inside the
    // value.
    static const QRegularExpression row(QStringLiteral(
        "<tr><td class='dataBlockLeft' width='50%' >(.*?)</td><td class='dataBlockLeft' >(.*?)</td></tr>"));
    Rows rows;
    auto it = row.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        rows.emplace_back(match.captured(1).toStdString(), match.captured(2).toStdString());
    }
    return rows;
}

std::vector<std::string> labels(const std::string& html)
{
    std::vector<std::string> result;
    for (const auto& row : labelRows(html))
        result.push_back(row.first);
    return result;
}

// Returns the value of the first row with this label. "Rand 1:" can occur under both loads and
// moments, and continuation rows have an empty label, so tests that need those compare the full
// row list. A missing label records a failure but does not stop the test; the empty result then
// fails the caller's comparison as well.
std::string valueOf(const std::string& html, const std::string& label)
{
    for (const auto& row : labelRows(html)) {
        if (row.first == label)
            return row.second;
    }
    ADD_FAILURE() << "no row " << label << " in " << html;
    return {};
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Numbers must not follow the default locale: every test runs under German.
class German : public testing::Test
{
protected:
    // German writes a decimal comma, so a number formatted through the default locale would show
    // up as 1,5 instead of 1.5.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale belongs to the whole process, so it is set back to C for tests that do
    // not use this fixture.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// The one block that the specifications append.
std::string blockHtml(const CalculationParameters& parameters, const BalconyGeometry& geometry,
    const Material& material, const ConnectorSettings& settings, const BalconyLoad& loads)
{
    BlockList blocks;
    // The specifications receive plain pointers to the caller's objects, which have to live until
    // this call returns.
    BalconySpecifications().addSpecifications(blocks, &parameters, &geometry, &material, &settings, &loads);
    EXPECT_EQ(blocks.size(), 1u);
    // The EXPECT checks do not end the function, so an empty list or a block of another type must
    // be handled here: the pointer stays null and the function returns an empty string instead of
    // crashing the test run.
    const auto* block = blocks.empty() ? nullptr : dynamic_cast<const HtmlBlock*>(blocks[0].get());
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(blocks.empty() ? 0 : blocks[0]->kind(), zeb::printing::ContentBlock::Content);
    return block ? block->html().toStdString() : std::string();
}

// The objects of a rectangular page as the page sets them up.
struct RectangularPage
{
    RectangularPage()
    {
        parameters.setUseDefaultStiffnesses(false);
        parameters.setSpringStiffness(250000);
        parameters.setRotationStiffness(10000);
        parameters.setColumnStiffness(400000);
        geometry.setLength1(3000);
        geometry.setWidth1(1500);
        geometry.setThicknessIn(200);
        geometry.setThicknessOut(200);
        geometry.setThicknessPlate(200);
        geometry.setConnType("PP");
        // Entry i holds the shown number, less one, of boundary i, so boundary 3 is shown as "Rand
        // 1". A reversed map is its own inverse: reading it from index to number or from number to
        // index gives the same answer. Only the tests with irregular maps tell the two directions
        // apart.
        geometry.replaceBoundaryMap({3, 2, 1, 0});
        // Columns may stand on corners 2 and 3 and, by the next line, on boundaries 1 to 3.
        // Columns placed elsewhere are left out of the report.
        geometry.replacePossibleCornerColumns({false, false, true, true});
        geometry.replacePossibleBoundaryColumns({false, true, true, true});
        material.setConcreteType("C25/30");
        material.setSteelType("B 500");
        settings.setThickness(80);
        settings.setHeight(200);
        settings.setProfileDist(110);
        loads.setNumBoundaries(4);
        loads.setDeadWeight(2500);
        loads.writeCoverWeight(1.5);
        loads.writeLiveLoad(4);
    }

    // Builds the block anew from the current members on each call, so a test may change any of
    // them first.
    std::string html() const { return blockHtml(parameters, geometry, material, settings, loads); }

    CalculationParameters parameters;
    RectangularGeometry geometry;
    Material material;
    ConnectorSettings settings;
    BalconyLoad loads;
};

// --- General data ------------------------------------------------------------

TEST(GeneralTable, PrintsGradesThicknessAndFireProtection)
{
    RectangularPage page;
    const std::string rows = BalconySpecifications().generalTable(&page.material, &page.settings);
    EXPECT_EQ(labelRows(rows), (Rows{{"Betongüte:", "C25/30"}, {"Stahlgüte:", "B 500"},
                                   {"Dämmstoffdicke:", "80\u00a0mm"}, {"Erh. Brandwiderstand:", "nein"}}));

    // A negative thickness is printed as it stands, without clamping, and the markup in the
    // concrete type must arrive escaped so that it cannot alter the table.
    page.settings.setThickness(-5);
    page.settings.setFireProtection(true);
    page.material.setConcreteType("<b>C&30</b>");
    const std::string changed = BalconySpecifications().generalTable(&page.material, &page.settings);
    EXPECT_EQ(valueOf(changed, "Dämmstoffdicke:"), "-5\u00a0mm");
    EXPECT_EQ(valueOf(changed, "Erh. Brandwiderstand:"), "ja");
    EXPECT_EQ(valueOf(changed, "Betongüte:"), "&lt;b&gt;C&amp;30&lt;/b&gt;");
}

// --- Connection --------------------------------------------------------------

struct ConnectionCase
{
    const char* type;
    int upDown;
    std::string kind;
    std::string directionLabel;
    std::string direction;
    std::vector<std::string> innerLabels; // after the slab thickness rows
};

// GoogleTest finds this overload by argument type and uses it to print the parameter, so a failure
// names the connection type and direction instead of raw bytes.
void PrintTo(const ConnectionCase& c, std::ostream* out)
{
    *out << c.type << " " << c.upDown;
}

// The type decides the wording and the inner rows. Only the exact text "PP" counts as slab to
// slab; "pp" and unknown types get the wall wording. PP adds offset and plinth width only when
// there is a level change, PW shows just the wall thickness, and an unknown type shows the plinth
// width alone, again only with a direction other than 0.
const ConnectionCase connectionCases[] = {
    {"PP", -1, "Platte-Platte", "Niveausprung:", "nach unten",
        {"Plattendicke innen:", "Höhenversatz:", "Sockelbreite:"}},
    {"PP", 0, "Platte-Platte", "Niveausprung:", "ohne", {"Plattendicke innen:"}},
    {"PP", 1, "Platte-Platte", "Niveausprung:", "nach oben",
        {"Plattendicke innen:", "Höhenversatz:", "Sockelbreite:"}},
    {"PW", -1, "Platte-Wand", "Anschlussrichtung:", "nach unten", {"Wandstärke:"}},
    {"PW", 0, "Platte-Wand", "Anschlussrichtung:", "ohne", {"Wandstärke:"}},
    {"PW", 1, "Platte-Wand", "Anschlussrichtung:", "nach oben", {"Wandstärke:"}},
    {"unknown", -1, "Platte-Wand", "Anschlussrichtung:", "nach unten", {"Sockelbreite:"}},
    {"unknown", 0, "Platte-Wand", "Anschlussrichtung:", "ohne", {}},
    {"unknown", 1, "Platte-Wand", "Anschlussrichtung:", "nach oben", {"Sockelbreite:"}},
    {"pp", 0, "Platte-Wand", "Anschlussrichtung:", "ohne", {}},
};

class ConnectionRows : public testing::TestWithParam<ConnectionCase>
{
};

TEST_P(ConnectionRows, FollowTheConnectionKindAndThicknesses)
{
    const ConnectionCase& c = GetParam();
    // Each case runs twice, because equal thicknesses share one row while different ones, here 250
    // and 180, take two rows with the symbols ha1 and ha2.
    for (const bool equal : {true, false}) {
        RectangularPage page;
        page.geometry.setConnType(c.type);
        page.geometry.setConnUpDown(c.upDown);
        page.geometry.setThicknessIn(250);
        page.geometry.setThicknessOut(equal ? 250 : 180);
        const std::string rows = BalconySpecifications().connectionTable(&page.parameters, &page.geometry, &page.settings);

        std::vector<std::string> expected = {"Anschlussart:", c.directionLabel, "Standard Rippenhöhe:",
            "Körbe vorgesetzt:"};
        if (equal) {
            expected.push_back("Plattendicke:");
        } else {
            expected.push_back("Plattendicke am Auflager:");
            expected.push_back("Plattendicke am freien Rand:");
        }
        // The inner rows stand between the slab thickness and the two stiffness rows. The whole
        // list is compared, so an extra, missing or misplaced row fails too.
        expected.insert(expected.end(), c.innerLabels.begin(), c.innerLabels.end());
        expected.insert(expected.end(), {"Wegfedersteifigkeit:", "Drehfedersteifigkeit:"});
        EXPECT_EQ(labels(rows), expected) << (equal ? "equal" : "unequal");
        EXPECT_EQ(valueOf(rows, "Anschlussart:"), c.kind);
        EXPECT_EQ(valueOf(rows, c.directionLabel), c.direction);
        if (equal) {
            EXPECT_EQ(valueOf(rows, "Plattendicke:"), "h<sub>a</sub>=250\u00a0mm");
        } else {
            EXPECT_EQ(valueOf(rows, "Plattendicke am Auflager:"), "h<sub>a1</sub>=250\u00a0mm");
            EXPECT_EQ(valueOf(rows, "Plattendicke am freien Rand:"), "h<sub>a2</sub>=180\u00a0mm");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BalconySpecifications, ConnectionRows, testing::ValuesIn(connectionCases));

TEST_F(German, ConnectionValuesCarrySymbolsAndPlainNumbers)
{
    RectangularPage page;
    // A direction other than 0 is needed here, otherwise a PP connection prints neither the
    // Höhenversatz nor the Sockelbreite row read below.
    page.geometry.setConnUpDown(1);
    page.geometry.setThicknessPlate(180);
    page.geometry.setLevelChange(-40);
    page.geometry.setSuppWidth(300);
    page.settings.setOutside(true);
    // Values are expected with six significant digits: 1e7 turns into 1e+07 and 1234567.8 into
    // 1.23457e+06, while 400000 has just six digits and stays plain.
    page.parameters.setSpringStiffness(1e7);
    page.parameters.setRotationStiffness(1234567.8);
    const std::string rows = BalconySpecifications().connectionTable(&page.parameters, &page.geometry, &page.settings);
    // The rib height row shows the profile distance of the connector settings, 110 from the page
    // setup, and not their height of 200.
    EXPECT_EQ(valueOf(rows, "Standard Rippenhöhe:"), "110\u00a0mm");
    EXPECT_EQ(valueOf(rows, "Körbe vorgesetzt:"), "ja");
    EXPECT_EQ(valueOf(rows, "Plattendicke innen:"), "h<sub>i</sub>=180\u00a0mm");
    EXPECT_EQ(valueOf(rows, "Höhenversatz:"), "h<sub>s</sub>=-40\u00a0mm");
    EXPECT_EQ(valueOf(rows, "Sockelbreite:"), "b<sub>s</sub>=300\u00a0mm");
    EXPECT_EQ(valueOf(rows, "Wegfedersteifigkeit:"), "k<sub>v</sub>=1e+07\u00a0kN/m<sup>2</sup>");
    EXPECT_EQ(valueOf(rows, "Drehfedersteifigkeit:"), "k<sub>j</sub>=1.23457e+06\u00a0kNm/m");

    // A stiffness that is no number never enters the data, so the report
    // keeps the one before.
    page.parameters.setSpringStiffness(400000);
    page.parameters.setRotationStiffness(nan);
    const std::string changed =
        BalconySpecifications().connectionTable(&page.parameters, &page.geometry, &page.settings);
    EXPECT_EQ(valueOf(changed, "Wegfedersteifigkeit:"), "k<sub>v</sub>=400000\u00a0kN/m<sup>2</sup>");
    EXPECT_EQ(valueOf(changed, "Drehfedersteifigkeit:"), "k<sub>j</sub>=1.23457e+06\u00a0kNm/m");
}

TEST(ConcreteCover, HalvesTowardZeroAfterTheRibHeight)
{
    const struct
    {
        // The expected covers fit (height - profileDist) / 2 in integers, plus 5. 221 and 110 give
        // 111 / 2 = 55, so 60. 109 and 110 give -1 / 2 = 0, so 5, where rounding down would give
        // 4. 100 and 110 give -5 + 5 = 0. A profile distance of zero or less yields 0 without
        // using the formula.
        int height, profileDist, cover;
    } cases[] = {{221, 110, 60}, {100, 110, 0}, {109, 110, 5}, {220, 0, 0}, {220, -10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BalconySpecifications::concreteCover(c.height, c.profileDist), c.cover) << c.height << " " << c.profileDist;
}

TEST(ConcreteCover, RemarkPutsCoverAndHeightInTheirPlaces)
{
    RectangularPage page;
    // With the page's profile distance of 110 this odd height gives a cover of 60, so the two
    // numbers in the remark differ and a swap would be noticed.
    page.settings.setHeight(221);
    const std::string rows = BalconySpecifications().connectionTable(&page.parameters, &page.geometry, &page.settings);
    EXPECT_TRUE(contains(rows,
        "<tr><td class='dataBlock' ></td><td class='dataBlock' ></td></tr><tr><td colspan='2'>In Bezug auf die "
        "maßgebende Querschnittshöhe von 221\u00a0mm beträgt die Betondeckung bei mittiger Anordnung des "
        "Kragplattenanschlusses mindestens c<sub>v</sub>=60\u00a0mm.</td></tr>"))
        << rows;
}

// --- Geometry ----------------------------------------------------------------

TEST_F(German, GeometryOfARectangleAndLargeOrNegativeDimensions)
{
    RectangularPage page;
    EXPECT_EQ(labelRows(BalconySpecifications().geometryTable(&page.geometry)),
        (Rows{{"Länge:", "&#8467;<sub></sub>=3000\u00a0mm"}, {"Breite:", "b<sub></sub>=1500\u00a0mm"}}));

    page.geometry.setLength1(1000000);
    page.geometry.setWidth1(-20);
    // The front overhang has its flag but no length, so it is printed as 0: the flag decides and
    // not the value. The bottom overhang has a length without a flag and stays out.
    page.geometry.setWithExtTop(true);
    page.geometry.setExtBottom(99);
    EXPECT_EQ(labelRows(BalconySpecifications().geometryTable(&page.geometry)),
        (Rows{{"Länge:", "&#8467;<sub></sub>=1e+06\u00a0mm"}, {"Breite:", "b<sub></sub>=-20\u00a0mm"},
            {"Überstand vorne:", "b<sub>O</sub>=0\u00a0mm"}}));
}

// A rectangle is calculated with one length and width and without a bottom
// overhang, whatever else a file gave its geometry: none of it is printed.
TEST_F(German, GeometryOfARectanglePrintsOnlyWhatItIsCalculatedWith)
{
    RectangularPage page;
    page.geometry.setLength2(2500);
    page.geometry.setWidth2(700);
    page.geometry.setExtBottom(300);
    // Even with its flag set, the bottom overhang of a rectangle is not printed, unlike that of
    // the L-shape in the next test.
    page.geometry.setWithExtBottom(true);
    EXPECT_EQ(labelRows(BalconySpecifications().geometryTable(&page.geometry)),
        (Rows{{"Länge:", "&#8467;<sub></sub>=3000\u00a0mm"}, {"Breite:", "b<sub></sub>=1500\u00a0mm"}}));
}

TEST(GeometryTable, LShapeHasTwoLengthsAndWidths)
{
    LShapedGeometry geometry;
    geometry.setLength1(2000);
    // A zero length still gets its row. The second length and width carry an empty label, since
    // they continue the row above.
    geometry.setLength2(0);
    geometry.setWidth1(1500);
    geometry.setWidth2(2500);
    geometry.setExtRight(400);
    geometry.setWithExtRight(true);
    geometry.setExtBottom(300);
    geometry.setWithExtBottom(true);
    // The L-shape has no left or front overhang: a flag a file set is not printed.
    geometry.setExtLeft(200);
    geometry.setWithExtLeft(true);
    geometry.setWithExtTop(true);
    EXPECT_EQ(labelRows(BalconySpecifications().geometryTable(&geometry)),
        (Rows{{"Länge:", "&#8467;<sub>1</sub>=2000\u00a0mm"}, {"", "&#8467;<sub>2</sub>=0\u00a0mm"},
            {"Breite:", "b<sub>1</sub>=1500\u00a0mm"}, {"", "b<sub>2</sub>=2500\u00a0mm"},
            {"Überstand rechts:", "&#8467;<sub>R</sub>=400\u00a0mm"}, {"Überstand unten:", "b<sub>U</sub>=300\u00a0mm"}}));
}

// --- Columns -----------------------------------------------------------------

TEST(ColumnsTable, WithoutColumnsIsEmpty)
{
    RectangularPage page;
    // Every column here stands on a corner or boundary that the page marks as not possible. The
    // table must then be an empty string, with neither heading nor stiffness row.
    page.geometry.replaceCornerColumns({true, true, false, false}); // corners where none may stand
    page.geometry.replaceBoundaryColumns({{0.5}, {}, {}, {}});
    EXPECT_EQ(BalconySpecifications().columnsTable(&page.parameters, &page.geometry), "");
}

TEST_F(German, ColumnsByShownBoundaryNumberAfterTheCorners)
{
    RectangularPage page;
    page.geometry.setWithExtLeft(true);
    page.geometry.setExtLeft(150);
    page.geometry.replaceCornerColumns({false, false, true, true});
    // Boundary 3 is shown as "Rand 1" and boundary 1 as "Rand 3". For boundary 3 the height of
    // 1500 gives 0.25 * 1500 = 375 and 0.75 * 1500 = 1125. The rows follow the shown number, so
    // boundary 3 comes before boundary 1.
    page.geometry.replaceBoundaryColumns({{}, {0.5}, {}, {0.25, 0.75}});
    const std::string rows = BalconySpecifications().columnsTable(&page.parameters, &page.geometry);
    // The slab spans x from -150 to 3000 and y from 0 to 1500; the fractions
    // of boundary 3 count from corner 0 up, those of boundary 1 from corner 1.
    EXPECT_EQ(labelRows(rows),
        (Rows{{"Steifigkeit:", "k<sub>c</sub>=400000\u00a0kN/m"}, {"Eckstützen:", "(3000; 1500)\u00a0mm"},
            {"", "(-150; 1500)\u00a0mm"}, {"Rand 1:", "(-150; 375)\u00a0mm"}, {"", "(-150; 1125)\u00a0mm"},
            {"Rand 3:", "(3000; 750)\u00a0mm"}}));
    EXPECT_TRUE(contains(rows, "Stützen</font>"));
}

TEST(ColumnsTable, LShapeFollowsItsReversedMap)
{
    LShapedGeometry geometry;
    geometry.setLength1(2000);
    geometry.setLength2(3000);
    geometry.setWidth1(1500);
    geometry.setWidth2(2500);
    geometry.replaceBoundaryMap({5, 4, 3, 2, 1, 0});
    geometry.replacePossibleBoundaryColumns({false, false, true, true, true, true});
    // The columns stand on boundaries 2 and 5. The map turns 5 into 0, shown as "Rand 1", and 2
    // into 3, shown as "Rand 4".
    geometry.replaceBoundaryColumns({{}, {}, {0.5}, {}, {}, {0.5}});
    CalculationParameters parameters;
    EXPECT_EQ(labels(BalconySpecifications().columnsTable(&parameters, &geometry)),
        (std::vector<std::string>{"Steifigkeit:", "Rand 1:", "Rand 4:"}));
}

TEST(ColumnsTable, DisagreeingListsReadNothingOutside)
{
    RectangularPage page;
    page.geometry.replaceCornerColumns({false, false, true, false});
    // The second column of boundary 3 has no valid position and must not produce a row; otherwise
    // an empty label would follow "Rand 1:" in the last case.
    page.geometry.replaceBoundaryColumns({{}, {0.5}, {}, {0.5, nan}});
    const auto rowsWithMap = [&](std::vector<int> map) {
        page.geometry.replaceBoundaryMap(std::move(map));
        return labels(BalconySpecifications().columnsTable(&page.parameters, &page.geometry));
    };
    using Labels = std::vector<std::string>;
    // Corners do not go through the map, so they remain when it is empty, while boundary columns
    // without a map entry are dropped.
    EXPECT_EQ(rowsWithMap({}), (Labels{"Steifigkeit:", "Eckstützen:"}));
    // The columns table looks up map[boundary] + 1. Boundary 1 finds 9 and is shown as "Rand 10",
    // although the page has four boundaries; boundary 3 lies past the end of this map and is left
    // out.
    EXPECT_EQ(rowsWithMap({0, 9}), (Labels{"Steifigkeit:", "Eckstützen:", "Rand 10:"}));
    // The entries after the fourth belong to no boundary and are ignored, so the result is the
    // same as with the regular map.
    EXPECT_EQ(rowsWithMap({3, 2, 1, 0, 7, 8, -1}), (Labels{"Steifigkeit:", "Eckstützen:", "Rand 1:", "Rand 3:"}));
}

// --- Loads -------------------------------------------------------------------

TEST_F(German, LoadsShowSurfaceLoadsAndTheRemark)
{
    RectangularPage page;
    const std::string rows = BalconySpecifications().loadsTable(&page.geometry, &page.loads);
    EXPECT_EQ(labelRows(rows),
        (Rows{{"Eigengewicht:", "&#961;=2500\u00a0kg/m<sup>3</sup>"}, {"Fußbodenaufbau:", "g<sub>k</sub>=1.5\u00a0kN/m<sup>2</sup>"},
            {"Verkehrslast:", "q<sub>k</sub>=4\u00a0kN/m<sup>2</sup>"}}));
    // No boundary is loaded on this page, so the headings for line loads and moments must be
    // missing along with their rows.
    EXPECT_FALSE(contains(rows, "Vertikallasten"));
    EXPECT_FALSE(contains(rows, "Momente"));
    EXPECT_TRUE(contains(rows,
        "<td colspan='2'>Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (g<sub>k</sub>) sowie "
        "für die vertikalen Randlasten (r<sub>k</sub>) den Wert 1.35 oder, wo sie entlasten, den Wert 0.80 und für "
        "die Verkehrslast (q<sub>k</sub>) und die Randmomente (m<sub>k</sub>) den Wert 1.50.</td>"))
        << rows;

    // An infinite load does not replace the stored one, so the report still shows 4.
    page.loads.writeLiveLoad(inf);
    EXPECT_EQ(valueOf(BalconySpecifications().loadsTable(&page.geometry, &page.loads), "Verkehrslast:"),
        "q<sub>k</sub>=4\u00a0kN/m<sup>2</sup>");
}

TEST_F(German, LineLoadsByShownBoundaryNumber)
{
    RectangularPage page;
    // The flags go by data index: boundaries 0, 1 and 3 are loaded and shown as "Rand 4", "Rand 3"
    // and "Rand 1". Boundary 2 has values but no flag, so it must not appear.
    page.loads.setLoadedBoundary(QVariantList{true, true, false, true});
    page.loads.setBoundaryLoad(3, 0.000012);
    page.loads.setBoundaryMoment(3, -2);
    // Negative zero and a moment that is no number both leave no row, so "Rand 4" is absent from
    // the result. The load of -3.5 is printed, which shows that the sign alone does not suppress a
    // row.
    page.loads.setBoundaryLoad(0, -0.0);
    page.loads.setBoundaryMoment(0, nan);
    page.loads.setBoundaryLoad(1, -3.5);
    page.loads.setBoundaryLoad(2, 8); // not loaded
    page.loads.setBoundaryMoment(2, 8);
    const std::string rows = BalconySpecifications().loadsTable(&page.geometry, &page.loads);
    EXPECT_EQ(labelRows(rows),
        (Rows{{"Eigengewicht:", "&#961;=2500\u00a0kg/m<sup>3</sup>"}, {"Fußbodenaufbau:", "g<sub>k</sub>=1.5\u00a0kN/m<sup>2</sup>"},
            {"Verkehrslast:", "q<sub>k</sub>=4\u00a0kN/m<sup>2</sup>"}, {"Rand 1:", "r<sub>k1</sub>=1.2e-05\u00a0kN/m"},
            {"Rand 3:", "r<sub>k3</sub>=-3.5\u00a0kN/m"}, {"Rand 1:", "m<sub>k1</sub>=-2\u00a0kNm/m"}}));
    // Label rows do not include headings, so the text search checks that each heading stands
    // directly before its first boundary row.
    EXPECT_TRUE(contains(rows, "<tr><td>Vertikallasten:</td><td class='dataBlock' ></td></tr><tr><td "
                               "class='dataBlockLeft' width='50%' >Rand 1:"));
    EXPECT_TRUE(contains(rows, "<tr><td>Momente:</td><td class='dataBlock' ></td></tr><tr><td "
                               "class='dataBlockLeft' width='50%' >Rand 1:"));
}

TEST(LoadsTable, LShapeListsUpToSixRowsEach)
{
    LShapedGeometry geometry;
    geometry.replaceBoundaryMap({5, 4, 3, 2, 1, 0});
    BalconyLoad loads;
    loads.setNumBoundaries(6);
    loads.setLoadedBoundary(QVariantList{true, true, true, true, true, true});
    for (int i = 0; i < 6; ++i) {
        loads.setBoundaryLoad(i, i + 1);
        loads.setBoundaryMoment(i, 10 * (i + 1));
    }
    const Rows rows = labelRows(BalconySpecifications().loadsTable(&geometry, &loads));
    // Three surface loads, six line loads and six moments make 15 rows. The check has to stop the
    // test on failure, because the loop below indexes the rows directly.
    ASSERT_EQ(rows.size(), 15u);
    for (int p = 0; p < 6; ++p) {
        const std::string n = std::to_string(p + 1);
        // Shown number p + 1 belongs to boundary 5 - p, which carries the load 6 - p and ten times
        // that as moment. "Rand 1" therefore shows 6 and 60, and "Rand 6" shows 1 and 10.
        EXPECT_EQ(rows[3 + p], (std::pair<std::string, std::string>{"Rand " + n + ":",
                                   "r<sub>k" + n + "</sub>=" + std::to_string(6 - p) + "\u00a0kN/m"}));
        EXPECT_EQ(rows[9 + p], (std::pair<std::string, std::string>{"Rand " + n + ":",
                                   "m<sub>k" + n + "</sub>=" + std::to_string(10 * (6 - p)) + "\u00a0kNm/m"}));
    }
}

TEST(LoadsTable, DisagreeingListsReadNothingOutside)
{
    RectangularPage page;
    page.loads.setLoadedBoundary(QVariantList{true, true, true, true});
    for (int i = 0; i < 4; ++i)
        page.loads.setBoundaryLoad(i, i + 1);
    const auto loadLabels = [&](std::vector<int> map) {
        page.geometry.replaceBoundaryMap(std::move(map));
        std::vector<std::string> result;
        for (const auto& row : labelRows(BalconySpecifications().loadsTable(&page.geometry, &page.loads)))
            result.push_back(row.first + row.second);
        // Drops the three surface load rows, which come first whatever the map holds, so that only
        // line loads are compared.
        result.erase(result.begin(), result.begin() + 3);
        return result;
    };
    using Labels = std::vector<std::string>;
    EXPECT_EQ(loadLabels({}), Labels{});
    // The loads table reads the map from shown number to boundary, the other way round than the
    // columns table. Position 0 names boundary 3 with its load of 4, and position 1 names boundary
    // 9, which does not exist and is skipped.
    EXPECT_EQ(loadLabels({3, 9}), (Labels{"Rand 1:r<sub>k1</sub>=4\u00a0kN/m"}));
    // The entry -1 is skipped but still uses up "Rand 1", so boundary 0 is shown as "Rand 2".
    // Boundary 3 stands at the fifth position, beyond the four boundaries, and its load of 4 is
    // not printed.
    EXPECT_EQ(loadLabels({-1, 0, 1, 2, 3, 4}),
        (Labels{"Rand 2:r<sub>k2</sub>=1\u00a0kN/m", "Rand 3:r<sub>k3</sub>=2\u00a0kN/m", "Rand 4:r<sub>k4</sub>=3\u00a0kN/m"}));
}

// --- The whole block ---------------------------------------------------------

TEST_F(German, DefaultRectangularPageGolden)
{
    RectangularPage page;
    quarix::test::expectGolden(goldenDir + "/rectangularSpecifications.html", page.html());
}

// The outer-corner page: plate to wall, a sloped slab, overhangs, columns on
// corners and boundaries, line loads and moments.
struct LShapedPage
{
    LShapedPage()
    {
        parameters.setUseDefaultStiffnesses(false);
        parameters.setSpringStiffness(1.5e6);
        parameters.setRotationStiffness(2500.5);
        parameters.setColumnStiffness(400000);
        geometry.setLength1(2000);
        geometry.setLength2(3000);
        geometry.setWidth1(1500);
        geometry.setWidth2(2500);
        geometry.setExtRight(400);
        geometry.setWithExtRight(true);
        geometry.setExtBottom(300);
        geometry.setWithExtBottom(true);
        geometry.setThicknessIn(240);
        geometry.setThicknessOut(180);
        geometry.setConnType("PW");
        geometry.setConnUpDown(-1);
        // A PW connection has no Sockelbreite row, so this width must not show up in the golden
        // file.
        geometry.setSuppWidth(250);
        geometry.replaceBoundaryMap({5, 4, 3, 2, 1, 0});
        geometry.replacePossibleCornerColumns({false, false, false, true, true, true});
        geometry.replacePossibleBoundaryColumns({false, false, true, true, true, true});
        geometry.replaceCornerColumns({false, false, false, true, false, true});
        // Boundary 2 is shown as "Rand 4" and boundary 4, with its two columns, as "Rand 2".
        geometry.replaceBoundaryColumns({{}, {}, {0.5}, {}, {0.3, 0.6}, {}});
        material.setConcreteType("C30/37");
        material.setSteelType("B 500 B");
        settings.setThickness(120);
        settings.setFireProtection(true);
        settings.setOutside(true);
        settings.setHeight(240);
        // Together with the height of 240 this gives a concrete cover of (240 - 160) / 2 + 5 = 45
        // in the remark.
        settings.setProfileDist(160);
        loads.setNumBoundaries(6);
        loads.setDeadWeight(2500);
        loads.writeCoverWeight(1.2);
        loads.writeLiveLoad(4);
        // Boundaries 2, 3 and 4 are loaded, the first two with line loads and the last with a
        // moment only. They appear as "Rand 4", "Rand 3" and "Rand 2", which is why the PDF test
        // looks for mk2.
        loads.setLoadedBoundary(QVariantList{false, false, true, true, true, false});
        loads.setBoundaryLoad(2, 1.5);
        loads.setBoundaryLoad(3, 2);
        loads.setBoundaryMoment(4, 0.75);
    }

    std::string html() const { return blockHtml(parameters, geometry, material, settings, loads); }

    CalculationParameters parameters;
    LShapedGeometry geometry;
    Material material;
    ConnectorSettings settings;
    BalconyLoad loads;
};

TEST_F(German, LShapedPageGolden)
{
    quarix::test::expectGolden(goldenDir + "/lshapedSpecifications.html", LShapedPage().html());
}

TEST(SpecificationBlock, PrintsInAReport)
{
    // The folder and the PDF in it are deleted when this object goes out of scope, so it has to
    // outlive the reading of the file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    quarix::test::FixtureReport report;
    report.blocks.push_back(std::make_shared<HtmlBlock>(RectangularPage().html()));
    report.blocks.push_back(std::make_shared<HtmlBlock>(LShapedPage().html()));
    const QString path = folder.filePath("specifications.pdf");
    // Each block's loads end in two remarks on the factors: the two blocks fill two pages.
    ASSERT_EQ(report.print(QUrl::fromLocalFile(path)), 2);

    QProcess pdftotext;
    // Needs the pdftotext program on the search path. The final "-" sends the text to standard
    // output, and the encoding matches the fromUtf8 call below.
    pdftotext.start("pdftotext", {"-enc", "UTF-8", path, "-"});
    ASSERT_TRUE(quarix::test::ProcessorDeadline::waitForFinished(pdftotext));
    // Collapsing white space also turns the no-break spaces between number and unit, as well as
    // line breaks, into single spaces, so the parts below can be written with ordinary ones.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    // The parts come from both pages: 80 mm and "nein" belong to the rectangle, while (3400; 1500)
    // is a corner column of the L-shape, its x being the length of 3000 plus the right overhang of
    // 400.
    for (const char* part : {"Allgemeine Angaben", "Dämmstoffdicke: 80 mm", "Erh. Brandwiderstand: nein", "Anschluss",
             "Geometrie", "Belastung", "Stützen", "Eckstützen:", "(3400; 1500) mm", "mk2=0.75 kNm/m",
             "Bemessungssituationen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

} // namespace
