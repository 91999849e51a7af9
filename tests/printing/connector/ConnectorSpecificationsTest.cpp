/*
 * Checks the HTML that ConnectorSpecifications writes for the line-load, bracket and parapet
 * cases, from single remarks and tables up to whole blocks and a printed PDF. Most tests fill a
 * data object and a settings object, call one table method and reduce the returned markup to label
 * and value pairs or spanning texts with the small parsers defined here. The block tests go
 * through the add methods instead and compare the result with reference files. The builders of
 * those blocks are plain functions, so the layout and PDF tests use them again. Default locale and
 * installed translators are process-wide state, so whatever sets them also resets them before the
 * next test runs.
 */
#include "printing/connector/ConnectorSpecifications.h"

#include "GoldenFile.h"
#include "ProcessorDeadline.h"
#include "ProjectTrees.h"
#include "cases/CasePage.h"
#include "cases/AttikaData.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"
#include "printing/FixtureReport.h"
#include "printing/HtmlBlock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace zeb::interface;
using zeb::printing::BlockList;
using zeb::printing::ConnectorSpecifications;
using zeb::printing::HtmlBlock;

namespace {

const std::string goldenDir = quarix::test::sourceTree() + "/tests/printing/connector/golden";
// Stands for a load that is not a number; the load row test expects it to write no row, just like
// zero.
const double nan = std::numeric_limits<double>::quiet_NaN();

using Rows = std::vector<std::pair<std::string, std::string>>;

// Label and value of every labelled row (class, 50 % label cell), in order.
Rows labelRows(const std::string& html)
{
    // The pattern is tied to the exact markup, including the blank before each closing bracket.
    // Rows with another label width, without the class or with a spanning cell do not match and
    // drop out silently, so tests on those compare the raw string. The lazy groups stop at the
    // first closing cell tag, which keeps inner markup such as sub tags in the captured text.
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

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Numbers must not follow the default locale: these tests run under German.
class ConnectorGerman : public testing::Test
{
protected:
    // German writes 1234.5 as 1.234,50, so a number formatted through the default locale would
    // show at once in the expected strings, which have a decimal point and no grouping.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // The default locale outlives the test object, so it goes back to the C locale here; otherwise
    // later tests would run under German, depending on their order.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// The objects every case page shares.
struct Inputs
{
    Inputs()
    {
        material.setConcreteType("C25/30");
        material.setSteelType("B 500 B");
        settings.setThickness(80);
        settings.setProfileDist(110);
        settings.setType("DP");
    }

    Material material;
    ConnectorSettings settings;
};

// Expects one HTML block and returns its markup. The checks are EXPECT and not ASSERT because a
// fatal assertion can only stand in a function returning void. After a failure the function still
// has to return something, so an empty list or another block type gives an empty string instead of
// a null access.
std::string onlyBlock(const BlockList& blocks)
{
    EXPECT_EQ(blocks.size(), 1u);
    const auto* block = blocks.empty() ? nullptr : dynamic_cast<const HtmlBlock*>(blocks[0].get());
    EXPECT_NE(block, nullptr);
    // The markup is copied into a string of its own, since the block belongs to the caller's list,
    // which ends with the calling helper.
    return block ? block->html().toStdString() : std::string();
}

// This and the two helpers below differ only in the add method they call. Each starts from an
// empty list, so the count in onlyBlock covers just what that one call appended.
std::string kragBlock(const KragData& data, const Inputs& inputs)
{
    BlockList blocks;
    ConnectorSpecifications().addKragSpecifications(blocks, &data, &inputs.material, &inputs.settings);
    return onlyBlock(blocks);
}

std::string konsoleBlock(const KonsoleData& data, const Inputs& inputs)
{
    BlockList blocks;
    ConnectorSpecifications().addKonsoleSpecifications(blocks, &data, &inputs.material, &inputs.settings);
    return onlyBlock(blocks);
}

std::string attikaBlock(const AttikaData& data, const Inputs& inputs)
{
    BlockList blocks;
    ConnectorSpecifications().addAttikaSpecifications(blocks, &data, &inputs.material, &inputs.settings);
    return onlyBlock(blocks);
}

// --- Concrete cover ----------------------------------------------------------

TEST(ConnectorConcreteCover, HalvesTowardZeroAfterTheRibHeight)
{
    const struct
    {
        int thickness, profileDist;
        std::string cover;
    } cases[] = {{200, 110, "50"}, {201, 110, "50"}, {109, 110, "5"}, {100, 130, "-10"}, {300, 0, "0"}};
    for (const auto& c : cases) {
        KragData data;
        data.setPlateThickness(c.thickness);
        ConnectorSettings settings;
        settings.setProfileDist(c.profileDist);
        const std::string remark = ConnectorSpecifications().concreteCoverRemark(&data, &settings).toStdString();
        // The closing full stop belongs to the searched text, so the value has to end the
        // sentence, and the equals sign in front keeps a longer number from matching by its tail.
        EXPECT_TRUE(contains(remark, "mindestens c<sub>v</sub>=" + c.cover + "\u00a0mm."))
            << c.thickness << " " << c.profileDist << ": " << remark;
        EXPECT_TRUE(contains(remark, "Querschnittshöhe von " + std::to_string(c.thickness) + "\u00a0mm "));
    }
}

// Compares the whole sentence, so height and cover cannot change places unnoticed: 200 is the
// section and (200 - 110) / 2 + 5 = 50 the cover.
TEST(ConnectorConcreteCover, RemarkPutsHeightAndCoverInTheirPlaces)
{
    KragData data;
    data.setPlateThickness(200);
    Inputs inputs;
    EXPECT_EQ(ConnectorSpecifications().concreteCoverRemark(&data, &inputs.settings).toStdString(),
        "In Bezug auf die maßgebende Querschnittshöhe von 200\u00a0mm beträgt die Betondeckung bei mittiger Anordnung "
        "des Kragplattenanschlusses mindestens c<sub>v</sub>=50\u00a0mm.");
}

// The parapet's element sits in the parapet, not in the thicker slab: its
// section is the connector height, which the page keeps at the parapet
// thickness.
TEST(ConnectorConcreteCover, EachCaseNamesItsGoverningSection)
{
    // All three candidates differ where it matters. The bracket takes its width, giving (300 -
    // 110) / 2 + 5 = 100, and neither its height of 1200 nor the connector height of 180. The
    // parapet gives (180 - 110) / 2 + 5 = 40; with the slab's 240 it would be 70.
    Inputs inputs;
    KonsoleData bracket;
    bracket.setWidth(300);
    bracket.setHeight(1200);
    AttikaData parapet;
    parapet.setPlateThickness(240);
    parapet.setAttikaThickness(180);
    inputs.settings.setHeight(180);
    const std::string bracketRemark = ConnectorSpecifications().concreteCoverRemark(&bracket, &inputs.settings).toStdString();
    const std::string parapetRemark = ConnectorSpecifications().concreteCoverRemark(&parapet, &inputs.settings).toStdString();
    EXPECT_TRUE(contains(bracketRemark, "von 300\u00a0mm ") && contains(bracketRemark, "c<sub>v</sub>=100\u00a0mm"))
        << bracketRemark;
    EXPECT_TRUE(contains(parapetRemark, "von 180\u00a0mm ") && contains(parapetRemark, "c<sub>v</sub>=40\u00a0mm"))
        << parapetRemark;
}

// --- General data ------------------------------------------------------------

TEST(ConnectorGeneralTable, PlainRowsThenTheRemarkAcrossBothColumns)
{
    Inputs inputs;
    // The third argument is the finished remark and goes into the spanning cell as markup, which
    // is why its line break tag comes back unchanged. The grades, by contrast, are plain text and
    // get escaped, as the next test shows.
    const std::string rows = ConnectorSpecifications().generalTable(&inputs.material, &inputs.settings, "R<br/>");
    // These rows have no class and no cell width, so labelRows would not find them; the raw text
    // is compared, with the empty spacer row before the remark and the closing row after it.
    EXPECT_TRUE(contains(rows,
        "<tr><td >Betongüte</td><td >C25/30</td></tr><tr><td >Stahlgüte</td><td >B 500 B</td></tr>"
        "<tr><td >Dämmstoffdicke</td><td >80\u00a0mm</td></tr><tr><td >Rippenhöhe</td><td >110\u00a0mm</td></tr>"
        "<tr><td >Erh. Brandwiderstand</td><td >nein</td></tr><tr><td ></td><td ></td></tr>"
        "<tr><td colspan='2' class='dataBlockLeft' >R<br/></td></tr>"
        "<tr><td class='dataBlock' ></td><td class='dataBlock' ></td></tr>"))
        << rows;
    // Searching backwards from position 0 can only match at the very start, so this demands that
    // the table opens with its heading row.
    EXPECT_EQ(rows.rfind("<tr><td><b><font color='", 0), 0u) << rows;
}

// Sets each input to a value that would show a wrong path: markup characters in a grade, an empty
// grade, a thickness that German would group as 12.000, and a negative rib height. An empty grade
// keeps its row with an empty cell, and the negative number is printed as it is.
TEST_F(ConnectorGerman, GeneralTableEscapesGradesAndWritesPlainIntegers)
{
    Inputs inputs;
    inputs.material.setConcreteType("<i>C&30</i>");
    inputs.material.setSteelType("");
    inputs.settings.setThickness(12000);
    inputs.settings.setProfileDist(-5);
    inputs.settings.setFireProtection(true);
    const std::string rows = ConnectorSpecifications().generalTable(&inputs.material, &inputs.settings, "");
    for (const char* part : {"<td >&lt;i&gt;C&amp;30&lt;/i&gt;</td>", "<td >Stahlgüte</td><td ></td>",
             "<td >12000\u00a0mm</td>", "<td >-5\u00a0mm</td>", "<td >Erh. Brandwiderstand</td><td >ja</td>",
             "<td colspan='2' class='dataBlockLeft' ></td>"})
        EXPECT_TRUE(contains(rows, part)) << part << "\n" << rows;
}

// --- Geometry ----------------------------------------------------------------

TEST_F(ConnectorGerman, GeometryRowsOfTheThreeCases)
{
    // Zero and negative sizes are used on purpose: geometry rows are written whatever the value,
    // unlike load rows, which vanish for zero. A symbol without an index still carries its empty
    // sub tag, so b and the bracket's h have to be expected with it.
    KragData lineLoad;
    lineLoad.setWidth(12345);
    lineLoad.setPlateThickness(-20);
    KonsoleData bracket;
    bracket.setWidth(0);
    bracket.setHeight(1200);
    AttikaData parapet;
    parapet.setPlateThickness(240);
    parapet.setAttikaThickness(180);
    const ConnectorSpecifications specifications;
    EXPECT_EQ(labelRows(specifications.kragGeometryTable(&lineLoad)),
        (Rows{{"Einflussbreite:", "b<sub></sub>=12345\u00a0mm"}, {"Plattendicke:", "h<sub>a</sub>=-20\u00a0mm"}}));
    EXPECT_EQ(labelRows(specifications.konsoleGeometryTable(&bracket)),
        (Rows{{"Breite:", "b<sub></sub>=0\u00a0mm"}, {"Höhe:", "h<sub></sub>=1200\u00a0mm"}}));
    EXPECT_EQ(labelRows(specifications.attikaGeometryTable(&parapet)),
        (Rows{{"Plattendicke:", "h<sub>p</sub>=240\u00a0mm"}, {"Attikadicke:", "h<sub>a</sub>=180\u00a0mm"}}));
}

TEST(ConnectorGeometryTable, LineLoadNoteOnlyWhenDistancesAreIgnored)
{
    KragData data;
    const std::string note
        = "<tr><td colspan='2' class='dataBlockLeft' >Abstände der Kragplattenanschlüsse werden ignoriert</td></tr>";
    const std::string closing = "<tr><td class='dataBlock' ></td><td class='dataBlock' ></td></tr>";
    const std::string without = ConnectorSpecifications().kragGeometryTable(&data);
    EXPECT_FALSE(contains(without, "ignoriert"));
    // Takes the tail by length. The table has to be at least as long as the closing row, because a
    // negative start would wrap round and make substr throw.
    EXPECT_EQ(without.substr(without.size() - closing.size()), closing);
    data.setIgnoreDistances(true);
    const std::string with = ConnectorSpecifications().kragGeometryTable(&data);
    // The note has to be the last row before the closing one, so both are compared as one piece.
    EXPECT_EQ(with.substr(with.size() - note.size() - closing.size()), note + closing);
}

// --- Connection --------------------------------------------------------------

TEST(ConnectorConnectionTable, OnlyTheLevelChangeTypeExactly)
{
    KragData data;
    for (const char* type : {"dp", "DP ", " DP", "", "H"}) {
        ConnectorSettings settings;
        settings.setType(type);
        EXPECT_EQ(ConnectorSpecifications().kragConnectionTable(&data, &settings), "") << '"' << type << '"';
    }
}

// The wall flag changes the value of the first row and the label of the second, while the sign of
// the level change alone picks the word. The sizes 5 and 2 appear nowhere in the output.
TEST(ConnectorConnectionTable, LabelsAndValuesFollowKindAndSignOfTheLevelChange)
{
    const struct
    {
        bool wall;
        int upDown;
        Rows rows;
    } cases[] = {
        {false, -5, {{"Anschlussart:", "Platte-Platte"}, {"Niveausprung:", "nach unten"}}},
        {false, 0, {{"Anschlussart:", "Platte-Platte"}, {"Niveausprung:", "ohne"}}},
        {false, 2, {{"Anschlussart:", "Platte-Platte"}, {"Niveausprung:", "nach oben"}}},
        {true, -5, {{"Anschlussart:", "Platte-Wand"}, {"Anschlussrichtung:", "nach unten"}}},
        {true, 0, {{"Anschlussart:", "Platte-Wand"}, {"Anschlussrichtung:", "ohne"}}},
        {true, 2, {{"Anschlussart:", "Platte-Wand"}, {"Anschlussrichtung:", "nach oben"}}},
    };
    Inputs inputs;
    for (const auto& c : cases) {
        KragData data;
        data.setPlateWall(c.wall);
        data.setConnUpDown(c.upDown);
        const std::string rows = ConnectorSpecifications().kragConnectionTable(&data, &inputs.settings);
        EXPECT_EQ(labelRows(rows), c.rows) << c.wall << " " << c.upDown;
        // The heading row has no labelled cells and so never reaches the parsed rows; it needs a
        // check of its own.
        EXPECT_TRUE(contains(rows, "Anschluss</font>")) << rows;
    }
}

// A small catalogue translates the level words and the note on ignored
// distances by their disambiguation and offers a decoy for "nach unten"
// without one.
class ConnectorTestCatalogue : public testing::Test
{
protected:
    void SetUp() override
    {
        // The macro has to expand to a string literal, since it is joined to the slash at compile
        // time. A catalogue that fails to load ends the set-up with a fatal failure, and the test
        // body is then skipped instead of reporting misleading German texts.
        ASSERT_TRUE(m_translator.load(QString::fromStdString(quarix::test::buildTree() + "/" QUARIX_PRINTING_TEST_CATALOGUE)));
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    // Qt keeps only a pointer to an installed translator, so it has to live as long as the test;
    // as a member it is removed in TearDown before it is destroyed.
    QTranslator m_translator;
};

// If the lookup dropped the disambiguation, "nach unten" would come out as the decoy and not as
// "downwards". A text for which the catalogue gives no translation falls back to its German
// source, which is why "Anschlussrichtung:" is expected untranslated next to a translated "none".
TEST_F(ConnectorTestCatalogue, LevelWordsAreLookedUpWithTheirDisambiguation)
{
    Inputs inputs;
    KragData data;
    data.setConnUpDown(-1);
    data.setIgnoreDistances(true);
    const ConnectorSpecifications specifications;
    EXPECT_EQ(labelRows(specifications.kragConnectionTable(&data, &inputs.settings)),
        (Rows{{"Connection type:", "slab to slab"}, {"Level change:", "downwards"}}));
    data.setPlateWall(true);
    data.setConnUpDown(0);
    EXPECT_EQ(labelRows(specifications.kragConnectionTable(&data, &inputs.settings)),
        (Rows{{"Connection type:", "slab to wall"}, {"Anschlussrichtung:", "none"}}));
    EXPECT_TRUE(contains(specifications.kragGeometryTable(&data), ">distances of the Kragplattenanschlüsse ignored<"));
}

// --- Load rows ---------------------------------------------------------------

TEST_F(ConnectorGerman, LoadRowsWriteComponentsAboveTheThreshold)
{
    const struct
    {
        double value;
        std::string text; // empty: no row
    } cases[] = {{0.00001, ""}, {-0.00001, ""}, {0.0, ""}, {nan, ""}, {0.00002, "0.00"}, {-3, "-3.00"},
        {1234.5, "1234.50"}, {-0.00002, "-0.00"}};
    for (const auto& c : cases) {
        std::ostringstream out;
        // The value sits in the middle of three components, so the row must pick the matching
        // name: the placeholder in the symbol becomes y. The method adds the colon to the label
        // itself.
        const bool written = ConnectorSpecifications().loadRows(
            out, "Kräfte", "F<sub>%1</sub>", "kN", "50%", {"x", "y", "z"}, {0.0, c.value, 0.0});
        // The return value has to agree with the stream: true exactly when a row was written.
        EXPECT_EQ(written, !c.text.empty()) << c.value;
        if (c.text.empty())
            EXPECT_EQ(out.str(), "") << c.value;
        else
            EXPECT_EQ(labelRows(out.str()), (Rows{{"Kräfte:", "F<sub>y</sub> = " + c.text + "\u00a0kN"}})) << c.value;
    }
}

// The label goes to the first row written, not to the first component. Here x is zero and skipped,
// so "Momente:" stands beside y, and z gets an empty label cell. The label width of 40% is passed
// through, which labelRows would not match, so the full markup is compared.
TEST(ConnectorLoadRows, OnlyTheFirstWrittenRowCarriesTheLabel)
{
    std::ostringstream out;
    EXPECT_TRUE(ConnectorSpecifications().loadRows(
        out, "Momente", "M<sub>%1</sub>", "kNm", "40%", {"x,G", "y,G", "z,G"}, {0.0, 2.0, -1.25}));
    EXPECT_EQ(out.str(),
        "<tr><td class='dataBlockLeft' width='40%' >Momente:</td><td class='dataBlockLeft' >M<sub>y,G</sub> = 2.00\u00a0"
        "kNm</td></tr><tr><td class='dataBlockLeft' width='40%' ></td><td class='dataBlockLeft' >M<sub>z,G</sub> = "
        "-1.25\u00a0kNm</td></tr>");
}

// --- Load tables -------------------------------------------------------------

std::string labelsOf(const std::string& html)
{
    std::string text;
    for (const auto& row : labelRows(html))
        text += row.first + "|" + row.second + "\n";
    return text;
}

// Indices 0, 1 and 2 stand for x, y and z. The y moment stays zero and leaves no gap, and moments
// come before forces although nothing in the calls asks for that order. Entered design loads are
// printed as they are, with a factor of 1.00.
TEST_F(ConnectorGerman, BracketWithMomentsAboutXAndZOnly)
{
    KonsoleData data;
    startAsItsPage(data);
    data.setUseDesignLoads(true);
    data.setDesignMoment(0, 4);
    data.setDesignMoment(2, -1.5);
    data.setDesignForce(2, 12.25);
    EXPECT_EQ(labelsOf(ConnectorSpecifications().konsoleLoadsTable(&data)),
        "Design-Lasten|(&gamma;<sub></sub> = 1.00)\n"
        "Momente:|M<sub>x</sub> = 4.00\u00a0kNm\n"
        "|M<sub>z</sub> = -1.50\u00a0kNm\n"
        "Kräfte:|F<sub>z</sub> = 12.25\u00a0kN\n");
}

TEST_F(ConnectorGerman, ParapetLineLoadInXBeforeY)
{
    AttikaData data;
    // The y load is set before the x load, so the expected order has to come from the table and
    // not from the calls. In the design group, 1.35 x 0.5 = 0.675 prints as 0.68 and 1.35 x 3 as
    // 4.05. The live load of -1 opposes the permanent 2 and is left out, so y is 1.35 x 2 = 2.70
    // and not 2.7 - 1.5 = 1.20.
    data.setDeadLoad(data.idxQy(), 2);
    data.setDeadLoad(data.idxQx(), 3);
    data.setDeadLoad(data.idxMz(), 0.5);
    data.setLiveLoad(data.idxQy(), -1);
    EXPECT_EQ(labelsOf(ConnectorSpecifications().attikaLoadsTable(&data)),
        "Ständige Lasten|(&gamma;<sub>G</sub> = 1.35)\n"
        "Momente:|m<sub>z,G</sub> = 0.50\u00a0kNm/m\n"
        "Kräfte:|q<sub>x,G</sub> = 3.00\u00a0kN/m\n"
        "|q<sub>y,G</sub> = 2.00\u00a0kN/m\n"
        "Nutzlasten|(&gamma;<sub>Q</sub> = 1.50)\n"
        "Kräfte:|q<sub>y,Q</sub> = -1.00\u00a0kN/m\n"
        "Design-Lasten|\n"
        "Momente:|m<sub>z</sub> = 0.68\u00a0kNm/m\n"
        "Kräfte:|q<sub>x</sub> = 4.05\u00a0kN/m\n"
        "|q<sub>y</sub> = 2.70\u00a0kN/m\n");
}

// The line-load case's characteristic loads print with the characteristic
// symbols its page shows beside them, never with a design symbol.
TEST_F(ConnectorGerman, LineLoadCharacteristicLoadsCarryCharacteristicSymbols)
{
    KragData data;
    // In the line-load case index 0 is the shear force and index 1 the moment, yet the moment is
    // printed first. The live load has no shear force, so that group shows a moment row only; the
    // design shear force is 1.35 x 30 = 40.50.
    data.setDeadLoad(0, 30);
    data.setDeadLoad(1, -12.5);
    data.setLiveLoad(1, 20);
    EXPECT_EQ(labelsOf(ConnectorSpecifications().kragLoadsTable(&data)),
        "Ständige Lasten|(&gamma;<sub>G</sub> = 1.35)\n"
        "Momente:|M<sub>Ek,G</sub> = -12.50\u00a0kNm/m\n"
        "Kräfte:|V<sub>Ek,G</sub> = 30.00\u00a0kN/m\n"
        "Nutzlasten|(&gamma;<sub>Q</sub> = 1.50)\n"
        "Momente:|M<sub>Ek,Q</sub> = 20.00\u00a0kNm/m\n"
        "Design-Lasten|\n"
        "Momente:|M<sub>Ed</sub> = 20.00\u00a0kNm/m\n" // 0.80 x -12.5 + 1.5 x 20
        "Kräfte:|V<sub>Ed</sub> = 40.50\u00a0kN/m\n");
    // The same object keeps its characteristic loads. Switching the flag is enough to drop both
    // characteristic groups from the table, and the design shear force, never entered, has no row.
    data.setUseDesignLoads(true);
    data.setDesignLoad(1, 7);
    EXPECT_EQ(labelsOf(ConnectorSpecifications().kragLoadsTable(&data)),
        "Design-Lasten|(&gamma;<sub></sub> = 1.00)\n"
        "Momente:|M<sub>Ed</sub> = 7.00\u00a0kNm/m\n");
}

// A load as the sentences keep it on one line.
std::string oneLine(const std::string& text)
{
    std::string kept;
    for (char c : text)
        kept += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
    return kept;
}

// The texts of the cells that span the table's two columns.
std::vector<std::string> spanTexts(const std::string& html)
{
    static const QRegularExpression cell(QStringLiteral("<td colspan='2' class='dataBlockLeft' >(.*?)</td>"));
    std::vector<std::string> texts;
    auto it = cell.globalMatch(QString::fromStdString(html));
    while (it.hasNext())
        texts.push_back(it.next().captured(1).toStdString());
    return texts;
}

// The design values the analysis takes follow the characteristic loads, and
// one sentence names the components whose live load acts against the
// permanent one: left out (1.35 G) or outweighing it (0.80 G + 1.5 Q). One
// more gives, by design situation, the value of the other sign that such a
// component takes at the other end of its range.
TEST_F(ConnectorGerman, DesignValuesAndTheSentenceOnOpposingLiveLoads)
{
    const std::string leftOut = "wirkt die Nutzlast der ständigen Last entgegen und ist daher nicht angesetzt.";
    const std::string favourable = "wirkt die Nutzlast der ständigen Last entgegen und überwiegt; die ständige Last "
                                   "ist dort günstig wirkend mit &gamma;<sub>G</sub>&nbsp;=&nbsp;0.80 angesetzt.";
    const std::string withLive = "Mit &gamma;<sub>G</sub>&nbsp;=&nbsp;0.80 und voller Nutzlast: ";
    const std::string withoutLive = "Mit &gamma;<sub>G</sub>&nbsp;=&nbsp;1.35 ohne Nutzlast: ";
    // The tables are plain function pointers, so the lambdas capture nothing and build their data
    // inside. Each case therefore starts from fresh loads.
    const struct
    {
        const char* name;
        std::string (*table)();
        std::string designRows; // from the row "Design-Lasten" on
        std::string sentence; // empty: none
    } cases[] = {
        {"line-load case, moment left out, shear force in full",
            [] {
                // Moment: 1.35 x 20 = 27 beats 0.80 x 20 - 15 = 1, so the live load is left out.
                // Both values are positive, so no other end is named. The shear force adds up in
                // full: 40.5 + 22.5 = 63.
                KragData data;
                data.setDeadLoad(1, 20);
                data.setLiveLoad(1, -10);
                data.setDeadLoad(0, 30);
                data.setLiveLoad(0, 15);
                return ConnectorSpecifications().kragLoadsTable(&data);
            },
            "Design-Lasten|\nMomente:|M<sub>Ed</sub> = 27.00\u00a0kNm/m\nKräfte:|V<sub>Ed</sub> = 63.00\u00a0kN/m\n",
            "Für M<sub>Ed</sub> " + leftOut},
        {"parapet, live moment outweighing",
            [] {
                // Here 0.80 x 1 - 4.5 = -3.7 outweighs 1.35. The signs differ, so the 1.35 without
                // the live load is named as the other end.
                AttikaData data;
                data.setDeadLoad(data.idxMz(), 1);
                data.setLiveLoad(data.idxMz(), -3);
                return ConnectorSpecifications().attikaLoadsTable(&data);
            },
            "Design-Lasten|\nMomente:|m<sub>z</sub> = -3.70\u00a0kNm/m\n",
            "Für m<sub>z</sub> " + favourable + " " + withoutLive + oneLine("m<sub>z</sub> = 1.35\u00a0kNm/m") + "."},
        {"line-load case, moment of the other sign with the live load",
            [] {
                // The mirror image of the case above: 1.35 x 12 = 16.2 wins over 0.80 x 12 - 18 =
                // -8.4, and the losing value still has the other sign and is named.
                KragData data;
                data.setDeadLoad(1, 12);
                data.setLiveLoad(1, -12);
                return ConnectorSpecifications().kragLoadsTable(&data);
            },
            "Design-Lasten|\nMomente:|M<sub>Ed</sub> = 16.20\u00a0kNm/m\n",
            "Für M<sub>Ed</sub> " + leftOut + " " + withLive + oneLine("M<sub>Ed</sub> = -8.40\u00a0kNm/m") + "."},
        {"bracket, other ends in two design situations",
            [] {
                // The moments give 6.75 against 4 - 7.5 = -3.5 and 16.2 against -8.4, so both
                // leave the live load out. The force gives 1.6 - 9 = -7.4 against 2.7, so there it
                // outweighs. With both kinds present, the two explanations merge into one
                // sentence, and the other ends are grouped by design situation, parted by a
                // semicolon.
                KonsoleData data;
                data.setDeadMoment(1, 5);
                data.setLiveMoment(1, -5);
                data.setDeadMoment(2, 12);
                data.setLiveMoment(2, -12);
                data.setDeadForce(2, 2);
                data.setLiveForce(2, -6);
                return ConnectorSpecifications().konsoleLoadsTable(&data);
            },
            "Design-Lasten|\nMomente:|M<sub>y</sub> = 6.75\u00a0kNm\n|M<sub>z</sub> = 16.20\u00a0kNm\n"
            "Kräfte:|F<sub>z</sub> = -7.40\u00a0kN\n",
            "Für M<sub>y</sub>, M<sub>z</sub> und F<sub>z</sub> wirkt die Nutzlast der ständigen Last entgegen: für "
            "M<sub>y</sub>, M<sub>z</sub> ist sie nicht angesetzt, für F<sub>z</sub> überwiegt sie, und die ständige "
            "Last ist dort günstig wirkend mit &gamma;<sub>G</sub>&nbsp;=&nbsp;0.80 angesetzt. "
                + withLive + oneLine("M<sub>y</sub> = -3.50\u00a0kNm") + ", " + oneLine("M<sub>z</sub> = -8.40\u00a0kNm")
                + "; mit &gamma;<sub>G</sub>&nbsp;=&nbsp;1.35 ohne Nutzlast: " + oneLine("F<sub>z</sub> = 2.70\u00a0kN")
                + "."},
        {"bracket, both kinds and one of one sign",
            [] {
                // Four components with different outcomes. The x moment of 5.4 and the z moment of
                // -10.8 leave the live load out, and their other values, 3.2 - 1.5 = 1.7 and -6.4
                // + 3 = -3.4, keep the sign and go unnamed. The y moment has loads of one sign,
                // 1.35 + 3 = 4.35, and must not be in the sentence. Only the force changes sign,
                // so a single design situation is listed.
                KonsoleData data;
                data.setDeadMoment(0, 4);
                data.setLiveMoment(0, -1);
                data.setDeadMoment(2, -8);
                data.setLiveMoment(2, 2);
                data.setDeadMoment(1, 1);
                data.setLiveMoment(1, 2);
                data.setDeadForce(2, 2);
                data.setLiveForce(2, -6);
                return ConnectorSpecifications().konsoleLoadsTable(&data);
            },
            "Design-Lasten|\nMomente:|M<sub>x</sub> = 5.40\u00a0kNm\n|M<sub>y</sub> = 4.35\u00a0kNm\n"
            "|M<sub>z</sub> = -10.80\u00a0kNm\nKräfte:|F<sub>z</sub> = -7.40\u00a0kN\n",
            "Für M<sub>x</sub>, M<sub>z</sub> und F<sub>z</sub> wirkt die Nutzlast der ständigen Last entgegen: für "
            "M<sub>x</sub>, M<sub>z</sub> ist sie nicht angesetzt, für F<sub>z</sub> überwiegt sie, und die ständige "
            "Last ist dort günstig wirkend mit &gamma;<sub>G</sub>&nbsp;=&nbsp;0.80 angesetzt. "
                + withoutLive + oneLine("F<sub>z</sub> = 2.70\u00a0kN") + "."},
        {"loads of one sign",
            [] {
                // Both loads negative act together: -2.7 - 6 = -8.7. Opposition is a matter of
                // different signs, not of a negative live load.
                KonsoleData data;
                data.setDeadForce(1, -2);
                data.setLiveForce(1, -4);
                return ConnectorSpecifications().konsoleLoadsTable(&data);
            },
            "Design-Lasten|\nKräfte:|F<sub>y</sub> = -8.70\u00a0kN\n", ""},
        {"no loads",
            [] {
                // Without loads the design group keeps its heading and says that there are none,
                // so the search for the heading below still succeeds.
                KragData data;
                return ConnectorSpecifications().kragLoadsTable(&data);
            },
            "Design-Lasten|\nKeine Design-Lasten|\n", ""},
        {"design loads entered",
            [] {
                // The characteristic loads oppose each other as in the first case, but entered
                // design values replace them, so no sentence may appear.
                KragData data;
                data.setDeadLoad(1, 20);
                data.setLiveLoad(1, -10);
                data.setUseDesignLoads(true);
                data.setDesignLoad(1, 12);
                return ConnectorSpecifications().kragLoadsTable(&data);
            },
            "Design-Lasten|(&gamma;<sub></sub> = 1.00)\nMomente:|M<sub>Ed</sub> = 12.00\u00a0kNm/m\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string html = c.table();
        const std::string labels = labelsOf(html);
        // The first hit is the group's heading, even where "Keine Design-Lasten" follows, because
        // the heading stands above it.
        const std::size_t design = labels.find("Design-Lasten|");
        // Has to be fatal, since substr would throw for a heading that was not found. It ends the
        // whole loop, so the cases after it are not run.
        ASSERT_NE(design, std::string::npos) << labels;
        EXPECT_EQ(labels.substr(design), c.designRows);
        const std::vector<std::string> spans = spanTexts(html);
        // Compares the full list, so an extra sentence fails as much as a missing one; a case
        // without a sentence demands an empty list.
        EXPECT_EQ(spans, c.sentence.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sentence});
    }
}

// The spanning texts of the parapet's loads table in one of the program's
// catalogues.
std::vector<std::string> translatedSpans(const char* catalogue, const AttikaData& data)
{
    QTranslator translator;
    EXPECT_TRUE(translator.load(QStringLiteral(":/translations_qx/") + catalogue + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    const std::string html = ConnectorSpecifications().attikaLoadsTable(&data);
    QCoreApplication::removeTranslator(&translator);
    return spanTexts(html);
}

// The sentences come from the program's catalogue of the report's language.
TEST(ConnectorLoadsTable, TheSentenceOnOpposingLiveLoadsIsTranslated)
{
    const std::string qy = oneLine("q<sub>y</sub> = 2.70\u00a0kN/m");
    const std::pair<const char*, std::string> cases[] = {
        {"de_en", "For q<sub>y</sub> the imposed load acts against the permanent load and outweighs it; the "
                  "permanent load enters there as favourable with &gamma;<sub>G</sub>&nbsp;=&nbsp;0.80. With "
                  "&gamma;<sub>G</sub>&nbsp;=&nbsp;1.35 and no imposed load: "
                + qy + "."},
        {"de_it", "Per q<sub>y</sub> il carico di esercizio agisce in senso opposto al carico permanente e prevale; "
                  "il carico permanente vi è considerato come favorevole con &gamma;<sub>G</sub>&nbsp;=&nbsp;0.80. "
                  "Con &gamma;<sub>G</sub>&nbsp;=&nbsp;1.35 senza carico di esercizio: "
                + qy + "."}};
    // A permanent 2 against a live -5 gives 1.6 - 7.5 = -5.9, which outweighs 2.7. So one
    // component yields both sentences in one cell: the favourable permanent load and the other end
    // of 2.70.
    AttikaData data;
    data.setDeadLoad(data.idxQy(), 2);
    data.setLiveLoad(data.idxQy(), -5);
    for (const auto& [catalogue, sentence] : cases)
        EXPECT_EQ(translatedSpans(catalogue, data), std::vector<std::string>{sentence}) << catalogue;
}

// Both design situations of the other ends, in every catalogue: m_z 12 and
// -12 kNm/m reaches 0.80 x 12 - 18 = -8.4 with the live load, q_y 2 and
// -5 kN/m 1.35 x 2 = 2.7 without it.
TEST(ConnectorLoadsTable, TheOtherEndsAreTranslated)
{
    const std::string mz = oneLine("m<sub>z</sub> = -8.40\u00a0kNm/m");
    const std::string qy = oneLine("q<sub>y</sub> = 2.70\u00a0kN/m");
    const std::string live = "&gamma;<sub>G</sub>&nbsp;=&nbsp;0.80";
    const std::string permanent = "&gamma;<sub>G</sub>&nbsp;=&nbsp;1.35";
    const std::pair<const char*, std::string> cases[] = {
        {"de_de_CH", "Mit " + live + " und voller Nutzlast: " + mz + "; mit " + permanent + " ohne Nutzlast: " + qy},
        {"de_en", "With " + live + " and the full imposed load: " + mz + "; with " + permanent
                + " and no imposed load: " + qy},
        {"de_fr", "Avec " + live + " et la charge utile entière\u00a0: " + mz + "; avec " + permanent
                + " sans charge utile\u00a0: " + qy},
        {"de_it", "Con " + live + " e il carico di esercizio pieno: " + mz + "; con " + permanent
                + " senza carico di esercizio: " + qy}};
    AttikaData data;
    data.setDeadLoad(data.idxMz(), 12);
    data.setLiveLoad(data.idxMz(), -12);
    data.setDeadLoad(data.idxQy(), 2);
    data.setLiveLoad(data.idxQy(), -5);
    for (const auto& [catalogue, sentence] : cases) {
        const std::vector<std::string> spans = translatedSpans(catalogue, data);
        // Fatal because front() on an empty list is undefined. Only the part on the other ends is
        // compared after it, as the explanation before it stands in the same cell.
        ASSERT_EQ(spans.size(), 1u) << catalogue;
        // The added full stop makes sure that the list of other ends closes after the last value.
        EXPECT_TRUE(contains(spans.front(), sentence + ".")) << catalogue << "\n" << spans.front();
    }
}

// The remark depends on the flag alone, so it is expected even in tables whose groups only say
// that they have no loads.
TEST(ConnectorLoadsTable, RemarkFollowsTheLoadChoiceEvenWithoutLoads)
{
    KragData data;
    const std::string characteristic = ConnectorSpecifications().kragLoadsTable(&data);
    EXPECT_TRUE(contains(characteristic, "<td colspan='2'>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut "))
        << characteristic;
    EXPECT_TRUE(contains(characteristic, "Keine ständige Last") && contains(characteristic, "Keine Nutzlasten"));
    data.setUseDesignLoads(true);
    const std::string design = ConnectorSpecifications().kragLoadsTable(&data);
    EXPECT_TRUE(contains(design, "<td colspan='2'>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut ")) << design;
    EXPECT_TRUE(contains(design, "Keine Design-Lasten"));
    EXPECT_FALSE(contains(design, "Ständige Lasten"));
}

// Each remark stands below the rows it covers: with characteristic loads the
// remark that they hold no safety factors follows the live group, before the
// design values, which end with the remark that they hold them; entered
// design loads get only the latter.
TEST(ConnectorLoadsTable, EachRemarkFollowsTheRowsItCovers)
{
    const std::string without = "<tr><td colspan='2'>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut ";
    const std::string with = "<tr><td colspan='2'>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut ";
    // The bracket in front and the closing tag behind tie the search to the heading cell; without
    // them "Keine Nutzlasten" and "Keine Design-Lasten" would match in the case without loads.
    const std::string live = ">Nutzlasten</td>";
    const std::string design = ">Design-Lasten</td>";
    const struct
    {
        const char* name;
        std::string (*table)(bool useDesignLoads);
    } cases[] = {
        {"line-load case",
            [](bool useDesignLoads) {
                KragData data;
                // All three kinds of loads are set in both runs, so only the flag decides which
                // groups appear. The parapet case below has none, which shows that the order of
                // remarks does not hang on load values.
                data.setDeadLoad(1, 20);
                data.setLiveLoad(1, -10);
                data.setDesignLoad(1, 30);
                data.setUseDesignLoads(useDesignLoads);
                return ConnectorSpecifications().kragLoadsTable(&data);
            }},
        {"bracket",
            [](bool useDesignLoads) {
                KonsoleData data;
                data.setDeadForce(2, 10);
                data.setLiveForce(2, 5);
                data.setDesignForce(2, 20);
                data.setUseDesignLoads(useDesignLoads);
                return ConnectorSpecifications().konsoleLoadsTable(&data);
            }},
        {"parapet without loads",
            [](bool useDesignLoads) {
                AttikaData data;
                data.setUseDesignLoads(useDesignLoads);
                return ConnectorSpecifications().attikaLoadsTable(&data);
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string characteristic = c.table(false);
        const std::size_t withoutAt = characteristic.find(without);
        ASSERT_NE(withoutAt, std::string::npos) << characteristic;
        // A heading that is not found gives npos, the largest position, and so fails this
        // comparison as well.
        EXPECT_LT(characteristic.find(live), withoutAt) << characteristic;
        // The search from the start and the search from the remark have to meet at the same place,
        // which means that no design heading stands above the remark.
        EXPECT_EQ(characteristic.find(design), characteristic.find(design, withoutAt)) << characteristic;
        EXPECT_LT(characteristic.find(design, withoutAt), characteristic.find(with)) << characteristic;
        EXPECT_EQ(characteristic.find(without, withoutAt + 1), std::string::npos);

        const std::string entered = c.table(true);
        EXPECT_EQ(entered.find(without), std::string::npos) << entered;
        EXPECT_LT(entered.find(design), entered.find(with)) << entered;
        // Needed besides the order check above, because a missing remark would give npos and
        // satisfy that comparison.
        EXPECT_NE(entered.find(with), std::string::npos) << entered;
    }
}

// --- Whole blocks ------------------------------------------------------------

struct GoldenCase
{
    const char* file;
    std::string (*html)();
};

// Design loads are chosen but none entered, which gives the "Keine Design-Lasten" row. With the
// type "DP", the wall connection and an upward direction it also fills the connection table, so
// the layout and PDF tests below rely on these inputs too.
std::string kragDesignZero()
{
    Inputs inputs;
    KragData data;
    data.setPlateThickness(220);
    data.setWidth(1000);
    data.setUseDesignLoads(true);
    data.setPlateWall(true);
    data.setConnUpDown(1);
    data.setIgnoreDistances(true);
    return kragBlock(data, inputs);
}

std::string kragCharacteristic()
{
    Inputs inputs;
    // With this type the block has no connection part, since that table is written for "DP" alone.
    inputs.settings.setType("H");
    KragData data;
    data.setPlateThickness(200);
    data.setWidth(2500);
    data.setDeadLoad(0, 30);
    data.setDeadLoad(1, -12.5);
    data.setLiveLoad(0, 10);
    data.setDesignLoad(0, 99); // not shown with characteristic loads
    return kragBlock(data, inputs);
}

std::string konsoleDesign()
{
    Inputs inputs;
    inputs.settings.setFireProtection(true);
    KonsoleData data;
    startAsItsPage(data);
    data.setUseDesignLoads(true);
    data.setDesignForce(0, 2);
    // Printed as 45.00 kN, which the PDF test looks for; a change here has to be made there and in
    // the reference file as well.
    data.setDesignForce(2, 45);
    data.setDesignMoment(1, -3);
    return konsoleBlock(data, inputs);
}

std::string konsoleLiveOnly()
{
    Inputs inputs;
    KonsoleData data;
    startAsItsPage(data);
    // There is no permanent load at all, so this block covers a permanent group without rows
    // beside a live group with both a moment and a force.
    data.setLiveForce(2, 20);
    data.setLiveMoment(0, 1.5);
    return konsoleBlock(data, inputs);
}

std::string attikaDesign()
{
    Inputs inputs;
    AttikaData data;
    data.setPlateThickness(250);
    data.setAttikaThickness(200);
    // Kept equal to the parapet thickness, because the remark takes its section from the connector
    // height: (200 - 110) / 2 + 5 = 50. The same goes for the characteristic case below.
    inputs.settings.setHeight(200);
    data.setUseDesignLoads(true);
    data.setDesignLoad(data.idxMz(), 3);
    data.setDesignLoad(data.idxQy(), 4);
    data.setDesignLoad(data.idxQx(), 5);
    return attikaBlock(data, inputs);
}

std::string attikaCharacteristic()
{
    Inputs inputs;
    AttikaData data;
    data.setPlateThickness(250);
    data.setAttikaThickness(200);
    inputs.settings.setHeight(200);
    // The permanent group has a force only and the live group a moment only, so each group prints
    // just one of the two labels.
    data.setDeadLoad(data.idxQx(), 1.2);
    data.setLiveLoad(data.idxMz(), 0.8);
    return attikaBlock(data, inputs);
}

// Joins the German locale with the parameter, so the reference files also prove that no number in
// a whole block follows the default locale.
class ConnectorGoldens : public ConnectorGerman, public testing::WithParamInterface<GoldenCase>
{
};

TEST_P(ConnectorGoldens, BlockEqualsItsReference)
{
    const std::string html = GetParam().html();
    quarix::test::expectGolden(goldenDir + "/" + GetParam().file, html);
    // Every call builds its inputs anew, so a difference would mean that something is carried over
    // from one block to the next.
    EXPECT_EQ(html, GetParam().html()) << "the same inputs give the same block";
}

INSTANTIATE_TEST_SUITE_P(ConnectorSpecifications, ConnectorGoldens,
    testing::Values(GoldenCase{"kragDesignZero.html", kragDesignZero},
        GoldenCase{"kragCharacteristic.html", kragCharacteristic}, GoldenCase{"konsoleDesign.html", konsoleDesign},
        GoldenCase{"konsoleLiveOnly.html", konsoleLiveOnly}, GoldenCase{"attikaDesign.html", attikaDesign},
        GoldenCase{"attikaCharacteristic.html", attikaCharacteristic}),
    [](const testing::TestParamInfo<GoldenCase>& info) {
        const std::string file = info.param.file;
        // The test name is the file name up to the dot, since GoogleTest allows only letters,
        // digits and underscores there; "kragDesignZero.html" becomes "kragDesignZero". File names
        // have to stay distinct in that part.
        return file.substr(0, file.find('.'));
    });

TEST(ConnectorSpecificationBlock, TwoHalvesWithConnectionAboveLoads)
{
    const std::string html = kragDesignZero();
    const std::string head = "<table class='dataBlock' cellspacing='0' cellpadding='0' ><tr><td width='50%'>"
                             "<table cellspacing='0' cellpadding='0' >";
    EXPECT_EQ(html.rfind(head, 0), 0u) << html;
    // This seam between the two halves is the reference point: geometry has to come before it,
    // connection and loads after it.
    const std::size_t right = html.find("</table></td><td class='dataBlockRight' width='50%'><table cellspacing='0' "
                                        "cellpadding='0' >");
    ASSERT_NE(right, std::string::npos) << html;
    const std::size_t geometry = html.find("Geometrie</font>");
    const std::size_t connection = html.find("Anschluss</font>");
    const std::size_t loads = html.find("Belastung</font>");
    EXPECT_LT(geometry, right);
    EXPECT_LT(right, connection);
    EXPECT_LT(connection, loads);
    // The comparison above would also hold if the loads heading were missing, as npos is larger
    // than any position.
    EXPECT_NE(loads, std::string::npos);
    const std::string tail = "</table></td></tr></table>";
    EXPECT_EQ(html.substr(html.size() - tail.size()), tail);
}

TEST(ConnectorSpecificationBlock, PrintsInAReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    quarix::test::FixtureReport report;
    // The three builders are picked so that each supplies some of the texts searched below: the
    // line-load block the geometry and connection, the bracket the 45.00 kN, the parapet the load
    // with the index G.
    for (const std::string& html : {kragDesignZero(), konsoleDesign(), attikaCharacteristic()})
        report.blocks.push_back(std::make_shared<HtmlBlock>(html));
    const QString path = folder.filePath("specifications.pdf");
    ASSERT_GE(report.print(QUrl::fromLocalFile(path)), 1);

    // In layout mode a label and its value stand on one line.
    QProcess pdftotext;
    // The test needs the pdftotext program on the search path; the final dash sends the text to
    // standard output, where it is read without a second file.
    pdftotext.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    ASSERT_TRUE(quarix::test::ProcessorDeadline::waitForFinished(pdftotext));
    // Runs of white space, line breaks and non-breaking spaces all become one ordinary blank,
    // which is why the parts below are written with plain blanks.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const char* part : {"Allgemeine Angaben", "Betongüte C25/30", "Rippenhöhe 110 mm", "Geometrie",
             "Einflussbreite: b=1000 mm", "Anschluss", "Anschlussrichtung: nach oben", "Belastung",
             "Keine Design-Lasten", "Fz = 45.00 kN", "qx,G = 1.20 kN/m"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    // Rows of the general table have labels without a colon, unlike those of geometry, connection
    // and loads.
    EXPECT_FALSE(text.contains(QStringLiteral("Betongüte:")));
}

} // namespace
