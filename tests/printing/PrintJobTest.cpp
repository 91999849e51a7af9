/*
 * Checks how PrintJob sets up its printer, spreads blocks over pages and fills placeholders in the
 * finished text. The pagination tests describe each block as a fraction of the page height; the
 * shared fixture turns these numbers into real HTML blocks, paginate() places them, and the labels
 * read back from each page show where they went. A second set of cases needs more than nine pages
 * and checks the notice that closes the ninth. No test here paints a PDF: they look at the
 * documents the job holds.
 */
#include "printing/PrintJob.h"

#include "printing/HtmlBlock.h"
#include "printing/PageBreakBlock.h"
#include "printing/ParagraphBlock.h"
#include "printing/ScreenResolution.h"
#include "printing/StyleSheet.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace zeb::printing;

namespace {

TEST(PrintJob, SetsUpAnA4PrinterWithMarginsAtItsResolution)
{
    QTemporaryDir folder;
    PrintJob job(folder.filePath("r.pdf"), "Haus", styleSheet());
    // The pixel values below hold for 1200 dpi only, so another resolution ends the test here.
    ASSERT_EQ(job.printer().resolution(), 1200);
    EXPECT_EQ(job.printer().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(job.printer().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(job.printer().pdfVersion(), QPagedPaintDevice::PdfVersion_1_4);
    EXPECT_EQ(job.printer().creator(), QStringLiteral("QUARIX - MORVANE - www.morvane.example"));
    // The margins are 20, 5, 15 and 5 mm at about 47.24418 pixels per mm. An exact 1200 / 25.4
    // would give 944.8819 on the left, 0.0016 less, so the tolerance of 1e-6 also pins the
    // conversion factor.
    EXPECT_NEAR(job.pageMargins().left, 944.883528, 1e-6);
    EXPECT_NEAR(job.pageMargins().top, 236.220882, 1e-6);
    EXPECT_NEAR(job.pageMargins().right, 708.662646, 1e-6);
    EXPECT_NEAR(job.pageMargins().bottom, 236.220882, 1e-6);
    // 3 mm at the same factor.
    EXPECT_NEAR(job.bodyMargins().top, 141.7325292, 1e-6);
    EXPECT_EQ(job.bodyMargins().left + job.bodyMargins().right + job.bodyMargins().bottom, 0.0);
    // The printer's own margins are 0: its page is the whole sheet.
    EXPECT_EQ(job.printer().pageRect(QPrinter::DevicePixel), job.printer().paperRect(QPrinter::DevicePixel));
}

// --- Pagination --------------------------------------------------------------

// A block is a one-cell table labelled "B<index>" whose image makes it the
// given fraction of a page body tall; a negative fraction is a page break, 0
// a spacer (an empty paragraph between sections).
struct PaginationCase
{
    // Names the case in the test output, through PrintTo.
    const char* what;
    std::vector<double> blocks;
    std::vector<std::string> pages; // the labels on each page
};

void PrintTo(const PaginationCase& paginationCase, std::ostream* out)
{
    *out << paginationCase.what;
}

// The labels count the breaks and spacers too, so {0.2, -1, 0.2} gives B0 and B2. A table is a
// little taller than its image: of the blocks of 0.05, only 17 fit on a page, not 20.
const PaginationCase paginationCases[] = {
    {"blocks that fit share one page", {0.3, 0.3, 0.3}, {"B0 B1 B2"}},
    {"many small blocks fill a page to its end", std::vector<double>(24, 0.05), {"B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 B10 B11 B12 B13 B14 B15 B16", "B17 B18 B19 B20 B21 B22 B23"}},
    {"a block that does not fit begins the next page", {0.4, 0.4, 0.4}, {"B0 B1", "B2"}},
    {"a page break ends its page", {0.2, -1, 0.2}, {"B0", "B2"}},
    {"an oversized block stands alone", {0.2, 1.5, 0.2}, {"B0", "B1", "B2"}},
    {"a page break as the first block prints no empty page", {-1, 0.2}, {"B1"}},
    {"spacers behind the last content print no page", {0.97, 0, 0, 0, 0, 0, 0, 0, 0}, {"B0"}},
    {"spacers before a page break print no page", {0.97, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0.2}, {"B0", "B10"}},
    {"a page break behind an oversized block ends its page in place", {1.5, -1, 0.2}, {"B0", "B2"}},
    {"no blocks, no pages", {}, {}},
};

class PaginationFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running.
        ASSERT_TRUE(m_folder.isValid());
        m_job.addDefaultResources();
        m_job.setMarginals();
    }

    // Content block index is row index + 1 of the section "Liste".
    std::shared_ptr<ContentBlock> block(std::size_t index, double fraction)
    {
        if (fraction < 0)
            return std::make_shared<PageBreakBlock>();
        // The exact comparison works because the fractions come straight from the literals of the
        // case tables.
        if (fraction == 0)
            return std::make_shared<ParagraphBlock>();
        // The height is in printer pixels, but an HTML image is sized in screen pixels. At 1200
        // and 100 dpi, 6000 printer pixels become 6000 * 100 / 1200 = 500 screen pixels.
        const double devicePixels = fraction * m_job.availableHeight(1);
        const long screenPixels = std::lround(devicePixels * defaultDpi() / m_job.printer().resolution());
        auto html = std::make_shared<HtmlBlock>("<table><tr><td>B" + std::to_string(index)
            + "<img src='qrc:///images/transparent.png' width='1' height='" + std::to_string(screenPixels)
            + "'></td></tr></table>");
        // The place is one more than the label, so a notice "ab Nr. 19" means block B18.
        html->setSubject(QStringLiteral("Liste"), QStringLiteral("Nr. %1").arg(index + 1));
        return html;
    }

    BlockList blocks(const std::vector<double>& fractions)
    {
        BlockList list;
        for (std::size_t i = 0; i < fractions.size(); ++i)
            list.push_back(block(i, fractions[i]));
        return list;
    }

    // The text of each page, the blocks' labels and the notice.
    std::vector<std::string> pageTexts() const
    {
        // Line ends and the no-break spaces of the notice become single blanks, and the characters
        // that stand for the images are removed, which leaves texts such as "B0 B1".
        std::vector<std::string> pages;
        for (const auto& page : m_job.pages())
            pages.push_back(
                page->toPlainText().simplified().remove(QChar::ObjectReplacementCharacter).trimmed().toStdString());
        return pages;
    }

    // Declared before the job, whose initializer already asks it for the file path.
    QTemporaryDir m_folder;
    PrintJob m_job{m_folder.filePath("r.pdf"), "Haus", styleSheet()};
};

// The parameter interface is added beside the fixture, not through TestWithParam, so that
// Pagination and Cut can share one fixture with different case types.
class Pagination : public PaginationFixture, public testing::WithParamInterface<PaginationCase>
{
};

TEST_P(Pagination, PlacesWholeBlocksOnPages)
{
    m_job.paginate(blocks(GetParam().blocks));

    const std::vector<std::string> pages = pageTexts();
    EXPECT_EQ(pages, GetParam().pages);
    EXPECT_EQ(m_job.droppedBlocks(), 0);
    // pageTexts() gives one text for each page, so pages[i] exists even when the comparison above
    // failed.
    for (std::size_t i = 0; i < m_job.pages().size(); ++i) {
        // A page of several blocks fits on its one sheet.
        if (pages[i].find(' ') != std::string::npos) {
            // An oversized block has a page to itself, so its text holds no blank and it escapes
            // this check. Page numbers start at 1, the index at 0.
            EXPECT_LE(m_job.pages()[i]->size().height(), m_job.availableHeight(static_cast<int>(i) + 1));
            EXPECT_EQ(m_job.pages()[i]->pageCount(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PrintJob, Pagination, testing::ValuesIn(paginationCases));

// Blocks that need more than nine pages: the ninth ends with the notice of
// what is missing, for which its last blocks make room.
struct CutCase
{
    const char* what;
    std::vector<double> blocks;
    std::string lastPage;
    // Counts the blocks left out, including those taken off the ninth page to make room for the
    // notice.
    int dropped;
};

void PrintTo(const CutCase& cutCase, std::ostream* out)
{
    *out << cutCase.what;
}

// Nine pages, each filled by two blocks, with no room left for a line, and
// one block more.
std::vector<double> fullPagesAndOneMore()
{
    // 0.45 + 0.52 = 0.97 of each page is taken before the height of the table frames, so B17 has
    // to give way to the notice, and B17 and B18 are dropped.
    std::vector<double> blocks;
    for (int page = 0; page < 9; ++page)
        blocks.insert(blocks.end(), {0.45, 0.52});
    blocks.push_back(0.2);
    return blocks;
}

const std::string incomplete = "Dieser Bericht ist unvollständig: Er ist länger als 9 Seiten. Nicht gedruckt: ";

// In the last case B10 would fit below B8 by its height, but the break at index 9 has ended the
// page. That break belongs to the ninth page and is not counted as dropped, so the count is 1 and
// the list goes on at Nr. 11.
const CutCase cutCases[] = {
    {"room below the last block takes the notice", std::vector<double>(19, 0.45),
        "B16 B17 " + incomplete + "Liste ab Nr. 19.", 1},
    {"a full last page gives up its last block", fullPagesAndOneMore(),
        "B16 " + incomplete + "Liste ab Nr. 18.", 2},
    {"a block taller than the last page goes, the notice stands alone",
        {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 1.5, 0.2}, incomplete + "Liste ab Nr. 9.", 2},
    {"a page break keeps the notice on its page", {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.2, -1, 0.2},
        "B8 " + incomplete + "Liste ab Nr. 11.", 1},
};

class Cut : public PaginationFixture, public testing::WithParamInterface<CutCase>
{
};

TEST_P(Cut, EndsTheLastPageWithWhatIsMissing)
{
    m_job.paginate(blocks(GetParam().blocks));

    const std::vector<std::string> pages = pageTexts();
    // The checks below read the last page, which an empty list does not have.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), GetParam().lastPage);
    EXPECT_EQ(m_job.sheetCount(), 9);
    // The notice counts towards the height, so it must not push the page beyond its sheet.
    EXPECT_LE(m_job.pages().back()->size().height(), m_job.availableHeight(9));
    EXPECT_EQ(m_job.droppedBlocks(), GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(PrintJob, Cut, testing::ValuesIn(cutCases));

TEST(PrintJob, BodyIsNarrowerThanTheSheetByTheSideMargins)
{
    QTemporaryDir folder;
    PrintJob job(folder.filePath("r.pdf"), "", styleSheet());
    const auto document = job.createDocument(1000, styleSheet(), &job.printer());
    EXPECT_EQ(document->textWidth(), 1000);
    EXPECT_EQ(document->defaultFont().family(), QStringLiteral("Rubik"));
    EXPECT_EQ(document->defaultFont().pointSize(), 10);
    job.setMarginals();
    // The PDF's A4 sheet is 595 points wide: 9917 device pixels at 1200 dpi.
    EXPECT_EQ(job.printer().pageRect(QPrinter::DevicePixel).width(), 9917);
    // 9917 - 944.88 - 708.66 = 8263.45, rounded to 8263 pixels between the side margins.
    EXPECT_EQ(job.headerDocument(0)->textWidth(), std::lround(9917 - 944.883528 - 708.662646));
}

// --- Placeholders --------------------------------------------------------------

TEST(PrintJob, ReplacesEveryPlaceholderInItsFormat)
{
    // The text holds the page placeholder three times, once in small letters, and the project's
    // inside bold text. The date prints without leading zeros.
    QTemporaryDir folder;
    PrintJob job(folder.filePath("r.pdf"), "Haus A", styleSheet());
    QTextDocument document;
    document.setHtml("<p>%%P%%/%%NP%% %%p%% <b>%%PROJECT%%</b> %%DATE%% %%P%%</p>");

    job.replacePlaceholders(document, 2, 12, QDate(2026, 3, 5));

    EXPECT_EQ(document.toPlainText(), QStringLiteral("2/12 2 Haus A 5.3.2026 2"));
    // The name must take over the format of the placeholder it replaces.
    QTextCursor bold = document.find(QStringLiteral("Haus A"));
    ASSERT_FALSE(bold.isNull());
    EXPECT_EQ(bold.charFormat().fontWeight(), QFont::Bold);
}

// The replacement contains the search text, so a search that began again at its start would not
// end. The capital A is found as well: letter case does not count.
TEST(ReplaceAll, SearchesOnBehindEachReplacement)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("a b A"));
    replaceAll(document, QStringLiteral("a"), QStringLiteral("aa"));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("aa b aa"));
    // An empty search text must leave the document as it is.
    replaceAll(document, QString(), QStringLiteral("x"));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("aa b aa"));
}

} // namespace
