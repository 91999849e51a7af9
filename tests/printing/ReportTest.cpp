/*
 * Prints small reports through FixtureReport and judges them from outside: by the code and reason
 * print() gives, by the messages it logs and by what command-line tools read back from the PDF.
 * The first tests cover the properties and the debug text without printing. The next go through
 * refused targets, failing builds and layouts, a full disk, a killed process and too many pages,
 * and look at what is left on disk. The last lay out whole reports and check their text, fonts,
 * pictures and word positions; they need pdfinfo, pdftotext, pdffonts, pdfimages and pdftoppm on
 * the search path.
 */
#include "printing/Report.h"

#include "FileSystemLimits.h"
#include "FixtureReport.h"
#include "ProcessorDeadline.h"
#include "settings/AppSettings.h"
#include "MessageCapture.h"
#include "PrintedLogo.h"
#include "ProjectTrees.h"
#include "printing/Elements.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "printing/PageBreakBlock.h"
#include "printing/PrintJob.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMetaProperty>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

using quarix::test::FixtureReport;
using quarix::test::MessageCapture;
using namespace zeb::printing;

namespace {

// Runs a program to its end and returns its standard output as UTF-8 text. A failed run is
// recorded with its error output but does not stop the caller, which then works on whatever was
// printed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(quarix::test::ProcessorDeadline::waitForFinished(process)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QUrl fileUrl(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

// The text goes into the paragraph as HTML without escaping, and placeholders in it are filled
// when the report prints.
std::shared_ptr<HtmlBlock> textBlock(const QString& text)
{
    auto block = std::make_shared<HtmlBlock>();
    *block << "<p>" + text + "</p>";
    return block;
}

// --- Properties ----------------------------------------------------------------

TEST(ReportProperties, NewReportHoldsTheDefaults)
{
    FixtureReport report;
    EXPECT_EQ(report.sideView().toString(), Report::placeholderView());
    EXPECT_EQ(report.topView().toString(), Report::placeholderView());
    for (const char* list : {"reactionPlots", "arrangementsView", "boundaryLayoutsView"})
        EXPECT_TRUE(report.property(list).toList().isEmpty()) << list;
    EXPECT_EQ(report.sideViewWidth(), 0);
    EXPECT_EQ(report.topViewWidth(), 0);
    EXPECT_EQ(report.arrangementsWidth(), 800);
    EXPECT_EQ(report.boundaryLayoutsWidth(), 400);
    for (const char* flag : {"showViews", "showReactions", "showArrangements", "showSketches", "showBoundaryLayout"})
        EXPECT_TRUE(report.property(flag).toBool()) << flag;
    EXPECT_EQ(report.droppedBlocks(), 0);
    EXPECT_EQ(report.project(), nullptr);
    EXPECT_EQ(report.connectorModel(), nullptr);
}

// Takes each property through three writes: its current value must stay silent, another value must
// signal once, and that same value again must stay silent.
TEST(ReportProperties, WidthsAndFlagsSignalOnlyARealChange)
{
    FixtureReport report;
    for (const char* name : {"sideViewWidth", "topViewWidth", "arrangementsWidth", "boundaryLayoutsWidth",
             "showViews", "showReactions", "showArrangements", "showSketches", "showBoundaryLayout"}) {
        const QMetaProperty property = report.metaObject()->property(report.metaObject()->indexOfProperty(name));
        // The spy below needs the signal's signature, so a property without one ends the test.
        ASSERT_TRUE(property.hasNotifySignal()) << name;
        // QSignalSpy expects the string that the SIGNAL() macro makes, which is the signature with
        // a "2" in front. Here the signature comes from the meta-object, so one loop serves every
        // property.
        QSignalSpy spy(&report, QByteArray("2") + property.notifySignal().methodSignature());
        const QVariant current = property.read(&report);
        // A value sure to differ: a flag is turned over, a width grows by 7, such as 800 to 807.
        const QVariant other = current.type() == QVariant::Bool ? QVariant(!current.toBool())
                                                                : QVariant(current.toInt() + 7);
        property.write(&report, current);
        EXPECT_EQ(spy.count(), 0) << name;
        property.write(&report, other);
        EXPECT_EQ(spy.count(), 1) << name;
        EXPECT_EQ(property.read(&report), other) << name;
        property.write(&report, other);
        EXPECT_EQ(spy.count(), 1) << name;
    }
}

TEST(ReportProperties, ViewsKeepTheTextOfWhatIsWritten)
{
    FixtureReport report;
    report.setProperty("sideView", QStringLiteral("data:image/png;base64,AA"));
    // An address may be written as a QUrl as well as a string; either way the view reads back
    // equal to its text.
    report.setProperty("topView", QUrl(QStringLiteral("qrc:///images/red.png")));
    EXPECT_EQ(report.sideView(), QVariant(QStringLiteral("data:image/png;base64,AA")));
    EXPECT_EQ(report.topView(), QVariant(QStringLiteral("qrc:///images/red.png")));
}

TEST(ReportProperties, ListsRoundTripAndReplaceTheirContent)
{
    FixtureReport report;
    const QVariantList plots = {QVariantList{"Rand 1", "v1", "m1"}, QVariantList{"Rand 2", "v2", "m2"}};
    report.setProperty("reactionPlots", plots);
    EXPECT_EQ(report.property("reactionPlots").toList(), plots);
    EXPECT_EQ(report.reactionPlotsList(), (Report::TextLists{{"Rand 1", "v1", "m1"}, {"Rand 2", "v2", "m2"}}));

    // An entry that is no list becomes an empty list instead of being dropped, so the three
    // entries keep their positions.
    report.setProperty("arrangementsView", QVariantList{QVariantList{"a", "b"}, QStringLiteral("no list"), 5});
    EXPECT_EQ(report.arrangementsViewList(), (Report::TextLists{{"a", "b"}, {}, {}}));

    // Two plots were set before; one entry afterwards shows that a write replaces the list and
    // does not append to it.
    report.setProperty("reactionPlots", QVariantList{QVariantList{"x"}});
    EXPECT_EQ(report.reactionPlotsList(), (Report::TextLists{{"x"}}));
    report.setProperty("reactionPlots", QVariantList{});
    EXPECT_TRUE(report.reactionPlotsList().empty());

    report.setProperty("boundaryLayoutsView", QVariantList{QVariantList{"l"}});
    EXPECT_EQ(report.property("boundaryLayoutsView").toList(), (QVariantList{QVariantList{"l"}}));
}

TEST(ReportProperties, PlaceholderIsA24PixelCornerAngle)
{
    const QString url = Report::placeholderView();
    const QString prefix = QStringLiteral("data:image/png;base64,");
    ASSERT_TRUE(url.startsWith(prefix));
    // Only the part behind the prefix is base64, so the prefix is cut off before decoding.
    const QImage image = QImage::fromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "PNG");
    ASSERT_EQ(image.size(), QSize(24, 24));
    // Rows and columns 0 to 6 form the two solid arms of the angle, and row and column 7 their
    // softened edge. Row 7, column 3 is still 255, as the first test wins; row 7, column 10 gives
    // 226, row 10, column 7 gives 224, and row 10, column 10 is clear.
    const auto expectedAlpha = [](int row, int column) {
        if (row <= 6 || column <= 6)
            return 255;
        if (row == 7)
            return column == 7 ? 252 : 226;
        return column == 7 ? 224 : 0;
    };
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 24; ++column) {
            const QColor pixel = image.pixelColor(column, row);
            // An assertion, so that a wrong picture reports its first bad pixel and not up to 576
            // of them.
            ASSERT_EQ(pixel.alpha(), expectedAlpha(row, column)) << row << ", " << column;
            if (pixel.alpha() > 0) {
                // The mask drops the alpha byte, so this asks for pure black. Clear pixels are
                // left out, as their colour cannot be seen.
                ASSERT_EQ(pixel.rgb() & 0xffffff, 0u) << row << ", " << column;
            }
        }
    }
}

