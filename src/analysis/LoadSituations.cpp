/*
 * Copies the input's situations, or builds a single default one.
 */
#include "analysis/LoadSituations.h"

namespace zeb::fem {

LoadSituations::LoadSituations(const AnalysisInput& input)
    : factors_(input.situations)
{
    if (factors_.empty()) {
        // Two further load cases give {1, 1, 1}.
        factors_.emplace_back(1 + input.furtherLoadCases.size(), 1.0);
    }
}

} // namespace zeb::fem
