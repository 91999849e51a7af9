#ifndef QUARIX_PRINTING_PRINTJOB_H
#define QUARIX_PRINTING_PRINTJOB_H

#include "printing/ContentBlock.h"
#include "printing/Pictures.h"

#include <QDate>
#include <QPrinter>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace zeb::printing {

// One print run: an A4 PDF printer, header and footer, the report's blocks,
// the image resources of every document, and the page documents.
//   construct -> addDefaultResources / addResource -> setMarginals ->
//   fill blocks() -> render.
// Lengths are device pixels of the printer. Painting writes the file; until
// then nothing is written, and a job that never renders leaves no file.
class PrintJob
{
public:
    struct Resource
    {
        QVariant data;
        QUrl url;
        int type; // a QTextDocument::ResourceType
    };

    struct Margins
    {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    // A report has at most this many pages (sheets); content beyond them is
    // left out.
    static constexpr int maxPages = 9;

    PrintJob(const QString& outputPath, const QString& projectName, const QString& styleSheet);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob();

    // A4 PDF 1.4 into outputPath, without printer margins; page margins of
    // 20, 5, 15 and 5 mm and a gap of 3 mm under the header, at the printer's
    // resolution.
    void setupPrinter(const QString& outputPath);
    // Every page, header and footer document receives all resources, in order.
    void addResource(int type, const QUrl& url, const QVariant& data);
    // The logo, rendered 12 mm tall at the printer's resolution, and the
    // one-pixel images, registered as pixmaps under the addresses the report
    // markup names: the PDF writer embeds a pixmap once however often it is
    // drawn, an image converted to one again at every drawing.
    void addDefaultResources();
    void setMarginals();
    // The date that painting prints; today unless set.
    void setDate(const QDate& date);

    BlockList& blocks() { return m_blocks; }
    QPrinter& printer() { return m_printer; }
    const Margins& pageMargins() const { return m_pageMargins; }
    const Margins& bodyMargins() const { return m_bodyMargins; }
    // The page documents: one that fits on its sheet laid out in one piece
    // (one page, without a page height), one whose first block is taller
    // than a sheet laid out in sheets of its body's height.
    const std::vector<std::shared_ptr<QTextDocument>>& pages() const { return m_pages; }
    // Blocks the last pagination left out: those beyond the last page and
    // those that made room on it for the notice of what is missing.
    int droppedBlocks() const { return m_droppedBlocks; }
    // The sheets the report prints, at most maxPages.
    int sheetCount() const;

    // Paginates the blocks and paints every sheet with header and footer
    // into a temporary file beside the output file, which then replaces the
    // output file. Returns the number of sheets, or -1 when painting cannot
    // begin (the file cannot be opened), cannot finish, fails on the way,
    // leaves a file without the PDF's end (a full disk, say), or the file
    // cannot be replaced (see interface::FileReplacement); a file that was
    // there then stays as it was.
    int render();
    // Why the last render failed, with the file it concerns; else empty.
    const QString& failure() const { return m_failure; }
    // The system's error number of a render that could not open, write or
    // replace the file (see interface::WriteError); else 0.
    int writeError() const { return m_writeError; }
    // Fills pages() with documents of at most maxPages sheets together. A
    // block that makes its page too tall begins the next page; the first
    // block of a page, when taller, breaks across as many sheets as it needs,
    // and nothing else joins its page. A page break ends its page; a page
    // that would show nothing (spacers alone) is left out. When the blocks
    // need more sheets, the last page ends with the notice that the report
    // is incomplete and what it lacks (MissingContent), its last blocks
    // making room for it; the blocks left out are counted in droppedBlocks()
    // and reported on the debug output. The blocks' pictures are named and
    // registered first (Pictures).
    void paginate(const BlockList& blocks);
    // The height that the body of page (from 1) may take.
    double availableHeight(int page);

    std::shared_ptr<QTextDocument> createDocument(int textWidth, const QString& styleSheet,
        QPaintDevice* device) const;
    // The header and footer of a page kind (0 the first page, 1 odd and 2
    // even pages), made once per print run with the placeholders unfilled.
    std::shared_ptr<QTextDocument> headerDocument(int kind);
    std::shared_ptr<QTextDocument> footerDocument(int kind);
    void setDocumentHtml(QTextDocument& document, const QString& html) const;
    // Fills "%%PROJECT%%", "%%P%%", "%%NP%%" and "%%DATE%%" (as 5.3.2026).
    void replacePlaceholders(QTextDocument& document, int page, int pageCount, const QDate& date) const;

private:
    int textWidth() const;
    // Pixels of the logo's picture, 12 mm tall at no more than 300 dpi.
    int logoHeight() const;
    void addResourcesTo(QTextDocument& document) const;
    // Names and registers the pictures of blocks.
    void namePictures(const BlockList& blocks);
    // The marginal document of kind in documents, made from html at the
    // first call.
    std::shared_ptr<QTextDocument> marginalDocument(
        std::array<std::shared_ptr<QTextDocument>, 3>& documents, const std::array<QString, 3>& html, int kind);
    // Paints document at topLeft with the page's placeholders filled; the
    // document stays unfilled.
    void paintFilled(QPainter& painter, QTextDocument& document, const QPointF& topLeft, int page,
        const QDate& date) const;
    // Inserts the block at the end of page, as the page's top when it is the
    // first; false when it had to be taken back because it made the page
    // taller than available.
    static bool place(ContentBlock& block, QTextDocument& page, double available, bool first);
    // Inserts the block at the end of page when the notice still fits behind
    // it; false, with the page as it was, when not.
    static bool placeBeforeNotice(
        ContentBlock& block, QTextDocument& page, double available, bool first, const std::string& notice);
    // Lays out the last page, whose first block is blocks[first] and which
    // held the blocks before end, again with the notice of what is missing
    // at its end; returns the index of the first block left out.
    std::size_t endWithNotice(const BlockList& blocks, std::size_t first, std::size_t end);
    // An empty page document with the resources.
    std::shared_ptr<QTextDocument> newPage();
    // Lays out a page document taller than its first sheet over the sheets
    // from firstSheet on, each line on one sheet.
    void spreadOverSheets(QTextDocument& page, int firstSheet);
    // The sheets all page documents take, beyond maxPages included.
    int sheetsNeeded() const;
    // render() into the printer's file; path names the output file in
    // the failure.
    int paint(const QString& path);
    void paintPages(QPainter& painter);
    // Report page page shows sheet sheet (from 0) of body.
    void paintPage(QPainter& painter, int page, QTextDocument& body, int sheet, const QDate& date);
    // Keeps reason as failure, writes it to the debug output, returns -1.
    int fail(const QString& reason);

    QString m_projectName;
    QPrinter m_printer;
    Margins m_pageMargins;
    Margins m_bodyMargins;
    std::array<QString, 3> m_header;
    std::array<QString, 3> m_footer;
    std::array<std::shared_ptr<QTextDocument>, 3> m_headerDocuments;
    std::array<std::shared_ptr<QTextDocument>, 3> m_footerDocuments;
    Pictures m_pictures;
    BlockList m_blocks;
    std::vector<Resource> m_resources;
    QString m_styleSheet;
    std::vector<std::shared_ptr<QTextDocument>> m_pages;
    int m_droppedBlocks = 0;
    QDate m_date;
    QString m_failure;
    int m_writeError = 0;
};

// Replaces every occurrence of text, found without regard to case, by
// replacement as plain text in the format found there; the search goes on
// behind each replacement. A user's own text (htmlLiteral) keeps it.
void replaceAll(QTextDocument& document, const QString& text, const QString& replacement);

} // namespace zeb::printing

#endif
