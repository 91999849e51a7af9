/*
 * Computes steel stress and anchor bar force under six load components for every combination of
 * arrangement, connector kind and rib count, so that callers can compare them. The constructor
 * prepares section values and sums of squared rib distances; configuration gathers them for one
 * combination. calculate first turns a torsion moment into additional shear forces, then runs
 * stresses and reinforcement, which add those forces to the loads, and finally divides by the
 * limits. The result arrays share the slot number given by index, and combinations too wide for W
 * are overwritten with -1 at the end.
 */
#include "design/ConnectorChoice3D.h"

#include "design/BarConstants.h"
#include "model/Constants.h"
#include "sections/Units.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zeb::interface {

namespace {

const char* const tag = "{CC3D} ";

// A configuration fails the width when it needs more than this beyond W (m).
const double widthTolerance = 1e-6;

// The lever of the anchor bars is the rib height less this (m).
const double barLeverReduction = 0.011;

double mmToSI(double mm)
{
    return mm * Units::instance()->length.toSI;
}

// Any value other than Central reads as extremal.
const char* arrangementName(int arrangement)
{
    return arrangement == ConnectorChoice3D::Central ? "# Central arrangement" : "# Extremal arrangement";
}

const char* kindName(int kind)
{
    return kind == ConnectorChoice3D::Standard ? "  - Standard type" : "  - Rib type";
}

// "2x RVR3", the log name of a configuration.
std::string configurationName(int arrangement, int kind, int ribs)
{
    return std::string(arrangement == ConnectorChoice3D::Extremal ? "2x " : "")
           + (kind == ConnectorChoice3D::Standard ? "RV" : "RVR") + std::to_string(ribs);
}

// The moment a configuration resists at its utilisation; a configuration
// without load has no utilisation to scale by and reports 0.
double resistance(double moment, double utilisation)
{
    // Without the test a load-free configuration would put inf or nan into the log.
    return utilisation != 0.0 ? moment / utilisation : 0.0;
}

// Guards the slot formula and the sums, which are read at ribs - 1.
void requireRibs(int ribs)
{
    if (ribs < 1 || ribs > ConnectorChoice3D::maxRibs)
        throw std::out_of_range("ConnectorChoice3D: number of ribs outside 1 to 10");
}

} // namespace

int ConnectorChoice3D::index(int arrangement, int kind, int ribs)
{
    requireRibs(ribs);
    // Blocks of ten rib counts per kind and twenty per arrangement: arrangement 1, kind 1 and 3
    // ribs give 20 + 10 + 2 = 32. An eleventh rib would land in the next block, hence the check
    // above.
    return 20 * arrangement + 10 * kind + ribs - 1;
}

ConnectorChoice3D::ConnectorChoice3D(int caseKind, double hr, double W, bool insulation120, bool fireProtection)
    : isBracket(caseKind == Bracket)
    , insulation120(insulation120)
    , hr(hr)
    , W(W)
    , t(insulation120 ? 0.12 : 0.08)
    , fireProtection(fireProtection)
{
    const constants::ProfileGeometry& geometry = Constants::instance()->profileGeometry;
    profile.height = mmToSI(geometry.height());
    profile.width = mmToSI(geometry.width());
    profile.radius = mmToSI(geometry.radius());
    profile.thickness = insulation120 ? 0.0043 : 0.003;
    profile.update();

    Ar = 2.0 * profile.Ap;
    const double d = hr / 2.0 - (profile.height - profile.zs);
    // The profile's own axes are turned against the rib's here: Ipy enters the rib's Izr and Ipz
    // its Iyr. Only Izr gets a parallel axis term, as the two profiles are offset by d in the
    // direction of the rib height.
    Izr = 2.0 * (profile.Ipy + profile.Ap * d * d);
    Iyr = 2.0 * profile.Ipz;
    const double Abar = stirrupBarSection().first;
    // Half the profile width plus half the bar diameter: the centre of a bar lying against the
    // profile's side.
    const double arm = (barDiameter() + profile.width) / 2.0;
    Ibar = Abar * arm * arm;

    // Needs W, isBracket and fireProtection, since the extremal sums depend on the edge distance.
    standardSums = setupArrangement(Standard);
    ribTypeSums = setupArrangement(RibType);
}

