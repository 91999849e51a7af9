#ifndef QUARIX_SECTIONS_READFAILURERECORD_H
#define QUARIX_SECTIONS_READFAILURERECORD_H

#include "sections/ReadFailure.h"

namespace zeb::interface {

// While one lives on a thread, the section readers of that thread tell it why
// they refused a text; it keeps the first reason, which is the one that
// stopped the load. Records nest: the innermost one takes the reasons. The
// readers stay free of any link to the load that called them.
class ReadFailureRecord
{
public:
    ReadFailureRecord();
    ~ReadFailureRecord();
    ReadFailureRecord(const ReadFailureRecord&) = delete;
    ReadFailureRecord& operator=(const ReadFailureRecord&) = delete;

    // Gives failure to the innermost record, if any lives.
    static void note(const ReadFailure& failure);
    static void note(ReadFailure::Kind kind, const std::string& key);

    const ReadFailure& first() const { return m_first; }

private:
    ReadFailure m_first;
    ReadFailureRecord* m_outer;
};

} // namespace zeb::interface

#endif
