#ifndef QUARIX_POSTPROC_SECTIONS_H
#define QUARIX_POSTPROC_SECTIONS_H

#include <cstdint>
#include <ostream>
#include <vector>

// The fixed parts of a VTK XML unstructured-grid file in ASCII. Every line
// ends with a newline and a flush; no line is indented. Values are written by
// the stream's default output (at most six significant digits), each followed
// by one blank, so a values line ends with a blank.
namespace vtu {

// The XML declaration, the VTKFile and UnstructuredGrid tags and the Piece
// line with its point and cell counts.
void writeHeader(std::ostream& stream, std::uint64_t numPoints, std::uint64_t numCells);

// The Points section: the array "Vertices" of three components (x, y, z per
// point).
void writePoints(std::ostream& stream, const std::vector<double>& points);

// The three closing lines </Piece>, </UnstructuredGrid> and </VTKFile>.
void writeFooter(std::ostream& stream);

// One line of values, each followed by a blank.
template <class Value>
void writeValuesLine(std::ostream& stream, const std::vector<Value>& values)
{
    for (const Value& value : values)
        stream << value << ' ';
    stream << std::endl;
}

} // namespace vtu

#endif
