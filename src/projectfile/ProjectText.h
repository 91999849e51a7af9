#ifndef QUARIX_PROJECTFILE_PROJECTTEXT_H
#define QUARIX_PROJECTFILE_PROJECTTEXT_H

#include <istream>
#include <ostream>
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

    // Lets object read its section from the start of the text, with the
    // reader's further arguments; when it refuses, errorLine and a line feed
    // go to err.
    template <typename Object, typename... Arguments>
    bool read(Object& object, std::ostream& err, const char* errorLine, const Arguments&... arguments)
    {
        if (object.readSection(fromStart(), arguments...))
            return true;
        err << errorLine << '\n';
        return false;
    }

private:
    std::istringstream m_stream;
};

} // namespace zeb::interface

#endif
