// The plate analysis phase by phase on four slabs: the default rectangular
// balcony, a 12 m x 3 m loggia at the default mesh size and at 5 cm, and an
// outer-corner (L-shaped) balcony. Besides the phases of the analysis as the
// program runs it (ms per analysis; the system condensed, its element centres
// eliminated) each case reports the same phases of the uncondensed path (the
// whole plate system, "u" before the phase's number), the whole analysis on
// either path, on the LU path (the same phases with the solver's LU instead of
// its Cholesky factorisation), the bare CHOLMOD supernodal Cholesky
// factorisation and solution of the uncondensed matrix, the bare sparse LU of
// that matrix with the analysis's pivot threshold and with the solver
// library's default (partial pivoting), their fill, the largest difference of
// the LU solutions relative to the largest value, the same matrix by a
// simplicial LDL^T with AMD ordering, the ratios of the whole analysis to the
// uncondensed path, to the LU path and to the bare Cholesky, and peak memory
// (resident set growth of a process running one analysis on either path, on
// the LU path or one bare factorisation, in MiB) with the ratio of the two
// paths' peaks. Times are the processor time of the benchmark's thread; the
// whole analysis on either path and the bare Cholesky each count the fastest
// of three runs. The phases in the loop are warm, as a recalculation of an
// unchanged mesh: the factorisation reuses the factor the analysis before
// kept, and the heap hands out memory that it freed. The first run's figures
// stand apart, prefixed "first_": the phases of the case's first analysis in
// this process (the process's first for the first case) and the whole
// analysis in a child process whose heap holds no freed memory, as the
// user's first calculation after a start meets it, with its ratio to the warm
// whole analysis. A second benchmark times the loggia's whole analysis over
// mesh sizes from 15 to 3.5 cm, warm and first, to show how the time grows
// with the dofs; a third the bare LU over a range of pivot thresholds.
//
// Run with OMP_NUM_THREADS=1 and OPENBLAS_NUM_THREADS=1 for figures of one
// thread.

#include "ThreadClock.h"
#include "analysis/Analyse.h"
#include "analysis/BoundaryReactions.h"
#include "analysis/BoundarySupports.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/PlateSolver.h"
#include "analysis/PlateSystem.h"
#include "analysis/SpareFactor.h"

#include <Eigen/CholmodSupport>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseLU>
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeb::fem {
namespace {

using Clock = quarix::bench::ThreadClock;
using quarix::bench::fastestOfThree;
using quarix::bench::millisecondsSince;
using Matrix = PlateSolver::Matrix;

constexpr double kt = 2.5e8;
constexpr double kr = 1e7;
constexpr SpringPair clamped{kt, kr};
constexpr SpringPair hinged{kt, 0.0};

AnalysisInput common(unsigned int numBoundaries, double h)
{
    AnalysisInput input;
    input.numBoundaries = numBoundaries;
    input.thickIn = 0.18;
    input.thickOut = 0.16;
    input.meshSize = h;
    input.springs.assign(numBoundaries, {});
    input.youngsModulus = 3.0e10;
    input.nu = 0.2;
    input.density = 1.35 * 2500.0;
    input.columnStiffness = 4e8;
    input.surfaceLoad = 7350.0;
    input.lineLoads.assign(numBoundaries, 0.0);
    input.lineMoments.assign(numBoundaries, 0.0);
    return input;
}

// 2.0 m x 1.0 m, clamped along the building by two 1 m connectors.
AnalysisInput balcony()
{
    AnalysisInput input = common(4, 0.15);
    input.length1 = 2.0;
    input.width1 = 1.0;
    input.intervalLengths = {{1.0, 1.0}, {1.0}, {2.0}, {1.0}};
    input.springs[0] = {clamped, clamped};
    input.lineLoads[2] = 1350.0;
    return input;
}

// 12 m x 3 m, clamped along the building, hinged on both side walls.
AnalysisInput loggia(double h)
{
    AnalysisInput input = common(4, h);
    input.length1 = 12.0;
    input.width1 = 3.0;
    input.intervalLengths = {std::vector<double>(12, 1.0), {1.0, 1.0, 1.0}, {12.0}, {1.0, 1.0, 1.0}};
    input.springs[0] = std::vector<SpringPair>(12, clamped);
    input.springs[1] = std::vector<SpringPair>(3, hinged);
    input.springs[3] = std::vector<SpringPair>(3, hinged);
    return input;
}

// Upper block 3.0 m x 1.5 m along boundary 1, leg 1.5 m x 2.0 m along
// boundary 0, both clamped; a column under the far corner of the block.
AnalysisInput lShaped()
{
    AnalysisInput input = common(6, 0.15);
    input.length1 = 1.5;
    input.length2 = 3.0;
    input.width1 = 1.5;
    input.width2 = 2.0;
    input.intervalLengths = {{1.0, 1.0}, {1.0, 1.0, 1.0}, {1.5}, {4.5}, {3.5}, {1.5}};
    input.springs[0] = {clamped, clamped};
    input.springs[1] = {clamped, clamped, clamped};
    input.cornerColumns = {false, false, false, true, false, false};
    return input;
}

// A "VmRSS:" or "VmHWM:" value of this process, in KiB.
double statusKiB(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) {
            return std::stod(line.substr(key.size()));
        }
    }
    return 0.0;
}

