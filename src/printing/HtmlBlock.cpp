#include "printing/HtmlBlock.h"

#include <QTextCursor>

#include <algorithm>

namespace zeb::printing {

HtmlBlock::HtmlBlock()
    : ContentBlock(Content)
{
}

HtmlBlock::HtmlBlock(const std::string& html)
    : HtmlBlock()
{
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
    cursor.insertHtml(html());
}

void HtmlBlock::insertAtPageTop(QTextCursor& cursor)
{
    std::string text = m_stream.str();
    text.insert(std::min(m_pageTopPosition, text.size()), m_pageTopHead);
    cursor.insertHtml(QString::fromStdString(text));
}

void HtmlBlock::setPageTopHead(const std::string& head, std::size_t position)
{
    m_pageTopHead = head;
    m_pageTopPosition = position;
}

} // namespace zeb::printing
