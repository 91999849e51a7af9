/*
 * Checks the three connector reports at two levels: the list of blocks a build leaves in a print
 * job, and the PDF that printing writes, read back through pdfinfo and pdftotext. A page fixture
 * owns the project, material, settings, data and connector and hands their addresses to its
 * report, so a test changes the fixture's objects and then builds or prints. Tests that need
 * calculated values run the analysis first and copy a connector out of the page's model before
 * printing. Translators are state shared by the whole process: one is installed before the texts
 * are built and removed afterwards, so that later tests see German again.
 */
#include "printing/connector/AttikaReport.h"
#include "printing/connector/KonsoleReport.h"
#include "printing/connector/KragReport.h"

#include "ProcessorDeadline.h"
#include "cases/AttikaTokens.h"
#include "cases/CasePage.h"
#include "model/Project.h"
#include "model/TextModules.h"
#include "printing/HtmlBlock.h"
#include "printing/ParagraphBlock.h"
#include "printing/PrintJob.h"
#include "printing/PrintedLogo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zeb::interface;
using zeb::printing::AttikaReport;
using zeb::printing::BlockList;
using zeb::printing::HtmlBlock;
using zeb::printing::KonsoleReport;
using zeb::printing::KragReport;
using zeb::printing::ParagraphBlock;
using zeb::printing::PrintJob;
using zeb::printing::Report;

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A block of another kind, such as the spacer paragraph, or a null pointer gives an empty string.
// A check for expected text then fails as it should, while a check that text is absent passes
// without having looked at any HTML.
std::string htmlOf(const std::shared_ptr<zeb::printing::ContentBlock>& block)
{
    const auto* html = dynamic_cast<const HtmlBlock*>(block.get());
    return html ? html->html().toStdString() : std::string();
}

// A case page with its report and the connector it prints; all set.
template <typename Case, typename ReportType>
struct ReportPage : CasePage<Case>
{
    // The report receives addresses of this page's own members. Tests can therefore alter
    // page.connector or page.data after construction, or assign a whole new connector, and the
    // next build shows it without another set call.
    ReportPage()
    {
        project.setName("Haus am See");
        connector.setInfo(Connector::TYPE, "D");
        connector.setInfo(Connector::VERSION, "N");
        connector.setRibs(2);
        connector.setMultiplicity(1);
        // Stored as a utilisation, not a length: the distance tests expect 0.5 to allow an axis
        // distance of 1 / 0.5 = 2.00 m before the plate's limit applies.
        connector.setCapacity(Connector::DISTANCE, 0.5);
        report.setProject(&project);
        report.setMaterial(&this->material);
        report.setConnectorSettings(&this->settings);
        report.setData(&this->data);
        report.setConnector(&connector);
        report.setSideView(Report::placeholderView());
        report.setSideViewWidth(300);
        // Sketches are off unless a test turns them on, which keeps the block counts short. The
        // views keep the report's own default, and the tests that count blocks with the side view
        // rely on that default being on.
        report.setShowSketches(false);
    }

    // The blocks of one build.
    BlockList build()
    {
        // The job needs a path, but the tests look at its blocks and not at a file. The returned
        // list shares ownership of the blocks, so they stay valid after the job and the folder are
        // gone.
        QTemporaryDir folder;
        PrintJob job(folder.filePath("unused.pdf"), project.name(), QString());
        report.build(job);
        return job.blocks();
    }

    // Members are destroyed in reverse order, so the report declared last goes first, while the
    // objects it points to still exist. Keep it last.
    Project project;
    Connector connector;
    ReportType report;
};

using KragPage = ReportPage<KragData, KragReport>;
using KonsolePage = ReportPage<KonsoleData, KonsoleReport>;
using AttikaPage = ReportPage<AttikaData, AttikaReport>;

// The print's result, and whether a file was written.
std::pair<int, bool> printInto(Report& report)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    const int result = report.print(QUrl::fromLocalFile(path));
    // The existence check runs before the temporary folder's destructor deletes its contents;
    // returning the path and checking in the caller would find nothing.
    return {result, QFileInfo::exists(path)};
}

// --- Completeness ------------------------------------------------------------

