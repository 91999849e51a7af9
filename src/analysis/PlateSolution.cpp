#include "analysis/PlateSolution.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PlateSolver.h"

namespace zeb::fem {

void solvePlateSystem(PlateSystem& system, std::ostream& log)
{
    logLine(log) << "# Solving system ... " << std::endl;
    const PlateSolver solver(system.matrix.matrix());
    storeSolution(system, solver.solve(system.rhs), log);
}

void storeSolution(PlateSystem& system, const Eigen::VectorXd& x, std::ostream& log)
{
    system.u = system.activeMap.expand(x);
    system.f = system.activeMap.expand(system.rhs);
    system.r = system.activeMap.expand(-system.bedding.cwiseProduct(x));
    logLine(log) << "# Process results" << std::endl;
}

} // namespace zeb::fem
