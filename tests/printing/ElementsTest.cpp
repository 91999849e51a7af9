/*
 * Pins the HTML that the report sections for project data, views, reaction plots and arrangements
 * are made of. A test hands over a block list, the section appends its blocks, and their text is
 * compared with strings put together by helpers that repeat the common markup. Where the markup
 * alone does not tell enough, the block is laid out in a text document and its text, images and
 * line breaks are examined. The project tests also go through the process-wide user settings and
 * the 96 dpi attribute, which have to be put back for the tests that follow.
 */
#include "printing/Elements.h"

#include "settings/AppSettings.h"
#include "model/Project.h"
#include "model/TextModules.h"
#include "printing/HtmlBlock.h"
#include "settings/Identity.h"
#include "settings/User.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zeb::printing;

namespace {

std::string htmlOf(const std::shared_ptr<ContentBlock>& block)
{
    const auto* html = dynamic_cast<const HtmlBlock*>(block.get());
    EXPECT_NE(html, nullptr);
    EXPECT_EQ(block->kind(), ContentBlock::Content);
    // EXPECT_NE does not leave the function, so for a block of another type the failure is
    // recorded and the caller goes on with an empty string.
    return html ? html->html().toStdString() : std::string();
}

// The number of images a block's HTML puts into a document, and its text.
struct Rendered
{
    int images = 0;
    QString text;
};

Rendered render(const std::shared_ptr<ContentBlock>& block)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    block->insert(cursor);
    Rendered rendered{0, document.toPlainText()};
    // The document's blocks run through table cells as well, which matters because the project
    // block is one table.
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it)
            rendered.images += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    }
    return rendered;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Compared character by character, so the blank before a closing bracket and the order of the
// attributes count.
const std::string brandRule = "<table cellspacing='0' cellpadding='0' ><tr><td width='45%' colspan='1' "
                              "bgcolor='#db2f36'><img width='1' height='1' src='qrc:///images/transparent.png'>"
                              "</img></td></tr></table>";

std::string heading(const std::string& title)
{
    return "<p ><b><font color='#db2f36'>" + title + "</font></b></p>" + brandRule;
}

std::string centred(const std::string& rows)
{
    return "<p align='center' ><table cellspacing='0' cellpadding='0' >" + rows + "</table></p>";
}

// --- Project block ---------------------------------------------------------

struct User
{
    QString name, company, address, phone, mail;
};

struct ProjectCase
{
    const char* what;
    QString name, remark, typeName;
    User user;
    // In the order in which they are expected. An empty label stands for a row whose first cell
    // stays empty, and an absent row must be absent from the HTML too.
    std::vector<std::pair<std::string, std::string>> rows; // label with colon, value
};

// GoogleTest finds this overload through the namespace of its argument; without it a failing case
// would be shown as raw bytes.
void PrintTo(const ProjectCase& projectCase, std::ostream* out)
{
    *out << projectCase.what;
}

// The array of cases below copies this text during static initialisation, which runs from top to
// bottom within a file, so the definition has to stay above the array.
const std::string product = "QUARIX Kragplattenanschluss";

// A user's text as the block marks it: painting replaces no placeholder in it.
std::string literal(const std::string& text)
{
    return "<span title='quarix-literal'>" + text + "</span>";
}

