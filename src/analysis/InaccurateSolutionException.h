#ifndef QUARIX_ANALYSIS_INACCURATESOLUTIONEXCEPTION_H
#define QUARIX_ANALYSIS_INACCURATESOLUTIONEXCEPTION_H

#include <stdexcept>

namespace zeb::fem {

// Thrown when the plate system was solved but its solution balances the
// loads only approximately: its residual exceeds what rounding leaves, yet
// stays far below the loads. The matrix is regular, so the supports hold the
// slab, but it is conditioned so badly that rounding spoils the solution. A
// singular matrix leaves a residual of the order of the loads instead, and
// is reported as a plain std::runtime_error.
class InaccurateSolutionException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace zeb::fem

#endif
