#ifndef QUARIX_ANALYSIS_GRID_H
#define QUARIX_ANALYSIS_GRID_H

#include "analysis/BoundaryEdge.h"
#include "analysis/ClampedEdge.h"
#include "analysis/ElementPoint.h"
#include "vomra2/grid/GridProxy.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zeb::fem {

// Abstract mesh of a balcony slab: four-node quadrilaterals whose mesh lines
// follow the connector intervals ("sections") of the supported boundaries, so
// every interval is covered by whole cells. The mesh is stored in the flat
// form the finite-element library reads and never changes after the shape's
// constructor has built it.
//
// Contract of the mesh:
// - every element is a Quad4 with its nodes counter-clockwise: lower left,
//   lower right, upper right, upper left; element i starts at 4 i in the
//   connectivity;
// - local node k of an element sits at (0, 0), (1, 0), (1, 1), (0, 1) of the
//   unit square for k = 0 .. 3; local edge k joins local nodes k and k + 1
//   (edge 3 joins 3 and 0);
// - boundaries are numbered counter-clockwise; boundary k runs from corner k
//   to corner k + 1, the last one back to corner 0.
class Grid
{
public:
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    virtual ~Grid();

    std::uint64_t numElements() const;
    std::uint64_t numNodes() const;
    // The mesh handed to the finite-element library: dimensions 2 and 2,
    // element and node counts, and pointers into this grid's arrays. The
    // proxy owns nothing and is valid as long as this grid lives.
    vomra2::grid::proxy::GridProxy proxy() const;

    // Cell count n = ceil(L / h) (at least 1) and cell size L / n of every
    // section, in section order.
    const std::vector<int>& cellCountsX() const;
    const std::vector<int>& cellCountsY() const;
    const std::vector<double>& cellSizesX() const;
    const std::vector<double>& cellSizesY() const;

    // Flat mesh: (x, y) per node; element type, first connectivity position
    // and four node indices per element.
    const std::vector<double>& coordinates() const;
    const std::vector<std::uint64_t>& elementTypes() const;
    const std::vector<std::uint64_t>& offsets() const;
    const std::vector<std::uint64_t>& connectivity() const;

    // Writes the shape, its cell counts and (L-shape) its sections.
    virtual std::ostream& print(std::ostream& out) const = 0;
    // Element sides along the supported part of a boundary (overhangs left
    // out), in order of increasing x or y.
    virtual std::vector<ClampedEdge> clampedEdges(unsigned int boundary) const = 0;
    // The element touching a corner and the corner's local point in it.
    virtual ElementPoint cornerPoint(unsigned int corner) const = 0;
    // The point at relative arclength s (0 <= s <= 1) along a boundary,
    // measured from its end with the smaller coordinate.
    virtual ElementPoint boundaryPoint(unsigned int boundary, double s) const = 0;
    // Every element side of a boundary, overhangs included, in order of
    // increasing coordinate along it.
    virtual std::vector<BoundaryEdge> boundaryEdges(unsigned int boundary) const = 0;
    // Per boundary +1 where its counter-clockwise direction runs towards
    // increasing x or y, else -1.
    virtual std::vector<double> orientationSigns() const = 0;
    // Per boundary the nodal rotation (1 = alpha, 2 = beta) a line moment
    // along it acts on.
    virtual std::vector<int> rotationDofIndices() const = 0;
    // The coordinate (0 = x, 1 = y) along which a boundary runs.
    virtual unsigned int tangentAxis(unsigned int boundary) const = 0;
    // The coordinate along the tangent axis where the boundary's first
    // connector interval begins.
    virtual double intervalOrigin(unsigned int boundary) const = 0;

protected:
    // A position inside a run of cells: the cell's index in the run and the
    // local coordinate (0 .. 1) inside that cell.
    struct CellPoint
    {
        int index;
        double local;
    };

    // Cuts the x and y sections into cells of at most about h. Throws
    // std::invalid_argument for a mesh size that is not positive and finite,
    // for an empty list of sections and for a length that is negative or not
    // finite.
    Grid(double h, const std::vector<double>& sectionsX, const std::vector<double>& sectionsY);

    // Throws std::invalid_argument for a negative or non-finite length.
    static void checkLength(double length);
    // The most cells the int element indices of the records can number.
    static constexpr std::int64_t maxCount = std::numeric_limits<int>::max();

    // ceil(length / h) cells, 0 for a length of 0; the length is checked.
    // Throws MeshTooFineException for more than maxCount cells, that is for
    // an h below the grid's minimum length / maxCount, naming that minimum.
    static int cellsOf(double length, double h);
    // The count as int; throws MeshTooFineException, naming maxCount, when it
    // does not fit the int element indices of the records.
    static int checkedCount(std::int64_t count);
    static std::int64_t sumOf(const std::vector<int>& counts);

    void reserveMesh(std::int64_t nodes, std::int64_t elements);
    void addNode(double x, double y);
    void addQuad(std::int64_t lowerLeft, std::int64_t lowerRight, std::int64_t upperRight, std::int64_t upperLeft);

    // Node positions of a run of section cells: 0 followed by the running sum
    // of the cell sizes, section by section; one entry more than cells.
    static std::vector<double> runningSums(const std::vector<int>& counts, const std::vector<double>& sizes);
    // Walks the cells of the sections from start on and returns the first
    // cell whose end lies beyond p, or, failing that, the first whose end lies
    // within tolerance of p (with local coordinate 1). Nothing when no cell
    // qualifies.
    static std::optional<CellPoint> locateInSections(const std::vector<int>& counts,
        const std::vector<double>& sizes, double start, double p, double tolerance);
    // The cell of a run of equal cells holding the scaled position u (in
    // cells); the far end of the run stays in the last of its count cells.
    static CellPoint equalCellPoint(double u, int count);

    // Throws std::domain_error "<s> is not in [0,1]" unless 0 <= s <= 1.
    static void checkArclength(double s);
    // printf "%f" form of a value, as the error messages write it.
    static std::string fixed(double value);
    // printf "%g" form of a value, for the mesh sizes and lengths of the
    // refused meshes, whose limits "%f" would show as 0.
    static std::string general(double value);

private:
    std::vector<int> m_cellCountsX;
    std::vector<int> m_cellCountsY;
    std::vector<double> m_cellSizesX;
    std::vector<double> m_cellSizesY;
    std::vector<double> m_coordinates;
    std::vector<std::uint64_t> m_elementTypes;
    std::vector<std::uint64_t> m_offsets;
    std::vector<std::uint64_t> m_connectivity;
};

} // namespace zeb::fem

#endif
