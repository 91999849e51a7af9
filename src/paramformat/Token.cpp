/*
 * Cuts one value token out of a stream, peeking before it takes each character, so that the
 * whitespace or list end that closes the token stays unread for the caller.
 */
#include "paramformat/Token.h"

#include <cctype>

namespace mrbase::io::cmdl::detail_ {

bool endsToken(std::istream::int_type c)
{
    return c == std::istream::traits_type::eof() || std::isspace(c) || c == listEndSymbol;
}

void readToken(std::istream& is, std::size_t maxLength, bool atListEnd, std::string& token)
{
    token.clear();
    if (!(is >> std::ws))
        return;
    for (;;) {
        const std::istream::int_type next = is.peek();
        const bool ends = atListEnd ? endsToken(next)
                                    : next == std::istream::traits_type::eof() || std::isspace(next);
        if (ends)
            break;
        // Reached only when the token goes on: with a bound of 4, "1000" passes and "10000" fails
        // at its fifth character.
        if (token.size() == maxLength) {
            is.setstate(std::ios_base::failbit);
            return;
        }
        token.push_back(static_cast<char>(is.get()));
    }
    if (token.empty())
        is.setstate(std::ios_base::failbit);
}

} // namespace mrbase::io::cmdl::detail_
