#include "analysis/PlateSolver.h"

#include <omp.h>

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zeb::fem {
namespace {

// Refuses a CHOLMOD run that failed for want of resources; a matrix that is
// merely not positive definite is a warning, not a failure.
void requireCholmodSuccess(const cholmod_common& common)
{
    if (common.status >= CHOLMOD_OK) {
        return;
    }
    std::string reason = "CHOLMOD status " + std::to_string(common.status);
    if (common.status == CHOLMOD_OUT_OF_MEMORY) {
        reason = "out of memory";
    } else if (common.status == CHOLMOD_TOO_LARGE) {
        reason = "the factor is too large";
    }
    throw std::runtime_error("Plate system factorisation failed: " + reason);
}

// CHOLMOD opens a parallel region of four threads for every large supernode,
// whatever OMP_NUM_THREADS says. Regions that small lose more to waking their
// threads than they gain, and on a busy machine many times more (15 s instead
// of 0.2 s for 22k dofs), so none of them runs in parallel on this thread.
void runCholmodSerially()
{
    omp_set_max_active_levels(0);
}

} // namespace

PlateSolver::PlateSolver(const Matrix& matrix, Factorisation preferred)
    : matrix_(matrix)
{
    if (preferred == Factorisation::Cholesky) {
        cholesky_ = factoriseCholesky_(matrix_);
    }
    if (!cholesky_) {
        lu_ = factoriseLu_(matrix_);
    }
}

PlateSolver::Factorisation PlateSolver::factorisation() const
{
    return lu_ ? Factorisation::LU : Factorisation::Cholesky;
}

std::unique_ptr<PlateSolver::Cholesky> PlateSolver::factoriseCholesky_(const Matrix& matrix)
{
    runCholmodSerially();
    auto cholesky = std::make_unique<Cholesky>();
    // The outcome is read from the status; a matrix that is not positive
    // definite must not print a warning on the standard output.
    cholesky->cholmod().print = 0;
    cholesky->analyzePattern(matrix);
    requireCholmodSuccess(cholesky->cholmod());
    cholesky->factorize(matrix);
    requireCholmodSuccess(cholesky->cholmod());
    if (cholesky->info() != Eigen::Success) {
        return nullptr;
    }
    return cholesky;
}

std::unique_ptr<PlateSolver::LU> PlateSolver::factoriseLu_(const Matrix& matrix)
{
    auto lu = std::make_unique<LU>();
    lu->setPivotThreshold(pivotThreshold);
    lu->analyzePattern(matrix);
    lu->factorize(matrix);
    if (lu->info() != Eigen::Success) {
        throw std::runtime_error("Plate system factorisation failed: " + lu->lastErrorMessage());
    }
    return lu;
}

Eigen::VectorXd PlateSolver::solveWithFactor_(const Eigen::VectorXd& rhs) const
{
    Eigen::VectorXd x;
    bool solved = false;
    if (lu_) {
        x = lu_->solve(rhs);
        solved = lu_->info() == Eigen::Success;
    } else {
        x = cholesky_->solve(rhs);
        solved = cholesky_->info() == Eigen::Success;
    }
    if (!solved || !x.allFinite()) {
        throw std::runtime_error("Plate system solution failed: the solution is not finite");
    }
    return x;
}

Eigen::VectorXd PlateSolver::solve(const Eigen::VectorXd& rhs) const
{
    const Eigen::VectorXd x = solveWithFactor_(rhs);
    const double residual = (matrix_ * x - rhs).norm();
    std::cout << "# |res| = " << residual << "\n";
    if (residual > maxRelativeResidual * rhs.norm()) {
        std::ostringstream message;
        message << "Plate system solution failed: relative residual " << residual / rhs.norm()
                << ", the system is singular (the supports do not hold the slab)";
        throw std::runtime_error(message.str());
    }
    return x;
}

} // namespace zeb::fem
