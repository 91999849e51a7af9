#ifndef QUARIX_ANALYSIS_CHOLESKYFACTOR_H
#define QUARIX_ANALYSIS_CHOLESKYFACTOR_H

#include "femlib/SparseMatrix.h"

#include <Eigen/CholmodSupport>
#include <Eigen/Core>

namespace zeb::fem {

// CHOLMOD's supernodal Cholesky factor of a matrix's lower triangle, with the
// blocks of its solutions beside it: the right-hand sides, the solution and
// CHOLMOD's work space, each as large as the right-hand sides. A
// recalculation on the same mesh takes over the factor of the calculation
// before (SpareFactor) and solves as many right-hand sides again, so it finds
// these blocks in the factor, where a solution that allocated them afresh met
// fresh pages whenever the C library's heap had none of their size to give
// (always on a fine mesh, whose blocks the library maps anew each time).
class CholeskyFactor : public Eigen::CholmodSupernodalLLT<vomra2mr::la::SparseMatrix::Storage, Eigen::Lower>
{
public:
    // Read-only view of a solution: a column per right-hand side.
    using Solution = Eigen::Map<const Eigen::MatrixXd>;

    CholeskyFactor() = default;
    ~CholeskyFactor();
    CholeskyFactor(const CholeskyFactor&) = delete;
    CholeskyFactor& operator=(const CholeskyFactor&) = delete;

    // The factor's block for `columns` right-hand sides, one row per row of
    // the factorised matrix, for the caller to write before solveKept; its
    // values are those of the last solution's right-hand sides where the
    // block is kept, undefined where another number of columns replaced it.
    // Throws std::bad_alloc when no memory is left.
    Eigen::Map<Eigen::MatrixXd> rightHandSides(Eigen::Index columns);

    // The solution X of A X = B for the right-hand sides B in the factor's
    // block, in a block of its own, which the next solution replaces; CHOLMOD
    // solves all columns in one pass over the factor. A solution that fails
    // (memory exhausted) leaves info() at NumericalIssue and returns an
    // empty view.
    Solution solveKept();

private:
    cholmod_dense* rightHandSides_ = nullptr;
    cholmod_dense* solution_ = nullptr;
    cholmod_dense* workspace_ = nullptr;
    cholmod_dense* supernodeWorkspace_ = nullptr;
};

} // namespace zeb::fem

#endif
