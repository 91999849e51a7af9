/*
 * Checks the HTML that ConnectorResults::addResults produces for one connector under the case
 * numbers Krag, Konsole and Attika. A test builds a Connector with connectorOf, sets loads and
 * capacities on it, and renders it through resultsHtml. The text is then either searched for a
 * fragment or cut into its two check columns by Columns and reduced to short row strings by
 * rowsOf, so that whole columns can be compared as lists. Fragments are matched character by
 * character, so a changed attribute, blank or non-breaking space in the output fails here. The one
 * state that outlives a test is Qt's default locale, which the German fixture sets and resets.
 */
#include "printing/connector/ConnectorResults.h"

#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "printing/HtmlBlock.h"

#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

using zeb::interface::Connector;
using zeb::interface::ConnectorName;
using zeb::printing::BlockList;
using zeb::printing::ConnectorResults;
using zeb::printing::HtmlBlock;

namespace {

// Stands for a value that is missing. Comparisons with it are false, except !=, so a plain
// threshold test on it fails whichever way it points.
const double nan = std::numeric_limits<double>::quiet_NaN();

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A cantilever connector of one element with two standard ribs.
Connector connectorOf(const QString& type = "D", const QString& version = "N")
{
    // Multiplicity 1 keeps the printed design values equal to the ones a test sets. Tests about
    // division or the prefix override it afterwards.
    Connector connector;
    connector.setInfo(Connector::TYPE, type);
    connector.setInfo(Connector::VERSION, version);
    connector.setRibs(2);
    connector.setMultiplicity(1);
    return connector;
}

// Renders into a fresh list and returns the text of its single block. The checks are EXPECT
// because ASSERT needs a void function; after a failure the caller gets an empty string or the
// first block's text and carries on.
std::string resultsHtml(const Connector& connector, int caseNumber)
{
    BlockList blocks;
    ConnectorResults().addResults(blocks, &connector, caseNumber);
    EXPECT_EQ(blocks.size(), 1u);
    // The emptiness test must come before the index, and the cast yields null for a block of
    // another type. Both cases end in the EXPECT_NE below instead of a crash.
    const auto* block = blocks.empty() ? nullptr : dynamic_cast<const HtmlBlock*>(blocks[0].get());
    EXPECT_NE(block, nullptr);
    return block ? block->html().toStdString() : std::string();
}

// Both columns open with exactly this text, so one constant finds the left and the right one.
const std::string columnOpen =
    "<td class='dataBlockLeft' width='50%'><table class='dataContent' cellspacing='0' cellpadding='0' >";

// The rows of the left and of the right check column.
struct Columns
{
    // Cuts the two columns out by position: the first occurrence of columnOpen starts the left
    // one, the next starts the right one. The left text runs up to the second opening and so still
    // carries its own closing tags, which rowsOf ignores because it picks out table rows.
    explicit Columns(const std::string& html)
    {
        const std::size_t first = html.find(columnOpen);
        // Starting one character further on keeps the search from finding the first opening again.
        const std::size_t second = html.find(columnOpen, first + 1);
        EXPECT_NE(second, std::string::npos) << html;
        left = html.substr(first + columnOpen.size(), second - first - columnOpen.size());
        // Ends the right column at the first table end after its opening. This relies on cells
        // holding no nested table.
        const std::size_t end = html.find("</table></td>", second);
        right = html.substr(second + columnOpen.size(), end - second - columnOpen.size());
    }

