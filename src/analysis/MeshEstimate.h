#ifndef QUARIX_ANALYSIS_MESHESTIMATE_H
#define QUARIX_ANALYSIS_MESHESTIMATE_H

#include "analysis/AnalysisInput.h"

namespace zeb::fem {

// The most cells an analysis builds. Peak memory grows linearly with the
// cells, about 29 MB per thousand cells with the Cholesky solver (0.14 GB at
// 5,000 cells, 0.29 GB at 10,000, 0.57 GB at 20,000;
// bench/analysis/HostileInputBenchmark), so this count keeps an analysis
// near 3 GB, below 4 GB. Real slabs at the default mesh size have a few
// thousand cells.
constexpr double maxCells = 100000.0;

// The cells of the bounding box of the slab's mesh, counted as the grids cut
// it: every connector interval of the two boundaries that cut the mesh gets at
// least one cell, the rest of each side ceil(length / meshSize). Never below
// the count the grid builds. Computed in double, so hostile sizes give a huge
// estimate, never an overflow. The sizes of numBoundaries and intervalLengths
// must be checked first; every value must be finite, meshSize positive.
double estimatedCells(const AnalysisInput& input);

} // namespace zeb::fem

#endif
