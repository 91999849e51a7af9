#ifndef QUARIX_ANALYSIS_PLATESOLVER_H
#define QUARIX_ANALYSIS_PLATESOLVER_H

#include "analysis/SpareFactor.h"
#include "femlib/SparseMatrix.h"

#include <Eigen/CholmodSupport>
#include <Eigen/Core>
#include <Eigen/SparseLU>

#include <cstdint>
#include <memory>

namespace zeb::fem {

// Direct solution of the plate system. Once the rigid-body check has passed,
// the plate system is symmetric positive definite, so a supernodal Cholesky
// factorisation of its lower triangle (CHOLMOD, with the fill-reducing
// ordering CHOLMOD chooses) solves it in a fraction of the time and memory of
// an LU factorisation. A matrix that turns out not to be positive definite
// falls back to a sparse LU factorisation with the COLAMD column ordering,
// whose residual then tells whether the system can be solved at all. A
// factorisation or solution that fails is an exception: reactions are never
// computed from a broken factorisation. The Cholesky factor outlives the
// solver as the spare (SpareFactor) for the next system of the same pattern.
class PlateSolver
{
public:
    using Matrix = vomra2mr::la::SparseMatrix::Storage;
    // Read-only view of a solution: a column per right-hand side.
    using Solution = CholeskyFactor::Solution;

    enum class Factorisation
    {
        Cholesky,
        LU
    };

    // Full: both triangles, rows in any order; the Cholesky factorisation
    // finds its own fill-reducing order. OrderedLower: the lower triangle
    // alone, rows already in a fill-reducing order whose elimination tree they
    // postorder (CondensedSystem): the factorisation takes them as they come,
    // without an ordering or a permuted copy of the matrix.
    enum class Storage
    {
        Full,
        OrderedLower
    };

    // The LU takes the diagonal as pivot whenever it is not zero. On a
    // symmetric positive definite system diagonal pivots are stable; row
    // interchanges would only break the symmetry of the elimination and double
    // its fill. A system that is not positive definite shows in the residual.
    static constexpr double pivotThreshold = 0.0;

    // Analyses the pattern and factorises the matrix, which must be compressed
    // and must outlive the solver: by Cholesky, and by LU when the matrix is
    // not positive definite or when `preferred` asks for the LU (to compare
    // the two). Throws std::runtime_error "Plate system factorisation failed: "
    // with the reason when the factorisation breaks down (a zero pivot in the
    // LU, memory exhausted).
    explicit PlateSolver(const Matrix& matrix, Factorisation preferred = Factorisation::Cholesky,
        Storage storage = Storage::Full);
    // Keeps the Cholesky factor as the spare.
    ~PlateSolver();
    PlateSolver(const PlateSolver&) = delete;
    PlateSolver& operator=(const PlateSolver&) = delete;

    // The factorisation that solves the system.
    Factorisation factorisation() const;

    // The solution x of A x = rhs, a column of x for every column of rhs.
    // Writes "# |res| = " and the Euclidean norm of A x - rhs for every column
    // to the standard output. Throws std::runtime_error when x is not finite
    // or a column's residual exceeds maxRelativeResidual times its |rhs|
    // (checkResidual): a matrix that is singular in all but rounding
    // factorises without complaint, and only the residual shows that its
    // solution balances nothing.
    Eigen::MatrixXd solve(const Eigen::MatrixXd& rhs) const;

    // The block of `columns` right-hand sides, a row per row of the matrix,
    // that solution() solves, for the caller to write: the Cholesky factor
    // keeps it for the next calculation (CholeskyFactor), the LU solver for
    // its own next solution. Its values are undefined until written.
    Eigen::Map<Eigen::MatrixXd> rightHandSides(Eigen::Index columns) const;

    // The solution x of A x = rhs for the right-hand sides written into
    // rightHandSides, column by column, for a caller that judges the residual
    // of a larger system itself (checkResidual). Throws std::runtime_error
    // when x is not finite. The view is valid until the next solution or the
    // solver's end: the Cholesky factor keeps the solution in a block of its
    // own, the LU solver its own too.
    Solution solution() const;
    // The same for rhs, which it writes into rightHandSides first.
    Solution solution(const Eigen::MatrixXd& rhs) const;

    // Writes "# |res| = " and the residual norm to the standard output and
    // throws, as solve does, when it exceeds maxRelativeResidual times the
    // norm of the right-hand side: InaccurateSolutionException below
    // singularRelativeResidual times that norm, std::runtime_error "... the
    // system is singular (the supports do not hold the slab)" above.
    static void checkResidual(double residual, double rhsNorm);

    // Sound plate systems, from the softest to the stiffest supports the
    // program accepts, stay below 1e-7; a kinematic slab that slipped through
    // the rigid-body check (a column without stiffness) lands far above 1e-4.
    static constexpr double maxRelativeResidual = 1e-6;

    // A factorisation that is stable backwards leaves a residual of rounding
    // times the condition number times the loads: for a regular matrix,
    // however slender its elements, that stays orders of magnitude below the
    // loads (5e-6 of them for elements 5e7 times as long as wide). A singular
    // matrix cannot balance the part of the loads that moves the slab along
    // its free motion, and leaves a residual of the order of the loads (0.7
    // to 22 of them for slabs on a column without stiffness or on a single
    // support 10 nm long). A hundredth separates the two by decades either
    // way.
    static constexpr double singularRelativeResidual = 1e-2;

private:
    using Cholesky = SpareFactor::Cholesky;
    using LU = Eigen::SparseLU<Matrix, Eigen::COLAMDOrdering<std::int32_t>>;

    // The Cholesky factor, or nullptr when the matrix is not positive definite.
    std::unique_ptr<Cholesky> factoriseCholesky_() const;
    // A factor with the matrix's pattern analysed, not yet factorised.
    std::unique_ptr<Cholesky> analysedPattern_() const;
    std::unique_ptr<LU> factoriseLu_() const;
    Solution solveLu_() const;
    static std::unique_ptr<LU> factoriseLu_(const Matrix& matrix);

    const Matrix& matrix_;
    Storage storage_;
    std::unique_ptr<Cholesky> cholesky_;
    std::unique_ptr<LU> lu_;
    // The LU's right-hand sides and solution.
    mutable Eigen::MatrixXd luRightHandSides_;
    mutable Eigen::MatrixXd luSolution_;
};

} // namespace zeb::fem

#endif