template <typename Page>
void expectIncompleteWithoutEachObject()
{
    // One setter call per required object; the name beside it only labels a failure. A sixth
    // required object needs a row here.
    const std::vector<std::pair<const char*, std::function<void(Page&)>>> unsetters = {
        {"connector", [](Page& p) { p.report.setConnector(nullptr); }},
        {"connectorSettings", [](Page& p) { p.report.setConnectorSettings(nullptr); }},
        {"material", [](Page& p) { p.report.setMaterial(nullptr); }},
        {"project", [](Page& p) { p.report.setProject(nullptr); }},
        {"data", [](Page& p) { p.report.setData(nullptr); }},
    };
    for (const auto& unset : unsetters) {
        // A fresh page for each row means exactly one object is missing. Reusing the page would
        // leave the earlier ones unset, and a later row would pass even if its own object were not
        // required.
        Page page;
        EXPECT_TRUE(page.report.isComplete());
        unset.second(page);
        EXPECT_FALSE(page.report.isComplete()) << unset.first;
        // The result -3 stands for a refused report, and the second value shows that the refusal
        // comes before a file is created.
        EXPECT_EQ(printInto(page.report), std::make_pair(-3, false)) << unset.first;
    }
}

TEST(ConnectorReports, IncompleteWithoutAnyOfTheFiveObjects)
{
    expectIncompleteWithoutEachObject<KragPage>();
    expectIncompleteWithoutEachObject<KonsolePage>();
    expectIncompleteWithoutEachObject<AttikaPage>();
}

TEST(ConnectorReports, FreshReportsHoldNothing)
{
    KragReport krag;
    EXPECT_EQ(krag.data(), nullptr);
    EXPECT_EQ(krag.connector(), nullptr);
    EXPECT_EQ(krag.imageWidth(), 0);
    krag.setImageWidth(640);
    // Reads the width through Qt's property system by name, so the property and the C++ setter
    // must work on the same value.
    EXPECT_EQ(krag.property("imageWidth").toInt(), 640);
    EXPECT_FALSE(krag.isComplete());
    EXPECT_FALSE(KonsoleReport().isComplete());
    EXPECT_FALSE(AttikaReport().isComplete());
}

TEST(ConnectorReports, MissingFolderBeforeIncomplete)
{
    KragReport report;
    // This report is also incomplete, which alone would give -3. Getting -2 proves that the folder
    // is checked first.
    EXPECT_EQ(report.print(QUrl::fromLocalFile(QDir::temp().filePath("no-such-folder-rep51/report.pdf"))), -2);
}

// --- Block order -------------------------------------------------------------

TEST(KragReportBuild, NineEntriesWithOneSpacerObject)
{
    KragPage page;
    page.report.setShowViews(false);
    // Expected order without views: project, spacer, spacer, specifications, spacer, results,
    // distances, spacer, expansion joints. The indices below follow from it, so a block added to
    // the report shifts them.
    const BlockList blocks = page.build();
    ASSERT_EQ(blocks.size(), 9u);
    const auto& spacer = blocks[1];
    EXPECT_NE(dynamic_cast<const ParagraphBlock*>(spacer.get()), nullptr);
    // Compares the shared pointers, not the contents: the builder must insert the same spacer
    // object again, and an equal copy would fail.
    for (std::size_t i : {2u, 4u, 7u})
        EXPECT_EQ(blocks[i], spacer) << i;
    EXPECT_TRUE(contains(htmlOf(blocks[0]), "Haus am See"));
    EXPECT_TRUE(contains(htmlOf(blocks[3]), "Allgemeine Angaben"));
    EXPECT_TRUE(contains(htmlOf(blocks[5]), "Ergebnisse"));
    EXPECT_TRUE(contains(htmlOf(blocks[6]), "Achsabstand"));
    EXPECT_TRUE(contains(htmlOf(blocks[8]), "Abstand der Dehnfugen beträgt 12\u00a0m.")) << htmlOf(blocks[8]);
}

TEST(KragReportBuild, ViewsAddTheSideViewAfterTheSpecifications)
{
    KragPage page;
    const BlockList blocks = page.build();
    // One block more than without views. The side view takes index 5 and pushes the results from 5
    // to 6.
    ASSERT_EQ(blocks.size(), 10u);
    EXPECT_TRUE(contains(htmlOf(blocks[5]), "Geometrie und Belastung"));
    EXPECT_TRUE(contains(htmlOf(blocks[6]), "Ergebnisse"));
}

