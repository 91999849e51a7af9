#ifndef QUARIX_FEMLIB_SEGMENTSHAPES_H
#define QUARIX_FEMLIB_SEGMENTSHAPES_H

#include "femlib/ShapeBase.h"

// Lagrange shape functions of the line elements on the reference segment s in [-1, 1].
// The end points come first, then the inner nodes:
//
//   Segment2   0 ------------------- 1        s = -1, 1
//   Segment3   0 -------- 2 -------- 1        s = -1, 1, 0
//   Segment4   0 ---- 2 ----- 3 ---- 1        s = -1, 1, -1/3, 1/3
namespace vomra2::grid::shape {

struct Segment2 : ShapeBase<mrbase::grid::SEGMENT, 2>
{
    static Values values(double s);
    static Derivatives derivatives(double s);
};

struct Segment3 : ShapeBase<mrbase::grid::SEGMENT, 3>
{
    static Values values(double s);
    static Derivatives derivatives(double s);
};

struct Segment4 : ShapeBase<mrbase::grid::SEGMENT, 4>
{
    static Values values(double s);
    static Derivatives derivatives(double s);
};

} // namespace vomra2::grid::shape

#endif
