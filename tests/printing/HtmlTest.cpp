/*
 * Pins, byte for byte, the output of the small functions that report HTML is composed of, and the
 * style sheet that goes with it. A table of named cases holds a call and its expected text, and
 * one parameterised test goes through them. The style sheet is compared as a whole and then
 * applied to a document, to see that its classes take effect there. A changed blank or attribute
 * order fails here even where the rendered page would look the same.
 */
#include "printing/Html.h"
#include "printing/StyleSheet.h"

#include <QColor>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace zeb::printing;

namespace {

struct Fragment
{
    const char* what;
    // Holding the call instead of its result moves it into the test body. Nothing under test then
    // runs during static initialisation, when globals of other source files may not be ready yet.
    std::function<std::string()> make;
    std::string expected;
};

// Every quirk the report sections rely on: blanks that stay where an
// attribute is left out, the order of attributes, signs and empty counts.
const Fragment fragments[] = {
    {"rule row without width: two blanks before colspan", [] { return htmlRuleRow(3, "gray", ""); },
        "<tr><td  colspan='3' bgcolor='gray'><img width='1' height='1' "
        "src='qrc:///images/transparent.png'></img></td></tr>"},
    {"rule row with width first", [] { return htmlRuleRow(1, "#db2f36", "45%"); },
        "<tr><td width='45%' colspan='1' bgcolor='#db2f36'><img width='1' height='1' "
        "src='qrc:///images/transparent.png'></img></td></tr>"},
    {"coloured bold", [] { return htmlColoredBold("Titel", "black"); }, "<b><font color='black'>Titel</font></b>"},
    {"image names its address source", [] { return htmlImage("data:image/png;base64,AA==", 370); },
        "<img source='data:image/png;base64,AA==' width='370'>"},
    {"image with negative width", [] { return htmlImage("", -1); }, "<img source='' width='-1'>"},
    {"bare paragraph", [] { return htmlParagraph("Text"); }, "<p >Text</p>"},
    {"paragraph with class", [] { return htmlParagraph("x", "", "hidden"); }, "<p class='hidden' >x</p>"},
    {"paragraph: class before align", [] { return htmlParagraph("x", "center", "c"); },
        "<p class='c' align='center' >x</p>"},
    {"paragraph with attributes", [] { return htmlParagraph("x", "", "", "style='a'"); }, "<p style='a'>x</p>"},
    {"paragraph open, bare", [] { return htmlParagraphOpen(); }, "<p >"},
    {"paragraph open centred", [] { return htmlParagraphOpen("center"); }, "<p align='center' >"},
    {"paragraph close", [] { return htmlParagraphClose(); }, "</p>"},
    {"table open with class and width", [] { return htmlTableOpen(0, 0, "rvList", "90%"); },
        "<table class='rvList' cellspacing='0' cellpadding='0' width='90%' >"},
    {"table open bare, signed", [] { return htmlTableOpen(-2, 3); }, "<table cellspacing='-2' cellpadding='3' >"},
    {"table close", [] { return htmlTableClose(); }, "</table>"},
    {"class attribute", [] { return htmlClassAttribute("zeb"); }, "class='zeb' "},
    {"class attribute of no class", [] { return htmlClassAttribute(""); }, ""},
    {"label and value with classes and width",
        [] { return htmlLabelValueCells("Betongüte", "C25/30", "dataBlockLeft", "dataBlockLeft", "50%", "", true); },
        "<td class='dataBlockLeft' width='50%' >Betongüte:</td><td class='dataBlockLeft' >C25/30</td>"},
    {"empty label: no colon", [] { return htmlLabelValueCells("", "v", "", "", "", "", true); },
        "<td ></td><td >v</td>"},
    {"label without colon", [] { return htmlLabelValueCells("a", "b", "", "", "", "40%", false); },
        "<td >a</td><td width='40%' >b</td>"},
    {"aligned cells: two blanks before align",
        [] { return htmlAlignedCells("l", "r", "left", "right", "", "", "rvpos"); },
        "<td class='rvpos'  align='left' >l</td><td class='rvpos'  align='right' >r</td>"},
    {"aligned cells without class", [] { return htmlAlignedCells("l", "r", "left", "", "10", "20"); },
        "<td  align='left' width='10' >l</td><td width='20' >r</td>"},
    {"empty cell", [] { return htmlEmptyCell(); }, "<td ></td>"},
    {"empty row of two", [] { return htmlEmptyRow(2, "dataBlockLeft"); },
        "<tr><td class='dataBlockLeft' ></td><td class='dataBlockLeft' ></td></tr>"},
    {"empty row of none", [] { return htmlEmptyRow(0); }, "<tr></tr>"},
    {"empty row of a negative count", [] { return htmlEmptyRow(-3, "x"); }, "<tr></tr>"},
    {"span cell with minus sign", [] { return htmlSpanCell("t", -1); }, "<td colspan='-1' >t</td>"},
    {"span cell with class", [] { return htmlSpanCell("t", 2, "dataBlockLeft"); },
        "<td colspan='2' class='dataBlockLeft' >t</td>"},
    {"markup and quotes pass unchanged", [] { return htmlParagraph("<b>a & \"b\" 'c'</b>", "x'y"); },
        "<p align='x'y' ><b>a & \"b\" 'c'</b></p>"},
    {"constants", [] { return fontFamily() + colorGray() + colorBlack() + colorBrand(); },
        "Rubikgrayblack#db2f36"},
};

// A case holds a std::function, which cannot be streamed, so without this overload GoogleTest
// would print the case as raw bytes.
void PrintTo(const Fragment& fragment, std::ostream* out)
{
    *out << fragment.what;
}

class HtmlFragments : public testing::TestWithParam<Fragment>
{
};

// An omitted attribute can leave its blank behind: htmlRuleRow(3, "gray", "") writes no width, and
// two blanks stand before colspan. Counts of 0 and -3 both give an empty row without cells, while
// a span of -1 is written with its sign. The colon needs both a label and the flag. htmlParagraph
// passes quotes and tags through unchanged, so escaping text is up to its caller.
TEST_P(HtmlFragments, AreWrittenByteForByte)
{
    EXPECT_EQ(GetParam().make(), GetParam().expected) << GetParam().what;
}

// The cases are named by their index, so one inserted in the middle renumbers those behind it; a
// test filter that names a number then selects another case.
INSTANTIATE_TEST_SUITE_P(Html, HtmlFragments, testing::ValuesIn(fragments));

TEST(ImageDataUrl, PrefixesTheDataUnchanged)
{
    // Empty data still gives the complete prefix, not an empty address.
    EXPECT_EQ(imageDataUrl("", "png"), QStringLiteral("data:image/png;base64,"));
    // The characters +, / and = belong to base64 and have to arrive without percent encoding.
    EXPECT_EQ(imageDataUrl("iVBO+/==", "jpeg"), QStringLiteral("data:image/jpeg;base64,iVBO+/=="));
}

TEST(StyleSheet, IsTheRulesConcatenatedWithoutSeparators)
{
    // Adjacent literals join with nothing added at the seams, so each blank between two rules is
    // written in the text. Some rules have none: td.header follows the closing brace of
    // table.header directly. Runs of blanks, as after table.dataBlock, count as well.
    const std::string expected = "body { color: black; } small { color: black; } table { color: black; } "
        "p { color: black; margin-bottom: 1px; } p.largeMargin { color: black; margin-bottom: 30px; } "
        "p.hidden { padding-bottom: 0px; padding-top: 0px; padding-left: 0px; padding-right: 0px; font-size: 3pt; "
        "color: white; } h1 { margin-top: 20px; margin-bottom: 20px; color: black; } "
        "h2 { margin-top: 10px; color: black;} h3 { margin-top: 10px; color: black;} "
        "table.header { padding: 0px; }td.header { padding: 0px; }"
        "table.dataBlock   { padding: 0px; padding-left: 0px; } table.dataContent { padding: 0px; } "
        "table.rvListLegend { padding-top: 6px; }"
        "td.dataBlockLeft  { padding-bottom: 0px; padding-top: 0px; padding-left: 0px; padding-right: 4px; } "
        "td.dataBlockRight { padding: 0px; } "
        "td.zeb { padding-bottom: 1px; padding-top: 0px; padding-left: 0px; padding-right: 4px; } "
        "td.rvList { padding-bottom: 2px; padding-top: 2px; padding-left: 2px; padding-right: 2px; } "
        "td.rvListLegend { padding-bottom: 0px; padding-top: 0px; padding-left: 2px; padding-right: 2px; "
        "font-size: 9pt; } "
        "td.rvpos  { padding-bottom: 4px; padding-top: 4px; padding-left: 0px; padding-right: 0px; } "
        "td.hrule  { padding-bottom: 2px; padding-top: 2px; padding-left: 0px; padding-right: 0px; } ";
    EXPECT_EQ(styleSheet().toStdString(), expected);
    // A second call must give the same text, which would fail if the rules were appended again to
    // a string kept between calls.
    EXPECT_EQ(styleSheet(), styleSheet());
}

TEST(StyleSheet, MakesTheHiddenLineTinyAndWhite)
{
    QTextDocument document;
    // Has to come before setHtml: Qt applies the default style sheet while it reads the HTML, and
    // a sheet set later leaves the existing content as it is.
    document.setDefaultStyleSheet(styleSheet());
    document.setHtml(QString::fromStdString(htmlParagraph("hidden", "", "hidden") + htmlParagraph("shown")));
    QTextCursor cursor(document.findBlockByNumber(0));
    // charFormat describes the character before the cursor, so the cursor first steps over one
    // character of the paragraph.
    cursor.movePosition(QTextCursor::NextCharacter);
    // The 3pt of the p.hidden rule.
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 3.0);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::white));
    cursor = QTextCursor(document.findBlockByNumber(1));
    cursor.movePosition(QTextCursor::NextCharacter);
    // The paragraph without a class takes its colour from the plain p rule, which shows that the
    // white stays with the hidden class.
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::black));
}

} // namespace
