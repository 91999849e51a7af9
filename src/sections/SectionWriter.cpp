#include "sections/SectionWriter.h"

#include "sections/SectionText.h"

namespace zeb::interface {

namespace {

// Keys stand in a column at least this wide, so the values of the sections
// of one file line up.
constexpr std::uint64_t minKeyWidth = 30;

} // namespace

SectionWriter::SectionWriter(QString title)
    : m_title(std::move(title))
{
}

void SectionWriter::write(std::ostream& os) const
{
    writeSectionComment(os, m_title);
    os << "# \n";
    m_keys.write(os, minKeyWidth);
}

} // namespace zeb::interface
