/*
 * Builds the nodes and quadrilateral cells of an L-shaped slab, then answers where its corners,
 * boundary sides and arclength points lie. The constructor fixes the cell counts, checks them and
 * calls createMesh; afterwards no search over the mesh takes place. The queries recompute element
 * numbers from the same counts, so the numbering in createMesh and the index formulas in the
 * queries have to change together. Section counts and sizes along boundaries 0 and 1 come from the
 * base grid. Messages go to the caller's stream, which is used long after construction.
 */
#include "analysis/LShapedGrid.h"

#include <stdexcept>

namespace zeb::fem {

namespace {

// A point this close to the end of a leg cell lies at that end: the running
// sum of boundary 0's cells may end just below width2.
constexpr double rowTolerance = 1.4901161193847656e-8;

// An overhang of length zero has no cells. Dividing would give 0 / 0, and that NaN would spoil
// even the column at k = 0 in upperColumnsX.
double cellSize(double length, int cells)
{
    return cells > 0 ? length / cells : 0.0;
}

// Reads counts at each index of sizes, so counts needs at least as many entries.
void printSections(std::ostream& out, const std::vector<double>& sizes, const std::vector<int>& counts)
{
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        out << '(' << sizes[k] << ", " << counts[k] << ") ";
    }
}

} // namespace

// The base takes boundary 1's intervals as x sections and boundary 0's as y sections. It is built
// before the members, which lets m_nLength2 and m_nWidth2 be summed from its cell counts in the
// initialiser list.
LShapedGrid::LShapedGrid(double length1, double length2, double width1, double width2, double extRight,
    double extBottom, double h, const std::vector<double>& intervalsBoundary1,
    const std::vector<double>& intervalsBoundary0, std::ostream& log)
    : Grid(h, intervalsBoundary1, intervalsBoundary0)
    , m_length1(length1)
    , m_length2(length2)
    , m_width1(width1)
    , m_width2(width2)
    , m_extRight(extRight)
    , m_extBottom(extBottom)
    , m_nLength1(cellsOf(length1, h))
    , m_nLength2(checkedCount(sumOf(cellCountsX())))
    , m_nWidth1(cellsOf(width1, h))
    , m_nWidth2(checkedCount(sumOf(cellCountsY())))
    , m_nRight(cellsOf(extRight, h))
    , m_nBottom(cellsOf(extBottom, h))
    , m_log(&log)
{
    // These two counts are divisors in legCellSize and upperRowHeight, so zero has to be refused
    // before the mesh is made.
    if (m_nLength1 == 0 || m_nWidth1 == 0) {
        throw std::invalid_argument("The leg width and the block width of an L-shaped slab must be positive");
    }
    // length2 and width2 do not pass through cellsOf, since their cells come from the intervals,
    // so they are checked separately.
    checkLength(length2);
    checkLength(width2);
    // The sums are formed in 64 bits, where they cannot wrap. The cells per row and the leg's rows
    // come first, because the total below calls upperCellsPerRow and legRows, which add the same
    // counts as plain int.
    checkedCount(std::int64_t{m_nLength1} + m_nLength2 + m_nRight);
    checkedCount(std::int64_t{m_nBottom} + m_nWidth2);
    checkedCount(std::int64_t{legRows()} * m_nLength1 + std::int64_t{m_nWidth1} * upperCellsPerRow());
    createMesh();
}

int LShapedGrid::upperCellsPerRow() const { return m_nLength1 + m_nLength2 + m_nRight; }
int LShapedGrid::legRows() const { return m_nBottom + m_nWidth2; }
int LShapedGrid::firstUpperElement() const { return legRows() * m_nLength1; }
// The constructor refuses zero counts for these two, so they divide directly; the overhangs may
// have no cells and go through cellSize.
double LShapedGrid::legCellSize() const { return m_length1 / m_nLength1; }
double LShapedGrid::upperRowHeight() const { return m_width1 / m_nWidth1; }
double LShapedGrid::rightCellSize() const { return cellSize(m_extRight, m_nRight); }
double LShapedGrid::bottomCellSize() const { return cellSize(m_extBottom, m_nBottom); }

