/*
 * Checks the HTML that prints a list of connectors: sketches, parts list, laying list and results
 * table with remarks. A test puts records into a model, lets ListOfConnectors append blocks, and
 * compares the whole HTML or the cells that regular expressions pick out of it. Records carry
 * zero-based labels while the printed numbers start at one, so label 4 reads back as 5. The last
 * tests print a PDF and read it back with the programs pdftotext and pdfimages. Translators and
 * the 96 dpi attribute belong to the whole process, so tests that set them also take them back.
 */
#include "printing/balcony/ListOfConnectors.h"

#include "ProcessorDeadline.h"
#include "design/ConnectorListModel.h"
#include "design/ReversalRemarks.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/BalconyType.h"
#include "model/ConnectorSettings.h"
#include "model/RectangularGeometry.h"
#include "model/TextModules.h"
#include "model/Project.h"
#include "printing/Elements.h"
#include "printing/FixtureReport.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "printing/Pictures.h"
#include "printing/Report.h"
#include "printing/ScreenResolution.h"

#include "ConnectorRecords.h"
#include "RichTextLines.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

using quarix::test::connector;
using quarix::test::liftedConnectors;
using zeb::interface::Connector;
using zeb::interface::ConnectorListModel;
using zeb::interface::ConnectorName;
using zeb::interface::ConnectorSettings;
using zeb::interface::RectangularGeometry;
using zeb::interface::sketchNumber;
using zeb::printing::addConnectorSketch;
using zeb::printing::BlockList;
using zeb::printing::HtmlBlock;
using zeb::printing::ListOfConnectors;
using zeb::printing::Report;

namespace {

QString sketchPath(int number)
{
    return QStringLiteral(":/sketches/zeb_sketch_id%1.svg").arg(number);
}

// Every combination of the inputs that select a sketch.
std::set<int> allSketchNumbers()
{
    // A set, because many combinations choose the same drawing: 7 letters, 5 versions, 2 walls, 3
    // level changes and 2 bends make 420 calls but only 18 different numbers. The letter "unknown"
    // must also end in one of them.
    std::set<int> numbers;
    for (const char* letter : {"D", "DP", "H", "J", "Y", "Z", "unknown"})
        for (const char* version : {"", "H7", "UR", "US", "P"})
            for (bool plateWall : {false, true})
                for (int levelChange : {-1, 0, 1})
                    for (bool bent : {false, true})
                        numbers.insert(sketchNumber(QString::fromLatin1(letter), QString::fromLatin1(version),
                            plateWall, levelChange, bent));
    return numbers;
}

// Builds the record of an insulation element, with multiplicity 0 and a version text that already
// is the printed article code. The label is zero-based, so label 6 is printed as 7. A piece shared
// at a corner is made with the support CORNER and two boundary indices.
Connector insulation(int label, int length, Connector::Support support = Connector::FREE,
    const std::vector<int>& boundaries = {0})
{
    Connector record;
    record.setInfo(Connector::VENDOR, "ZEB");
    record.setInfo(Connector::TYPE, "J");
    record.setInfo(Connector::VERSION, "J-18.08.100");
    record.setSupport(support);
    record.setMultiplicity(0);
    record.setDimension(Connector::HEIGHT, 180);
    record.setDimension(Connector::THICKNESS, 80);
    record.setDimension(Connector::LENGTH, length);
    record.setPositionList({label});
    record.setBoundaryList(boundaries);
    return record;
}

// Keeps the given order, which matters to the tests: the laying list follows it, while the parts
// list and the sketches arrange the records themselves. The caller owns the model and must keep it
// alive while ListOfConnectors reads it through the raw pointer.
std::unique_ptr<ConnectorListModel> modelOf(const std::vector<Connector>& records)
{
    auto model = std::make_unique<ConnectorListModel>();
    for (const Connector& record : records)
        model->append(record);
    return model;
}

// The cast is to a reference, so a block of another kind throws std::bad_cast and fails the test
// instead of being skipped. One text per block keeps the indices of both lists equal.
std::vector<std::string> htmlOf(const BlockList& blocks)
{
    std::vector<std::string> texts;
    for (const auto& block : blocks)
        texts.push_back(dynamic_cast<HtmlBlock&>(*block).html().toStdString());
    return texts;
}

// Counts matches that do not overlap, since the search goes on behind the end of each match. The
// part must not be empty, because the position would then never advance.
int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The cells of the rows of a parts list, four per row, header excluded.
std::vector<std::vector<std::string>> partsRows(const std::string& html)
{
    // The pattern follows the spaces and quotes of the markup exactly, down to the two blanks
    // before the last closing tag. The heading row does not match because its first three cells
    // carry a width attribute.
    static const QRegularExpression row(QStringLiteral(
        "<tr>  <td class='rvpos' align='center'>(.*?)</td>  <td class='rvpos' align='center'>(.*?)</td>  "
        "<td class='rvpos' align='left'  >(.*?)</td>  <td class='rvpos' align='center'>(.*?)  </td></tr>"));
    std::vector<std::vector<std::string>> rows;
    auto it = row.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        rows.push_back({match.captured(1).toStdString(), match.captured(2).toStdString(),
            match.captured(3).toStdString(), match.captured(4).toStdString()});
    }
    return rows;
}

// The cells of the data rows of a laying list.
std::vector<std::vector<std::string>> layingRows(const std::string& html)
{
    // Data rows write their widths without quotes, as in width=5%, and the heading row writes
    // width='5%'. That difference alone keeps the heading out of the result.
    static const QRegularExpression row(QStringLiteral("<tr>  <td class='rvList' width=5% align='center' >(.*?)</td>"
                                                       "  <td class='rvList' width=30%>(.*?)</td>"
                                                       "  <td class='rvList' width=8%>(.*?)</td></tr>"));
    std::vector<std::vector<std::string>> rows;
    auto it = row.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        rows.push_back(
            {match.captured(1).toStdString(), match.captured(2).toStdString(), match.captured(3).toStdString()});
    }
    return rows;
}

// The picture a print shows for a sketch's address.
QPixmap sketchPicture(const QString& path)
{
    // A fresh collection for every call, so takeNew() can hold just the one picture asked for
    // here. Any other count gives a null pixmap, which the callers see as a null image or a wrong
    // size.
    zeb::printing::Pictures pictures;
    pictures.address(zeb::printing::sketchAddress(path));
    const auto named = pictures.takeNew();
    return named.size() == 1 ? named.front().second : QPixmap();
}

// Converted to an image because the tests read single pixels.
QImage renderedSketch(const QString& path)
{
    return sketchPicture(path).toImage();
}

// Fixes the resolution for tests that expect widths in pixels. One column unit is a centimetre, 96
// / 2.54 = 37.8, which comes out as 38. The attribute is global, so it is cleared again for the
// tests that follow.
class At96Dpi : public testing::Test
{
protected:
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); }
    void TearDown() override { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false); }
};

// A rule is a table row with a coloured cell; the picture of one pixel inside gives the row its
// height.
const std::string brandRule = "<tr><td width='45%' colspan='1' bgcolor='#db2f36'><img width='1' height='1' "
                              "src='qrc:///images/transparent.png'></img></td></tr>";
// The number in the name is the number of columns that the rule spans, so it must agree with the
// table that it closes.
const std::string blackRule4 = "<tr><td  colspan='4' bgcolor='black'><img width='1' height='1' "
                               "src='qrc:///images/transparent.png'></img></td></tr>";
const std::string blackRule3 = "<tr><td  colspan='3' bgcolor='black'><img width='1' height='1' "
                               "src='qrc:///images/transparent.png'></img></td></tr>";

// The row of empty cells stands only at the end of the last block of a parts list. Blocks before
// it end with the rule and the closing tag, and the tests tell the two apart by this.
const std::string lastTableEnd = blackRule4 + "<tr><td ></td><td ></td><td ></td><td ></td></tr></table>";