// Distance of each of the two extremal elements from the middle of the width W; l is the element
// length. With W = 1.0, l = 0.2 and an edge distance of 0.03 it is 0.4 - 0.03 = 0.37. It turns
// negative when the element does not fit.
double ConnectorChoice3D::profileOffset(int arrangement, int kind, int ribs, double l) const
{
    if (arrangement == Central)
        return 0.0;

    const Constants& constants = *Constants::instance();
    double dEdge = 0.0;
    if (fireProtection) {
        // The rib type takes precedence over the bracket case.
        const constants::FireProtection& protection = kind == RibType ? constants.fireProtectionRibType
                                                      : isBracket     ? constants.fireProtectionKonsole
                                                                      : constants.fireProtection;
        dEdge = mmToSI(0.5 * protection.delta());
    } else if (kind == RibType) {
        const int edge = constants.connectorGeometry.getProfileEdgeToBoundaryDistance(unsigned(ribs), true);
        // Only a missing distance moves the element inwards; a surplus is clamped to 0 and does
        // not push it outwards. Standard types without fire protection keep dEdge at 0.
        dEdge = mmToSI(std::max(0, constants.connectorDistance.profileEdgeToConstructionBoundary() - edge));
    }
    return (W - l) / 2.0 - dEdge;
}

double ConnectorChoice3D::maxCenterDistance(int kind, int ribs) const
{
    requireRibs(ribs);
    const std::vector<double> y = constants::ConnectorGeometry::centerRibDistancesSI(unsigned(ribs), kind == RibType);
    return *std::max_element(y.begin(), y.end());
}

// Sums the squared rib distances from the middle for each rib count, so that calculate need not
// visit single ribs. They stay valid only as long as the width and the protection settings do.
ConnectorChoice3D::ArrangementSums ConnectorChoice3D::setupArrangement(int kind) const
{
    ArrangementSums sums;
    for (int n = 1; n <= maxRibs; ++n) {
        const double c = profileOffset(Extremal, kind, n, elementLength(kind, n));
        for (double y : constants::ConnectorGeometry::centerRibDistancesSI(unsigned(n), kind == RibType)) {
            sums.central[n - 1] += y * y;
            // The same rib occurs in both elements, shifted by -c and +c. For y = 0.1 and c = 0.4
            // this adds 0.09 + 0.25 = 0.34.
            sums.extremal[n - 1] += (y - c) * (y - c) + (y + c) * (y + c);
        }
    }
    return sums;
}

double ConnectorChoice3D::elementLength(int kind, int ribs) const
{
    const constants::ConnectorGeometry& geometry = Constants::instance()->connectorGeometry;
    // A standard element keeps its width whatever its rib count, whereas a rib type grows with
    // each rib.
    return kind == Standard ? mmToSI(geometry.standardTypeWidth()) : mmToSI(ribs * geometry.ribTypeWidth());
}

ConnectorChoice3D::Configuration ConnectorChoice3D::configuration(int arrangement, int kind, int ribs) const
{
    Configuration c;
    // index throws on a bad rib count, so this must come before the sums are read at ribs - 1.
    c.i = index(arrangement, kind, ribs);
    c.m = arrangement == Central ? 1 : 2;
    c.l = elementLength(kind, ribs);
    c.cDist = profileOffset(arrangement, kind, ribs, c.l);
    c.ymax = maxCenterDistance(kind, ribs);
    const ArrangementSums& sums = kind == Standard ? standardSums : ribTypeSums;
    c.S = (arrangement == Central ? sums.central : sums.extremal)[ribs - 1];
    return c;
}

double ConnectorChoice3D::sigmaLim() const
{
    return insulation120 ? 6.36e8 : 5.88e8;
}

ConnectorChoice3D::Result ConnectorChoice3D::calculate(double Fx, double Fy, double Fz, double Mx, double My,
                                                       double Mz, std::ostream& log) const
{
    const Loads loads{Fx, Fy, Fz, Mx, My, Mz};
    Values dFy(configurations, 0.0);
    Values dFz(configurations, 0.0);
    Result result{Values(configurations, 0.0), Values(configurations, 0.0), Values(configurations, 0.0),
                  Values(configurations, 0.0)};

    // Without torsion the additional forces stay at the zeros set above.
    if (Mx != 0.0)
        torsionForces(Mx, dFy, dFz, log);

    log << tag << "# Calculate extremal stresses and reinforcement forces\n";
    log << tag << "  design loads: Fx=" << Fx << ", Fy=" << Fy << ", Fz=" << Fz << ", My=" << My << ", Mz=" << Mz
        << '\n';
    for (int arrangement : {Central, Extremal}) {
        log << tag << arrangementName(arrangement) << '\n';
        for (int kind : {Standard, RibType}) {
            log << tag << kindName(kind) << '\n';
            stresses(arrangement, kind, loads, dFy, dFz, result.stress, log);
            reinforcement(arrangement, kind, loads, dFy, dFz, result.anchorForce, log);
        }
    }

    const double maxAnchorForce = Constants::instance()->reinforcement.maxAnchorForceN();
    for (int i = 0; i < configurations; ++i) {
        result.stressUtilisation[i] = result.stress[i] / sigmaLim();
        result.anchorUtilisation[i] = result.anchorForce[i] / maxAnchorForce;
    }
    // Must follow the divisions: a -1 placed earlier would become about -1.7e-9 as a utilisation
    // and look like an unloaded configuration.
    markMissingWidth(result);
    return result;
}