// One row of the distance table: the inputs that choose the wording, and a piece of the paragraph
// they must give.
struct DistanceCase
{
    bool ignoreDistances;
    double distanceCapacity;
    std::string paragraph;
};

TEST(KragReportBuild, DistancesFromThePlateAndTheUtilisation)
{
    const std::string ignored = "Es können bei überwiegender Querkraftbelastung";
    // The expected numbers fit the smaller of 1 / utilisation and 1.60 m for a 200 mm plate, with
    // half of it to the free edge. At 0.5 the quotient 2.00 is cut to 1.60 and 0.80; at 1.0 it
    // stays 1.00 and 0.50; at 0.0 the limit 1.60 stands alone. With distances ignored, 2.00 is
    // printed uncut, followed by the remark on shear loading.
    const DistanceCase cases[] = {
        {false, 0.5, "Der maximale Achsabstand der Kragplattenanschlüsse beträgt 1.60\u00a0m. Der maximale Abstand von "
                     "der Mitte des Kragplattenanschlusses zum freien Rand beträgt 0.80\u00a0m."},
        {false, 1.0, "beträgt 1.00\u00a0m. Der maximale Abstand von der Mitte des Kragplattenanschlusses zum freien Rand "
                     "beträgt 0.50\u00a0m."},
        {false, 0.0, "beträgt 1.60\u00a0m. Der"},
        {true, 0.5, "Der maximale Achsabstand der Kragplattenanschlüsse beträgt auf Basis ihrer Auslastung "
                    "2.00\u00a0m.<br/>" + ignored},
    };
    for (const DistanceCase& c : cases) {
        KragPage page;
        page.report.setShowViews(false);
        page.data.setPlateThickness(200);
        page.data.setIgnoreDistances(c.ignoreDistances);
        page.connector.setCapacity(Connector::DISTANCE, c.distanceCapacity);
        const std::string html = htmlOf(page.build()[6]);
        EXPECT_TRUE(contains(html, c.paragraph)) << c.distanceCapacity << "\n" << html;
        // Both limit values must appear in every row except the one with utilisation 1.0. That
        // includes the row with ignored distances, where the text has to name 1.60 and 0.80 as
        // well as its own 2.00.
        EXPECT_EQ(contains(html, "1.60\u00a0m") && contains(html, "0.80\u00a0m"), c.distanceCapacity != 1.0) << html;
    }

    KragPage page;
    page.report.setShowViews(false);
    page.data.setPlateThickness(200);
    page.data.setIgnoreDistances(true);
    // No utilisation and no limit in force leaves no distance to state, since 1 / 0 is infinite.
    // The sentence and its line break must drop out, so the paragraph opens with the remark
    // itself.
    page.connector.setCapacity(Connector::DISTANCE, 0.0);
    const std::string html = htmlOf(page.build()[6]);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(html.rfind("<p >" + ignored, 0), 0u) << html;
    EXPECT_FALSE(contains(html, "<br/>"));
    EXPECT_FALSE(contains(html, "inf"));
}

TEST(KonsoleReportBuild, ViewsWithTheBoundaryGapNote)
{
    KonsolePage page;
    // Ten ribs are a count for which the side view notes a gap to the edges, here 15 mm; the
    // page's usual two ribs give no note, as the end of this test shows.
    page.connector.setRibs(10);
    const BlockList blocks = page.build();
    ASSERT_EQ(blocks.size(), 10u);
    const auto& spacer = blocks[1];
    for (std::size_t i : {2u, 4u, 6u, 9u})
        EXPECT_EQ(blocks[i], spacer) << i;
    const std::string view = htmlOf(blocks[5]);
    EXPECT_TRUE(contains(view, "in einem Abstand von 15\u00a0mm zum oberen und unteren Rand")) << view;
    EXPECT_TRUE(contains(htmlOf(blocks[7]), "Ergebnisse"));
    EXPECT_FALSE(contains(htmlOf(blocks[8]), "Ergebnisse"));

    page.connector.setFlag(Connector::FIREPROTECTION, true);
    EXPECT_FALSE(contains(htmlOf(page.build()[5]), "Abstand von")) << "no positive gap with fire protection";
    // Fire protection is taken back before the ribs change, so the missing note in the last check
    // comes from the rib count alone.
    page.connector.setFlag(Connector::FIREPROTECTION, false);
    page.connector.setRibs(2);
    EXPECT_FALSE(contains(htmlOf(page.build()[5]), "Abstand von"));
}