TEST(ReportDebug, ListsFlagsConnectorCountAndTheSetSections)
{
    FixtureReport report;
    // Without a project and a connector model the text is this one line, with a count of 0.
    EXPECT_EQ(report.debug(), QStringLiteral("Settings for report: show views=1, show reactions=1, "
                                             "show arrangements=1, show boundary layouts=1, num connectors=0\n"));

    zeb::interface::ConnectorListModel model;
    for (int i = 0; i < 3; ++i)
        model.append(zeb::interface::Connector());
    zeb::interface::Project project;
    project.setName(QStringLiteral("Haus"));
    report.setConnectorModel(&model);
    report.setProject(&project);
    report.setShowReactions(false);
    // The line names four flags and this one is not among them, so switching it off must not
    // change the text expected below.
    report.setShowSketches(false);

    const QString text = report.debug();
    const QString firstLine = QStringLiteral("Settings for report: show views=1, show reactions=0, "
                                             "show arrangements=1, show boundary layouts=1, num connectors=3\n");
    ASSERT_TRUE(text.startsWith(firstLine)) << text.toStdString();
    // The project writes its own section into a stream; debug() must append exactly that text
    // behind the first line, with nothing after it.
    std::ostringstream section;
    project.writeSection(section);
    EXPECT_EQ(text.mid(firstLine.size()), QString::fromStdString(section.str()));
}

