/*
 * Keeps a per-thread chain of failure records, linked through m_outer, so a reader can report a
 * refusal without being handed the record that collects it.
 */
#include "sections/ReadFailureRecord.h"

namespace zeb::interface {

namespace {

thread_local ReadFailureRecord* innermost = nullptr;

} // namespace

ReadFailureRecord::ReadFailureRecord()
    : m_outer(innermost)
{
    innermost = this;
}

ReadFailureRecord::~ReadFailureRecord()
{
    // Right only while records end in reverse order of creation, as local variables do.
    innermost = m_outer;
}

void ReadFailureRecord::note(const ReadFailure& failure)
{
    if (innermost && innermost->m_first.kind == ReadFailure::Kind::None)
        innermost->m_first = failure;
}

void ReadFailureRecord::note(ReadFailure::Kind kind, const std::string& key)
{
    note(ReadFailure{kind, key});
}

} // namespace zeb::interface