TEST(KonsoleReportBuild, SketchAfterTheRemarksAndTwoSpacers)
{
    KonsolePage page;
    page.report.setShowSketches(true);
    const BlockList blocks = page.build();
    // Must stop the test on failure, because index 11 is read below.
    ASSERT_GT(blocks.size(), 11u);
    EXPECT_EQ(blocks[9], blocks[1]);
    EXPECT_EQ(blocks[10], blocks[1]);
    // The first sketch block follows the second spacer directly; with the side view on, that puts
    // it at index 11.
    EXPECT_TRUE(contains(htmlOf(blocks[11]), "Schematische Darstellung")) << htmlOf(blocks[11]);
    EXPECT_EQ(htmlOf(blocks.back()), "<br/><br/>");
}

TEST(AttikaReportBuild, EndsWithTheResultsWithoutSketches)
{
    AttikaPage page;
    const BlockList blocks = page.build();
    // The side view is at index 5 and the results close the list at index 6: unlike the other two
    // reports, no spacer or remark follows them.
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_TRUE(contains(htmlOf(blocks[5]), "Geometrie und Belastung"));
    EXPECT_TRUE(contains(htmlOf(blocks.back()), "Ergebnisse"));
}

// --- Rib counts outside the tables ---------------------------------------------

TEST(ConnectorReports, RibCountsOutsideTheTablesAreRefused)
{
    // Values just below and above the range, and a negative one. Ten ribs are accepted in the
    // bracket's build test, so 11 is the first count too high.
    for (const int ribs : {0, 11, -1}) {
        KragPage krag;
        krag.connector.setRibs(ribs);
        EXPECT_EQ(printInto(krag.report), std::make_pair(-3, false)) << ribs;
    }
    KonsolePage bracket;
    bracket.connector.setRibs(11);
    EXPECT_EQ(printInto(bracket.report), std::make_pair(-3, false));
    // Uses the same page with its 11 ribs, so the changed result is due to the views alone.
    bracket.report.setShowViews(false);
    EXPECT_GT(printInto(bracket.report).first, 0) << "without views no gap is looked up";
}

// --- End to end ----------------------------------------------------------------

const QString markupName = QStringLiteral("<b>Terrasse & Co</b>");

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // EXPECT is used because ASSERT needs a function returning void. After a timeout the output
    // read so far is still returned, and the caller's own checks then fail on it.
    EXPECT_TRUE(quarix::test::ProcessorDeadline::waitForFinished(process)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints the report and checks the file: A4, PDF 1.4, the page count print
// returned, the name as written, the headings in order, no "nan" or "inf".
void expectPrinted(Report& report, const std::vector<std::string>& headings, const QString& keep)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("report.pdf");
    const int pages = report.print(QUrl::fromLocalFile(path));
    // Positive results are page counts and negative ones are error codes. Stopping here spares the
    // external tools a file that may not exist. ASSERT leaves only this function, so the calling
    // test goes on.
    ASSERT_GT(pages, 0);

    const QString info = run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+" + QString::number(pages) + "\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:.*\\(A4\\)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("PDF version:\\s+1\\.4"))) << info.toStdString();

    // Collapsing all white space, including line breaks and no-break spaces, to single blanks lets
    // a phrase be found even where the layout wrapped it.
    const QString text = run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
    // The name holds tags and an ampersand. It must come out character for character, so the
    // report has to escape it before placing it in HTML.
    EXPECT_TRUE(text.contains(markupName)) << text.toStdString();
    int at = 0;
    for (const std::string& heading : headings) {
        // Each search starts where the previous heading was found, so a heading that stands only
        // further up counts as missing.
        const int found = text.indexOf(QString::fromStdString(heading), at);
        EXPECT_GE(found, 0) << heading << " after " << at << "\n" << text.toStdString();
        // A missing heading gives -1; the maximum keeps the old position, so the remaining
        // headings are still checked in order.
        at = std::max(at, found);
    }
    // The word boundaries matter: without them "inf" would match inside ordinary words such as
    // "Information".
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf)\\b"), QRegularExpression::CaseInsensitiveOption);
    EXPECT_FALSE(text.contains(word)) << text.toStdString();
    quarix::test::expectLogoOnFirstPage(path);
    // The temporary folder disappears when this function returns, so a caller that wants to read
    // the file again has to pass a path to copy it to.
    if (!keep.isEmpty())
        QFile::copy(path, keep);
}