// --- Print run ---------------------------------------------------------------------

struct PrintCase
{
    const char* what;
    // "%1" stands for a fresh temporary folder, "%2" for a folder in which
    // the test cannot make a file.
    QString target;
    // Whether the fixture has the data it needs; without it, print() gives -3 once the target has
    // been accepted.
    bool complete;
    // The code of print(): the number of pages, or -1 when layout or writing fails, -2 when the
    // target is refused, -3 when data is missing or the build fails.
    int expected;
    const char* failure; // a part of the reason the report gives
};

void PrintTo(const PrintCase& printCase, std::ostream* out)
{
    *out << printCase.what;
}

// The second case has both a bad target and missing data and expects -2, which fixes the order:
// the target is checked first. A report without blocks is no failure; it gives 0 pages and an
// empty reason.
const PrintCase printCases[] = {
    {"missing folder", "%1/missing/report.pdf", true, -2, "/missing/report.pdf': the folder '"},
    {"missing folder beats missing data", "%1/missing/report.pdf", false, -2, "does not exist"},
    {"folder as target", "%1", true, -2, "': it is no regular file"},
    {"web address", "https://www.morvane.example/report.pdf", true, -2, "is no local file"},
    {"empty address", "", true, -2, "'' is no local file"},
    {"missing data", "%1/report.pdf", false, -3, "Report objects missing"},
    {"file that cannot be created", "/proc/report.pdf", true, -2, "cannot open '/proc/report.pdf' for writing"},
    {"folder without write permission", "%2/report.pdf", true, -2, "/report.pdf' for writing: "},
    {"empty build", "%1/report.pdf", true, 0, ""},
};

// The cases run as the suite Report/PrintRun, so the plain tests named PrintRun further down form
// a suite of their own.
class PrintRun : public testing::TestWithParam<PrintCase>
{
};

TEST_P(PrintRun, ReturnsItsCodeAndReason)
{
    QTemporaryDir folder;
    const QString unwritable = quarix::test::unwritableFolder(folder.path());
    // Only the case with "%2" depends on a folder closed to this process; the others run for any
    // user.
    if (GetParam().target.contains("%2") && unwritable.isEmpty())
        GTEST_SKIP() << "this process can write everywhere";
    const QString target = QString(GetParam().target).replace("%1", folder.path()).replace("%2", unwritable);
    FixtureReport report;
    report.complete = GetParam().complete;
    // A web address must reach print() with its own scheme. Passed through fileUrl(), it would
    // turn into a local path and miss the refusal it is meant to cause.
    const QUrl url = target.startsWith("https:") || target.isEmpty() ? QUrl(target) : fileUrl(target);
    MessageCapture capture;

    EXPECT_EQ(report.print(url), GetParam().expected);

    // The successful case expects an empty part, which any text contains; the next line is what
    // requires its reason to be empty.
    EXPECT_TRUE(report.failure().contains(GetParam().failure)) << report.failure().toStdString();
    EXPECT_EQ(report.failure().isEmpty(), GetParam().expected >= 0);
    if (GetParam().expected < 0) {
        // The reason must also be logged, as a whole message of its own.
        EXPECT_TRUE(capture.messages().contains(report.failure())) << capture.messages().join('\n').toStdString();
    }
    if (GetParam().expected < -1) {
        // When the folder itself is the target it exists already, so the check asks for a
        // report.pdf inside it instead.
        EXPECT_FALSE(QFile::exists(target.endsWith(".pdf") ? target : folder.filePath("report.pdf")));
    }
}

