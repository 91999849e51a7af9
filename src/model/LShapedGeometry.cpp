/*
 * Describes the L-shaped slab in two coordinate systems and finds which corner or boundary a view
 * point hits. Model coordinates start at the re-entrant corner with y growing towards the front;
 * view coordinates start at corner 4 with y growing the other way. Corner and boundary numbers are
 * positions in the returned lists, so the lists, the runs and the hit tests must keep the same
 * order. Full sizes include the active overhangs, inner ones leave them out.
 */
#include "model/LShapedGeometry.h"

#include "model/Between.h"

namespace zeb::interface {

LShapedGeometry::LShapedGeometry(QObject* parent)
    : BalconyGeometry(6, staticMetaObject.className(), QT_TR_NOOP("Außeneckbalkon"), parent)
{
}

std::vector<BalconyGeometry::UsedLength> LShapedGeometry::usedLengths() const
{
    return {{length1(), 1, "length1"}, {length2(), 1, "length2"}, {width1(), 1, "width1"}, {width2(), 1, "width2"},
        {extRight(), 0, "extRight"}, {extBottom(), 0, "extBottom"}};
}

std::vector<std::vector<int>> LShapedGeometry::cornerVertices() const
{
    // With length1 1500, length2 2000, width1 1200, width2 1000 and active overhangs of 100 right
    // and 50 bottom, this gives legEnd -1050, bandEnd 2100 and legSide -1500.
    const int legEnd = -sumOf({width2(), activeExtBottom()});
    const int bandEnd = sumOf({length2(), activeExtRight()});
    const int legSide = -sumOf({length1()});
    return {{0, legEnd}, {0, 0}, {bandEnd, 0}, {bandEnd, width1()}, {legSide, width1()}, {legSide, legEnd}};
}

std::vector<int> LShapedGeometry::boundaryLengths() const
{
    const int bandWall = sumOf({length2(), activeExtRight()});
    const int legWall = sumOf({width2(), activeExtBottom()});
    // In boundary order; the same numbers give 1050, 2100, 1200, 3600, 2250, 1500. Entries 3 and 4
    // equal totalLength() and totalWidth().
    return {legWall, bandWall, width1(), sumOf({length1(), bandWall}), sumOf({width1(), legWall}), length1()};
}

std::vector<double> LShapedGeometry::innerBoundaryLengths() const
{
    // Converting before adding does the sums in double, where they cannot overflow an int.
    return {double(width2()),          double(length2()),          double(width1()),
            double(length1()) + length2(), double(width1()) + width2(), double(length1())};
}

int LShapedGeometry::totalLength() const
{
    return sumOf({length1(), length2(), activeExtRight()});
}

int LShapedGeometry::totalWidth() const
{
    return sumOf({width1(), width2(), activeExtBottom()});
}

const std::vector<BalconyGeometry::BoundaryRun>& LShapedGeometry::boundaryRuns() const
{
    // Start corner, end corner and axis, 0 for x and 1 for y. Each run goes towards the growing
    // model coordinate, which is why boundaries 3 and 4 name their corners against the numbering.
    static const std::vector<BoundaryRun> runs{{0, 1, 1}, {1, 2, 0}, {2, 3, 1}, {4, 3, 0}, {5, 4, 1}, {5, 0, 0}};
    return runs;
}

std::vector<BalconyGeometry::Point> LShapedGeometry::viewCorners() const
{
    const int l1 = length1();
    const int w1 = width1();
    const int t = totalLength();
    const int h = totalWidth();
    return {{l1, h}, {l1, w1}, {t, w1}, {t, 0}, {0, 0}, {0, h}};
}

std::vector<BalconyGeometry::Point> LShapedGeometry::innerViewCorners() const
{
    const int l1 = length1();
    const int w1 = width1();
    const int t = sumOf({l1, length2()});
    const int h = sumOf({w1, width2()});
    return {{l1, h}, {l1, w1}, {t, w1}, {t, 0}, {0, 0}, {0, h}};
}

BalconyGeometry::Point LShapedGeometry::viewOriginInModel() const
{
    // The same numbers as view corner 1, where the model origin lies.
    return {length1(), width1()};
}

int LShapedGeometry::cornerAt(double x, double y, double w) const
{
    const double l1 = length1();
    const double w1 = width1();
    const double t = totalLength();
    const double h = totalWidth();
    const bool front = between(0, y, w);
    const bool bandWall = between(w1 - w, y, w1);
    // Corner zones are squares of side w inside the slab. With l1 1500, w1 1200 and w 100, the
    // point (1450, 1150) lies in the column at l1 and in bandWall, so it hits corner 1.
    const bool legEnd = between(h - w, y, h);
    if (between(0, x, w))
        return legEnd ? 5 : front ? 4 : -1;
    if (between(t - w, x, t))
        return bandWall ? 2 : front ? 3 : -1;
    if (between(l1 - w, x, l1))
        return bandWall ? 1 : legEnd ? 0 : -1;
    return -1;
}

int LShapedGeometry::boundaryAt(double x, double y, double w) const
{
    const double l1 = length1();
    const double w1 = width1();
    const double t = totalLength();
    const double h = totalWidth();
    // The strip starts at w1, past corner 1's square, and stops w short of the leg's end, which
    // leaves corner 0's square to cornerAt().
    if (between(l1 - w, x, l1))
        return between(w1, y, h - w) ? 0 : -1;
    if (between(w1 - w, y, w1))
        return between(l1, x, t - w) ? 1 : -1;
    if (between(t - w, x, t))
        return between(w, y, w1 - w) ? 2 : -1;
    if (between(0, y, w))
        return between(w, x, t - w) ? 3 : -1;
    if (between(0, x, w))
        return between(w, y, h - w) ? 4 : -1;
    return between(w, x, l1 - w) && between(h - w, y, h) ? 5 : -1;
}

} // namespace zeb::interface
