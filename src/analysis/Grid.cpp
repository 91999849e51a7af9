/*
 * Holds the shape-independent part of the slab mesh. The constructor only turns section lengths
 * into cell counts and sizes; the nodes and elements are appended afterwards through addNode and
 * addQuad, which fill the flat arrays that proxy() exposes. The locating helpers go the other way,
 * from a position along a run of cells to a cell index and a local coordinate. Counts are kept
 * within int, because the element records use int indices.
 */
#include "analysis/Grid.h"

#include "analysis/MeshTooFineException.h"
#include "vomra2/grid/ElementType.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace zeb::fem {

Grid::Grid(double h, const std::vector<double>& sectionsX, const std::vector<double>& sectionsY)
{
    // The negated comparison also refuses NaN, for which h > 0.0 is false.
    if (!(h > 0.0) || !std::isfinite(h)) {
        throw std::invalid_argument("Mesh size must be positive and finite, got " + fixed(h));
    }
    if (sectionsX.empty() || sectionsY.empty()) {
        throw std::invalid_argument("Every supported boundary needs at least one interval");
    }
    for (const double length : sectionsX) {
        // A section of length 0 still gets one (empty) cell.
        m_cellCountsX.push_back(std::max(1, cellsOf(length, h)));
        // Dividing by the count after the maximum never divides by zero. A length of 2.5 with h =
        // 1 gives 3 cells of about 0.833, so the cells fill the section exactly up to rounding.
        m_cellSizesX.push_back(length / m_cellCountsX.back());
    }
    for (const double length : sectionsY) {
        m_cellCountsY.push_back(std::max(1, cellsOf(length, h)));
        m_cellSizesY.push_back(length / m_cellCountsY.back());
    }
}

Grid::~Grid() = default;

std::uint64_t Grid::numElements() const { return m_elementTypes.size(); }
std::uint64_t Grid::numNodes() const { return m_coordinates.size() / 2; }

// The pointers go stale when an array reallocates, so take the proxy only once all nodes and
// elements have been added.
vomra2::grid::proxy::GridProxy Grid::proxy() const
{
    vomra2::grid::proxy::GridProxy proxy;
    proxy.worldDim = 2;
    proxy.dim = 2;
    proxy.numElements = numElements();
    proxy.numNodes = numNodes();
    proxy.coordinates = m_coordinates.data();
    proxy.types = m_elementTypes.data();
    proxy.offsets = m_offsets.data();
    proxy.connectivity = m_connectivity.data();
    return proxy;
}

const std::vector<int>& Grid::cellCountsX() const { return m_cellCountsX; }
const std::vector<int>& Grid::cellCountsY() const { return m_cellCountsY; }
const std::vector<double>& Grid::cellSizesX() const { return m_cellSizesX; }
const std::vector<double>& Grid::cellSizesY() const { return m_cellSizesY; }
const std::vector<double>& Grid::coordinates() const { return m_coordinates; }
const std::vector<std::uint64_t>& Grid::elementTypes() const { return m_elementTypes; }
const std::vector<std::uint64_t>& Grid::offsets() const { return m_offsets; }
const std::vector<std::uint64_t>& Grid::connectivity() const { return m_connectivity; }

void Grid::checkLength(double length)
{
    if (!(length >= 0.0) || !std::isfinite(length)) {
        throw std::invalid_argument("Length must be finite and not negative, got " + fixed(length));
    }
}

int Grid::cellsOf(double length, double h)
{
    checkLength(length);
    const double cells = std::ceil(length / h);
    // Compared while still a double: converting a value beyond int's range would be undefined, and
    // a quotient that overflows to infinity is caught here too.
    if (cells > maxCount) {
        throw MeshTooFineException("Mesh size " + general(h) + " m is below the grid's minimum of " +
            general(length / maxCount) + " m for a length of " + general(length) + " m");
    }
    return static_cast<int>(cells);
}

