/*
 * Builds the structured quadrilateral mesh of a rectangle with overhangs and answers questions
 * about its four boundaries. The constructor fixes the cell counts per section, and createMesh()
 * turns them into node columns and rows and then into elements. The queries store nothing: they
 * work out element numbers from the same counts, so they hold only as long as the row-by-row
 * numbering in createMesh() does. A point on a boundary is found by scaling s to a length, picking
 * the overhang or core section, and combining column and row into an element number.
 */
#include "analysis/RectangularGrid.h"

#include <stdexcept>

namespace zeb::fem {

namespace {

// A point this close to the end of a core cell lies at that end: the running
// sum of the y cells may end just below width1.
constexpr double rectangleRowTolerance = 1.4901161193847656e-8;

double rectangleCellSize(double length, int cells)
{
    // An overhang without cells gets size zero instead of a division by zero.
    return cells > 0 ? length / cells : 0.0;
}

} // namespace

RectangularGrid::RectangularGrid(double length1, double width1, double extLeft, double extRight, double extTop,
    double h, const std::vector<double>& intervalsBoundary0, const std::vector<double>& intervalsBoundary1,
    std::ostream& log)
    : Grid(h, intervalsBoundary0, intervalsBoundary1)
    , m_length1(length1)
    , m_width1(width1)
    , m_extLeft(extLeft)
    , m_extRight(extRight)
    , m_extTop(extTop)
    , m_nX(checkedCount(sumOf(cellCountsX())))
    , m_nY(checkedCount(sumOf(cellCountsY())))
    , m_nLeft(cellsOf(extLeft, h))
    , m_nRight(cellsOf(extRight, h))
    , m_nTop(cellsOf(extTop, h))
    , m_log(&log)
{
    // The order matters: cellsPerRow() and rows() add in int, so their sums pass checkedCount in
    // 64 bits before either is called, and the product is checked before any node is made.
    checkLength(length1);
    checkLength(width1);
    checkedCount(std::int64_t{m_nLeft} + m_nX + m_nRight);
    checkedCount(std::int64_t{m_nY} + m_nTop);
    checkedCount(std::int64_t{cellsPerRow()} * rows());
    createMesh();
}

int RectangularGrid::cellsPerRow() const { return m_nLeft + m_nX + m_nRight; }
int RectangularGrid::rows() const { return m_nY + m_nTop; }
double RectangularGrid::leftCellSize() const { return rectangleCellSize(m_extLeft, m_nLeft); }
double RectangularGrid::rightCellSize() const { return rectangleCellSize(m_extRight, m_nRight); }
double RectangularGrid::topCellSize() const { return rectangleCellSize(m_extTop, m_nTop); }

std::ostream& RectangularGrid::logLine() const
{
    return *m_log << "{VUVAVU::RectangularGrid} ";
}

void RectangularGrid::createMesh()
{
    logLine() << "# Creation of rectangular grid ... " << std::endl;
    logLine() << "# Nodes " << std::endl;
    const std::int64_t K = cellsPerRow();
    const std::int64_t R = rows();
    // There is one more node than cells in each direction. The node count is larger than the
    // checked cell count, hence the 64-bit factors.
    reserveMesh((K + 1) * (R + 1), K * R);
    const std::vector<double> xs = nodeColumnsX();
    for (const double y : nodeRowsY()) {
        for (const double x : xs) {
            addNode(x, y);
        }
    }
    logLine() << "# Elements" << std::endl;
    for (std::int64_t i = 0; i < R; ++i) {
        for (std::int64_t j = 0; j < K; ++j) {
            // H is the element's lower left node, and the corners follow counter-clockwise. With K
            // = 3, the first element of row 1 has H = 4 and the nodes 4, 5, 9, 8.
            const std::int64_t H = i * (K + 1) + j;
            addQuad(H, H + 1, H + K + 2, H + K + 1);
        }
    }
    logLine() << "# done" << std::endl;
}

std::vector<double> RectangularGrid::nodeColumnsX() const
{
    std::vector<double> xs;
    // Stops one cell short of x = 0, which the core supplies. An overhang of 1 m in two cells
    // gives -1 and -0.5.
    for (int j = 0; j < m_nLeft; ++j) {
        xs.push_back(j * leftCellSize() - m_extLeft);
    }
    const std::vector<double> core = runningSums(cellCountsX(), cellSizesX());
    xs.insert(xs.end(), core.begin(), core.end());
    // Starts at 1 because the core already ends with the node at length1; nodeRowsY() does the
    // same at width1.
    for (int k = 1; k <= m_nRight; ++k) {
        xs.push_back(m_length1 + k * rightCellSize());
    }
    return xs;
}

std::vector<double> RectangularGrid::nodeRowsY() const
{
    std::vector<double> ys = runningSums(cellCountsY(), cellSizesY());
    for (int k = 1; k <= m_nTop; ++k) {
        ys.push_back(m_width1 + k * topCellSize());
    }
    return ys;
}

std::ostream& RectangularGrid::print(std::ostream& out) const
{
    out << "# Rectangular shape of dimension " << m_length1 << " x " << m_width1 << '\n';
    out << "# Elements: ";
    // Overhang counts appear only where there are any, for example "(2 + 4 + 1) x (3 + 2)"; the
    // dimensions above are those of the core alone.
    if (m_nLeft == 0 && m_nRight == 0) {
        out << m_nX;
    } else {
        out << '(';
        if (m_nLeft != 0) {
            out << m_nLeft << " + ";
        }
        out << m_nX;
        if (m_nRight != 0) {
            out << " + " << m_nRight;
        }
        out << ')';
    }
    out << " x ";
    if (m_nTop == 0) {
        out << m_nY;
    } else {
        out << '(' << m_nY << " + " << m_nTop << ')';
    }
    return out << '\n';
}

std::vector<ClampedEdge> RectangularGrid::clampedEdges(unsigned int boundary) const
{
    const int K = cellsPerRow();
    std::vector<ClampedEdge> edges;
    switch (boundary) {
    case 0:
        // Only the core's columns are listed, not those of the overhangs; likewise boundaries 1
        // and 3 leave out the rows of the top overhang.
        for (int j = m_nLeft; j < m_nLeft + m_nX; ++j) {
            edges.push_back({0, j});
        }
        break;
    case 1:
        for (int i = 0; i < m_nY; ++i) {
            // The last element of row i, which belongs to the right overhang if there is one. With
            // K = 5, row 0 gives element 4.
            edges.push_back({1, (i + 1) * K - 1});
        }
        break;
    case 2:
        for (int j = m_nLeft; j < m_nLeft + m_nX; ++j) {
            edges.push_back({2, (rows() - 1) * K + j});
        }
        break;
    case 3:
        for (int i = 0; i < m_nY; ++i) {
            edges.push_back({3, i * K});
        }
        break;
    default:
        throw std::runtime_error("Cannot find boundary " + std::to_string(boundary));
    }
    return edges;
}

ElementPoint RectangularGrid::cornerPoint(unsigned int corner) const
{
    const int K = cellsPerRow();
    const int R = rows();
    ElementPoint point;
    // These are the corners of the whole mesh, overhangs included. With K = 4 and R = 3 they lie
    // in the elements 0, 3, 11 and 8.
    switch (corner) {
    case 0:
        point = {{0.0, 0.0}, 0};
        break;
    case 1:
        point = {{1.0, 0.0}, K - 1};
        break;
    case 2:
        point = {{1.0, 1.0}, R * K - 1};
        break;
    case 3:
        point = {{0.0, 1.0}, (R - 1) * K};
        break;
    default:
        throw std::runtime_error("Unknown case " + std::to_string(corner));
    }
    logLine() << "  " << "- corner vertex " << corner << ": xi=(" << point.local.x() << ", " << point.local.y()
              << ")" << ", element " << point.element << std::endl;
    return point;
}

std::vector<BoundaryEdge> RectangularGrid::boundaryEdges(unsigned int boundary) const
{
    // Must come before the corner tables are indexed, as they have four entries each.
    if (boundary > 3) {
        throw std::domain_error(std::to_string(boundary) + " has to be in [0,4) ");
    }
    // Corners at the boundary's ends with the smaller and the larger coordinate.
    static constexpr unsigned int lowerCorner[] = {0, 1, 3, 0};
    static constexpr unsigned int upperCorner[] = {1, 2, 2, 3};
    const ElementPoint lower = cornerPoint(lowerCorner[boundary]);
    const ElementPoint upper = cornerPoint(upperCorner[boundary]);
    const bool alongX = boundary % 2 == 0;
    // Neighbours along x differ by one element, along y by a whole row. With K = 4 and R = 3,
    // boundary 1 starts at element 3 and lists 3, 7, 11.
    const int step = alongX ? 1 : cellsPerRow();
    const int count = alongX ? cellsPerRow() : rows();
    std::vector<BoundaryEdge> edges;
    for (int k = 0; k < count; ++k) {
        // Every cell along a side touches it with the same local edge, so the local points of the
        // two corners serve for all of them. The upper end comes first.
        edges.push_back({upper.local, lower.local, lower.element + k * step});
    }
    return edges;
}

ElementPoint RectangularGrid::boundaryPoint(unsigned int boundary, double s) const
{
    logLine() << "  - Search for point on boundary " << boundary << " with arclength=" << s << std::endl;
    checkArclength(s);
    if (boundary > 3) {
        throw std::domain_error(std::to_string(boundary) + " has to be in [0,4) ");
    }
    const Located found = boundary % 2 == 0 ? findPointAlongX(boundary, s) : findPointAlongY(boundary, s);
    return {found.local, found.row * cellsPerRow() + found.column};
}

RectangularGrid::Located RectangularGrid::findPointAlongX(unsigned int boundary, double s) const
{
    // s is a fraction of the full side, and x counts from the left end of the left overhang, not
    // from the grid's origin. With overhangs of 1 m beside a 4 m core, s = 0.5 gives x = 3, the
    // grid's x = 2.
    const double x = (m_extLeft + m_length1 + m_extRight) * s;
    // The same stream goes on to cellAlongX(), which adds the section's name, so the whole search
    // makes one log line.
    std::ostream& line = logLine() << "    " << "x=" << x;
    const CellPoint cell = cellAlongX(boundary, x, line);
    const bool top = boundary == 2;
    const Located found{cell.index, top ? rows() - 1 : 0, {cell.local, top ? 1.0 : 0.0}};
    line << (top ? ", top" : ", bottom") << ", xi=( " << found.local.x() << ", " << found.local.y() << ")"
         << ", n=( " << found.column << ", " << found.row << ")" << std::endl;
    return found;
}

Grid::CellPoint RectangularGrid::cellAlongX(unsigned int boundary, double x, std::ostream& line) const
{
    // Both comparisons are strict, so the ends of the core belong to the core. For s from 0 to 1,
    // a side without overhang therefore never divides by its zero cell size.
    if (x < m_extLeft) {
        line << ", left ext.";
        return equalCellPoint(x / leftCellSize(), m_nLeft);
    }
    if (x > m_extLeft + m_length1) {
        line << ", right ext.";
        const CellPoint cell = equalCellPoint((x - m_extLeft - m_length1) / rightCellSize(), m_nRight);
        // Columns count from the left overhang. With 2 left and 4 core cells, the second right
        // cell has index 1 and column 7.
        return {m_nLeft + m_nX + cell.index, cell.local};
    }
    line << ", mid sect.";
    const std::optional<CellPoint> cell = locateInSections(cellCountsX(), cellSizesX(), m_extLeft, x, 0.0);
    if (!cell) {
        // Ends the log line that findPointAlongX() began, since the exception keeps it from doing
        // so.
        line << ", not found" << std::endl;
        throw std::runtime_error("Cannot find point at x=" + fixed(x) + " on boundary " + std::to_string(boundary)
            + " of an rectangular grid");
    }
    return {m_nLeft + cell->index, cell->local};
}

RectangularGrid::Located RectangularGrid::findPointAlongY(unsigned int boundary, double s) const
{
    // There is no overhang below the core, so y is the grid's own coordinate.
    const double y = (m_width1 + m_extTop) * s;
    std::ostream& line = logLine() << "    " << "y=" << y;
    const CellPoint cell = cellAlongY(boundary, y, line);
    const bool right = boundary == 1;
    const Located found{right ? cellsPerRow() - 1 : 0, cell.index, {right ? 1.0 : 0.0, cell.local}};
    line << (right ? ", right" : ", left") << ", xi=( " << found.local.x() << ", " << found.local.y() << ")"
         << ", n=( " << found.column << ", " << found.row << ")" << std::endl;
    return found;
}

Grid::CellPoint RectangularGrid::cellAlongY(unsigned int boundary, double y, std::ostream& line) const
{
    // The row at width1 still counts as core. Without a top overhang, s = 1 is thus looked up in
    // the sections, where the tolerance catches a running sum that ends just short.
    if (y > m_width1) {
        const CellPoint cell = equalCellPoint((y - m_width1) / topCellSize(), m_nTop);
        line << ", top ext." << ", dy=" << topCellSize() << ", yT=" << y - m_width1 << ", nT=" << cell.index;
        return {m_nY + cell.index, cell.local};
    }
    line << ", bottom ext.";
    const std::optional<CellPoint> cell = locateInSections(cellCountsY(), cellSizesY(), 0.0, y, rectangleRowTolerance);
    if (!cell) {
        line << ", not found" << std::endl;
        throw std::runtime_error("Cannot find point at y=" + fixed(y) + " on boundary " + std::to_string(boundary)
            + " of an rectangular grid");
    }
    return *cell;
}

std::vector<double> RectangularGrid::orientationSigns() const
{
    // One sign per boundary: going round counter-clockwise runs along the axes on boundaries 0 and
    // 1 and against them on 2 and 3.
    return {1.0, 1.0, -1.0, -1.0};
}

std::vector<int> RectangularGrid::rotationDofIndices() const
{
    return {1, 2, 1, 2};
}

unsigned int RectangularGrid::tangentAxis(unsigned int boundary) const
{
    // Boundaries 0 and 2 run along x (0), 1 and 3 along y (1).
    return boundary % 2;
}

double RectangularGrid::intervalOrigin(unsigned int) const
{
    // The core begins at 0 on both axes; a left overhang lies at negative x and does not shift it.
    return 0.0;
}

} // namespace zeb::fem
