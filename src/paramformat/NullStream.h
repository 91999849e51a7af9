#ifndef QUARIX_PARAMFORMAT_NULLSTREAM_H
#define QUARIX_PARAMFORMAT_NULLSTREAM_H

#include "paramformat/NullBuffer.h"

#include <ostream>

namespace mrbase::debug {

// An output stream that accepts everything, keeps nothing and stays good:
// the calculation log when no debug output is wanted.
class NullStream : public std::ostream
{
public:
    NullStream();
    ~NullStream() override;

private:
    NullBuffer m_buffer;
};

// The one discarding stream of the program, alive from static initialisation
// to exit. Use it by reference.
extern NullStream nullStream;

} // namespace mrbase::debug

#endif
