#ifndef QUARIX_ANALYSIS_INPUTCHECKS_H
#define QUARIX_ANALYSIS_INPUTCHECKS_H

#include "analysis/AnalysisInput.h"
#include "analysis/ReactionLists.h"

namespace zeb::fem {

// Checks, before anything is built or logged, what the analysis relies on:
// - numBoundaries is 4 or 6, else std::runtime_error "Cannot work with <n>
//   boundaries";
// - intervalLengths, springs, lineLoads and lineMoments, and the line loads
//   and line moments of every further load case, hold one entry per
//   boundary;
// - every situation holds one factor per load case;
// - every supported boundary (non-empty spring list) has at least one
//   interval and one spring pair per interval.
// A violation throws std::runtime_error naming the list and the sizes found.
// Then every number: a value that is not finite, a negative length, overhang,
// interval length, stiffness or column arclength, and a thickness or mesh
// size that is not positive throw std::invalid_argument "Input value
// '<name>' is <what>: <value>", the name with its indices (e.g.
// "intervalLengths[1][3]", "furtherLoadCases[0].surfaceLoad",
// "situations[2][1]"). Loads, moments and factors may have either sign. Last
// the mesh: more than maxCells estimated cells (estimatedCells) throw
// MeshTooFineException naming both counts.
void checkInput(const AnalysisInput& input);

// The same checks, and after the lists' sizes that each result list holds at
// least one entry per entry of springs.
void checkInput(const AnalysisInput& input, const ReactionLists& results);

// Checks that every value of the result lists is finite; std::runtime_error
// "Result list '<name>' holds <value> at [b][i]" otherwise.
void checkResults(const ReactionLists& results);

} // namespace zeb::fem

#endif
