#ifndef QUARIX_PROJECTFILE_STANDARDERRORTEE_H
#define QUARIX_PROJECTFILE_STANDARDERRORTEE_H

#include <ostream>
#include <streambuf>

namespace zeb::interface {

// While it lives, what its own thread writes to std::cerr goes on to where it
// went before and is copied into copy as well, in the order it was written;
// a tee within another on the same thread copies into both.
// The section readers tell why a section failed on the standard error
// stream; a load keeps their words this way for the user.
//
// std::cerr itself is not redirected while a tee lives: other threads may
// write to it at any time, and swapping its buffer under them would be a
// data race. Instead one buffer that forwards to std::cerr's own and copies
// for the threads that hold a tee is put in front of it once, while the
// program initialises its statics, before any thread is started. What other
// threads write meanwhile passes through unchanged and is not copied.
class StandardErrorTee
{
public:
    explicit StandardErrorTee(std::ostream& copy);
    ~StandardErrorTee();
    StandardErrorTee(const StandardErrorTee&) = delete;
    StandardErrorTee& operator=(const StandardErrorTee&) = delete;

    // Writes text into the copies of this tee and of the tees it lies in.
    void copy(const char* text, std::streamsize count) const;

private:
    std::streambuf* m_copy;
    // The tee of this thread that this one lies in, or none.
    const StandardErrorTee* m_enclosing;
};

} // namespace zeb::interface

#endif
