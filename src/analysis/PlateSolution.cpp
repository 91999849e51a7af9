#include "analysis/PlateSolution.h"

#include "analysis/AnalysisLog.h"

namespace zeb::fem {

void solvePlateSystem(PlateSystem& system, std::ostream& log)
{
    logLine(log) << "# Solving system ... " << std::endl;
    solveFactorised(system, factorisePlateSystem(system), log);
}

PlateSolver factorisePlateSystem(const PlateSystem& system, PlateSolver::Factorisation preferred)
{
    if (system.condensed) {
        return PlateSolver(system.condensed->matrix.matrix(), preferred, PlateSolver::Storage::OrderedLower);
    }
    return PlateSolver(system.matrix.matrix(), preferred);
}

void solveFactorised(PlateSystem& system, const PlateSolver& solver, std::ostream& log)
{
    if (!system.condensed) {
        storeSolution(system, solver.solve(system.rhs), log);
        return;
    }
    const CondensedSystem& condensed = *system.condensed;
    const Eigen::VectorXd loads = condensed.condensedLoads(system.activeMap, system.rhs);
    const Eigen::VectorXd x = condensed.recovered(system.activeMap, solver.solution(loads), system.rhs);
    PlateSolver::checkResidual(condensed.residual(system.activeMap, x, system.rhs, loads), system.rhs.norm());
    storeSolution(system, x, log);
}

void storeSolution(PlateSystem& system, const Eigen::VectorXd& x, std::ostream& log)
{
    system.u = system.activeMap.expand(x);
    system.f = system.activeMap.expand(system.rhs);
    system.r = system.activeMap.expand(-system.bedding.cwiseProduct(x));
    logLine(log) << "# Process results" << std::endl;
}

} // namespace zeb::fem
