/*
 * Turns the line loads on a cantilever slab into a list of connectors that can carry them. A run
 * converts the loads to SI totals over the width, refuses a bent-up chord under negative moment,
 * and then checks a single rib. The load step must precede the rib check, and the rib check the
 * listing, because each reads members the earlier one filled. Listing does not repeat the
 * cross-section check: it divides the one-rib utilisations by the number of ribs and keeps
 * configurations that stay within 1 and satisfy the spacing rule. Standard types come before rib
 * types, whose search depends on whether any were found.
 */
#include "cases/KragAnalysis.h"

#include "cases/Elevation.h"
#include "design/LoadCombination.h"
#include "design/ConnectorChoice.h"
#include "design/SlabReinforcement.h"
#include "model/Constants.h"
#include "model/QmlError.h"
#include "sections/Units.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace zeb::interface {

namespace {

const char* const tag = "{KRAG} ";

// Ribs of the longest rib-type element the line-load case offers.
const int maxRibTypeRibs = 8;
const int maxStandardRibs = 10;

// a / b for the log; a ratio without divisor is written as 0.
double ratio(double a, double b)
{
    return b != 0.0 ? a / b : 0.0;
}

double toSI(double value, const BaseUnit& unit)
{
    return value * unit.toSI;
}

double fromSI(double value, const BaseUnit& unit)
{
    return value * unit.fromSI;
}

} // namespace

KragAnalysis::KragAnalysis(const KragInput& input, std::ostream& log)
    : m_in(input)
    , m_log(log)
    , m_f(input.rvf ? 2.0 : 1.0)
    , m_b(toSI(input.width, Units::instance()->length))
    , m_t(input.insulation120 ? 0.12 : 0.08)
{
}

std::ostream& KragAnalysis::line() const
{
    return m_log << tag;
}

KragAnalysis::Outcome KragAnalysis::run()
{
    QElapsedTimer timer;
    timer.start();
    line() << "# " << (m_in.rvf ? "RVF type" : "") << '\n';
    line() << "# connector-length=" << toSI(1000, Units::instance()->length) << ", balcony width=" << m_b << '\n';

    designForces();
    // The refusal comes before any rib is checked. Its false second member leaves the page's list
    // as it was, unlike the other early returns below, which replace it with an empty one.
    if (m_in.bent) {
        const NegativeMoment negative = mostNegativeMoment();
        if (negative.moment < 0.0)
            return Outcome{NegativeMomentOnBent, false, {}, negative};
    }
    m_rib = checkOneRib();

    Outcome outcome;
    // Utilisation falls in proportion to the number of ribs, so the one-rib value rounded up is
    // the rib count needed: 3.2 for the bars and 2.5 for the steel give 4. The width allows one
    // rib per 100 mm, so 1000 mm allows 10. Both stay double until the comparison is done, which
    // keeps a huge utilisation from overflowing the later cast to int.
    const double nReq = std::ceil(std::max(m_rib.etaA1, m_rib.eta1));
    const double nMax = std::floor(m_in.width / 100.0);
    if (nReq > nMax) {
        line() << "[E] Number of necessary ribs too high: " << nReq << ">" << nMax << '\n';
        outcome.status = TooManyRibs;
        return outcome;
    }
    if (nReq == 0.0) {
        line() << "[E] No load applied\n";
        return outcome;
    }
    line() << "# List of connectors\n";
    listStandardTypes(outcome.records);
    listRibTypes(static_cast<int>(nReq), outcome.records);
    // One record that is not finite discards the whole run, since the exception leaves before the
    // outcome is returned.
    for (const KragRecord& record : outcome.records) {
        if (!record.finite())
            throw std::domain_error("Line-load analysis: a result is not finite");
    }
    line() << "# " << QDateTime::currentDateTime().toString(Qt::TextDate).toStdString() << ", "
           << timer.elapsed() << "ms\n";
    outcome.status = static_cast<int>(outcome.records.size());
    return outcome;
}

