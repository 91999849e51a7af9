#ifndef QUARIX_PROJECTFILE_STANDARDERRORTEE_H
#define QUARIX_PROJECTFILE_STANDARDERRORTEE_H

#include <ostream>
#include <streambuf>

namespace zeb::interface {

// While it lives, what is written to std::cerr goes on to where it went
// before and is copied into copy as well, in the order it was written. The
// section readers tell why a section failed on the standard error stream;
// a load keeps their words this way for the user.
class StandardErrorTee
{
public:
    explicit StandardErrorTee(std::ostream& copy);
    ~StandardErrorTee();
    StandardErrorTee(const StandardErrorTee&) = delete;
    StandardErrorTee& operator=(const StandardErrorTee&) = delete;

private:
    class Buffer : public std::streambuf
    {
    public:
        Buffer(std::streambuf* first, std::streambuf* second);

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int sync() override;

    private:
        std::streambuf* m_first;
        std::streambuf* m_second;
    };

    std::streambuf* m_previous;
    Buffer m_buffer;
};

} // namespace zeb::interface

#endif
