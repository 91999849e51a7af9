/*
 * Keeps the throw outside the TypedMutator template, so its instances share it.
 */
#include "paramformat/TypedMutator.h"

#include <stdexcept>

namespace mrbase::io::cmdl::detail_ {

void throwReadFailure()
{
    throw std::runtime_error("Failed to read object from stream");
}

} // namespace mrbase::io::cmdl::detail_