// An empty name or remark drops its row, while an empty type name keeps its row with an unmarked,
// empty value. In the user row the break belongs to the text before it: "Ann" and "077" without a
// mail give Ann, break, 077, break, and the mail is the one text that brings no break. Escaping
// happens inside the literal mark, so the span itself remains markup.
const ProjectCase projectCases[] = {
    {"empty name and remark, no user", "", "", "Balkon", {}, {{"Produkt:", product}, {"Bemessung:", literal("Balkon")}}},
    {"empty name and remark, with user", "", "", "Balkon", {"Ann", "", "", "", ""},
        {{"Benutzer:", literal("Ann") + "<br/>"}, {"Produkt:", product},
            {"Bemessung:", literal("Balkon")}}},
    {"only the mail", "P", "", "Loggia", {"", "", "", "", "a@b.example"},
        {{"Projekt:", literal("P")}, {"Benutzer:", literal("a@b.example")}, {"Produkt:", product},
            {"Bemessung:", literal("Loggia")}}},
    {"name and phone keep the break behind the phone", "P", "", "T", {"Ann", "", "", "077", ""},
        {{"Projekt:", literal("P")}, {"Benutzer:", literal("Ann") + "<br/>" + literal("077") + "<br/>"},
            {"Produkt:", product}, {"Bemessung:", literal("T")}}},
    {"all user texts", "P", "", "T", {"Ann", "Firma", "Weg 1", "077", "a@b.example"},
        {{"Projekt:", literal("P")},
            {"Benutzer:", literal("Ann") + "<br/>" + literal("Firma") + "<br/>" + literal("Weg 1") + "<br/>"
                    + literal("077") + "<br/>" + literal("a@b.example")},
            {"Produkt:", product}, {"Bemessung:", literal("T")}}},
    {"empty type name still gives its row", "P", "", "", {},
        {{"Projekt:", literal("P")}, {"Produkt:", product}, {"Bemessung:", ""}}},
    {"remark row has no colon", "P", "Zweite Zeile", "T", {},
        {{"Projekt:", literal("P")}, {"", literal("Zweite Zeile")}, {"Produkt:", product},
            {"Bemessung:", literal("T")}}},
    {"texts from the project and the user are escaped", "A & B", "<b>x</b>", "<i>T</i>",
        {"<u>Ann</u>", "", "", "", "\"m\""},
        {{"Projekt:", literal("A &amp; B")}, {"", literal("&lt;b&gt;x&lt;/b&gt;")},
            {"Benutzer:", literal("&lt;u&gt;Ann&lt;/u&gt;") + "<br/>" + literal("&quot;m&quot;")},
            {"Produkt:", product}, {"Bemessung:", literal("&lt;i&gt;T&lt;/i&gt;")}}},
};

class ProjectBlock : public testing::TestWithParam<ProjectCase>
{
protected:
    // Fixes the resolution, so that the label column is 114 pixels wide whatever the screen
    // reports.
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); }
    void TearDown() override
    {
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
        // The settings object outlives the test; a name left in it would give later project blocks
        // a user row they do not expect. TearDown also runs after a failed assertion in the test
        // body.
        zeb::AppSettings::instance()->user()->reset();
    }

    static void setUser(const User& user)
    {
        // Writes all five texts, the empty ones included, so that nothing of an earlier user shows
        // through. The parameter is the plain struct of this file, not the settings class of the
        // same name.
        zeb::settings::User* settings = zeb::AppSettings::instance()->user();
        settings->setName(user.name);
        settings->setCompany(user.company);
        settings->setAddress(user.address);
        settings->setPhone(user.phone);
        settings->setMail(user.mail);
    }
};

TEST_P(ProjectBlock, WritesOneTableOfItsRows)
{
    const ProjectCase& projectCase = GetParam();
    zeb::interface::Project project;
    project.setName(projectCase.name);
    project.setRemark(projectCase.remark);
    project.setTypeName(projectCase.typeName);
    setUser(projectCase.user);

    BlockList blocks;
    Elements().addProject(blocks, &project);

    // Fatal, unlike the EXPECT checks, because the block is accessed by index below.
    ASSERT_EQ(blocks.size(), 1u);
    std::string expected = "<table class='zeb' cellspacing='0' cellpadding='0' >";
    // The label cell alone carries the width. A remark has no label but keeps its empty first
    // cell, so its text stands in the value column.
    for (const auto& [label, value] : projectCase.rows)
        expected += "<tr><td class='zeb' width='114' >" + label + "</td><td class='zeb' >" + value + "</td></tr>";
    expected += "</table><br/>";
    EXPECT_EQ(htmlOf(blocks[0]), expected);
}

