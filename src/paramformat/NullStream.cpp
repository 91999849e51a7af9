#include "paramformat/NullStream.h"

namespace mrbase::debug {

NullStream nullStream;

// The buffer member is constructed after the stream base, so the stream starts
// without a buffer and is attached once the member exists.
NullStream::NullStream()
    : std::ostream(nullptr)
{
    rdbuf(&m_buffer);
}

NullStream::~NullStream() = default;

} // namespace mrbase::debug