    std::string left;
    std::string right;
};

// Every row of a column as "left|right" (equation), the span text, "spacer" or "blank".
std::vector<std::string> rowsOf(const std::string& column)
{
    // The lazy group stops at the nearest row end; a greedy one would swallow all rows of the
    // column as a single match.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    // Anchored at both ends with the exact cell attributes, double blanks included. A cell with
    // other formatting falls through to the "? " entry below rather than passing as an equation.
    static const QRegularExpression equation(
        QStringLiteral("^<td  align='right' width='50%' >(.*)</td><td  align='left' >(.*)</td>$"));
    static const QRegularExpression span(QStringLiteral("^<td colspan='2' class='dataBlockLeft' >(.*)</td>$"));
    std::vector<std::string> rows;
    auto it = row.globalMatch(QString::fromStdString(column));
    while (it.hasNext()) {
        const QString cells = it.next().captured(1);
        QRegularExpressionMatch m;
        // Two cells "V<sub>Ed</sub> = " and "30.00 kN" become "V<sub>Ed</sub> = |30.00 kN". A row
        // of unknown form is kept with a "? " mark, so it shows up in a failed comparison and
        // still counts towards the number of rows.
        if ((m = equation.match(cells)).hasMatch())
            rows.push_back((m.captured(1) + "|" + m.captured(2)).toStdString());
        else if ((m = span.match(cells)).hasMatch())
            rows.push_back(m.captured(1).toStdString());
        else if (cells == "<td ></td><td ></td>")
            rows.push_back("spacer");
        else if (cells == " ")
            rows.push_back("blank");
        else
            rows.push_back("? " + cells.toStdString());
    }
    return rows;
}

using Rows = std::vector<std::string>;

// Runs a test with a default locale that writes a decimal comma. The expected texts in these tests
// keep the point, as in "12.50", so they fail if number formatting starts to follow the default
// locale.
class ResultsUnderGerman : public testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Goes back to the C locale, not to whatever was set before. Without this step later tests in
    // the same process would run under German settings.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// --- Summary -----------------------------------------------------------------

TEST(ConnectorResultsSummary, MultiplicityPrefixesTheDesignation)
{
    // A multiplicity of 0 or 1 prints no prefix, 3 prints a count, and -1 stands for half a
    // connector.
    const struct
    {
        int multiplicity;
        std::string prefix;
    } cases[] = {{0, ""}, {1, ""}, {3, "3x "}, {-1, "&frac12; "}};
    for (const auto& c : cases) {
        Connector connector = connectorOf();
        connector.setMultiplicity(c.multiplicity);
        // Taken from ConnectorName after the multiplicity is set, so this test pins the prefix and
        // the table cell but not the wording of the designation itself.
        const std::string designation = ConnectorName::create(connector).toHtmlEscaped().toStdString();
        const std::string html = resultsHtml(connector, ConnectorResults::Krag);
        EXPECT_TRUE(contains(html, "<td class='dataBlockLeft' width='40%' >Erforderlicher Kragplattenanschluss:</td>"
                                   "<td class='dataBlockLeft' width='40%' >" + c.prefix + designation + "</td>"))
            << c.multiplicity << "\n" << html;
    }
}

// The distance is the reciprocal of the distance capacity, rounded as the
// page rounds it; the overall and anchor utilisations do not enter it (the
// parapet stores the force ratio a / eta as its anchor capacity).
TEST(ConnectorResultsSummary, ParapetShowsTheAxisDistanceInsteadOfTheUtilisation)
{
    // 1 / 0.5 is 2 m, printed as 2000 mm; 1 / 0.3 gives 3333.3 and rounds down, 1 / 0.7 gives
    // 1428.6 and rounds up. Zero, negative and NaN capacities have no usable reciprocal, and
    // 1e-300 would give an absurdly long distance, so these print no row.
    const struct
    {
        double distance;
        std::string row; // empty: none
    } cases[] = {{0.5, "&#8467;<sub>max</sub> = 2000\u00a0mm"}, {0.3, "&#8467;<sub>max</sub> = 3333\u00a0mm"},
        {0.7, "&#8467;<sub>max</sub> = 1429\u00a0mm"}, {0.0, ""}, {-0.5, ""}, {nan, ""}, {1e-300, ""}};
    for (const auto& c : cases) {
        Connector connector = connectorOf();
        connector.setCapacity(Connector::DISTANCE, c.distance);
        connector.setCapacity(Connector::ALL, 0.9);
        connector.setCapacity(Connector::ANCHOR_FORCE, 0.96);
        const std::string html = resultsHtml(connector, ConnectorResults::Attika);
        EXPECT_FALSE(contains(html, "Auslastung")) << html;
        if (c.row.empty())
            EXPECT_FALSE(contains(html, "Maximaler Achsabstand")) << c.distance << "\n" << html;
        else
            EXPECT_TRUE(contains(html, "Maximaler Achsabstand:</td><td class='dataBlockLeft' width='40%' >" + c.row))
                << c.distance << "\n" << html;
    }
}

// 0.912 exceeds 0.8731, so 91.2% is expected. FORCE is set higher than both on purpose: 99.0%
// would appear if it entered the maximum.
TEST(ConnectorResultsSummary, UtilisationIsTheLargerOfOverallAndAnchor)
{
    Connector connector = connectorOf();
    connector.setCapacity(Connector::ALL, 0.8731);
    connector.setCapacity(Connector::ANCHOR_FORCE, 0.912);
    connector.setCapacity(Connector::FORCE, 0.99);
    const std::string html = resultsHtml(connector, ConnectorResults::Konsole);
    EXPECT_TRUE(contains(html, "Auslastung:</td><td class='dataBlockLeft' width='40%' >&#951; = 91.2%</td>")) << html;

    // With both inputs NaN the row disappears, although FORCE still holds 0.99.
    connector.setCapacity(Connector::ANCHOR_FORCE, nan);
    connector.setCapacity(Connector::ALL, nan);
    EXPECT_FALSE(contains(resultsHtml(connector, ConnectorResults::Konsole), "Auslastung"));
}

TEST(ConnectorResultsSummary, HeadingWithRuleAndOneBlockAtTheEnd)
{
    // Two null entries stand in for blocks already on the list. The new block must land at index 2
    // and leave them untouched.
    BlockList blocks(2);
    const Connector connector = connectorOf();
    ConnectorResults().addResults(blocks, &connector, ConnectorResults::Krag);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], nullptr);
    // The reference form of the cast throws for another block type, which gtest reports as a
    // failure of this test.
    const std::string html = dynamic_cast<const HtmlBlock&>(*blocks[2]).html().toStdString();
    // rfind with position 0 can match only at the very start, so this is a test for the beginning
    // of the text.
    EXPECT_EQ(html.rfind("<b><font color='#db2f36'>Ergebnisse</font></b><table cellspacing='0' cellpadding='0' >"
                         "<tr><td width='45%' colspan='1' bgcolor='#db2f36'>",
                  0),
        0u)
        << html;
}

