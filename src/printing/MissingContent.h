#ifndef QUARIX_PRINTING_MISSINGCONTENT_H
#define QUARIX_PRINTING_MISSINGCONTENT_H

#include "printing/ContentBlock.h"

#include <QObject>
#include <QStringList>

#include <cstddef>
#include <string>

namespace zeb::printing {

// The sentence that ends a report too long for its pages, in the report's
// language: that the report is incomplete and what it lacks, named by the
// subjects of the blocks left out. The class name is the translation context
// of its texts.
class MissingContent : public QObject
{
    Q_OBJECT

public:
    // What the blocks from first on show, once per section in their order:
    // the section that was cut with where it was cut ("Verlegeliste ab
    // Nr. 61"), every later one by its title ("Stückliste").
    QStringList missing(const BlockList& blocks, std::size_t first) const;
    // A paragraph (UTF-8 HTML) saying that the report is longer than pages
    // pages and that the blocks from first on are not printed.
    std::string notice(const BlockList& blocks, std::size_t first, int pages) const;
};

} // namespace zeb::printing

#endif
