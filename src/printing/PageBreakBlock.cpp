/*
 * Pagination acts on the kind set here; insert() leaves the page unchanged.
 */
#include "printing/PageBreakBlock.h"

namespace zeb::printing {

PageBreakBlock::PageBreakBlock()
    : ContentBlock(PageBreak)
{
}

void PageBreakBlock::insert(QTextCursor&) {}

} // namespace zeb::printing
