#include "analysis/Analyse.h"

#include "analysis/AnalysisLog.h"
#include "analysis/BoundaryReactions.h"
#include "analysis/BoundarySupports.h"
#include "analysis/DebugOutputs.h"
#include "analysis/InaccurateSolutionException.h"
#include "analysis/InputChecks.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/PlateSystem.h"
#include "analysis/SlenderMeshException.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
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
void solve(PlateSystem& system, const AnalysisInput& input, std::ostream& log)
{
    try {
        solvePlateSystem(system, log);
    } catch (const InaccurateSolutionException&) {
        const double shortest = shortestInterval(input);
        if (shortest < SlenderMeshException::shortestAllowed(input.meshSize)) {
            throw SlenderMeshException(shortest, input.meshSize);
        }
        throw;
    }
}

// Per interval the largest moment of the points of the boundary lines whose
// middles lie in it.
void fillMomentMaxima(const AnalysisInput& input, ReactionLists& results)
{
    results.momentMaxima.resize(results.moments.size());
    for (std::size_t b = 0; b < results.moments.size(); ++b) {
        const std::vector<double>& x = results.positions[b];
        const std::vector<double>& m = results.moments[b];
        const std::vector<double>& lengths = input.intervalLengths[b];
        std::vector<double>& maxima = results.momentMaxima[b];
        maxima.assign(input.springs[b].empty() ? 0 : lengths.size(), -std::numeric_limits<double>::infinity());
        for (std::size_t e = 0; 3 * e + 2 < x.size() && !maxima.empty(); ++e) {
            std::size_t i = 0;
            double end = x[0] + lengths[0];
            while (i + 1 < lengths.size() && end <= x[3 * e + 1])
                end += lengths[++i];
            maxima[i] = std::max({maxima[i], m[3 * e], m[3 * e + 1], m[3 * e + 2]});
        }
        for (double& maximum : maxima) {
            if (std::isinf(maximum))
                maximum = 0.0;
        }
    }
}

// The loads of case c of the input.
AnalysisInput::LoadCase loadCase(const AnalysisInput& input, std::size_t c)
{
    if (c == 0)
        return {input.density, input.surfaceLoad, input.lineLoads, input.lineMoments};
    return input.furtherLoadCases.at(c - 1);
}

// The input with the load cases weighed by factors as its only loads.
AnalysisInput weighed(const AnalysisInput& input, const std::vector<double>& factors)
{
    if (factors.size() != input.furtherLoadCases.size() + 1)
        throw std::runtime_error("Situation of " + std::to_string(factors.size()) + " factors for "
                                 + std::to_string(input.furtherLoadCases.size() + 1) + " load cases");
    AnalysisInput single = input;
    single.furtherLoadCases.clear();
    single.situations.clear();
    single.density = 0.0;
    single.surfaceLoad = 0.0;
    single.lineLoads.assign(input.lineLoads.size(), 0.0);
    single.lineMoments.assign(input.lineMoments.size(), 0.0);
    for (std::size_t c = 0; c < factors.size(); ++c) {
        const AnalysisInput::LoadCase loads = loadCase(input, c);
        if (loads.lineLoads.size() != single.lineLoads.size() || loads.lineMoments.size() != single.lineMoments.size())
            throw std::runtime_error("Load case " + std::to_string(c) + " has line lists of the wrong size");
        single.density += factors[c] * loads.density;
        single.surfaceLoad += factors[c] * loads.surfaceLoad;
        for (std::size_t b = 0; b < single.lineLoads.size(); ++b) {
            single.lineLoads[b] += factors[c] * loads.lineLoads[b];
            single.lineMoments[b] += factors[c] * loads.lineMoments[b];
        }
    }
    return single;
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
    ReactionLists results;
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
    const PlateModel model(input, log);
    PlateSystem system(
        model.hybridGrid(), log, input.condense ? PlateSystem::Form::Condensed : PlateSystem::Form::Whole);
    const BoundarySupports supports(model.grid(), system.space, input);
    assemblePlateSystem(system, model, supports, input, log);
    solve(system, input, log);
    ReactionSums sums;
    const SideFiles sideFiles(input.debugFile, input.replaceableDebugFiles);
    evaluateReactions(system, supports, results, sums, log, reactionTables(input, sideFiles, results, log));
    checkResults(results);
    fillMomentMaxima(input, results);
    logSums(system, model, input.columnStiffness, sums, log);
    if (input.debug) {
        writeDebugOutputs(system, model, supports, results, sideFiles, log);
    }
    logLine(log) << "# Analysis done" << std::endl;
}

void analyse(const AnalysisInput& input, std::vector<ReactionLists>& results, std::ostream& log)
{
    std::vector<std::vector<double>> situations = input.situations;
    if (situations.empty())
        situations.assign(1, std::vector<double>(input.furtherLoadCases.size() + 1, 1.0));
    std::vector<AnalysisInput> inputs;
    for (const std::vector<double>& factors : situations)
        inputs.push_back(weighed(input, factors));
    results.assign(situations.size(), ReactionLists(input.springs.size()));
    for (std::size_t s = 0; s < inputs.size(); ++s) {
        inputs[s].debug = input.debug && s == 0;
        analyse(inputs[s], results[s], log);
    }
}

} // namespace zeb::fem
