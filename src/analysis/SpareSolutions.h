#ifndef QUARIX_ANALYSIS_SPARESOLUTIONS_H
#define QUARIX_ANALYSIS_SPARESOLUTIONS_H

#include <Eigen/Core>

#include <cstddef>
#include <vector>

namespace zeb::fem {

// The vectors of the load cases' solutions of the last plate system, kept for
// the next system on the same mesh as its factor is (SpareFactor). They are
// the blocks the solution allocates, one per load case over all plate dofs,
// and they live until the analysis ends. Allocated afresh, they lay beyond
// what the earlier phases of the analysis had freed and met fresh pages
// whenever the C library's heap had less to give than the calculation before
// took: on a fine mesh, whose heap the library trims after every calculation,
// and in the first recalculation after a start, whose first calculation had
// its blocks mapped of their own. One set for the whole process, taken by one
// system at a time.
class SpareSolutions
{
public:
    // `count` vectors of `size` entries with undefined values: the kept ones
    // when they are as many and as long, else new ones. The spare is empty
    // afterwards either way.
    static std::vector<Eigen::VectorXd> take(std::size_t count, Eigen::Index size);
    // Keeps the vectors for the next system, in place of any kept before.
    static void keep(std::vector<Eigen::VectorXd> vectors);
    // Frees the kept vectors.
    static void release();
};

} // namespace zeb::fem

#endif
