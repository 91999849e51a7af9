/*
 * Checks one rib by building its pentagon once and then sending a ray from the origin through each
 * load. The constructor derives the section values and calls computePentagon, which fills the
 * corners and slopes that the const queries read. ribFactors asks sector which side the ray hits,
 * intersects the ray with that side and divides the load by the capacity found there. When it
 * fails, it reports the reason on both streams and returns a negative code in place of the
 * factors.
 */
#include "design/ConnectorChoice.h"

#include "design/BarConstants.h"
#include "model/Constants.h"
#include "sections/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>

namespace zeb::interface {

namespace {

const char* const tag = "{CC2D} ";

// Design yield stress of the tension bars: 550 MPa / 1.15.
const double barYieldStress = 4.7826e8;

// Two rib factors computed along the ray agree within this relative tolerance.
const double ratioTolerance = 1.4901161193847656e-8;

// Q / VQ, the rib factor along the shear. On the moment axis (VQ = 0) a load
// without shear agrees with eta by construction; dividing would give 0/0.
double shearRatio(double Q, double VQ, double eta)
{
    if (VQ != 0.0)
        return Q / VQ;
    // Infinity cannot pass the tolerance test in ribFactors, so a shear where the side offers none
    // ends as RatiosDisagree.
    return Q == 0.0 ? eta : std::numeric_limits<double>::infinity();
}

std::string printf6(double value)
{
    // snprintf cuts the text at 63 characters and still terminates it, so a huge value is
    // shortened rather than overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

} // namespace

ConnectorChoice::ConnectorChoice(double hr, bool twelve, std::ostream& log)
    : twelve(twelve)
    , hr(hr)
    , el(twelve ? 0.12 : 0.08)
{
    const double toSI = Units::instance()->length.toSI;
    const constants::ProfileGeometry& geometry = Constants::instance()->profileGeometry;
    profile.height = geometry.height() * toSI;
    profile.width = geometry.width() * toSI;
    profile.radius = geometry.radius() * toSI;
    profile.thickness = twelve ? 0.0043 : 0.003;
    profile.update();

    // Distance from the rib's mid-height to the centroid of one profile. zs counts from the inner
    // edge, which lies at hr / 2 - height; the parallel axis theorem then gives Iyr for the pair.
    const double dr = hr / 2.0 - (profile.height - profile.zs);
    Iyr = 2.0 * (profile.Ipy + profile.Ap * dr * dr);
    fyd = barYieldStress;
    P0 = P1 = P2 = P3 = P4 = {0.0, 0.0};
    slope1 = slope2 = slope3 = 0.0;
    computePentagon(log);
}

// Reads profile, Iyr, fyd, hr, el and twelve, so these must be set first. Iyr is not refreshed
// here: after a change of hr it has to be derived again before this call.
void ConnectorChoice::computePentagon(std::ostream& log)
{
    const double hp = profile.height;
    const double Ipy = profile.Ipy;
    log << tag << "# Compute pentagon\n";
    log << tag << "  Iyp=" << Ipy << ", Iyr=" << Iyr << '\n';

    const double zpi = profile.zs;
    const double zpo = hp - profile.zs;
    const double zri = hr / 2.0 - hp;
    const double zro = hr / 2.0;
    log << tag << "  zpi=" << zpi << ", zpo=" << zpo << ", zri=" << zri << ", zro=" << zro << '\n';

    const double Wpi = Ipy / zpi;
    const double Wpo = Ipy / zpo;
    const double Wri = Iyr / zri;
    const double Wro = Iyr / zro;
    log << tag << "  Wpi=" << Wpi << ", Wpo=" << Wpo << ", Wri=" << Wri << ", Wro=" << Wro << '\n';

    const double sigma = twelve ? 6.36e8 : 5.88e8;

    P0 = {0.0, 0.0};

    // At P1 the moment is el * V, so a fibre reaches sigma when el * V * (1 / (4 * Wp) + 1 / Wr) =
    // sigma. Solved for the outer and the inner fibre; the smaller shear governs.
    const double V = sigma / el * std::min(1.0 / (1.0 / (4.0 * Wpo) + 1.0 / Wro), 1.0 / (1.0 / (4.0 * Wpi) + 1.0 / Wri));
    P1 = {el * V, V};
    slope1 = V / (el * V);

    const double Fs = 2.0 * stirrupBarSection().first * fyd;
    const double zr = hr - 0.011;
    const double Mmax = Fs * zr;
    log << tag << "  hr=" << hr << ", Fs=" << Fs << ", zr=" << zr << ", Mmax=" << Mmax << '\n';
    P4 = {Mmax, 0.0};

    // The shear that a moment M leaves to the rib at its outer and inner fibre.
    const auto Qo = [&](double M) { return (sigma - M / Wro) * 4.0 * Wpo / el; };
    const auto Qi = [&](double M) { return (sigma - M / Wri) * 4.0 * Wpi / el; };
    // Mx is the moment where Qo and Qi are equal, which is where the governing fibre changes.
    const double D = Wpi / Wri - Wpo / Wro;
    const double Mx = (Wpi - Wpo) * sigma / D;

    P3 = {Mmax, std::min(Qo(Mmax), Qi(Mmax))};
    // If the bars give out before Mx, P2 falls onto P3. Then slope2 equals slope3 and sector
    // cannot return 2, so the zero-length side is not intersected.
    P2 = Mmax < Mx ? P3 : Point{Mx, Qi(Mx)};

    slope2 = P2.second / P2.first;
    slope3 = P3.second / P3.first;
}

int ConnectorChoice::sector(double M, double Q) const
{
    if (M < 0.0)
        return NegativeMoment;
    if (Q < 0.0)
        return NegativeShear;
    // Has to precede the division by M below.
    if (M == 0.0)
        return Q != 0.0 ? ShearWithoutMoment : 0;

    const double r = Q / M;
    // The slopes fall from slope1 to slope3, so the ranges join without gaps and a ray through P3
    // counts as side 3, one through P2 as side 2.
    if (r >= 0.0 && r <= slope3)
        return 3;
    if (slope3 < r && r <= slope2)
        return 2;
    // The 1% margin keeps loads on the line Q = M / el from dropping out by rounding: for el =
    // 0.08, slope1 is 12.5 and ratios up to 12.625 pass.
    if (slope2 < r && r <= 1.01 * slope1)
        return 1;

    std::cerr << "(EE) Cannot find " << r << " in [0, " << slope3 << "], [" << slope3 << ", " << slope2 << "], ["
              << slope2 << ", " << slope1 << "] ? " << std::endl;
    std::cerr << "(EE) hR=" << hr << ", el=" << el << std::endl;
    return OutsideSectors;
}

ConnectorChoice::RibFactors ConnectorChoice::ribFactors(double M, double Q, std::ostream& log) const
{
    const int s = sector(M, Q);
    if (s < 0)
        return fail(s, "(EE) ConnectorChoice::ribFactors: wrong sector " + std::to_string(s), log);
    if (s == 0)
        return {0, 0.0, 0.0, 0.0};

    const Point& A = corner(s);
    const Point& B = corner(s + 1);
    const double dM = B.first - A.first;
    const double dQ = B.second - A.second;
    // Solves A + t * (B - A) parallel to (M, Q); t = 0 is corner A and t = 1 corner B. With Q = 0
    // on side 3, dM is 0 and t becomes 1, which is P4.
    const double t = (M * A.second - Q * A.first) / (Q * dM - M * dQ);
    // Written as a negation so that a NaN also fails.
    if (!(t >= -0.01 && t <= 1.01))
        return fail(IntersectionOutside,
                    "(EE) ConnectorChoice::ribFactors: s: -0.01 < " + printf6(t) + " < 1.01 not valid", log);
    if (hr <= 0.0)
        return fail(RibHeightNotPositive, "(EE) ConnectorChoice::ribFactors: zero rib height rh=" + printf6(hr), log);

    const double MQ = A.first + t * dM;
    const double VQ = A.second + t * dQ;
    const double eta = M / MQ;
    const double etaQ = shearRatio(Q, VQ, eta);
    if (!(std::fabs(eta - etaQ) <= eta * ratioTolerance)) {
        const std::string message = "(EE) ConnectorChoice::ribFactors: " + printf6(eta) + " != " + printf6(etaQ);
        std::cerr << message << std::endl;
        log << tag << message << ", M=" << M << ", V=" << Q << ", MQ=" << MQ << ", VQ=" << VQ << ", M/MQ=" << eta
            << ", V/VQ=" << etaQ << ", s=" << t << ", eta=" << eta << '\n';
        printPentagon(log);
        log << '\n';
        std::cerr << "(EE) with code " << RatiosDisagree << std::endl;
        printPentagon(std::cerr);
        return {RatiosDisagree, RatiosDisagree, RatiosDisagree, RatiosDisagree};
    }

    // Side 3 is vertical, so eta is M / Mmax there and shear is measured against the shear at P3
    // instead. M = Mmax with half of P3's shear gives eta = 1 and etaV = 0.5.
    const double etaV = s == 3 ? Q / P3.second : eta;
    log << tag << "eta=" << eta << ", etaM=" << eta << ", etaV=" << etaV << ", sector=" << s << '\n';
    return {s, etaV, eta, eta};
}

void ConnectorChoice::printPentagon(std::ostream& out) const
{
    out << "Pentagon for hr=" << hr << ", t=" << el << ": ";
    for (int i = 0; i <= 4; ++i)
        out << "P" << i << "=(" << corner(i).first << ", " << corner(i).second << ") ";
}

const ConnectorChoice::Point& ConnectorChoice::corner(int i) const
{
    // Built on each call, so the pointers refer to this object even after a copy. i is not
    // checked; sector's 1 to 3 keep i + 1 within 4.
    const Point* const corners[] = {&P0, &P1, &P2, &P3, &P4};
    return *corners[i];
}

ConnectorChoice::RibFactors ConnectorChoice::fail(int code, const std::string& message, std::ostream& log) const
{
    std::cerr << message << std::endl;
    log << tag << message << '\n';
    std::cerr << "(EE) with code " << code << std::endl;
    printPentagon(std::cerr);
    return {code, double(code), double(code), double(code)};
}

} // namespace zeb::interface