// --- Check columns -----------------------------------------------------------

TEST_F(ResultsUnderGerman, LineLoadDesignValuesAndResistancesPerConnector)
{
    // Resistance is design value divided by its own utilisation: 12.5 / 0.5 = 25 kNm and 30 / 0.75
    // = 40 kN. The heading row on the right takes its 75.0% from ALL. With no rib check the right
    // column closes with a spacer and is one row longer than the left.
    Connector connector = connectorOf();
    connector.setMoment(Connector::Z, 12.5);
    connector.setForce(Connector::Y, 30);
    connector.setCapacity(Connector::MOMENT, 0.5);
    connector.setCapacity(Connector::FORCE, 0.75);
    connector.setCapacity(Connector::ALL, 0.75);
    const Columns columns(resultsHtml(connector, ConnectorResults::Krag));
    EXPECT_EQ(rowsOf(columns.left), (Rows{"Nachweise des U-Profils:", "M<sub>Ed</sub> = |12.50\u00a0kNm/QUARIX",
                                        "V<sub>Ed</sub> = |30.00\u00a0kN/QUARIX"}));
    EXPECT_EQ(rowsOf(columns.right), (Rows{"&#951; = |75.0%", "M<sub>Rd</sub> = |25.00\u00a0kNm/QUARIX",
                                         "V<sub>Rd</sub> = |40.00\u00a0kN/QUARIX", "spacer"}));
}

