#include "analysis/Analyse.h"

#include "analysis/AnalysisLog.h"
#include "analysis/BoundaryReactions.h"
#include "analysis/BoundarySupports.h"
#include "analysis/DebugOutputs.h"
#include "analysis/InaccurateSolutionException.h"
#include "analysis/InputChecks.h"
#include "analysis/LoadSituations.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/PlateSystem.h"
#include "analysis/SlenderMeshException.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zeb::fem {
namespace {

using Lists = ReactionLists::Lists;

// The lists of an owner in the order of the entry point's arguments.
constexpr Lists ReactionLists::*listMembers[] = {&ReactionLists::positions, &ReactionLists::forces,
    &ReactionLists::moments, &ReactionLists::peakForces, &ReactionLists::peakMoments, &ReactionLists::forceIntegrals,
    &ReactionLists::momentIntegrals};

// Swaps the owner's lists with the caller's, in constant time.
void exchange(ReactionLists& owner, const std::array<Lists*, 7>& caller) noexcept
{
    for (std::size_t i = 0; i < caller.size(); ++i) {
        (owner.*listMembers[i]).swap(*caller[i]);
    }
}

// With debug set, writes each supported boundary's table once its results
// are complete.
std::function<void(unsigned int)> reactionTables(const AnalysisInput& input, const SideFiles& files,
    const ReactionLists& results, std::ostream& log)
{
    if (!input.debug) {
        return {};
    }
    return [&files, &results, &log](unsigned int b) { writeReactionTable(files, b, results, log); };
}

// The shortest interval of all boundaries: the mesh follows every one.
double shortestInterval(const AnalysisInput& input)
{
    double shortest = std::numeric_limits<double>::infinity();
    for (const std::vector<double>& lengths : input.intervalLengths) {
        for (const double length : lengths) {
            shortest = std::min(shortest, length);
        }
    }
    return shortest;
}

// A regular system whose solution is inaccurate beside an interval far
// shorter than the mesh size fails for the slender elements there, and says
// so. Every other failure keeps its own message: a singular system for the
// supports, a factorisation that broke down, a solution that is not finite.
void solve(PlateSystem& system, const LoadSituations& situations, const AnalysisInput& input, std::ostream& log)
{
    try {
        solvePlateSystem(system, situations, log);
    } catch (const InaccurateSolutionException&) {
        const double shortest = shortestInterval(input);
        if (shortest < SlenderMeshException::shortestAllowed(input.meshSize)) {
            throw SlenderMeshException(shortest, input.meshSize);
        }
        throw;
    }
}

// The analysis of a checked input: the first results.size() situations into
// results, each with its lists at least as long as springs.
void analyseChecked(const AnalysisInput& input, std::vector<ReactionLists>& results, std::ostream& log)
{
    const LoadSituations situations(input);
    const PlateModel model(input, log);
    PlateSystem system(
        model.hybridGrid(), log, input.condense ? PlateSystem::Form::Condensed : PlateSystem::Form::Whole);
    const BoundarySupports supports(model.grid(), system.space, input);
    assemblePlateSystem(system, model, supports, input, log);
    solve(system, situations, input, log);
    ReactionSums sums;
    const SideFiles sideFiles(input.debugFile, input.replaceableDebugFiles);
    evaluateReactions(
        system, supports, situations, results, sums, log, reactionTables(input, sideFiles, results.front(), log));
    for (const ReactionLists& lists : results) {
        checkResults(lists);
    }
    logSums(system, model, input.columnStiffness, sums, log);
    if (input.debug) {
        writeDebugOutputs(system, model, supports, results.front(), sideFiles, log);
    }
    logLine(log) << "# Analysis done" << std::endl;
}

} // namespace

void analyse(unsigned int numBoundaries, double length1, double length2, double width1, double width2,
    double extLeft, double extRight, double extTop, double extBottom, double thickIn, double thickOut,
    const std::vector<bool>& cornerColumns, const std::vector<std::vector<double>>& boundaryColumns,
    double meshSize, const std::vector<std::vector<double>>& intervalLengths,
    const std::vector<std::vector<std::tuple<double, double>>>& springs, double youngsModulus, double nu,
    double density, double columnStiffness, double surfaceLoad, const std::vector<double>& lineLoads,
    const std::vector<double>& lineMoments, std::vector<std::vector<double>>& positions,
    std::vector<std::vector<double>>& forces, std::vector<std::vector<double>>& moments,
    std::vector<std::vector<double>>& peakForces, std::vector<std::vector<double>>& peakMoments,
    std::vector<std::vector<double>>& forceIntegrals, std::vector<std::vector<double>>& momentIntegrals,
    bool debug, std::string debugFile, std::ostream& log)
{
    const AnalysisInput input{numBoundaries, length1, length2, width1, width2, extLeft, extRight, extTop,
        extBottom, thickIn, thickOut, cornerColumns, boundaryColumns, meshSize, intervalLengths, springs,
        youngsModulus, nu, density, columnStiffness, surfaceLoad, lineLoads, lineMoments, debug, std::move(debugFile),
        {}};
    // The caller's lists are lent to the analysis and given back with what it
    // has written, also when it throws.
    const std::array<Lists*, 7> caller{
        &positions, &forces, &moments, &peakForces, &peakMoments, &forceIntegrals, &momentIntegrals};
    ReactionLists results(springs.size());
    exchange(results, caller);
    try {
        analyse(input, results, log);
    } catch (...) {
        exchange(results, caller);
        throw;
    }
    exchange(results, caller);
}

void analyse(const AnalysisInput& input, ReactionLists& results, std::ostream& log)
{
    checkInput(input, results);
    // The caller's lists are lent to the analysis of the first situation and
    // given back with what it has written, also when it throws.
    std::vector<ReactionLists> first(1);
    std::swap(first.front(), results);
    try {
        analyseChecked(input, first, log);
    } catch (...) {
        std::swap(first.front(), results);
        throw;
    }
    std::swap(first.front(), results);
}

void analyse(const AnalysisInput& input, std::vector<ReactionLists>& results, std::ostream& log)
{
    checkInput(input);
    std::vector<ReactionLists> situations(LoadSituations(input).size(), ReactionLists(input.springs.size()));
    analyseChecked(input, situations, log);
    results.swap(situations);
}

} // namespace zeb::fem
