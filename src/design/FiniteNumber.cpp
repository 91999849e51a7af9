#include "design/FiniteNumber.h"

#include "paramformat/Token.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>

namespace zeb::interface {

namespace {

// "nan" or "inf" ("infinity") in any letter case, with an optional sign and any
// suffix: the forms that the C and C++ libraries print for such values.
bool isNonFiniteToken(const std::string& token)
{
    const bool signed_ = !token.empty() && (token[0] == '+' || token[0] == '-');
    std::string word = token.substr(signed_ ? 1 : 0, 3);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word == "nan" || word == "inf";
}

} // namespace

bool allFinite(std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// The token runs to whitespace, the end of the input or the end of a list,
// and is read whole: a number followed by more text fails, and so does a
// token longer than any number.
void readFiniteNumber(std::istream& is, FiniteNumber& number)
{
    using mrbase::io::cmdl::detail_::maxNumberLength;
    using mrbase::io::cmdl::detail_::readNumber;
    using mrbase::io::cmdl::detail_::readToken;
    std::string token;
    readToken(is, maxNumberLength, true, token);
    if (is.fail())
        return;
    if (isNonFiniteToken(token)) {
        number.value = 0.0;
        return;
    }
    std::istringstream text(token);
    readNumber(text, number.value);
    if (text.fail())
        is.setstate(std::ios::failbit);
}

// As every other number of a project file: with the digits that read back
// to the same value, so that a file reopened holds its results to the last
// bit and a calculation of its inputs can be compared with them.
void writeFiniteNumber(std::ostream& os, const FiniteNumber& number)
{
    mrbase::io::cmdl::detail_::ValueRule<double>::write(os, std::isfinite(number.value) ? number.value : 0.0);
}

} // namespace zeb::interface