std::ostream& LShapedGrid::logLine() const
{
    return *m_log << "{VUVAVU::LShapedGrid} ";
}

// Numbers the leg's nodes row by row, then the upper block's, and builds the cells from that
// numbering. The row y = 0 is stored only once, as the upper block's first row. With 2 leg cells
// per row, 3 leg rows, 5 upper cells per row and 2 upper rows there are 9 + 18 = 27 nodes and 6 +
// 10 = 16 cells.
void LShapedGrid::createMesh()
{
    logLine() << "# Creation of L-shaped grid ... " << std::endl;
    logLine() << "# Nodes " << std::endl;
    const std::int64_t n1 = m_nLength1;
    const std::int64_t Kup = upperCellsPerRow();
    const std::int64_t Rleg = legRows();
    reserveMesh(Rleg * (n1 + 1) + (m_nWidth1 + 1) * (Kup + 1), Rleg * n1 + m_nWidth1 * Kup);
    for (const double y : legRowsY()) {
        for (int j = 0; j <= m_nLength1; ++j) {
            addNode(j * legCellSize() - m_length1, y);
        }
    }
    const std::vector<double> xs = upperColumnsX();
    double y = 0.0;
    for (int r = 0; r <= m_nWidth1; ++r, y += upperRowHeight()) {
        for (const double x : xs) {
            addNode(x, y);
        }
    }
    logLine() << "# Elements " << std::endl;
    // In the leg's top row the two upper nodes, J + n1 + 1 and J + n1 + 2, already belong to the
    // upper block, whose first columns repeat the leg's x values. That joins the two parts. With
    // n1 = 2 and 3 leg rows, the cell at r = 2, j = 0 gets nodes 6, 7, 10 and 9, and the upper
    // block starts at node 9.
    for (std::int64_t r = 0; r < Rleg; ++r) {
        for (std::int64_t j = 0; j < n1; ++j) {
            const std::int64_t J = r * (n1 + 1) + j;
            addQuad(J, J + 1, J + n1 + 2, J + n1 + 1);
        }
    }
    // G skips the leg's nodes, then counts rows of Kup + 1 nodes.
    for (std::int64_t r = 0; r < m_nWidth1; ++r) {
        for (std::int64_t j = 0; j < Kup; ++j) {
            const std::int64_t G = Rleg * (n1 + 1) + r * (Kup + 1) + j;
            addQuad(G, G + 1, G + Kup + 2, G + Kup + 1);
        }
    }
}

// Gives one y for each leg row, from the bottom upwards, and leaves out y = 0, which the upper
// block adds. A value for y = 0 here would shift each upper node number that createMesh computes.
std::vector<double> LShapedGrid::legRowsY() const
{
    std::vector<double> ys;
    for (int k = 0; k < m_nBottom; ++k) {
        ys.push_back(-m_width2 - m_extBottom + k * bottomCellSize());
    }
    const std::vector<double> sums = runningSums(cellCountsY(), cellSizesY());
    for (int k = 0; k < m_nWidth2; ++k) {
        ys.push_back(-m_width2 + sums[k]);
    }
    return ys;
}

// Must yield upperCellsPerRow() + 1 values, as createMesh steps through the upper nodes by that
// width. The first m_nLength1 values use the same formula as the leg's nodes, so the columns line
// up across y = 0.
std::vector<double> LShapedGrid::upperColumnsX() const
{
    std::vector<double> xs;
    for (int j = 0; j < m_nLength1; ++j) {
        xs.push_back(j * legCellSize() - m_length1);
    }
    const std::vector<double> sums = runningSums(cellCountsX(), cellSizesX());
    // The last sum is dropped because the next loop supplies x = m_length2 at k = 0, also when
    // there is no right overhang. If the intervals do not add up to m_length2, the last section
    // cell takes up the difference.
    xs.insert(xs.end(), sums.begin(), sums.end() - 1);
    for (int k = 0; k <= m_nRight; ++k) {
        xs.push_back(m_length2 + k * rightCellSize());
    }
    return xs;
}

