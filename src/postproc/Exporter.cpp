/*
 * Turns a grid and its fields into a VTK XML file in two stages, with the caller's own work
 * between them. Construction checks the numbering and streams the mesh at once; destruction walks
 * the entries collected since then and closes the document. The stages share one point numbering,
 * vertices first and edge midpoints shifted by the vertex count, so the grid must be the same in
 * both. Bad numbering or a badly filled entry throws, whereas an unknown shape or entity ends the
 * process.
 */
#include "postproc/Exporter.h"

#include "postproc/GridCounts.h"
#include "postproc/Sections.h"
#include "postproc/VtuNode2LocaEdgeIDs.h"
#include "vomra2/grid/FatalAssertion.h"

#include <cstdlib>
#include <iostream>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace vtu {
namespace {

using vomra2::volume2dGrid::hybrid::Edge;
using vomra2::volume2dGrid::hybrid::Element;
using vomra2::volume2dGrid::hybrid::GridView;
using vomra2::volume2dGrid::hybrid::Node;
using namespace detail;

// For states that no plate grid reaches.
[[noreturn]] void endProgram(const std::string& message)
{
    // std::exit does not unwind the stack, so an exporter held in a local variable is not
    // destroyed and its file gets no closing lines.
    std::cerr << message << std::endl;
    std::exit(-1);
}

// Left undefined on purpose: only the two specialisations below exist, so a check for another
// entity type does not compile.
template <class GridEntity>
struct NumberingText;

template <>
struct NumberingText<Node> {
    static constexpr const char* kind = "Node";
    static constexpr const char* index = "nodeID      = ";
    static constexpr const char* count = "numVertices = ";
};

template <>
struct NumberingText<Edge> {
    static constexpr const char* kind = "Edge";
    static constexpr const char* index = "edgeID       = ";
    static constexpr const char* count = "numEdges  = ";
};

// The indices of the vertices or of the edges, in storage order.
template <class GridEntity>
std::vector<std::int32_t> indicesOf(const GridView& view)
{
    std::vector<std::int32_t> indices;
    if constexpr (std::is_same_v<GridEntity, Node>) {
        // Takes only the first numVertices(view) entries of the node list, not its whole length,
        // so that the indices are compared with the matching count.
        const auto& nodes = view.leafLevel().nodes;
        for (std::uint32_t i = 0; i < numVertices(view); ++i)
            indices.push_back(nodes.at(i).index);
    } else {
        for (const Edge& edge : view.leafLevel().edges)
            indices.push_back(edge.index);
    }
    return indices;
}

template <class GridEntity>
std::uint32_t countOf(const GridView& view)
{
    if constexpr (std::is_same_v<GridEntity, Node>)
        return numVertices(view);
    else
        return numEdges(view);
}

void writeIntArray(std::ostream& stream, const char* openingLine, const std::vector<std::uint64_t>& values)
{
    stream << openingLine << std::endl;
    writeValuesLine(stream, values);
    stream << "</DataArray>" << std::endl;
}

} // namespace

Exporter::Exporter(const GridHandle& grid, std::ofstream file, bool quadratic)
    : grid_(grid), quadratic_(quadratic), stream_(std::move(file))
{
    // Both checks come before the first write, because the mesh code uses these indices as
    // positions in the point array. A throw here also means that the destructor body never runs,
    // so nothing is added to the file.
    checkGridNumbering_<Node>(grid_);
    checkGridNumbering_<Edge>(grid_);
    writeMesh_();
}

Exporter::~Exporter()
{
    if (finished_)
        return;
    // An exception leaving a destructor would terminate the program, so a failure ends as a
    // message. What was already streamed stays in the file.
    try {
        finish_();
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
    }
}

Data* Exporter::appendData(Entity entity)
{
    DataList& list = listOf_(entity);
    // The list holds pointers, so when it grows only those move and a Data address returned
    // earlier stays good.
    list.push_back(std::make_unique<Data>());
    return list.back().get();
}