// The design shear force and moment over the width, and the camber loads.
void KragAnalysis::designForces()
{
    const Units& units = *Units::instance();
    const std::array<LoadCombination, 2> design
        = LoadCombination::components(m_in.useDesignLoads, m_in.deadLoad, m_in.liveLoad, m_in.designLoad);
    // Only the shear force takes the connector's shear factor. With 50 kN/m over 1000 mm, an RVF
    // connector is checked for 100 kN, any other for 50 kN.
    m_V = toSI(design[0].value, units.lineLoad) * m_b * m_f;
    const double M0 = toSI(design[1].value, units.lineMoment) * m_b;
    m_M = leastMoment(m_V, M0);

    if (m_in.useDesignLoads) {
        // Entered design values have no permanent and variable parts to recombine, so the camber
        // loads come from dividing them by one fixed ratio.
        const double designToCamber = 1.217;
        m_MzEle = m_M / designToCamber;
        m_FyEle = m_V / designToCamber;
    } else {
        // The camber follows the quasi-permanent loads.
        const double camberLive = 0.75;
        const auto camber = [&](int i) {
            return LoadCombination::withVariableFactor(m_in.deadLoad[i], m_in.liveLoad[i], camberLive).value;
        };
        m_MzEle = toSI(camber(1), units.lineMoment) * m_b;
        m_FyEle = toSI(camber(0), units.lineLoad) * m_b;
    }
    line() << "# design loads (Fx,Fy,Fz,Mx,My,Mz)=(0, " << m_V << ", 0, 0, 0, " << m_M << ")\n";
    // The values are logged before these checks, so the log still shows them when a check throws.
    requireFinite(m_V, "Line-load analysis: the design shear force");
    requireFinite(m_M, "Line-load analysis: the design moment");
    requireFinite(m_MzEle, "Line-load analysis: the camber moment");
}

double KragAnalysis::leastMoment(double V, double M0) const
{
    // The result takes the sign of V when the lever term wins. With t = 0.08 m and V = 100 kN the
    // term is 8 kNm: it replaces a moment of 5 or -5 kNm, while -9 kNm stays.
    return std::fabs(M0) < std::fabs(V * m_t) ? V * m_t : M0;
}

// A bent-up lower chord carries no negative moment in any design situation:
// the variable load may act or not, and the permanent load may relieve.
// Entered design values are one situation.
KragAnalysis::NegativeMoment KragAnalysis::mostNegativeMoment() const
{
    const Units& units = *Units::instance();
    // Per metre of width, from the shear force and moment (kN/m, kNm/m).
    const auto moment = [&](double shear, double M0) {
        // Shear force and moment both scale with the width, so comparing them per metre picks the
        // same term as the totals in designForces do.
        return fromSI(leastMoment(toSI(shear, units.lineLoad) * m_f, toSI(M0, units.lineMoment)), units.lineMoment);
    };
    NegativeMoment negative;
    if (m_in.useDesignLoads) {
        // Clamping at 0 turns a positive moment into "none found", since the caller refuses only
        // values below 0.
        negative.moment = std::min(0.0, moment(m_in.designLoad[0], m_in.designLoad[1]));
        return negative;
    }
    bool positive = false;
    for (const LoadFactors& factors : LoadCombination::factorPairs()) {
        const auto combined = [&](int i) {
            // Both components take the same factor pair, so the shear force and the moment
            // compared belong to one situation.
            return LoadCombination::combine(factors, m_in.deadLoad[i], m_in.liveLoad[i]);
        };
        const double M = moment(combined(0), combined(1));
        line() << "# design situation gammaG=" << factors.permanent << ", gammaQ=" << factors.variable
               << ": moment per metre " << M << '\n';
        positive = positive || M > 0.0;
        // The search starts from 0, so only negative moments are stored: 12, -3 and -5 leave -5,
        // and the 12 makes the result count as reversing.
        if (M < negative.moment) {
            negative.moment = M;
            negative.withLiveLoad = factors.variable != 0.0;
        }
    }
    negative.reverses = negative.moment < 0.0 && positive;
    return negative;
}

