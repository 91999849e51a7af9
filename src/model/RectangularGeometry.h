#ifndef QUARIX_MODEL_RECTANGULARGEOMETRY_H
#define QUARIX_MODEL_RECTANGULARGEOMETRY_H

#include "model/BalconyGeometry.h"

namespace zeb::interface {

// The rectangular slab of the rectangular balcony, the loggia and the
// inner-corner balcony: length1 along the support, width1 from the support to
// the front. Model origin at the support corner of the left edge (without
// overhangs).
//
//   view (0,0)                     view (T,0)
//        3 ------- boundary 2 -------- 2        front
//        |                             |
//   boundary 3                    boundary 1
//        |                             |
//        0 ------- boundary 0 -------- 1        support (wall)
//   view (0,H)                     view (T,H)
//
// Boundaries 0 and 2 run in +x, 1 and 3 in +y (model).
class RectangularGeometry : public BalconyGeometry
{
    Q_OBJECT

public:
    explicit RectangularGeometry(QObject* parent = nullptr);

    std::vector<std::vector<int>> cornerVertices() const override;
    std::vector<int> boundaryLengths() const override;
    std::vector<double> innerBoundaryLengths() const override;
    // T = extLeft + length1 + extRight, active overhangs only.
    int totalLength() const override;
    // H = width1 + extTop; the bottom overhang stays outside the view frame.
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
