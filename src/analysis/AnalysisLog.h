#ifndef QUARIX_ANALYSIS_ANALYSISLOG_H
#define QUARIX_ANALYSIS_ANALYSISLOG_H

#include <ostream>

namespace zeb::fem {

// Starts a line of the analysis log with its tag; the caller ends the line
// with std::endl, so every line is flushed.
inline std::ostream& logLine(std::ostream& log)
{
    return log << "{VUVAVU::analyse} ";
}

} // namespace zeb::fem

#endif
