#ifndef QUARIX_POSTPROC_EXPORTER_H
#define QUARIX_POSTPROC_EXPORTER_H

#include "postproc/Component.h"
#include "postproc/Data.h"
#include "postproc/Entity.h"
#include "postproc/ScalarFunction.h"
#include "vomra2/grid/HybridGrid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vtu {

// Writes a two-dimensional hybrid grid with fields on its points and cells as
// a VTK XML unstructured-grid file in ASCII into a file that the caller opened.
//
// Life cycle: the constructor takes the file, checks the grid's numbering and
// writes everything up to </Cells>; data entries are then appended; the
// destructor writes the PointData and CellData sections and the closing lines
// and closes the file.
//
// Numbering of the file (V vertices, E edges of the leaf view):
// - point i < V is the vertex of index i; in quadratic mode point V + j is the
//   midpoint of the edge of index j, so there are V + E points, else V;
// - cells follow the storage order of the leaf view; a cell lists its
//   vertices in local order, then (quadratic) its edge midpoints in the order
//   of VtuNode2LocaEdgeIDs;
// - a point entry holds its values in point order, a cell entry by the cell
//   mapper's index (triangles first, then quadrilaterals).
//
// A file that is not open is not written and not reported: the debug output
// is optional and the calculation goes on without it. The grid must not
// change while the exporter lives.
class Exporter
{
public:
    using GridHandle = std::shared_ptr<const vomra2::volume2dGrid::hybrid::Grid>;
    using DataList = std::vector<std::unique_ptr<Data>>;

    // Shares the grid for its whole life. Takes the file and writes the mesh
    // into it. Throws the std::runtime_error of checkGridNumbering_ when a
    // vertex or edge index is not below its count; the file then stays empty.
    Exporter(const GridHandle& grid, std::ofstream file, bool quadratic);
    // Completes and closes the file. Lets no exception out: an entry with a
    // part never set or with a wrong number of values is reported with its
    // error text on the standard error stream, and the file stays incomplete.
    ~Exporter();
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;

    // Samples a field at the points (POINT_DATA) or at the cell centroids
    // (CELL_DATA) and appends it as a one-component entry called `name`. The
    // four instances take Component<0>, Component<1>, Component<2> and
    // ScalarFunction. A sampling failure appends nothing. Any other entity
    // writes "vtu::Exporter::operator(): Unknown vtu-entity!" to the standard
    // error stream and ends the program with exit code -1 before sampling: no
    // caller passes one. Returns the exporter for chained calls.
    template <class Field>
    Exporter& operator()(std::string name, const Field& field, Entity entity);

    // Appends an empty entry to the point or cell data and returns it; it
    // stays owned by the exporter and valid until the exporter is destroyed.
    // Any other entity ends the program like operator().
    Data* appendData(Entity entity);

    const GridHandle& grid() const { return grid_; }
    // Whether the file could be opened; a closed exporter writes nothing.
    bool isOpen() const { return stream_.is_open(); }
    bool quadratic() const { return quadratic_; }
    const DataList& pointData() const { return pointData_; }
    const DataList& cellData() const { return cellData_; }

    // The VTK cell type of a shape from SEGMENT to PYRAMID, linear or
    // quadratic. Any other shape writes "vtu::Exporter::getVtkType_(): Unknown
    // reference element type = " and the shape's name to the standard error
    // stream and ends the program with exit code -1: no plate grid reaches it.
    static std::uint64_t getVtkType_(mrbase::grid::ReferenceElementType shape, bool quadratic);

    // GridEntity is vomra2::volume2dGrid::hybrid::Node (the vertices) or Edge.
    template <class GridEntity>
    static void checkGridNumbering_(const GridHandle& grid);
    // The check itself: the first index not below `count` (or negative)
    // throws std::runtime_error, for vertices
    //   "vtu::Exporter::checkGridNumbering_(): Node entities are either not
    //   numbered consecutively or numbering doesn't start with 0:\n"
    //   "nodeID      = <index>\nnumVertices = <count>"
    // and for edges the same with "Edge", "edgeID       = " and "numEdges  = ".
    template <class GridEntity>
    static void checkIndices_(const std::vector<std::int32_t>& indices, std::uint32_t count);

private:
    void writeMesh_();
    void finish_();
    void writeDataSection_(const DataList& list, const std::vector<std::int32_t>& indices);
    std::vector<std::int32_t> getCellIndices_() const;
    DataList& listOf_(Entity entity);

    void writeConnectivity_(const std::vector<std::uint64_t>& connectivity);
    void writeOffsets_(const std::vector<std::uint64_t>& offsets);
    void writeTypes_(const std::vector<std::uint64_t>& types);

    static std::vector<double> getPoints_(const GridHandle& grid, bool quadratic);
    static std::array<double, 2> getEdgeMidpoint_(const vomra2::volume2dGrid::hybrid::Element& cell, std::size_t j);
    static std::vector<std::uint64_t> getConnectivity_(const GridHandle& grid, bool quadratic);
    static std::vector<std::uint64_t> getOffsets_(const GridHandle& grid, bool quadratic);
    static std::vector<std::uint64_t> getTypes_(const GridHandle& grid, bool quadratic);
    static std::uint64_t numPoints_(const GridHandle& grid, bool quadratic);
    static void writeDataArray_(std::ostream& stream, const std::string& name, const std::vector<double>& values,
                                std::int32_t count, const std::vector<std::int32_t>& indices);

    template <class Field>
    static std::vector<double> samplePoints_(const Field& field, const GridHandle& grid, bool quadratic);
    template <class Field>
    static std::vector<double> sampleCells_(const Field& field, const GridHandle& grid);

    GridHandle grid_;
    bool quadratic_;
    std::ofstream stream_;
    bool finished_ = false;
    DataList cellData_;
    DataList pointData_;
};

} // namespace vtu

#endif