// Where the rendered pages go for a look: QUARIX_KEEP_REPORTS names a folder.
QString keepAs(const QString& name)
{
    // An unset or empty variable yields an empty path, which expectPrinted takes as "keep no
    // copy".
    const QString folder = qEnvironmentVariable("QUARIX_KEEP_REPORTS");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// A 200 mm cantilever slab under the design loads 40 and 25, analysed, its
// first connector chosen; false when the analysis lists no connector.
bool analyseDesignLoads(KragPage& page)
{
    page.data.setPlateThickness(200);
    page.data.setUseDesignLoads(true);
    page.data.setDesignLoad(0, 40.0);
    page.data.setDesignLoad(1, 25.0);
    if (page.data.analyse() <= 0)
        return false;
    // Assigned into the page's own connector, whose address the report already holds, so no
    // further setConnector call is needed. It has to happen after the analysis, which supplies the
    // model's connectors.
    page.connector = page.model.connector(0);
    return true;
}

TEST(ConnectorReportsPdf, LineLoadOfItsAnalysis)
{
    KragPage page;
    page.project.setName(markupName);
    page.report.setShowSketches(true);
    ASSERT_TRUE(analyseDesignLoads(page));
    expectPrinted(page.report,
        {"Projekt", "Allgemeine Angaben", "Geometrie und Belastung", "Ergebnisse",
            "Erforderlicher", "Nachweise des U-Profils", "Achsabstand", "Dehnfugen", "Schematische Darstellung"},
        keepAs("krag.pdf"));
}

// A remark longer than a page breaks across pages: every word is printed
// once and the rows below it follow.
TEST(ConnectorReportsPdf, LongRemarkBreaksAcrossPages)
{
    KragPage page;
    QStringList words;
    // Numbering makes every word unique, so a word lost or printed twice at a page break can be
    // told by name.
    for (int i = 1; i <= 1200; ++i)
        words.append(QString("Wort%1").arg(i));
    page.project.setRemark(words.join(' '));
    ASSERT_TRUE(analyseDesignLoads(page));
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    const int pages = page.report.print(QUrl::fromLocalFile(path));
    ASSERT_GE(pages, 2);
    // A block too tall for a page must be split and not left out; the page count alone would not
    // reveal a dropped one.
    EXPECT_EQ(page.report.droppedBlocks(), 0);
    const QString info = run("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+" + QString::number(pages) + "\\n"))) << info.toStdString();

    // The layout keeps each label on its row, so the order reads as printed.
    const QString text = run("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).simplified();
    // The closing boundary keeps "Wort1" from also counting "Wort10" or "Wort1200".
    for (const QString& word : words)
        EXPECT_EQ(text.count(QRegularExpression("\\b" + word + "\\b")), 1) << word.toStdString();
    const int lastWord = text.indexOf(words.last());
    EXPECT_GT(text.indexOf("Produkt", lastWord), lastWord);
    EXPECT_GT(text.indexOf("Bemessung", lastWord), lastWord);
}

// With the program's French catalogue the headings come out French.
TEST(ConnectorReportsPdf, LineLoadInFrench)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(":/translations_qx/de_fr.qm")));
    // Has to come before the page is built and printed, as the report takes its texts from the
    // catalogue then installed.
    QCoreApplication::installTranslator(&french);
    KragPage page;
    page.project.setName(markupName);
    ASSERT_TRUE(analyseDesignLoads(page));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kept = keepAs("krag-fr.pdf");
    // The text is read again after expectPrinted has deleted its own folder, so a copy is always
    // requested: in the folder for kept reports if there is one, otherwise in this test's
    // temporary folder.
    const QString path = kept.isEmpty() ? folder.filePath("porte-a-faux.pdf") : kept;
    expectPrinted(page.report, {"Projet", "Données générales", "Géométrie et charges", "Résultats"}, path);
    QCoreApplication::removeTranslator(&french);

    const QString text = run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
    for (const char* german : {"Allgemeine Angaben", "Geometrie und Belastung", "Ergebnisse", "Betongüte", "Seite"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(german))) << german << "\n" << text.toStdString();
}

