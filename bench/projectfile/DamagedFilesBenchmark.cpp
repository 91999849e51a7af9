// What a damaged project file of about 60 MB costs to open, loaded as the
// program loads it: a calculated loggia whose connTypes holds 10,000 lists
// of one-letter connector types, and a calculated line-load case whose
// connectorNames holds lists of empty names beyond its records, 10,000
// lists in all. Each list takes about 6 kB with as many elements as fit.
// Beside them three files whose one value takes the 60 MB: a loggia's
// project name, the name of a line-load case's first record, and a loggia's
// deadWeight of 60 million digits.
// Each load runs in a child process of its own; the benchmark reports its
// seconds, the processor seconds of the child (which a busy machine does not
// stretch as it does the seconds), whether the file was refused (1) or
// opened (0), and its peak resident set beyond that of a child doing
// nothing (MiB).
#include "QuietStdout.h"
#include "cases/CasePage.h"
#include "design/BalconyPageFixture.h"
#include "model/Project.h"
#include "projectfile/ProjectBytes.h"
#include "projectfile/TextFileIO.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using quarix::bench::QuietStdout;
using quarix::test::BalconyPage;
using quarix::test::PageKind;
using zeb::interface::KragData;
using zeb::interface::Project;
using zeb::interface::TextFileIO;

// Lists of the damaged key, and the elements of each.
constexpr int damagedLists = 10000;
constexpr int typesPerList = 2996;
constexpr int namesPerList = 1996;
// The characters of a single damaged value.
constexpr std::size_t valueLength = 60000000;

// The settings and the cache in a test folder, never the user's.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "projectfile_benchmarks";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = nullptr;
    if (!application) {
        QStandardPaths::setTestModeEnabled(true);
        application = new QCoreApplication(argc, argv);
    }
}

