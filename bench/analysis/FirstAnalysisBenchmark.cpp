// The first analysis of a slab as a user's first calculation after a start
// meets it, against a warm one: each run starts a new process of its own
// (first_analysis), which runs the slab's analysis once on nothing warm and
// then again as a recalculation. A process forked from one that has analysed
// before would inherit its mapped pages, its freed heap and its kept factor.
// Per slab, over five processes: the first and the warm analysis (ms of
// processor time) and their ratio within each process, the resident set's
// growth during the first analysis (MiB), each as the median with its
// smallest and largest value ("_min", "_max"); the median page faults and
// times of each phase of the first analysis and of the three recalculations
// after it (first_, warm1_ .. warm3_ 1_mesh .. 6_results, as BM_PlateAnalysis
// names them). The benchmark's time is the median first analysis.
//
// Run with OMP_NUM_THREADS=1 and OPENBLAS_NUM_THREADS=1 for figures of one
// thread; the transparent huge pages setting of the machine
// (/sys/kernel/mm/transparent_hugepage/enabled) belongs beside them. The
// slabs marked "no_huge_pages" run in processes excluded from transparent
// huge pages, as on a machine whose setting is "never": their first_faults
// and first_ms beside those of the same slab with them. BM_FurtherLoadCases
// sets the slabs with their three load cases and eight design situations
// beside the same slabs with one load case, pair by pair.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zeb::fem::bench {
namespace {

constexpr int processes = 5;

using Figures = std::map<std::string, double>;

// The figures first_analysis writes for the slab, read from a new process;
// empty when it cannot be started or fails. `option` is one of its options or
// empty.
Figures firstAnalysisProcess(const std::string& kind, double h, const std::string& option = {})
{
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    // first_analysis is built beside this program.
    std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "first_analysis").string();
    std::string size = std::to_string(h);
    std::string kindArgument = kind;
    std::string optionArgument = option;
    char* arguments[] = {program.data(), kindArgument.data(), size.data(),
                         option.empty() ? nullptr : optionArgument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n = 0; spawned == 0 && (n = read(channel[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    Figures figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0.0;
    while (lines >> name >> value) {
        figures[name] = value;
    }
    return figures;
}

// The values of one figure over the runs, ascending.
std::vector<double> sorted(const std::vector<Figures>& runs, const std::string& name)
{
    std::vector<double> values;
    for (const Figures& run : runs) {
        values.push_back(run.at(name));
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The figures of one slab shown with their range.
const std::vector<std::string> ranged = {"first_ms", "warm_ms", "ratio_first_to_warm", "peak_MiB"};

// The median of the values and their range, as "<name>", "<name>_min" and
// "<name>_max".
void reportRanged(benchmark::State& state, const std::string& name, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    state.counters[name] = values[values.size() / 2];
    state.counters[name + "_min"] = values.front();
    state.counters[name + "_max"] = values.back();
}

void BM_FirstAnalysis(benchmark::State& state, const std::string& kind, double h, bool hugePages = true)
{
    std::vector<Figures> runs;
    for (auto _ : state) {
        for (int i = 0; i < processes; ++i) {
            runs.push_back(firstAnalysisProcess(kind, h, hugePages ? "" : "no-huge-pages"));
            if (runs.back().empty()) {
                state.SkipWithError("first_analysis failed");
                return;
            }
        }
        state.SetIterationTime(sorted(runs, "first_ms")[processes / 2] / 1000.0);
    }
    for (const auto& figure : runs.front()) {
        const std::vector<double> values = sorted(runs, figure.first);
        if (std::find(ranged.begin(), ranged.end(), figure.first) != ranged.end()) {
            reportRanged(state, figure.first, values);
        } else {
            state.counters[figure.first] = values[values.size() / 2];
        }
    }
}

// What the further load cases and design situations cost: the slab with its
// three load cases and eight situations against the same slab with the loads
// of its first situation as its only load case (first_analysis one-case), in
// five pairs of processes, the two of a pair one after the other, so that
// both meet the same load of the machine. Per slab the median and range of
// the pairs' ratios of the first analysis, the warm one and the peak memory
// (ratio_, three cases to one), and the medians of either (one_case_ for the
// single case), with the solve and result phases of the first recalculation.
// The benchmark's time is the median first analysis of the three cases.
void BM_FurtherLoadCases(benchmark::State& state, const std::string& kind, double h)
{
    std::vector<Figures> cases;
    std::vector<Figures> oneCase;
    for (auto _ : state) {
        for (int i = 0; i < processes; ++i) {
            cases.push_back(firstAnalysisProcess(kind, h));
            oneCase.push_back(firstAnalysisProcess(kind, h, "one-case"));
            if (cases.back().empty() || oneCase.back().empty()) {
                state.SkipWithError("first_analysis failed");
                return;
            }
        }
        state.SetIterationTime(sorted(cases, "first_ms")[processes / 2] / 1000.0);
    }
    for (const std::string figure : {"first_ms", "warm_ms", "peak_MiB"}) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            ratios.push_back(cases[i].at(figure) / oneCase[i].at(figure));
        }
        reportRanged(state, "ratio_" + figure, ratios);
    }
    for (const std::string figure : {"first_ms", "warm_ms", "peak_MiB", "warm1_5_solve_ms", "warm1_6_results_ms"}) {
        state.counters[figure] = sorted(cases, figure)[processes / 2];
        state.counters["one_case_" + figure] = sorted(oneCase, figure)[processes / 2];
    }
}

BENCHMARK_CAPTURE(BM_FirstAnalysis, balcony_2x1_h015, "balcony", 0.15)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAnalysis, loggia_12x3_h015, "loggia", 0.15)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAnalysis, loggia_12x3_h005, "loggia", 0.05)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAnalysis, loggia_12x3_h005_no_huge_pages, "loggia", 0.05, false)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAnalysis, lshape_h015, "lshape", 0.15)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAnalysis, loggia_12x3_h0035, "loggia", 0.035)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAnalysis, loggia_12x3_h0035_no_huge_pages, "loggia", 0.035, false)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_FurtherLoadCases, loggia_12x3_h015, "loggia", 0.15)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FurtherLoadCases, loggia_12x3_h005, "loggia", 0.05)
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zeb::fem::bench
