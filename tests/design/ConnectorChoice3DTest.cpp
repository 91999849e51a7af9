/*
 * Runs ConnectorChoice3D on chosen loads and compares the results with closed formulas, with each
 * other or with exact log text. A result holds four vectors indexed by configuration, and the
 * helpers turn such an index back into its number of elements and ribs, so that one loop can
 * predict every entry. A configuration too wide for the connection carries -1 in all four vectors,
 * so the tests that loop over every index to check forces or stresses use a width of 2 m, at which
 * everything fits. Other tests check the geometry methods and the sums of squares directly.
 */
#include "design/ConnectorChoice3D.h"

#include "design/BarConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using zeb::interface::ConnectorChoice3D;
using Result = ConnectorChoice3D::Result;

namespace {

const int Central = ConnectorChoice3D::Central;
const int Extremal = ConnectorChoice3D::Extremal;
const int Standard = ConnectorChoice3D::Standard;
const int RibType = ConnectorChoice3D::RibType;
const double maxAnchorForce = 37540.0;

// The members stand in the order in which calculate() passes them on, and the tests fill them by
// position: {0, 0, 0, Mx, 0, 0} is pure torsion. Reordering them would silently change the meaning
// of every braced list.
struct Loads
{
    double Fx, Fy, Fz, Mx, My, Mz;
};

Result calculate(const ConnectorChoice3D& check, const Loads& loads, std::ostream& log)
{
    return check.calculate(loads.Fx, loads.Fy, loads.Fz, loads.Mx, loads.My, loads.Mz, log);
}

Result calculate(const ConnectorChoice3D& check, const Loads& loads)
{
    // For tests that look at the numbers alone; the log text is dropped on return.
    std::ostringstream log;
    return calculate(check, loads, log);
}

// Indices 0 to 19 are the central arrangement with one element, 20 to 39 the extremal one with
// two.
int elements(int i)
{
    return i < 20 ? 1 : 2;
}

// Each block of ten runs from 1 to 10 ribs: index 12 gives 12 % 10 + 1 = 3 ribs, index 39 gives
// 10.
int ribs(int i)
{
    return i % 10 + 1;
}

// The configurations that fit, checked to be marked -1 in all four vectors otherwise.
std::set<int> fitting(const Result& r)
{
    std::set<int> indices;
    for (int i = 0; i < ConnectorChoice3D::configurations; ++i) {
        // The stress vector decides, and the other three must agree in both directions: a -1 that
        // stands in one vector alone fails, and so does one that is missing.
        const bool marked = r.stress[i] == -1.0;
        EXPECT_EQ(r.stressUtilisation[i] == -1.0, marked) << i;
        EXPECT_EQ(r.anchorForce[i] == -1.0, marked) << i;
        EXPECT_EQ(r.anchorUtilisation[i] == -1.0, marked) << i;
        if (!marked)
            indices.insert(i);
    }
    return indices;
}

// Both ends are included, so range(30, 30) is the single index 30.
std::set<int> range(int first, int last)
{
    std::set<int> indices;
    for (int i = first; i <= last; ++i)
        indices.insert(i);
    return indices;
}

std::set<int> unite(std::initializer_list<std::set<int>> parts)
{
    std::set<int> all;
    for (const std::set<int>& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

} // namespace

TEST(ConnectorChoice3D, IndexFollowsArrangementKindAndRibs)
{
    // The extremal arrangement adds 20, the rib type adds 10 and ribs count from 1, so the last
    // index is 20 + 10 + 9 = 39. Rib counts outside 1 to 10 must throw: 11 central standard ribs
    // would otherwise give 10, the index of the single central rib type.
    EXPECT_EQ(ConnectorChoice3D::index(Central, Standard, 1), 0);
    EXPECT_EQ(ConnectorChoice3D::index(Central, RibType, 3), 12);
    EXPECT_EQ(ConnectorChoice3D::index(Extremal, Standard, 10), 29);
    EXPECT_EQ(ConnectorChoice3D::index(Extremal, RibType, 10), 39);
    EXPECT_THROW(ConnectorChoice3D::index(Central, Standard, 0), std::out_of_range);
    EXPECT_THROW(ConnectorChoice3D::index(Central, Standard, 11), std::out_of_range);
}

TEST(ConnectorChoice3D, WidthMarksTheConfigurationsThatDoNotFit)
{
    // A standard element needs 1 m and a rib type 0.1 m per rib, doubled for the extremal
    // arrangement. At 1 m the extremal rib types fit up to index 34, as 2 * 5 * 0.1 = 1, while the
    // standard pairs at 20 to 29 need 2 m. At 0.25 m one or two central ribs and a pair of single
    // ribs remain.
    struct Case
    {
        const char* name;
        double W;
        std::set<int> fitting;
    } cases[] = {
        {"1000 mm", 1.0, unite({range(0, 9), range(10, 19), range(30, 34)})},
        {"1000 mm within the tolerance", 1.0 - 0.5e-6, unite({range(0, 9), range(10, 19), range(30, 34)})},
        {"just below 1000 mm", 1.0 - 2e-6, unite({range(10, 18), range(30, 33)})},
        {"just above 1000 mm", 1.0 + 2e-6, unite({range(0, 9), range(10, 19), range(30, 34)})},
        {"1999 mm", 1.999, unite({range(0, 9), range(10, 19), range(30, 38)})},
        {"2000 mm", 2.0, range(0, 39)},
        {"250 mm", 0.25, unite({range(10, 11), range(30, 30)})},
        {"nothing", 0.0, {}},
    };
    // A width 0.5e-6 m short of the limit still fits, one 2e-6 m short does not: the standard
    // elements, the ten-rib type 19 and the five-rib pair 34 then drop out together. Fire
    // protection must leave the set unchanged.
    for (const Case& k : cases) {
        for (bool fireProtection : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.name << " fire protection " << fireProtection);
            const ConnectorChoice3D check(ConnectorChoice3D::Bracket, 0.15, k.W, true, fireProtection);
            EXPECT_EQ(fitting(calculate(check, {1000.0, 2000.0, 3000.0, 400.0, 500.0, 6000.0})), k.fitting);
        }
    }
}

TEST(ConnectorChoice3D, NoLoadGivesZeroForFittingConfigurations)
{
    const ConnectorChoice3D check(ConnectorChoice3D::LineLoad, 0.13, 1.0, false, false);
    std::ostringstream log;
    const Result r = calculate(check, {0, 0, 0, 0, 0, 0}, log);
    const std::set<int> fit = fitting(r);
    EXPECT_EQ(fit, unite({range(0, 19), range(30, 34)}));
    for (int i : fit) {
        EXPECT_EQ(r.stress[i], 0.0) << i;
        EXPECT_EQ(r.stressUtilisation[i], 0.0) << i;
        EXPECT_EQ(r.anchorForce[i], 0.0) << i;
        EXPECT_EQ(r.anchorUtilisation[i], 0.0) << i;
    }
    // A nan or infinity in an intermediate value could show up in the log while the results are
    // still zero. Streams may print a nan with or without a sign, so both spellings are searched.
    for (const char* nonFinite : {"=nan", "=-nan", "=inf", "=-inf"})
        EXPECT_EQ(log.str().find(nonFinite), std::string::npos) << nonFinite;
}

// The anchor bars of k = n * m ribs: two bars per rib at the lever
// hr - 11 mm take the moment Mz, four bars per rib share the axial force.
TEST(ConnectorChoice3D, AnchorForcesDoNotDependOnTheProfile)
{
    for (bool insulation120 : {false, true}) {
        for (double hr : {0.11, 0.15, 0.19}) {
            SCOPED_TRACE(testing::Message() << "hr=" << hr << " insulation120=" << insulation120);
            const ConnectorChoice3D check(ConnectorChoice3D::Bracket, hr, 2.0, insulation120, false);
            for (double Mz : {8000.0, -8000.0}) {
                const Result r = calculate(check, {0, 0, 0, 0, 0, Mz});
                for (int i = 0; i < ConnectorChoice3D::configurations; ++i) {
                    // One rib with hr = 0.11 under 8000 N m gets 8000 / (2 * 0.099) = 40404 N per
                    // bar, a utilisation of about 1.08, so values above 1 must come through
                    // unclamped. Index 39 shares the same moment among 20 ribs, which leaves about
                    // 2020 N.
                    const double force = std::fabs(Mz) / (2.0 * (hr - 0.011) * ribs(i) * elements(i));
                    EXPECT_NEAR(r.anchorForce[i], force, 1e-9 * force) << i;
                    EXPECT_NEAR(r.anchorUtilisation[i], force / maxAnchorForce, 1e-9) << i;
                }
            }
            for (double Fx : {30000.0, -30000.0}) {
                const Result r = calculate(check, {Fx, 0, 0, 0, 0, 0});
                for (int i = 0; i < ConnectorChoice3D::configurations; ++i) {
                    // 30000 N on index 0 give 7500 N per bar, on index 39 with its 20 ribs 375 N.
                    // The direction of the force does not matter.
                    const double force = std::fabs(Fx) / (4.0 * ribs(i) * elements(i));
                    EXPECT_NEAR(r.anchorForce[i], force, 1e-9 * force) << i;
                    EXPECT_NEAR(r.anchorUtilisation[i], force / maxAnchorForce, 1e-9) << i;
                }
            }
        }
    }
}

TEST(ConnectorChoice3D, StressesOfSingleLoadsFollowTheSectionValues)
{
    const ConnectorChoice3D check(ConnectorChoice3D::Bracket, 0.17, 2.0, true, false);
    const auto& p = check.profile;
    // Lever across the joint for the 120 mm insulation, which the fourth constructor argument
    // selects; the two must change together.
    const double t = 0.12;

    // Axial force over the 2 n m profiles.
    const Result fx = calculate(check, {-40000.0, 0, 0, 0, 0, 0});
    for (int i = 0; i < ConnectorChoice3D::configurations; ++i)
        EXPECT_NEAR(fx.stress[i], 40000.0 / (ribs(i) * elements(i) * 2.0 * p.Ap), 1e-6) << i;

    // Rib bending: each rib takes its share of Mz at its outer fibre hr/2.
    const Result mz = calculate(check, {0, 0, 0, 0, 0, 3000.0});
    for (int i = 0; i < ConnectorChoice3D::configurations; ++i)
        EXPECT_NEAR(mz.stress[i], 3000.0 * 0.085 / (ribs(i) * elements(i) * check.Izr), 1e-3) << i;
    // The stress limit also belongs to the 120 mm insulation, so this line depends on the same
    // constructor argument.
    EXPECT_NEAR(mz.stressUtilisation[0], mz.stress[0] / 6.36e8, 1e-15);

    // One central rib under My bends about its vertical axis; under Fy the four
    // profiles carry the moment Fy * t/2 each at its farther fibre.
    const double halfWidth = p.width / 2.0;
    const Result my = calculate(check, {0, 0, 0, 0, -2000.0, 0});
    const Result fy = calculate(check, {0, -50000.0, 0, 0, 0, 0});
    // zs is measured from one edge of the profile, which leaves height - zs to the other; the
    // larger distance gives the larger bending stress.
    const double farFibre = std::max(p.zs, p.height - p.zs);
    for (int kind : {Standard, RibType}) {
        // Indices 0 and 10 have a single rib at the centre, so there is no distance between ribs
        // that could carry My as a couple of forces, and the plain formulas apply. Under Fy each
        // profile bends under 50000 * 0.12 / 4 = 1500 N m.
        const int i = ConnectorChoice3D::index(Central, kind, 1);
        EXPECT_NEAR(my.stress[i], 2000.0 * halfWidth / check.Iyr, 1e-3);
        EXPECT_NEAR(fy.stress[i], 50000.0 * t / 4.0 * farFibre / p.Ipy, 1e-3);
    }
}

// One central rib under pure torsion: the profiles at +-zi from the rib axis
// take Mx as a horizontal couple; no vertical forces arise.
TEST(ConnectorChoice3D, TorsionOfOneCentralRib)
{
    const ConnectorChoice3D check(ConnectorChoice3D::Bracket, 0.15, 1.0, false, false);
    const auto& p = check.profile;
    const double t = 0.08;
    // The outer edge of the profile lies at hr/2 and its centroid height - zs further in, so the
    // upper and lower profiles form a couple with the lever 2 * zi.
    const double zi = 0.15 / 2.0 - (p.height - p.zs);
    const double ds = zeb::interface::barDiameter();
    for (double Mx : {900.0, -900.0}) {
        const Result r = calculate(check, {0, 0, 0, Mx, 0, 0});
        for (int kind : {Standard, RibType}) {
            const int i = ConnectorChoice3D::index(Central, kind, 1);
            // The couple's force is Mx / (2 * zi). Multiplied by t and by half the profile width
            // over Ipz it gives the stress, hence the 4 in the denominator. The anchor bars take
            // the same force times t on a lever of one profile width plus one bar diameter.
            EXPECT_NEAR(r.stress[i], 900.0 * t * p.width / (4.0 * zi * p.Ipz), 1e-3);
            EXPECT_NEAR(r.anchorForce[i], 900.0 * t / (2.0 * zi * (p.width + ds)), 1e-9);
        }
    }
}

TEST(ConnectorChoice3D, TorsionAddsToEveryConfigurationWhateverItsSign)
{
    const ConnectorChoice3D check(ConnectorChoice3D::LineLoad, 0.13, 2.0, true, false);
    const Loads base{1000.0, 20000.0, 3000.0, 0.0, 800.0, 4000.0};
    // The copies differ from the base load in Mx alone, so any change in the results comes from
    // the torsion.
    Loads twisted = base;
    twisted.Mx = 700.0;
    Loads reversed = base;
    reversed.Mx = -700.0;

    const Result r0 = calculate(check, base);
    const Result r1 = calculate(check, twisted);
    const Result r2 = calculate(check, reversed);
    for (int i = 0; i < ConnectorChoice3D::configurations; ++i) {
        // The strict comparison also needs every configuration to fit: at a smaller width both
        // sides could be the marker -1 and the test would fail.
        EXPECT_GT(r1.stress[i], r0.stress[i]) << i;
        EXPECT_GT(r1.anchorForce[i], r0.anchorForce[i]) << i;
        // Both signs must agree to the last bit, which holds as long as only the magnitude of Mx
        // enters the sums.
        EXPECT_EQ(r1.stress[i], r2.stress[i]) << i;
        EXPECT_EQ(r1.anchorForce[i], r2.anchorForce[i]) << i;
    }
}

// The torsion's forces act with either sign of My and Mz: the stress, as the
// anchor bars, takes the magnitudes, so a moment of the other sign never
// relieves a configuration.
TEST(ConnectorChoice3D, NoSignOfAMomentLowersTheStress)
{
    const ConnectorChoice3D check(ConnectorChoice3D::Bracket, 0.15, 2.0, true, false);
    // Without torsion and with it, since the torsion's share is added to those of My and Mz and
    // must not depend on their signs either.
    for (double Mx : {0.0, 600.0}) {
        const Result positive = calculate(check, {0, 10000.0, 8000.0, Mx, 3000.0, 5000.0});
        const Result negativeMz = calculate(check, {0, 10000.0, 8000.0, Mx, 3000.0, -5000.0});
        const Result negativeMy = calculate(check, {0, 10000.0, 8000.0, Mx, -3000.0, 5000.0});
        for (int i = 0; i < ConnectorChoice3D::configurations; ++i) {
            EXPECT_EQ(positive.stress[i], negativeMz.stress[i]) << Mx << " " << i;
            EXPECT_EQ(positive.stress[i], negativeMy.stress[i]) << Mx << " " << i;
            EXPECT_EQ(positive.anchorForce[i], negativeMz.anchorForce[i]) << Mx << " " << i;
            EXPECT_EQ(positive.anchorForce[i], negativeMy.anchorForce[i]) << Mx << " " << i;
        }
    }
    // Configurations whose outer ribs sit off the centre get torsion forces.
    const int offCentre = ConnectorChoice3D::index(Extremal, Standard, 4);
    // Index 23 has two standard elements of four ribs each. Both loads have a negative Mz, so the
    // higher stress shows that the torsion adds to the moment instead of offsetting it.
    const Result plain = calculate(check, {0, 10000.0, 8000.0, 0.0, 3000.0, -5000.0});
    const Result twisted = calculate(check, {0, 10000.0, 8000.0, 600.0, 3000.0, -5000.0});
    EXPECT_GT(twisted.stress[offCentre], plain.stress[offCentre]);
}

TEST(ConnectorChoice3D, OffsetsOfTheElements)
{
    struct Case
    {
        const char* name;
        int caseKind;
        bool fireProtection;
        int kind;
        int ribs;
        double offset;
    } cases[] = {
        {"standard", ConnectorChoice3D::LineLoad, false, Standard, 4, (2.4 - 1.0) / 2.0},
        {"rib type keeps 15 mm to the edge", ConnectorChoice3D::LineLoad, false, RibType, 3,
         (2.4 - 0.3) / 2.0 - 0.015},
        {"fire-protected rib type", ConnectorChoice3D::LineLoad, true, RibType, 3, (2.4 - 0.3) / 2.0 - 0.015},
        {"fire-protected standard", ConnectorChoice3D::LineLoad, true, Standard, 4, (2.4 - 1.0) / 2.0},
        {"fire-protected standard of a bracket", ConnectorChoice3D::Bracket, true, Standard, 4,
         (2.4 - 1.0) / 2.0 - 0.015},
        {"standard of a bracket", ConnectorChoice3D::Bracket, false, Standard, 4, (2.4 - 1.0) / 2.0},
    };
    for (const Case& k : cases) {
        const ConnectorChoice3D check(k.caseKind, 0.15, 2.4, false, k.fireProtection);
        // The caller supplies the element length, here 1 m for standard elements and 0.1 m per rib
        // otherwise. With W = 2.4 three rib type ribs give (2.4 - 0.3) / 2 - 0.015 = 1.035 m. A
        // standard element gives 0.7 m, or 0.685 m in a fire-protected bracket, the one standard
        // case here that keeps the 15 mm.
        const double l = k.kind == Standard ? 1.0 : k.ribs * 0.1;
        EXPECT_NEAR(check.profileOffset(Extremal, k.kind, k.ribs, l), k.offset, 1e-12) << k.name;
        EXPECT_EQ(check.profileOffset(Central, k.kind, k.ribs, l), 0.0) << k.name;
    }
}

TEST(ConnectorChoice3D, OutermostRibPositions)
{
    const ConnectorChoice3D check(ConnectorChoice3D::LineLoad, 0.15, 1.0, false, false);
    EXPECT_EQ(check.maxCenterDistance(Standard, 1), 0.0);
    // Rib types have a pitch of 0.1 m, so three ribs reach (3 - 1) / 2 * 0.1 = 0.1 m. Standard
    // elements follow another layout: four ribs reach 0.4 m, where that pitch would give 0.15 m.
    EXPECT_NEAR(check.maxCenterDistance(Standard, 4), 0.4, 1e-12);
    EXPECT_NEAR(check.maxCenterDistance(Standard, 10), 0.45, 1e-12);
    EXPECT_EQ(check.maxCenterDistance(RibType, 1), 0.0);
    EXPECT_NEAR(check.maxCenterDistance(RibType, 3), 0.1, 1e-12);
    EXPECT_THROW(check.maxCenterDistance(RibType, 11), std::out_of_range);
}

// Two elements at +-c: each rib position y appears as y - c and y + c.
TEST(ConnectorChoice3D, SumsOfSquaresOfBothArrangements)
{
    const ConnectorChoice3D check(ConnectorChoice3D::LineLoad, 0.15, 2.2, false, false);
    EXPECT_EQ(check.standardSums.central[0], 0.0);
    EXPECT_EQ(check.ribTypeSums.central[0], 0.0);
    // The arrays are indexed by ribs - 1. Two standard ribs at +-0.3 m give 2 * 0.09, and three
    // rib type ribs at -0.1, 0 and 0.1 m give 2 * 0.01.
    EXPECT_NEAR(check.standardSums.central[1], 2.0 * 0.09, 1e-12);
    EXPECT_NEAR(check.ribTypeSums.central[2], 2.0 * 0.01, 1e-12);
    for (int n = 1; n <= 10; ++n) {
        for (int kind : {Standard, RibType}) {
            const auto& sums = kind == Standard ? check.standardSums : check.ribTypeSums;
            const double c = check.profileOffset(Extremal, kind, n, kind == Standard ? 1.0 : 0.1 * n);
            // (y - c)^2 + (y + c)^2 = 2 y^2 + 2 c^2, as the mixed terms cancel. For three rib type
            // ribs c is 0.935 m, and the sum is 2 * 0.02 + 6 * 0.874225 = 5.28535.
            EXPECT_NEAR(sums.extremal[n - 1], 2.0 * sums.central[n - 1] + 2.0 * n * c * c, 1e-12)
                << "kind " << kind << " ribs " << n;
        }
    }
}

TEST(ConnectorChoice3D, EveryLogLineCarriesTheTag)
{
    const ConnectorChoice3D check(ConnectorChoice3D::Bracket, 0.15, 2.0, true, true);
    std::ostringstream log;
    calculate(check, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, log);
    std::istringstream lines(log.str());
    std::string line;
    // rfind() with position 0 can match at the start alone, which makes it a prefix test. Mx is
    // not zero here, so the lines of the torsion part are checked as well.
    while (std::getline(lines, line))
        EXPECT_EQ(line.rfind("{CC3D} ", 0), 0u) << line;
    EXPECT_EQ(log.str().back(), '\n');
    // The line of design loads leaves out Mx, although it is 4 here.
    EXPECT_NE(log.str().find("{CC3D}   design loads: Fx=1, Fy=2, Fz=3, My=5, Mz=6\n"), std::string::npos);
    EXPECT_NE(log.str().find("{CC3D}     - 2x RVR3: i=2, l=0.3, cDist="), std::string::npos);
    EXPECT_NE(log.str().find("{CC3D}     - RV10: hz="), std::string::npos);
}

TEST(ConnectorChoice3D, TorsionIsLoggedOnlyWithATorsionMoment)
{
    const ConnectorChoice3D check(ConnectorChoice3D::LineLoad, 0.15, 2.0, true, false);
    std::ostringstream plain;
    calculate(check, {0, 1000.0, 0, 0, 0, 2000.0}, plain);
    EXPECT_EQ(plain.str().find("torsion"), std::string::npos);
    EXPECT_EQ(plain.str().find("Profile data"), std::string::npos);

    std::ostringstream twisted;
    calculate(check, {0, 1000.0, 0, 300.0, 0, 2000.0}, twisted);
    const std::string text = twisted.str();
    EXPECT_EQ(text.rfind("{CC3D} # Calculate additional forces due to torsion moment\n"
                         "{CC3D}   Profile data: Ap  = ",
                         0),
              0u);
    const size_t pair = text.find("{CC3D}     - 2x RVR1: maxY=");
    // Adding 30 to npos would wrap round to 29 and search from near the start of the text, so a
    // missing entry has to stop the test here.
    ASSERT_NE(pair, std::string::npos);
    // The matched text is 27 characters long, so the search from pair + 30 sees later entries
    // alone: the pair of single ribs must be the last one with a maxY value.
    EXPECT_EQ(text.find("maxY=", pair + 30), std::string::npos);
}
