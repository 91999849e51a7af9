#include "analysis/PlateSolution.h"

#include "analysis/AnalysisLog.h"

#include <utility>
#include <vector>

namespace zeb::fem {
namespace {

// The load cases to solve: the input's own loads, and every further case
// whose right-hand side is not zero.
std::vector<std::size_t> casesToSolve(const PlateSystem& system)
{
    std::vector<std::size_t> cases{0};
    for (std::size_t c = 1; c <= system.furtherRhs.size(); ++c) {
        if (!system.loads(c).isZero(0.0)) {
            cases.push_back(c);
        }
    }
    return cases;
}

// The right-hand sides of the cases as columns.
Eigen::MatrixXd loadColumns(const PlateSystem& system, const std::vector<std::size_t>& cases)
{
    Eigen::MatrixXd columns(system.rhs.size(), static_cast<Eigen::Index>(cases.size()));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        columns.col(static_cast<Eigen::Index>(k)) = system.loads(cases[k]);
    }
    return columns;
}

// The solutions of the cases over the active dofs, one per case.
std::vector<Eigen::VectorXd> solved(
    const PlateSystem& system, const PlateSolver& solver, const std::vector<std::size_t>& cases)
{
    std::vector<Eigen::VectorXd> solutions;
    if (!system.condensed) {
        const Eigen::MatrixXd x = solver.solve(loadColumns(system, cases));
        for (Eigen::Index k = 0; k < x.cols(); ++k) {
            solutions.emplace_back(x.col(k));
        }
        return solutions;
    }
    const CondensedSystem& condensed = *system.condensed;
    Eigen::MatrixXd condensedLoads(condensed.matrix.size(), static_cast<Eigen::Index>(cases.size()));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        condensedLoads.col(static_cast<Eigen::Index>(k)) =
            condensed.condensedLoads(system.activeMap, system.loads(cases[k]));
    }
    const Eigen::MatrixXd kept = solver.solution(condensedLoads);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto column = static_cast<Eigen::Index>(k);
        const Eigen::VectorXd& loads = system.loads(cases[k]);
        solutions.push_back(condensed.recovered(system.activeMap, kept.col(column), loads));
        PlateSolver::checkResidual(
            condensed.residual(system.activeMap, solutions.back(), loads, condensedLoads.col(column)), loads.norm());
    }
    return solutions;
}

} // namespace

void solvePlateSystem(PlateSystem& system, const LoadSituations& situations, std::ostream& log)
{
    logLine(log) << "# Solving system ... " << std::endl;
    solveFactorised(system, factorisePlateSystem(system), situations, log);
}

PlateSolver factorisePlateSystem(const PlateSystem& system, PlateSolver::Factorisation preferred)
{
    if (system.condensed) {
        return PlateSolver(system.condensed->matrix.matrix(), preferred, PlateSolver::Storage::OrderedLower);
    }
    return PlateSolver(system.matrix.matrix(), preferred);
}

void solveFactorised(PlateSystem& system, const PlateSolver& solver, const LoadSituations& situations,
    std::ostream& log)
{
    const std::vector<std::size_t> cases = casesToSolve(system);
    std::vector<Eigen::VectorXd> x = solved(system, solver, cases);
    system.solutions.assign(1 + system.furtherRhs.size(), Eigen::VectorXd());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        system.solutions[cases[k]] = std::move(x[k]);
    }
    // A case left out does not move the slab.
    for (Eigen::VectorXd& solution : system.solutions) {
        if (solution.size() == 0) {
            solution.setZero(system.rhs.size());
        }
    }
    storeSituation(system, situations, 0, log);
}

void storeSituation(PlateSystem& system, const LoadSituations& situations, std::size_t situation, std::ostream& log)
{
    const Eigen::VectorXd x =
        situations.combined(situation, [&](std::size_t c) -> const Eigen::VectorXd& { return system.solutions[c]; });
    const Eigen::VectorXd rhs = situations.combined(situation, [&](std::size_t c) -> const Eigen::VectorXd& {
        return system.loads(c);
    });
    system.u = system.activeMap.expand(x);
    system.f = system.activeMap.expand(rhs);
    system.r = system.activeMap.expand(-system.bedding.cwiseProduct(x));
    logLine(log) << "# Process results" << std::endl;
}

} // namespace zeb::fem
