/*
 * Checks the capacity of one rib, which is bounded by a pentagon P0 to P4 in the plane of moment M
 * and shear Q. A load is judged along the ray from the origin through (M, Q): sector() picks the
 * side that the ray crosses, and ribFactors() gives the load as a multiple of the capacity there.
 * The tests recompute the stresses at the corners on their own, then scale known boundary points
 * so that the expected factor is the scale applied. Failures of ribFactors() come back as negative
 * codes and are also written to the log and to stderr, so the tests that provoke them capture
 * stderr around the call.
 */
#include "design/ConnectorChoice.h"

#include "design/BarConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using zeb::interface::ConnectorChoice;
using Point = ConnectorChoice::Point;

namespace {

struct Rib
{
    double hr;
    bool twelve;
};

// Five heights for each of the two insulation thicknesses, ten ribs in all, so that the general
// properties of the pentagon are not tied to one geometry.
std::vector<Rib> allRibs()
{
    std::vector<Rib> ribs;
    for (bool twelve : {false, true})
        for (double hr : {0.11, 0.13, 0.15, 0.17, 0.19})
            ribs.push_back({hr, twelve});
    return ribs;
}

ConnectorChoice choice(double hr, bool twelve)
{
    // The log ends with this call, so the returned object must not depend on the stream it was
    // built with.
    std::ostringstream log;
    return ConnectorChoice(hr, twelve, log);
}

// The larger of the outer and inner fibre stress of the rib under (M, Q): rib
// bending M about the rib's mid-plane plus the local bending of the four
// profiles, each carrying a quarter of the moment Q * el across the joint.
double fibreStress(const ConnectorChoice& c, double M, double Q)
{
    // Rib bending acts at hr/2 on the outer fibre and at hr/2 - hp on the inner one; for hr = 0.11
    // and hp = 0.025 these are 0.055 m and 0.030 m. Local bending acts at hp - zs and zs from the
    // profile's centroid and is added on both fibres, so either may govern.
    const double hp = c.profile.height;
    const double zs = c.profile.zs;
    const double Ip = c.profile.Ipy;
    const double outer = M * (c.hr / 2.0) / c.Iyr + Q * c.el / 4.0 * (hp - zs) / Ip;
    const double inner = M * (c.hr / 2.0 - hp) / c.Iyr + Q * c.el / 4.0 * zs / Ip;
    return std::max(outer, inner);
}

// Scaling keeps Q / M, so the point moves along its own ray and its factor changes by exactly this
// multiple.
Point scaled(const Point& p, double factor)
{
    return {p.first * factor, p.second * factor};
}

Point midpoint(const Point& a, const Point& b)
{
    return {(a.first + b.first) / 2.0, (a.second + b.second) / 2.0};
}

// An absolute tolerance of 1e-12 for small values that grows with larger ones: for x = 20000 it is
// 2e-8.
double relative(double x)
{
    return 1e-12 * std::max(1.0, std::abs(x));
}

} // namespace

TEST(ConnectorChoice, InsulationSelectsLeverWallAndLimitStress)
{
    const ConnectorChoice c80 = choice(0.13, false);
    const ConnectorChoice c120 = choice(0.13, true);
    EXPECT_DOUBLE_EQ(c80.el, 0.08);
    EXPECT_DOUBLE_EQ(c80.profile.thickness, 0.003);
    // The limit stress is checked through the corner P1, where the fibre stress must just reach
    // it.
    EXPECT_NEAR(fibreStress(c80, c80.P1.first, c80.P1.second), 5.88e8, 1e-6 * 5.88e8);
    EXPECT_DOUBLE_EQ(c120.el, 0.12);
    EXPECT_DOUBLE_EQ(c120.profile.thickness, 0.0043);
    EXPECT_NEAR(fibreStress(c120, c120.P1.first, c120.P1.second), 6.36e8, 1e-6 * 6.36e8);
    EXPECT_DOUBLE_EQ(c80.profile.height, 0.025);
    EXPECT_DOUBLE_EQ(c80.profile.width, 0.030);
    EXPECT_DOUBLE_EQ(c80.profile.radius, 0.005);
}

