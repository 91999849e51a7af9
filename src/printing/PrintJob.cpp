#include "printing/PrintJob.h"

#include "settings/Identity.h"
#include "printing/ExceptionText.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "printing/Marginals.h"
#include "printing/MissingContent.h"
#include "printing/SvgImage.h"
#include "projectfile/FileReplacement.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// The logo and the one-pixel images live in this library's resources, which
// a static library must register itself; registering twice changes nothing.
static void registerPrintingResources()
{
    Q_INIT_RESOURCE(printing);
}

namespace zeb::printing {
namespace {

// Inches per millimetre as the reports have always counted them, not 1 / 25.4.
constexpr double inchesPerMillimetre = 0.039370147;

// Page 1 is the first page, then odd and even pages alternate.
int pageKind(int page)
{
    return page == 1 ? 0 : (page % 2 == 1 ? 1 : 2);
}

// The page header shows the logo this tall.
constexpr double logoMillimetres = 12.0;
// The logo's picture is rendered at the printer's resolution up to this one:
// 300 dpi is sharp on paper, and at the printer's 1,200 dpi the picture took
// sixteen times the pixels to render, embed and paint.
constexpr double maxLogoDpi = 300.0;

// The resource path of a "qrc:" address.
QString resourcePath(const QUrl& address)
{
    return QLatin1Char(':') + address.path();
}

void paintDocument(QPainter& painter, QTextDocument& document, const QPointF& topLeft)
{
    painter.save();
    painter.translate(topLeft);
    document.drawContents(&painter);
    painter.restore();
}

// Whether the file ends as every complete PDF does, with "%%EOF" and at most
// a line end after it.
bool endsWithPdfTrailer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 5 || !file.seek(std::max<qint64>(0, file.size() - 8)))
        return false;
    return file.readAll().trimmed().endsWith("%%EOF");
}

// Sheet number sheet (from 0) of a page document laid out in sheets of its
// page size, or the whole of one laid out in one piece, its top left corner
// at topLeft.
void paintSheet(QPainter& painter, QTextDocument& document, int sheet, const QPointF& topLeft)
{
    const QSizeF size = document.pageSize();
    const double height = size.height() > 0 ? size.height() : document.size().height();
    const QRectF shown(0, sheet * height, size.width(), height);
    painter.save();
    painter.translate(topLeft - shown.topLeft());
    document.drawContents(&painter, shown);
    painter.restore();
}

// Where in block the first line on a later sheet than the line before it
// begins, as a document position; -1 when all its lines share one sheet.
int sheetBreakIn(const QTextBlock& block, double sheetHeight)
{
    const QTextLayout* layout = block.layout();
    const double top = block.document()->documentLayout()->blockBoundingRect(block).top();
    const auto sheetOf = [&](int line) { return std::floor((top + layout->lineAt(line).y()) / sheetHeight); };
    for (int line = 1; line < layout->lineCount(); ++line) {
        if (sheetOf(line) > sheetOf(line - 1))
            return block.position() + layout->lineAt(line).textStart();
    }
    return -1;
}

// Qt draws a sheet together with the last line above it whenever that line's
// paragraph goes on over the sheet's top: out of sight behind the clip, yet
// in the file's text, so its words would be found twice. A paragraph ended
// where a sheet ends keeps every line to its own sheet.
void endParagraphsAtSheets(QTextDocument& document)
{
    const double sheetHeight = document.pageSize().height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int position = sheetBreakIn(block, sheetHeight);
        if (position >= 0) {
            QTextCursor cursor(&document);
            cursor.setPosition(position);
            cursor.insertBlock();
        }
    }
}

// Inserts the block at the end of page, as the page's top when it is the
// first, in one undo step; whether it added anything.
bool insertAtEnd(ContentBlock& block, QTextDocument& page, bool first)
{
    const int undoSteps = page.availableUndoSteps();
    QTextCursor cursor(&page);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (first)
        block.insertAtPageTop(cursor);
    else
        block.insert(cursor);
    cursor.endEditBlock();
    return page.availableUndoSteps() > undoSteps;
}

// The notice as a paragraph of its own at the end of the page, in one undo
// step.
void insertNotice(QTextDocument& page, const std::string& notice)
{
    QTextCursor cursor(&page);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertHtml(QString::fromStdString(notice));
    cursor.endEditBlock();
}

// Whether the document shows nothing: no character but blanks, and no
// picture (a rule, an image), which stands in its text as an object.
bool isBlank(const QTextDocument& document)
{
    return document.toPlainText().trimmed().isEmpty();
}

} // namespace

PrintJob::PrintJob(const QString& outputPath, const QString& projectName, const QString& styleSheet)
    : m_projectName(projectName)
    , m_printer(QPrinter::HighResolution)
    , m_styleSheet(styleSheet)
{
    registerPrintingResources();
    qDebug() << "Print to" << outputPath;
    setupPrinter(outputPath);
}

