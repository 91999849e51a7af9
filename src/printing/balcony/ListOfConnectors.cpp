/*
 * Writes the connector sections of a report as HTML blocks: results with legend and remarks,
 * sketches, bill of materials and laying list. The add methods walk a connector list, stream rows
 * into a block and push it when it is full or the list ends; a table is closed before its block is
 * pushed and opened anew in the next. Sketches, parts and insulation are first regrouped in a
 * temporary list. Positions read from the full model count from 0 and are printed plus 1, while
 * those of the regrouped lists are printed as they stand.
 */
#include "printing/balcony/ListOfConnectors.h"

#include "design/ConnectorListModel.h"
#include "design/ReversalRemarks.h"
#include "model/BalconyGeometry.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/ConnectorSettings.h"
#include "model/FormulaSymbols.h"
#include "model/TextModules.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "printing/Pictures.h"
#include "printing/ScreenResolution.h"
#include "sections/Units.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zeb::printing {
namespace {

namespace formula = interface::formula;
using interface::Connector;
using interface::ConnectorListModel;
using interface::ConnectorName;

// Result rows per block, so a long table is handed over in short pieces: seven results give blocks
// of 3, 3 and 1 rows.
constexpr int resultsPerBlock = 3;
// Numbered entries per block of the bill of materials. The insulation row is not counted, so the
// last block can hold 27.
constexpr int partsPerBlock = 26;
constexpr double insulationPieceLength = 1000.0;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

std::string number(long value)
{
    return std::to_string(value);
}

// A designation as HTML text: its postfix may come from a project file.
std::string designation(const Connector& connector)
{
    return utf8(ConnectorName::create(connector).toHtmlEscaped());
}

// The page's words for an interval that no connector carries: it names no
// article, so that nothing can be ordered by it.
std::string onRequest()
{
    return utf8(ConnectorName::getUnknown().toHtmlEscaped());
}

// The designation of a record, or the words for one without a connector.
std::string listedName(const Connector& record)
{
    return ConnectorListModel::isDesignable(record) ? designation(record) : onRequest();
}

// The numbers in stored order, joined by ", ".
QString joined(const std::vector<int>& numbers)
{
    QStringList texts;
    for (int value : numbers)
        texts << QString::number(value);
    return texts.join(QStringLiteral(", "));
}

// The bold section title in the edition's colour over a short rule.
std::string heading(const QString& title)
{
    return htmlParagraph(htmlColoredBold(utf8(title), colorBrand())) + htmlTableOpen(0, 0)
        + htmlRuleRow(1, colorBrand(), "45%") + htmlTableClose() + "<br/>";
}

// The length symbol with an empty subscript, as the list heads show it.
QString lengthSymbol()
{
    return formula::lengthI.arg(QString());
}

const QString& millimetres()
{
    return interface::Units::instance()->length.name;
}

// Where a list goes on: "Nr." and the plan number.
QString numbered(int number)
{
    return ListOfConnectors::tr("Nr.") + QStringLiteral(" ") + QString::number(number);
}

// --- Connector results ------------------------------------------------------

const QString eta = QStringLiteral("&#951;");

// Two decimals; empty for a value that is not finite.
QString twoDecimals(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : QString();
}

// The text goes in as HTML without escaping, since symbols such as eta are character entities.
// Text from a project file has to be escaped before it gets here.
std::string resultCell(const char* width, const QString& text)
{
    return std::string("  <td class='rvList' width='") + width + "'>" + utf8(text) + "</td>";
}

// The support column is too narrow for "eingespannt" in the report's font,
// which would otherwise break inside the word.
std::string supportCell(const QString& text)
{
    return "  <td class='rvList' width='12%' style='white-space:nowrap'>" + utf8(text) + "</td>";
}

std::string numberCell(const QString& text)
{
    return "  <td class='rvList' width='5%' align='center'>" + utf8(text) + "</td>";
}

std::string legendRow(const QString& symbol, const QString& explanation)
{
    return "<tr><td class='rvListLegend'>" + utf8(symbol) + "</td><td class='rvListLegend'>...</td>"
        + "<td class='rvListLegend'>" + utf8(explanation) + "</td></tr>";
}

std::string legendTextRow(const QString& text)
{
    return "<tr><td class='rvListLegend'> </td><td class='rvListLegend'> </td><td class='rvListLegend'>" + utf8(text)
        + "</td></tr>";
}

// A word joiner after the slash: a unit per metre never breaks after it.
const QString perMetre = QStringLiteral("/\u2060m");

// Brackets the unit for the legend. It is not interface::withUnit, which joins a value and its
// unit and is called by its qualified name in this namespace.
QString withUnit(const QString& text, const QString& unit)
{
    return text + QStringLiteral(" [") + unit + QStringLiteral("]");
}

std::string paragraph(const QString& text)
{
    return htmlParagraphOpen() + utf8(text) + htmlParagraphClose();
}

// --- Bill of materials ------------------------------------------------------

std::string partsRow(const std::string& position, const std::string& count, const std::string& name,
    const std::string& numbers)
{
    return "<tr>  <td class='rvpos' align='center'>" + position + "</td>  <td class='rvpos' align='center'>" + count
        + "</td>  <td class='rvpos' align='left'  >" + name + "</td>  <td class='rvpos' align='center'>" + numbers
        + "  </td></tr>";
}

// A group of n half-size connectors carries -n, yet the article code marks
// half size only at exactly -1: its designation comes from a copy at -1.
std::string partDesignation(const Connector& part)
{
    if (part.multiplicity() >= -1)
        return designation(part);
    // The change is made on a copy, so the original keeps its multiplicity: a group at -3 is named
    // like a single half-size piece, while partsEntries still counts 3.
    Connector half(part);
    half.setMultiplicity(-1);
    return designation(half);
}

std::string partsTableEnd()
{
    return htmlRuleRow(4, colorBlack()) + htmlTableClose();
}

// The row of the insulation elements of 1000 mm that cover every insulated
// interval of the model.
std::string insulationRow(int position, const ConnectorListModel& model, const ConnectorListModel& insulations,
    const interface::ConnectorSettings* settings)
{
    // The numbers arrive group by group and are sorted as a whole afterwards: groups {2, 7} and
    // {4} print as 2, 4, 7.
    std::vector<int> numbers;
    for (const Connector& entry : insulations.connectors())
        numbers.insert(numbers.end(), entry.positionList().begin(), entry.positionList().end());
    std::sort(numbers.begin(), numbers.end());

    // The lengths come from the full model, not from the grouped insulation entries. A negative
    // length is raised to 0 before the cast, since as an unsigned number it would turn into a huge
    // one.
    unsigned long total = 0;
    for (int row : ConnectorListModel::insulationRows(model))
        total += static_cast<unsigned long>(std::max(0, model.connector(row).dimension(Connector::LENGTH)));
    // Lengths are summed first and rounded up once, so offcuts count towards the next interval:
    // three intervals of 400 make 1200 and need 2 pieces, not 3. Dividing as double keeps the
    // remainder that ceil needs.
    const double pieces = std::ceil(double(total) / insulationPieceLength);

    // Escaping ends with the article code; the sum and length symbols that follow are added as
    // markup and would show as raw text if they were escaped too.
    const QString name = ConnectorName::extraInsulationCode(settings->fireProtection(), settings->thickness(),
                             settings->height())
                             .toHtmlEscaped()
        + QStringLiteral(" (") + formula::sum + lengthSymbol() + QStringLiteral("=")
        + interface::withUnit(QString::number(total), millimetres()) + QStringLiteral(")");
    return htmlRuleRow(4, colorBlack())
        + partsRow(number(position), utf8(QString::number(pieces, 'g', 6)), utf8(name), utf8(joined(numbers)));
}

// --- Laying list -----------------------------------------------------------

struct LayingColumn
{
    const char* width;
    bool centred;
};

// Header and data cells read the same entries, so a change of width or alignment reaches both.
constexpr LayingColumn layingColumns[] = {{"5%", true}, {"30%", false}, {"8%", false}};

std::string layingHeaderCell(const LayingColumn& column, const std::string& text)
{
    return std::string("  <td class='rvList' width='") + column.width + (column.centred ? "' align='center' >" : "'>")
        + text + "</td>";
}

// The data cells keep their widths unquoted.
std::string layingDataCell(const LayingColumn& column, const std::string& text)
{
    return std::string("  <td class='rvList' width=") + column.width + (column.centred ? " align='center' >" : ">")
        + text + "</td>";
}

// A corner element with a single boundary does not count as shared and is listed under its plain
// designation.
bool isSharedCorner(const Connector& record)
{
    return record.support() == Connector::CORNER && record.boundaryList().size() >= 2;
}

// The designation of a corner element shared by two boundaries, followed by
// the boundaries whose corner it is, by their names in the order of their
// indices, or by the word for a corner alone when a name is missing.
std::string sharedCornerName(const Connector& record, const QStringList& boundaryNames)
{
    std::vector<int> boundaries = record.boundaryList();
    std::sort(boundaries.begin(), boundaries.end());
    QStringList names;
    // An index outside the names is dropped, which leaves fewer names than boundaries and so
    // selects the plain word below. Boundaries 0 and 5 with four names give Ecke, not half a pair.
    for (int b : boundaries) {
        if (b >= 0 && b < boundaryNames.size())
            names << boundaryNames[b];
    }
    const QString corner = names.size() == static_cast<int>(boundaries.size())
        ? ListOfConnectors::tr("Ecke %1", "1: die beiden Ränder, z. B. Rand 4/Rand 3").arg(names.join(QLatin1Char('/')))
        : ListOfConnectors::tr("Ecke");
    // Just the corner text is escaped here. listedName returns escaped text already, and a second
    // pass would show its entities as characters.
    return listedName(record) + " (" + utf8(corner.toHtmlEscaped()) + ")";
}

std::string layingRow(const Connector& record, const std::string& name)
{
    // The record needs at least one position, as front() of an empty list is undefined. The 1L
    // makes the sum a long, the type number() takes.
    return htmlRuleRow(3, colorBlack()) + "<tr>" + layingDataCell(layingColumns[0], number(record.positionList().front() + 1L))
        + layingDataCell(layingColumns[1], name)
        + layingDataCell(layingColumns[2], number(record.dimension(Connector::LENGTH))) + "</tr>";
}

// --- Sketches --------------------------------------------------------------

QString sketchPath(const Connector& entry)
{
    return QStringLiteral(":/sketches/zeb_sketch_id") + entry.info(Connector::SKETCH) + QStringLiteral(".svg");
}

} // namespace