bool endsWith(const std::string& text, const std::string& end)
{
    // The sizes are compared first because the subtraction is unsigned: with a shorter text it
    // would wrap round to a huge position and compare() would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// --- Drawings ------------------------------------------------------------------

TEST(SketchDrawings, everySketchNumberHasADrawingOfItsDefaultAspect)
{
    const std::set<int> numbers = allSketchNumbers();
    // The numbers are spelled out, so a number added to or dropped from the selection fails here
    // even if its drawing exists. A new drawing has to be entered in this set.
    EXPECT_EQ(numbers, (std::set<int> {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 201, 202,
                           203, 204, 205, 206}));
    for (int number : numbers) {
        SCOPED_TRACE(number);
        // The drawing is loaded both as an image and by the SVG renderer, so that the pixel size
        // can be held against the view box. A drawing whose default size had another aspect than
        // its view box would be printed distorted or with margins.
        const QImage image(sketchPath(number), "svg");
        ASSERT_FALSE(image.isNull());
        QSvgRenderer renderer(sketchPath(number));
        ASSERT_TRUE(renderer.isValid());
        const QRectF viewBox = renderer.viewBoxF();
        ASSERT_FALSE(viewBox.isEmpty());
        // The image has whole pixels, so its aspect can differ slightly from that of the view box;
        // the tolerance allows for this.
        EXPECT_NEAR(viewBox.width() / viewBox.height(), double(image.width()) / image.height(), 0.01);
        EXPECT_EQ(image.size(), renderer.defaultSize());
    }
}

// The drawings paint a white background over the whole view box, so a
// rendering onto a transparent image leaves no pixel transparent.
TEST(SketchDrawings, paintTheirWholeViewBox)
{
    for (int number : allSketchNumbers()) {
        SCOPED_TRACE(number);
        QImage image(sketchPath(number), "svg");
        ASSERT_FALSE(image.isNull());
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The two opposite corners show whether the background reaches all four edges: one that is
        // shifted or too small leaves at least one of them not fully opaque.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 255);
        // The corners only have to be opaque; this pixel near the middle of the top edge has to be
        // white as well.
        EXPECT_EQ(image.pixel(image.width() / 2, 2), qRgb(255, 255, 255));
    }
}

// --- Rendering -----------------------------------------------------------------

struct RenderCase
{
    int width;
    int height;
    // Height for a width of 1000 pixels, cut off and not rounded: 1000 * 112 / 425 = 263.5 gives
    // 263, and 1000 * 300 / 1024 = 292.97 gives 292.
    int renderedHeight;
};

class SketchRendering : public testing::TestWithParam<RenderCase>
{
};

TEST_P(SketchRendering, IsAThousandPixelsWideInTheDrawingsAspect)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("drawing.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each arg() call replaces every occurrence of the lowest remaining marker, so the width fills
    // three places at once and the height the other three. The rectangle covers the view box
    // completely.
    file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' version='1.2' baseProfile='tiny' width='%1' "
                              "height='%2' viewBox='0 0 %1 %2'><rect x='0' y='0' width='%1' height='%2' "
                              "fill='#00ff00'/></svg>")
                   .arg(GetParam().width)
                   .arg(GetParam().height)
                   .toUtf8());
    // Closed before rendering, because the renderer opens the file by its path and must find the
    // buffered bytes on disk.
    file.close();

    const QImage image = renderedSketch(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1000, GetParam().renderedHeight));
    // The size alone would also fit an empty picture; the green centre shows that the drawing was
    // painted.
    EXPECT_EQ(image.pixel(500, GetParam().renderedHeight / 2), qRgb(0, 255, 0));
}

INSTANTIATE_TEST_SUITE_P(ListOfConnectors, SketchRendering,
    testing::Values(RenderCase {425, 112, 263}, RenderCase {1024, 300, 292}, RenderCase {850, 400, 470}));

TEST(SketchRendering, MissingDrawingGivesThePlaceholder)
{
    // A drawing that cannot be found is no error for the print: a small picture of 24 by 24 pixels
    // takes its place, so the size tells the two cases apart.
    EXPECT_EQ(renderedSketch(":/sketches/zeb_sketch_id999.svg").size(), QSize(24, 24));
}

TEST(SketchRendering, AChangedDrawingFileIsReadAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("drawing.svg");
    // Both rounds write to the same path. A picture remembered by its path alone would still be
    // green in the second round, so the check on the second colour is the one that matters.
    for (const char* colour : {"#00ff00", "#ff0000"}) {
        SCOPED_TRACE(colour);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 "
                                  "50'><rect x='0' y='0' width='100' height='50' fill='%1'/></svg>")
                       .arg(QLatin1String(colour))
                       .toUtf8());
        file.close();
        const QImage image = renderedSketch(path);
        ASSERT_FALSE(image.isNull());
        // A drawing of 100 by 50 becomes 1000 by 500 pixels, so this is its centre.
        EXPECT_EQ(QColor(image.pixel(500, 250)), QColor(QLatin1String(colour)));
    }
}

// Each print run names its pictures anew; the PDF writer knows a pixmap by
// its cache key.
TEST(SketchRendering, ASketchOfTheResourcesIsRenderedOncePerProcess)
{
    // Each call uses its own picture collection, so equal keys mean that the pixmap is shared
    // beyond one collection. Two separate renderings would have different keys even with the same
    // pixels.
    EXPECT_EQ(sketchPicture(sketchPath(101)).cacheKey(), sketchPicture(sketchPath(101)).cacheKey());
}

TEST(SketchRendering, EverySketchNumberRenders)
{
    for (int number : allSketchNumbers()) {
        SCOPED_TRACE(number);
        const QImage image = renderedSketch(sketchPath(number));
        // The drawings all share the aspect of 850 by 400: 1000 * 400 / 850 = 470.6, cut off to
        // 470.
        EXPECT_EQ(image.size(), QSize(1000, 470));
    }
}

// --- Sketch section -----------------------------------------------------------

TEST(SketchSection, InsulationOnlyGivesTheClosingBlockAlone)
{
    // Both kinds of insulation are present, a free piece and a corner piece; neither has a sketch,
    // so even the section heading is left out.
    const auto model = modelOf({insulation(0, 1000), insulation(1, 500, Connector::CORNER)});
    BlockList blocks;
    ListOfConnectors().addSketches(blocks, model.get(), true);
    EXPECT_EQ(htmlOf(blocks), std::vector<std::string> {"<br/><br/>"});

    // An empty model is handled like one without connectors. The list of blocks is cleared first
    // because addSketches() appends to it.
    const auto empty = modelOf({});
    blocks.clear();
    ListOfConnectors().addSketches(blocks, empty.get(), true);
    EXPECT_EQ(htmlOf(blocks), std::vector<std::string> {"<br/><br/>"});
}

TEST(SketchSection, OneConnectorStandsCentredBesideAnEmptyCell)
{
    const Connector fixed = connector(0);
    BlockList blocks;
    addConnectorSketch(blocks, &fixed);
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 2U);
    // The width is computed from the current column unit, so the test holds at any screen
    // resolution and needs no fixed dpi.
    const std::string image = "<img source='" + zeb::printing::sketchAddress(sketchPath(101)).toStdString()
        + "' width='" + std::to_string(10 * zeb::printing::columnUnit()) + "'>";
    EXPECT_EQ(html[0],
        "<p >" + zeb::printing::htmlColoredBold("Schematische Darstellung", "#db2f36") + "</p>"
            + "<table cellspacing='0' cellpadding='0' >" + brandRule + "</table><br/>"
            + "<p align='center' ><table cellspacing='0' cellpadding='0' ><tr><td >" + image
            + "</td><td ></td></tr></table></p>");
    EXPECT_EQ(html[1], "<br/><br/>");
    // Drawing a sketch must leave the record as it was: its count is still 1 and no sketch entry
    // has been written into it.
    EXPECT_EQ(fixed.multiplicity(), 1);
    EXPECT_EQ(fixed.info(Connector::SKETCH), QString());
}

