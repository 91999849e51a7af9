#ifndef QUARIX_ANALYSIS_LSHAPEDGRID_H
#define QUARIX_ANALYSIS_LSHAPEDGRID_H

#include "analysis/Grid.h"

namespace zeb::fem {

// Mesh of the L-shaped slab of an outer-corner balcony. The building corner is
// the origin, the slab's re-entrant corner. The upper block runs along the
// building face y = 0 (boundary 1, its intervals are the x sections, then the
// overhang extRight); the leg runs down along the building face x = 0
// (boundary 0, its intervals are the y sections from y = -width2, below them
// the overhang extBottom). Only boundaries 0 and 1 carry connectors.
//
//   corner 4                  boundary 3                  corner 3
//   y = width1 +-------+---------------------------+-----+
//              |       |                           |     | boundary 2
//   boundary 4 |       |        boundary 1         |     |
//        y = 0 |       +---------------------------+-----+ corner 2
//              |  leg  | corner 1 = origin    x = length2 + extRight
//              |       | boundary 0
//              |       |
//              +-------+ corner 0, y = -(width2 + extBottom)
//   corner 5, x = -length1; boundary 5 along the leg's bottom
//
// Elements: first the leg, row by row from the bottom, nLength1 cells per
// row; then the upper block, row by row from y = 0, Kup cells per row, its
// first nLength1 columns above the leg.
class LShapedGrid : public Grid
{
public:
    // Lengths in metres; h is the mesh size; log receives the mesh's log
    // lines and must outlive the grid. Throws std::invalid_argument for a
    // length1 or width1 that is not positive and for a negative or non-finite
    // length or overhang.
    LShapedGrid(double length1, double length2, double width1, double width2, double extRight, double extBottom,
        double h, const std::vector<double>& intervalsBoundary1, const std::vector<double>& intervalsBoundary0,
        std::ostream& log);

    std::ostream& print(std::ostream& out) const override;
    std::vector<ClampedEdge> clampedEdges(unsigned int boundary) const override;
    ElementPoint cornerPoint(unsigned int corner) const override;
    ElementPoint boundaryPoint(unsigned int boundary, double s) const override;
    std::vector<BoundaryEdge> boundaryEdges(unsigned int boundary) const override;
    std::vector<double> orientationSigns() const override;
    std::vector<int> rotationDofIndices() const override;
    unsigned int tangentAxis(unsigned int boundary) const override;
    double intervalOrigin(unsigned int boundary) const override;

private:
    // A row of cells found along y: in the leg or in the upper block.
    struct RowPoint
    {
        bool upper;
        int row;
        double eta;
    };

    int upperCellsPerRow() const;
    int legRows() const;
    int firstUpperElement() const;
    double legCellSize() const;
    double upperRowHeight() const;
    double rightCellSize() const;
    double bottomCellSize() const;

    std::ostream& logLine() const;
    void createMesh();
    std::vector<double> legRowsY() const;
    std::vector<double> upperColumnsX() const;
    ElementPoint findPointAlongY(unsigned int boundary, double s) const;
    RowPoint rowAlongY(unsigned int boundary, double p, std::ostream& line) const;
    ElementPoint findPointAlongX(unsigned int boundary, double s) const;
    CellPoint columnAlongX(unsigned int boundary, double q) const;

    double m_length1;
    double m_length2;
    double m_width1;
    double m_width2;
    double m_extRight;
    double m_extBottom;
    int m_nLength1;
    int m_nLength2;
    int m_nWidth1;
    int m_nWidth2;
    int m_nRight;
    int m_nBottom;
    std::ostream* m_log;
};

} // namespace zeb::fem

#endif
