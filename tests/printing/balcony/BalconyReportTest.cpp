/*
 * Checks the printed balcony report at two levels: the list of blocks that build() puts into a
 * PrintJob, and the PDF that print() writes, read back with the poppler command-line tools.
 * PrintedPage supplies the data: it owns the page, project and connector model, and hands their
 * addresses to the report. The block tests fill the model, set the flags, build and then reduce
 * the blocks to section names. The end-to-end tests run the calculator first, export its
 * connectors into the model, print to a temporary folder and search the extracted text.
 * Translators are installed process-wide, so the language tests take them out again once their
 * output exists.
 */
#include "printing/balcony/BalconyReport.h"

#include "MessageCapture.h"
#include "ProcessorDeadline.h"
#include "design/BalconyPageFixture.h"
#include "printing/balcony/ExportedConnectors.h"
#include "design/ConnectorListModel.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/Project.h"
#include "printing/HtmlBlock.h"
#include "printing/PageBreakBlock.h"
#include "printing/ParagraphBlock.h"
#include "printing/PrintJob.h"
#include "printing/PrintedLogo.h"
#include "printing/balcony/LShapedReport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using quarix::test::BalconyPage;
using quarix::test::PageKind;
using zeb::interface::Connector;
using zeb::interface::ConnectorListModel;
using zeb::printing::BalconyReport;
using zeb::printing::HtmlBlock;
using zeb::printing::LShapedReport;
using zeb::printing::PageBreakBlock;
using zeb::printing::ParagraphBlock;
using zeb::printing::PrintJob;
using zeb::printing::Report;

namespace {

QString pngUrl(const QColor& color, int width = 240, int height = 120)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // QImage leaves its pixels uninitialised, so the fill is what makes the picture one plain
    // colour.
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The buffer wrote straight into bytes, so the complete PNG can be encoded here and no picture
    // file is needed on disk.
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QVariantList texts(const std::vector<QStringList>& lists)
{
    // Each inner list becomes one entry of the result, so {"Rand 1", blue, green} arrives as a
    // single row of three strings and not as three rows.
    QVariantList result;
    for (const QStringList& list : lists)
        result.append(QVariant(list));
    return result;
}

// The data objects of a page with its report; the report's pointers set, its
// pictures PNG data URLs.
struct PrintedPage
{
    explicit PrintedPage(PageKind kind)
        : page(kind)
    {
        // The tags and the ampersand are deliberate: HoldsEverySectionInOrder looks for this name
        // character by character in the PDF text, which works only if the report escapes it before
        // placing it in HTML.
        project.setName(QStringLiteral("<b>Müller & Söhne</b>"));
        project.setTypeName(QStringLiteral("Rechteckbalkon"));
        // Only the outer corner gets the L-shaped report; each other kind shares BalconyReport,
        // and the geometry set below has to follow the same split.
        if (kind == PageKind::OuterCorner)
            report = std::make_unique<LShapedReport>();
        else
            report = std::make_unique<BalconyReport>();
        report->setProject(&project);
        report->setCalculationParameters(&page.parameters);
        report->setMaterial(&page.material);
        report->setLoads(&page.load);
        report->setConnectorSettings(&page.settings);
        report->setConnectorModel(&model);
        // The report is held through its base class, so the geometry goes in by property name,
        // which serves both report classes. The casts give the two branches the common type
        // QObject*, so the variant holds the same pointer type in either case.
        report->setProperty("geometry",
            QVariant::fromValue(kind == PageKind::OuterCorner ? static_cast<QObject*>(&page.lShape)
                                                              : static_cast<QObject*>(&page.rectangle)));
        report->setSideView(pngUrl(Qt::darkCyan));
        report->setTopView(pngUrl(Qt::darkYellow));
        report->setSideViewWidth(300);
        report->setTopViewWidth(250);
        // One row for one edge: a title and two pictures. The arrangements row below has a title
        // and a single picture.
        report->setReactionPlots(texts({{"Rand 1", pngUrl(Qt::blue), pngUrl(Qt::green)}}));
        report->setArrangementsView(texts({{"Rand 1", pngUrl(Qt::red, 400, 80)}}));
    }

    void setFlags(bool views, bool reactions, bool arrangements, bool sketches, bool boundaryLayout)
    {
        report->setShowViews(views);
        report->setShowReactions(reactions);
        report->setShowArrangements(arrangements);
        report->setShowSketches(sketches);
        report->setShowBoundaryLayout(boundaryLayout);
    }

