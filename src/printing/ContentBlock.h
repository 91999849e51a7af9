#ifndef QUARIX_PRINTING_CONTENTBLOCK_H
#define QUARIX_PRINTING_CONTENTBLOCK_H

#include <QString>

#include <memory>
#include <vector>

class QTextCursor;

namespace zeb::printing {

class Pictures;

// One piece of a report's content: a report's build appends blocks in reading
// order, and pagination inserts them one after another into page documents,
// beginning a new page where a block does not fit or after a page break.
// An insertion changes nothing in the block, so one block may stand in a list
// several times.
class ContentBlock
{
public:
    enum Kind { Content = 1, PageBreak = 4 };

    explicit ContentBlock(Kind kind)
        : m_kind(kind)
    {
    }
    virtual ~ContentBlock() = default;
    ContentBlock(const ContentBlock&) = delete;
    ContentBlock& operator=(const ContentBlock&) = delete;

    // Inserts the block's content at the cursor.
    virtual void insert(QTextCursor& cursor) = 0;
    // Inserts the block's content as the first block of a page: a table that
    // goes on from the page before repeats its heading row there.
    virtual void insertAtPageTop(QTextCursor& cursor) { insert(cursor); }

    // Names the pictures the block shows by their addresses in pictures,
    // before its first insertion; a block without pictures does nothing.
    virtual void namePictures(Pictures&) {}

    Kind kind() const { return m_kind; }

    // What the block shows, in the report's words, for a report that has to
    // leave it out: the title of its section and, in a block that goes on
    // with a section begun before it, where it takes up ("Nr. 61", "Rand 3").
    // Spacers and page breaks show nothing and name nothing.
    void setSubject(const QString& section, const QString& from = QString())
    {
        m_section = section;
        m_from = from;
    }
    const QString& section() const { return m_section; }
    const QString& from() const { return m_from; }

private:
    const Kind m_kind;
    QString m_section;
    QString m_from;
};

// A report's content in reading order; every section appends to one.
using BlockList = std::vector<std::shared_ptr<ContentBlock>>;

} // namespace zeb::printing

#endif
