/*
 * Swaps the buffer of std::cerr for a string stream's on construction and puts the old one back on
 * destruction.
 */
#ifndef QUARIX_TESTS_CERRCAPTURE_H
#define QUARIX_TESTS_CERRCAPTURE_H

#include <iostream>
#include <sstream>
#include <string>

// Collects what is written to std::cerr while it lives.
class CerrCapture
{
public:
    CerrCapture()
        : m_previous(std::cerr.rdbuf(m_text.rdbuf()))
    {
    }
    ~CerrCapture() { std::cerr.rdbuf(m_previous); }
    CerrCapture(const CerrCapture&) = delete;
    CerrCapture& operator=(const CerrCapture&) = delete;

    std::string text() const { return m_text.str(); }

private:
    // Must stay declared before m_previous, whose initializer already uses this buffer.
    std::ostringstream m_text;
    std::streambuf* m_previous;
};

#endif