TEST(SketchSection, InsulationElementOrNoConnectorGivesTheClosingBlockAlone)
{
    const Connector free = insulation(0, 1000);
    BlockList blocks;
    addConnectorSketch(blocks, &free);
    EXPECT_EQ(htmlOf(blocks), std::vector<std::string> {"<br/><br/>"});
    blocks.clear();
    // A null pointer is a permitted input and means that there is no connector to draw.
    addConnectorSketch(blocks, nullptr);
    EXPECT_EQ(htmlOf(blocks), std::vector<std::string> {"<br/><br/>"});
}

TEST_F(At96Dpi, SketchSectionWritesThePlanNumbersBesideTheDrawing)
{
    // The three connectors differ in their ribs (5 by default, 3 and 7) but share one drawing, so
    // their labels 1, 4 and 8 are gathered as 2, 5, 9. The insulation at label 6 is left out. At
    // 38 pixels per unit, the number cell takes 3 units = 114 and the drawing 10 units = 380.
    const auto model = modelOf({connector(1), connector(4, "D", 3), insulation(6, 1000), connector(8, "D", 7)});
    BlockList blocks;
    ListOfConnectors().addSketches(blocks, model.get(), true);
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 2U);
    EXPECT_NE(html[0].find("<p align='left' ><table cellspacing='0' cellpadding='0' ><tr><td width='114' >Nr.&nbsp;2, 5, "
                           "9</td><td width='380' ><img source='sketch::/sketches/"),
        std::string::npos)
        << html[0];
    EXPECT_NE(html[0].find("' width='380'></td></tr></table></p>"), std::string::npos) << html[0];
}

TEST(SketchSection, KindsFollowTheirFirstPlanNumbersUnderOneHeading)
{
    Connector bent = connector(2);
    bent.setFlag(Connector::BENT, true);
    // The model order is deliberately not the printed order. The kind "H" has the labels 0 and 7
    // and comes first, then the bent connector with label 2, and last the plain one with label 5,
    // although it heads the model.
    const auto model = modelOf({connector(5), connector(0, "H"), bent, connector(7, "H")});
    BlockList blocks;
    ListOfConnectors().addSketches(blocks, model.get(), true);
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 4U);
    const std::vector<std::string> labels = {">Nr.&nbsp;1, 8<", ">Nr.&nbsp;3<", ">Nr.&nbsp;6<"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_NE(html[i].find(labels[i]), std::string::npos) << html[i];
        // Only the first block carries the heading; repeated headings would split the section in
        // the print.
        EXPECT_EQ(occurrences(html[i], "Schematische Darstellung"), i == 0 ? 1 : 0);
        const std::string drawing = zeb::printing::sketchAddress(sketchPath(std::vector<int> {201, 102, 101}[i])).toStdString();
        EXPECT_NE(html[i].find(drawing), std::string::npos);
    }
    EXPECT_EQ(html[3], "<br/><br/>");
}

// --- Bill of materials ---------------------------------------------------------

// Connectors of count kinds, told apart by their rib numbers.
std::vector<Connector> kinds(int count)
{
    // The ribs start at 1, so the codes run D01, D02 and so on. Different rib numbers keep the
    // parts list from merging the records, which makes one entry out of each.
    std::vector<Connector> records;
    for (int i = 0; i < count; ++i)
        records.push_back(connector(i, "D", i + 1));
    return records;
}

std::vector<std::string> column(const std::vector<std::vector<std::string>>& rows, std::size_t index)
{
    std::vector<std::string> values;
    for (const auto& row : rows)
        values.push_back(row[index]);
    return values;
}

// Both ends are included, and a range that ends before it starts is empty. The table test with no
// connectors relies on that through counting(1, 0).
std::vector<std::string> counting(int from, int to)
{
    std::vector<std::string> values;
    for (int i = from; i <= to; ++i)
        values.push_back(std::to_string(i));
    return values;
}

TEST(PartsList, TwentySixEntriesAndTheInsulationFitOneBlock)
{
    // The insulation row comes on top of the 26 connector entries and does not open a new block,
    // so the block holds 27 rows.
    std::vector<Connector> records = kinds(26);
    records.push_back(insulation(30, 1000));
    const auto model = modelOf(records);
    ConnectorSettings settings;
    BlockList blocks;
    ListOfConnectors().addPartsList(blocks, model.get(), &settings);
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 1U);
    EXPECT_EQ(column(partsRows(html[0]), 0), counting(1, 27));
    EXPECT_EQ(partsRows(html[0])[0][2], "D01-13.18.08.100-R60");
    EXPECT_TRUE(endsWith(html[0], lastTableEnd)) << html[0];
}

TEST(PartsList, TheTwentySeventhEntryOpensABlockNumberedAfresh)
{
    // One entry more than a block takes: the first block is full with 26, and D27 moves on with
    // the insulation row. Numbering starts again there, so the two rows are 1 and 2 and not 27 and
    // 28.
    std::vector<Connector> records = kinds(27);
    records.push_back(insulation(30, 1000));
    const auto model = modelOf(records);
    ConnectorSettings settings;
    BlockList blocks;
    ListOfConnectors().addPartsList(blocks, model.get(), &settings);
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 2U);
    EXPECT_EQ(column(partsRows(html[0]), 0), counting(1, 26));
    EXPECT_TRUE(endsWith(html[0], blackRule4 + "</table>")) << html[0];
    EXPECT_FALSE(endsWith(html[0], lastTableEnd));
    EXPECT_EQ(column(partsRows(html[1]), 0), counting(1, 2));
    EXPECT_EQ(partsRows(html[1])[0][2], "D27-13.18.08.100-R60");
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the block begins with the table head.
    EXPECT_EQ(html[1].rfind(ListOfConnectors().partsListHead(zeb::printing::columnUnit()), 0), 0U) << html[1];
    EXPECT_EQ(occurrences(html[1], "Stückliste"), 0);
    EXPECT_TRUE(endsWith(html[1], lastTableEnd));
}

TEST(PartsList, InsulationRowCoversTheTotalLengthInPiecesOfAMetre)
{
    // The insulation records stand first and out of order here, yet they share one row behind the
    // connectors with their numbers sorted as 3, 7. Their lengths are added before rounding: 1200
    // + 3000 = 4200 mm makes 5 pieces of a metre.
    const auto model = modelOf({insulation(6, 1200), connector(0), connector(4), insulation(2, 3000)});
    ConnectorSettings settings;
    settings.setHeight(180);
    settings.setThickness(80);
    BlockList blocks;
    ListOfConnectors().addPartsList(blocks, model.get(), &settings);
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 1U);
    const auto rows = partsRows(html[0]);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0], (std::vector<std::string> {"1", "2", "D05-13.18.08.100-R60", "1, 5"}));
    EXPECT_EQ(rows[1], (std::vector<std::string> {"2", "5", "J-18.08.100 (&sum;&#8467;<sub></sub>=4200\u00a0mm)", "3, 7"}));
}

struct PiecesCase
{
    int length;
    // Text as printed in the column of counts. A started metre counts as a piece, so 3001 mm needs
    // 4, while a length of 0 keeps its row with a count of 0.
    const char* pieces;
};

class InsulationPieces : public testing::TestWithParam<PiecesCase>
{
};

