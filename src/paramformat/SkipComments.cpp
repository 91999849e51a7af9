/*
 * Alternates between skipping whitespace and dropping comments, so that several comment lines in a
 * row, with blank lines between them, are passed over.
 */
#include "paramformat/SkipComments.h"

#include <istream>
#include <limits>

namespace mrbase::io::cmdl {

std::istream& skipComments(std::istream& is)
{
    if (is.fail()) {
        return is;
    }
    is >> std::ws;
    while (is.peek() == '#') {
        is.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        is >> std::ws;
    }
    return is;
}

} // namespace mrbase::io::cmdl
