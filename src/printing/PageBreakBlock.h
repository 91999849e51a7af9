#ifndef QUARIX_PRINTING_PAGEBREAKBLOCK_H
#define QUARIX_PRINTING_PAGEBREAKBLOCK_H

#include "printing/ContentBlock.h"

namespace zeb::printing {

// Ends its page: it inserts nothing, and pagination begins a new page after it.
class PageBreakBlock : public ContentBlock
{
public:
    PageBreakBlock();

    void insert(QTextCursor& cursor) override;
};

} // namespace zeb::printing

#endif
