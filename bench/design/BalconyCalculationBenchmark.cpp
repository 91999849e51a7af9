// One whole balcony calculation of each page type with its default inputs at
// the default mesh size: unit conversion, plate analysis and connector design
// of every interval, as a page's calculate button runs it. A second benchmark
// runs each calculation on the condensed plate system (as the program does)
// and on the uncondensed one alternately: the processor time of the thread
// per calculation, each the fastest of three runs, and their ratio.
#include "QuietStdout.h"
#include "ThreadClock.h"
#include "design/BalconyPageFixture.h"

#include <benchmark/benchmark.h>

namespace {

using quarix::bench::QuietStdout;
using quarix::test::BalconyPage;
using quarix::test::PageKind;
using zeb::interface::Calculator;

void BM_BalconyCalculation(benchmark::State& state, PageKind kind)
{
    BalconyPage page(kind);
    Calculator calculator;
    int status = Calculator::SUCCESS;
    {
        const QuietStdout quiet;
        for (auto _ : state) {
            status = page.run(calculator);
            benchmark::DoNotOptimize(status);
        }
    }
    if (status != Calculator::SUCCESS)
        state.SkipWithError("calculation failed");
    state.counters["points"] = static_cast<double>(page.reactions.positions()[0].size());
}

// The ms of one calculation, the fastest of three.
double calculationMs(BalconyPage& page, Calculator& calculator, int& status)
{
    return quarix::bench::fastestOfThree([&] {
        auto start = quarix::bench::ThreadClock::now();
        status = page.run(calculator);
        return quarix::bench::millisecondsSince(start);
    });
}

void BM_CondensedAgainstUncondensed(benchmark::State& state, PageKind kind)
{
    BalconyPage page(kind);
    Calculator condensed;
    Calculator uncondensed;
    uncondensed.setCondensed(false);
    double condensedMs = 0.0;
    double uncondensedMs = 0.0;
    int condensedStatus = Calculator::SUCCESS;
    int uncondensedStatus = Calculator::SUCCESS;
    {
        const QuietStdout quiet;
        for (auto _ : state) {
            condensedMs += calculationMs(page, condensed, condensedStatus);
            uncondensedMs += calculationMs(page, uncondensed, uncondensedStatus);
        }
    }
    if (condensedStatus != Calculator::SUCCESS || uncondensedStatus != Calculator::SUCCESS)
        state.SkipWithError("calculation failed");
    const double n = static_cast<double>(state.iterations());
    state.counters["condensed_ms"] = condensedMs / n;
    state.counters["uncondensed_ms"] = uncondensedMs / n;
    state.counters["ratio_to_uncondensed"] = condensedMs / uncondensedMs;
}

} // namespace

BENCHMARK_CAPTURE(BM_BalconyCalculation, rectangular, PageKind::Rectangular)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BalconyCalculation, loggia, PageKind::Loggia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BalconyCalculation, inner_corner, PageKind::InnerCorner)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BalconyCalculation, outer_corner, PageKind::OuterCorner)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_CondensedAgainstUncondensed, rectangular, PageKind::Rectangular)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CondensedAgainstUncondensed, loggia, PageKind::Loggia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CondensedAgainstUncondensed, inner_corner, PageKind::InnerCorner)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CondensedAgainstUncondensed, outer_corner, PageKind::OuterCorner)
    ->Unit(benchmark::kMillisecond);