// What `work` returns, run in a child process that first frees the factor
// its parent kept for the next calculation, hands the memory its parent freed
// back to the system and resets its peak, so that neither the parent's
// resident set nor its freed heap or kept factor, which the work would reuse
// without growing, hides what the work needs. -1 when the child fails.
double inFreshChild(const std::function<double()>& work)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return -1.0;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        SpareFactor::release();
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double result = work();
        const ssize_t written = write(channel[1], &result, sizeof result);
        _exit(written == sizeof result ? 0 : 1);
    }
    close(channel[1]);
    double result = -1.0;
    if (read(channel[0], &result, sizeof result) != sizeof result) {
        result = -1.0;
    }
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return result;
}

// Growth of the resident set of a fresh child process while it runs `work`,
// in MiB.
double peakMemoryMiB(const std::function<void()>& work)
{
    return inFreshChild([&] {
        const double before = statusKiB("VmRSS:");
        work();
        return (statusKiB("VmHWM:") - before) / 1024.0;
    });
}

class Counters
{
public:
    void add(const std::string& name, double value) { sums_[name] += value; }

    // Each counter's mean over `runs`.
    void report(benchmark::State& state, double runs) const
    {
        for (const auto& [name, sum] : sums_) {
            state.counters[name] = sum / runs;
        }
    }

    void report(benchmark::State& state) const { report(state, static_cast<double>(state.iterations())); }

    double value(const std::string& name) const { return sums_.at(name); }

private:
    std::map<std::string, double> sums_;
};

using Form = PlateSystem::Form;
using Factorisation = PlateSolver::Factorisation;

// One analysis phase by phase, the same steps analyse() runs, in the given
// form with the given factorisation; counter names begin with `prefix`.
// Returns the whole time in ms and hands out the system's matrix and
// right-hand side when the system is whole.
double timePhases(const AnalysisInput& input, Form form, Factorisation factorisation, const std::string& prefix,
    Counters& counters, Matrix& matrix, Eigen::VectorXd& rhs)
{
    std::ostream log(nullptr);
    ReactionLists results(input.springs.size());
    const auto begin = Clock::now();
    auto start = begin;
    const PlateModel model(input, log);
    counters.add(prefix + "1_mesh_ms", millisecondsSince(start));
    PlateSystem system(model.hybridGrid(), log, form);
    const BoundarySupports supports(model.grid(), system.space, input);
    counters.add(prefix + "2_setup_ms", millisecondsSince(start));
    assemblePlateSystem(system, model, supports, input, log);
    counters.add(prefix + "3_assembly_ms", millisecondsSince(start));
    const PlateSolver solver = factorisePlateSystem(system, factorisation);
    counters.add(prefix + "4_factorise_ms", millisecondsSince(start));
    solveFactorised(system, solver, log);
    counters.add(prefix + "5_solve_ms", millisecondsSince(start));
    ReactionSums sums;
    evaluateReactions(system, supports, results, sums, log);
    logSums(system, model, input.columnStiffness, sums, log);
    counters.add(prefix + "6_results_ms", millisecondsSince(start));
    const double whole = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    if (system.condensed) {
        counters.add("cells", static_cast<double>(model.grid().numElements()));
        counters.add("dofs", static_cast<double>(system.rhs.size()));
        counters.add("dofs_condensed", static_cast<double>(system.condensed->matrix.size()));
    } else {
        matrix = system.matrix.matrix();
        rhs = system.rhs;
    }
    return whole;
}

double wholeOnLuPath(const AnalysisInput& input)
{
    Counters counters;
    Matrix matrix;
    Eigen::VectorXd rhs;
    return timePhases(input, Form::Condensed, Factorisation::LU, "", counters, matrix, rhs);
}

