#include "projectfile/StandardErrorTee.h"

#include <iostream>

namespace zeb::interface {
namespace {

// The innermost tee of this thread, if any.
thread_local const StandardErrorTee* t_tee = nullptr;

// Forwards every write to std::cerr's own buffer and copies it for the
// writing thread's tee. It keeps no characters of its own (no put area), so
// threads writing at the same time share no state in it.
class CopyingBuffer : public std::streambuf
{
public:
    explicit CopyingBuffer(std::streambuf* target)
        : m_target(target)
    {
    }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        return xsputn(&character, 1) == 1 ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        if (t_tee)
            t_tee->copy(text, count);
        return m_target ? m_target->sputn(text, count) : count;
    }

    int sync() override { return m_target ? m_target->pubsync() : 0; }

private:
    std::streambuf* const m_target;
};

// Puts the copying buffer in front of std::cerr's. The buffer is never
// destroyed: std::cerr may be written to until the program's very end.
bool installCopyingBuffer()
{
    // Constructs std::cerr before this file's statics, whatever their order.
    const std::ios_base::Init streams;
    std::cerr.rdbuf(new CopyingBuffer(std::cerr.rdbuf()));
    return true;
}

// During static initialisation: no thread of the program runs yet.
[[maybe_unused]] const bool installed = installCopyingBuffer();

} // namespace

StandardErrorTee::StandardErrorTee(std::ostream& copy)
    : m_copy(copy.rdbuf())
    , m_enclosing(t_tee)
{
    t_tee = this;
}

StandardErrorTee::~StandardErrorTee()
{
    t_tee = m_enclosing;
}

void StandardErrorTee::copy(const char* text, std::streamsize count) const
{
    m_copy->sputn(text, count);
    if (m_enclosing)
        m_enclosing->copy(text, count);
}

} // namespace zeb::interface