std::uint64_t Exporter::getVtkType_(mrbase::grid::ReferenceElementType shape, bool quadratic)
{
    static constexpr std::array<std::uint64_t, 8> linearTypes = {0, 3, 5, 9, 10, 12, 13, 14};
    // Must precede the table lookup, which has no bounds check of its own.
    if (shape < mrbase::grid::SEGMENT || shape > mrbase::grid::PYRAMID) {
        std::ostringstream message;
        message << "vtu::Exporter::getVtkType_(): Unknown reference element type = " << shape;
        endProgram(message.str());
    }
    // The VTK codes of the quadratic shapes are consecutive, those of the linear ones are not,
    // hence one sum and one table. Shape value 2 gives 5 (triangle) or 22 (quadratic triangle).
    return quadratic ? shape + 20 : linearTypes[shape];
}

template <class GridEntity>
void Exporter::checkGridNumbering_(const GridHandle& grid)
{
    const GridView view = grid->leafView();
    checkIndices_<GridEntity>(indicesOf<GridEntity>(view), countOf<GridEntity>(view));
}

template <class GridEntity>
void Exporter::checkIndices_(const std::vector<std::int32_t>& indices, std::uint32_t count)
{
    for (std::int32_t index : indices) {
        // The sign is tested before the cast to unsigned. With a count of 4, index 3 passes, while
        // 4 and -1 both throw.
        if (index >= 0 && static_cast<std::uint32_t>(index) < count)
            continue;
        std::ostringstream message;
        message << "vtu::Exporter::checkGridNumbering_(): " << NumberingText<GridEntity>::kind
                << " entities are either not numbered consecutively or numbering doesn't start with 0:\n"
                << NumberingText<GridEntity>::index << index << "\n"
                << NumberingText<GridEntity>::count << count;
        throw std::runtime_error(message.str());
    }
}

// The definitions stand in this source file, so callers elsewhere can link only against the
// instances named here.
template void Exporter::checkGridNumbering_<Node>(const GridHandle&);
template void Exporter::checkGridNumbering_<Edge>(const GridHandle&);
template void Exporter::checkIndices_<Node>(const std::vector<std::int32_t>&, std::uint32_t);
template void Exporter::checkIndices_<Edge>(const std::vector<std::int32_t>&, std::uint32_t);

// Connectivity, offsets and types are each built by a pass over the elements in storage order, so
// position n means the same cell in all three. The header comes first and needs the point and cell
// counts up front.
void Exporter::writeMesh_()
{
    const GridView view = grid_->leafView();
    writeHeader(stream_, numPoints(view, quadratic_), view.leafLevel().elements.size());
    writePoints(stream_, getPoints_(grid_, quadratic_));
    stream_ << "<Cells>" << std::endl;
    writeConnectivity_(getConnectivity_(grid_, quadratic_));
    writeOffsets_(getOffsets_(grid_, quadratic_));
    writeTypes_(getTypes_(grid_, quadratic_));
    stream_ << "</Cells>" << std::endl;
}

void Exporter::writeConnectivity_(const std::vector<std::uint64_t>& connectivity)
{
    writeIntArray(stream_, "<DataArray type=\"Int32\"  Name=\"connectivity\" format=\"ascii\">", connectivity);
}

void Exporter::writeOffsets_(const std::vector<std::uint64_t>& offsets)
{
    // The leading 0 is implied: the line holds the end offset of each cell.
    writeIntArray(stream_, "<DataArray type=\"Int32\" Name=\"offsets\" format=\"ascii\">",
                  std::vector<std::uint64_t>(offsets.begin() + 1, offsets.end()));
}

void Exporter::writeTypes_(const std::vector<std::uint64_t>& types)
{
    writeIntArray(stream_, "<DataArray type=\"Int32\" Name=\"types\" format=\"ascii\">", types);
}

