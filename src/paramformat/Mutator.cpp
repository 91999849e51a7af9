/*
 * Holds the one-way read flag that derived mutators set and Properties queries.
 */
#include "paramformat/Mutator.h"

namespace mrbase::io::cmdl::detail_ {

Mutator::~Mutator() = default;

bool Mutator::wasRead() const
{
    return m_wasRead;
}

void Mutator::markRead()
{
    m_wasRead = true;
}

} // namespace mrbase::io::cmdl::detail_