TEST_P(InsulationPieces, RoundUpToWholeMetres)
{
    const auto model = modelOf({insulation(0, GetParam().length)});
    ConnectorSettings settings;
    BlockList blocks;
    ListOfConnectors().addPartsList(blocks, model.get(), &settings);
    const auto rows = partsRows(htmlOf(blocks).at(0));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(PartsList, InsulationPieces,
    testing::Values(PiecesCase {3000, "3"}, PiecesCase {3001, "4"}, PiecesCase {1, "1"}, PiecesCase {0, "0"}));

TEST(PartsList, HalfSizePiecesCountWholeAndKeepTheHalfSizeCode)
{
    // The last argument -1 makes a piece of half size, whose code ends its dimensions in 050
    // instead of 100. Half and full size with the same 5 ribs stay separate rows, and three halves
    // count as 3 pieces. The rows follow the code and not the plan numbers, so label 4 with its 4
    // ribs comes first.
    const auto model = modelOf({connector(0, "D", 5, -1), connector(1, "D", 5, -1), connector(2, "D", 5, -1),
        connector(3), connector(4, "D", 4, -1)});
    ConnectorSettings settings;
    BlockList blocks;
    ListOfConnectors().addPartsList(blocks, model.get(), &settings);
    const auto rows = partsRows(htmlOf(blocks).at(0));
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0], (std::vector<std::string> {"1", "1", "D04-13.18.08.050-R60", "5"}));
    EXPECT_EQ(rows[1], (std::vector<std::string> {"2", "3", "D05-13.18.08.050-R60", "1, 2, 3"}));
    EXPECT_EQ(rows[2], (std::vector<std::string> {"3", "1", "D05-13.18.08.100-R60", "4"}));
}

TEST(PartsList, DesignationsAreEscaped)
{
    Connector marked = connector(0);
    // The postfix goes into the HTML behind the code. Without escaping, its text would be read as
    // a tag and be lost in the print.
    marked.setInfo(Connector::POSTFIX, "<b>&");
    const auto model = modelOf({marked});
    ConnectorSettings settings;
    BlockList blocks;
    ListOfConnectors().addPartsList(blocks, model.get(), &settings);
    EXPECT_EQ(partsRows(htmlOf(blocks).at(0)).at(0)[2], "D05-13.18.08.100-R60 &lt;b&gt;&amp;");
}

TEST_F(At96Dpi, PartsListHeadMeasuresItsColumnsInCentimetres)
{
    const std::string head = "<table class='rvpos' cellspacing='0' cellpadding='0' ><tr>  <td class='rvpos' "
                             "align='center' width='%1'>Pos.</td>  <td class='rvpos' align='center' width='%2'>Stk."
                             "</td>  <td class='rvpos' align='left' width='%3'>Kragplattenanschluss</td>  <td "
                             "class='rvpos' align='center'>Nr.</td></tr>";
    auto expected = [&head](int a, int b, int c) {
        // The three values replace %1 to %3 in turn, so the expected text differs between the
        // calls only in its widths.
        return QString::fromStdString(head).arg(a).arg(b).arg(c).toStdString();
    };
    EXPECT_EQ(ListOfConnectors().partsListHead(zeb::printing::columnUnit()), expected(38, 76, 228));
    // The head scales with the unit passed in and not with the screen: 1, 2 and 6 units of 47 are
    // 47, 94 and 282.
    EXPECT_EQ(ListOfConnectors().partsListHead(47), expected(47, 94, 282));
}

TEST(PartsList, EmptyModelGivesOneClosedBlock)
{
    const auto model = modelOf({});
    ConnectorSettings settings;
    BlockList blocks;
    ListOfConnectors().addPartsList(blocks, model.get(), &settings);
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 1U);
    // The head opens the table even when there are no rows, so the closing rows must follow;
    // otherwise the table would stay open in the printed page.
    EXPECT_EQ(html[0],
        "<p >" + zeb::printing::htmlColoredBold("Stückliste", "#db2f36") + "</p>"
            + "<table cellspacing='0' cellpadding='0' >" + brandRule + "</table><br/>"
            + ListOfConnectors().partsListHead(zeb::printing::columnUnit()) + lastTableEnd);
}

// --- Laying list ---------------------------------------------------------------

// Every record once, a corner shared by two boundaries as the corner of both
// by their names, or as a corner alone when the report lacks a name.
TEST(LayingList, ListsEveryRecordOnceInModelOrder)
{
    Connector large = connector(4);
    large.setDimension(Connector::LENGTH, 1250);
    // The corner piece names its boundaries as 2 and 1, but they are printed in ascending order as
    // Rand 3/Rand 1, which are the names at index 1 and 2. A corner piece with a single boundary
    // gets no addition at all. Label 4 stands before label 3, so the printed numbers run 1, 2, 3,
    // 5, 4.
    const auto model = modelOf({connector(0), insulation(1, 800, Connector::CORNER, {2, 1}),
        insulation(2, 700, Connector::CORNER, {1}), large, insulation(3, 600)});
    BlockList blocks;
    ListOfConnectors().addLayingList(blocks, model.get(), {"Rand 4", "Rand 3", "Rand 1"});
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 5U);
    std::vector<std::vector<std::string>> rows;
    for (const std::string& block : html) {
        const auto blockRows = layingRows(block);
        ASSERT_EQ(blockRows.size(), 1U) << block;
        rows.push_back(blockRows[0]);
        // Each record has a block of its own, and a page may break between two of them, so every
        // block has to close the tables that it opens.
        EXPECT_EQ(occurrences(block, "<table"), occurrences(block, "</table>"));
    }
    EXPECT_EQ(rows,
        (std::vector<std::vector<std::string>> {{"1", "D05-13.18.08.100-R60", "1000"},
            {"2", "J-18.08.100 (Ecke Rand 3/Rand 1)", "800"}, {"3", "J-18.08.100", "700"},
            {"5", "D05-13.18.08.100-R60", "1250"}, {"4", "J-18.08.100", "600"}}));
    EXPECT_EQ(occurrences(html[0], "Verlegeliste"), 1);
    EXPECT_EQ(occurrences(html[0], "<td class='rvList' width='5%' align='center' >Nr.</td>"), 1);
    EXPECT_EQ(occurrences(html[1], "Verlegeliste"), 0);
    // Only heading cells have quoted widths, so a count of zero shows that the heading row is not
    // repeated in the HTML of later blocks.
    EXPECT_EQ(occurrences(html[1], "rvList' width='"), 0);
    EXPECT_TRUE(endsWith(html[3], "</tr></table>"));
    EXPECT_TRUE(endsWith(html[4], blackRule3 + "<tr><td ></td><td ></td><td ></td></tr></table>"));

    BlockList unnamed;
    // With a single name the boundaries 1 and 2 have none, and the addition shrinks to the bare
    // word for a corner.
    ListOfConnectors().addLayingList(unnamed, model.get(), {"Rand 4"});
    EXPECT_EQ(layingRows(htmlOf(unnamed).at(1)).at(0)[1], "J-18.08.100 (Ecke)");
}

TEST(LayingList, EmptyModelGivesOneBlockWithTheHeaderAndTheClosingRows)
{
    const auto model = modelOf({});
    BlockList blocks;
    ListOfConnectors().addLayingList(blocks, model.get());
    const std::vector<std::string> html = htmlOf(blocks);
    ASSERT_EQ(html.size(), 1U);
    EXPECT_EQ(html[0],
        "<p >" + zeb::printing::htmlColoredBold("Verlegeliste", "#db2f36") + "</p>"
            + "<table cellspacing='0' cellpadding='0' >" + brandRule + "</table><br/>"
            + "<table class='rvList' cellspacing='0' cellpadding='0' ><tr>"
              "  <td class='rvList' width='5%' align='center' >Nr.</td>"
              "  <td class='rvList' width='30%'>Kragplattenanschluss</td>"
              "  <td class='rvList' width='8%'>&#8467;<sub></sub> [mm]</td></tr>"
            + blackRule3 + "<tr><td ></td><td ></td><td ></td></tr></table>");
}

// --- Connector results -----------------------------------------------------------