std::string readAll(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes text scrambled, as the program saves by default.
void writeScrambled(const QString& path, std::string text)
{
    zeb::interface::scrambleText(text);
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write the damaged file");
}

// The position of the end of the line that holds key's value.
std::size_t endOfKeyLine(const std::string& text, const std::string& key)
{
    const std::size_t at = text.find('\n' + key + ' ');
    if (at == std::string::npos)
        throw std::runtime_error("no key " + key);
    return text.find('\n', at + 1);
}

// count lists, each of perList copies of element, as one value.
std::string lists(int count, int perList, const std::string& element)
{
    std::string list = "{ ";
    for (int i = 0; i < perList; ++i)
        list += element + ' ';
    list += "} ";
    std::string all;
    all.reserve(list.size() * std::size_t(count));
    for (int i = 0; i < count; ++i)
        all += list;
    return all;
}

// The text of a calculated loggia as the program saves it.
std::string calculatedLoggia(const QString& path)
{
    BalconyPage page(PageKind::Loggia);
    Project project;
    project.setType(QStringLiteral("loggia"));
    {
        const QuietStdout quiet;
        zeb::interface::Calculator calculator;
        if (page.run(calculator) != zeb::interface::Calculator::SUCCESS)
            throw std::runtime_error("the loggia does not calculate");
    }
    project.setComputed(true);
    TextFileIO io;
    if (!io.saveRectangular(QUrl::fromLocalFile(path), &project, &page.parameters, &page.rectangle, &page.material,
            &page.load, &page.settings, &page.intervals, &page.reactions, &page.results, &page.resultsRVF))
        throw std::runtime_error("cannot save the loggia");
    return readAll(path);
}

// Replaces the value of key, the rest of its line, by value.
void replaceValue(std::string& text, const std::string& key, const std::string& value)
{
    const std::size_t end = endOfKeyLine(text, key);
    const std::size_t start = text.rfind('\n', end - 1) + 1;
    text.replace(start, end - start, key + ' ' + value);
}

// A calculated loggia whose connTypes key holds the damaged lists in place
// of its own.
void writeDamagedLoggia(const QString& path)
{
    std::string text = calculatedLoggia(path);
    replaceValue(text, "connTypes", "{ " + lists(damagedLists, typesPerList, "D") + "}");
    writeScrambled(path, std::move(text));
}

// A calculated loggia whose project name is 60 MB long.
void writeLongProjectName(const QString& path)
{
    std::string text = calculatedLoggia(path);
    replaceValue(text, "projectName", '"' + std::string(valueLength, 'x') + '"');
    writeScrambled(path, std::move(text));
}

// A calculated loggia whose dead weight has 60 million digits.
void writeLongDeadWeight(const QString& path)
{
    std::string text = calculatedLoggia(path);
    replaceValue(text, "deadWeight", std::string(valueLength, '1'));
    writeScrambled(path, std::move(text));
}

// The text of a calculated line-load case as the program saves it.
std::string calculatedLineLoadCase(const QString& path, int& records)
{
    CasePage<KragData> page;
    Project project;
    project.setType(QStringLiteral("krag"));
    page.data.setUseDesignLoads(true);
    page.data.setLoad(KragData::Design, 0, 40.0);
    page.data.setLoad(KragData::Design, 1, 30.0);
    if (page.data.analyse() <= 0)
        throw std::runtime_error("the line-load case finds no connector");
    page.data.setComputed(true);
    TextFileIO io;
    if (!io.saveCase(QUrl::fromLocalFile(path), &project, &page.material, &page.settings, &page.data))
        throw std::runtime_error("cannot save the line-load case");
    records = int(page.data.records().size());
    return readAll(path);
}

// A calculated line-load case whose connectorNames key holds damaged lists
// after its own, as many as make 10,000.
void writeDamagedLineLoadCase(const QString& path)
{
    int own = 0;
    std::string text = calculatedLineLoadCase(path, own);
    const std::size_t end = endOfKeyLine(text, "connectorNames");
    text.insert(text.rfind('}', end), lists(damagedLists - own, namesPerList, "\"\""));
    writeScrambled(path, std::move(text));
}

// A calculated line-load case whose first record's first name is 60 MB long.
void writeLongRecordName(const QString& path)
{
    int own = 0;
    std::string text = calculatedLineLoadCase(path, own);
    const std::size_t line = text.rfind('\n', endOfKeyLine(text, "connectorNames") - 1);
    const std::size_t name = text.find("{ \"", text.find("{ {", line) + 1);
    const std::size_t close = text.find('"', name + 3);
    text.replace(name + 3, close - name - 3, std::string(valueLength, 'x'));
    writeScrambled(path, std::move(text));
}

bool loadLoggia(const QString& path)
{
    BalconyPage page(PageKind::Loggia);
    Project project;
    project.setType(QStringLiteral("loggia"));
    TextFileIO io;
    io.setScramble(true);
    return io.loadRectangular(QUrl::fromLocalFile(path), true, &project, &page.parameters, &page.rectangle,
        &page.material, &page.load, &page.settings, &page.intervals, &page.reactions, &page.results,
        &page.resultsRVF);
}

bool loadLineLoadCase(const QString& path)
{
    CasePage<KragData> page;
    Project project;
    project.setType(QStringLiteral("krag"));
    TextFileIO io;
    io.setScramble(true);
    return io.loadCase(QUrl::fromLocalFile(path), true, &project, &page.material, &page.settings, &page.data);
}

struct ChildRun
{
    double seconds = 0.0;
    bool refused = false;
    double processorSeconds = 0.0;
    double peakKiB = 0.0;
};

double secondsOf(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs work in a child process: its seconds, whether it returned false and
// the child's processor seconds and peak resident set. Without work the
// child ends at once.
ChildRun inChild(const std::function<bool()>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        ChildRun run;
        if (work) {
            // The readers report what they refuse on the standard error stream.
            if (!std::freopen("/dev/null", "w", stderr))
                _exit(1);
            const auto start = std::chrono::steady_clock::now();
            run.refused = !work();
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const ssize_t written = write(pipeEnds[1], &run, sizeof run);
        _exit(written == sizeof run ? 0 : 1);
    }
    close(pipeEnds[1]);
    ChildRun run;
    const ssize_t got = read(pipeEnds[0], &run, sizeof run);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (got != sizeof run || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child failed");
    run.processorSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    run.peakKiB = static_cast<double>(usage.ru_maxrss);
    return run;
}

void BM_DamagedFile(benchmark::State& state, void (*writeFile)(const QString&), bool (*load)(const QString&))
{
    ensureApplication();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("damaged.qxt"));
    writeFile(path);
    ChildRun run;
    double idleKiB = 0.0;
    for (auto _ : state) {
        idleKiB = inChild({}).peakKiB;
        run = inChild([&] { return load(path); });
        state.SetIterationTime(run.seconds);
    }
    state.counters["MB_file"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
    state.counters["seconds"] = run.seconds;
    state.counters["cpu_seconds"] = run.processorSeconds;
    state.counters["refused"] = run.refused ? 1.0 : 0.0;
    state.counters["peak_MiB"] = (run.peakKiB - idleKiB) / 1024.0;
}

// Each file is loaded once, in a child of its own, which times the load.
void onceInAChild(benchmark::internal::Benchmark* run)
{
    run->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(BM_DamagedFile, loggia_connTypes, writeDamagedLoggia, loadLoggia)->Apply(onceInAChild);
BENCHMARK_CAPTURE(BM_DamagedFile, line_load_connectorNames, writeDamagedLineLoadCase, loadLineLoadCase)->Apply(onceInAChild);
BENCHMARK_CAPTURE(BM_DamagedFile, loggia_projectName, writeLongProjectName, loadLoggia)->Apply(onceInAChild);
BENCHMARK_CAPTURE(BM_DamagedFile, line_load_record_name, writeLongRecordName, loadLineLoadCase)->Apply(onceInAChild);
BENCHMARK_CAPTURE(BM_DamagedFile, loggia_deadWeight, writeLongDeadWeight, loadLoggia)->Apply(onceInAChild);