INSTANTIATE_TEST_SUITE_P(Elements, ProjectBlock, testing::ValuesIn(projectCases));

// The debug access code typed as the company opens the debug controls and
// stays on this computer: the project block leaves it out, and with it the
// user row where nothing else is given. A company one character off it is
// a company and stays.
TEST(ProjectBlockUser, LeavesOutTheDebugAccessCode)
{
    const QString code = zeb::app::editionDebugAccessCode();
    // Without this the two cases that expect the company to be missing would say nothing about the
    // access code.
    ASSERT_TRUE(zeb::AppSettings::instance()->isDebugAccessCode(code));
    struct
    {
        QString name;
        QString company;
        bool shown;
    } cases[] = {{"Ann", code, false}, {"", code, false}, {"Ann", code.chopped(1), true}, {"Ann", code + "X", true}};
    zeb::interface::Project project;
    zeb::settings::User* user = zeb::AppSettings::instance()->user();
    for (const auto& c : cases) {
        user->setName(c.name);
        user->setCompany(c.company);
        BlockList blocks;
        Elements().addProject(blocks, &project);
        ASSERT_EQ(blocks.size(), 1u);
        const std::string html = htmlOf(blocks[0]);
        // Searching for the code without its last character lets one search text serve all four
        // cases: it is part of the code itself, of the code cut by one and of the code with an X
        // behind it.
        EXPECT_EQ(html.find(code.chopped(1).toStdString()) != std::string::npos, c.shown) << html;
        // In the second case the name is empty and the company is left out, so no user text
        // remains and the whole row has to go.
        EXPECT_EQ(html.find("Benutzer:") != std::string::npos, !c.name.isEmpty()) << html;
    }
    user->reset();
}

TEST(ProjectBlockWidth, FollowsTheDefaultResolution)
{
    zeb::interface::Project project;
    BlockList blocks;
    // The offscreen screen reports 100 dpi: 39 pixels per centimetre.
    Elements().addProject(blocks, &project);
    // The second block is appended to the same list, so index 0 holds the screen's resolution and
    // index 1 the fixed one.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    Elements().addProject(blocks, &project);
    // Cleared before the assertions, because a failing ASSERT_EQ returns at once and would leave
    // the attribute set for later tests.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(contains(htmlOf(blocks[0]), "width='117' >Produkt:")) << htmlOf(blocks[0]);
    // The pixels per centimetre are rounded before they are multiplied: 96 / 2.54 = 37.8 becomes
    // 38, and 3 times 38 is 114. Rounding the product 113.4 instead would give 113. Likewise 117
    // is 3 times 39.
    EXPECT_TRUE(contains(htmlOf(blocks[1]), "width='114' >Produkt:")) << htmlOf(blocks[1]);
}

TEST(ProjectBlockMarkup, ArrivesAsTextInTheDocument)
{
    // Written without escaping, this remark would turn into an image and bold text. The tags would
    // then be missing from the plain text and the image count would no longer be zero, so both
    // checks below would notice.
    const QString remark = QStringLiteral("<img src='file:///etc/hostname'> & <b>x</b>");
    zeb::interface::Project project;
    project.setRemark(remark);
    BlockList blocks;
    Elements().addProject(blocks, &project);
    ASSERT_EQ(blocks.size(), 1u);
    const Rendered rendered = render(blocks[0]);
    // Its long run without blanks carries invisible break opportunities.
    EXPECT_TRUE(QString(rendered.text).remove(QChar(0x200B)).contains(remark)) << rendered.text.toStdString();
    EXPECT_EQ(rendered.images, 0);
}

// --- Long names ------------------------------------------------------------

// A name of one character, as a reader sees it, written many times without a
// blank.
struct LongName
{
    const char* what;
    const char* character; // UTF-8
};

void PrintTo(const LongName& longName, std::ostream* out)
{
    *out << longName.what;
}