// Texts built earlier in another language do not reach a report: its
// remarks follow the catalogue installed when it is built.
TEST(ConnectorReports, RemarksFollowTheCatalogueInstalledAtTheBuild)
{
    // Reading the shared instance first makes sure its texts exist in German before the French
    // catalogue arrives. A report that used this instance would then print German and fail below.
    const QString german = zeb::interface::TextModules::instance()->limitDistanceOfReinforcement1;
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(":/translations_qx/de_fr.qm")));
    QCoreApplication::installTranslator(&french);
    KonsolePage page;
    page.report.setShowViews(false);
    const BlockList blocks = page.build();
    // A new object built while French is installed gives the wording the report should have; it
    // must be created before the translator is removed.
    const QString expected = zeb::interface::TextModules().limitDistanceOfReinforcement1;
    QCoreApplication::removeTranslator(&french);
    // If the catalogue lacked this text, both strings would be equal and the two checks below
    // would contradict each other, so the test stops here.
    ASSERT_NE(expected, german);
    std::string html;
    for (const auto& block : blocks)
        html += htmlOf(block);
    EXPECT_TRUE(contains(html, expected.toStdString())) << html;
    EXPECT_FALSE(contains(html, german.toStdString())) << html;
}

// The French and Italian catalogues begin the results' first label with the
// product word, which they write in lower case for use inside a sentence; the
// label begins with a capital.
TEST(ConnectorReports, RequiredConnectorLabelBeginsWithACapital)
{
    const std::pair<const char*, const char*> cases[] = {
        {"de_fr", "Raccord de dalle en porte-à-faux requis\u00a0:"},
        {"de_it", "Connettore per solette a sbalzo richiesto:"}};
    for (const auto& [catalogue, label] : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations_qx/") + catalogue + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        KragPage page;
        page.report.setShowViews(false);
        const BlockList blocks = page.build();
        // The blocks already hold their finished texts, so the catalogue can go before the checks,
        // and the next round starts without it.
        QCoreApplication::removeTranslator(&translator);
        std::string html;
        for (const auto& block : blocks)
            html += htmlOf(block);
        EXPECT_TRUE(contains(html, label)) << catalogue << "\n" << html;
    }
}

// The three reports in every catalogue name the product in its words: the
// note on ignored distances too, and no report prints a translator's
// stand-in for the product word.
struct CatalogueCase
{
    const char* catalogue; // empty: the German source texts
    const char* note;
};

// Each test runs under its parameter's catalogue.
class ConnectorReportsInCatalogue : public testing::TestWithParam<CatalogueCase>
{
protected:
    void SetUp() override
    {
        const QString name = QString::fromUtf8(GetParam().catalogue);
        if (name.isEmpty())
            return;
        // A failed assertion in SetUp makes the framework skip the test body, so no test runs in
        // the wrong language under a catalogue's name.
        ASSERT_TRUE(m_catalogue.load(QStringLiteral(":/translations_qx/") + name + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&m_catalogue);
    }
    // In the German case nothing was installed; removing a translator that Qt does not know has no
    // effect.
    void TearDown() override { QCoreApplication::removeTranslator(&m_catalogue); }

private:
    QTranslator m_catalogue;
};

QString printedText(Report& report)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    // Does not stop on failure, since the function returns a value; the text then comes back empty
    // or short and the caller's checks report it too.
    EXPECT_GT(report.print(QUrl::fromLocalFile(path)), 0);
    return run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
}

