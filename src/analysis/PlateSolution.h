#ifndef QUARIX_ANALYSIS_PLATESOLUTION_H
#define QUARIX_ANALYSIS_PLATESOLUTION_H

#include "analysis/PlateSystem.h"

#include <Eigen/Core>

#include <ostream>

namespace zeb::fem {

// Solves the assembled system (PlateSolver) and stores the solution. The
// matrix must be compressed, else std::runtime_error "Access to un-compressed
// matrix, call 'compress()' first".
void solvePlateSystem(PlateSystem& system, std::ostream& log);

// Expands the solution x over the active dofs to all plate dofs: the
// solution u, the applied loads f (the right-hand side) and the spring
// reactions r = -(bedding x).
void storeSolution(PlateSystem& system, const Eigen::VectorXd& x, std::ostream& log);

} // namespace zeb::fem

#endif
