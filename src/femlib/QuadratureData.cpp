#include "femlib/QuadratureData.h"

namespace vomra2::quad {
namespace {

// The values are the published decimal literals, held as written and never recomputed:
// some differ in the last bit from the correctly rounded exact value.

QuadratureData<1, 2> gauss2()
{
    QuadratureData<1, 2> rule;
    rule.scale = 1.0;
    rule.points << -0.5773502691896257, 0.5773502691896257;
    rule.weights << 1.0, 1.0;
    return rule;
}

QuadratureData<1, 3> gauss3()
{
    QuadratureData<1, 3> rule;
    rule.scale = 1.0;
    rule.points << -0.7745966692414834, 0.0, 0.7745966692414834;
    rule.weights << 0.5555555555555556, 0.8888888888888888, 0.5555555555555556;
    return rule;
}

QuadratureData<1, 4> gauss4()
{
    QuadratureData<1, 4> rule;
    rule.scale = 1.0;
    rule.points << -0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526;
    rule.weights << 0.34785484513745385, 0.6521451548625462, 0.6521451548625462, 0.34785484513745385;
    return rule;
}

// Symmetric six-point rule of degree 4 on the triangle (0,0) (1,0) (1,1); the weights sum to 1.
QuadratureData<2, 6> triangle6()
{
    constexpr double wa = 0.223381589678011;
    constexpr double wb = 0.109951743655322;
    QuadratureData<2, 6> rule;
    rule.scale = 0.5;
    rule.points.col(0) << 0.554051509084035, 0.445948490915965;
    rule.points.col(1) << 0.89189698183193, 0.445948490915965;
    rule.points.col(2) << 0.554051509084035, 0.10810301816807;
    rule.points.col(3) << 0.90842378649023, 0.091576213509771;
    rule.points.col(4) << 0.183152427019542, 0.091576213509771;
    rule.points.col(5) << 0.90842378649023, 0.816847572980459;
    rule.weights << wa, wa, wa, wb, wb, wb;
    return rule;
}

// Tensor product of the three-point rule mapped onto the unit square: the centre first,
// then the corner-near points (lo,lo) (hi,lo) (lo,hi) (hi,hi), then the edge-near points
// bottom, left, right, top. The weights sum to 4, the area of [-1, 1]^2.
QuadratureData<3, 9> quadrilateral9()
{
    constexpr double lo = 0.1127016653792583;
    constexpr double hi = 0.8872983346207417;
    constexpr double centre = 0.7901234567901234;
    constexpr double corner = 0.30864197530864196;
    constexpr double edge = 0.49382716049382713;
    QuadratureData<3, 9> rule;
    rule.scale = 0.25;
    rule.points.col(0) << 0.5, 0.5;
    rule.points.col(1) << lo, lo;
    rule.points.col(2) << hi, lo;
    rule.points.col(3) << lo, hi;
    rule.points.col(4) << hi, hi;
    rule.points.col(5) << 0.5, lo;
    rule.points.col(6) << lo, 0.5;
    rule.points.col(7) << hi, 0.5;
    rule.points.col(8) << 0.5, hi;
    rule.weights << centre, corner, corner, corner, corner, edge, edge, edge, edge;
    return rule;
}

} // namespace

template <> const QuadratureData<1, 2>* QuadratureData<1, 2>::instance()
{
    static const QuadratureData rule = gauss2();
    return &rule;
}

template <> const QuadratureData<1, 3>* QuadratureData<1, 3>::instance()
{
    static const QuadratureData rule = gauss3();
    return &rule;
}

template <> const QuadratureData<1, 4>* QuadratureData<1, 4>::instance()
{
    static const QuadratureData rule = gauss4();
    return &rule;
}

template <> const QuadratureData<2, 6>* QuadratureData<2, 6>::instance()
{
    static const QuadratureData rule = triangle6();
    return &rule;
}

template <> const QuadratureData<3, 9>* QuadratureData<3, 9>::instance()
{
    static const QuadratureData rule = quadrilateral9();
    return &rule;
}

} // namespace vomra2::quad
