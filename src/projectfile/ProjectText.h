#ifndef QUARIX_PROJECTFILE_PROJECTTEXT_H
#define QUARIX_PROJECTFILE_PROJECTTEXT_H

#include <istream>
#include <sstream>
#include <string>

namespace zeb::interface {

// A whole project text that every section reader reads from its start.
class ProjectText
{
public:
    explicit ProjectText(const std::string& text)
        : m_stream(text)
    {
    }

    // The text rewound, its state flags cleared.
    std::istream& fromStart()
    {
        m_stream.clear();
        m_stream.seekg(0);
        return m_stream;
    }

private:
    std::istringstream m_stream;
};

} // namespace zeb::interface

#endif