std::vector<double> Exporter::getPoints_(const GridHandle& grid, bool quadratic)
{
    const GridView view = grid->leafView();
    const std::size_t firstEdgePoint = numVertices(view);
    // Three coordinates per point, zeroed first: store sets x and y only, so z stays 0. Point 2
    // fills elements 6 and 7 and leaves 8 alone.
    std::vector<double> points(3 * numPoints(view, quadratic), 0.0);
    const auto store = [&points](std::size_t point, double x, double y) {
        points.at(3 * point) = x;
        points.at(3 * point + 1) = y;
    };
    for (const Element& cell : view.leafLevel().elements) {
        const auto shape = shapeOf(cell);
        for (std::size_t i = 0; i < vertexCount(shape); ++i) {
            const auto* vertex = cell.vertices.at(i);
            // A vertex shared by several cells is stored once per cell, at the same position with
            // the same coordinates.
            store(static_cast<std::size_t>(vertex->index), vertex->coordinates.x(), vertex->coordinates.y());
        }
        if (!quadratic)
            continue;
        for (std::size_t j = 0; j < edgeCount(shape); ++j) {
            const std::array<double, 2> midpoint = getEdgeMidpoint_(cell, j);
            store(firstEdgePoint + static_cast<std::size_t>(cell.edges.at(j)->index), midpoint[0], midpoint[1]);
        }
    }
    return points;
}

std::array<double, 2> Exporter::getEdgeMidpoint_(const Element& cell, std::size_t j)
{
    const auto& geometry = cell.edges.at(j)->geometry;
    const Eigen::Vector2d q0 = geometry.node(0);
    const Eigen::Vector2d q1 = geometry.node(1);
    Eigen::Vector2d midpoint;
    switch (geometry.type()) {
    case mrbase::grid::Segment2:
        midpoint = 0.5 * q0 + 0.5 * q1;
        break;
    case mrbase::grid::Segment3:
        midpoint = geometry.node(2);
        break;
    case mrbase::grid::Segment4:
        // The cubic Lagrange weights at the middle of the edge, -1/16 for the ends and 9/16 for
        // the inner nodes; they add up to 1. With ends at 0 and 3 and inner nodes at 1 and 2 the
        // result is -0.1875 + 1.6875 = 1.5.
        midpoint = -0.0625 * q0 - 0.0625 * q1 + 0.5625 * geometry.node(2) + 0.5625 * geometry.node(3);
        break;
    default:
        vomra2::grid::reachedEndOfTypelist();
    }
    return {midpoint.x(), midpoint.y()};
}

std::vector<std::uint64_t> Exporter::getConnectivity_(const GridHandle& grid, bool quadratic)
{
    const GridView view = grid->leafView();
    const auto& cells = view.leafLevel().elements;
    const std::uint64_t firstEdgePoint = numVertices(view);
    std::vector<std::uint64_t> connectivity;
    // The last offset is the total number of entries, so the vector is allocated once.
    connectivity.reserve(getOffsets_(grid, quadratic).back());
    for (const Element& cell : cells) {
        const auto shape = shapeOf(cell);
        for (std::size_t i = 0; i < vertexCount(shape); ++i)
            connectivity.push_back(static_cast<std::uint64_t>(cell.vertices.at(i)->index));
        if (!quadratic)
            continue;
        // The file wants edge midpoints in VTK's order, which may differ from the local edge
        // order, so k is mapped to local edge j first. With 9 vertices, the edge of index 4
        // becomes point 13.
        const auto& edgeOrder = *VtuNode2LocaEdgeIDs::get(shape);
        for (std::size_t k = 0; k < edgeCount(shape); ++k) {
            const auto j = static_cast<std::size_t>(edgeOrder.at(k));
            connectivity.push_back(firstEdgePoint + static_cast<std::uint64_t>(cell.edges.at(j)->index));
        }
    }
    return connectivity;
}

std::vector<std::uint64_t> Exporter::getOffsets_(const GridHandle& grid, bool quadratic)
{
    const auto& cells = grid->leafView().leafLevel().elements;
    std::vector<std::uint64_t> offsets;
    offsets.reserve(cells.size() + 1);
    // Running sum with a leading 0, present even for a grid without cells, so back() and the
    // begin() + 1 in writeOffsets_ are valid. A linear triangle followed by a quadrilateral gives
    // 0, 3, 7.
    offsets.push_back(0);
    for (const Element& cell : cells)
        offsets.push_back(offsets.back() + nodeCount(shapeOf(cell), quadratic));
    return offsets;
}