void ConnectorChoice3D::torsionForces(double Mx, Values& dFy, Values& dFz, std::ostream& log) const
{
    const double zi = hr / 2.0 - (profile.height - profile.zs);
    const double Izp = profile.Ipy;
    const double Iyp = profile.Ipz;
    log << tag << "# Calculate additional forces due to torsion moment\n";
    log << tag << "  Profile data: ";
    profile.print(log);
    log << '\n';
    log << tag << "  Mx=" << Mx << ", zi=" << zi << '\n';

    for (int arrangement : {Central, Extremal}) {
        log << tag << arrangementName(arrangement) << '\n';
        for (int kind : {Standard, RibType}) {
            log << tag << kindName(kind) << '\n';
            for (int n = 1; n <= maxRibs; ++n) {
                const Configuration c = configuration(arrangement, kind, n);
                // Two profiles per rib in every element: 3 ribs in 2 elements make 12.
                const int N = 2 * n * c.m;
                // Stiffness-weighted sum of squared distances over all profiles: each lies zi
                // above or below the middle, and S counts a rib once, hence the factor 2 for its
                // two profiles.
                const double D = N * Iyp * zi * zi + 2.0 * Izp * c.S;
                const double zmax = c.cDist + c.ymax;
                const double maxFy = std::fabs(Mx) * Izp * zmax / D;
                const double maxFz = std::fabs(Mx) * Iyp * zi / D;
                // The force of the most loaded profile is applied to all N, so the later steps can
                // add it to the outer load and spread it evenly again.
                dFy[c.i] = N * maxFy;
                dFz[c.i] = N * maxFz;
                // A single sample configuration is logged, not all of them.
                if (arrangement == Extremal && kind == RibType && n == 1)
                    log << tag << "    - " << configurationName(arrangement, kind, n) << ": maxY=" << zi
                        << ", maxZ=" << zmax << ", sos=" << c.S << ", numProfiles=" << N << ", denom=" << D
                        << ", c=" << c.cDist << ", maxFy=" << maxFy << ", maxFz=" << maxFz << ", dFy=" << dFy[c.i]
                        << ", dFz=" << dFz[c.i] << '\n';
            }
        }
    }
}

// Adds the stresses from Fx, from bending about both axes and from the torsion forces. Magnitudes
// are taken throughout, so load signs do not matter and no part relieves another.
void ConnectorChoice3D::stresses(int arrangement, int kind, const Loads& loads, const Values& dFy,
                                 const Values& dFz, Values& stress, std::ostream& log) const
{
    const double hp = profile.height;
    const double halfWidth = profile.width / 2.0;
    const double Izp = profile.Ipy;
    const double Iyp = profile.Ipz;
    const double ypi = profile.zs;
    const double ypo = hp - profile.zs;
    const double yri = hr / 2.0 - hp;
    const double yro = hr / 2.0;
    const double Wyp = Iyp / halfWidth;
    log << tag << "    Calculate stress\n";
    log << tag << "    Ar=" << Ar << ", Iyp=" << Iyp << ", Izp=" << Izp << ", Iyr=" << Iyr << ", Izr=" << Izr << '\n';
    log << tag << "    ypi= " << ypi << ", ypo=" << ypo << ", yri=" << yri << ", yro=" << yro << ", maxZ=" << halfWidth
        << ", Wyp=" << Wyp << '\n';

    for (int n = 1; n <= maxRibs; ++n) {
        const Configuration c = configuration(arrangement, kind, n);
        const double k = n * c.m;
        // A force across the joint bends the profiles with the lever t / 2. Fy = 100 kN over t =
        // 0.08 gives 4000 N*m, and with 4 ribs, thus 8 profiles, mLocY is 500 N*m.
        const double shearY = (std::fabs(loads.Fy) + std::fabs(dFy[c.i])) * t / 2.0;
        const double torsionY = std::fabs(dFy[c.i]) * t / 2.0;

        const double sigmaX = std::fabs(loads.Fx) / (k * Ar);
        const double mLocY = shearY / (2.0 * k);
        const double mRibZ = (torsionY + std::fabs(loads.Mz)) / k;
        // The inner and the outer fibre are compared as whole sums, because profile bending and
        // rib bending can peak at different fibres. ConnectorChoice applies the same superposition
        // for its sides P1-P2-P3.
        const double sigmaZ = std::max(mLocY * ypi / Izp + std::fabs(mRibZ * yri / Izr),
                                       mLocY * ypo / Izp + std::fabs(mRibZ * yro / Izr));
        const double maxZ = halfWidth + c.cDist + c.ymax;
        // Section modulus of all ribs acting together: area times squared distance plus each rib's
        // own inertia, over the distance to the outermost profile edge.
        const double Wtot = (Ar * c.S + k * Iyr) / maxZ;
        // The first part is bending of the single profiles within the joint, the second bending of
        // the whole group.
        const double sigmaY = (std::fabs(loads.Fz) + std::fabs(dFz[c.i])) * t / 2.0 / (2.0 * k) / Wyp
                              + (std::fabs(dFz[c.i]) * t / 2.0 + std::fabs(loads.My)) / Wtot;
        stress[c.i] = sigmaX + sigmaY + sigmaZ;

        const double capacity = stress[c.i] / sigmaLim();
        log << tag << "    - " << configurationName(arrangement, kind, n) << ": i=" << n - 1 << ", l=" << c.l
            << ", cDist=" << c.cDist << ", maxZ=" << maxZ << ", sumOfSquares=" << c.S
            << ", t/2*(F_y+F_y,t)=" << shearY << ", t/2*F-y=" << torsionY << '\n';
        log << tag << "          sigmaX=" << sigmaX << ", sigmaZ=" << sigmaZ << ", sigmaY=" << sigmaY
            << ", sigma=" << stress[c.i] << ", capacity=" << capacity << ", Mz/kappa=" << resistance(loads.Mz, capacity)
            << '\n';
    }
}