void ListOfConnectors::addConnectorTable(BlockList& blocks, const interface::BalconyGeometry* geometry,
    const ConnectorListModel* model, const interface::BalconyLoad* loads) const
{
    // The ten cells here must match those of resultRow in order and width, and the rule below
    // spans the same ten columns. A new column has to be added in all three places.
    const std::string header = "<tr>" + numberCell(tr("Nr.")) + resultCell("26%", capitalised(ConnectorName::raveloWord(false, {})))
        + resultCell("8%", formula::designMoment.arg(QString())) + resultCell("8%", formula::resistingMoment.arg(QString()))
        + resultCell("8%", formula::designForce.arg(QString())) + resultCell("8%", formula::resistingForce.arg(QString()))
        + resultCell("8%", eta) + resultCell("8%", formula::reinforcementArea.arg(QStringLiteral(",a")))
        + resultCell("8%", formula::reinforcementArea.arg(QStringLiteral(",i"))) + supportCell(tr("Lagerung"))
        + "</tr>";
    const std::string rule = htmlRuleRow(10, colorBlack());
    // The full width, so that the tables of all blocks set their columns alike.
    const std::string tableOpen = htmlTableOpen(0, 0, "rvList", "100%");

    const QString title = tr("Ergebnisse");
    int rows = 0;
    auto block = std::make_shared<HtmlBlock>();
    block->setSubject(title);
    block->stream() << heading(title) << tableOpen << header;
    for (int index : ConnectorListModel::connectorRows(*model)) {
        const Connector& record = model->connector(index);
        // The test runs before a row is written, so a block is closed only when another row
        // follows. Exactly three results therefore stay in one block, and the last block is left
        // open for the legend.
        if (rows >= resultsPerBlock) {
            block->stream() << htmlTableClose();
            blocks.push_back(block);
            block = std::make_shared<HtmlBlock>(tableOpen);
            // A continued block starts without the header row and registers it separately. The
            // offset is the length of the opening tag, the point right behind it, where the row
            // belongs inside the table.
            block->setPageTopHead(header, tableOpen.size());
            rows = 0;
        }
        // The first row of a block gives the number it is named by: after three results at
        // positions 0 to 2, the next block is named Nr. 4.
        if (rows == 0)
            block->setSubject(title, numbered(record.positionList().front() + 1));
        block->stream() << rule;
        block->stream() << resultRow(record);
        ++rows;
    }
    // The legend travels with the last rows, so that it never begins a page.
    block->stream() << rule << htmlTableClose() << failedIntervals(*model) << legend(model->insulatedPositions());
    blocks.push_back(block);

    // The remarks form a block of their own with their own subject. It is appended even if the
    // model returns no remark.
    auto notes = std::make_shared<HtmlBlock>(
        remarks(*model, loads, interface::TextModules(), geometry->balconyType()));
    notes->setSubject(tr("Hinweise zu den Ergebnissen"));
    blocks.push_back(notes);
}