TEST(ConnectorResultsColumns, LineLoadAndParapetDivideByTheMultiplicity)
{
    // A moment of -12 is shared by 2 connectors as -6 and by 4 as -3. Multiplicities 0 and -1
    // leave it undivided, and the bracket case ignores the multiplicity altogether.
    const struct
    {
        int caseNumber;
        int multiplicity;
        std::string moment;
    } cases[] = {{ConnectorResults::Krag, 2, "-6.00"}, {ConnectorResults::Krag, 0, "-12.00"},
        {ConnectorResults::Krag, -1, "-12.00"}, {ConnectorResults::Attika, 4, "-3.00"},
        {ConnectorResults::Konsole, 2, "-12.00"}};
    for (const auto& c : cases) {
        Connector connector = connectorOf();
        connector.setMultiplicity(c.multiplicity);
        connector.setMoment(Connector::Y, -12);
        connector.setCapacity(Connector::MOMENT, 0.5);
        const Rows left = rowsOf(Columns(resultsHtml(connector, c.caseNumber)).left);
        ASSERT_EQ(left.size(), 2u);
        // The bar in front and the non-breaking space behind enclose the number, so "-12.00"
        // cannot match as part of a longer one.
        EXPECT_TRUE(contains(left[1], "|" + c.moment + "\u00a0")) << c.caseNumber << " " << c.multiplicity << " " << left[1];
    }
}

// The force is set first, yet the moment row must come first. The bracket names its components by
// axis and prints plain units, and a blank row stands on the right beside each action to keep the
// columns level.
TEST(ConnectorResultsColumns, BracketMomentsBeforeForcesWithBlankRowsBeside)
{
    Connector connector = connectorOf();
    connector.setForce(Connector::X, 2);
    connector.setMoment(Connector::Y, -3);
    connector.setCapacity(Connector::ALL, 0.5);
    const Columns columns(resultsHtml(connector, ConnectorResults::Konsole));
    EXPECT_EQ(rowsOf(columns.left),
        (Rows{"Nachweise des U-Profils:", "M<sub>Ed,y</sub> = |-3.00\u00a0kNm", "V<sub>Ed,x</sub> = |2.00\u00a0kN"}));
    EXPECT_EQ(rowsOf(columns.right), (Rows{"&#951; = |50.0%", "blank", "blank", "spacer"}));
}

