#include "design/FiniteNumber.h"

#include <cctype>
#include <cmath>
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

void readFiniteNumber(std::istream& is, FiniteNumber& number)
{
    if (is >> number.value)
        return;
    // A failed extraction has taken at most a sign; the rest is the token.
    is.clear(is.rdstate() & ~std::ios::failbit);
    std::string token;
    if (is >> token && isNonFiniteToken(token)) {
        number.value = 0.0;
        return;
    }
    is.setstate(std::ios::failbit);
}

void writeFiniteNumber(std::ostream& os, const FiniteNumber& number)
{
    os << (std::isfinite(number.value) ? number.value : 0.0);
}

} // namespace zeb::interface