// Overhang counts appear only when they are not zero: without overhangs the line reads, for
// example, "(2 + 5) x (3 + 4)".
std::ostream& LShapedGrid::print(std::ostream& out) const
{
    out << "# L-Shape of dimension (" << m_length1 << " + " << m_length2 << ") x (" << m_width1 << " + " << m_width2
        << ")" << '\n';
    out << "# Elements: (" << m_nLength1 << " + " << m_nLength2;
    if (m_nRight != 0) {
        out << " + " << m_nRight;
    }
    out << ") x (" << m_nWidth1 << " + " << m_nWidth2;
    if (m_nBottom != 0) {
        out << " + " << m_nBottom;
    }
    out << ")" << '\n';
    out << "# (h,N) along boundary 0 (bottom to center): \n#";
    printSections(out, cellSizesY(), cellCountsY());
    out << "\n# (h,N) along boundary 1 (center to right): \n#";
    printSections(out, cellSizesX(), cellCountsX());
    return out << '\n';
}

// Covers only the connector intervals, not the overhangs. On boundary 0 the side belongs to the
// last cell of each leg row above the bottom overhang: with m_nBottom = 1 and m_nLength1 = 2 the
// first element is (1 + 0 + 1) * 2 - 1 = 3.
std::vector<ClampedEdge> LShapedGrid::clampedEdges(unsigned int boundary) const
{
    std::vector<ClampedEdge> edges;
    if (boundary == 0) {
        for (int i = 0; i < m_nWidth2; ++i) {
            edges.push_back({1, (m_nBottom + i + 1) * m_nLength1 - 1});
        }
    } else if (boundary == 1) {
        for (int j = 0; j < m_nLength2; ++j) {
            edges.push_back({0, firstUpperElement() + m_nLength1 + j});
        }
    } else {
        throw std::runtime_error("Other clamped boundaries are not implemented");
    }
    std::ostream& line = logLine() << "# Clamped edges: ";
    for (const ClampedEdge& edge : edges) {
        line << "(" << edge.element << ", " << edge.edge << ") ";
    }
    line << std::endl;
    return edges;
}

// Local coordinates run from 0 to 1 in each cell. Corner 1, the origin, is taken from the upper
// block: it is the lower right corner of the last column above the leg.
ElementPoint LShapedGrid::cornerPoint(unsigned int corner) const
{
    const int E0 = firstUpperElement();
    const int Kup = upperCellsPerRow();
    switch (corner) {
    case 0:
        return {{1.0, 0.0}, m_nLength1 - 1};
    case 1:
        return {{1.0, 0.0}, E0 + m_nLength1 - 1};
    case 2:
        return {{1.0, 0.0}, E0 + Kup - 1};
    case 3:
        return {{1.0, 1.0}, E0 + m_nWidth1 * Kup - 1};
    case 4:
        return {{0.0, 1.0}, E0 + (m_nWidth1 - 1) * Kup};
    case 5:
        return {{0.0, 0.0}, 0};
    default:
        throw std::runtime_error("Unknown case " + std::to_string(corner));
    }
}