// The parapet's result is its axis distance: beside each design value per
// metre stands the action one connector takes at that distance, signed like
// the design value, whatever the force and moment utilisations say.
TEST(ConnectorResultsColumns, ParapetLineUnitsAndTheActionsPerConnector)
{
    // At 1 / 0.5 = 2 m, -3 becomes -6, -194.02 becomes -388.04 and 4 becomes 8. The utilisations
    // of 0.3 are decoys: dividing by them would turn the moment into 10.
    Connector connector = connectorOf();
    connector.setMoment(Connector::Z, -3);
    connector.setForce(Connector::X, -194.02);
    connector.setForce(Connector::Y, 4);
    connector.setCapacity(Connector::DISTANCE, 0.5); // at most 2 m apart
    connector.setCapacity(Connector::FORCE, 0.3);
    connector.setCapacity(Connector::MOMENT, 0.3);
    connector.setCapacity(Connector::ALL, 0.5);
    connector.setCapacity(Connector::ANCHOR_FORCE, 0.5);
    // A rib force adds a heading and one row to each column. These take the place of the closing
    // spacer, so both columns now have six rows.
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, 10);
    const Columns columns(resultsHtml(connector, ConnectorResults::Attika));
    EXPECT_EQ(rowsOf(columns.left),
        (Rows{"Nachweise des U-Profils:", "M<sub>Ed,z</sub> = |-3.00\u00a0kNm/m", "V<sub>Ed,x</sub> = |-194.02\u00a0kN/m",
            "V<sub>Ed,y</sub> = |4.00\u00a0kN/m", "Nachweis der angeschweißten Bewehrung (RV-Rippe):",
            "F<sub>Ed</sub> = |10.00\u00a0kN/&oslash;10&nbsp;mm"}));
    const std::string atMax = " &middot; &#8467;<sub>max</sub> = ";
    EXPECT_EQ(rowsOf(columns.right),
        (Rows{"spacer", "M<sub>Ed,z</sub>" + atMax + "|-6.00\u00a0kNm/QUARIX", "V<sub>Ed,x</sub>" + atMax + "|-388.04\u00a0kN/QUARIX",
            "V<sub>Ed,y</sub>" + atMax + "|8.00\u00a0kN/QUARIX", "spacer", "F<sub>Rd</sub> = |37.54\u00a0kN/&oslash;10&nbsp;mm"}));

    // Without a usable distance there is nothing to multiply by. The action rows turn blank
    // instead of vanishing, and the rib resistance stays.
    connector.setCapacity(Connector::DISTANCE, 0.0);
    EXPECT_EQ(rowsOf(Columns(resultsHtml(connector, ConnectorResults::Attika)).right),
        (Rows{"spacer", "blank", "blank", "blank", "spacer", "F<sub>Rd</sub> = |37.54\u00a0kN/&oslash;10&nbsp;mm"}));
}

// A resistance is a magnitude: a negative design value divides into a
// positive resistance.
TEST(ConnectorResultsColumns, LineLoadResistancesAreMagnitudes)
{
    // 12.5 / 0.5 = 25 and 35 / 0.5 = 70 must come out positive in each sign combination, although
    // the design values in the left column keep their sign.
    const struct
    {
        double moment;
        double force;
        Rows right;
    } cases[] = {
        {-12.5, -35, {"M<sub>Rd</sub> = |25.00\u00a0kNm/QUARIX", "V<sub>Rd</sub> = |70.00\u00a0kN/QUARIX"}},
        {12.5, -35, {"M<sub>Rd</sub> = |25.00\u00a0kNm/QUARIX", "V<sub>Rd</sub> = |70.00\u00a0kN/QUARIX"}},
        {-12.5, 35, {"M<sub>Rd</sub> = |25.00\u00a0kNm/QUARIX", "V<sub>Rd</sub> = |70.00\u00a0kN/QUARIX"}},
    };
    for (const auto& c : cases) {
        Connector connector = connectorOf();
        connector.setMoment(Connector::Z, c.moment);
        connector.setForce(Connector::Y, c.force);
        connector.setCapacity(Connector::MOMENT, 0.5);
        connector.setCapacity(Connector::FORCE, 0.5);
        const Rows right = rowsOf(Columns(resultsHtml(connector, ConnectorResults::Krag)).right);
        ASSERT_EQ(right.size(), 4u);
        // Skips the utilisation row in front and the spacer at the end, leaving the two
        // resistances.
        EXPECT_EQ(Rows(right.begin() + 1, right.begin() + 3), c.right) << c.moment << " " << c.force;
    }
}

