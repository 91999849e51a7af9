#include "analysis/PlateSolution.h"

#include "analysis/AnalysisLog.h"
#include "analysis/SpareSolutions.h"

#include <algorithm>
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

// Writes the solutions of the cases over all plate dofs into the system's.
void solve(PlateSystem& system, const PlateSolver& solver, const std::vector<std::size_t>& cases)
{
    if (!system.condensed) {
        const Eigen::MatrixXd x = solver.solve(solvedLoads(system));
        for (std::size_t k = 0; k < cases.size(); ++k) {
            system.activeMap.expand(x.col(static_cast<Eigen::Index>(k)), system.solutions[cases[k]]);
        }
        return;
    }
    // Nothing of the mesh's size is allocated: the right-hand sides and the
    // solution of the condensed matrix lie in the factor's blocks, each
    // case's own vector holds the matrix's product with its solution, which
    // one pass over the matrix forms for all cases, before it holds the
    // solution over all plate dofs, and u (whose situation storeSituation
    // writes later) holds each case's solution over the active dofs while it
    // is recovered.
    const CondensedSystem& condensed = *system.condensed;
    const Eigen::Index rows = condensed.matrix.size();
    Eigen::Map<Eigen::MatrixXd> condensedLoads = solver.rightHandSides(static_cast<Eigen::Index>(cases.size()));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto column = static_cast<Eigen::Index>(k);
        condensed.condenseLoads(system.activeMap, system.loads(cases[k]), condensedLoads.col(column));
    }
    const PlateSolver::Solution kept = solver.solution();
    std::vector<Eigen::Ref<Eigen::VectorXd>> products;
    for (const std::size_t c : cases) {
        products.emplace_back(system.solutions[c].head(rows));
    }
    condensed.matrix.multiply(kept, products);
    Eigen::VectorXd& active = system.u;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const auto column = static_cast<Eigen::Index>(k);
        const Eigen::VectorXd& loads = system.loads(cases[k]);
        condensed.recover(system.activeMap, kept.col(column), loads, active);
        PlateSolver::checkResidual(
            condensed.residual(system.activeMap, active, loads, condensedLoads.col(column), products[k]), loads.norm());
        system.activeMap.expand(active, system.solutions[cases[k]]);
    }
}

} // namespace

Eigen::MatrixXd solvedLoads(const PlateSystem& system)
{
    const std::vector<std::size_t> cases = casesToSolve(system);
    Eigen::MatrixXd columns(system.rhs.size(), static_cast<Eigen::Index>(cases.size()));
    for (std::size_t k = 0; k < cases.size(); ++k) {
        columns.col(static_cast<Eigen::Index>(k)) = system.loads(cases[k]);
    }
    return columns;
}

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
    system.solutions = SpareSolutions::take(1 + system.furtherRhs.size(), system.space.numDofs());
    for (std::size_t c = 0; c < system.solutions.size(); ++c) {
        // A case left out does not move the slab.
        if (std::find(cases.begin(), cases.end(), c) == cases.end()) {
            system.solutions[c].setZero();
        }
    }
    solve(system, solver, cases);
    storeSituation(system, situations, 0, log);
}

void storeSituation(PlateSystem& system, const LoadSituations& situations, std::size_t situation, std::ostream& log)
{
    // u holds the situation's loads over the active dofs before it gets its
    // solution, so that no vector is allocated.
    situations.combine(situation, [&](std::size_t c) -> const Eigen::VectorXd& { return system.loads(c); }, system.u);
    system.activeMap.expand(system.u, system.f);
    situations.combine(
        situation, [&](std::size_t c) -> const Eigen::VectorXd& { return system.solutions[c]; }, system.u);
    // -(bedding x) at every plate dof, where u holds x.
    system.activeMap.expand(system.bedding, system.r);
    system.r = -system.r.cwiseProduct(system.u);
    logLine(log) << "# Process results" << std::endl;
}

} // namespace zeb::fem