INSTANTIATE_TEST_SUITE_P(Report, PrintRun, testing::ValuesIn(printCases));

TEST(PrintRun, FailingBuildTouchesNoFile)
{
    QTemporaryDir folder;
    FixtureReport report;
    report.blocks = {textBlock("x")};
    // The exception comes out of the build, before anything is painted. That gives -3, and no file
    // may have been made by then.
    report.onBuild = [](PrintJob&) { throw std::runtime_error("no connectors"); };
    MessageCapture capture;

    EXPECT_EQ(report.print(fileUrl(folder.filePath("report.pdf"))), -3);

    EXPECT_FALSE(QFile::exists(folder.filePath("report.pdf")));
    EXPECT_TRUE(capture.messages().contains(QStringLiteral("Report build failed: no connectors")))
        << capture.messages().join('\n').toStdString();
    // The same report object must print normally after a failure, once the cause is gone.
    report.onBuild = nullptr;
    EXPECT_EQ(report.print(fileUrl(folder.filePath("report.pdf"))), 1);
}

// A block whose insertion fails, as a section could on bad data.
class ThrowingBlock : public ContentBlock
{
public:
    ThrowingBlock()
        : ContentBlock(Content)
    {
    }
    // Thrown when the block is put into a document, not when the report is built, which is why the
    // print gives -1 and not -3.
    void insert(QTextCursor&) override { throw std::length_error("table too wide"); }
};

TEST(PrintRun, FailingLayoutGivesMinusOne)
{
    QTemporaryDir folder;
    FixtureReport report;
    // A sound block comes first, so the layout has already begun when the second one fails.
    report.blocks = {textBlock("x"), std::make_shared<ThrowingBlock>()};
    MessageCapture capture;

    EXPECT_EQ(report.print(fileUrl(folder.filePath("report.pdf"))), -1);

    EXPECT_TRUE(capture.messages().contains(QStringLiteral("Report painting failed: table too wide")))
        << capture.messages().join('\n').toStdString();
}

// A report of three pages of text, longer than a 4000-byte file.
void fillThreePages(FixtureReport& report)
{
    // The last page is followed by a break too. It opens no fourth page: print() gives 3.
    for (int page = 1; page <= 3; ++page)
        report.blocks.insert(report.blocks.end(), {textBlock(QString("Seite %1").arg(page)),
                                                      std::make_shared<PageBreakBlock>()});
}

// The print's code when the disk takes no more than 4000 bytes of the file.
int printOnAFullDisk(FixtureReport& report, const QString& path)
{
    MessageCapture capture;
    // The limit lasts until this function returns, so a caller can read the file or print again
    // without it.
    const quarix::test::FileSizeLimit fullDisk(4000);
    return report.print(fileUrl(path));
}

// A full disk: the PDF writer does not notice that its writes fail.
TEST(PrintRun, FileCutShortGivesMinusOneAndIsRemoved)
{
    QTemporaryDir folder;
    FixtureReport report;
    fillThreePages(report);
    const QString path = folder.filePath("report.pdf");

    EXPECT_EQ(printOnAFullDisk(report, path), -1);
    EXPECT_EQ(report.failure(), QString("'%1' was not written completely").arg(path));
    // No report was there before, so nothing may remain under its name, not even the part that was
    // written.
    EXPECT_FALSE(QFile::exists(path));
    // Without the limit the same report prints its three pages, and the reason of the failed print
    // is cleared.
    EXPECT_EQ(report.print(fileUrl(path)), 3);
    EXPECT_TRUE(report.failure().isEmpty());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A report printed before, of one page with text, and its bytes.
QByteArray printOldReport(const QString& path)
{
    // A report object of its own, so the one under test starts with no earlier print behind it.
    FixtureReport report;
    report.blocks = {textBlock("Alter Bericht")};
    EXPECT_EQ(report.print(fileUrl(path)), 1);
    return bytesOf(path);
}

// The file is a whole PDF of one page that shows text, and the only file of
// its folder.
void expectOnlyReportShowing(const QString& path, const QString& text)
{
    // Hidden files are listed as well, so an unfinished file left behind under a dotted name would
    // show up here.
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    EXPECT_TRUE(run("pdftotext", {path, "-"}).contains(text));
}

TEST(PrintRun, PrintOnAFullDiskLeavesTheOldReport)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    const QByteArray old = printOldReport(path);
    FixtureReport report;
    fillThreePages(report);

    EXPECT_EQ(printOnAFullDisk(report, path), -1);
    EXPECT_EQ(report.failure(), QString("'%1' was not written completely").arg(path));
    // Comparing all the bytes shows that the failed print did not touch the old file, where
    // comparing the text could miss a rewrite.
    EXPECT_EQ(bytesOf(path), old);
    expectOnlyReportShowing(path, "Alter Bericht");
}

