/*
 * Collects a block's HTML in a stream and inserts it as a parsed fragment. There are two forms,
 * each with its own fragment and flag: the plain text, and the text with a heading row put in for
 * the top of a page. Writing, setPageTopHead() and namePictures() must come before the first
 * insertion of a form, since its fragment is not built again.
 */
#include "printing/HtmlBlock.h"

#include "printing/Pictures.h"

#include <QRegularExpression>
#include <QTextCursor>

#include <algorithm>

namespace zeb::printing {
namespace {

// html with every quoted picture source that pictures names replaced by its
// address there.
std::string withPictureAddresses(const std::string& html, Pictures& pictures)
{
    static const QRegularExpression source(QStringLiteral("'((?:data:|file:|sketch:)[^']*)'"));
    const QString text = QString::fromStdString(html);
    QString named;
    int end = 0;
    for (auto match = source.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // In "<img source='data:x' width='9'>" group 1 runs from 13 to 19: the 13 characters
        // before it are copied, the new address follows, and copying goes on at 19 with the
        // closing quote.
        named += text.midRef(end, found.capturedStart(1) - end);
        named += pictures.address(found.captured(1));
        end = found.capturedEnd(1);
    }
    named += text.midRef(end);
    return named.toStdString();
}

} // namespace

HtmlBlock::HtmlBlock()
    : ContentBlock(Content)
{
}

HtmlBlock::HtmlBlock(const std::string& html)
    : HtmlBlock()
{
    // Written rather than given to the stream's constructor, which would leave the write position
    // at the start, so that the next piece would overwrite html.
    m_stream << html;
}

HtmlBlock& HtmlBlock::operator<<(const QString& text)
{
    m_stream << text.toStdString();
    return *this;
}

QString HtmlBlock::html() const
{
    return QString::fromStdString(m_stream.str());
}

void HtmlBlock::insert(QTextCursor& cursor)
{
    insertParsed(cursor, m_fragment, m_parsed, m_stream.str());
}

void HtmlBlock::insertAtPageTop(QTextCursor& cursor)
{
    if (m_pageTopHead.empty()) {
        insert(cursor);
        return;
    }
    std::string text = m_stream.str();
    // insert() throws for a position beyond the end, so a larger one is cut to the text's length
    // and the head goes last.
    text.insert(std::min(m_pageTopPosition, text.size()), m_pageTopHead);
    insertParsed(cursor, m_pageTopFragment, m_pageTopParsed, text);
}

// What QTextCursor::insertHtml does, with the parsed fragment kept.
void HtmlBlock::insertParsed(
    QTextCursor& cursor, QTextDocumentFragment& fragment, bool& parsed, const std::string& html)
{
    // The flag, not the fragment's content, tells whether parsing is done, so HTML that yields an
    // empty fragment is not parsed again either.
    if (!parsed)
        fragment = QTextDocumentFragment::fromHtml(QString::fromStdString(html), cursor.document());
    parsed = true;
    cursor.insertFragment(fragment);
}

void HtmlBlock::setPageTopHead(const std::string& head, std::size_t position)
{
    m_pageTopHead = head;
    m_pageTopPosition = position;
}

// The part before the head's position is named apart, so that the position
// stays where it was in the text.
void HtmlBlock::namePictures(Pictures& pictures)
{
    const std::string text = m_stream.str();
    const std::size_t position = std::min(m_pageTopPosition, text.size());
    const std::string before = withPictureAddresses(text.substr(0, position), pictures);
    m_stream.str(before + withPictureAddresses(text.substr(position), pictures));
    // str() puts the write position back to the start; without this step, later pieces would
    // overwrite the text.
    m_stream.seekp(0, std::ios_base::end);
    // If the addresses before position 100 shrink by 12 bytes in all, the head now belongs at 88.
    m_pageTopPosition = before.size();
}

} // namespace zeb::printing
