/*
 * Adds height but no visible text, so a page of spacers alone counts as blank.
 */
#include "printing/ParagraphBlock.h"

#include <QTextCursor>

namespace zeb::printing {

ParagraphBlock::ParagraphBlock()
    : ContentBlock(Content)
{
}

void ParagraphBlock::insert(QTextCursor& cursor)
{
    cursor.insertHtml(QStringLiteral("<table><tr><td></td></tr></table>"));
}

} // namespace zeb::printing