TEST(ConnectorChoice, PentagonCornersLieOnTheStressLimitsOfEveryRib)
{
    for (const Rib& rib : allRibs()) {
        SCOPED_TRACE(testing::Message() << "hr=" << rib.hr << " twelve=" << rib.twelve);
        const ConnectorChoice c = choice(rib.hr, rib.twelve);
        const double sigma = rib.twelve ? 6.36e8 : 5.88e8;

        EXPECT_EQ(c.P0, Point(0.0, 0.0));
        // P1 lies on the ray Q = M / el, which has the slope 12.5 for el = 0.08.
        EXPECT_NEAR(c.P1.second, c.P1.first / c.el, relative(c.P1.second));
        for (const Point& p : {c.P1, c.P2, c.P3})
            EXPECT_NEAR(fibreStress(c, p.first, p.second), sigma, 1e-9 * sigma);

        // The tension bars: two 10 mm bars at 478.26 MPa on the lever hr - 11 mm.
        const double Mmax = 2.0 * zeb::interface::stirrupBarSection().first * 4.7826e8 * (rib.hr - 0.011);
        EXPECT_NEAR(c.P4.first, Mmax, relative(Mmax));
        EXPECT_EQ(c.P4.second, 0.0);
        // P3 and P4 share the bending limit of the bars, so the side between them is vertical and
        // the moment alone decides how far a load is from it.
        EXPECT_EQ(c.P3.first, c.P4.first);

        // Convex: the sides turn clockwise from P1 to P4.
        EXPECT_DOUBLE_EQ(c.slope1, 1.0 / c.el);
        EXPECT_GT(c.slope1, c.slope2);
        // The slopes belong to the rays from the origin through P1, P2 and P3 and fall in that
        // order. Equality is allowed here because P2 and P3 coincide for some ribs.
        EXPECT_GE(c.slope2, c.slope3);
        EXPECT_GT(c.slope3, 0.0);
    }
}

TEST(ConnectorChoice, WhenBendingLimitPrecedesTheFibreKinkP2CoincidesWithP3)
{
    const ConnectorChoice c = choice(0.15, true);
    EXPECT_EQ(c.P2, c.P3);
    EXPECT_EQ(c.slope2, c.slope3);
    // Sweeps 999 rays from 0.00101 to 1.00899 times slope1, slightly past P1. With P2 and P3 in
    // one point side 2 has no length, so no ray may be assigned to it.
    for (int k = 1; k < 1000; ++k)
        EXPECT_NE(c.sector(1.0, k * 1.01 * c.slope1 / 1000.0), 2);

    // The counterpart: this rib keeps P2 and P3 apart, so all three sides can be reached. The test
    // of the sectors uses the same rib for that reason.
    const ConnectorChoice distinct = choice(0.11, false);
    EXPECT_LT(distinct.P2.first, distinct.P3.first);
}

TEST(ConnectorChoice, SectorOfLoadsOnEverySideAndCorner)
{
    const ConnectorChoice c = choice(0.11, false);
    const Point side1 = midpoint(c.P1, c.P2);
    const Point side2 = midpoint(c.P2, c.P3);
    const Point side3 = midpoint(c.P3, c.P4);
    // A ray through a corner shared by two sides counts for the side with the higher number: P2
    // gives 2 and P3 gives 3. A negative moment is reported before a negative shear when both are
    // present. Beyond P1 a small excess of slope still counts as side 1: 1.005 times slope1 is
    // accepted, 1.02 times is not.
    struct Case
    {
        const char* name;
        double M, Q;
        int sector;
    } cases[] = {
        {"no load", 0.0, 0.0, 0},
        {"negative moment", -1.0, 0.0, ConnectorChoice::NegativeMoment},
        {"negative moment and shear", -1.0, -1.0, ConnectorChoice::NegativeMoment},
        {"negative shear", 1.0, -1.0, ConnectorChoice::NegativeShear},
        {"negative shear without moment", 0.0, -1.0, ConnectorChoice::NegativeShear},
        {"shear without moment", 0.0, 1.0, ConnectorChoice::ShearWithoutMoment},
        {"moment without shear", 1.0, 0.0, 3},
        {"side 3", side3.first, side3.second, 3},
        {"corner P3", c.P3.first, c.P3.second, 3},
        {"side 2", side2.first, side2.second, 2},
        {"corner P2", c.P2.first, c.P2.second, 2},
        {"side 1", side1.first, side1.second, 1},
        {"corner P1", c.P1.first, c.P1.second, 1},
        {"just steeper than P1", 1.0, 1.005 * c.slope1, 1},
        {"steeper than the tolerance", 1.0, 1.02 * c.slope1, ConnectorChoice::OutsideSectors},
    };
    // Keeps the message about the ray outside the sectors out of the test output. GoogleTest
    // allows one stderr capture at a time, so each capture must be ended before the next begins.
    testing::internal::CaptureStderr();
    for (const Case& k : cases)
        EXPECT_EQ(c.sector(k.M, k.Q), k.sector) << k.name;
    testing::internal::GetCapturedStderr();

    // A negative shear is refused whatever its size: the sign is no part of the rib's capacity.
    for (double Q : {-1e-9, -1.0, -1e6})
        EXPECT_EQ(c.sector(c.P2.first, Q), ConnectorChoice::NegativeShear);
}

