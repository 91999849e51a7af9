/*
 * Describes a rectangular slab to BalconyGeometry through overrides: corners and edge lengths in
 * model coordinates, outlines and hit tests in view coordinates. In the model y grows from the
 * support to the front; in the view it runs the other way, from 0 at the front to totalWidth at
 * the support. All methods share one numbering of corners and boundaries, so a change of order in
 * one has to be made in the others.
 */
#include "model/RectangularGeometry.h"

#include "model/Between.h"

namespace zeb::interface {

RectangularGeometry::RectangularGeometry(QObject* parent)
    : BalconyGeometry(4, staticMetaObject.className(), QT_TR_NOOP("Rechteckiger Balkon"), parent)
{
}

std::vector<BalconyGeometry::UsedLength> RectangularGeometry::usedLengths() const
{
    // Names the overhangs as they are stored, whereas the methods below work with the active ones.
    return {{length1(), 1, "length1"}, {width1(), 1, "width1"}, {extLeft(), 0, "extLeft"}, {extRight(), 0, "extRight"},
        {extTop(), 0, "extTop"}, {extBottom(), 0, "extBottom"}};
}

std::vector<std::vector<int>> RectangularGeometry::cornerVertices() const
{
    // With length1 3000, width1 1500, active overhangs of 200 left and 100 at the bottom and none
    // elsewhere, the corners are (-200,-100), (3000,-100), (3000,1500) and (-200,1500).
    const int left = -sumOf({activeExtLeft()});
    const int right = sumOf({length1(), activeExtRight()});
    const int bottom = -sumOf({activeExtBottom()});
    const int front = sumOf({width1(), activeExtTop()});
    return {{left, bottom}, {right, bottom}, {right, front}, {left, front}};
}

std::vector<int> RectangularGeometry::boundaryLengths() const
{
    // For the same slab this gives 3200 along and 1600 across; totalWidth gives 1500, as it leaves
    // out the bottom overhang.
    const int along = sumOf({activeExtLeft(), length1(), activeExtRight()});
    const int across = sumOf({activeExtBottom(), width1(), activeExtTop()});
    return {along, across, along, across};
}

std::vector<double> RectangularGeometry::innerBoundaryLengths() const
{
    return {double(length1()), double(width1()), double(length1()), double(width1())};
}

int RectangularGeometry::totalLength() const
{
    return sumOf({activeExtLeft(), length1(), activeExtRight()});
}

int RectangularGeometry::totalWidth() const
{
    return sumOf({width1(), activeExtTop()});
}

const std::vector<BalconyGeometry::BoundaryRun>& RectangularGeometry::boundaryRuns() const
{
    // Start corner, end corner and axis (0 for x, 1 for y) of each boundary. Boundaries 2 and 3
    // start at corners 3 and 0, not at the end of the boundary before, so that they too run in the
    // positive direction.
    static const std::vector<BoundaryRun> runs{{0, 1, 0}, {1, 2, 1}, {3, 2, 0}, {0, 3, 1}};
    return runs;
}

std::vector<BalconyGeometry::Point> RectangularGeometry::viewCorners() const
{
    const int t = totalLength();
    const int h = totalWidth();
    return {{0, h}, {t, h}, {t, 0}, {0, 0}};
}

std::vector<BalconyGeometry::Point> RectangularGeometry::innerViewCorners() const
{
    const int left = activeExtLeft();
    const int right = sumOf({left, length1()});
    const int front = activeExtTop();
    const int support = sumOf({front, width1()});
    return {{left, support}, {right, support}, {right, front}, {left, front}};
}

BalconyGeometry::Point RectangularGeometry::viewOriginInModel() const
{
    // The inner support corner on the left, in view coordinates: the same point as the first of
    // innerViewCorners.
    return {activeExtLeft(), totalWidth()};
}

// Tests a square of side w in each corner of the view frame. With a frame of 3200 by 1500 and w
// 100, (50,1450) gives corner 0 and (3150,50) gives corner 2. Where the squares overlap on a small
// slab, the left and the support side win, being tested first.
int RectangularGeometry::cornerAt(double x, double y, double w) const
{
    const double t = totalLength();
    const double h = totalWidth();
    const bool supportSide = between(h - w, y, h);
    const bool frontSide = between(0, y, w);
    if (between(0, x, w))
        return supportSide ? 0 : frontSide ? 3 : -1;
    if (between(t - w, x, t))
        return supportSide ? 1 : frontSide ? 2 : -1;
    return -1;
}

// Tests a strip of width w inside each edge, without the corner squares that cornerAt covers. A
// point in a strip but in its corner returns -1 at once and is not tried against the next edge. In
// the frame of 3200 by 1500 with w 100, (1600,50) gives boundary 2.
int RectangularGeometry::boundaryAt(double x, double y, double w) const
{
    const double t = totalLength();
    const double h = totalWidth();
    if (between(h - w, y, h))
        return between(w, x, t - w) ? 0 : -1;
    if (between(t - w, x, t))
        return between(w, y, h - w) ? 1 : -1;
    if (between(0, y, w))
        return between(w, x, t - w) ? 2 : -1;
    return between(w, y, h - w) && between(0, x, w) ? 3 : -1;
}

} // namespace zeb::interface
