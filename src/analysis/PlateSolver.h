#ifndef QUARIX_ANALYSIS_PLATESOLVER_H
#define QUARIX_ANALYSIS_PLATESOLVER_H

#include "femlib/SparseMatrix.h"

#include <Eigen/Core>
#include <Eigen/SparseLU>

#include <cstdint>

namespace zeb::fem {

// Direct solution of the plate system by a sparse LU factorisation with the
// COLAMD column ordering. A factorisation or solution that fails is an
// exception: reactions are never computed from a broken factorisation.
class PlateSolver
{
public:
    using Matrix = vomra2mr::la::SparseMatrix::Storage;

    // The factorisation takes the diagonal as pivot whenever it is not zero.
    // Once the rigid-body check has passed, the plate system is symmetric
    // positive definite, where diagonal pivots are stable; row interchanges
    // would only break the symmetry of the elimination and double its fill.
    // A system that is not positive definite after all shows in the residual.
    static constexpr double pivotThreshold = 0.0;

    // Analyses the pattern and factorises the matrix, which must outlive the
    // solver. Throws std::runtime_error "Plate system factorisation failed: "
    // with the solver's reason when the factorisation breaks down.
    explicit PlateSolver(const Matrix& matrix);

    // The solution x of A x = rhs. Writes "# |res| = " and the Euclidean norm
    // of A x - rhs to the standard output. Throws std::runtime_error when x is
    // not finite or the residual exceeds maxRelativeResidual |rhs|: a matrix
    // that is singular in all but rounding factorises without complaint, and
    // only the residual shows that its solution balances nothing.
    Eigen::VectorXd solve(const Eigen::VectorXd& rhs) const;

    // Sound plate systems, from the softest to the stiffest supports the
    // program accepts, stay below 1e-7; a kinematic slab that slipped through
    // the rigid-body check (a column without stiffness) lands far above 1e-4.
    static constexpr double maxRelativeResidual = 1e-6;

private:
    const Matrix& matrix_;
    Eigen::SparseLU<Matrix, Eigen::COLAMDOrdering<std::int32_t>> lu_;
};

} // namespace zeb::fem

#endif
