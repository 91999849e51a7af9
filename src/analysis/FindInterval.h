#ifndef QUARIX_ANALYSIS_FINDINTERVAL_H
#define QUARIX_ANALYSIS_FINDINTERVAL_H

#include <vector>

namespace zeb::fem {

// The connector interval of boundary b that holds the position x along the
// boundary's axis: the index of the first of its ascending interval ends that
// is not less than x. A position before the first interval maps to interval
// 0, a position on an interval end to the interval that ends there.
// Throws std::runtime_error "Failed to find x =<x, six decimals> at boundary
// <b>" when every end is less than x; 0 <= b < intervalEnds.size().
unsigned int findInterval(const std::vector<std::vector<double>>& intervalEnds, double x, unsigned int b);

} // namespace zeb::fem

#endif
