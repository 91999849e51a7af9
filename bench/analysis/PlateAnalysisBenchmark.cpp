// The plate analysis phase by phase on four slabs: the default rectangular
// balcony, a 12 m x 3 m loggia at the default mesh size and at 5 cm, and an
// outer-corner (L-shaped) balcony, each with the three load cases and eight
// design situations of the design (SlabCases.h). Besides the phases of the
// analysis as the program runs it (ms per analysis and page faults; the
// system condensed, its element centres eliminated) each case reports the
// same phases of the uncondensed path (the whole plate system, "u" before the
// phase's number), the whole analysis on either path, on the LU path (the
// same phases with the solver's LU instead of its Cholesky factorisation),
// the bare CHOLMOD supernodal Cholesky factorisation of the uncondensed
// matrix, the bare sparse LU of that matrix with the analysis's pivot
// threshold and with the solver library's default (partial pivoting), each
// with the solution of the right-hand sides the analysis solves, their fill,
// the largest difference of the LU solutions relative to the largest value,
// the same matrix by a simplicial LDL^T with AMD ordering, the ratios of the
// whole analysis to the uncondensed path, to the LU path and to the bare
// Cholesky, and peak memory (resident set growth of a process running one
// analysis on either path, on the LU path or one bare factorisation, in MiB)
// with the ratio of the two paths' peaks. Times are the processor time of the
// benchmark's thread; the whole analysis on either path and the bare Cholesky
// each count the fastest of three runs. The phases are warm, as a
// recalculation of an unchanged mesh: the factorisation reuses the factor the
// analysis before kept, and the heap hands out memory that it freed. The
// first analysis, as a user's first calculation after a start meets it, is
// BM_FirstAnalysis's (FirstAnalysisBenchmark.cpp). A second benchmark times
// the loggia's whole analysis warm over mesh sizes from 15 to 3.5 cm, to show
// how the time grows with the dofs; a third the bare LU over a range of pivot
// thresholds.
//
// Run with OMP_NUM_THREADS=1 and OPENBLAS_NUM_THREADS=1 for figures of one
// thread.

#include "AnalysisPhases.h"
#include "SlabCases.h"
#include "ThreadClock.h"
#include "analysis/SpareFactor.h"
#include "analysis/SpareSolutions.h"

#include <Eigen/CholmodSupport>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseLU>
#include <benchmark/benchmark.h>
#include <omp.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeb::fem::bench {
namespace {

using Clock = quarix::bench::ThreadClock;
using quarix::bench::fastestOfThree;
using quarix::bench::millisecondsSince;

// What `work` returns, run in a child process that first frees the factor and
// the solutions' vectors its parent kept for the next calculation, hands the
// memory its parent freed back to the system and resets its peak, so that
// neither the parent's resident set nor its freed heap or kept blocks, which
// the work would reuse without growing, hides what the work needs. -1 when
// the child fails.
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
        SpareSolutions::release();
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

double wholeOnLuPath(const AnalysisInput& input)
{
    Counters counters;
    Matrix matrix;
    Eigen::MatrixXd rhs;
    return timePhases(input, Form::Condensed, Factorisation::LU, "", counters, matrix, rhs);
}

// The bare CHOLMOD supernodal Cholesky factorisation and the solution of the
// right-hand sides the analysis solves, all at once, as the solver runs it:
// without parallel regions.
double bareCholmod(const Matrix& matrix, const Eigen::MatrixXd& rhs)
{
    omp_set_max_active_levels(0);
    auto start = Clock::now();
    Eigen::CholmodSupernodalLLT<Matrix, Eigen::Lower> cholesky;
    cholesky.cholmod().print = 0;
    cholesky.compute(matrix);
    const Eigen::MatrixXd x = cholesky.solve(rhs);
    benchmark::DoNotOptimize(x.data());
    return millisecondsSince(start);
}

struct LuRun
{
    double ms;
    double fill;
    Eigen::MatrixXd x;
};

LuRun bareSparseLu(const Matrix& matrix, const Eigen::MatrixXd& rhs, double pivotThreshold)
{
    auto start = Clock::now();
    Eigen::SparseLU<Matrix, Eigen::COLAMDOrdering<std::int32_t>> lu;
    lu.setPivotThreshold(pivotThreshold);
    lu.analyzePattern(matrix);
    lu.factorize(matrix);
    Eigen::MatrixXd x = lu.solve(rhs);
    benchmark::DoNotOptimize(x.data());
    const double ms = millisecondsSince(start);
    return {ms, static_cast<double>(lu.nnzL() + lu.nnzU()), std::move(x)};
}

// The solver library's own pivot threshold: partial pivoting.
constexpr double defaultPivotThreshold = 1.0;

// The largest difference of two solutions relative to the largest value.
double relativeDifference(const Eigen::MatrixXd& x, const Eigen::MatrixXd& reference)
{
    return (x - reference).lpNorm<Eigen::Infinity>() / reference.lpNorm<Eigen::Infinity>();
}

double simplicialLdlt(const Matrix& matrix, const Eigen::MatrixXd& rhs)
{
    auto start = Clock::now();
    Eigen::SimplicialLDLT<Matrix, Eigen::Lower, Eigen::AMDOrdering<std::int32_t>> ldlt(matrix);
    const Eigen::MatrixXd x = ldlt.solve(rhs);
    benchmark::DoNotOptimize(x.data());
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
    Eigen::MatrixXd rhs;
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
// index, to see how its time grows with the dofs, warm (fastest of three, per
// iteration).
void BM_LoggiaMeshSize(benchmark::State& state)
{
    static constexpr double meshSizes[] = {0.15, 0.10, 0.07, 0.05, 0.035};
    const double h = meshSizes[state.range(0)];
    const AnalysisInput input = loggia(h);
    std::streambuf* const out = std::cout.rdbuf(nullptr);
    Counters counters;
    Matrix matrix;
    Eigen::MatrixXd rhs;
    timePhases(input, Form::Condensed, Factorisation::Cholesky, "", counters, matrix, rhs);
    state.counters["dofs"] = counters.value("dofs");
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
    Eigen::MatrixXd rhs;
    Counters phases;
    timePhases(input, Form::Whole, Factorisation::LU, "", phases, matrix, rhs);
    std::cout.rdbuf(out);
    const Eigen::MatrixXd reference = bareSparseLu(matrix, rhs, defaultPivotThreshold).x;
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
} // namespace zeb::fem::bench
