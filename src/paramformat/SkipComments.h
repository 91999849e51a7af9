#ifndef QUARIX_PARAMFORMAT_SKIPCOMMENTS_H
#define QUARIX_PARAMFORMAT_SKIPCOMMENTS_H

#include <iosfwd>

namespace mrbase::io::cmdl {

// Skips whitespace and every comment: a "#" where a key or a list element is
// expected starts a comment that runs to the end of its line. A "#" inside a
// token is part of the token. A failed stream is left untouched.
std::istream& skipComments(std::istream& is);

} // namespace mrbase::io::cmdl

#endif