// The cells of the data rows of a results table (the header row left out).
std::vector<std::vector<std::string>> resultRows(const std::string& html)
{
    // Ten columns: the number, the designation, seven narrow ones (acting and resisting moment,
    // acting and resisting force, utilisation, two reinforcements) and the support. The tests
    // address them by these positions, from 0 to 9.
    QString pattern = QStringLiteral("<tr>  <td class='rvList' width='5%' align='center'>(.*?)</td>"
                                     "  <td class='rvList' width='26%'>(.*?)</td>");
    for (int i = 0; i < 7; ++i)
        pattern += QStringLiteral("  <td class='rvList' width='8%'>(.*?)</td>");
    pattern += QStringLiteral("  <td class='rvList' width='12%' style='white-space:nowrap'>(.*?)</td></tr>");
    const QRegularExpression row(pattern);
    std::vector<std::vector<std::string>> rows;
    auto it = row.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The heading cells have the same widths as the data cells, so the pattern can match that
        // row too; it is recognised by its first cell.
        if (match.captured(1) == QStringLiteral("Nr."))
            continue;
        std::vector<std::string> cells;
        // Capture 0 is the whole match, so the cells are counted from 1.
        for (int i = 1; i <= 10; ++i)
            cells.push_back(match.captured(i).toStdString());
        rows.push_back(cells);
    }
    return rows;
}

// Start of the heading row, enough to count how often it occurs.
const std::string resultsHeader = "<tr>  <td class='rvList' width='5%' align='center'>Nr.</td>";
const std::string legendOpen = "<table class='rvListLegend' cellspacing='0' cellpadding='0' >";
const std::string blackRule10 = "<tr><td  colspan='10' bgcolor='black'><img width='1' height='1' "
                                "src='qrc:///images/transparent.png'></img></td></tr>";

// Returns the texts of the table blocks followed by one block with the remarks. Callers therefore
// take the first for the rows, back() for the remarks and the last but one for the legend.
std::vector<std::string> connectorTable(const ConnectorListModel& model,
    int balconyType = zeb::interface::BalconyType::RECTANGULAR)
{
    RectangularGeometry geometry;
    geometry.setBalconyType(balconyType);
    BlockList blocks;
    ListOfConnectors().addConnectorTable(blocks, &geometry, &model, nullptr);
    return htmlOf(blocks);
}

struct TableCase
{
    int connectors;
    // Three rows fit a block, so 4 connectors need 2 blocks and 7 need 3. With no connectors one
    // block remains for the heading and the legend.
    std::size_t tableBlocks;
};

class ResultsBlocks : public testing::TestWithParam<TableCase>
{
};

TEST_P(ResultsBlocks, HoldThreeRowsEachWithTheHeaderFirstAndTheRuleLast)
{
    std::vector<Connector> records;
    for (int i = 0; i < GetParam().connectors; ++i)
        records.push_back(connector(i));
    const auto model = modelOf(records);
    model->setNumIntervals(GetParam().connectors);
    const std::vector<std::string> html = connectorTable(*model);
    // The additional block holds the remarks. An assertion, because the loop below indexes the
    // table blocks.
    ASSERT_EQ(html.size(), GetParam().tableBlocks + 1);
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < GetParam().tableBlocks; ++i) {
        SCOPED_TRACE(i);
        const bool first = i == 0;
        const bool last = i + 1 == GetParam().tableBlocks;
        EXPECT_EQ(occurrences(html[i], "Ergebnisse"), first ? 1 : 0);
        EXPECT_EQ(occurrences(html[i], resultsHeader), first ? 1 : 0);
        EXPECT_EQ(occurrences(html[i], "<table class='rvList' cellspacing='0' cellpadding='0' width='100%' >"), 1);
        // The last block ends the table and carries the legend after it.
        EXPECT_EQ(endsWith(html[i], blackRule10 + "</table>"), false) << html[i];
        EXPECT_EQ(occurrences(html[i], blackRule10 + "</table>" + legendOpen), last ? 1 : 0) << html[i];
        EXPECT_EQ(occurrences(html[i], legendOpen), last ? 1 : 0);
        const auto rows = resultRows(html[i]);
        EXPECT_LE(rows.size(), 3U);
        // Each row brings one rule, and the last block has one more that closes the table.
        EXPECT_EQ(occurrences(html[i], blackRule10), int(rows.size()) + (last ? 1 : 0));
        for (const auto& row : rows)
            numbers.push_back(row[0]);
    }
    // Collected over all blocks, so a row lost, doubled or moved at a block boundary shows up
    // here.
    EXPECT_EQ(numbers, counting(1, GetParam().connectors));
}

INSTANTIATE_TEST_SUITE_P(ListOfConnectors, ResultsBlocks,
    testing::Values(TableCase {0, 1}, TableCase {3, 1}, TableCase {4, 2}, TableCase {7, 3}));

TEST(ConnectorTable, InsulatedIntervalsStandInTheLegend)
{
    const auto model = modelOf({connector(0), insulation(1, 1000), connector(2), connector(3, "H"),
        insulation(4, 500), connector(5)});
    // One interval more than there are records. The legend names the numbers up to 7 that have no
    // connector, so the seventh interval appears beside the insulation records 2 and 5. Those two
    // take no row either: the first block holds 1, 3 and 4, and 6 opens the second.
    model->setNumIntervals(7);
    const std::vector<std::string> html = connectorTable(*model);
    ASSERT_EQ(html.size(), 3U);
    EXPECT_EQ(column(resultRows(html[0]), 0), (std::vector<std::string> {"1", "3", "4"}));
    EXPECT_EQ(column(resultRows(html[1]), 0), (std::vector<std::string> {"6"}));
    EXPECT_TRUE(endsWith(html[1],
        "<tr><td class='rvListLegend'> </td><td class='rvListLegend'> </td><td class='rvListLegend'>"
        "Abschnitte mit Thermischen Dämmelementen (J):</td></tr><tr><td class='rvListLegend'> </td>"
        "<td class='rvListLegend'> </td><td class='rvListLegend'> 2, 5, 7</td></tr></table></td></tr></table>"))
        << html[1];
}

TEST(ConnectorTable, LegendWithoutInsulationEndsAfterTheInsideReinforcement)
{
    const auto model = modelOf({connector(0)});
    model->setNumIntervals(1);
    const std::string legend = connectorTable(*model).at(0);
    EXPECT_EQ(occurrences(legend, "Abschnitte"), 0);
    EXPECT_TRUE(endsWith(legend,
        "<td class='rvListLegend'>Biegebewehrung innen [cm<sup>2</sup>/\u2060m]</td></tr></table></td></tr></table>"))
        << legend;
}

struct UtilisationCase
{
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    // Total utilisation that decides whether resistances are printed. Exactly 1.0 still counts as
    // carried, 1.0000001 does not.
    double all;
    // The resistance is the load divided by its utilisation, so 8.0 / 0.8 prints 10.00 and -12.5 /
    // 0.5 prints -25.00 with the sign of the load. A utilisation of zero gives no resistance, and
    // the cell stays empty.
    double momentUtilisation;
    double forceUtilisation;
    double moment;
    // An infinite force leaves its own two cells empty and does not touch the moment. A force of
    // 0.004 points upwards but prints as 0.00, so it gets no mark and its resistance appears as
    // 0.004 / 0.001 = 4.00.
    double force;
    std::vector<std::string> cells; // M_Ed, M_Rd, V_Ed, V_Rd, eta
};

class Utilisations : public testing::TestWithParam<UtilisationCase>
{
};

TEST_P(Utilisations, PrintResistancesOnlyForACarriedLoad)
{
    const UtilisationCase& c = GetParam();
    Connector record = connector(0);
    record.setCapacity(Connector::ALL, c.all);
    record.setCapacity(Connector::MOMENT, c.momentUtilisation);
    record.setCapacity(Connector::FORCE, c.forceUtilisation);
    record.setMoment(Connector::Y, c.moment);
    record.setForce(Connector::Z, c.force);
    record.setExtraData(Connector::REINFORCEMENT_AREA, 3.355);
    record.setExtraData(Connector::REINFORCEMENT_AREA_INSIDE, 1.5);
    const auto model = modelOf({record});
    model->setNumIntervals(1);
    const auto rows = resultRows(connectorTable(*model).at(0));
    ASSERT_EQ(rows.size(), 1U);
    // Takes the cells 2 to 6, since the end of the range is exclusive.
    EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 2, rows[0].begin() + 7), c.cells);
    EXPECT_EQ(rows[0][1], "D05-13.18.08.100-R60");
    EXPECT_EQ(rows[0][8], "1.50");
    EXPECT_EQ(rows[0][9], "eingespannt");
}

