// The debug files of the analysis: their names, their contents read back
// against the returned reactions, and the analysis unchanged by them.

#include "analysis/Analyse.h"
#include "analysis/SlabFixture.h"
#include "analysis/StdoutCapture.h"
#include "analysis/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zeb::fem {
namespace {

using test::Results;
using test::TemporaryFolder;
using test::WorkingDirectory;

constexpr SpringPair clampedSprings{2.5e8, 1e7};
constexpr SpringPair hingedSprings{2.5e8, 0.0};

// A coarse 2 x 1.2 m slab under its surface load, supported on the boundaries
// given, one interval each.
AnalysisInput slab(const std::vector<unsigned int>& supported)
{
    AnalysisInput input = test::rectangularSlab(2.0, 1.2, 0.3);
    input.surfaceLoad = 5000.0;
    input.thickOut = 0.16;
    for (const unsigned int b : supported)
        input.springs[b] = {b == 0 ? clampedSprings : hingedSprings};
    return input;
}

struct Outcome
{
    Results results{4};
    std::string log;
};

Outcome run(const AnalysisInput& input)
{
    Outcome run;
    std::ostringstream log;
    test::StdoutCapture stdoutCapture;
    analyse(input, run.results.lists(), log);
    stdoutCapture.text();
    run.log = log.str();
    return run;
}

Outcome debugRun(AnalysisInput input, const std::string& prefix)
{
    input.debug = true;
    input.debugFile = prefix;
    return run(input);
}

std::set<std::string> filesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The rows of numbers of a text file, blank lines kept as empty rows.
std::vector<std::vector<double>> rowsOf(const std::filesystem::path& file, bool skipHeader)
{
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::vector<std::vector<double>> rows;
    std::string line;
    if (skipHeader)
        std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::vector<double> row;
        for (double value; cells >> value;)
            row.push_back(value);
        rows.push_back(row);
    }
    return rows;
}

// Rows (X, V, M) read back equal the returned lists of boundary b to the six
// digits of the stream's default format.
void expectRowsOf(const Results& results, unsigned int b, const std::vector<std::vector<double>>& rows,
    std::size_t first)
{
    const std::size_t n = results.positions[b].size();
    ASSERT_GE(rows.size(), first + n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& row = rows[first + i];
        ASSERT_EQ(row.size(), 3u) << "row " << first + i;
        const double expected[3] = {results.positions[b][i], results.forces[b][i], results.moments[b][i]};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(row[k], expected[k], 5e-6 * std::abs(expected[k]) + 1e-12) << "boundary " << b << ", point " << i;
    }
}

bool hasDebugLines(const std::string& log)
{
    return log.find("# [D]") != std::string::npos || log.find("# Write reactions") != std::string::npos;
}

TEST(DebugOutputs, WithoutDebugNothingIsWrittenOrLogged)
{
    const TemporaryFolder folder;
    AnalysisInput input = slab({0, 1});
    input.debugFile = (folder.path() / "run").string();
    const Outcome plain = run(input);
    EXPECT_TRUE(filesIn(folder.path()).empty());
    EXPECT_FALSE(hasDebugLines(plain.log)) << plain.log;
}

TEST(DebugOutputs, PrefixNamesEveryFile)
{
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "out");
    const std::string prefix = (folder.path() / "out" / "run1").string();
    const Outcome debugged = debugRun(slab({0, 1}), prefix);
    EXPECT_EQ(filesIn(folder.path() / "out"),
        (std::set<std::string>{"run1.react.0.dat", "run1.react.1.dat", "run1.vtu", "run1.clamped.txt"}));
    for (const std::string& line : {"{VUVAVU::analyse} # Write reactions for boundary 0 to " + prefix + ".react.0.dat\n",
             "{VUVAVU::analyse} # Write reactions for boundary 1 to " + prefix + ".react.1.dat\n",
             std::string("{VUVAVU::analyse} # [D] Computing stress resultants ... \n"),
             std::string("{VUVAVU::analyse} # [D] Domain solution\n"),
             "{VUVAVU::analyse} # [D] Writing debug information to " + prefix + " and " + prefix + ".vtu\n"})
        EXPECT_NE(debugged.log.find(line), std::string::npos) << line << debugged.log;
    EXPECT_LT(debugged.log.find("# Sum of reactions"), debugged.log.find("# [D] Computing"));
    EXPECT_EQ(debugged.log.find("[E]"), std::string::npos);
}