// Lists the sides in rising y or x, overhangs included. In each side the second point is the end
// with the smaller coordinate. Boundary 4 crosses both parts, so it needs the leg's row width
// first and then the upper block's.
std::vector<BoundaryEdge> LShapedGrid::boundaryEdges(unsigned int boundary) const
{
    const int E0 = firstUpperElement();
    const int Kup = upperCellsPerRow();
    std::vector<BoundaryEdge> edges;
    const auto add = [&edges](int element, Eigen::Vector2d first, Eigen::Vector2d second) {
        edges.push_back({first, second, element});
    };
    switch (boundary) {
    case 0:
        for (int r = 0; r < legRows(); ++r) {
            add((r + 1) * m_nLength1 - 1, {1.0, 1.0}, {1.0, 0.0});
        }
        break;
    case 1:
        for (int j = 0; j < m_nLength2 + m_nRight; ++j) {
            add(E0 + m_nLength1 + j, {1.0, 0.0}, {0.0, 0.0});
        }
        break;
    case 2:
        for (int r = 0; r < m_nWidth1; ++r) {
            add(E0 + (r + 1) * Kup - 1, {1.0, 1.0}, {1.0, 0.0});
        }
        break;
    case 3:
        for (int j = 0; j < Kup; ++j) {
            add(E0 + (m_nWidth1 - 1) * Kup + j, {1.0, 1.0}, {0.0, 1.0});
        }
        break;
    case 4:
        for (int r = 0; r < legRows(); ++r) {
            add(r * m_nLength1, {0.0, 1.0}, {0.0, 0.0});
        }
        for (int r = 0; r < m_nWidth1; ++r) {
            add(E0 + r * Kup, {0.0, 1.0}, {0.0, 0.0});
        }
        break;
    case 5:
        for (int j = 0; j < m_nLength1; ++j) {
            add(j, {1.0, 0.0}, {0.0, 0.0});
        }
        break;
    default:
        throw std::domain_error(std::to_string(boundary) + " has to be in [0,6) ");
    }
    return edges;
}

// s is a fraction of the boundary's length, measured from its lower or left end. Even boundaries
// run along y and odd ones along x. The range check on the boundary must come before the split,
// since both helpers index a fixed array with it.
ElementPoint LShapedGrid::boundaryPoint(unsigned int boundary, double s) const
{
    logLine() << "  - Search for point on boundary " << boundary << " with arclength=" << s << std::endl;
    checkArclength(s);
    if (boundary > 5) {
        throw std::domain_error(std::to_string(boundary) + " has to be in [0,6) ");
    }
    return boundary % 2 == 0 ? findPointAlongY(boundary, s) : findPointAlongX(boundary, s);
}

ElementPoint LShapedGrid::findPointAlongY(unsigned int boundary, double s) const
{
    const double lengths[] = {m_width2 + m_extBottom, 0.0, m_width1, 0.0, m_width1 + m_width2 + m_extBottom};
    const double p = lengths[boundary] * s;
    std::ostream& line = logLine() << "    " << "y=" << p;
    const RowPoint found = rowAlongY(boundary, p, line);
    const int E0 = firstUpperElement();
    const int Kup = upperCellsPerRow();
    ElementPoint point;
    if (boundary == 0) {
        point = {{1.0, found.eta}, (found.row + 1) * m_nLength1 - 1};
        line << ", bottom right";
    } else if (boundary == 2) {
        point = {{1.0, found.eta}, E0 + (found.row + 1) * Kup - 1};
        line << ", top right";
    } else {
        point = {{0.0, found.eta}, found.upper ? E0 + found.row * Kup : found.row * m_nLength1};
        line << ", left";
    }
    line << ", xi=( " << point.local.x() << ", " << point.local.y() << ")" << ", elemNum=" << point.element
         << std::endl;
    return point;
}