// The killed print leaves its unfinished file, which the next print of the
// same report takes up.
TEST(PrintRun, KilledPrintLeavesTheOldReport)
{
    QTemporaryDir folder;
    // The report gets a subfolder to itself, and the child's settings go beside it, so the final
    // look at the folder finds only what the prints leave there.
    const QString path = folder.filePath("reports/report.pdf");
    ASSERT_TRUE(QDir(folder.path()).mkpath("reports"));
    const QByteArray old = printOldReport(path);

    QProcess child;
    // The child gets the report to overwrite and a settings folder. It stops for good while
    // painting its second page, so the kill below strikes an unfinished print.
    child.start(QString::fromStdString(quarix::test::buildTree() + "/" QUARIX_PRINT_UNTIL_KILLED), {path, folder.filePath("settings")});
    ASSERT_TRUE(child.waitForStarted(-1));
    const quarix::test::ProcessorDeadline deadline(child.processId(), 60);
    QByteArray said;
    // Ends when the word has arrived, when the child has ended by itself or when its deadline has
    // passed, so a broken child cannot hang the test. The output is collected over the rounds, as
    // the word may arrive in pieces.
    while (!said.contains("painting") && child.state() == QProcess::Running && !deadline.hasExpired()) {
        // Waits 100 ms at most, so that the other two conditions are looked at again.
        child.waitForReadyRead(100);
        said += child.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("painting")) << child.readAllStandardError().toStdString();
    // kill() sends SIGKILL, which the child cannot handle, so none of its own code gets to clean
    // up.
    child.kill();
    // The child must have ended before its files are read.
    ASSERT_TRUE(quarix::test::ProcessorDeadline::waitForFinished(child));
    EXPECT_EQ(bytesOf(path), old);

    FixtureReport report;
    report.blocks = {textBlock("Neuer Bericht")};
    EXPECT_EQ(report.print(fileUrl(path)), 1);
    // The folder holding one file again shows that the new print has used up what the killed one
    // left.
    expectOnlyReportShowing(path, "Neuer Bericht");
}

// The ninth page says on paper what the report lacks.
TEST(PrintRun, ContentBeyondNinePagesIsLeftOutAndCounted)
{
    QTemporaryDir folder;
    FixtureReport report;
    // The list holds shared pointers, so a single break object can stand in all twelve places.
    const auto pageBreak = std::make_shared<PageBreakBlock>();
    for (int page = 1; page <= 12; ++page) {
        auto block = textBlock(QString("Seite %1").arg(page));
        // The place is the bare page number, which gives "Seiten ab 10" in the notice.
        block->setSubject(QStringLiteral("Seiten"), QString::number(page));
        report.blocks.insert(report.blocks.end(), {block, pageBreak});
    }
    QSignalSpy dropped(&report, &Report::droppedBlocksChanged);
    MessageCapture capture;

    EXPECT_EQ(report.print(fileUrl(folder.filePath("report.pdf"))), 9);

    // The break behind "Seite 9" still ends the ninth page. Left out are the blocks of pages 10,
    // 11 and 12 and the break behind each: 3 + 3 = 6.
    EXPECT_EQ(report.droppedBlocks(), 6);
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_TRUE(capture.messages().contains(QStringLiteral("Report longer than 9 pages: 6 blocks left out")))
        << capture.messages().join('\n').toStdString();
    const QString info = run("pdfinfo", {folder.filePath("report.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+9\n"))) << info.toStdString();
    // Reading starts at page 9, the last one. The text is simplified before the search because the
    // notice may wrap over several lines.
    const QString lastPage = run("pdftotext", {"-f", "9", "-enc", "UTF-8", folder.filePath("report.pdf"), "-"});
    EXPECT_TRUE(lastPage.simplified().contains(
        "Seite 9 Dieser Bericht ist unvollständig: Er ist länger als 9 Seiten. Nicht gedruckt: Seiten ab 10."))
        << lastPage.toStdString();

    // Keeps "Seite 1" and its break. The count goes from 6 back to 0, which is the second change
    // the spy sees.
    report.blocks.resize(2);
    EXPECT_EQ(report.print(fileUrl(folder.filePath("report.pdf"))), 1);
    EXPECT_EQ(report.droppedBlocks(), 0);
    EXPECT_EQ(dropped.count(), 2);
}