TEST(ConnectorChoice, RibFactorIsTheLoadAsMultipleOfTheCapacityAlongItsRay)
{
    for (const Rib& rib : allRibs()) {
        const ConnectorChoice c = choice(rib.hr, rib.twelve);
        // When P2 and P3 coincide, the midpoint of side 2 is that very corner, so sector 3 is
        // expected, or sector 1 if the ray is rounded to the other side.
        const int side2 = c.P2 == c.P3 ? 3 : 2;
        // A ray through a corner may be rounded to either side that meets
        // there; both give the same factor.
        struct Case
        {
            const char* name;
            Point boundary; // on the pentagon
            int sector;
            int otherSector;
        } cases[] = {
            {"corner P1", c.P1, 1, 1},
            {"side 1", midpoint(c.P1, c.P2), 1, 1},
            {"side 2", midpoint(c.P2, c.P3), side2, side2 == 3 ? 1 : 2},
            {"corner P3", c.P3, 3, side2 == 3 ? 1 : 2},
            {"side 3", midpoint(c.P3, c.P4), 3, 3},
        };
        for (const Case& k : cases) {
            for (double factor : {0.25, 1.0, 3.5}) {
                SCOPED_TRACE(testing::Message() << k.name << " hr=" << rib.hr << " twelve=" << rib.twelve
                                                << " factor=" << factor);
                // The boundary point has the factor 1, so the scaled load must return the scale:
                // 0.25 lies inside the pentagon and 3.5 far outside, and both are valid input.
                const Point load = scaled(k.boundary, factor);
                std::ostringstream log;
                const ConnectorChoice::RibFactors rf = c.ribFactors(load.first, load.second, log);
                EXPECT_TRUE(rf.sector == k.sector || rf.sector == k.otherSector) << rf.sector;
                EXPECT_NEAR(rf.eta, factor, 1e-9 * factor);
                EXPECT_EQ(rf.etaM, rf.eta);
                // On the side P3-P4 the shear factor is the shear over that of P3.
                const double etaV = rf.sector == 3 ? load.second / c.P3.second : rf.eta;
                // In the middle of side 3 the shear is half that of P3, so at factor 1 etaV is 0.5
                // while eta is 1. At the corner P3 both ways of computing it agree, so the
                // rounding of the sector does no harm.
                EXPECT_NEAR(rf.etaV, etaV, 1e-9 * factor);
            }
        }
    }
}

TEST(ConnectorChoice, ZeroLoadGivesZeroFactorsAndWritesNothing)
{
    const ConnectorChoice c = choice(0.13, true);
    std::ostringstream log;
    testing::internal::CaptureStderr();
    // A load at the origin has no ray. It is answered with sector 0 and zero factors, not as an
    // error, and leaves no line in either output.
    const ConnectorChoice::RibFactors rf = c.ribFactors(0.0, 0.0, log);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(rf.sector, 0);
    EXPECT_EQ(rf.eta, 0.0);
    EXPECT_EQ(rf.etaM, 0.0);
    EXPECT_EQ(rf.etaV, 0.0);
}

TEST(ConnectorChoice, PureMomentIsCarriedByTheBarsWithoutShearFactor)
{
    const ConnectorChoice c = choice(0.17, false);
    std::ostringstream log;
    // P4 is the capacity without shear, so 0.4 of its moment gives eta = 0.4. The ray has slope 0
    // and crosses side 3, where etaV is the shear over that of P3, here 0.
    const ConnectorChoice::RibFactors rf = c.ribFactors(0.4 * c.P4.first, 0.0, log);
    EXPECT_EQ(rf.sector, 3);
    EXPECT_NEAR(rf.eta, 0.4, 1e-12);
    EXPECT_EQ(rf.etaV, 0.0);
    EXPECT_EQ(log.str(), "{CC2D} eta=0.4, etaM=0.4, etaV=0, sector=3\n");
}

TEST(ConnectorChoice, WrongSectorFailsWithItsCodeInAllFields)
{
    const ConnectorChoice c = choice(0.11, false);
    std::ostringstream log;
    testing::internal::CaptureStderr();
    const ConnectorChoice::RibFactors rf = c.ribFactors(1000.0, -10.0, log);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(rf.sector, -12);
    EXPECT_EQ(rf.eta, -12.0);
    EXPECT_EQ(rf.etaM, -12.0);
    EXPECT_EQ(rf.etaV, -12.0);
    EXPECT_EQ(log.str(), "{CC2D} (EE) ConnectorChoice::ribFactors: wrong sector -12\n");
    std::ostringstream pentagon;
    c.printPentagon(pentagon);
    // stderr gets more than the log: the message without the log's tag, the code, and then the
    // pentagon, which ends without a line break.
    EXPECT_EQ(err, "(EE) ConnectorChoice::ribFactors: wrong sector -12\n(EE) with code -12\n" + pentagon.str());
}

