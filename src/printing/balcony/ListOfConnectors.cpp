#include "printing/balcony/ListOfConnectors.h"

#include "design/ConnectorListModel.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/ConnectorSettings.h"
#include "model/FormulaSymbols.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "printing/Report.h"
#include "printing/ScreenResolution.h"
#include "projectfile/Units.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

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

constexpr int partsPerBlock = 26;
constexpr int sketchWidth = 1000;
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
    std::vector<int> numbers;
    for (const Connector& entry : insulations.connectors())
        numbers.insert(numbers.end(), entry.positionList().begin(), entry.positionList().end());
    std::sort(numbers.begin(), numbers.end());

    unsigned long total = 0;
    for (int row : ConnectorListModel::insulationRows(model))
        total += static_cast<unsigned long>(std::max(0, model.connector(row).dimension(Connector::LENGTH)));
    const double pieces = std::ceil(double(total) / insulationPieceLength);

    const QString name = ConnectorName::extraInsulationCode(settings->fireProtection(), settings->thickness(),
                             settings->height())
                             .toHtmlEscaped()
        + QStringLiteral(" (") + formula::sum + lengthSymbol() + QStringLiteral("=") + QString::number(total)
        + QStringLiteral(" ") + millimetres() + QStringLiteral(")");
    return htmlRuleRow(4, colorBlack())
        + partsRow(number(position), utf8(QString::number(pieces, 'g', 6)), utf8(name), utf8(joined(numbers)));
}

// --- Laying list -----------------------------------------------------------

struct LayingColumn
{
    const char* width;
    bool centred;
};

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

bool isSharedCorner(const Connector& record)
{
    return record.support() == Connector::CORNER && record.boundaryList().size() >= 2;
}

std::string layingRow(const Connector& record)
{
    return htmlRuleRow(3, colorBlack()) + "<tr>" + layingDataCell(layingColumns[0], number(record.positionList().front() + 1L))
        + layingDataCell(layingColumns[1], designation(record))
        + layingDataCell(layingColumns[2], number(record.dimension(Connector::LENGTH))) + "</tr>";
}

// --- Sketches --------------------------------------------------------------

QString sketchPath(const Connector& entry)
{
    return QStringLiteral(":/sketches/zeb_sketch_id") + entry.info(Connector::SKETCH) + QStringLiteral(".svg");
}

} // namespace

void ListOfConnectors::addSketches(BlockList& blocks, ConnectorListModel* model, bool withNumbers) const
{
    ConnectorListModel sketches;
    sketches.filterSketches(model);
    const long unit = columnUnit();
    const std::string labelWidth = number(3 * unit);
    const std::string imageWidth = number(10 * unit);

    bool first = true;
    for (const Connector& entry : sketches.connectors()) {
        auto block = std::make_shared<HtmlBlock>();
        if (first)
            block->stream() << heading(tr("Schematische Darstellung"));
        first = false;
        const std::string image = htmlImage(utf8(sketchImage(sketchPath(entry))), int(10 * unit));
        block->stream() << htmlParagraphOpen(withNumbers ? "left" : "center") << htmlTableOpen(0, 0) << "<tr>";
        if (withNumbers) {
            const QString label
                = tr("Nr.", "Ravelo-Nummer im Grundriss") + QStringLiteral(" ") + joined(entry.positionList());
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
    ConnectorListModel parts;
    parts.filterParts(model, false);
    ConnectorListModel insulations;
    insulations.filterInsulations(model);
    const std::string head = partsListHead(columnUnit());

    auto block = std::make_shared<HtmlBlock>();
    block->stream() << heading(tr("Stückliste")) << head;
    int position = 0;
    for (const Connector& part : parts.connectors()) {
        if (position >= partsPerBlock) {
            block->stream() << partsTableEnd();
            blocks.push_back(block);
            block = std::make_shared<HtmlBlock>(head);
            position = 0;
        }
        ++position;
        block->stream() << htmlRuleRow(4, colorBlack())
                        << partsRow(number(position), number(std::abs(part.multiplicity())), partDesignation(part),
                               utf8(joined(part.positionList())));
    }
    if (insulations.count() > 0)
        block->stream() << insulationRow(position + 1, *model, insulations, settings);
    block->stream() << htmlRuleRow(4, colorBlack()) << htmlEmptyRow(4) << htmlTableClose();
    blocks.push_back(block);
}

std::string ListOfConnectors::partsListHead(long unit) const
{
    const std::string product = utf8(ConnectorName::raveloWord(false, {}));
    return htmlTableOpen(0, 0, "rvpos") + "<tr>  <td class='rvpos' align='center' width='" + number(unit) + "'>"
        + utf8(tr("Pos.")) + "</td>  <td class='rvpos' align='center' width='" + number(2 * unit) + "'>"
        + utf8(tr("Stk.")) + "</td>  <td class='rvpos' align='left' width='" + number(6 * unit) + "'>" + product
        + "</td>  <td class='rvpos' align='center'>" + utf8(tr("Nr.")) + "</td></tr>";
}

void ListOfConnectors::addLayingList(BlockList& blocks, const ConnectorListModel* model) const
{
    const std::string tableOpen = htmlTableOpen(0, 0, "rvList");
    const std::string lengthHead = utf8(lengthSymbol() + QStringLiteral(" [") + millimetres() + QStringLiteral("]"));

    auto block = std::make_shared<HtmlBlock>();
    block->stream() << heading(tr("Verlegeliste")) << tableOpen << "<tr>"
                    << layingHeaderCell(layingColumns[0], utf8(tr("Nr.")))
                    << layingHeaderCell(layingColumns[1], utf8(ConnectorName::raveloWord(false, {})))
                    << layingHeaderCell(layingColumns[2], lengthHead) << "</tr>";
    bool written = false;
    for (const Connector& record : model->connectors()) {
        if (isSharedCorner(record))
            continue;
        if (written) {
            block->stream() << htmlTableClose();
            blocks.push_back(block);
            block = std::make_shared<HtmlBlock>(tableOpen);
        }
        block->stream() << layingRow(record);
        written = true;
    }
    block->stream() << htmlRuleRow(3, colorBlack()) << htmlEmptyRow(3) << htmlTableClose();
    blocks.push_back(block);
}

QString ListOfConnectors::sketchImage(const QString& path)
{
    const QImage drawing(path, "svg");
    if (drawing.isNull())
        return Report::placeholderView();

    const int height = std::max(1, drawing.height() * sketchWidth / drawing.width());
    QImage image(sketchWidth, height, QImage::Format_ARGB32);
    // Without a fill, whatever the memory held would show where a drawing
    // paints nothing, and two renderings would differ.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return imageDataUrl(QString::fromLatin1(bytes.toBase64()), QStringLiteral("png"));
}

void addConnectorSketch(BlockList& blocks, const interface::Connector* connector)
{
    ConnectorListModel model;
    if (connector)
        model.append(*connector);
    ListOfConnectors().addSketches(blocks, &model, false);
}

} // namespace zeb::printing