    // The report keeps pointers to these members. Members are destroyed in reverse order of
    // declaration, so declaring the report last makes it go first, while the page, project and
    // model still exist.
    BalconyPage page;
    zeb::interface::Project project;
    ConnectorListModel model;
    std::unique_ptr<Report> report;
};

// A small model: two moment connectors and an insulation element.
void fillSmallModel(PrintedPage& printed)
{
    quarix::test::exportConnectors(printed.page, printed.model);
    // No calculation has run in the tests that call this, so the export may leave the model empty.
    // One connector with four ribs then stands in, so that the lists have at least one row to
    // show.
    if (printed.model.count() == 0) {
        Connector record("ZEB", "D", "", printed.page.settings);
        record.setRibs(4);
        printed.model.append(record);
    }
}

// --- Build order -------------------------------------------------------------------

struct FlagCase
{
    const char* name;
    // The order matches the parameters of setFlags(), and the cases below fill these by position:
    // {false, false, true, false, true} means arrangements and boundary layout only.
    bool views, reactions, arrangements, sketches, boundaryLayout;
    // The result expected from sequence() for these flags.
    std::vector<std::string> sections;
};

// The sections that open with a heading, by a text of their first block.
const std::vector<std::pair<std::string, std::string>> sectionMarks = {{"Allgemeine Angaben", "specifications"},
    {"Geometrie und Belastung", "views"}, {"Korbanordnung", "arrangements"}, {"Schnittkraftverläufe", "reactions"},
    {"Ergebnisse", "results"}, {"Schematische Darstellung", "sketches"}, {"Stückliste", "parts"},
    {"Verlegeliste", "laying"}, {"Projekt", "project"}};

// The job's blocks as a sequence: a section name where a section begins,
// "_" for a spacer, "|" for the page break; blocks that continue a section
// are left out.
std::vector<std::string> sequence(const zeb::printing::BlockList& blocks, std::set<const void*>& spacers)
{
    // Spacers are recorded by address as well as by "_". A spacer block reused ten times gives ten
    // marks but one entry in the set, which is how the caller can tell that it is shared.
    std::vector<std::string> result;
    for (const auto& block : blocks) {
        if (dynamic_cast<ParagraphBlock*>(block.get())) {
            spacers.insert(block.get());
            result.push_back("_");
        } else if (dynamic_cast<PageBreakBlock*>(block.get())) {
            result.push_back("|");
        } else {
            // The cast to a reference throws std::bad_cast for any further kind of block, so a new
            // kind fails the test instead of being skipped silently.
            const std::string html = dynamic_cast<HtmlBlock&>(*block).html().toStdString();
            // The first mark found wins, so the order of the table matters. "Projekt" stands last
            // because it is the least specific: a block that also holds another heading is named
            // after that heading.
            for (const auto& [mark, name] : sectionMarks)
                if (html.find(mark) != std::string::npos) {
                    result.push_back(name);
                    break;
                }
        }
    }
    return result;
}

// Parameterised only to run the same check over the table of flag sets below.
class BuildOrder : public testing::TestWithParam<FlagCase>
{
};

TEST_P(BuildOrder, FollowsTheFlags)
{
    const FlagCase& c = GetParam();
    PrintedPage printed(PageKind::Rectangular);
    fillSmallModel(printed);
    printed.setFlags(c.views, c.reactions, c.arrangements, c.sketches, c.boundaryLayout);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    PrintJob job(folder.filePath("order.pdf"), printed.project.name(), QString());
    // build() only fills the job's block list; the checks below read that list and confirm that no
    // PDF has been written yet.
    printed.report->build(job);
    std::set<const void*> spacers;
    EXPECT_EQ(sequence(job.blocks(), spacers), c.sections);
    // The set holds distinct addresses, so a size of one means that every "_" in the sequence is
    // the same block object.
    EXPECT_EQ(spacers.size(), 1U);
    EXPECT_FALSE(QFile::exists(folder.filePath("order.pdf")));
}

using S = std::vector<std::string>;

// Project, specifications, results and parts appear whatever the flags. The place of the
// arrangements depends on the boundary layout: without it they come before the reactions and
// results, with it they move behind the parts and a page break, directly ahead of the laying list.
// The layout alone brings no page break, as onlyBoundaryLayout shows.
INSTANTIATE_TEST_SUITE_P(BalconyReport, BuildOrder,
    testing::Values(
        FlagCase {"allOn", true, true, true, true, true,
            S {"project", "_", "_", "specifications", "_", "_", "views", "_", "reactions", "_", "results", "_",
                "sketches", "_", "parts", "_", "|", "arrangements", "_", "laying", "_"}},
        FlagCase {"allOff", false, false, false, false, false,
            S {"project", "_", "_", "specifications", "_", "_", "results", "_", "parts", "_"}},
        FlagCase {"onlyBoundaryLayout", false, false, false, false, true,
            S {"project", "_", "_", "specifications", "_", "_", "results", "_", "parts", "_", "laying", "_"}},
        FlagCase {"arrangementsWithoutLayout", false, false, true, false, false,
            S {"project", "_", "_", "specifications", "_", "_", "arrangements", "_", "results", "_", "parts", "_"}},
        FlagCase {"arrangementsWithLayout", false, false, true, false, true,
            S {"project", "_", "_", "specifications", "_", "_", "results", "_", "parts", "_", "|", "arrangements",
                "_", "laying", "_"}},
        FlagCase {"allButLayout", true, true, true, true, false,
            S {"project", "_", "_", "specifications", "_", "_", "views", "_", "arrangements", "_", "reactions", "_",
                "results", "_", "sketches", "_", "parts", "_"}},
        FlagCase {"allButSketches", true, true, true, false, true,
            S {"project", "_", "_", "specifications", "_", "_", "views", "_", "reactions", "_", "results", "_",
                "parts", "_", "|", "arrangements", "_", "laying", "_"}}),
    [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// --- Completeness and missing objects ---------------------------------------------

TEST(BalconyReport, IsCompleteWithProjectMaterialLoadsSettingsAndGeometry)
{
    for (PageKind kind : {PageKind::Rectangular, PageKind::OuterCorner}) {
        PrintedPage printed(kind);
        // Both are cleared before the first check to show that isComplete() does not count them,
        // although print() refuses to work without either, as the next test shows.
        printed.report->setCalculationParameters(nullptr);
        printed.report->setConnectorModel(nullptr);
        EXPECT_TRUE(printed.report->isComplete());
        // The null is wrapped as a QObject* so that the variant still has the type used when the
        // geometry was set.
        printed.report->setProperty("geometry", QVariant::fromValue(static_cast<QObject*>(nullptr)));
        EXPECT_FALSE(printed.report->isComplete());
    }
    // A fresh page for each round keeps exactly one object missing at a time; the round's number
    // is printed on failure to tell which one.
    for (int missing = 0; missing < 4; ++missing) {
        PrintedPage incomplete(PageKind::Rectangular);
        switch (missing) {
        case 0:
            incomplete.report->setProject(nullptr);
            break;
        case 1:
            incomplete.report->setMaterial(nullptr);
            break;
        case 2:
            incomplete.report->setLoads(nullptr);
            break;
        default:
            incomplete.report->setConnectorSettings(nullptr);
        }
        EXPECT_FALSE(incomplete.report->isComplete()) << missing;
    }
}

TEST(BalconyReport, WithoutModelOrParametersPrintsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The flag names what stays: with true the parameters are removed, with false the model.
    for (bool withModel : {false, true}) {
        PrintedPage printed(PageKind::Rectangular);
        if (withModel)
            printed.report->setCalculationParameters(nullptr);
        else
            printed.report->setConnectorModel(nullptr);
        const QString path = folder.filePath("missing.pdf");
        // The capture has to exist before print() runs, or the message would be gone by the time
        // it is looked for.
        quarix::test::MessageCapture capture;
        EXPECT_EQ(printed.report->print(QUrl::fromLocalFile(path)), -3);
        EXPECT_TRUE(capture.messages().join("\n").contains("Report objects missing")) << withModel;
        // Refusing must happen before the output file is created, so that no empty PDF is left
        // behind.
        EXPECT_FALSE(QFile::exists(path));
    }
}

// --- Captions in each class's context -----------------------------------------------

// A catalogue that marks the two captions with the class that asks for them.
class CaptionCatalogue : public QTranslator
{
public:
    // Qt asks an installed translator for each text it looks up. A null string means "not known
    // here", and Qt then falls back to other translators or the source text, so only the two
    // captions change.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text != QStringLiteral("Ansicht") && text != QStringLiteral("Grundriss"))
            return {};
        // The wrapper makes this a comparison of contents; comparing the plain pointers would
        // compare addresses.
        if (QByteArray(context) == "zeb::printing::BalconyReport")
            return text + QStringLiteral(" (rechteckig)");
        if (QByteArray(context) == "zeb::printing::LShapedReport")
            return text + QStringLiteral(" (L-förmig)");
        return {};
    }
};

// Returns the HTML of the built blocks joined in print order, so that positions in the string
// reflect positions on the page. Spacers and page breaks fail the cast and add nothing.
std::string viewsHtml(PageKind kind)
{
    PrintedPage printed(kind);
    fillSmallModel(printed);
    // With the other options off, the views are the only optional section in the output.
    printed.setFlags(true, false, false, false, false);
    QTemporaryDir folder;
    PrintJob job(folder.filePath("captions.pdf"), QString(), QString());
    printed.report->build(job);
    std::string html;
    for (const auto& block : job.blocks())
        if (auto* htmlBlock = dynamic_cast<HtmlBlock*>(block.get()))
            html += htmlBlock->html().toStdString();
    return html;
}

TEST(BalconyReport, CaptionsFollowTheContextOfEachClass)
{
    CaptionCatalogue catalogue;
    // Captions are looked up while the report is set up and built, so the catalogue has to be in
    // place before viewsHtml() is called.
    QCoreApplication::installTranslator(&catalogue);
    const std::string rectangular = viewsHtml(PageKind::Rectangular);
    const std::string lShaped = viewsHtml(PageKind::OuterCorner);
    // Both strings are finished by now, and later tests must not see the marked captions.
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_NE(rectangular.find("Ansicht (rechteckig)"), std::string::npos);
    EXPECT_NE(rectangular.find("Grundriss (rechteckig)"), std::string::npos);
    EXPECT_NE(lShaped.find("Ansicht (L-förmig)"), std::string::npos);
    EXPECT_NE(lShaped.find("Grundriss (L-förmig)"), std::string::npos);
    // Also fixes the order within the section: side view first, then top view.
    EXPECT_LT(rectangular.find("Ansicht"), rectangular.find("Grundriss"));
}

// --- End to end ------------------------------------------------------------------------

QString run(const QString& program, const QStringList& arguments)
{
    // The arguments go to the program as a list with no shell between, so a path with spaces needs
    // no quoting. Only standard output is returned; the exit code is not looked at here, so a
    // failed tool shows up through the text or files its caller expects.
    QProcess process;
    process.start(program, arguments);
    quarix::test::ProcessorDeadline::waitForFinished(process);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintedBalcony : public testing::TestWithParam<PageKind>
{
};

TEST_P(PrintedBalcony, HoldsEverySectionInOrder)
{
    PrintedPage printed(GetParam());
    zeb::interface::Calculator calculator;
    ASSERT_EQ(printed.page.run(calculator), zeb::interface::Calculator::SUCCESS);
    quarix::test::exportConnectors(printed.page, printed.model);
    ASSERT_GT(printed.model.count(), 0);
    printed.setFlags(true, true, true, true, true);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("balcony.pdf");
    const int pages = printed.report->print(QUrl::fromLocalFile(path));
    // print() returns the number of pages, or a negative code such as -3 on refusal. The test
    // stops here on failure, since the checks below compare against this number.
    ASSERT_GE(pages, 1);
    ASSERT_LE(pages, PrintJob::maxPages);

    const QString info = run("pdfinfo", {path});
    // The closing line break keeps a count of 3 from matching "30".
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+" + QString::number(pages) + "\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("PDF version:\\s+1\\.4"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

    // The final "-" sends the text to standard output, and the fixed encoding keeps umlauts
    // comparable with the UTF-8 literals below.
    const QString text = run("pdftotext", {"-enc", "UTF-8", path, "-"});
    // Runs of white space and line breaks become single blanks, so a phrase is found even where
    // the layout wraps it.
    const QString flat = text.simplified();
    int at = 0;
    for (const char* heading : {"Projekt", "Allgemeine Angaben", "Geometrie und Belastung", "Schnittkraftverläufe",
             "Ergebnisse", "Schematische Darstellung", "Stückliste", "Korbanordnung", "Verlegeliste"}) {
        const int found = flat.indexOf(QString::fromUtf8(heading), at);
        EXPECT_GE(found, 0) << heading << " after " << at << "\n" << flat.toStdString();
        // Each search starts where the last heading was found, which is what checks the order. A
        // missing heading gives -1; keeping the larger value stops that from becoming the next
        // start, which Qt would count from the end of the text.
        at = std::max(at, found);
    }
    for (const Connector& record : printed.model.connectors()) {
        const QString designation = zeb::interface::ConnectorName::create(record);
        // Positions are stored from zero and printed from one: a first position of 0 is expected
        // as "1 " followed by the designation. The record must have at least one position, as
        // front() needs one.
        EXPECT_TRUE(flat.contains(QString::number(record.positionList().front() + 1) + " " + designation))
            << designation.toStdString() << "\n" << flat.toStdString();
    }
    // The first page already carries the total, so three pages read "Seite: 1/3".
    EXPECT_TRUE(flat.contains("Seite: 1/" + QString::number(pages)));
    EXPECT_TRUE(flat.contains(QStringLiteral("<b>Müller & Söhne</b>"))) << flat.toStdString();
    // The word boundaries limit this to numbers that failed to compute; "Info" or "Finanz" would
    // not match.
    EXPECT_FALSE(flat.contains(QRegularExpression("\\b(nan|inf)\\b", QRegularExpression::CaseInsensitiveOption)))
        << flat.toStdString();

    quarix::test::expectLogoOnFirstPage(path);

    const QString pictures = folder.filePath("page");
    // Rendering writes one PNG per page beside the PDF, so counting the files confirms that each
    // page can be drawn. The low resolution is enough for that.
    run("pdftoppm", {"-r", "50", "-png", path, pictures});
    const QStringList pngs = QDir(folder.path()).entryList({"page*.png"});
    EXPECT_EQ(pngs.size(), pages);
}

// OuterCorner runs through LShapedReport and the other three through BalconyReport, so both
// classes are tested end to end.
INSTANTIATE_TEST_SUITE_P(BalconyReport, PrintedBalcony,
    testing::Values(PageKind::Rectangular, PageKind::Loggia, PageKind::InnerCorner, PageKind::OuterCorner),
    [](const testing::TestParamInfo<PageKind>& info) { return quarix::test::nameOf(info.param); });


// --- In French -------------------------------------------------------------------------

// Every heading, word and remark comes from the program's own French
// catalogue; units, norm names and designations stay as they are.
TEST(BalconyReport, PrintsFrenchHeadingsWithTheProgramsCatalogue)
{
    QTranslator french;
    // The catalogue is loaded from the resources built into the test program; without it the
    // remaining checks would have nothing to compare.
    ASSERT_TRUE(french.load(QStringLiteral(":/translations_qx/de_fr.qm")));
    QCoreApplication::installTranslator(&french);
    PrintedPage printed(PageKind::Rectangular);
    zeb::interface::Calculator calculator;
    ASSERT_EQ(printed.page.run(calculator), zeb::interface::Calculator::SUCCESS);
    quarix::test::exportConnectors(printed.page, printed.model);
    printed.setFlags(true, true, true, true, true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("balcon.pdf");
    const int pages = printed.report->print(QUrl::fromLocalFile(path));
    // Removed right after printing and before the first check that could end the test, since the
    // PDF no longer depends on it.
    QCoreApplication::removeTranslator(&french);
    ASSERT_GE(pages, 1);

    const QString flat = run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
    int at = 0;
    for (const char* heading : {"Projet", "Données générales", "Géométrie et charges", "Diagrammes des efforts internes",
             "Résultats", "Représentation schématique", "Nomenclature", "Disposition des cages", "Liste de pose"}) {
        const int found = flat.indexOf(QString::fromUtf8(heading), at);
        EXPECT_GE(found, 0) << heading << " after " << at << "\n" << flat.toStdString();
        at = std::max(at, found);
    }
    for (const char* word : {"Classe de béton", "Épaisseur de l'isolant", "Charge utile", "Raccordement",
             "Taux d'utilisation", "Raccord de dalle en porte-à-faux QUARIX"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(word))) << word << "\n" << flat.toStdString();
    // The last entry is cut short on purpose, so that it catches the word with any ending.
    for (const char* german : {"Allgemeine Angaben", "Geometrie und Belastung", "Schnittkraftverläufe", "Ergebnisse",
             "Stückliste", "Korbanordnung", "Verlegeliste", "Betongüte", "Auslastung", "Seite", "Kragplattenanschl"})
        EXPECT_FALSE(flat.contains(QString::fromUtf8(german))) << german << "\n" << flat.toStdString();
    // These names are created after the French catalogue was removed, so a match shows that
    // designations are the same in both languages.
    for (const Connector& record : printed.model.connectors())
        EXPECT_TRUE(flat.contains(zeb::interface::ConnectorName::create(record))) << flat.toStdString();
    for (const char* kept : {"kN/m", "mm"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(kept))) << kept;
    // Every colon after a label is set off by a space, the page number's and
    // the data blocks' alike (pdftotext writes the no-break space as a
    // plain one); none follows a letter directly.
    for (const char* labelled : {"Page : 1/", "Version : ", "Produit :", "Classe de béton :", "Épaisseur de l'isolant :"})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(labelled))) << labelled << "\n" << flat.toStdString();
    // Finds a letter followed at once by a colon: "Page: 1" matches, "Page : 1" does not. The
    // lookahead exempts the "://" of a web address.
    const QRegularExpression bareColon("\\p{L}:(?!//)");
    EXPECT_FALSE(flat.contains(bareColon)) << flat.mid(flat.indexOf(bareColon) - 40, 80).toStdString();
}

} // namespace
