#ifndef QUARIX_PRINTING_PARAGRAPHBLOCK_H
#define QUARIX_PRINTING_PARAGRAPHBLOCK_H

#include "printing/ContentBlock.h"

namespace zeb::printing {

// The vertical spacer between sections: an empty one-cell table.
class ParagraphBlock : public ContentBlock
{
public:
    ParagraphBlock();

    void insert(QTextCursor& cursor) override;
};

} // namespace zeb::printing

#endif