PrintJob::~PrintJob() = default;

void PrintJob::setupPrinter(const QString& outputPath)
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setOutputFileName(outputPath);
    m_printer.setCreator(app::appName() + " - " + app::organizationName() + " - " + app::makerWebSite());
    m_printer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
    m_printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const double r = m_printer.resolution();
    const auto pixels = [r](double millimetres) { return millimetres * inchesPerMillimetre * r; };
    m_pageMargins = {pixels(20), pixels(5), pixels(15), pixels(5)};
    m_bodyMargins = {0, pixels(3), 0, 0};
}

void PrintJob::addResource(int type, const QUrl& url, const QVariant& data)
{
    m_resources.push_back({data, url, type});
}

// A text document draws the picture registered under an address and never
// loads a "qrc:" address itself: every picture the markup names is
// registered here as an image.
void PrintJob::addDefaultResources()
{
    const QUrl logo(app::logoPath());
    const QImage picture = svgImageOfHeight(resourcePath(logo), logoHeight());
    addResource(QTextDocument::ImageResource, logo, QPixmap::fromImage(opaqueOnWhite(picture)));
    for (const char* name : {"black", "gray", "red", "transparent"}) {
        const QUrl address(QStringLiteral("qrc:///images/%1.png").arg(QLatin1String(name)));
        addResource(QTextDocument::ImageResource, address, QPixmap(resourcePath(address)));
    }
}

int PrintJob::logoHeight() const
{
    const double dpi = std::min<double>(m_printer.resolution(), maxLogoDpi);
    return static_cast<int>(std::lround(logoMillimetres * inchesPerMillimetre * dpi));
}

void PrintJob::setMarginals()
{
    const Marginals marginals;
    const QString header = HtmlBlock(marginals.header()).html();
    const QString footer = HtmlBlock(marginals.footer()).html();
    m_header.fill(header);
    m_footer.fill(footer);
    m_headerDocuments = {};
    m_footerDocuments = {};
}

void PrintJob::setDate(const QDate& date)
{
    m_date = date;
}

// The old report stays as it was until the new one is whole.
int PrintJob::render()
{
    m_failure.clear();
    m_writeError = 0;
    const QString path = m_printer.outputFileName();
    interface::FileReplacement replacement(path);
    interface::WriteError error;
    if (!replacement.open(error)) {
        m_writeError = error.number;
        return fail(QStringLiteral("Cannot write '%1': %2").arg(path, error.text));
    }
    m_printer.setOutputFileName(replacement.openFileName());
    const int sheets = paint(path);
    m_printer.setOutputFileName(path);
    // The PDF writer does not tell why its writes failed; the system tells
    // it of the next one.
    if (sheets < 0) {
        m_writeError = replacement.growthRefusal();
        return sheets;
    }
    if (!replacement.commit(error)) {
        m_writeError = error.number;
        return fail(QStringLiteral("Cannot replace '%1': %2").arg(path, error.text));
    }
    return sheets;
}

int PrintJob::paint(const QString& path)
{
    QPainter painter;
    try {
        paginate(m_blocks);
        if (!painter.begin(&m_printer))
            return fail(QStringLiteral("Cannot begin painting '%1'").arg(path));
        paintPages(painter);
    } catch (...) {
        if (painter.isActive())
            painter.end();
        return fail(QStringLiteral("Report painting failed: ") + currentExceptionText());
    }
    if (!painter.end())
        return fail(QStringLiteral("Cannot finish painting '%1'").arg(path));
    // The PDF writer does not notice writes that fail.
    if (!endsWithPdfTrailer(m_printer.outputFileName()))
        return fail(QStringLiteral("'%1' was not written completely").arg(path));
    return sheetCount();
}

int PrintJob::fail(const QString& reason)
{
    qDebug().noquote() << reason;
    m_failure = reason;
    return -1;
}

void PrintJob::paginate(const BlockList& blocks)
{
    namePictures(blocks);
    m_pages.clear();
    std::size_t next = 0;
    std::size_t lastFirst = 0;
    for (int sheet = 1; sheet <= maxPages && next < blocks.size();) {
        auto document = newPage();
        const double available = availableHeight(sheet);
        const std::size_t first = next;
        for (bool top = true; next < blocks.size(); top = false) {
            ContentBlock& block = *blocks[next];
            if (!place(block, *document, available, top))
                break;
            ++next;
            if (block.kind() == ContentBlock::PageBreak)
                break;
        }
        // Spacers that ended up alone, behind the last content or before a
        // page break, print no page.
        if (isBlank(*document))
            continue;
        if (document->size().height() > available) {
            document->setPageSize(QSizeF(textWidth(), available));
            spreadOverSheets(*document, sheet);
        }
        m_pages.push_back(document);
        lastFirst = first;
        sheet += document->pageCount();
    }
    // Blocks beyond the last sheet, or one that runs on beyond it, leave the
    // report incomplete.
    if (!m_pages.empty() && (next < blocks.size() || sheetsNeeded() > maxPages))
        next = endWithNotice(blocks, lastFirst, next);
    m_droppedBlocks = static_cast<int>(blocks.size() - next);
    if (m_droppedBlocks > 0)
        qDebug().noquote() << QStringLiteral("Report longer than %1 pages: %2 blocks left out")
                                  .arg(maxPages)
                                  .arg(m_droppedBlocks);
}