// The bracket and the parapet take at least the moment of the shear force
// across the insulation; where that sets a printed moment, one line below
// the columns says so.
TEST(ConnectorResultsColumns, ALineExplainsAMomentSetByTheShearForcesLever)
{
    // Each moment pairs with the shear force of the other axis: the one about y with the force
    // along z, and the reverse.
    const std::string my = "M<sub>Ed,y</sub>&nbsp;=&nbsp;V<sub>Ed,z</sub>&nbsp;&middot;&nbsp;t";
    const std::string mz = "M<sub>Ed,z</sub>&nbsp;=&nbsp;V<sub>Ed,y</sub>&nbsp;&middot;&nbsp;t";
    // The line appears when the moment equals force times thickness, for instance 42 kN times 0.08
    // m = 3.36 kNm, with the same sign as the force. 3.36001 still counts as equal, 3.37 does not,
    // and a zero force explains nothing. The Krag case prints no line even when the numbers fit.
    const struct
    {
        int caseNumber;
        double forceY;
        double forceZ;
        double momentY;
        double momentZ;
        std::string equations; // empty: no line
    } cases[] = {
        {ConnectorResults::Konsole, 0, 42, 3.36, 0, my}, // 42 kN · 80 mm
        {ConnectorResults::Konsole, 0, -42, -3.36, 0, my},
        {ConnectorResults::Konsole, 0, 42, 3.36001, 0, my}, // six digits of an earlier file
        {ConnectorResults::Konsole, 10, 42, 3.36, 0.8, my + ", " + mz},
        {ConnectorResults::Konsole, 0, 42, 5, 0, ""}, // the given moment is larger
        {ConnectorResults::Konsole, 0, 42, -3.36, 0, ""},
        {ConnectorResults::Konsole, 0, 42, 3.37, 0, ""},
        {ConnectorResults::Konsole, 0, 0, 3.36, 0, ""},
        {ConnectorResults::Attika, 10, 0, 0, 0.8, mz}, // per metre
        {ConnectorResults::Attika, 0, 10, 0.8, 0, my}, // placed across
        {ConnectorResults::Krag, 10, 0, 0, 0.8, ""},
    };
    for (const auto& c : cases) {
        Connector connector = connectorOf();
        connector.setDimension(Connector::THICKNESS, 80);
        connector.setCapacity(Connector::DISTANCE, 0.5);
        connector.setForce(Connector::Y, c.forceY);
        connector.setForce(Connector::Z, c.forceZ);
        connector.setMoment(Connector::Y, c.momentY);
        connector.setMoment(Connector::Z, c.momentZ);
        const std::string html = resultsHtml(connector, c.caseNumber);
        // The fragment starts with the end of the check columns and finishes with a spacer row, so
        // it fixes the place of the line as well as its wording.
        const std::string line = "</table></td></tr><tr><td colspan='2' class='dataBlockLeft' >Mindestmoment aus dem "
                                 "Hebelarm der Querkraft über die Dämmstoffdicke t&nbsp;=&nbsp;80&nbsp;mm: "
            + c.equations + "</td></tr><tr><td ></td><td ></td></tr>";
        EXPECT_EQ(contains(html, line), !c.equations.empty()) << c.caseNumber << " " << c.momentY << "\n" << html;
        // Catches a line with wrong equations in the cases that expect none, which the full
        // comparison above would let through.
        EXPECT_EQ(contains(html, "Mindestmoment"), !c.equations.empty()) << c.caseNumber << " " << c.momentY;
    }
}

TEST(ConnectorResultsColumns, ThresholdsOfComponentsAndRibCheck)
{
    // The two limits differ at exactly 1e-5: a load component of that size is shown, a rib force
    // of that size is not. The moment of 0.99e-5 falls just below and is left out. The force
    // prints as 0.00 with two decimals, but the resistance is worked out from the unrounded value:
    // 1e-5 / 1e-5 = 1.00.
    Connector connector = connectorOf();
    connector.setForce(Connector::Z, 1e-5);
    connector.setMoment(Connector::X, 0.99e-5);
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, 1e-5);
    connector.setCapacity(Connector::FORCE, 1e-5);
    const Columns shown(resultsHtml(connector, ConnectorResults::Krag));
    EXPECT_EQ(rowsOf(shown.left), (Rows{"Nachweise des U-Profils:", "V<sub>Ed</sub> = |0.00\u00a0kN/QUARIX"}));
    EXPECT_EQ(rowsOf(shown.right), (Rows{"&#951; = |0.0%", "V<sub>Rd</sub> = |1.00\u00a0kN/QUARIX", "spacer"}));

    // With no component left, a single "no load" row takes their place, with a spacer beside it. A
    // rib force of 1.1e-5 is just enough to bring up the rib check.
    connector.setForce(Connector::Z, 0);
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, 1.1e-5);
    const Columns none(resultsHtml(connector, ConnectorResults::Krag));
    EXPECT_EQ(rowsOf(none.left), (Rows{"Nachweise des U-Profils:", "Keine Belastung angegeben",
                                     "Nachweis der angeschweißten Bewehrung (RV-Rippe):",
                                     "F<sub>Ed</sub> = |0.00\u00a0kN/&oslash;10&nbsp;mm"}));
    EXPECT_EQ(rowsOf(none.right), (Rows{"&#951; = |0.0%", "spacer", "&#951; = |0.0%", "F<sub>Rd</sub> = |37.54\u00a0kN/&oslash;10&nbsp;mm"}));
}