std::vector<std::uint64_t> Exporter::getTypes_(const GridHandle& grid, bool quadratic)
{
    std::vector<std::uint64_t> types;
    for (const Element& cell : grid->leafView().leafLevel().elements)
        types.push_back(getVtkType_(shapeOf(cell), quadratic));
    return types;
}

void Exporter::finish_()
{
    const GridView view = grid_->leafView();
    if (!pointData_.empty()) {
        std::vector<std::int32_t> points(numPoints(view, quadratic_));
        // Point values are already stored in file order, so the index list is simply 0, 1, 2 and
        // so on.
        std::iota(points.begin(), points.end(), 0);
        stream_ << "<PointData Scalars=\"\">" << std::endl;
        writeDataSection_(pointData_, points);
        stream_ << "</PointData>" << std::endl;
    }
    if (!cellData_.empty()) {
        stream_ << "<CellData Scalars=\"\">" << std::endl;
        writeDataSection_(cellData_, getCellIndices_());
        stream_ << "</CellData>" << std::endl;
    }
    writeFooter(stream_);
    stream_.close();
    // Reached only when everything above succeeded; an exception leaves the flag false.
    finished_ = true;
}

// Cells are written in storage order but their values are stored by mapper index, and this list
// translates. For a quadrilateral stored before a triangle it is 1, 0, so the first cell in the
// file gets the second value.
std::vector<std::int32_t> Exporter::getCellIndices_() const
{
    const GridView view = grid_->leafView();
    const CellMapper mapper(*view.indexSet);
    std::vector<std::int32_t> indices;
    for (const Element& cell : view.leafLevel().elements)
        indices.push_back(static_cast<std::int32_t>(mapper.offset_(cell)));
    return indices;
}

void Exporter::writeDataSection_(const DataList& list, const std::vector<std::int32_t>& indices)
{
    for (const auto& entry : list) {
        const std::string name = entry->getDescriptor();
        const std::int32_t count = entry->getDim();
        // The three getters run before the call, so an entry with an unset part throws before its
        // opening tag is written; entries before it are already in the stream.
        writeDataArray_(stream_, name, entry->getRealData(), count, indices);
    }
}

void Exporter::writeDataArray_(std::ostream& stream, const std::string& name, const std::vector<double>& values,
                               std::int32_t count, const std::vector<std::int32_t>& indices)
{
    // Multiplied in 64 bits, so a large grid cannot overflow the product. Checking before the tag
    // keeps a mismatched entry out of the file altogether.
    if (static_cast<std::int64_t>(indices.size()) * count != static_cast<std::int64_t>(values.size()))
        throw std::runtime_error("Sizes don't match: " + std::to_string(indices.size()) + " * "
                                 + std::to_string(count) + " != " + std::to_string(values.size()));
    stream << "<DataArray type=\"Float32\" Name=\"" << name << "\"";
    // VTK assumes one component when the attribute is absent, so scalars go without it.
    if (count >= 2)
        stream << " NumberOfComponents=\"" << count << "\"";
    stream << " format=\"ascii\">" << std::endl;
    // Items follow the order of indices, components stay together: item 2 of a three-component
    // entry reads values 6, 7 and 8.
    for (std::int32_t m : indices)
        for (std::int32_t k = 0; k < count; ++k)
            stream << values.at(static_cast<std::size_t>(m) * static_cast<std::size_t>(count) + static_cast<std::size_t>(k))
                   << ' ';
    // Unlike the mesh arrays, a data array closes on its values line.
    stream << "</DataArray>" << std::endl;
}

Exporter::DataList& Exporter::listOf_(Entity entity)
{
    if (entity == POINT_DATA)
        return pointData_;
    // endProgram does not return, so the last line is reached for CELL_DATA alone.
    if (entity != CELL_DATA)
        endProgram("vtu::Exporter::operator(): Unknown vtu-entity!");
    return cellData_;
}

} // namespace vtu