// The last page is laid out again, from its first block on, as long as the
// notice of what follows still fits below; a block taller than the page
// then goes as well, and the notice may stand alone.
std::size_t PrintJob::endWithNotice(const BlockList& blocks, std::size_t first, std::size_t end)
{
    const int sheet = sheetsNeeded() - m_pages.back()->pageCount() + 1;
    m_pages.pop_back();
    auto document = newPage();
    const double available = availableHeight(sheet);
    const MissingContent missing;
    std::size_t next = first;
    while (next < end && placeBeforeNotice(*blocks[next], *document, available, next == first,
                             missing.notice(blocks, next + 1, maxPages)))
        ++next;
    insertNotice(*document, missing.notice(blocks, next, maxPages));
    m_pages.push_back(document);
    return next;
}

std::shared_ptr<QTextDocument> PrintJob::newPage()
{
    auto document = createDocument(textWidth(), m_styleSheet, &m_printer);
    addResourcesTo(*document);
    return document;
}

// A page is too tall when its content is taller than its sheet's body. The
// page is laid out in one piece, and in sheets only when it does not fit:
// laid out in sheets, every table is laid out twice, and a block cost the
// pagination half as much again. Content that fits in one piece fits on one
// sheet, as no row then reaches the sheet's end. A block that
// added nothing cannot make its page too tall: a page break behind an
// oversized block thus ends that block's page in place, and taking a block
// back never undoes the block before it.
bool PrintJob::place(ContentBlock& block, QTextDocument& page, double available, bool first)
{
    const bool added = insertAtEnd(block, page, first);
    if (added && !first && page.size().height() > available) {
        page.undo();
        return false;
    }
    return true;
}

// The block stays when the page, with notice inserted behind it, still fits;
// the notice is taken back either way.
bool PrintJob::placeBeforeNotice(
    ContentBlock& block, QTextDocument& page, double available, bool first, const std::string& notice)
{
    const bool added = insertAtEnd(block, page, first);
    insertNotice(page, notice);
    const bool fits = page.size().height() <= available;
    page.undo();
    if (!fits && added)
        page.undo();
    return fits;
}

// The sheets after the first may have other headers and footers: the page
// document takes the smallest body of the kinds it may meet.
void PrintJob::spreadOverSheets(QTextDocument& page, int firstSheet)
{
    double height = availableHeight(firstSheet);
    for (int sheet = firstSheet + 1; sheet <= firstSheet + 2; ++sheet)
        height = std::min(height, availableHeight(sheet));
    page.setPageSize(QSizeF(page.pageSize().width(), height));
    endParagraphsAtSheets(page);
}

int PrintJob::sheetsNeeded() const
{
    int sheets = 0;
    for (const auto& page : m_pages)
        sheets += page->pageCount();
    return sheets;
}

int PrintJob::sheetCount() const
{
    return std::min(sheetsNeeded(), maxPages);
}

double PrintJob::availableHeight(int page)
{
    const int kind = pageKind(page);
    const auto header = headerDocument(kind);
    const auto footer = footerDocument(kind);
    const double sheetHeight = m_printer.pageRect(QPrinter::DevicePixel).height();
    return sheetHeight - m_pageMargins.top - m_pageMargins.bottom - (m_bodyMargins.top + m_bodyMargins.bottom)
        - (header->size().height() + footer->size().height());
}

std::shared_ptr<QTextDocument> PrintJob::createDocument(int textWidth, const QString& styleSheet,
    QPaintDevice* device) const
{
    auto document = std::make_shared<QTextDocument>();
    document->documentLayout()->setPaintDevice(device);
    document->setTextWidth(textWidth);
    QFont font = document->defaultFont();
    font.setPointSize(10);
    // Without ligatures, so that the PDF's text can be searched and copied:
    // the printer writes a ligature glyph without the letters it stands for.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setFamily(QString::fromStdString(fontFamily()));
    document->setDefaultFont(font);
    // Lines break between words only: a narrow table cell widens to its
    // longest word rather than breaking a number or a label inside it.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setDefaultStyleSheet(styleSheet);
    document->setHtml(QString());
    return document;
}