int Grid::checkedCount(std::int64_t count)
{
    if (count > maxCount) {
        throw MeshTooFineException("Mesh has " + std::to_string(count) + " cells, more than the " +
            std::to_string(maxCount) + " the grid can number");
    }
    return static_cast<int>(count);
}

std::int64_t Grid::sumOf(const std::vector<int>& counts)
{
    // The 64-bit start value makes the additions 64-bit; a plain 0 would sum in int and could
    // overflow before checkedCount sees the total.
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

void Grid::reserveMesh(std::int64_t nodes, std::int64_t elements)
{
    m_coordinates.reserve(2 * nodes);
    m_elementTypes.reserve(elements);
    m_offsets.reserve(elements);
    m_connectivity.reserve(4 * elements);
}

void Grid::addNode(double x, double y)
{
    m_coordinates.push_back(x);
    m_coordinates.push_back(y);
}

void Grid::addQuad(std::int64_t lowerLeft, std::int64_t lowerRight, std::int64_t upperRight, std::int64_t upperLeft)
{
    m_elementTypes.push_back(mrbase::grid::Quad4);
    // Read before the four nodes are appended, so it is the position of this element's first node.
    m_offsets.push_back(m_connectivity.size());
    m_connectivity.insert(m_connectivity.end(), {static_cast<std::uint64_t>(lowerLeft),
        static_cast<std::uint64_t>(lowerRight), static_cast<std::uint64_t>(upperRight),
        static_cast<std::uint64_t>(upperLeft)});
}

// Counts {2, 1} with sizes {0.5, 2} give {0, 0.5, 1, 3}. Neighbouring sections share the node
// between them.
std::vector<double> Grid::runningSums(const std::vector<int>& counts, const std::vector<double>& sizes)
{
    std::vector<double> sums{0.0};
    for (std::size_t k = 0; k < counts.size(); ++k) {
        for (int cell = 0; cell < counts[k]; ++cell) {
            sums.push_back(sums.back() + sizes[k]);
        }
    }
    return sums;
}

// The returned index counts cells across all sections, not within one. Two cells of 0.5 from start
// 0 place p = 0.75 at {1, 0.5}; with a positive tolerance, p = 0.5 lands at {0, 1}, the end of the
// earlier cell. The caller keeps p at or above start.
std::optional<Grid::CellPoint> Grid::locateInSections(const std::vector<int>& counts,
    const std::vector<double>& sizes, double start, double p, double tolerance)
{
    double t0 = start;
    int passed = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        for (int cell = 0; cell < counts[k]; ++cell, ++passed) {
            const double t1 = t0 + sizes[k];
            if (t1 > p) {
                // With p not below start, t0 <= p holds at every cell, so t1 > p implies t1 > t0
                // and an empty cell is never divided by.
                return CellPoint{passed, (p - t0) / (t1 - t0)};
            }
            if (std::abs(t1 - p) < tolerance) {
                return CellPoint{passed, 1.0};
            }
            t0 = t1;
        }
    }
    return std::nullopt;
}

Grid::CellPoint Grid::equalCellPoint(double u, int count)
{
    // With 4 cells, u = 2.25 gives {2, 0.25}, while u = 4 would floor to cell 4 and is held in
    // cell 3 with local coordinate 1.
    const int cell = std::min(static_cast<int>(std::floor(u)), count - 1);
    return {cell, std::min(u - cell, 1.0)};
}

void Grid::checkArclength(double s)
{
    if (!(s >= 0.0 && s <= 1.0)) {
        throw std::domain_error(fixed(s) + " is not in [0,1]");
    }
}

std::string Grid::fixed(double value)
{
    // The first call only measures the text. The second needs one character more for the
    // terminating null, which falls on the string's own terminator.
    std::string text(std::snprintf(nullptr, 0, "%f", value), '\0');
    std::snprintf(text.data(), text.size() + 1, "%f", value);
    return text;
}

std::string Grid::general(double value)
{
    std::string text(std::snprintf(nullptr, 0, "%g", value), '\0');
    std::snprintf(text.data(), text.size() + 1, "%g", value);
    return text;
}

} // namespace zeb::fem
