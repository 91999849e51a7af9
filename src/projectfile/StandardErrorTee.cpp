#include "projectfile/StandardErrorTee.h"

#include <iostream>

namespace zeb::interface {

StandardErrorTee::StandardErrorTee(std::ostream& copy)
    : m_previous(std::cerr.rdbuf())
    , m_buffer(m_previous, copy.rdbuf())
{
    std::cerr.rdbuf(&m_buffer);
}

StandardErrorTee::~StandardErrorTee()
{
    std::cerr.rdbuf(m_previous);
}

StandardErrorTee::Buffer::Buffer(std::streambuf* first, std::streambuf* second)
    : m_first(first)
    , m_second(second)
{
}

StandardErrorTee::Buffer::int_type StandardErrorTee::Buffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    return xsputn(&character, 1) == 1 ? c : traits_type::eof();
}

std::streamsize StandardErrorTee::Buffer::xsputn(const char* text, std::streamsize count)
{
    const std::streamsize copied = m_second->sputn(text, count);
    return m_first ? m_first->sputn(text, count) : copied;
}

int StandardErrorTee::Buffer::sync()
{
    return m_first ? m_first->pubsync() : 0;
}

} // namespace zeb::interface
