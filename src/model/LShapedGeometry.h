#ifndef QUARIX_MODEL_LSHAPEDGEOMETRY_H
#define QUARIX_MODEL_LSHAPEDGEOMETRY_H

#include "model/BalconyGeometry.h"

namespace zeb::interface {

// The L-shaped slab of the outer-corner balcony, wrapped around the building's
// corner: a band of depth width1 along one wall, reaching length2 along it and
// length1 beyond the corner, and a leg of width length1 reaching width2 along
// the other wall. The right overhang lengthens the band, the bottom overhang
// the leg; the left and front overhangs do not apply. Model origin at the
// re-entrant corner (corner 1).
//
//   view (0,0)
//        4 ---------------- boundary 3 ---------------- 3
//        |                                              |
//        |                                         boundary 2
//        |               1 ------- boundary 1 -------- 2
//   boundary 4           |   (building)
//        |          boundary 0
//        |               |
//        5 - boundary 5 - 0
//   view (0,H)
//
// Boundaries 0, 2 and 4 run in +y, 1, 3 and 5 in +x (model).
class LShapedGeometry : public BalconyGeometry
{
    Q_OBJECT

public:
    explicit LShapedGeometry(QObject* parent = nullptr);

    std::vector<std::vector<int>> cornerVertices() const override;
    std::vector<int> boundaryLengths() const override;
    std::vector<double> innerBoundaryLengths() const override;
    // T = length1 + length2 + extRight, active overhang only.
    int totalLength() const override;
    // H = width1 + width2 + extBottom, active overhang only.
    int totalWidth() const override;

protected:
    std::vector<UsedLength> usedLengths() const override;
    const std::vector<BoundaryRun>& boundaryRuns() const override;
    std::vector<Point> viewCorners() const override;
    std::vector<Point> innerViewCorners() const override;
    Point viewOriginInModel() const override;
    int cornerAt(double x, double y, double width) const override;
    int boundaryAt(double x, double y, double width) const override;
};

} // namespace zeb::interface

#endif
