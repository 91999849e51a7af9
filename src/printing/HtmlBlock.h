#ifndef QUARIX_PRINTING_HTMLBLOCK_H
#define QUARIX_PRINTING_HTMLBLOCK_H

#include "printing/ContentBlock.h"

#include <QString>
#include <QTextDocumentFragment>

#include <sstream>
#include <string>

namespace zeb::printing {

// A block of HTML that sections write piece by piece: narrow UTF-8 text into
// stream(), Unicode text through operator<<, both appended in the order written.
class HtmlBlock : public ContentBlock
{
public:
    HtmlBlock();
    // Starts with html, a UTF-8 text.
    explicit HtmlBlock(const std::string& html);

    std::stringstream& stream() { return m_stream; }
    // Appends the UTF-8 bytes of text.
    HtmlBlock& operator<<(const QString& text);
    // Everything written so far, decoded from UTF-8; the stream stays as it is.
    QString html() const;

    // Inserts html() as HTML, parsed against the cursor's document, whose
    // default style sheet applies. The HTML is parsed at the first insertion
    // only: pagination inserts a block again on the next page where it does
    // not fit, and every page document has the same style sheet. What is
    // written after the first insertion is not inserted.
    void insert(QTextCursor& cursor) override;
    // At the top of a page, head (UTF-8) stands at byte position of html().
    void insertAtPageTop(QTextCursor& cursor) override;
    // The rows of a table that goes on from the block before: at the top of
    // a page they follow the table's heading row head, inserted at position.
    void setPageTopHead(const std::string& head, std::size_t position);
    // Names every picture of the HTML by its address in pictures.
    void namePictures(Pictures& pictures) override;

private:
    static void insertParsed(
        QTextCursor& cursor, QTextDocumentFragment& fragment, bool& parsed, const std::string& html);

    std::stringstream m_stream;
    std::string m_pageTopHead;
    std::size_t m_pageTopPosition = 0;
    QTextDocumentFragment m_fragment;
    QTextDocumentFragment m_pageTopFragment;
    bool m_parsed = false;
    bool m_pageTopParsed = false;
};

} // namespace zeb::printing

#endif