// Lists by plan number the intervals whose result row shows the words for a missing connector.
// Returns an empty string if there are none, so the caller can stream it without a test.
std::string ListOfConnectors::failedIntervals(const ConnectorListModel& model) const
{
    std::vector<int> numbers;
    for (int row : ConnectorListModel::connectorRows(model)) {
        const Connector& record = model.connector(row);
        if (!ConnectorListModel::isDesignable(record))
            numbers.push_back(record.positionList().front() + 1);
    }
    if (numbers.empty())
        return std::string();
    return paragraph(tr("In den folgenden Bereichen konnte kein %1 gefunden werden: ")
                         .arg(ConnectorName::raveloWord(false, {}))
        + joined(numbers));
}

std::string ListOfConnectors::resultRow(const Connector& record) const
{
    // Resistances and the utilisation only for a connector that carries its load.
    const double utilisation = record.capacity(Connector::ALL);
    // A utilisation that is not a number fails the comparison and so counts as not carrying.
    // Otherwise resistance is load divided by its own utilisation: a moment of 12 at 0.6 gives
    // 20.00. With no load and a utilisation of 0 the quotient is not a number, and twoDecimals
    // leaves the cell empty.
    const bool carries = utilisation <= 1.0 && ConnectorListModel::isDesignable(record);
    const double moment = record.moment(Connector::Y);
    const double force = record.force(Connector::Z);
    // The connector data give no resistance to a shear force that lifts the slab.
    const QString noShearResistance = interface::ReversalRemarks::noShearResistance(record);
    // Decides the shear resistance and the total utilisation together. If noShearResistance holds
    // a text, both cells show it; if it is empty and the connector does not carry, both stay
    // empty. The moment resistance depends on carries alone.
    const bool shearCarried = carries && noShearResistance.isEmpty();
    const QString support = record.support() == Connector::FIXED ? tr("eingespannt", "Art der Lagerung")
        : record.support() == Connector::HINGED                  ? tr("gelenkig", "Art der Lagerung")
                                                                 : QString();
    return "<tr>" + numberCell(QString::number(record.positionList().front() + 1))
        + "  <td class='rvList' width='26%'>" + listedName(record) + "</td>"
        + resultCell("8%", twoDecimals(moment))
        + resultCell("8%", carries ? twoDecimals(moment / record.capacity(Connector::MOMENT)) : QString())
        + resultCell("8%", twoDecimals(force))
        + resultCell("8%", shearCarried ? twoDecimals(force / record.capacity(Connector::FORCE)) : noShearResistance)
        + resultCell("8%",
            shearCarried ? QString::number(utilisation * 100.0, 'f', 1) + QStringLiteral("%") : noShearResistance)
        + resultCell("8%", twoDecimals(record.extraData(Connector::REINFORCEMENT_AREA)))
        + resultCell("8%", twoDecimals(record.extraData(Connector::REINFORCEMENT_AREA_INSIDE)))
        + supportCell(support) + "</tr>";
}

