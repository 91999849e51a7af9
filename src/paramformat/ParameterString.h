#ifndef QUARIX_PARAMFORMAT_PARAMETERSTRING_H
#define QUARIX_PARAMFORMAT_PARAMETERSTRING_H

#include <iosfwd>
#include <string>

namespace mrbase::io::cmdl {

// A text value that may hold blanks, line ends and "#": it stands between
// double quotes. There is no escape, so the text must not hold a double quote.
class ParameterString
{
public:
    ParameterString() = default;
    explicit ParameterString(std::string text);

    // Replaces text by the next quoted text. Without an opening quote one
    // character is taken; when the input ends before the closing quote, all
    // of it. Either way text stays as it is, the stream fails and a line on
    // the standard error stream tells why.
    std::istream& read(std::istream& is);
    // Writes the text between double quotes.
    std::ostream& write(std::ostream& os) const;

    std::string text;
};

bool operator==(const ParameterString& lhs, const ParameterString& rhs);
bool operator!=(const ParameterString& lhs, const ParameterString& rhs);

} // namespace mrbase::io::cmdl

#endif