TEST(DebugOutputs, EmptyPrefixWritesIntoTheWorkingDirectory)
{
    const TemporaryFolder folder;
    const WorkingDirectory inFolder(folder.path());
    const Outcome debugged = debugRun(slab({0}), "");
    EXPECT_EQ(filesIn(folder.path()), (std::set<std::string>{".react.0.dat", ".vtu", "balcony.clamped.txt"}));
    EXPECT_NE(debugged.log.find("# [D] Writing debug information to balcony and .vtu\n"), std::string::npos)
        << debugged.log;
}

// Boundary 2 runs against its axis and is re-sorted: its table holds the
// re-sorted, negated values the caller receives. Boundary 1 has no support,
// so neither a table nor lines in the clamped list.
TEST(DebugOutputs, TablesAndClampedListHoldTheReturnedReactions)
{
    const TemporaryFolder folder;
    const std::string prefix = (folder.path() / "run").string();
    const Outcome debugged = debugRun(slab({0, 2, 3}), prefix);
    EXPECT_NE(debugged.log.find("# Resort results from boundary 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(prefix + ".react.1.dat"));

    std::ifstream table(prefix + ".react.0.dat");
    std::string header;
    std::getline(table, header);
    EXPECT_EQ(header, "X" + std::string(19, ' ') + "V" + std::string(15, ' ') + "M" + std::string(15, ' '));
    for (const unsigned int b : {0u, 2u, 3u}) {
        const auto rows = rowsOf(prefix + ".react." + std::to_string(b) + ".dat", true);
        EXPECT_EQ(rows.size(), debugged.results.positions[b].size()) << "boundary " << b;
        expectRowsOf(debugged.results, b, rows, 0);
    }

    // Each supported boundary's points, then two more line breaks: two empty
    // rows after every block.
    const auto rows = rowsOf(prefix + ".clamped.txt", false);
    std::size_t first = 0;
    for (const unsigned int b : {0u, 2u, 3u}) {
        expectRowsOf(debugged.results, b, rows, first);
        first += debugged.results.positions[b].size();
        ASSERT_GE(rows.size(), first + 2);
        EXPECT_TRUE(rows[first].empty() && rows[first + 1].empty()) << "after boundary " << b;
        first += 2;
    }
    EXPECT_EQ(rows.size(), first);
}

// Files that cannot be opened cost their contents and one "[E] " line each,
// nothing of the results; the debugged and the plain analysis agree exactly.
TEST(DebugOutputs, UnopenableFilesAreLoggedAndChangeNoResult)
{
    const TemporaryFolder folder;
    const AnalysisInput input = slab({0, 1});
    const Outcome plain = run(input);
    const std::string prefix = (folder.path() / "missing" / "run").string();
    const Outcome debugged = debugRun(input, prefix);
    for (const std::string& file :
        {prefix + ".react.0.dat", prefix + ".react.1.dat", prefix + ".vtu", prefix + ".clamped.txt"})
        EXPECT_NE(debugged.log.find("{VUVAVU::analyse} [E] Cannot open " + file + "\n"), std::string::npos)
            << file << debugged.log;
    EXPECT_NE(debugged.log.find("# Analysis done"), std::string::npos);
    const Results& a = plain.results;
    const Results& b = debugged.results;
    EXPECT_EQ(a.positions, b.positions);
    EXPECT_EQ(a.forces, b.forces);
    EXPECT_EQ(a.moments, b.moments);
    EXPECT_EQ(a.peakForces, b.peakForces);
    EXPECT_EQ(a.peakMoments, b.peakMoments);
    EXPECT_EQ(a.forceIntegrals, b.forceIntegrals);
    EXPECT_EQ(a.momentIntegrals, b.momentIntegrals);
}

} // namespace
} // namespace zeb::fem
