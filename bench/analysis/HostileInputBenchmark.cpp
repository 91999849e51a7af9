// What hostile inputs cost the plate analysis. The first benchmark analyses a
// 12 m x 3 m loggia clamped along the building by 1, 40, 400, 1,000 and 4,000
// equal connector intervals (ms per analysis, microseconds of CPU per cell):
// every interval is at least one cell wide, so short intervals add cells
// (4,000 intervals make 80,000), but the time per cell should stay flat. The
// second runs one analysis of a square slab of about the given number of cells
// in a child process and reports its peak resident set (MiB) and the MiB per
// thousand cells, which sets the mesh cap of the analysis.

#include "analysis/Analyse.h"
#include "analysis/MeshEstimate.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeb::fem {
namespace {

constexpr SpringPair clamped{2.5e8, 1e7};

AnalysisInput slab(double length, double width, double h, std::size_t intervals)
{
    AnalysisInput input;
    input.numBoundaries = 4;
    input.length1 = length;
    input.width1 = width;
    input.thickIn = 0.18;
    input.thickOut = 0.16;
    input.meshSize = h;
    input.intervalLengths = {std::vector<double>(intervals, length / static_cast<double>(intervals)), {width},
        {length}, {width}};
    input.springs.assign(4, {});
    input.springs[0].assign(intervals, clamped);
    input.youngsModulus = 3.0e10;
    input.nu = 0.2;
    input.density = 1.35 * 2500.0;
    input.surfaceLoad = 7350.0;
    input.lineLoads.assign(4, 0.0);
    input.lineMoments.assign(4, 0.0);
    return input;
}

// One analysis, its log and the residual line on the standard output dropped;
// the standard output gets its buffer back also when the analysis throws.
void analyseQuietly(const AnalysisInput& input)
{
    std::ostringstream log;
    std::ostringstream out;
    std::streambuf* const standard = std::cout.rdbuf(out.rdbuf());
    ReactionLists results(input.numBoundaries);
    try {
        analyse(input, results, log);
    } catch (...) {
        std::cout.rdbuf(standard);
        throw;
    }
    std::cout.rdbuf(standard);
}

void BM_LoggiaIntervals(benchmark::State& state)
{
    const AnalysisInput input = slab(12.0, 3.0, defaultMeshSize, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        try {
            analyseQuietly(input);
        } catch (const std::length_error& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    const double cells = estimatedCells(input);
    state.counters["cells"] = cells;
    state.counters["us_per_cell"] =
        benchmark::Counter(cells * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoggiaIntervals)->Arg(1)->Arg(40)->Arg(400)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// Peak resident set of a child process running `work`, less that of a child
// doing nothing, in MiB.
double peakMemoryMiB(const AnalysisInput* input)
{
    const auto peakKiB = [](const AnalysisInput* work) {
        const pid_t child = fork();
        if (child == 0) {
            if (work != nullptr) {
                analyseQuietly(*work);
            }
            _exit(0);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        return static_cast<double>(usage.ru_maxrss);
    };
    return (peakKiB(input) - peakKiB(nullptr)) / 1024.0;
}

void BM_MeshMemory(benchmark::State& state)
{
    const double side = std::sqrt(static_cast<double>(state.range(0))) * defaultMeshSize;
    const AnalysisInput input = slab(side, side, defaultMeshSize, 4);
    double peak = 0.0;
    for (auto _ : state) {
        peak = peakMemoryMiB(&input);
    }
    state.counters["cells"] = estimatedCells(input);
    state.counters["peak_MiB"] = peak;
    state.counters["MiB_per_1000_cells"] = 1000.0 * peak / estimatedCells(input);
}
BENCHMARK(BM_MeshMemory)->Arg(5000)->Arg(10000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb::fem