KragAnalysis::OneRib KragAnalysis::checkOneRib()
{
    const ConnectorChoice3D check(ConnectorChoice3D::LineLoad, m_in.hr, 1.0, m_in.insulation120, false);
    const ConnectorChoice3D::Result r1 = check.calculate(0.0, m_V, 0.0, 0.0, 0.0, m_M, m_log);
    // The second check takes the camber moment alone, without shear force. Its utilisations serve
    // the elevation and also give the pure-moment points of the interaction diagram.
    const ConnectorChoice3D::Result r2 = check.calculate(0.0, 0.0, 0.0, 0.0, 0.0, m_MzEle, m_log);
    OneRib rib;
    rib.eta1 = r1.stressUtilisation[0];
    rib.capEle1 = std::max(r2.stressUtilisation[0], r2.anchorUtilisation[0]);
    line() << "# Results for elevation-calculation" << ": Mz_ele=" << m_MzEle << ", Fy_ele=" << m_FyEle
           << ", capacity_ele_onerib=" << rib.capEle1 << ", M_rd_ele_onerib=" << ratio(m_MzEle, rib.capEle1)
           << '\n';
    const double maxAnchorForce = Constants::instance()->reinforcement.maxAnchorForceN();
    // This is the bar force if a single rib took the whole moment, hence the rib count of 1;
    // evaluate later divides the ratio by the real number of ribs.
    rib.etaA1 = barForce(m_M, m_in.hr, 1) / maxAnchorForce;
    rib.etaF1 = shearUtilisation(check, r1, r2, rib.eta1);
    requireFinite(rib.eta1, "Line-load analysis: the steel utilisation");
    requireFinite(rib.etaA1, "Line-load analysis: the anchor utilisation");
    requireFinite(rib.capEle1, "Line-load analysis: the camber utilisation");
    return rib;
}

// The shear utilisation of one rib. While the anchor bars govern, the shear
// capacity follows from the interaction diagram at the moment the
// reinforcement carries. Without shear force it is 0; a diagram that cannot
// be formed (a zero or non-finite divisor) leaves the steel utilisation.
double KragAnalysis::shearUtilisation(const ConnectorChoice3D& check, const ConnectorChoice3D::Result& r1,
    const ConnectorChoice3D::Result& r2, double eta1)
{
    // Written as a negation so that a NaN anchor utilisation also ends here with the steel value.
    if (!(r1.anchorUtilisation[0] > eta1))
        return eta1;
    const double etaR = r2.anchorUtilisation[0];
    // The camber loads need not have the design moment's sign; the diagram
    // lies on the side of the design moment.
    const double camberMoment = std::copysign(m_MzEle, m_M);
    bool degenerate = false;
    // A failed division yields 0 and sets the flag instead of stopping, so the steps and their log
    // lines run to the end and the flag is judged once, after the last division.
    const auto divide = [&degenerate](double a, double b) {
        const double q = b != 0.0 ? a / b : 0.0;
        degenerate = degenerate || b == 0.0 || !std::isfinite(q);
        return std::isfinite(q) ? q : 0.0;
    };
    // Dividing a moment by its utilisation gives the moment at full use: 40 kNm at 0.8 means a
    // capacity of 50 kNm.
    const double MRdReinf = divide(camberMoment, etaR);
    line() << "# Capacity determined by reinforcement. eta=" << etaR << '\n';
    line() << "         P4=(etaReinf,MRdReinf,VRdReinf)=(" << etaR << ", " << MRdReinf << ", 0.0)\n";
    const ConnectorChoice pentagon(m_in.hr, m_in.insulation120, m_log);
    m_log << tag;
    pentagon.printPentagon(m_log);
    m_log << '\n';
    // Without shear force the trial shear below would be 0 and the last division would fail,
    // giving the steel utilisation instead of 0.
    if (m_V == 0.0) {
        line() << "# No shear force: shear utilisation 0\n";
        return 0.0;
    }

    const double MRd0 = divide(camberMoment, r2.stressUtilisation[0]);
    // Interpolates on the line from the pure-moment point to the design point scaled to full use.
    // With MRd0 = 100, a design point at moment 60 and shear 80, and MRdReinf = 70, the trial
    // shear is 30 / 40 * 80 = 60.
    const double Vp = divide(MRd0 - MRdReinf, MRd0 - divide(m_M, eta1)) * divide(m_V, eta1);
    const ConnectorChoice3D::Result r3 = check.calculate(0.0, Vp, 0.0, 0.0, 0.0, MRdReinf, m_log);
    const double etaCheck = r3.stressUtilisation[0];
    line() << "# Check calculation of VRd,r: eta=" << etaCheck << '\n';
    double VRdR = Vp;
    // A utilisation of 1 means that the trial point lies on the capacity limit and can be used
    // directly. Otherwise the limit there follows another line, which the two points below define.
    if (!isNearlyZero(1.0 - etaCheck)) {
        line() << "  - Determine two points in section 2 of interaction diagram\n";
        const double MRdCheck = divide(MRdReinf, etaCheck);
        const double VRdCheck = divide(Vp, etaCheck);
        line() << "      1.    (etaCheck,MRdCheck,VRdCheck)=(" << etaCheck << ", " << MRdCheck << ", " << VRdCheck
               << ")\n";
        // The smallest moment that can accompany this shear force, by the same lever rule as
        // leastMoment.
        const double Mmin = Vp * m_t;
        line() << "    Additional load case (M_min,VRdMax)=(" << Mmin << ", " << Vp << '\n';
        const ConnectorChoice3D::Result r4 = check.calculate(0.0, Vp, 0.0, 0.0, 0.0, Mmin, m_log);
        const double etaMin = r4.stressUtilisation[0];
        const double MRdMin = divide(Mmin, etaMin);
        const double VRdMin = divide(Vp, etaMin);
        line() << "      2. P1=(etaMin,MRdMin,VRdMin)=(" << etaMin << ", " << MRdMin << ", " << VRdMin << ")\n";
        line() << "  - Calculate VRd,R\n";
        // Extends the line through both points to the moment MRdReinf. Points (10, 90) and (60,
        // 70) as moment and shear give, at moment 70, 70 - 20 * 10 / 50 = 66.
        VRdR = VRdCheck - (VRdMin - VRdCheck) * divide(MRdReinf - MRdCheck, MRdCheck - MRdMin);
        line() << "             (etaMin,MRdReinf,VRdMax)=(" << etaMin << ", " << MRdReinf << ", " << VRdR << ")\n";
    }
    const double etaF1 = divide(m_V, VRdR);
    if (degenerate) {
        line() << "[E] Interaction diagram without a shear capacity: shear utilisation of the steel, " << eta1
               << '\n';
        return eta1;
    }
    return etaF1;
}

