#ifndef QUARIX_ANALYSIS_PLATESOLUTION_H
#define QUARIX_ANALYSIS_PLATESOLUTION_H

#include "analysis/LoadSituations.h"
#include "analysis/PlateSolver.h"
#include "analysis/PlateSystem.h"

#include <Eigen/Core>

#include <cstddef>
#include <ostream>

namespace zeb::fem {

// Solves the assembled system (PlateSolver) for every load case and stores
// the first situation: factorisePlateSystem, then solveFactorised. The matrix
// must be compressed, else std::runtime_error "Access to un-compressed
// matrix, call 'compress()' first".
void solvePlateSystem(PlateSystem& system, const LoadSituations& situations, std::ostream& log);

// The factorisation of the system's matrix, whole or condensed, by the
// preferred factorisation (the LU to compare the two).
PlateSolver factorisePlateSystem(const PlateSystem& system,
    PlateSolver::Factorisation preferred = PlateSolver::Factorisation::Cholesky);

// Solves the system with its factorisation for the input's own loads and for
// every further load case whose right-hand side is not zero, all in one
// solution of as many columns; a case left out keeps a zero solution.
// Recovers the centres of a condensed system, writes "# |res| = " and the
// residual of the whole plate system for each solved case to the standard
// output (PlateSolver::checkResidual, which throws for a singular system),
// stores the cases' solutions over all plate dofs and then the first
// situation (storeSituation).
void solveFactorised(PlateSystem& system, const PlateSolver& solver, const LoadSituations& situations,
    std::ostream& log);

// The right-hand sides that solveFactorised solves, as columns: the input's
// own loads and every further load case whose loads are not all zero.
Eigen::MatrixXd solvedLoads(const PlateSystem& system);

// Stores one situation over all plate dofs: the solution u, the factored sum
// of the cases' solutions; the applied loads f, the factored sum of their
// right-hand sides; and the spring reactions r = -(bedding u).
void storeSituation(PlateSystem& system, const LoadSituations& situations, std::size_t situation, std::ostream& log);

} // namespace zeb::fem

#endif
