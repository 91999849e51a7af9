#include "analysis/PlateSolver.h"

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zeb::fem {

PlateSolver::PlateSolver(const Matrix& matrix)
    : matrix_(matrix)
{
    lu_.setPivotThreshold(pivotThreshold);
    lu_.analyzePattern(matrix_);
    lu_.factorize(matrix_);
    if (lu_.info() != Eigen::Success) {
        throw std::runtime_error("Plate system factorisation failed: " + lu_.lastErrorMessage());
    }
}

Eigen::VectorXd PlateSolver::solve(const Eigen::VectorXd& rhs) const
{
    const Eigen::VectorXd x = lu_.solve(rhs);
    if (lu_.info() != Eigen::Success || !x.allFinite()) {
        throw std::runtime_error("Plate system solution failed: the solution is not finite");
    }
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
