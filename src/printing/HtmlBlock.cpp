#include "printing/HtmlBlock.h"

#include <QTextCursor>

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

} // namespace zeb::printing
