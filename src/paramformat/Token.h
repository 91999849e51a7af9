#ifndef QUARIX_PARAMFORMAT_TOKEN_H
#define QUARIX_PARAMFORMAT_TOKEN_H

#include <cstddef>
#include <istream>
#include <string>

namespace mrbase::io::cmdl::detail_ {

// The character that closes every list.
constexpr char listEndSymbol = '}';

// True when c, the next character of a stream, ends a value token:
// whitespace, the end of the input or the end of a list.
bool endsToken(std::istream::int_type c);

// The longest token of a number a reader takes. The shortest text that reads
// back to a double, the form the program writes, takes at most 24
// characters (-2.2250738585072014e-308); the rest is room for the zeros of a
// number typed by hand.
constexpr std::size_t maxNumberLength = 64;

// The longest bare word a reader takes. The program writes bare words only
// for names and kinds of a few characters (a connection type "PP", a
// connector type letter, a support kind "BLOCKED"); the rest is room.
constexpr std::size_t maxWordLength = 256;

// Skips whitespace and takes the token that follows into token: the
// characters up to the next whitespace or the end of the input and, where
// atListEnd is set, up to the end of a list. Fails the stream when the token
// is empty or longer than maxLength; a longer one is left as soon as its
// first character over the bound is seen, so that a damaged value costs no
// more than its bound, however long it runs in the file.
void readToken(std::istream& is, std::size_t maxLength, bool atListEnd, std::string& token);

} // namespace mrbase::io::cmdl::detail_

#endif
