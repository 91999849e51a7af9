#include "paramformat/NullBuffer.h"

namespace mrbase::debug {

NullBuffer::~NullBuffer() = default;

// Every character reaches this function because the buffer has no put area.
// Success is reported for the end-of-file marker too, so flushing never fails.
NullBuffer::int_type NullBuffer::overflow(int_type c)
{
    return traits_type::not_eof(c);
}

} // namespace mrbase::debug
