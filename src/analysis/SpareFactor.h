#ifndef QUARIX_ANALYSIS_SPAREFACTOR_H
#define QUARIX_ANALYSIS_SPAREFACTOR_H

#include "analysis/CholeskyFactor.h"
#include "femlib/SparseMatrix.h"

#include <memory>

namespace zeb::fem {

// The Cholesky factor of the last plate system, kept for the next calculation
// on the same mesh. Recalculating a slab after a change of loads, thickness or
// supports gives a matrix of the same pattern: the kept factor skips the
// pattern's analysis and factorises the new values into memory already
// touched, instead of a fresh factor whose page faults and clearing cost a
// fine mesh about a fifth of its time, and its solution finds the blocks of
// the solution before in the factor (CholeskyFactor). One factor for the
// whole process, taken by one factorisation at a time; a factor of another
// pattern is freed when a factorisation asks for the spare, before it
// allocates its own.
class SpareFactor
{
public:
    using Matrix = vomra2mr::la::SparseMatrix::Storage;
    using Cholesky = CholeskyFactor;

    // The kept factor when it was analysed for a matrix of this pattern and
    // this kind (the solver's storage), which it then factorises anew, else
    // nullptr; the spare is empty afterwards either way.
    static std::unique_ptr<Cholesky> take(const Matrix& matrix, int kind);
    // Keeps the factor of the matrix for the next calculation, in place of
    // any kept before.
    static void keep(std::unique_ptr<Cholesky> factor, const Matrix& matrix, int kind);
    // Frees the kept factor.
    static void release();

};

} // namespace zeb::fem

#endif