// p is the distance from the boundary's lower end. With m_extBottom = 0.5, m_width2 = 2, m_width1
// = 1.5 and 3 upper rows, s = 0.6875 on boundary 4 gives p = 2.75, which is 0.25 above y = 0 and
// so half a row height into the upper block.
LShapedGrid::RowPoint LShapedGrid::rowAlongY(unsigned int boundary, double p, std::ostream& line) const
{
    if (boundary != 2 && p < m_extBottom) {
        const CellPoint cell = equalCellPoint(p / bottomCellSize(), m_nBottom);
        line << ", bot. ext." << ", dy=" << bottomCellSize() << ", ny=" << cell.index;
        return {false, cell.index, cell.local};
    }
    // Boundary 0 at s = 1 gives p equal to this limit, not above it, so it stays in the leg;
    // rowTolerance then covers a running sum that ends slightly short.
    if (boundary == 2 || p > m_extBottom + m_width2) {
        const double above = boundary == 2 ? p : p - m_width2 - m_extBottom;
        const CellPoint cell = equalCellPoint(above / upperRowHeight(), m_nWidth1);
        line << ", top";
        return {true, cell.index, cell.local};
    }
    line << ", mid";
    const std::optional<CellPoint> cell = locateInSections(cellCountsY(), cellSizesY(), m_extBottom, p, rowTolerance);
    if (!cell) {
        line << ", not found" << std::endl;
        throw std::runtime_error("Cannot find point at y=" + fixed(p) + " on boundary " + std::to_string(boundary)
            + " of an L-shaped grid");
    }
    const int row = m_nBottom + cell->index;
    line << ", ny=" << row;
    return {false, row, cell->local};
}

ElementPoint LShapedGrid::findPointAlongX(unsigned int boundary, double s) const
{
    const double lengths[] = {0.0, m_length2 + m_extRight, 0.0, m_length1 + m_length2 + m_extRight, 0.0, m_length1};
    const double position = lengths[boundary] * s;
    // columnAlongX measures from x = -m_length1, but boundary 1 starts at the origin, hence the
    // shift. With m_length1 = 1.5, a position of 0.4 becomes 1.9.
    const CellPoint column = columnAlongX(boundary, boundary == 1 ? position + m_length1 : position);
    if (boundary == 1) {
        return {{column.local, 0.0}, firstUpperElement() + column.index};
    }
    if (boundary == 3) {
        return {{column.local, 1.0}, firstUpperElement() + (m_nWidth1 - 1) * upperCellsPerRow() + column.index};
    }
    return {{column.local, 0.0}, column.index};
}

Grid::CellPoint LShapedGrid::columnAlongX(unsigned int boundary, double q) const
{
    if (q <= m_length1) {
        // Boundary 5 ends at the leg's last column; the upper block goes on.
        return equalCellPoint(q / legCellSize(), boundary == 5 ? m_nLength1 : upperCellsPerRow());
    }
    // Without a right overhang, q reaches this limit at s = 1 but does not pass it, so the zero
    // size from rightCellSize is not used as a divisor.
    if (q > m_length1 + m_length2) {
        const CellPoint cell = equalCellPoint((q - m_length1 - m_length2) / rightCellSize(), m_nRight);
        return {m_nLength1 + m_nLength2 + cell.index, cell.local};
    }
    const std::optional<CellPoint> cell = locateInSections(cellCountsX(), cellSizesX(), m_length1, q, 0.0);
    if (!cell) {
        throw std::runtime_error("Cannot find " + fixed(q));
    }
    return {m_nLength1 + cell->index, cell->local};
}

std::vector<double> LShapedGrid::orientationSigns() const
{
    return {1.0, 1.0, 1.0, -1.0, -1.0, 1.0};
}

std::vector<int> LShapedGrid::rotationDofIndices() const
{
    return {2, 1, 2, 1, 2, 1};
}

// Gives 1 (y) for the even boundaries and 0 (x) for the odd ones, the same split that
// boundaryPoint uses.
unsigned int LShapedGrid::tangentAxis(unsigned int boundary) const
{
    return 1 - boundary % 2;
}

// The coordinate where the first interval starts. On boundary 0 this is above the bottom overhang,
// matching the section rows in legRowsY.
double LShapedGrid::intervalOrigin(unsigned int boundary) const
{
    if (boundary == 0) {
        return -m_width2;
    }
    if (boundary == 1) {
        return 0.0;
    }
    throw std::runtime_error("L-Shape has no other supported boundary considered so far");
}

} // namespace zeb::fem