TEST(ConnectorResultsColumns, NoNanOrInfinityWhereAValueIsMissing)
{
    // Each bad value threatens a different output: 5 / 0 would print inf, 8 / NaN would print nan,
    // and the NaN force along x must not spoil the shear row that the force of 8 along z calls
    // for.
    Connector connector = connectorOf();
    connector.setMoment(Connector::Y, 5);
    connector.setForce(Connector::Z, 8);
    connector.setForce(Connector::X, nan);
    connector.setCapacity(Connector::MOMENT, 0); // no moment resistance
    connector.setCapacity(Connector::FORCE, nan);
    connector.setCapacity(Connector::ALL, nan);
    connector.setCapacity(Connector::ANCHOR_FORCE, std::numeric_limits<double>::infinity());
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, 3);
    connector.setExtraData(Connector::REINFORCEMENT_AREA, nan);
    connector.setExtraData(Connector::ELEVATION, nan);
    const std::string html = resultsHtml(connector, ConnectorResults::Krag);
    // The word boundaries keep ordinary words that merely contain these letters from matching.
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(QString::fromStdString(html).contains(word)) << html;
    const Columns columns(html);
    // Both utilisation rows fall back to spacers and both resistances to blanks, so the row count
    // survives the missing values. The rib resistance is unaffected.
    EXPECT_EQ(rowsOf(columns.right), (Rows{"spacer", "blank", "blank", "spacer", "F<sub>Rd</sub> = |37.54\u00a0kN/&oslash;10&nbsp;mm"}));
}

// Whatever components are shown, the right column has a row beside every row
// of the left one, and one more when the rib check is absent.
TEST(ConnectorResultsColumns, ColumnsStayLevel)
{
    // The fixed seed repeats the same trials on each run with a given standard library, so a
    // reported trial number can be reproduced.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> pick(0, 4);
    // Covers zero, the display limit itself, a value below it, a negative value and a missing one.
    const double values[] = {0.0, 1e-5, 0.5e-5, -7.25, nan};
    for (int trial = 0; trial < 200; ++trial) {
        // Type alternates with trial % 2 and the case number with trial % 3, so six trials in a
        // row cover each pairing of the two.
        Connector connector = connectorOf(trial % 2 ? "H" : "D", "");
        for (int d = 0; d < 3; ++d) {
            connector.setMoment(Connector::Direction(d), values[pick(random)]);
            connector.setForce(Connector::Direction(d), values[pick(random)]);
        }
        connector.setCapacity(Connector::MOMENT, values[pick(random)]);
        connector.setCapacity(Connector::FORCE, values[pick(random)]);
        connector.setCapacity(Connector::ALL, values[pick(random)]);
        connector.setExtraData(Connector::REINFORCEMENT_FORCE, values[pick(random)]);
        const int caseNumber = trial % 3;
        const Columns columns(resultsHtml(connector, caseNumber));
        // The rib heading in the left column tells whether the check was printed. If it is absent,
        // the right column has its extra closing spacer, and one is added to the left count to
        // balance it.
        const std::size_t absentRibCheck = contains(columns.left, "RV-Rippe") ? 0 : 1;
        EXPECT_EQ(rowsOf(columns.left).size() + absentRibCheck, rowsOf(columns.right).size())
            << trial << "\n" << columns.left << "\n" << columns.right;
    }
}