// --- A whole report --------------------------------------------------------------

QString pngDataUrl()
{
    // A white picture with a blue field of 160 x 60 pixels; FirstPageShowsTheViewAndTheRules looks
    // for that blue on the printed page.
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(20, 20, 160, 60, QColor("#2060c0"));
    // Painting is ended before the image is read for saving.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return imageDataUrl(QString::fromLatin1(bytes.toBase64()), QStringLiteral("png"));
}

// Prints a report with a project block, a view and two more pages of text. Each test gets a fresh
// fixture and so a PDF of its own to examine.
class ThreePageReport : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_project.setName(QStringLiteral("Haus am See"));
        m_project.setTypeName(QStringLiteral("Balkon"));
        m_report.setProject(&m_project);
        Elements elements;
        elements.addProject(m_report.blocks, &m_project);
        elements.addViews(m_report.blocks, "Ansicht", 400, pngDataUrl().toStdString(), "", "", -1, "", "");
        const auto pageBreak = std::make_shared<PageBreakBlock>();
        m_report.blocks.insert(m_report.blocks.end(),
            {pageBreak, textBlock("Zweite Seite von %%PROJECT%%"), pageBreak, textBlock("Dritte Seite")});
        // Sets a fixed date while the report is being built, so that the footer can be compared
        // with 5.3.2026 on any day.
        m_report.onBuild = [](PrintJob& job) { job.setDate(QDate(2026, 3, 5)); };
        // A fatal failure here keeps the tests from examining a PDF that is missing or has other
        // pages.
        ASSERT_EQ(m_report.print(fileUrl(path())), 3);
    }

    QString path() const { return m_folder.filePath("report.pdf"); }

    QTemporaryDir m_folder;
    // Declared before the report that points to it, and therefore destroyed after it.
    zeb::interface::Project m_project;
    FixtureReport m_report;
};

TEST_F(ThreePageReport, IsAnA4PdfOfItsMaker)
{
    const QString info = run("pdfinfo", {path()});
    EXPECT_TRUE(info.contains(QRegularExpression("PDF version:\\s+1\\.4\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+QUARIX - MORVANE - www\\.morvane\\.example\n")))
        << info.toStdString();
    // The sheet may be given in whole points or with decimals, so both forms are accepted.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\n"))) << info.toStdString();
}

TEST_F(ThreePageReport, PagesCarryHeaderFooterAndContent)
{
    // pdftotext ends each page with a form feed, so the split leaves an empty text behind the
    // third page; hence at least three parts, not exactly three.
    const QStringList pages = run("pdftotext", {"-enc", "UTF-8", path(), "-"}).split('\f');
    ASSERT_GE(pages.size(), 3);
    for (int page = 1; page <= 3; ++page) {
        const QString text = pages[page - 1];
        for (const QString& line : {QStringLiteral("Beispiel Bauteile AG"), QStringLiteral("Musterstrasse 12"),
                 QStringLiteral("8000 Zürich, Schweiz"),
                 QStringLiteral("T: +41 00 000 00 00, www.beispiel-bauteile.example"),
                 QStringLiteral("Version: 3.0.0"), QStringLiteral("5.3.2026"),
                 QStringLiteral("Seite: %1/3").arg(page)})
            EXPECT_TRUE(text.contains(line)) << page << ": " << line.toStdString() << "\n" << text.toStdString();
        // The tiny hidden line may wrap in its cell.
        EXPECT_TRUE(text.simplified().contains(QRegularExpression("QUARIX 3\\.0\\.0, .*, \\d\\d:\\d\\d:\\d\\d")))
            << text.toStdString();
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Projekt:")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Haus am See")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Geometrie und Belastung")));
    // The block was written with %%PROJECT%%, so placeholders are filled in the body as well as in
    // the footer.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zweite Seite von Haus am See")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Dritte Seite")));
}

