// One whole balcony calculation of each page type with its default inputs at
// the default mesh size: unit conversion, plate analysis and connector design
// of every interval, as a page's calculate button runs it.
#include "design/BalconyPageFixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

using quarix::test::BalconyPage;
using quarix::test::PageKind;
using zeb::interface::Calculator;

// The analysis reports its residual on the standard output; keep it off the
// benchmark's table.
class QuietStdout
{
public:
    QuietStdout() : m_saved(dup(STDOUT_FILENO))
    {
        std::fflush(stdout);
        if (std::FILE* null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), STDOUT_FILENO);
            std::fclose(null);
        }
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved;
};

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

} // namespace

BENCHMARK_CAPTURE(BM_BalconyCalculation, cantilever, PageKind::Cantilever)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BalconyCalculation, loggia, PageKind::Loggia)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BalconyCalculation, inner_corner, PageKind::InnerCorner)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BalconyCalculation, outer_corner, PageKind::OuterCorner)->Unit(benchmark::kMillisecond);