TEST_P(ConnectorReportsInCatalogue, NameTheProductInItsWords)
{
    KragPage krag;
    krag.data.setIgnoreDistances(true);
    krag.report.setShowSketches(true);
    KonsolePage bracket;
    bracket.report.setShowSketches(true);
    AttikaPage parapet;
    parapet.report.setShowSketches(true);
    const QString texts[] = {printedText(krag.report), printedText(bracket.report), printedText(parapet.report)};

    // Only the first report is checked for the note, because distances are ignored only in the
    // cantilever slab's data.
    EXPECT_TRUE(texts[0].contains(QString::fromUtf8(GetParam().note))) << texts[0].toStdString();
    static const QRegularExpression standIn(QStringLiteral("Zezuder|Ravelo"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(standIn)) << text.toStdString();
}

// Printed from their analyses, in the catalogue's words: no resistance is
// negative, also under a negative shear force; the parapet prints the action
// per connector at its axis distance; the bracket's moment that the lever of
// its shear force across the 80 mm insulation sets (42 kN · 0.08 m = 3.36 kNm
// against the given 1.35 kNm) is explained.
TEST_P(ConnectorReportsInCatalogue, NoNegativeResistanceAndTheLeverExplained)
{
    KragPage krag;
    krag.data.setPlateThickness(200);
    krag.data.setUseDesignLoads(true);
    // The negative shear force is the point of this case: the action must print with its sign
    // while the resistance beside it stays positive.
    krag.data.setDesignLoad(0, -35.0);
    krag.data.setDesignLoad(1, 25.0);
    ASSERT_GT(krag.data.analyse(), 0);
    krag.connector = krag.model.connector(0);
    KonsolePage bracket;
    bracket.data.setUseDesignLoads(true);
    // Index 2 is the force along z and moment index 1 the one about y, as the printed VEd,z and
    // MEd,y show.
    bracket.data.setDesignForce(2, 42.0);
    bracket.data.setDesignMoment(1, 1.35);
    ASSERT_EQ(bracket.data.analyse(), 1);
    ASSERT_GT(bracket.model.count(), 0);
    bracket.connector = bracket.model.connector(0);
    AttikaPage parapet;
    parapet.data.setPlateThickness(200);
    parapet.data.setAttikaThickness(160);
    parapet.data.setConnectorType(tokenParapet() + "_" + tokenVersion2());
    parapet.data.setUseDesignLoads(true);
    parapet.data.setDesignLoad(parapet.data.idxMz(), -3.0);
    parapet.data.setDesignLoad(parapet.data.idxQx(), -5.0);
    ASSERT_GT(parapet.data.analyse(), 0);
    parapet.connector = parapet.model.connector(0);
    const QString texts[] = {printedText(krag.report), printedText(bracket.report), printedText(parapet.report)};
    // Looks up the report's sentence by its context and German source text, so the expected
    // wording follows the current catalogue; without one, Qt returns the source text. It is
    // simplified in the same way as the printed text so that the two can match.
    const QString lever = QCoreApplication::translate("zeb::printing::ConnectorResults",
        "Mindestmoment aus dem Hebelarm der Querkraft über die Dämmstoffdicke %1: %2")
                              .arg(QStringLiteral("t = 80 mm"), QStringLiteral("MEd,y = VEd,z · t"))
                              .simplified();

    // Matches "Rd", up to eight characters that are not an equals sign, then "=" and a minus:
    // "MRd,y = -1" is caught, while the permitted action "VEd = -35.00" is not.
    static const QRegularExpression negativeResistance(QStringLiteral("Rd[^=]{0,8}=\\s*-"));
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(negativeResistance)) << text.toStdString();
    EXPECT_TRUE(texts[0].contains("VEd = -35.00")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QRegularExpression(QStringLiteral("VRd = \\d")))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains("MEd,y = 3.36 kNm")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].contains(lever)) << lever.toStdString() << "\n" << texts[1].toStdString();
    // The load of -5.0 times a positive axis distance must stay negative, so the sign of the
    // action has to survive the multiplication.
    EXPECT_TRUE(texts[2].contains(QRegularExpression(QStringLiteral("VEd,x · ℓmax = -\\d")))) << texts[2].toStdString();
    EXPECT_FALSE(texts[2].contains("VRd")) << texts[2].toStdString();
}

