#ifndef QUARIX_ANALYSIS_INPUTCHECKS_H
#define QUARIX_ANALYSIS_INPUTCHECKS_H

#include "analysis/AnalysisInput.h"
#include "analysis/ReactionLists.h"

namespace zeb::fem {

// Checks, before anything is built or logged, what the analysis relies on:
// - numBoundaries is 4 or 6, else std::runtime_error "Cannot work with <n>
//   boundaries";
// - intervalLengths, springs, lineLoads and lineMoments hold one entry per
//   boundary;
// - every supported boundary (non-empty spring list) has at least one
//   interval and one spring pair per interval;
// - each of the seven result lists holds at least one entry per entry of
//   springs.
// A violation throws std::runtime_error naming the list and the sizes found.
void checkInput(const AnalysisInput& input, const ReactionLists& results);

} // namespace zeb::fem

#endif
