// The debug outputs of the plate analysis next to the plain analysis, on the
// default rectangular balcony and a 12 m x 3 m loggia at the default mesh size
// and at 5 cm. Counters in ms per analysis: the plain analysis (whole, debug
// off), then the debug phases run on its solved system: the smoothing of the
// stress resultants, the VTK file, the reaction tables with the clamped list,
// and their sum; the ratio of that sum to the plain analysis, and the size of
// the VTK file in MiB. The files go to a temporary folder.

#include "SlabCases.h"
#include "analysis/Analyse.h"
#include "analysis/BoundaryReactions.h"
#include "analysis/BoundarySupports.h"
#include "analysis/DebugOutputs.h"
#include "analysis/LoadSituations.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/PlateSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeb::fem {
namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point& start)
{
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - start).count();
    start = now;
    return ms;
}

// A new folder for the files, removed at the end.
struct Folder
{
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

void BM_DebugOutputs(benchmark::State& state, const AnalysisInput& input)
{
    // The residual line of every solution would drown the table.
    std::streambuf* const out = std::cout.rdbuf(nullptr);
    const Folder folder;
    const std::string prefix = (folder.path / "debug").string();
    // Each run replaces the files of the run before, as a calculation does
    // those of the log it replaces.
    std::vector<std::string> written = {prefix + ".vtu", clampedListName(prefix)};
    for (unsigned int b = 0; b < input.springs.size(); ++b)
        written.push_back(reactionTableName(prefix, b));
    const SideFiles files(prefix, written);
    std::ostream log(nullptr);
    double plain = 0.0, recovery = 0.0, vtk = 0.0, tables = 0.0;
    const LoadSituations situations(input);
    for (auto _ : state) {
        std::vector<ReactionLists> results;
        auto start = Clock::now();
        analyse(input, results, log);
        plain += millisecondsSince(start);

        const PlateModel model(input, log);
        PlateSystem system(model.hybridGrid(), log, PlateSystem::Form::Condensed);
        const BoundarySupports supports(model.grid(), system.space, input);
        assemblePlateSystem(system, model, supports, input, log);
        solvePlateSystem(system, situations, log);
        ReactionSums sums;
        evaluateReactions(system, supports, situations, results, sums, log);
        start = Clock::now();
        system.recoverStressResultants(model.material());
        recovery += millisecondsSince(start);
        writeVtkFile(system, model, files, log);
        vtk += millisecondsSince(start);
        for (unsigned int b = 0; b < supports.size(); ++b)
            if (supports.boundary(b) != nullptr)
                writeReactionTable(files, b, results.front(), log);
        writeClampedList(files, supports, results.front(), log);
        tables += millisecondsSince(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["1_plain_analysis_ms"] = plain / n;
    state.counters["2_recovery_ms"] = recovery / n;
    state.counters["3_vtu_ms"] = vtk / n;
    state.counters["4_tables_ms"] = tables / n;
    state.counters["5_debug_sum_ms"] = (recovery + vtk + tables) / n;
    state.counters["ratio_debug_to_plain"] = (recovery + vtk + tables) / plain;
    state.counters["vtu_MiB"] = static_cast<double>(std::filesystem::file_size(prefix + ".vtu")) / (1024.0 * 1024.0);
    std::cout.rdbuf(out);
}

BENCHMARK_CAPTURE(BM_DebugOutputs, balcony_2x1_h015, bench::balcony())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DebugOutputs, loggia_12x3_h015, bench::loggia(0.15))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DebugOutputs, loggia_12x3_h005, bench::loggia(0.05))->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace zeb::fem
