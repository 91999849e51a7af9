/*
 * Reads a VTK XML file with ASCII arrays into plain vectors that a test can compare. It goes line
 * by line and is no general XML parser: a tag has to begin its line, and an array's values have to
 * stand on the single line after its tag. readVtuFile remembers the section it is in, which
 * decides where the next array goes, while attributeOf and numbersOf take single lines apart.
 */
#ifndef QUARIX_TESTS_ANALYSIS_VTUREADER_H
#define QUARIX_TESTS_ANALYSIS_VTUREADER_H

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zeb::fem::test {

// What a reader of the analysis's ASCII VTK file sees: the piece's counts,
// the points, the cell types and the data arrays of each section in file
// order.
struct VtuFile
{
    using Arrays = std::vector<std::pair<std::string, std::vector<double>>>;

    std::size_t numPoints = 0;
    std::size_t numCells = 0;
    // x, y, z of every point.
    std::vector<double> points;
    std::vector<double> types;
    Arrays pointData;
    Arrays cellData;
    // Set only by the closing VTKFile line, so it stays false for a file that is cut short or
    // cannot be opened.
    bool complete = false;

    // An unknown name gives an empty list instead of an error; it is static so that the returned
    // reference stays valid. Other references last only as long as this object's arrays.
    const std::vector<double>& pointArray(const std::string& name) const
    {
        for (const auto& [arrayName, values] : pointData)
            if (arrayName == name)
                return values;
        static const std::vector<double> none;
        return none;
    }
};

// The value between the quotes after name=, so NumberOfPoints="12" gives 12; empty where the
// attribute is missing.
inline std::string attributeOf(const std::string& line, const std::string& name)
{
    const std::string key = name + "=\"";
    const auto start = line.find(key);
    if (start == std::string::npos)
        return "";
    const auto first = start + key.size();
    return line.substr(first, line.find('"', first) - first);
}

// Stops at the first text that is no number: "1 2 x 3" gives 1 and 2.
inline std::vector<double> numbersOf(const std::string& line)
{
    std::istringstream in(line);
    std::vector<double> values;
    for (double value; in >> value;)
        values.push_back(value);
    return values;
}

inline VtuFile readVtuFile(const std::string& path)
{
    VtuFile file;
    std::ifstream in(path);
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("<Piece ", 0) == 0) {
            // std::stoul throws on an empty text, so a piece without its counts ends the reading
            // with an exception.
            file.numPoints = std::stoul(attributeOf(line, "NumberOfPoints"));
            file.numCells = std::stoul(attributeOf(line, "NumberOfCells"));
        } else if (line.rfind("<Points", 0) == 0 || line.rfind("<Cells", 0) == 0 || line.rfind("<PointData", 0) == 0
            || line.rfind("<CellData", 0) == 0) {
            // The tag's bare name: in "<PointData>" the bracket is found at 10, and the 9
            // characters from 1 on are PointData.
            section = line.substr(1, line.find_first_of(" >") - 1);
        } else if (line == "</VTKFile>") {
            file.complete = true;
        } else if (line.rfind("<DataArray ", 0) == 0) {
            // Takes the values' line out of the loop's hands. Cell arrays other than types are
            // read past and dropped.
            std::string values;
            std::getline(in, values);
            const std::string name = attributeOf(line, "Name");
            if (section == "Points")
                file.points = numbersOf(values);
            else if (section == "Cells" && name == "types")
                file.types = numbersOf(values);
            else if (section == "PointData")
                file.pointData.emplace_back(name, numbersOf(values));
            else if (section == "CellData")
                file.cellData.emplace_back(name, numbersOf(values));
        }
    }
    return file;
}

} // namespace zeb::fem::test

#endif