void KragAnalysis::listStandardTypes(std::vector<KragRecord>& records)
{
    if (m_in.width < 1000)
        return;
    line() << "  - Standard type\n";
    const int kMax = m_in.width / 1000;
    for (int n = 2; n <= maxStandardRibs; ++n) {
        // Ascending k with a break at the first accepted configuration lists only the fewest
        // elements for each rib count. The spacing test comes first, because evaluate appends a
        // record as soon as it accepts.
        for (int k = 1; k <= kMax; ++k) {
            if (checkDistance(1000, n, k, false) && evaluate(1000, n, k, false, records))
                break;
        }
    }
}

// With standard types listed, the fewest elements per rib count; without
// them, every feasible pair.
void KragAnalysis::listRibTypes(int nReq, std::vector<KragRecord>& records)
{
    line() << "  - Rib type\n";
    // Fixed before the loops, because evaluate adds to the same records and would otherwise change
    // the search midway.
    const bool reverse = records.empty();
    const int outerMax = reverse ? nReq : maxRibTypeRibs;
    const int innerMax = reverse ? maxRibTypeRibs : nReq;
    line() << "# Check available rib-types (" << (reverse ? "reverse, " : "") << "outer=1:" << outerMax
           << ", inner=1:" << innerMax << ")\n";
    for (int outer = 1; outer <= outerMax; ++outer) {
        for (int inner = 1; inner <= innerMax; ++inner) {
            const int n = reverse ? inner : outer;
            const int k = reverse ? outer : inner;
            // Fewer ribs than nReq would fail in evaluate anyway, so they are skipped early. For
            // nReq = 5 and 3 ribs, k = 1 is passed over and k = 2 is tried. The element length is
            // 100 mm per rib.
            if (k * n < nReq || !checkDistance(n * 100, n, k, true))
                continue;
            if (evaluate(n * 100, n, k, true, records) && !reverse)
                break;
        }
    }
}