TEST(ConnectorChoice, RayOutsideTheSectorsIsReported)
{
    const ConnectorChoice c = choice(0.11, false);
    std::ostringstream log;
    testing::internal::CaptureStderr();
    // The slope 20 is far above slope1 = 12.5 for el = 0.08, so no side is crossed and the message
    // names the slope that was looked up.
    const ConnectorChoice::RibFactors rf = c.ribFactors(1.0, 20.0, log);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rf.eta, ConnectorChoice::OutsideSectors);
    EXPECT_EQ(err.rfind("(EE) Cannot find 20 in [0, ", 0), 0u) << err;
    EXPECT_NE(err.find("(EE) hR=0.11, el=0.08\n"), std::string::npos) << err;
}

TEST(ConnectorChoice, IntersectionFarBeforeTheSideFails)
{
    // A side 1 that is nearly flat: a ray a little steeper than P1 meets its
    // line far before P1.
    ConnectorChoice c = choice(0.11, false);
    c.P2 = {c.P1.first + 1.0, c.P1.second};
    // The slope is a stored member, so moving P2 alone would leave it at its old value.
    c.slope2 = c.P2.second / c.P2.first;
    std::ostringstream log;
    testing::internal::CaptureStderr();
    // Side 1 is now level at the shear of P1. A ray 1.005 times as steep reaches that shear at
    // P1.first / 1.005, before the side begins, although its slope still counts as sector 1.
    const ConnectorChoice::RibFactors rf = c.ribFactors(1.0, 1.005 * c.slope1, log);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rf.sector, ConnectorChoice::IntersectionOutside);
    EXPECT_EQ(rf.eta, -2.0);
    EXPECT_NE(log.str().find("{CC2D} (EE) ConnectorChoice::ribFactors: s: -0.01 < -"), std::string::npos);
    EXPECT_NE(err.find("(EE) with code -2\n"), std::string::npos);
}

TEST(ConnectorChoice, RibHeightNotPositiveFails)
{
    ConnectorChoice c = choice(0.11, false);
    // The height is set to zero after construction, so the pentagon stays valid. The load has
    // slope 1, well within the sectors, which leaves the height as the reason for the failure.
    c.hr = 0.0;
    std::ostringstream log;
    testing::internal::CaptureStderr();
    const ConnectorChoice::RibFactors rf = c.ribFactors(100.0, 100.0, log);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(rf.eta, ConnectorChoice::RibHeightNotPositive);
    EXPECT_EQ(log.str(), "{CC2D} (EE) ConnectorChoice::ribFactors: zero rib height rh=0.000000\n");
}

TEST(ConnectorChoice, ObjectStaysUsableAfterAFailure)
{
    const ConnectorChoice c = choice(0.13, false);
    std::ostringstream log;
    testing::internal::CaptureStderr();
    c.ribFactors(-1.0, 0.0, log);
    testing::internal::GetCapturedStderr();
    // The moment of P4 alone is exactly the capacity, so a factor of 1 shows that the failed call
    // left nothing behind.
    EXPECT_NEAR(c.ribFactors(c.P4.first, 0.0, log).eta, 1.0, 1e-12);
}

TEST(ConnectorChoice, ConstructionLogsThePentagonValues)
{
    std::ostringstream log;
    ConnectorChoice c(0.11, false, log);
    const std::string text = log.str();
    std::istringstream lines(text);
    std::vector<std::string> expectedStarts = {"{CC2D} # Compute pentagon", "{CC2D}   Iyp=", "{CC2D}   zpi=",
                                               "{CC2D}   Wpi=", "{CC2D}   hr=0.11, Fs="};
    std::string line;
    for (const std::string& start : expectedStarts) {
        // ASSERT stops at the first missing line, since the comparison below would otherwise read
        // text that is not there.
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line.rfind(start, 0), 0u) << line;
    }
    // No sixth line may follow the five expected ones.
    EXPECT_FALSE(std::getline(lines, line));
    EXPECT_EQ(text.back(), '\n');
}

TEST(ConnectorChoice, PrintPentagonListsTheFiveCornersWithoutLineEnd)
{
    ConnectorChoice c = choice(0.11, false);
    // Round numbers in place of the computed corners make the whole text predictable. The value
    // printed as t is el.
    c.P1 = {1.0, 2.0};
    c.P2 = {3.0, 4.0};
    c.P3 = {5.0, 6.0};
    c.P4 = {5.0, 0.0};
    std::ostringstream out;
    c.printPentagon(out);
    EXPECT_EQ(out.str(), "Pentagon for hr=0.11, t=0.08: P0=(0, 0) P1=(1, 2) P2=(3, 4) P3=(5, 6) P4=(5, 0) ");
}
