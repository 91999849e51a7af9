#ifndef QUARIX_TESTS_POSTPROC_VTUFILE_H
#define QUARIX_TESTS_POSTPROC_VTUFILE_H

#include "GoldenFile.h"
#include "ProjectTrees.h"
#include "vomra2/grid/MeshFixture.h"
#include "vomra2/grid/HybridGrid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quarix::test {

using GridHandle = std::shared_ptr<const vomra2::volume2dGrid::hybrid::Grid>;

inline GridHandle gridOf(const MeshFixture& mesh)
{
    return std::make_shared<const vomra2::volume2dGrid::hybrid::Grid>(mesh.proxy(), 1.0);
}

// A file prefix of its own for the running test, in the test's working
// folder; the file from an earlier run is removed.
inline std::string testPrefix()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string prefix = std::string("vtu_") + info->test_suite_name() + "_" + info->name();
    std::remove((prefix + ".vtu").c_str());
    return prefix;
}

// The file prefix + ".vtu", made new for an exporter.
inline std::ofstream vtuFile(const std::string& prefix)
{
    return std::ofstream(prefix + ".vtu");
}

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The line after the first line equal to `marker`, or "" when there is none.
inline std::string lineAfter(const std::string& text, const std::string& marker)
{
    const auto lines = linesOf(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == marker)
            return lines[i + 1];
    return "";
}

// What a reader sees of a written file: the point and cell counts and every
// DataArray's values by name.
struct VtuContents {
    std::size_t numPoints = 0;
    std::size_t numCells = 0;
    std::map<std::string, std::vector<double>> arrays;
};

inline std::string attribute(const std::string& line, const std::string& name)
{
    const std::string key = name + "=\"";
    const auto start = line.find(key);
    if (start == std::string::npos)
        return "";
    const auto first = start + key.size();
    return line.substr(first, line.find('"', first) - first);
}

inline VtuContents readVtu(const std::string& text)
{
    VtuContents contents;
    const auto lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("<Piece ", 0) == 0) {
            contents.numPoints = std::stoul(attribute(lines[i], "NumberOfPoints"));
            contents.numCells = std::stoul(attribute(lines[i], "NumberOfCells"));
        }
        if (lines[i].rfind("<DataArray ", 0) != 0 || i + 1 == lines.size())
            continue;
        std::istringstream values(lines[i + 1]);
        auto& array = contents.arrays[attribute(lines[i], "Name")];
        for (double value; values >> value;)
            array.push_back(value);
    }
    return contents;
}

inline std::string goldenPath(const std::string& name)
{
    return sourceTree() + "/tests/postproc/golden/" + name;
}

} // namespace quarix::test

#endif
