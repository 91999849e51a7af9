/*
 * Reads and writes a text between double quotes. Reading collects into a local buffer and replaces
 * the member only after the closing quote, which is why a failure leaves the old text intact.
 */
#include "paramformat/ParameterString.h"

#include <iostream>
#include <utility>

namespace mrbase::io::cmdl {

namespace {

constexpr char quote = '"';

void reportError(const char* what)
{
    std::cerr << "ParameterString::read error: " << what << std::endl;
}

} // namespace

ParameterString::ParameterString(std::string text)
    : text(std::move(text))
{
}

std::istream& ParameterString::read(std::istream& is)
{
    char c = 0;
    if (!(is >> std::ws).get(c) || c != quote) {
        reportError("Expect the begin symbol for string here");
        is.setstate(std::ios_base::failbit);
        return is;
    }
    std::string buffer;
    while (is.get(c) && c != quote) {
        // Tested before the append, so a text of exactly the bound passes: with a bound of 3,
        // "abc" is read and "abcd" fails at the d.
        if (buffer.size() == m_maxLength) {
            reportError("Text longer than its bound");
            is.setstate(std::ios_base::failbit);
            return is;
        }
        buffer.push_back(c);
    }
    if (is.fail()) {
        reportError("Expect the end symbol for string here");
        return is;
    }
    text = std::move(buffer);
    return is;
}

std::ostream& ParameterString::write(std::ostream& os) const
{
    return os << quote << text << quote;
}

// Compares the texts alone; differing read bounds do not make two values unequal.
bool operator==(const ParameterString& lhs, const ParameterString& rhs)
{
    return lhs.text == rhs.text;
}

bool operator!=(const ParameterString& lhs, const ParameterString& rhs)
{
    return !(lhs == rhs);
}

} // namespace mrbase::io::cmdl