// Adds the configuration of k elements of length a with n ribs when its
// anchor bars and steel keep within their capacity.
bool KragAnalysis::evaluate(int a, int n, int k, bool ribType, std::vector<KragRecord>& records)
{
    const Units& units = *Units::instance();
    const int kn = k * n;
    const double load = m_rib.eta1 / kn;
    const double anchor = m_rib.etaA1 / kn;
    const double force = m_rib.etaF1 / kn;
    const double Fbar = barForce(m_M, m_in.hr, kn);
    // Only bars and steel decide here; the shear utilisation is recorded but rejects nothing. The
    // negated form also turns away NaN.
    if (!(anchor <= 1.0 && load <= 1.0))
        return false;

    const double kappa = m_rib.capEle1 / kn;
    line() << "    - elevation: ";
    const double ele = computeElevation(toSI(m_in.length, units.length), m_in.hr, kappa, m_in.insulation120, m_log);
    m_log << '\n';
    const double lengthCap = lengthCapacity(a, n, k, ribType);
    const double design = std::max(load, anchor);
    // Two elements at 0.8 over 2500 mm give 2 * 0.8 * 1000 / 2500 = 0.64. The spacing utilisation
    // can raise this value unless distances are ignored.
    double distance = k * design * 1000.0 / m_in.width;
    if (!m_in.ignoreDistances)
        distance = std::max(distance, lengthCap);
    line() << "    " << k << "x RV" << n << ": b=" << m_in.width << ", "
           << "capacities: load=" << load << ", force=" << force << ", length=" << lengthCap
           << ", distance=" << distance << ", elevation=" << kappa << ", design=" << design;
    if (ribType)
        m_log << ", M_rd=" << ratio(m_M, load) << '\n';
    else
        m_log << ", M_rd_profile=" << ratio(m_M, load) << ", M_rd_rv=" << ratio(m_M, design) << '\n';

    const double h = toSI(m_in.plateThickness, units.length);
    const double As = plateReinforcement(m_M, ribType ? m_V : 0.0, h, m_in.hr, m_b, m_in.fcd, m_in.fctm, m_in.fyd,
        m_log);
    m_log << '\n';

    KragRecord record;
    record.vendor = QStringLiteral("ZEB");
    record.prefix = QString::number(k) + QStringLiteral(" x ");
    record.ribType = ribType;
    record.bent = m_in.bent;
    record.ribs = n;
    record.multiplicity = k;
    record.loadUtilisation = load;
    record.forceUtilisation = force;
    record.anchorUtilisation = anchor;
    record.distanceUtilisation = distance;
    // Dividing by the shear factor takes the doubling for an RVF connector out again, so the
    // record holds the shear force as loaded.
    record.shearForce = fromSI(m_V / m_f, units.force);
    record.moment = fromSI(m_M, units.moment);
    // The area was computed for the whole width and is split over the elements, whereas Fbar
    // already counts all kn ribs.
    record.reinforcementArea = fromSI(As / k, units.area);
    record.reinforcementForce = fromSI(Fbar, units.force);
    record.elevation = fromSI(ele, units.length);
    records.push_back(record);
    return true;
}

long long KragAnalysis::maxDistance(int n, bool ribType) const
{
    const std::vector<int> y = constants::ConnectorGeometry::centerRibDistances(unsigned(n), ribType);
    // Outer ribs at -450 and 450 mm with a 180 mm slab give 450 + 900 + 450 = 1800 mm. The LL
    // factor makes the sum 64-bit.
    return std::abs(y.front()) + 5LL * m_in.plateThickness + std::abs(y.back());
}

long long KragAnalysis::leftSpace(int a, int k) const
{
    // Negative when the elements are longer together than the width; checkDistance relies on that
    // sign.
    return m_in.width - static_cast<long long>(a) * k;
}

bool KragAnalysis::checkDistance(int a, int n, int k, bool ribType) const
{
    const bool fits = leftSpace(a, k) >= 0;
    line() << "    - check distance: w=" << m_in.width << ", nr=" << n << ", multi=" << k << ", b=" << a;
    bool result = fits;
    if (k > 0 && !m_in.ignoreDistances) {
        const long long maxDist = maxDistance(n, ribType);
        const long long left = leftSpace(a, k);
        // The free width is shared evenly among the elements, in whole millimetres: two elements
        // of 1000 mm in 2500 mm lie 1250 mm apart. The condition above keeps k = 0 out of this
        // division.
        const long long realDist = a + left / k;
        m_log << ", max dist=" << maxDist << ", real dist=" << realDist << ", left space=" << left
              << ", req. b=" << m_in.width - left;
        result = fits && realDist <= maxDist;
    }
    m_log << ", result=" << int(result) << '\n';
    return result;
}

double KragAnalysis::lengthCapacity(int a, int n, int k, bool ribType) const
{
    line() << "    - length-capacity: ribType=" << ribType << ", nr=" << n << ", multi=" << k << ", b=" << a
           << ", h=" << m_in.plateThickness;
    const long long maxDist = maxDistance(n, ribType);
    const long long left = leftSpace(a, k);
    // A free width of 500 mm against a largest distance of 1800 mm gives 0.278, and for two
    // elements 0.139.
    const double offsets = ratio(double(left), double(maxDist));
    m_log << ", left space=" << left << ", max dist=" << maxDist << ", minOffsets=" << offsets;
    const double result = ratio(offsets, k);
    m_log << ", maxDist=" << maxDist << ", capacity=" << result << '\n';
    return result;
}

} // namespace zeb::interface