// The bare CHOLMOD supernodal Cholesky factorisation and solution, as the
// solver runs it: without parallel regions.
double bareCholmod(const Matrix& matrix, const Eigen::VectorXd& rhs)
{
    omp_set_max_active_levels(0);
    auto start = Clock::now();
    Eigen::CholmodSupernodalLLT<Matrix, Eigen::Lower> cholesky;
    cholesky.cholmod().print = 0;
    cholesky.compute(matrix);
    const Eigen::VectorXd x = cholesky.solve(rhs);
    benchmark::DoNotOptimize(x.data());
    return millisecondsSince(start);
}

struct LuRun
{
    double ms;
    double fill;
    Eigen::VectorXd x;
};

LuRun bareSparseLu(const Matrix& matrix, const Eigen::VectorXd& rhs, double pivotThreshold)
{
    auto start = Clock::now();
    Eigen::SparseLU<Matrix, Eigen::COLAMDOrdering<std::int32_t>> lu;
    lu.setPivotThreshold(pivotThreshold);
    lu.analyzePattern(matrix);
    lu.factorize(matrix);
    Eigen::VectorXd x = lu.solve(rhs);
    benchmark::DoNotOptimize(x.data());
    const double ms = millisecondsSince(start);
    return {ms, static_cast<double>(lu.nnzL() + lu.nnzU()), std::move(x)};
}

// The solver library's own pivot threshold: partial pivoting.
constexpr double defaultPivotThreshold = 1.0;

// The largest difference of two solutions relative to the largest value.
double relativeDifference(const Eigen::VectorXd& x, const Eigen::VectorXd& reference)
{
    return (x - reference).lpNorm<Eigen::Infinity>() / reference.lpNorm<Eigen::Infinity>();
}

double simplicialLdlt(const Matrix& matrix, const Eigen::VectorXd& rhs)
{
    auto start = Clock::now();
    Eigen::SimplicialLDLT<Matrix, Eigen::Lower, Eigen::AMDOrdering<std::int32_t>> ldlt(matrix);
    const Eigen::VectorXd x = ldlt.solve(rhs);
    benchmark::DoNotOptimize(x.data());
    return millisecondsSince(start);
}

double wholeAnalysis(const AnalysisInput& input)
{
    std::ostream log(nullptr);
    ReactionLists results(input.springs.size());
    auto start = Clock::now();
    analyse(input, results, log);
    return millisecondsSince(start);
}

AnalysisInput uncondensed(AnalysisInput input)
{
    input.condense = false;
    return input;
}

void BM_PlateAnalysis(benchmark::State& state, const AnalysisInput& input)
{
    // The residual line of every solution would drown the table.
    std::streambuf* const out = std::cout.rdbuf(nullptr);
    const AnalysisInput whole = uncondensed(input);
    Counters counters;
    Matrix matrix;
    Eigen::VectorXd rhs;
    Counters first;
    timePhases(input, Form::Condensed, Factorisation::Cholesky, "first_", first, matrix, rhs);
    first.report(state, 1.0);
    const double firstWhole = inFreshChild([&] { return wholeAnalysis(input); });
    double warmWhole = 0.0;
    for (auto _ : state) {
        timePhases(input, Form::Condensed, Factorisation::Cholesky, "", counters, matrix, rhs);
        timePhases(input, Form::Whole, Factorisation::Cholesky, "u", counters, matrix, rhs);
        const double condensedPath = fastestOfThree([&] { return wholeAnalysis(input); });
        const double uncondensedPath = fastestOfThree([&] { return wholeAnalysis(whole); });
        Counters luPhases;
        const double luPath = timePhases(input, Form::Condensed, Factorisation::LU, "", luPhases, matrix, rhs);
        const double cholmod = fastestOfThree([&] { return bareCholmod(matrix, rhs); });
        const LuRun lu = bareSparseLu(matrix, rhs, PlateSolver::pivotThreshold);
        const LuRun partial = bareSparseLu(matrix, rhs, defaultPivotThreshold);
        counters.add("7_whole_ms", condensedPath);
        warmWhole += condensedPath;
        counters.add("7_whole_uncondensed_ms", uncondensedPath);
        counters.add("7_whole_LU_path_ms", luPath);
        counters.add("8_bareCholmod_ms", cholmod);
        counters.add("8_bareLU_ms", lu.ms);
        counters.add("8_bareLU_defaultPivot_ms", partial.ms);
        counters.add("9_LDLT_ms", simplicialLdlt(matrix, rhs));
        counters.add("ratio_whole_to_uncondensed", condensedPath / uncondensedPath);
        counters.add("ratio_whole_to_LU_path", condensedPath / luPath);
        counters.add("ratio_whole_to_bareCholmod", condensedPath / cholmod);
        counters.add("ratio_defaultPivot_to_LU", partial.ms / lu.ms);
        counters.add("fill_LU", lu.fill);
        counters.add("fill_defaultPivot", partial.fill);
        counters.add("diff_to_defaultPivot", relativeDifference(lu.x, partial.x));
    }
    counters.report(state);
    state.counters["first_7_whole_ms"] = firstWhole;
    state.counters["ratio_first_to_warm_whole"] = firstWhole * static_cast<double>(state.iterations()) / warmWhole;
    const double peak = peakMemoryMiB([&] { wholeAnalysis(input); });
    const double peakUncondensed = peakMemoryMiB([&] { wholeAnalysis(whole); });
    state.counters["peak_whole_MiB"] = peak;
    state.counters["peak_whole_uncondensed_MiB"] = peakUncondensed;
    state.counters["ratio_peak_to_uncondensed"] = peak / peakUncondensed;
    state.counters["peak_whole_LU_path_MiB"] = peakMemoryMiB([&] { wholeOnLuPath(input); });
    state.counters["peak_cholmod_MiB"] = peakMemoryMiB([&] { bareCholmod(matrix, rhs); });
    state.counters["peak_LU_MiB"] = peakMemoryMiB([&] { bareSparseLu(matrix, rhs, PlateSolver::pivotThreshold); });
    state.counters["peak_defaultPivot_MiB"] =
        peakMemoryMiB([&] { bareSparseLu(matrix, rhs, defaultPivotThreshold); });
    std::cout.rdbuf(out);
}