// Finds the highest bar stress and turns it into the force of one bar. Every rib has four bars,
// two above and two below, so Fx = 80 kN alone on 2 ribs is shared by 8 bars at 10 kN each.
void ConnectorChoice3D::reinforcement(int arrangement, int kind, const Loads& loads, const Values& dFy,
                                      const Values& dFz, Values& anchorForce, std::ostream& log) const
{
    const double halfWidth = profile.width / 2.0;
    const double Abar = stirrupBarSection().first;
    const double ds = barDiameter();
    const double Iyys = 2.0 * Ibar;
    const double lever = hr - barLeverReduction;
    const double maxAnchorForce = Constants::instance()->reinforcement.maxAnchorForceN();
    log << tag << "    Calculate reinforcement\n";
    log << tag << "    As=" << Abar << ", ds=" << ds << ", Iyys=" << Iyys << ", maxZ=" << halfWidth << '\n';

    for (int n = 1; n <= maxRibs; ++n) {
        const Configuration c = configuration(arrangement, kind, n);
        const double k = n * c.m;
        // Reaches the centre of the bar beside the outermost profile, half a diameter beyond the
        // profile edge.
        const double hz = c.cDist + halfWidth + c.ymax + ds / 2.0;
        const double Iys = 4.0 * Abar * c.S + k * Iyys;
        const double Wys = Iys / hz;
        const double mzDeltaFy = std::fabs(dFy[c.i]) * t / 2.0;
        const double myDeltaFz = std::fabs(dFz[c.i]) * t / 2.0;
        // Mz becomes a force couple over the lever between the bar layers, carried by two bars per
        // rib in each layer.
        const double sigmaMz = (std::fabs(loads.Mz) + mzDeltaFy) / (2.0 * lever * k * Abar);
        const double maxSigma =
            std::fabs(loads.Fx) / (4.0 * k * Abar) + (std::fabs(loads.My) + myDeltaFz) / Wys + sigmaMz;
        anchorForce[c.i] = Abar * maxSigma;

        log << tag << "    - " << configurationName(arrangement, kind, n) << ": hz=" << hz << ", Iys=" << Iys
            << ", Wys=" << Wys << ", MzDeltaFy=" << mzDeltaFy << ", MyDeltaFz=" << myDeltaFz
            << ", sigmaX=" << sigmaMz << ", maxSigma=" << maxSigma << ", force=" << anchorForce[c.i]
            << ", capacity=" << anchorForce[c.i] / maxAnchorForce << ", MreRd=" << lever * 2.0 * maxAnchorForce
            << '\n';
    }
}

void ConnectorChoice3D::markMissingWidth(Result& result) const
{
    for (int arrangement : {Central, Extremal}) {
        for (int kind : {Standard, RibType}) {
            for (int n = 1; n <= maxRibs; ++n) {
                const Configuration c = configuration(arrangement, kind, n);
                // Exact fits survive rounding: two elements of 0.5 in W = 1.0 stay, two of 0.6
                // miss 0.2 and are marked.
                if (W - c.m * c.l >= -widthTolerance)
                    continue;
                // All four arrays are marked together, so a reader of any one of them can tell
                // that the configuration does not fit.
                for (Values* values : {&result.stress, &result.stressUtilisation, &result.anchorForce,
                                       &result.anchorUtilisation})
                    (*values)[c.i] = -1.0;
            }
        }
    }
}

} // namespace zeb::interface