// The user's texts print as typed, whichever placeholder they hold; the
// footer's own placeholders are still filled.
struct LiteralCase
{
    // Names the one input that receives the text; UserText compares it with the names of the three
    // inputs.
    const char* field;
    QString text;
};

void PrintTo(const LiteralCase& literalCase, std::ostream* out)
{
    *out << literalCase.field;
}

class UserText : public testing::TestWithParam<LiteralCase>
{
};

// Together the texts cover page, page count, date and project, with the page count in small
// letters too.
const LiteralCase literalCases[] = {
    {"project name", QStringLiteral("Haus %%P%%/%%NP%%")},
    {"remark", QStringLiteral("Stand %%DATE%%")},
    {"user", QStringLiteral("Ann %%PROJECT%% %%np%%")},
};

// Prints the project block of project and the blocks after it on 5.3.2026;
// the PDF's text.
QString printedText(zeb::interface::Project& project, const BlockList& after = {})
{
    QTemporaryDir folder;
    FixtureReport report;
    report.setProject(&project);
    Elements().addProject(report.blocks, &project);
    // The blocks follow the project block and have to fit on the same page, as one page is
    // expected below.
    report.blocks.insert(report.blocks.end(), after.begin(), after.end());
    report.onBuild = [](PrintJob& job) { job.setDate(QDate(2026, 3, 5)); };
    const QString path = folder.filePath("report.pdf");
    EXPECT_EQ(report.print(fileUrl(path)), 1);
    return run("pdftotext", {"-enc", "UTF-8", path, "-"});
}

TEST_P(UserText, PrintsItsPlaceholdersLiterally)
{
    const LiteralCase& literalCase = GetParam();
    // Gives the text to the field of this case and leaves the other two empty, so a match in the
    // PDF can come only from that field.
    const auto textOf = [&](const char* field) {
        return literalCase.field == std::string(field) ? literalCase.text : QString();
    };
    zeb::interface::Project project;
    project.setName(textOf("project name"));
    project.setRemark(textOf("remark"));
    zeb::AppSettings::instance()->user()->setName(textOf("user"));
    const QString text = printedText(project);
    // The user belongs to settings shared by the whole process. They are reset after the print and
    // before the checks, so that other tests do not print this name.
    zeb::AppSettings::instance()->user()->reset();

    EXPECT_TRUE(text.contains(literalCase.text)) << text.toStdString();
    // The footer must show real numbers while the user's text keeps its marks; filling the whole
    // page in one go could not tell the two apart.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite: 1/1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5.3.2026"))) << text.toStdString();
}

