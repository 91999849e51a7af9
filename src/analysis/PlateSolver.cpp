#include "analysis/PlateSolver.h"

#include "analysis/CholmodMemory.h"
#include "analysis/InaccurateSolutionException.h"

#include <omp.h>

#include <iostream>
#include <utility>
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

PlateSolver::PlateSolver(const Matrix& matrix, Factorisation preferred, Storage storage)
    : matrix_(matrix)
    , storage_(storage)
{
    if (preferred == Factorisation::Cholesky) {
        cholesky_ = factoriseCholesky_();
    }
    if (!cholesky_) {
        lu_ = factoriseLu_();
    }
}

PlateSolver::~PlateSolver()
{
    if (cholesky_) {
        SpareFactor::keep(std::move(cholesky_), matrix_, static_cast<int>(storage_));
    }
}

PlateSolver::Factorisation PlateSolver::factorisation() const
{
    return lu_ ? Factorisation::LU : Factorisation::Cholesky;
}

std::unique_ptr<PlateSolver::Cholesky> PlateSolver::factoriseCholesky_() const
{
    runCholmodSerially();
    CholmodMemory::use();
    std::unique_ptr<Cholesky> cholesky = SpareFactor::take(matrix_, static_cast<int>(storage_));
    if (cholesky) {
        cholesky->factorize(matrix_);
    } else {
        const CholmodMemory::FreshFactor fresh;
        cholesky = analysedPattern_();
        cholesky->factorize(matrix_);
    }
    requireCholmodSuccess(cholesky->cholmod());
    if (cholesky->info() != Eigen::Success) {
        return nullptr;
    }
    return cholesky;
}

std::unique_ptr<PlateSolver::Cholesky> PlateSolver::analysedPattern_() const
{
    auto cholesky = std::make_unique<Cholesky>();
    cholmod_common& common = cholesky->cholmod();
    // The outcome is read from the status; a matrix that is not positive
    // definite must not print a warning on the standard output.
    common.print = 0;
    if (storage_ == Storage::OrderedLower) {
        // Neither another ordering nor CHOLMOD's own postorder, which would
        // have it factorise a permuted copy of the matrix.
        common.nmethods = 1;
        common.method[0].ordering = CHOLMOD_NATURAL;
        common.postorder = 0;
    }
    cholesky->analyzePattern(matrix_);
    requireCholmodSuccess(common);
    return cholesky;
}

std::unique_ptr<PlateSolver::LU> PlateSolver::factoriseLu_() const
{
    if (storage_ == Storage::Full) {
        return factoriseLu_(matrix_);
    }
    // The LU reads both triangles; it keeps its own copy of them.
    return factoriseLu_(Matrix(matrix_.selfadjointView<Eigen::Lower>()));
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

Eigen::Map<Eigen::MatrixXd> PlateSolver::rightHandSides(Eigen::Index columns) const
{
    if (cholesky_) {
        return cholesky_->rightHandSides(columns);
    }
    luRightHandSides_.resize(matrix_.rows(), columns);
    return {luRightHandSides_.data(), luRightHandSides_.rows(), columns};
}

PlateSolver::Solution PlateSolver::solution() const
{
    const Solution x = lu_ ? solveLu_() : cholesky_->solveKept();
    const Eigen::ComputationInfo info = lu_ ? lu_->info() : cholesky_->info();
    if (info != Eigen::Success || !x.allFinite()) {
        throw std::runtime_error("Plate system solution failed: the solution is not finite");
    }
    return x;
}

PlateSolver::Solution PlateSolver::solution(const Eigen::MatrixXd& rhs) const
{
    rightHandSides(rhs.cols()) = rhs;
    return solution();
}

PlateSolver::Solution PlateSolver::solveLu_() const
{
    luSolution_ = lu_->solve(luRightHandSides_);
    return {luSolution_.data(), luSolution_.rows(), luSolution_.cols()};
}

Eigen::MatrixXd PlateSolver::solve(const Eigen::MatrixXd& rhs) const
{
    const Eigen::MatrixXd x = solution(rhs);
    const Eigen::MatrixXd product = storage_ == Storage::Full
        ? Eigen::MatrixXd(matrix_ * x)
        : Eigen::MatrixXd(matrix_.selfadjointView<Eigen::Lower>() * x);
    for (Eigen::Index c = 0; c < rhs.cols(); ++c) {
        checkResidual((product.col(c) - rhs.col(c)).norm(), rhs.col(c).norm());
    }
    return x;
}

void PlateSolver::checkResidual(double residual, double rhsNorm)
{
    std::cout << "# |res| = " << residual << "\n";
    if (residual <= maxRelativeResidual * rhsNorm) {
        return;
    }
    std::ostringstream message;
    message << "Plate system solution failed: relative residual " << residual / rhsNorm;
    if (residual < singularRelativeResidual * rhsNorm) {
        message << ", the system is too badly conditioned to be solved accurately";
        throw InaccurateSolutionException(message.str());
    }
    message << ", the system is singular (the supports do not hold the slab)";
    throw std::runtime_error(message.str());
}

} // namespace zeb::fem
