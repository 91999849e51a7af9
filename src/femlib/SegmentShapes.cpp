/*
 * Evaluates the shape functions of line elements with two, three and four nodes, and their
 * derivatives by s, from explicit polynomials.
 */
#include "femlib/SegmentShapes.h"

namespace vomra2::grid::shape {

Segment2::Values Segment2::values(double s)
{
    return Values((1.0 - s) / 2.0, (1.0 + s) / 2.0);
}

Segment2::Derivatives Segment2::derivatives(double)
{
    // The functions are linear over a segment of length 2, hence the constant slopes of one half
    // and the unused argument.
    return Derivatives(-0.5, 0.5);
}

Segment3::Values Segment3::values(double s)
{
    return Values(s * (s - 1.0) / 2.0, s * (s + 1.0) / 2.0, 1.0 - s * s);
}

Segment3::Derivatives Segment3::derivatives(double s)
{
    return Derivatives(s - 0.5, s + 0.5, -2.0 * s);
}

Segment4::Values Segment4::values(double s)
{
    // a vanishes at the inner nodes and b at the end points. At s = -1, a is 8 and the first value
    // is -8 * (-2) / 16 = 1.
    const double a = 9.0 * s * s - 1.0;
    const double b = s * s - 1.0;
    Values v;
    v << -a * (s - 1.0) / 16.0, a * (s + 1.0) / 16.0, 9.0 * b * (3.0 * s - 1.0) / 16.0,
        -9.0 * b * (3.0 * s + 1.0) / 16.0;
    return v;
}

Segment4::Derivatives Segment4::derivatives(double s)
{
    const double s2 = s * s;
    Derivatives d;
    d << (1.0 + 18.0 * s - 27.0 * s2) / 16.0, (27.0 * s2 + 18.0 * s - 1.0) / 16.0,
        9.0 * (9.0 * s2 - 2.0 * s - 3.0) / 16.0, -9.0 * (9.0 * s2 + 2.0 * s - 3.0) / 16.0;
    return d;
}

} // namespace vomra2::grid::shape
