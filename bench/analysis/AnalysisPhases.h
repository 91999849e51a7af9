#ifndef QUARIX_BENCH_ANALYSIS_ANALYSISPHASES_H
#define QUARIX_BENCH_ANALYSIS_ANALYSISPHASES_H

#include "ThreadClock.h"
#include "analysis/Analyse.h"
#include "analysis/BoundaryReactions.h"
#include "analysis/BoundarySupports.h"
#include "analysis/LoadSituations.h"
#include "analysis/PlateAssembly.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSolution.h"
#include "analysis/PlateSolver.h"
#include "analysis/PlateSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace zeb::fem::bench {

// Sums of named figures over the runs of a benchmark.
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
    const std::map<std::string, double>& sums() const { return sums_; }

private:
    std::map<std::string, double> sums_;
};

// A "VmRSS:" or "VmHWM:" value of this process, in KiB.
inline double statusKiB(const std::string& key)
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

// The page faults of the calling thread so far, minor and major: each page
// the thread touches for the first time costs one, which makes them a measure
// of fresh memory that the load of the machine does not blur.
inline double threadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

// The processor time the kernel spent for the calling thread so far, in ms:
// most of it handles page faults.
inline double threadSystemMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec) * 1e3 + static_cast<double>(usage.ru_stime.tv_usec) * 1e-3;
}

// Processor time and page faults of the calling thread since the last lap.
class Laps
{
public:
    explicit Laps(Counters& counters) : counters_(counters) {}

    // Adds "<name>_ms" and "<name>_faults" since the last lap.
    void lap(const std::string& name)
    {
        counters_.add(name + "_ms", quarix::bench::millisecondsSince(start_));
        const double faults = threadPageFaults();
        counters_.add(name + "_faults", faults - faults_);
        faults_ = faults;
    }

private:
    Counters& counters_;
    quarix::bench::ThreadClock::time_point start_ = quarix::bench::ThreadClock::now();
    double faults_ = threadPageFaults();
};

using Matrix = PlateSolver::Matrix;
using Form = PlateSystem::Form;
using Factorisation = PlateSolver::Factorisation;

// One analysis phase by phase, the same steps analyse() runs, in the given
// form with the given factorisation; counter names begin with `prefix`, each
// phase's processor time in ms and its page faults. Returns the whole time in
// ms and hands out the system's matrix and the right-hand sides it solves
// when the system is whole.
inline double timePhases(const AnalysisInput& input, Form form, Factorisation factorisation,
    const std::string& prefix, Counters& counters, Matrix& matrix, Eigen::MatrixXd& rhs)
{
    std::ostream log(nullptr);
    const LoadSituations situations(input);
    std::vector<ReactionLists> results(situations.size(), ReactionLists(input.springs.size()));
    const auto begin = quarix::bench::ThreadClock::now();
    Laps laps(counters);
    const PlateModel model(input, log);
    laps.lap(prefix + "1_mesh");
    PlateSystem system(model.hybridGrid(), log, form);
    const BoundarySupports supports(model.grid(), system.space, input);
    laps.lap(prefix + "2_setup");
    assemblePlateSystem(system, model, supports, input, log);
    laps.lap(prefix + "3_assembly");
    const PlateSolver solver = factorisePlateSystem(system, factorisation);
    laps.lap(prefix + "4_factorise");
    solveFactorised(system, solver, situations, log);
    laps.lap(prefix + "5_solve");
    ReactionSums sums;
    evaluateReactions(system, supports, situations, results, sums, log);
    logSums(system, model, input.columnStiffness, sums, log);
    laps.lap(prefix + "6_results");
    const double whole =
        std::chrono::duration<double, std::milli>(quarix::bench::ThreadClock::now() - begin).count();
    if (system.condensed) {
        counters.add("cells", static_cast<double>(model.grid().numElements()));
        counters.add("dofs", static_cast<double>(system.rhs.size()));
        counters.add("dofs_condensed", static_cast<double>(system.condensed->matrix.size()));
    } else {
        matrix = system.matrix.matrix();
        rhs = solvedLoads(system);
    }
    return whole;
}

// The whole analysis as the program runs it, in ms of processor time.
inline double wholeAnalysis(const AnalysisInput& input)
{
    std::ostream log(nullptr);
    std::vector<ReactionLists> results;
    auto start = quarix::bench::ThreadClock::now();
    analyse(input, results, log);
    return quarix::bench::millisecondsSince(start);
}

} // namespace zeb::fem::bench

#endif
