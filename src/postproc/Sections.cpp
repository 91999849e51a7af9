/*
 * Writes the fixed text around the data of a VTK file straight to the stream. Opening and closing
 * tags are split between writeHeader and writeFooter, so the header must come first, the sections
 * next and the footer last.
 */
#include "postproc/Sections.h"

namespace vtu {

void writeHeader(std::ostream& stream, std::uint64_t numPoints, std::uint64_t numCells)
{
    stream << "<?xml version=\"1.0\"?>" << std::endl;
    stream << "<VTKFile type=\"UnstructuredGrid\" version=\"1.0\" byte_order=\"LittleEndian\">" << std::endl;
    stream << "<UnstructuredGrid>" << std::endl;
    stream << "<Piece NumberOfPoints=\"" << numPoints << "\" NumberOfCells=\"" << numCells << "\">" << std::endl;
}

// Expects three values per point, 3 * numPoints in all; the length is not compared with the
// header's count.
void writePoints(std::ostream& stream, const std::vector<double>& points)
{
    stream << "<Points>" << std::endl;
    stream << "<DataArray type=\"Float32\" Name=\"Vertices\" NumberOfComponents=\"3\" format=\"ascii\">" << std::endl;
    writeValuesLine(stream, points);
    stream << "</DataArray>" << std::endl;
    stream << "</Points>" << std::endl;
}

void writeFooter(std::ostream& stream)
{
    stream << "</Piece>" << std::endl;
    stream << "</UnstructuredGrid>" << std::endl;
    stream << "</VTKFile>" << std::endl;
}

} // namespace vtu
