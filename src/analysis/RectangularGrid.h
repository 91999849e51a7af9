#ifndef QUARIX_ANALYSIS_RECTANGULARGRID_H
#define QUARIX_ANALYSIS_RECTANGULARGRID_H

#include "analysis/Grid.h"

namespace zeb::fem {

// Mesh of a rectangular slab (balcony, loggia, inner-corner balcony).
//
// The supported core spans x from 0 to length1 and y from 0 to width1; its
// bottom boundary carries the connector intervals of boundary 0 (the x
// sections), its right boundary those of boundary 1 (the y sections).
// Overhangs of equal cells extend it to the left, right and top:
//
//            corner 3     boundary 2      corner 2
//   width1+extTop +-----+-------------+-----+
//                 |     |             |     |
//      boundary 3 |     |    core     |     | boundary 1
//                 |     |             |     |
//               0 +-----+-------------+-----+
//            corner 0   0  boundary 0 length1  corner 1
//        x = -extLeft                     x = length1 + extRight
//
// Nodes and elements are numbered row by row from the bottom, left to right
// within a row; the element in row i and column j is i K + j, with K cells
// per row.
class RectangularGrid : public Grid
{
public:
    // Lengths in metres; h is the mesh size; log receives the mesh's log
    // lines and must outlive the grid. Throws std::invalid_argument for a
    // negative or non-finite length or overhang.
    RectangularGrid(double length1, double width1, double extLeft, double extRight, double extTop, double h,
        const std::vector<double>& intervalsBoundary0, const std::vector<double>& intervalsBoundary1,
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
    // Column, row and local point of a point found on a boundary.
    struct Located
    {
        int column;
        int row;
        Eigen::Vector2d local;
    };

    int cellsPerRow() const;
    int rows() const;
    double leftCellSize() const;
    double rightCellSize() const;
    double topCellSize() const;

    std::ostream& logLine() const;
    void createMesh();
    std::vector<double> nodeColumnsX() const;
    std::vector<double> nodeRowsY() const;
    Located findPointAlongX(unsigned int boundary, double s) const;
    Located findPointAlongY(unsigned int boundary, double s) const;
    CellPoint cellAlongX(unsigned int boundary, double x, std::ostream& line) const;
    CellPoint cellAlongY(unsigned int boundary, double y, std::ostream& line) const;

    double m_length1;
    double m_width1;
    double m_extLeft;
    double m_extRight;
    double m_extTop;
    int m_nX;
    int m_nY;
    int m_nLeft;
    int m_nRight;
    int m_nTop;
    std::ostream* m_log;
};

} // namespace zeb::fem

#endif