// --- Reinforcement and camber ------------------------------------------------

TEST_F(ResultsUnderGerman, BendingReinforcementPerConnector)
{
    Connector connector = connectorOf();
    connector.setExtraData(Connector::REINFORCEMENT_AREA, 4.52);
    // Left without the closing tag so that the parapet case can add its remark on bars per rib
    // before it, while the other case must end right here.
    const std::string row = "<td colspan='2' class='dataBlockLeft' >Biegebewehrung in der Platte A<sub>s</sub> = 4.52\u00a0"
                            "cm<sup>2</sup>/QUARIX";
    EXPECT_TRUE(contains(resultsHtml(connector, ConnectorResults::Krag), row + "</td>"));
    EXPECT_TRUE(contains(resultsHtml(connector, ConnectorResults::Attika), row + "  (2&oslash;10&nbsp;mm/Rippe)</td>"));
    // A negative area, however small, suppresses the row.
    connector.setExtraData(Connector::REINFORCEMENT_AREA, -1e-5);
    EXPECT_FALSE(contains(resultsHtml(connector, ConnectorResults::Krag), "Biegebewehrung"));
}

TEST(ConnectorResultsCamber, LineLoadConnectorsButTheStandardShearConnector)
{
    // The row belongs to the Krag case. Type "H" shows it with version "UR" or "US" but not with
    // an empty version, and the other two case numbers leave it out even for a type that has it
    // under Krag.
    const struct
    {
        const char* type;
        const char* version;
        int caseNumber;
        bool camber;
    } cases[] = {{"D", "N", ConnectorResults::Krag, true}, {"H", "", ConnectorResults::Krag, false},
        {"H", "UR", ConnectorResults::Krag, true}, {"H", "US", ConnectorResults::Krag, true},
        {"D", "N", ConnectorResults::Konsole, false}, {"D", "N", ConnectorResults::Attika, false}};
    for (const auto& c : cases) {
        // 3.4 is rounded to whole millimetres and prints as 3. An elevation of 0 still prints the
        // row, with the value 0, so the row depends on connector and case rather than on the
        // amount.
        for (const double elevation : {3.4, 0.0}) {
            Connector connector = connectorOf(c.type, c.version);
            connector.setExtraData(Connector::ELEVATION, elevation);
            const std::string html = resultsHtml(connector, c.caseNumber);
            const std::string value = elevation > 0 ? "3" : "0";
            // The expected text runs on into the next row, so the camber value must be followed
            // directly by another full-width row.
            EXPECT_EQ(contains(html, "Empfohlene zusätzliche Überhöhung am freien Rand &Delta; = " + value
                                    + "\u00a0mm/m Auskragung</td></tr><tr><td colspan='2' class='dataBlockLeft' >"),
                c.camber)
                << c.type << " " << c.version << " " << c.caseNumber << "\n" << html;
        }
    }
}

TEST(ConnectorResultsCamber, CheckTableEndsWithTheCamberRemarkAndASpacer)
{
    Connector connector = connectorOf();
    const std::string html = resultsHtml(connector, ConnectorResults::Krag);
    const std::string end = "von der Tragwerksplanung zu führen.</td></tr><tr><td ></td><td ></td></tr></table>";
    // Must stop the test when the text is too short, because the unsigned subtraction below would
    // wrap round and substr would throw.
    ASSERT_GE(html.size(), end.size());
    EXPECT_EQ(html.substr(html.size() - end.size()), end) << html;
}

} // namespace