std::string ListOfConnectors::legend(const std::vector<int>& insulated) const
{
    const interface::Units& units = *interface::Units::instance();
    const std::string innerTable = htmlTableOpen(0, 0, "rvListLegendcol");
    std::string html = htmlTableOpen(0, 0, "rvListLegend") + "<tr><td width='50%'>" + innerTable
        + legendRow(formula::designMoment.arg(QString()), withUnit(tr("Einwirkendes Biegemoment"), units.moment.name))
        + legendRow(formula::resistingMoment.arg(QString()), withUnit(tr("Biegewiderstand"), units.moment.name))
        + legendRow(formula::designForce.arg(QString()), withUnit(tr("Einwirkende Querkraft"), units.force.name))
        + legendRow(formula::resistingForce.arg(QString()), withUnit(tr("Querkraftwiderstand"), units.force.name))
        + htmlTableClose() + "</td><td width='50%'>" + innerTable
        + legendRow(eta, withUnit(tr("Auslastung"), QStringLiteral("%")))
        + legendRow(formula::reinforcementArea.arg(QStringLiteral(",a")),
            withUnit(tr("Biegebewehrung in der Platte außen"), units.area.name + perMetre))
        + legendRow(formula::reinforcementArea.arg(QStringLiteral(",i")),
            withUnit(tr("Biegebewehrung innen"), units.area.name + perMetre));
    // Positions {1, 4} print as 2, 5. The space belongs to each number and the separator is a bare
    // comma, so the row starts with a space. The two nearly empty cells of the text rows keep it
    // under the explanations.
    if (!insulated.empty()) {
        QStringList numbers;
        for (int label : insulated)
            numbers << QStringLiteral(" ") + QString::number(label + 1);
        const QString heading =
            tr("Abschnitte mit Thermischen Dämmelementen (%1)", "1: Abkürzung Thermische Dämmelemente")
                .arg(ConnectorName::getExtraInsulation());
        html += legendTextRow(interface::TextModules::labelled(heading))
            + legendTextRow(numbers.join(QStringLiteral(",")));
    }
    return html + htmlTableClose() + "</td></tr>" + htmlTableClose();
}

