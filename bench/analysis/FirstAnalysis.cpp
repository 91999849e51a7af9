// One slab's analysis in a process of its own, as a user's first calculation
// after a start meets it: nothing an earlier analysis touched is warm, no
// kept factor, no freed heap, no page the analysis needs already mapped. Then
// the same slab again, as recalculations of an unchanged mesh. Writes
// "<name> <value>" lines to the standard output: the phases of the first
// analysis and of the second (first_ and warm_ 1_mesh .. 6_results, ms of
// processor time and page faults), the whole first analysis and the fastest
// of three after the second (first_ms, warm_ms), their ratio, the page faults
// of either and the part of their time the kernel spent (_system_ms, mostly
// on page faults; the warm ones per run), the growth of the resident set
// during the first analysis (peak_MiB), besides the sizes of the mesh.
//
//   first_analysis balcony|loggia|lshape MESH_SIZE [no-huge-pages]
//
// With no-huge-pages the process is excluded from transparent huge pages
// (PR_SET_THP_DISABLE), as on a machine whose setting is "never".

#include "AnalysisPhases.h"
#include "SlabCases.h"
#include "ThreadClock.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include <sys/prctl.h>

namespace zeb::fem::bench {
namespace {

AnalysisInput slab(const std::string& kind, double h)
{
    if (kind == "balcony") {
        return balcony(h);
    }
    if (kind == "lshape") {
        return lShaped(h);
    }
    if (kind == "loggia") {
        return loggia(h);
    }
    throw std::invalid_argument("unknown slab " + kind);
}

Counters firstAndWarm(const AnalysisInput& input)
{
    Counters counters;
    Matrix matrix;
    Eigen::VectorXd rhs;
    const double rss = statusKiB("VmRSS:");
    double faults = threadPageFaults();
    double system = threadSystemMilliseconds();
    const double first =
        timePhases(input, Form::Condensed, Factorisation::Cholesky, "first_", counters, matrix, rhs);
    counters.add("first_faults", threadPageFaults() - faults);
    counters.add("first_system_ms", threadSystemMilliseconds() - system);
    counters.add("peak_MiB", (statusKiB("VmHWM:") - rss) / 1024.0);
    // The sizes of the mesh come with the first analysis.
    Counters second;
    timePhases(input, Form::Condensed, Factorisation::Cholesky, "warm_", second, matrix, rhs);
    for (const auto& [name, value] : second.sums()) {
        if (name.rfind("warm_", 0) == 0) {
            counters.add(name, value);
        }
    }
    faults = threadPageFaults();
    system = threadSystemMilliseconds();
    const double warm = quarix::bench::fastestOfThree([&] { return wholeAnalysis(input); });
    counters.add("warm_faults", (threadPageFaults() - faults) / 3.0);
    counters.add("warm_system_ms", (threadSystemMilliseconds() - system) / 3.0);
    counters.add("first_ms", first);
    counters.add("warm_ms", warm);
    counters.add("ratio_first_to_warm", first / warm);
    return counters;
}

} // namespace
} // namespace zeb::fem::bench

int main(int argc, char** argv)
{
    zeb::fem::AnalysisInput input;
    try {
        const bool hugePages = argc == 3;
        if (!hugePages && (argc != 4 || std::string(argv[3]) != "no-huge-pages")) {
            throw std::invalid_argument("two arguments and no-huge-pages");
        }
        input = zeb::fem::bench::slab(argv[1], std::atof(argv[2]));
        if (!hugePages && prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
            throw std::invalid_argument("huge pages cannot be disabled");
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "; usage: first_analysis balcony|loggia|lshape MESH_SIZE [no-huge-pages]\n";
        return 2;
    }
    // The residual line of every solution would mix with the figures.
    std::streambuf* const out = std::cout.rdbuf(nullptr);
    const zeb::fem::bench::Counters counters = zeb::fem::bench::firstAndWarm(input);
    std::cout.rdbuf(out);
    for (const auto& [name, value] : counters.sums()) {
        std::cout << name << ' ' << value << '\n';
    }
    return 0;
}
