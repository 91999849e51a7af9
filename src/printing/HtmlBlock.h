#ifndef QUARIX_PRINTING_HTMLBLOCK_H
#define QUARIX_PRINTING_HTMLBLOCK_H

#include "printing/ContentBlock.h"

#include <QString>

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
    // default style sheet and resources thus apply.
    void insert(QTextCursor& cursor) override;
    // At the top of a page, head (UTF-8) stands at byte position of html().
    void insertAtPageTop(QTextCursor& cursor) override;
    // The rows of a table that goes on from the block before: at the top of
    // a page they follow the table's heading row head, inserted at position.
    void setPageTopHead(const std::string& head, std::size_t position);

private:
    std::stringstream m_stream;
    std::string m_pageTopHead;
    std::size_t m_pageTopPosition = 0;
};

} // namespace zeb::printing

#endif
