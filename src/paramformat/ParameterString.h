#ifndef QUARIX_PARAMFORMAT_PARAMETERSTRING_H
#define QUARIX_PARAMFORMAT_PARAMETERSTRING_H

#include <cstddef>
#include <iosfwd>
#include <string>

namespace mrbase::io::cmdl {

// A text value that may hold blanks, line ends and "#": it stands between
// double quotes. There is no escape, so the text must not hold a double quote.
class ParameterString
{
public:
    // The most bytes a text takes when read, unless its reader bounds it:
    // the names and types the program writes (a concrete grade, a connector
    // type, a vendor) take a few characters; the rest is room.
    static constexpr std::size_t defaultMaxLength = 256;

    ParameterString() = default;
    explicit ParameterString(std::string text);

    // Replaces text by the next quoted text. Without an opening quote one
    // character is taken; when the input ends before the closing quote, all
    // of it; a text longer than its bound is left as soon as its first byte
    // over the bound is seen. Each time text stays as it is, the stream fails
    // and a line on the standard error stream tells why.
    std::istream& read(std::istream& is);
    // Writes the text between double quotes.
    std::ostream& write(std::ostream& os) const;

    // Bounds what read takes to maxLength bytes, so that a damaged file is
    // refused before it fills the memory. A copy keeps the bound.
    void bound(std::size_t maxLength) { m_maxLength = maxLength; }
    std::size_t maxLength() const { return m_maxLength; }

    std::string text;

private:
    std::size_t m_maxLength = defaultMaxLength;
};

bool operator==(const ParameterString& lhs, const ParameterString& rhs);
bool operator!=(const ParameterString& lhs, const ParameterString& rhs);

} // namespace mrbase::io::cmdl

#endif
