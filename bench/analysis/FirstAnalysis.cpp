// One slab's analysis in a process of its own, as a user's first calculation
// after a start meets it: nothing an earlier analysis touched is warm, no
// kept factor, no freed heap, no page the analysis needs already mapped. Then
// the same slab again, as recalculations of an unchanged mesh. Writes
// "<name> <value>" lines to the standard output: the phases of the first
// analysis and of the three recalculations after it (first_, warm1_, warm2_
// and warm3_ 1_mesh .. 6_results, ms of processor time and page faults),
// the whole first analysis and the fastest of three after those
// (first_ms, warm_ms), their ratio, the page faults of either and the part of
// their time the kernel spent (_system_ms, mostly on page faults; the warm
// ones per run), the growth of the resident set during the first analysis
// (peak_MiB), besides the sizes of the mesh.
//
//   first_analysis balcony|loggia|lshape MESH_SIZE [one-case] [no-huge-pages]
//
// The slabs carry the three load cases and eight design situations of the
// design (SlabCases.h); with one-case the same slab carries the loads of its
// first situation as its only load case. With no-huge-pages the process is
// excluded from transparent huge pages (PR_SET_THP_DISABLE), as on a machine
// whose setting is "never".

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

constexpr int recalculations = 3;

Counters firstAndWarm(const AnalysisInput& input)
{
    Counters counters;
    Matrix matrix;
    Eigen::MatrixXd rhs;
    const double rss = statusKiB("VmRSS:");
    double faults = threadPageFaults();
    double system = threadSystemMilliseconds();
    const double first =
        timePhases(input, Form::Condensed, Factorisation::Cholesky, "first_", counters, matrix, rhs);
    counters.add("first_faults", threadPageFaults() - faults);
    counters.add("first_system_ms", threadSystemMilliseconds() - system);
    counters.add("peak_MiB", (statusKiB("VmHWM:") - rss) / 1024.0);
    // The sizes of the mesh come with the first analysis.
    for (int i = 1; i <= recalculations; ++i) {
        const std::string prefix = "warm" + std::to_string(i) + "_";
        Counters recalculation;
        timePhases(input, Form::Condensed, Factorisation::Cholesky, prefix, recalculation, matrix, rhs);
        for (const auto& [name, value] : recalculation.sums()) {
            if (name.rfind(prefix, 0) == 0) {
                counters.add(name, value);
            }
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
    const std::string usage = "usage: first_analysis balcony|loggia|lshape MESH_SIZE [one-case] [no-huge-pages]";
    zeb::fem::AnalysisInput input;
    try {
        if (argc < 3) {
            throw std::invalid_argument("a slab and a mesh size");
        }
        input = zeb::fem::bench::slab(argv[1], std::atof(argv[2]));
        bool hugePages = true;
        for (int i = 3; i < argc; ++i) {
            const std::string option = argv[i];
            if (option == "one-case") {
                input = zeb::fem::bench::firstSituationAlone(input);
            } else if (option == "no-huge-pages") {
                hugePages = false;
            } else {
                throw std::invalid_argument("unknown option " + option);
            }
        }
        if (!hugePages && prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
            throw std::invalid_argument("huge pages cannot be disabled");
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "; " << usage << '\n';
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