// Comparisons of order with this value are false, so a total utilisation that is not a number must
// not pass for a carried load.
const double nan = std::numeric_limits<double>::quiet_NaN();

// A shear force that presses down is negative; one that lifts the slab, for
// which the connector data give no resistance, has the mark in the place of
// its resistance and utilisation.
INSTANTIATE_TEST_SUITE_P(ListOfConnectors, Utilisations,
    testing::Values(UtilisationCase {"full", 1.0, 0.8, 1.0, 8.0, -20.0, {"8.00", "10.00", "-20.00", "-20.00", "100.0%"}},
        UtilisationCase {"justOver", 1.0000001, 0.8, 1.0, 8.0, -20.0, {"8.00", "", "-20.00", "", ""}},
        UtilisationCase {"notANumber", nan, 0.8, 1.0, 8.0, -20.0, {"8.00", "", "-20.00", "", ""}},
        UtilisationCase {"negativeMoment", 0.5, 0.5, 0.25, -12.5, -5.0, {"-12.50", "-25.00", "-5.00", "-20.00", "50.0%"}},
        UtilisationCase {"noMoment", 0.4, 0.0, 0.4, 0.0, -8.0, {"0.00", "", "-8.00", "-20.00", "40.0%"}},
        UtilisationCase {"infiniteForce", 0.4, 0.4, 0.4, 4.0, -std::numeric_limits<double>::infinity(),
            {"4.00", "10.00", "", "", "40.0%"}},
        UtilisationCase {"upwardShear", 0.293, 0.293, 0.293, -3.08, 10.44, {"-3.08", "-10.51", "10.44", "–¹", "–¹"}},
        UtilisationCase {"upwardShearOverloaded", 1.2, 0.5, 1.2, -3.0, 24.0, {"-3.00", "", "24.00", "–¹", "–¹"}},
        UtilisationCase {"upwardShearPrintingAsZero", 0.4, 0.4, 0.001, 4.0, 0.004, {"4.00", "10.00", "0.00", "4.00", "40.0%"}}),
    [](const testing::TestParamInfo<UtilisationCase>& info) { return std::string(info.param.name); });

// Laid out at any width that holds "Nr. 13:" on a line, the remarks never
// break between a connector's mark and its number.
TEST(ConnectorRemarks, KeepEachMarkOnTheLineOfItsNumber)
{
    const auto model = liftedConnectors();
    const QStringList paragraphs = zeb::interface::ReversalRemarks::of(*model, nullptr);
    ASSERT_EQ(paragraphs.size(), 2);
    for (const QString& paragraph : paragraphs) {
        // Makes sure that the paragraphs are long enough to wrap often; with a short text the
        // search for bad line ends below would prove nothing.
        ASSERT_GT(quarix::test::richTextLines(paragraph, 60).size(), 10) << paragraph.toStdString();
        // Small steps move the line ends through the text, so that in some of the layouts a break
        // would fall right behind a mark if one were possible there.
        for (int width = 80; width <= 800; width += 2) {
            for (const QString& line : quarix::test::richTextLines(paragraph, width))
                EXPECT_FALSE(line.endsWith(QStringLiteral("Nr."))) << width << ": " << line.toStdString();
        }
    }
}

TEST(ConnectorTable, SupportReadsClampedOrHinged)
{
    Connector hinged = connector(1, "H");
    // The support is set separately from the type; the last column is read from the record's
    // support.
    hinged.setSupport(Connector::HINGED);
    const auto model = modelOf({connector(0), hinged});
    model->setNumIntervals(2);
    EXPECT_EQ(column(resultRows(connectorTable(*model).at(0)), 9), (std::vector<std::string> {"eingespannt", "gelenkig"}));
}

TEST(ConnectorTable, DesignationsAreEscaped)
{
    Connector marked = connector(0);
    marked.setInfo(Connector::POSTFIX, "<i>");
    const auto model = modelOf({marked});
    model->setNumIntervals(1);
    EXPECT_EQ(resultRows(connectorTable(*model).at(0)).at(0)[1], "D05-13.18.08.100-R60 &lt;i&gt;");
}

struct RemarkCase
{
    int balconyType;
    bool corner;
    // Stays unused when corner is set, because that text takes the two fixed distances 6 m and 12
    // m instead of a single one.
    const char* distance;
};

class JointRemarks : public testing::TestWithParam<RemarkCase>
{
};

TEST_P(JointRemarks, FollowTheBalconyType)
{
    const auto model = modelOf({});
    // The model is empty, since the remarks checked here depend on the balcony type and not on the
    // connectors. They are in the last block.
    const std::string remarks = connectorTable(*model, GetParam().balconyType).back();
    const zeb::interface::TextModules& texts = *zeb::interface::TextModules::instance();
    const QString joints = GetParam().corner ? texts.expansionJointDistanceCorner.arg("6\u00a0m", "12\u00a0m")
                                             : texts.expansionJointDistance.arg(QString::fromUtf8(GetParam().distance));
    EXPECT_EQ(remarks,
        "<p >" + texts.defaultNorm.toStdString() + "</p><p > " + texts.designForUltimateLimitState.toStdString() + " "
            + texts.deformationChecksByEngineer.toStdString() + "</p><p >" + joints.toStdString() + "</p><p >"
            + texts.limitDistanceOfReinforcement1.toStdString() + " "
            + texts.limitDistanceOfReinforcement2.toStdString() + "</p><p >" + texts.referToEngineer.toStdString()
            + "</p>");
}

INSTANTIATE_TEST_SUITE_P(ListOfConnectors, JointRemarks,
    testing::Values(RemarkCase {zeb::interface::BalconyType::RECTANGULAR, false, "12\u00a0m"},
        RemarkCase {zeb::interface::BalconyType::UNKNOWN, false, "12\u00a0m"},
        RemarkCase {zeb::interface::BalconyType::LOGGIA, false, "6\u00a0m"},
        RemarkCase {zeb::interface::BalconyType::INNERCORNER, true, ""},
        RemarkCase {zeb::interface::BalconyType::LSHAPE, true, ""}));

// A catalogue that translates only the key of the Polish remark.
class PolishCatalogue : public QTranslator
{
public:
    // Qt asks an installed translator for each text with its context and source, so overriding
    // this method replaces a catalogue file.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Wrapped in QByteArray to compare the characters; comparing the bare pointers would
        // compare addresses.
        if (QByteArray(context) == "zeb::interface::TextModules" && QByteArray(source) == "[polish_ribtype_remark]")
            return QStringLiteral("Uwaga dla polskich użytkowników.");
        // A null string tells Qt that there is no translation here, and it goes on to the other
        // translators and finally to the source text.
        return {};
    }
};

TEST(ConnectorTable, PolishRemarkOnlyWhereTheCatalogueTranslatesItsKey)
{
    // Without a translation the text is still its own key, and that key must not reach the print.
    EXPECT_EQ(ListOfConnectors().remarks(ConnectorListModel(), nullptr, zeb::interface::TextModules(), 0).find("polish"), std::string::npos);
    PolishCatalogue catalogue;
    QCoreApplication::installTranslator(&catalogue);
    // Built while the catalogue is installed, so the object has taken up the translated text and
    // keeps it after the catalogue is removed in the next line.
    const zeb::interface::TextModules texts;
    QCoreApplication::removeTranslator(&catalogue);
    const std::string remarks = ListOfConnectors().remarks(ConnectorListModel(), nullptr, texts, 0);
    // The surrounding tags fix the place of the remark: a paragraph of its own, directly before
    // the one that begins with a blank.
    EXPECT_NE(remarks.find("</p><p >Uwaga dla polskich użytkowników.</p><p > "), std::string::npos) << remarks;
}