// The whole analysis of the 12 m x 3 m loggia at the mesh size of the given
// index, to see how its time grows with the dofs: warm (fastest of three,
// per iteration) and first in a fresh child process, as BM_PlateAnalysis.
void BM_LoggiaMeshSize(benchmark::State& state)
{
    static constexpr double meshSizes[] = {0.15, 0.10, 0.07, 0.05, 0.035};
    const double h = meshSizes[state.range(0)];
    const AnalysisInput input = loggia(h);
    std::streambuf* const out = std::cout.rdbuf(nullptr);
    Counters counters;
    Matrix matrix;
    Eigen::VectorXd rhs;
    timePhases(input, Form::Condensed, Factorisation::Cholesky, "", counters, matrix, rhs);
    state.counters["dofs"] = counters.value("dofs");
    state.counters["first_7_whole_ms"] = inFreshChild([&] { return wholeAnalysis(input); });
    for (auto _ : state) {
        state.SetIterationTime(fastestOfThree([&] { return wholeAnalysis(input); }) / 1000.0);
    }
    std::cout.rdbuf(out);
    state.SetLabel("h " + std::to_string(h));
}

// The bare LU of one slab's matrix at the pivot threshold of the given index.
void BM_PivotThreshold(benchmark::State& state, const AnalysisInput& input)
{
    static constexpr double thresholds[] = {1.0, 0.1, 1e-3, 0.0};
    const double threshold = thresholds[state.range(0)];
    std::streambuf* const out = std::cout.rdbuf(nullptr);
    Matrix matrix;
    Eigen::VectorXd rhs;
    Counters phases;
    timePhases(input, Form::Whole, Factorisation::LU, "", phases, matrix, rhs);
    std::cout.rdbuf(out);
    const Eigen::VectorXd reference = bareSparseLu(matrix, rhs, defaultPivotThreshold).x;
    Counters counters;
    for (auto _ : state) {
        const LuRun lu = bareSparseLu(matrix, rhs, threshold);
        state.SetIterationTime(lu.ms / 1000.0);
        counters.add("fill", lu.fill);
        counters.add("diff_to_defaultPivot", relativeDifference(lu.x, reference));
    }
    counters.report(state);
    state.SetLabel("threshold " + std::to_string(threshold));
}

BENCHMARK_CAPTURE(BM_PlateAnalysis, balcony_2x1_h015, balcony())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlateAnalysis, loggia_12x3_h015, loggia(0.15))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlateAnalysis, loggia_12x3_h005, loggia(0.05))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlateAnalysis, lshape_h015, lShaped())->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoggiaMeshSize)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_PivotThreshold, balcony_2x1_h015, balcony())
    ->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PivotThreshold, loggia_12x3_h015, loggia(0.15))
    ->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PivotThreshold, loggia_12x3_h005, loggia(0.05))
    ->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PivotThreshold, lshape_h015, lShaped())
    ->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb::fem