// With characteristic loads every report says in the catalogue's words,
// right after the live loads and before the design values, that these loads
// hold no safety factors, and after the design values that those hold them.
TEST_P(ConnectorReportsInCatalogue, EachLoadsRemarkFollowsTheRowsItCovers)
{
    KragPage krag;
    krag.data.setDeadLoad(0, 30);
    krag.data.setLiveLoad(0, 10);
    krag.data.setDeadLoad(1, 20);
    krag.data.setLiveLoad(1, 5);
    KonsolePage bracket;
    bracket.data.setDeadForce(2, 10);
    bracket.data.setLiveForce(2, 5);
    AttikaPage parapet;
    parapet.data.setDeadLoad(parapet.data.idxMz(), 1);
    parapet.data.setLiveLoad(parapet.data.idxMz(), 2);
    const QString texts[] = {printedText(krag.report), printedText(bracket.report), printedText(parapet.report)};
    // Created after SetUp has installed the catalogue, so the two remarks are in the language the
    // reports were printed in.
    const TextModules modules;
    const QString without = modules.loadsWithoutSafetyFactors.simplified();
    const QString with = modules.loadsWithSafetyFactors.simplified();
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("zeb::printing::ConnectorSpecifications", text);
    };
    const QString live = translated("Nutzlasten");
    const QString design = translated("Design-Lasten");

    for (const QString& text : texts) {
        const int withoutAt = text.indexOf(without);
        // A text not found gives -1, and the next comparison would accept that as an earlier
        // position, so the live loads must be found first.
        EXPECT_GE(text.indexOf(live), 0) << live.toStdString() << "\n" << text.toStdString();
        EXPECT_GT(withoutAt, text.indexOf(live)) << without.toStdString() << "\n" << text.toStdString();
        // First and last position agree only if the remark is printed once.
        EXPECT_EQ(text.lastIndexOf(without), withoutAt);
        // Compares the first occurrence of the design heading, so it also fails if design values
        // already appear above the remark.
        EXPECT_GT(text.indexOf(design), withoutAt) << text.toStdString();
        EXPECT_GT(text.indexOf(with), text.indexOf(design)) << with.toStdString() << "\n" << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ConnectorReportsPdf, ConnectorReportsInCatalogue,
    testing::Values(CatalogueCase{"", "Abstände der Kragplattenanschlüsse werden ignoriert"},
        CatalogueCase{"de_en", "Distances between the cantilever slab connectors are ignored"},
        CatalogueCase{"de_fr", "Les distances entre les raccords de dalle en porte-à-faux sont ignorées"},
        CatalogueCase{"de_it", "Le distanze tra i connettori per solette a sbalzo vengono ignorate"},
        CatalogueCase{"de_de_CH", "Abstände der Kragplattenanschlüsse werden ignoriert"}),
    [](const testing::TestParamInfo<CatalogueCase>& info) {
        // Becomes part of the test's name, which must not be empty, so the German source texts run
        // under "de".
        return *info.param.catalogue ? std::string(info.param.catalogue) : std::string("de");
    });

TEST(ConnectorReportsPdf, BracketOfItsAnalysis)
{
    KonsolePage page;
    page.project.setName(markupName);
    page.report.setShowSketches(true);
    page.data.setUseDesignLoads(true);
    page.data.setDesignForce(2, 30.0);
    // The lever of the shear force gives 30 · 0.08 = 2.4 kNm across 80 mm of insulation, less than
    // these 5.0, so here the given moment governs.
    page.data.setDesignMoment(1, 5.0);
    ASSERT_EQ(page.data.analyse(), 1);
    ASSERT_GT(page.model.count(), 0);
    page.connector = page.model.connector(0);
    expectPrinted(page.report,
        {"Projekt", "Allgemeine Angaben", "Geometrie und Belastung", "Ergebnisse",
            "Nachweise des U-Profils", "Schematische Darstellung"},
        keepAs("konsole.pdf"));
}

TEST(ConnectorReportsPdf, ParapetOfItsAnalysis)
{
    AttikaPage page;
    page.project.setName(markupName);
    page.report.setShowSketches(true);
    page.data.setPlateThickness(200);
    page.data.setAttikaThickness(160);
    // Type and thicknesses are set before the analysis, whose result the report then prints
    // through the copied connector.
    page.data.setConnectorType(tokenParapet() + "_" + tokenVersion2());
    page.data.setUseDesignLoads(true);
    page.data.setDesignLoad(page.data.idxMz(), 3.0);
    ASSERT_GT(page.data.analyse(), 0);
    page.connector = page.model.connector(0);
    expectPrinted(page.report,
        {"Projekt", "Allgemeine Angaben", "Geometrie und Belastung", "Ergebnisse",
            "Maximaler Achsabstand", "Nachweise des U-Profils", "Schematische Darstellung"},
        keepAs("attika.pdf"));
}

} // namespace