// The process-wide texts may have been built before the catalogue was
// installed (here in German): the remarks follow the catalogue installed when
// the report is built.
TEST(ConnectorTable, RemarksFollowTheCatalogueInstalledAtTheBuild)
{
    const auto model = modelOf({connector(0)});
    model->setNumIntervals(1);
    // Calling instance() before the French catalogue is installed makes sure that the shared texts
    // already exist in German.
    const std::string german = ListOfConnectors().remarks(ConnectorListModel(), nullptr, *zeb::interface::TextModules::instance(), 0);
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(":/translations_qx/de_fr.qm")));
    QCoreApplication::installTranslator(&french);
    const std::string printed = connectorTable(*model).back();
    // Texts constructed now, under the French catalogue, give the wording that the printed remarks
    // must have.
    const std::string expected = ListOfConnectors().remarks(ConnectorListModel(), nullptr, zeb::interface::TextModules(), 0);
    QCoreApplication::removeTranslator(&french);
    // Guards the comparison below: if the catalogue had no effect, both texts would be German and
    // would agree for the wrong reason.
    EXPECT_NE(expected, german);
    EXPECT_EQ(printed, expected);
}

// --- Intervals without a connector ----------------------------------------------

// An interval for which no connector could be designed, as the page exports
// it: its type is the page's words for it, its utilisation above 1.
Connector withoutConnector(int label)
{
    // The type is the wording for a missing connector and not a letter such as "D", and this is
    // how the lists can recognise the record.
    Connector record = connector(label, ConnectorName::getUnknown());
    // Above 1, so the results table leaves the resistances and the utilisation empty.
    record.setCapacity(Connector::ALL, 1.8);
    record.setCapacity(Connector::MOMENT, 1.8);
    record.setCapacity(Connector::FORCE, 0.9);
    record.setMoment(Connector::Y, -40.0);
    record.setForce(Connector::Z, 60.0);
    return record;
}

// The article code that create() makes of such a record looks orderable;
// none of the lists may print it.
TEST(ConnectorLists, AnIntervalWithoutConnectorNamesNoArticle)
{
    // Two such intervals in a row, so that the parts list has something to merge, between a real
    // connector and an insulation piece.
    const auto model = modelOf({connector(0), withoutConnector(1), withoutConnector(2), insulation(3, 600)});
    model->setNumIntervals(4);
    const std::string onRequest = ConnectorName::getUnknown().toStdString();
    // Computed from an equal record, to search for exactly the text that must not appear.
    const std::string code = ConnectorName::create(withoutConnector(1)).toStdString();

    const auto results = resultRows(connectorTable(*model).at(0));
    ASSERT_EQ(results.size(), 3U);
    // The force of 60 points upwards, but the cells for its resistance and utilisation are empty
    // and do not get the mark used for a designed connector under such a force.
    EXPECT_EQ(results[1], (std::vector<std::string> {"2", onRequest, "-40.00", "", "60.00", "", "", "0.00", "0.00",
                              "eingespannt"}));

    ConnectorSettings settings;
    BlockList parts;
    ListOfConnectors().addPartsList(parts, model.get(), &settings);
    const auto partRows = partsRows(htmlOf(parts).at(0));
    ASSERT_EQ(partRows.size(), 3U);
    EXPECT_EQ(partRows[0], (std::vector<std::string> {"1", "1", "D05-13.18.08.100-R60", "1"}));
    // Both intervals share one row that counts 2 and lists the numbers 2, 3, so the parts list
    // still accounts for each interval.
    EXPECT_EQ(partRows[1], (std::vector<std::string> {"2", "2", onRequest, "2, 3"}));
    EXPECT_EQ(partRows[2].at(3), "4");

    BlockList laying;
    ListOfConnectors().addLayingList(laying, model.get());
    std::vector<std::string> names;
    for (const std::string& block : htmlOf(laying))
        for (const auto& row : layingRows(block))
            names.push_back(row[1]);
    EXPECT_EQ(names, (std::vector<std::string> {"D05-13.18.08.100-R60", onRequest, onRequest, "J-18.08.100"}));

    // Every block of both lists is searched, not only the rows picked out above, because the code
    // could also stand outside the cells that the patterns match.
    for (const BlockList* blocks : {&parts, &laying})
        for (const std::string& block : htmlOf(*blocks))
            EXPECT_EQ(block.find(code), std::string::npos) << block;
}

// Under the results a sentence names the intervals that found no connector,
// as the page's message does; a design that found one everywhere has none.
struct FailedCase
{
    const char* what;
    std::vector<Connector> records;
    std::string sentence;
};

// GoogleTest finds this overload by the type's namespace and uses it to show the parameter;
// otherwise it would print the raw bytes of the structure.
void PrintTo(const FailedCase& failedCase, std::ostream* out)
{
    *out << failedCase.what;
}

class FailedIntervals : public testing::TestWithParam<FailedCase>
{
};

const std::string noneFound = "In den folgenden Bereichen konnte kein Kragplattenanschluss gefunden werden: ";

// Uses noneFound while it is being initialised itself. Objects in one source file are initialised
// in the order of their definition, so noneFound has to stay above.
const FailedCase failedCases[] = {
    {"all found", {connector(0), connector(1), insulation(2, 600)}, ""},
    {"one failed", {connector(0), withoutConnector(1), insulation(2, 600)}, noneFound + "2"},
    {"two failed apart", {withoutConnector(0), connector(1), insulation(2, 600), withoutConnector(3)},
        noneFound + "1, 4"},
};

TEST_P(FailedIntervals, AreNamedUnderTheResults)
{
    const auto model = modelOf(GetParam().records);
    model->setNumIntervals(static_cast<int>(GetParam().records.size()));
    const std::vector<std::string> html = connectorTable(*model);
    // The last block holds the remarks, so the one before it is the last block of the table, which
    // carries the sentence and the legend.
    const std::string& table = html.at(html.size() - 2);
    const std::size_t legend = table.find(legendOpen);
    ASSERT_NE(legend, std::string::npos);
    // Searched by its beginning only, so that the case without failures also notices a sentence
    // with other numbers or with none.
    const std::size_t sentence = table.find("In den folgenden Bereichen");
    if (GetParam().sentence.empty()) {
        EXPECT_EQ(sentence, std::string::npos) << table;
        return;
    }
    EXPECT_LT(sentence, legend) << table;
    // The closing tag belongs to the search, so the list of numbers must end there: with "2"
    // expected, a printed "2, 3" does not match.
    EXPECT_NE(table.find(GetParam().sentence + "</p>"), std::string::npos) << table;
}

INSTANTIATE_TEST_SUITE_P(ConnectorLists, FailedIntervals, testing::ValuesIn(failedCases));