const LongName longNames[] = {
    {"emoji (a surrogate pair)", "\xF0\x9F\x98\x80"},
    {"CJK extension B (a surrogate pair)", "\xF0\xA0\x80\x8B"},
    {"emoji with a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
};

class LongNameBreak : public testing::TestWithParam<LongName>
{
};

// Laid out as narrow as a table cell, the name breaks over several lines,
// each beginning between two characters, and reads whole.
TEST_P(LongNameBreak, FallsBetweenCharacters)
{
    // The repetition makes 120 UTF-16 units of a surrogate pair and 240 of the emoji with a skin
    // tone, so a break placed by counting units could fall inside a character.
    const QString name = QString::fromUtf8(GetParam().character).repeated(60);
    zeb::interface::Project project;
    project.setName(name);
    BlockList blocks;
    Elements().addProject(blocks, &project);
    ASSERT_EQ(blocks.size(), 1u);

    QTextDocument document;
    QTextOption option = document.defaultTextOption();
    // Word wrap breaks at permitted places, so the lines depend on the break opportunities in the
    // text. A mode that wraps anywhere would break the name even without them.
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(300);
    QTextCursor cursor(&document);
    blocks[0]->insert(cursor);
    // Measuring lays the lines out.
    document.size();

    QTextBlock block = document.begin();
    // The whole name cannot be searched for, since zero width spaces stand inside it. Its first
    // two units are one complete surrogate pair in each of the three cases.
    while (block.isValid() && !block.text().contains(name.left(2)))
        block = block.next();
    ASSERT_TRUE(block.isValid()) << document.toPlainText().toStdString();
    EXPECT_EQ(QString(block.text()).remove(QChar(0x200B)), name);
    const QTextLayout* layout = block.layout();
    EXPECT_GT(layout->lineCount(), 1);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, block.text());
    for (int line = 1; line < layout->lineCount(); ++line) {
        characters.setPosition(layout->lineAt(line).textStart());
        EXPECT_TRUE(characters.isAtBoundary()) << "line " << line << " begins inside a character";
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, LongNameBreak, testing::ValuesIn(longNames));

// --- Views -----------------------------------------------------------------

TEST(Views, WithoutImagesAddNothing)
{
    BlockList blocks;
    // A view depends on its image: without one, its caption and remark are dropped too, and so is
    // the section heading.
    Elements().addViews(blocks, "Ansicht", 10, "", "Bemerkung", "Grundriss", 10, "", "Bemerkung");
    EXPECT_TRUE(blocks.empty());
}

TEST(Views, OnlyTheSecondImageGivesOneBlockWithTheHeading)
{
    BlockList blocks;
    Elements().addViews(blocks, "Ansicht", 10, "", "", "Grundriss", 0, "top.png", "Spalt 5 mm");
    ASSERT_EQ(blocks.size(), 1u);
    // The heading goes to the first block that is really written, here that of the second view.
    // The width of 0 passed above comes out as 300.
    EXPECT_EQ(htmlOf(blocks[0]),
        heading("Geometrie und Belastung") + "<p >Grundriss</p>"
            + centred("<tr><td><img source='top.png' width='300'></td></tr>") + "<p >Spalt 5 mm</p>");
}

TEST(Views, TwoImagesGiveTwoBlocksAndOneHeading)
{
    BlockList blocks;
    // A width of -1 falls back to 300 as 0 does, while 1, the smallest positive width, is kept. An
    // empty caption or remark leaves out its paragraph.
    Elements().addViews(blocks, "", -1, "side.png", "", "Grundriss", 1, "top.png", "");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(htmlOf(blocks[0]),
        heading("Geometrie und Belastung") + centred("<tr><td><img source='side.png' width='300'></td></tr>"));
    EXPECT_EQ(htmlOf(blocks[1]), "<p >Grundriss</p>" + centred("<tr><td><img source='top.png' width='1'></td></tr>"));
}

// --- Reaction plots ----------------------------------------------------------

// Each plot's name carries the symbol and unit of its values.
const std::string momentLabel = "Moment M<sub>Ed</sub> [kNm/m]";
const std::string forceLabel = "Querkraft V<sub>Ed</sub> [kN/m]";

std::string plotTable(const std::string& label, const std::string& image)
{
    // The two blanks before the image cell are part of the expected text.
    return centred("<tr><td>" + label + "</td></tr><tr>  <td><img source='" + image + "' width='370'></td></tr>");
}

TEST(ReactionPlots, ShowTheMomentBeforeTheShearForceInABlockPerBoundary)
{
    // An entry holds the caption, the shear force image and the moment image, in that order. The
    // output turns the images round: v1, m1 comes out as m1, then v1. A fourth text is ignored,
    // and an empty caption still gives its empty paragraph, unlike in the views.
    const Elements::Texts plots = {
        {"Rand 1", "v1.png", "m1.png"},
        {"Rand 2", "v2.png", "m2.png", "ignored"},
        {"", "v3.png", "m3.png"},
    };
    BlockList blocks;
    Elements().addReactionPlots(blocks, plots);
    ASSERT_EQ(blocks.size(), 3u);
    // The legend of the two lines stands once, under the heading.
    EXPECT_EQ(htmlOf(blocks[0]), heading("Schnittkraftverläufe") + "<p >" + zeb::interface::TextModules().reactionEnds.toStdString()
            + "</p><p >Rand 1</p>" + plotTable(momentLabel, "m1.png") + plotTable(forceLabel, "v1.png"));
    EXPECT_EQ(htmlOf(blocks[1]), "<p >Rand 2</p>" + plotTable(momentLabel, "m2.png") + plotTable(forceLabel, "v2.png"));
    EXPECT_EQ(htmlOf(blocks[2]), "<p ></p>" + plotTable(momentLabel, "m3.png") + plotTable(forceLabel, "v3.png"));
}

TEST(ReactionPlots, ReadMissingTextsAsEmpty)
{
    BlockList blocks;
    // The second entry has no texts at all, so reading the caption must allow for a missing
    // element just as reading the images does.
    Elements().addReactionPlots(blocks, {{"Rand 1"}, {}});
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(htmlOf(blocks[1]), "<p ></p>" + plotTable(momentLabel, "") + plotTable(forceLabel, ""));
}

// --- Arrangements ------------------------------------------------------------

std::string arrangement(const std::string& caption, const std::string& image, int width)
{
    return "<p >" + caption + "</p>"
        + centred("<tr>  <td><img source='" + image + "' width='" + std::to_string(width) + "'></td></tr>")
        + "<br/>";
}

// The legend, the entry without caption, stays with the drawing before it,
// so that no page begins with the legend alone.
TEST(Arrangements, GiveABlockPerDrawingTheLegendWithTheLastDrawing)
{
    BlockList blocks;
    // Three entries give two blocks, since the one without a caption joins the block of "Rand 2".
    // The width of 0 is written as it is, without the fallback the views have.
    Elements().addArrangements(blocks, {{"Rand 1", "a1.png"}, {"Rand 2", "a2.png"}, {"", "legend.png"}}, 0);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(htmlOf(blocks[0]), heading("Korbanordnung") + arrangement("Rand 1", "a1.png", 0));
    EXPECT_EQ(htmlOf(blocks[1]), arrangement("Rand 2", "a2.png", 0) + arrangement("", "legend.png", 0));
}

TEST(Arrangements, ReadAMissingImageAsEmpty)
{
    BlockList blocks;
    Elements().addArrangements(blocks, {{"Rand 1"}}, 800);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(htmlOf(blocks[0]), heading("Korbanordnung") + arrangement("Rand 1", "", 800));
}

TEST(PictureSections, EmptyListsAddNothing)
{
    BlockList blocks;
    Elements().addReactionPlots(blocks, {});
    Elements().addArrangements(blocks, {}, 800);
    // Not even a heading may appear, because it is written together with the first entry.
    EXPECT_TRUE(blocks.empty());
}

} // namespace