std::string ListOfConnectors::remarks(const interface::ConnectorListModel& model,
    const interface::BalconyLoad* loads, const interface::TextModules& texts, int balconyType) const
{
    std::string html;
    for (const QString& text : model.resultRemarks(loads, texts, balconyType))
        html += paragraph(text);
    return html;
}

void ListOfConnectors::addSketches(BlockList& blocks, ConnectorListModel* model, bool withNumbers) const
{
    ConnectorListModel sketches;
    // The temporary list groups the model's connectors by what filterSketches yields, and each
    // resulting entry becomes a block, so a page break can fall between two sketches.
    sketches.filterSketches(model);
    const long unit = columnUnit();
    const std::string labelWidth = number(3 * unit);
    const std::string imageWidth = number(10 * unit);

    const QString title = tr("Schematische Darstellung");
    bool first = true;
    for (const Connector& entry : sketches.connectors()) {
        auto block = std::make_shared<HtmlBlock>();
        block->setSubject(title, numbered(entry.positionList().front()));
        // The title goes into the block of the first sketch and not into one of its own, so that
        // it cannot be parted from it. Without sketches no title is written, just the closing
        // spacer block.
        if (first)
            block->stream() << heading(title);
        first = false;
        const std::string image = htmlImage(utf8(sketchAddress(sketchPath(entry))), int(10 * unit));
        block->stream() << htmlParagraphOpen(withNumbers ? "left" : "center") << htmlTableOpen(0, 0) << "<tr>";
        // With numbers the label and the image share the row at 3 and 10 units; without them the
        // image stands alone and centred, as addConnectorSketch asks for.
        if (withNumbers) {
            // The mark stays with the first number; a long list breaks between numbers.
            const QString label
                = tr("Nr.", "Ravelo-Nummer im Grundriss") + QStringLiteral("&nbsp;") + joined(entry.positionList());
            block->stream() << htmlAlignedCells(utf8(label), image, {}, {}, labelWidth, imageWidth);
        } else {
            block->stream() << htmlAlignedCells(image, {});
        }
        block->stream() << "</tr>" << htmlTableClose() << htmlParagraphClose();
        blocks.push_back(block);
    }
    blocks.push_back(std::make_shared<HtmlBlock>("<br/><br/>"));
}

void ListOfConnectors::addPartsList(BlockList& blocks, ConnectorListModel* model,
    const interface::ConnectorSettings* settings) const
{
    ConnectorListModel insulations;
    insulations.filterInsulations(model);
    const std::string head = partsListHead(columnUnit());

    // Its positions count in each block anew: a block left out is named by
    // the section alone.
    const QString title = tr("Stückliste");
    auto block = std::make_shared<HtmlBlock>();
    block->setSubject(title);
    block->stream() << heading(title) << head;
    int position = 0;
    for (const PartsEntry& entry : partsEntries(*model)) {
        // Closes a full block only when another entry follows, so 26 entries make one block and 27
        // make two. The head is repeated because the rows carry no column widths.
        if (position >= partsPerBlock) {
            block->stream() << partsTableEnd();
            blocks.push_back(block);
            block = std::make_shared<HtmlBlock>(head);
            block->setSubject(title);
            position = 0;
        }
        ++position;
        block->stream() << htmlRuleRow(4, colorBlack())
                        << partsRow(number(position), number(entry.count), entry.name, utf8(joined(entry.numbers)));
    }
    // The insulation follows as the next position of the last block, number 1 if that block has no
    // entry. It brings its own rule above it, and the closing rule comes from the line after it.
    if (insulations.count() > 0)
        block->stream() << insulationRow(position + 1, *model, insulations, settings);
    block->stream() << htmlRuleRow(4, colorBlack()) << htmlEmptyRow(4) << htmlTableClose();
    blocks.push_back(block);
}

