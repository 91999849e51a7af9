#ifndef QUARIX_ANALYSIS_PLATESOLUTION_H
#define QUARIX_ANALYSIS_PLATESOLUTION_H

#include "analysis/PlateSolver.h"
#include "analysis/PlateSystem.h"

#include <Eigen/Core>

#include <ostream>

namespace zeb::fem {

// Solves the assembled system (PlateSolver) and stores the solution:
// factorisePlateSystem, then solveFactorised. The matrix must be compressed,
// else std::runtime_error "Access to un-compressed matrix, call 'compress()'
// first".
void solvePlateSystem(PlateSystem& system, std::ostream& log);

// The factorisation of the system's matrix, whole or condensed, by the
// preferred factorisation (the LU to compare the two).
PlateSolver factorisePlateSystem(const PlateSystem& system,
    PlateSolver::Factorisation preferred = PlateSolver::Factorisation::Cholesky);

// Solves the system with its factorisation, recovers the centres of a
// condensed system, writes "# |res| = " and the residual of the whole plate
// system to the standard output (PlateSolver::checkResidual, which throws for
// a singular system) and stores the solution.
void solveFactorised(PlateSystem& system, const PlateSolver& solver, std::ostream& log);

// Expands the solution x over the active dofs to all plate dofs: the
// solution u, the applied loads f (the right-hand side) and the spring
// reactions r = -(bedding x).
void storeSolution(PlateSystem& system, const Eigen::VectorXd& x, std::ostream& log);

} // namespace zeb::fem

#endif
