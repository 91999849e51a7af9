/*
 * Solves with CHOLMOD in dense blocks that stay with the factor between solutions. The caller
 * factorises, fills the block from rightHandSides and then calls solveKept, which reads that same
 * block.
 */
#include "analysis/CholeskyFactor.h"

#include <new>

namespace zeb::fem {

CholeskyFactor::~CholeskyFactor()
{
    // Blocks never used are still null, which CHOLMOD's free accepts. The base class ends
    // CHOLMOD's common object only after this body, so cholmod() still works here.
    for (cholmod_dense** block : {&rightHandSides_, &solution_, &workspace_, &supernodeWorkspace_}) {
        cholmod_free_dense(block, &cholmod());
    }
}

Eigen::Map<Eigen::MatrixXd> CholeskyFactor::rightHandSides(Eigen::Index columns)
{
    eigen_assert(m_analysisIsOk);
    const std::size_t rows = m_cholmodFactor->n;
    // The leading dimension equals the row count, so the columns lie without gaps and a map
    // without a stride fits.
    if (cholmod_ensure_dense(&rightHandSides_, rows, static_cast<std::size_t>(columns), rows, CHOLMOD_REAL,
            &cholmod()) == nullptr) {
        throw std::bad_alloc();
    }
    return {static_cast<double*>(rightHandSides_->x), static_cast<Eigen::Index>(rows), columns};
}

CholeskyFactor::Solution CholeskyFactor::solveKept()
{
    eigen_assert(m_factorizationIsOk && rightHandSides_ != nullptr);
    // The blocks of the solution before are reused where their sizes fit,
    // and replaced where they do not.
    if (!cholmod_solve2(CHOLMOD_A, m_cholmodFactor, rightHandSides_, nullptr, &solution_, nullptr, &workspace_,
            &supernodeWorkspace_, &cholmod())) {
        m_info = Eigen::NumericalIssue;
        return {nullptr, 0, 0};
    }
    return {static_cast<const double*>(solution_->x), static_cast<Eigen::Index>(solution_->nrow),
        static_cast<Eigen::Index>(solution_->ncol)};
}

} // namespace zeb::fem