std::vector<ListOfConnectors::PartsEntry> ListOfConnectors::partsEntries(const ConnectorListModel& model)
{
    // Records without a connector are taken out before the grouping, so they cannot be merged into
    // an article that could be ordered. They come back as one last entry: intervals 3 and 8 give a
    // count of 2 under the words for a request.
    ConnectorListModel designable;
    std::vector<int> onRequestNumbers;
    for (int row : ConnectorListModel::connectorRows(model)) {
        const Connector& record = model.connector(row);
        if (ConnectorListModel::isDesignable(record))
            designable.append(record);
        else
            onRequestNumbers.push_back(record.positionList().front() + 1);
    }
    ConnectorListModel parts;
    parts.filterParts(&designable, false);

    std::vector<PartsEntry> entries;
    // The sign of the multiplicity marks half size and is dropped for the count: -3 is 3 pieces.
    // partDesignation keeps the half-size mark in the name.
    for (const Connector& part : parts.connectors())
        entries.push_back({std::abs(part.multiplicity()), partDesignation(part), part.positionList()});
    if (!onRequestNumbers.empty())
        entries.push_back({static_cast<int>(onRequestNumbers.size()), onRequest(), onRequestNumbers});
    return entries;
}

std::string ListOfConnectors::partsListHead(long unit) const
{
    const std::string product = utf8(capitalised(ConnectorName::raveloWord(false, {})));
    // Position, count and name take 1, 2 and 6 units. The column of the numbers has no width and
    // gets what is left, as its lists vary most in length.
    return htmlTableOpen(0, 0, "rvpos") + "<tr>  <td class='rvpos' align='center' width='" + number(unit) + "'>"
        + utf8(tr("Pos.")) + "</td>  <td class='rvpos' align='center' width='" + number(2 * unit) + "'>"
        + utf8(tr("Stk.")) + "</td>  <td class='rvpos' align='left' width='" + number(6 * unit) + "'>" + product
        + "</td>  <td class='rvpos' align='center'>" + utf8(tr("Nr.")) + "</td></tr>";
}

void ListOfConnectors::addLayingList(
    BlockList& blocks, const ConnectorListModel* model, const QStringList& boundaryNames) const
{
    const std::string tableOpen = htmlTableOpen(0, 0, "rvList");
    const std::string lengthHead = utf8(lengthSymbol() + QStringLiteral(" [") + millimetres() + QStringLiteral("]"));

    const std::string head = "<tr>" + layingHeaderCell(layingColumns[0], utf8(tr("Nr.")))
        + layingHeaderCell(layingColumns[1], utf8(capitalised(ConnectorName::raveloWord(false, {}))))
        + layingHeaderCell(layingColumns[2], lengthHead) + "</tr>";

    const QString title = tr("Verlegeliste");
    auto block = std::make_shared<HtmlBlock>();
    block->setSubject(title);
    block->stream() << heading(title) << tableOpen << head;
    bool written = false;
    // Walks the whole model, not just the rows of connectorRows, and gives each record its own
    // block. The first shares its block with the title and header; later ones open a fresh table
    // and register the header for a page top. Three records make three blocks, the last pushed
    // after the loop.
    for (const Connector& record : model->connectors()) {
        if (written) {
            block->stream() << htmlTableClose();
            blocks.push_back(block);
            block = std::make_shared<HtmlBlock>(tableOpen);
            block->setPageTopHead(head, tableOpen.size());
        }
        block->setSubject(title, numbered(record.positionList().front() + 1));
        block->stream() << layingRow(record, isSharedCorner(record) ? sharedCornerName(record, boundaryNames)
                                                                     : listedName(record));
        written = true;
    }
    // layingRow draws its rule above the row, so the line below the last record is added here. An
    // empty model still yields the title and the header row.
    block->stream() << htmlRuleRow(3, colorBlack()) << htmlEmptyRow(3) << htmlTableClose();
    blocks.push_back(block);
}

// Wraps one connector in a list of its own to reuse addSketches without numbers. A null pointer
// leaves the list empty, and then just the spacer block is appended.
void addConnectorSketch(BlockList& blocks, const interface::Connector* connector)
{
    ConnectorListModel model;
    if (connector)
        model.append(*connector);
    ListOfConnectors().addSketches(blocks, &model, false);
}

} // namespace zeb::printing