// The French and Italian catalogues write the product word in lower case, for
// use inside a sentence; as the heading of the product column of the results,
// the parts list and the laying list it begins with a capital.
TEST(ConnectorLists, ProductColumnsBeginWithACapital)
{
    const auto model = modelOf({connector(0), insulation(1, 600)});
    model->setNumIntervals(2);
    ConnectorSettings settings;
    for (const char* catalogue : {"de_fr", "de_it"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/translations_qx/") + catalogue + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        // Asked for while the catalogue is installed, so the expectation follows the translation
        // and the word is not written out here.
        const std::string word = ConnectorName::raveloWord(false, {}).toStdString();
        std::string heading = word;
        heading[0] = char(std::toupper(heading[0]));
        BlockList parts;
        ListOfConnectors().addPartsList(parts, model.get(), &settings);
        BlockList laying;
        ListOfConnectors().addLayingList(laying, model.get());
        const std::string lists[] = {connectorTable(*model).at(0), htmlOf(parts).at(0), htmlOf(laying).at(0)};
        // Removed before the first assertion below, since a failed ASSERT leaves the test at once
        // and would leave the catalogue installed for the tests that follow.
        QCoreApplication::removeTranslator(&translator);

        // If the catalogue already wrote the word with a capital, the checks below could not tell
        // a corrected heading from an untouched one.
        ASSERT_NE(word, heading) << catalogue;
        for (const std::string& html : lists) {
            EXPECT_NE(html.find(">" + heading + "</td>"), std::string::npos) << catalogue << "\n" << html;
            // A cell that began with the word as the catalogue writes it would contain it directly
            // behind a closing bracket.
            EXPECT_EQ(html.find(">" + word), std::string::npos) << catalogue << "\n" << html;
        }
    }
}

// --- In a printed report ---------------------------------------------------------

QString run(const QString& program, const QStringList& arguments)
{
    // Runs the program to its end and returns what it wrote to standard output, read as UTF-8.
    // Error messages are not part of the result, so a failed call shows up as missing text in the
    // expectations of the caller.
    QProcess process;
    process.start(program, arguments);
    quarix::test::ProcessorDeadline::waitForFinished(process);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ConnectorLists, PrintInAReport)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Connector shear = connector(0, "H");
    // One connector of type "H" and three of type "D" make two drawings. The labels 1, 4 and 8
    // become the numbers 2, 5, 9 that are looked for in the text.
    const auto model = modelOf({shear, connector(1), insulation(2, 1500), connector(4), connector(8)});
    ConnectorSettings settings;
    quarix::test::FixtureReport report;
    ListOfConnectors().addSketches(report.blocks, model.get(), true);
    ListOfConnectors().addPartsList(report.blocks, model.get(), &settings);
    ListOfConnectors().addLayingList(report.blocks, model.get());
    const QString path = folder.filePath("lists.pdf");
    ASSERT_GE(report.print(QUrl::fromLocalFile(path)), 1);

    // simplified() turns line breaks and non-breaking spaces into single blanks, so "Nr. 1" is
    // found although the HTML joins its parts with a non-breaking space.
    const QString text = run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
    for (const char* part : {"Schematische Darstellung", "Nr. 1", "Nr. 2, 5, 9", "Stückliste", "Verlegeliste",
             "D05-13.18.08.100-R60", "2, 5, 9"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    // The two drawings travel at the size they were rendered.
    const QString images = run("pdfimages", {"-list", path});
    // pdfimages lists width and height in neighbouring columns. Pictures scaled down on their way
    // into the PDF would have other numbers there.
    static const QRegularExpression sketch(QStringLiteral("\\s1000\\s+470\\s"));
    EXPECT_EQ(images.count(sketch), 2) << images.toStdString();
}

// A table that goes on over a page break repeats its heading row on the next
// page: every page that holds a row of it holds the heading.
struct ContinuedCase
{
    const char* table;
    // Must be a text that stands in the heading row and in none of the data rows; otherwise a page
    // without its heading would pass.
    const char* heading;
};

void PrintTo(const ContinuedCase& continuedCase, std::ostream* out)
{
    *out << continuedCase.table;
}

class ContinuedTables : public testing::TestWithParam<ContinuedCase>
{
};

TEST_P(ContinuedTables, RepeatTheirHeadingRowOnEveryPage)
{
    std::vector<Connector> records;
    // Enough rows to need more than one page in either table; the assertions on the number of
    // pages below depend on it.
    for (int i = 0; i < 70; ++i) {
        Connector record = connector(i);
        record.setSupport(Connector::FIXED);
        records.push_back(record);
    }
    const auto model = modelOf(records);
    model->setNumIntervals(70);
    RectangularGeometry geometry;
    quarix::test::FixtureReport report;
    // Compared as std::string, because two character pointers would be compared by address.
    if (GetParam().table == std::string("results"))
        ListOfConnectors().addConnectorTable(report.blocks, &geometry, model.get(), nullptr);
    else
        ListOfConnectors().addLayingList(report.blocks, model.get());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("continued.pdf");
    const int pages = report.print(QUrl::fromLocalFile(path));
    ASSERT_GE(pages, 2);

    // pdftotext ends each page with a form feed, so part n of the split text is page n and there
    // is a part for each printed page.
    const QStringList texts = run("pdftotext", {"-enc", "UTF-8", path, "-"}).split(QLatin1Char('\f'));
    int pagesWithRows = 0;
    for (int page = 0; page < pages; ++page) {
        // The product code marks the pages that hold rows. A page with only the legend or the
        // remarks needs no heading.
        if (!texts[page].contains(QStringLiteral("D05-13.18.08.100-R60")))
            continue;
        ++pagesWithRows;
        EXPECT_TRUE(texts[page].contains(QString::fromUtf8(GetParam().heading)))
            << "page " << page + 1 << "\n" << texts[page].toStdString();
    }
    // With rows on a single page the loop would not have tested any repetition.
    EXPECT_GE(pagesWithRows, 2);
}

INSTANTIATE_TEST_SUITE_P(ConnectorLists, ContinuedTables,
    testing::Values(ContinuedCase{"results", "Lagerung"}, ContinuedCase{"laying list", "[mm]"}));

// Narrow cells break lines between words only: no number of a long results
// table and no label of a longer catalogue is cut inside itself.
TEST(ConnectorLists, NumbersAndLabelsPrintWhole)
{
    std::vector<Connector> records;
    for (int i = 0; i < 12; ++i) {
        Connector record = connector(i);
        record.setCapacity(Connector::ALL, 0.8);
        record.setCapacity(Connector::MOMENT, 0.2);
        record.setCapacity(Connector::FORCE, 0.5);
        // These values give wide numbers in neighbouring cells: -202.24 / 0.2 prints -1011.20 as
        // the resisting moment, and -158.31 / 0.5 prints -316.62 as the resisting force.
        record.setMoment(Connector::Y, -202.24);
        record.setForce(Connector::Z, -158.31);
        record.setExtraData(Connector::REINFORCEMENT_AREA, 16.97);
        records.push_back(record);
    }
    const auto model = modelOf(records);
    model->setNumIntervals(12);
    zeb::interface::Project project;
    project.setTypeName(QStringLiteral("Loggia"));
    QTranslator italian;
    ASSERT_TRUE(italian.load(QStringLiteral(":/translations_qx/de_it.qm")));
    // Stays installed until the report is printed, so both the project table and the results table
    // are laid out with Italian labels.
    QCoreApplication::installTranslator(&italian);
    quarix::test::FixtureReport report;
    zeb::printing::Elements().addProject(report.blocks, &project);
    RectangularGeometry geometry;
    ListOfConnectors().addConnectorTable(report.blocks, &geometry, model.get(), nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("whole.pdf");
    const int pages = report.print(QUrl::fromLocalFile(path));
    // Taken out before the assertions, so that a failure cannot leave the tests that follow in
    // Italian.
    QCoreApplication::removeTranslator(&italian);
    ASSERT_GE(pages, 1);

    const QString text = run("pdftotext", {"-enc", "UTF-8", path, "-"}).simplified();
    // Each number occurs once per row, so twelve rows must give twelve whole copies. A number cut
    // by a line break would have a blank inside after simplified() and be missing from the count.
    for (const char* number : {"-202.24", "-1011.20", "-158.31", "-316.62", "80.0%", "16.97"})
        EXPECT_EQ(text.count(QString::fromUtf8(number)), 12) << number << "\n" << text.toStdString();
    // The label comes from the project table added before the results. It includes the colon, so a
    // break before that sign would fail the check as well.
    EXPECT_TRUE(text.contains(QStringLiteral("Dimensionamento:"))) << text.toStdString();
}

} // namespace