// The report's own placeholder takes the name as typed, whatever it holds.
TEST(UserText, ReportsPlaceholderTakesTheNameAsTyped)
{
    zeb::interface::Project project;
    project.setName(QStringLiteral("Haus %%P%% %%DATE%%"));
    const QString text = printedText(project, {textBlock("Seite von %%PROJECT%%.")});
    // The project block prints the name as well, so the words around it tie the match to the
    // report's own placeholder. The name put in must not be searched for placeholders again.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite von Haus %%P%% %%DATE%%."))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Report, UserText, testing::ValuesIn(literalCases));

// The words pdftotext finds on the pages, each with its box in points.
struct Word
{
    QString text;
    // Measured from the top left corner of the page, with y growing downwards.
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> wordsOf(const QString& path)
{
    const QString html = run("pdftotext", {"-bbox", "-enc", "UTF-8", path, "-"});
    // The groups are the four edges in the order of the output and then the text, which is why the
    // text is the fifth group but the first member filled below.
    const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<Word> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        words.push_back({found.captured(5), found.captured(1).toDouble(), found.captured(2).toDouble(),
            found.captured(3).toDouble(), found.captured(4).toDouble()});
    }
    return words;
}

// A4 in points, the body between the side margins of 20 and 15 mm.
constexpr double pointsPerMillimetre = 72 / 25.4;
// The sheet is 595.28 x 841.89 points; the body runs from 56.69 to 595.28 - 42.52 = 552.76.
constexpr double sheetWidth = 210 * pointsPerMillimetre;
constexpr double sheetHeight = 297 * pointsPerMillimetre;
constexpr double bodyLeft = 20 * pointsPerMillimetre;
constexpr double bodyRight = sheetWidth - 15 * pointsPerMillimetre;

// A name without blanks longer than a line breaks at the line's end, inside
// its word, and prints whole over its lines; no word leaves the body.
TEST(UserText, LongNameWithoutBlanksBreaksWithinTheBody)
{
    // The name has no blank at which a line could end, so the layout has to break inside it.
    const QString name = QStringLiteral("Sanierung_Wohnanlage_Sonnenhof_Haus_B_Balkone_Nordseite_Variante_3_Stand_"
                                        "2026-12-15_Revision_A_Freigabe_Bauherr_2026-12-1");
    QTemporaryDir folder;
    zeb::interface::Project project;
    project.setName(name);
    FixtureReport report;
    report.setProject(&project);
    Elements().addProject(report.blocks, &project);
    const QString path = folder.filePath("report.pdf");
    ASSERT_EQ(report.print(fileUrl(path)), 1);

    const std::vector<Word> words = wordsOf(path);
    ASSERT_FALSE(words.empty());
    QString printed;
    for (const Word& word : words) {
        // One point of tolerance on either side allows for rounding in the layout and in the
        // tool's output.
        EXPECT_GE(word.xMin, bodyLeft - 1) << word.text.toStdString();
        EXPECT_LE(word.xMax, bodyRight + 1) << word.text.toStdString();
        EXPECT_GE(word.yMin, 0) << word.text.toStdString();
        EXPECT_LE(word.yMax, sheetHeight) << word.text.toStdString();
        // pdftotext reports the pieces of the broken name as separate words. Joined without blanks
        // they give the name again, provided that no character was lost or added at a break.
        printed += word.text;
    }
    EXPECT_TRUE(printed.contains(name)) << printed.toStdString();
}

TEST_F(ThreePageReport, EmbedsTheReportFont)
{
    const QString fonts = run("pdffonts", {path()});
    // The dot does not match a line end, so the "yes" has to stand on the same line as the font's
    // name.
    EXPECT_TRUE(fonts.contains(QRegularExpression("Rubik\\S*\\s.*\\byes\\b"))) << fonts.toStdString();
}

// Every page's header embeds the logo's picture at 300 dpi, sharp on paper
// but not at the printer's 1,200 dpi, which took sixteen times the pixels,
// and without a mask image beside it. The picture has the pixels of 12 mm;
// the header draws it 45 screen pixels (11.9 mm) tall, which makes 302 dpi on
// paper.
TEST_F(ThreePageReport, EmbedsTheLogoAtNoMoreThan300Dpi)
{
    int logos = 0;
    for (const quarix::test::PdfImage& image : quarix::test::pdfImages(path())) {
        // Skips pictures that are not about 12 mm tall on paper, such as the view on the first
        // page.
        if (std::abs(image.millimetresTall() - 12.0) > 0.3)
            continue;
        // A mask of the same height would be listed as "smask" and fail here.
        EXPECT_EQ(image.type.toStdString(), "image") << "page " << image.page;
        ++logos;
        EXPECT_GE(image.yPpi, 290) << "page " << image.page;
        EXPECT_LE(image.yPpi, 305) << "page " << image.page;
    }
    // Without this, the loop would pass for a PDF that has no logo at all.
    EXPECT_GE(logos, 1);
}

TEST_F(ThreePageReport, FirstPageShowsTheViewAndTheRules)
{
    const QString prefix = QCoreApplication::applicationDirPath() + "/report-page";
    // With -singlefile the tool adds no page number, so the file is exactly the prefix with ".png"
    // behind it.
    run("pdftoppm", {"-r", "100", "-png", "-f", "1", "-l", "1", "-singlefile", path(), prefix});
    const QImage page(prefix + ".png");
    ASSERT_FALSE(page.isNull());
    int blue = 0;
    int brand = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // The field painted by pngDataUrl() is #2060c0, that is red 32, green 96, blue 192.
            // The wide limits leave room for what scaling does to the colour.
            blue += (pixel.blue() > 150 && pixel.red() < 80) ? 1 : 0;
            // Counts strong reds: much red with little green and blue, which black text and gray
            // rules do not meet.
            brand += (pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 500) << "the view's picture";
    EXPECT_GT(brand, 20) << "the heading and its rule in the brand colour";
}

} // namespace