std::shared_ptr<QTextDocument> PrintJob::headerDocument(int kind)
{
    return marginalDocument(m_headerDocuments, m_header, kind);
}

std::shared_ptr<QTextDocument> PrintJob::footerDocument(int kind)
{
    return marginalDocument(m_footerDocuments, m_footer, kind);
}

std::shared_ptr<QTextDocument> PrintJob::marginalDocument(
    std::array<std::shared_ptr<QTextDocument>, 3>& documents, const std::array<QString, 3>& html, int kind)
{
    auto& document = documents.at(kind);
    if (!document) {
        document = createDocument(textWidth(), m_styleSheet, &m_printer);
        addResourcesTo(*document);
        setDocumentHtml(*document, html.at(kind));
    }
    return document;
}

void PrintJob::setDocumentHtml(QTextDocument& document, const QString& html) const
{
    document.setDefaultStyleSheet(m_styleSheet);
    document.setHtml(html);
}

void PrintJob::replacePlaceholders(QTextDocument& document, int page, int pageCount, const QDate& date) const
{
    replaceAll(document, QStringLiteral("%%P%%"), QString::number(page));
    replaceAll(document, QStringLiteral("%%NP%%"), QString::number(pageCount));
    replaceAll(document, QStringLiteral("%%DATE%%"),
        QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year()));
    // Last, so that a placeholder in the project's name prints as typed.
    replaceAll(document, QStringLiteral("%%PROJECT%%"), m_projectName);
}

int PrintJob::textWidth() const
{
    const double sheetWidth = m_printer.pageRect(QPrinter::DevicePixel).width();
    return static_cast<int>(std::lround(sheetWidth - m_pageMargins.left - m_pageMargins.right));
}

void PrintJob::addResourcesTo(QTextDocument& document) const
{
    for (const Resource& resource : m_resources)
        document.addResource(resource.type, resource.url, resource.data);
}

void PrintJob::namePictures(const BlockList& blocks)
{
    for (const auto& block : blocks)
        block->namePictures(m_pictures);
    for (const auto& [address, picture] : m_pictures.takeNew())
        addResource(QTextDocument::ImageResource, QUrl(address), picture);
}

// A page document whose first block is taller than a sheet goes on over as
// many sheets as it needs; every sheet is numbered as a page of the report.
void PrintJob::paintPages(QPainter& painter)
{
    const QDate date = m_date.isValid() ? m_date : QDate::currentDate();
    const int pageCount = sheetCount();
    int page = 1;
    for (const auto& body : m_pages) {
        replacePlaceholders(*body, page, pageCount, date);
        for (int sheet = 0; sheet < body->pageCount() && page <= pageCount; ++sheet, ++page) {
            if (page > 1)
                m_printer.newPage();
            paintPage(painter, page, *body, sheet, date);
        }
    }
}

// Header at the top margin, the body the gap and the header's rounded height
// below it, the footer ending at the bottom margin; header and footer are
// not clipped, the body shows the one sheet of its document.
void PrintJob::paintPage(QPainter& painter, int page, QTextDocument& body, int sheet, const QDate& date)
{
    const int kind = pageKind(page);
    const double x = m_pageMargins.left + m_bodyMargins.left;
    const double sheetHeight = m_printer.pageRect(QPrinter::DevicePixel).height();

    const auto header = headerDocument(kind);
    const double headerHeight = std::round(header->size().height());
    paintFilled(painter, *header, QPointF(x, m_pageMargins.top), page, date);

    paintSheet(painter, body, sheet, QPointF(x, m_pageMargins.top + m_bodyMargins.top + headerHeight));

    const auto footer = footerDocument(kind);
    const double footerHeight = footer->size().height();
    paintFilled(painter, *footer, QPointF(x, sheetHeight - m_pageMargins.bottom - footerHeight), page, date);
}

// The placeholders are filled in one undo step and taken back after painting.
void PrintJob::paintFilled(
    QPainter& painter, QTextDocument& document, const QPointF& topLeft, int page, const QDate& date) const
{
    const int undoSteps = document.availableUndoSteps();
    QTextCursor edit(&document);
    edit.beginEditBlock();
    replacePlaceholders(document, page, sheetCount(), date);
    edit.endEditBlock();
    paintDocument(painter, document, topLeft);
    if (document.availableUndoSteps() > undoSteps)
        document.undo();
}

void replaceAll(QTextDocument& document, const QString& text, const QString& replacement)
{
    QTextCursor found = document.find(text, 0);
    while (!found.isNull()) {
        if (found.charFormat().toolTip() != literalMark())
            found.insertText(replacement);
        found = document.find(text, found);
    }
}

} // namespace zeb::printing
