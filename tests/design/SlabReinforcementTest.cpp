/*
 * Checks the reinforcement of a concrete slab behind a connector: the tension force from bending,
 * the minimum area, the larger of the two as required area, and the force per bar. Expected values
 * come from equilibrium of the section or from closed formulas, not from stored results. The
 * bending tests share one section and express their moments as shares of the moment at which the
 * compression zone is exhausted, so they stay within or go beyond the solvable range on purpose.
 */
#include "design/SlabReinforcement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

using namespace zeb::interface;

namespace {

// Stress block coefficients: the block's compression is alphaR * fcd * l * x * d, and its
// resultant lies ka * x * d below the compressed edge.
const double alphaR = 17.0 / 21.0;
const double ka = 99.0 / 238.0;

// A 200 mm slab behind a connector with 130 mm ribs, 1 m wide; the bending
// depth is hr + 15 mm = 145 mm, the minimum-reinforcement depth h - 35 mm.
const double h = 0.2;
const double hr = 0.13;
const double l = 1.0;
const double d = 0.145;
const double fcd = 2e7;
const double fctm = 2e6;
const double fyd = 4e8;

// The moment at which the compression zone is exhausted (zero discriminant).
double exhaustingMoment()
{
    // Equilibrium gives mu = alphaR * (x - ka * x * x), whose largest value is alphaR / (4 * ka)
    // at x = 1 / (2 * ka). The quotient is this value expanded by alphaR, about 0.4865, which
    // makes the moment about 204.6e3 for the section above.
    const double mu = 0.655328798185941 / 1.346938775510204;
    return mu * fcd * l * d * d;
}

// Varies only moment and normal force on the shared section; the log is dropped.
double force(double M, double N = 0.0)
{
    std::ostringstream log;
    return bendingTensionForce(M, N, h, hr, l, fcd, log);
}

} // namespace

// Equilibrium of the section: the compression of the stress block
// alphaR * fcd * l * x * d equals the tension F, and F times the lever
// z = (1 - ka * x) * d equals the moment.
TEST(SlabReinforcement, TensionForceBalancesTheCompressionZone)
{
    for (double share : {0.01, 0.2, 0.5, 0.9, 0.999}) {
        SCOPED_TRACE(share);
        const double M = share * exhaustingMoment();
        const double F = force(M);
        // Works backwards from the returned force: the lever follows from the moment, x from the
        // lever, and the compression computed from x must give the force again. At half the
        // exhausting moment z / d is about 0.854 and x about 0.352.
        const double z = M / F;
        const double x = (1.0 - z / d) / ka;
        EXPECT_NEAR(alphaR * fcd * l * x * d, F, 1e-9 * F);
        EXPECT_GT(z, 0.5 * d);
        EXPECT_LT(z, d);
    }
}

TEST(SlabReinforcement, HoggingMomentNeedsTheSameTensionAsSagging)
{
    const double M = 0.3 * exhaustingMoment();
    EXPECT_EQ(force(-M), force(M));
    EXPECT_EQ(force(-M, -5000.0), force(M, 5000.0));
}

TEST(SlabReinforcement, TensionForceAddsToTheBendingTension)
{
    EXPECT_EQ(force(0.0, 0.0), 0.0);
    // Without a moment the normal force is returned as it is, by magnitude, so both signs give the
    // same tension.
    EXPECT_EQ(force(0.0, 12500.0), 12500.0);
    EXPECT_EQ(force(0.0, -12500.0), 12500.0);
    const double M = 0.4 * exhaustingMoment();
    EXPECT_NEAR(force(M, 3000.0), force(M) + 3000.0, 1e-9 * force(M));
}

TEST(SlabReinforcement, MomentJustBelowExhaustionHalvesTheLever)
{
    // With s the share of the exhausting moment, z / d = (1 + sqrt(1 - s)) / 2. The missing 1e-9
    // therefore still shifts the lever by about 1.6e-5 * d, which the tolerance of 1e-4 * d has to
    // cover. The limit for x is 1 / (2 * ka), about 1.202.
    const double M = exhaustingMoment() * (1.0 - 1e-9);
    const double z = M / force(M);
    EXPECT_NEAR(z, 0.5 * d, 1e-4 * d);
    EXPECT_NEAR((1.0 - z / d) / ka, 1.202, 1e-3);
}

TEST(SlabReinforcement, ExhaustedOrDegenerateSectionRaisesTheBendingError)
{
    // Each case spoils one input of an otherwise valid section. The thicknesses 0.03 and 0.035
    // make the depth h - 0.035 negative and exactly zero, while the bending depth depends on the
    // rib height and stays valid.
    struct Case
    {
        const char* name;
        double M, h, l, fcd, fyd;
    } cases[] = {
        {"zero discriminant", exhaustingMoment(), h, l, fcd, fyd},
        {"moment above exhaustion", 2.0 * exhaustingMoment(), h, l, fcd, fyd},
        {"no width", 1000.0, h, 0.0, fcd, fyd},
        {"no width, no moment", 0.0, h, 0.0, fcd, fyd},
        {"no concrete strength", 1000.0, h, l, 0.0, fyd},
        {"section thinner than the cover", 1000.0, 0.03, l, fcd, fyd},
        {"no cover depth, no moment", 0.0, 0.035, l, fcd, fyd},
        {"no steel strength", 1000.0, h, l, fcd, 0.0},
        {"moment not a number", std::nan(""), h, l, fcd, fyd},
    };
    for (const Case& k : cases) {
        std::ostringstream log;
        try {
            const double As = plateReinforcement(k.M, 0.0, k.h, hr, k.l, k.fcd, fctm, k.fyd, log);
            ADD_FAILURE() << k.name << ": no error, As=" << As;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Error computing bending resistant of plate") << k.name;
            const std::string text = log.str();
            // The message with its line end is 43 characters long and must close the log; whatever
            // was logged before it is ignored.
            EXPECT_EQ(text.substr(text.size() - 43), "Error computing bending resistant of plate\n") << k.name;
        }
    }
}

TEST(SlabReinforcement, MinimumReinforcementUsesTheSlabDepthWhateverTheRibHeight)
{
    const double fyk = 1.15 * fyd;
    std::ostringstream log;
    const double reference = minimumReinforcement(h, 0.11, l, fctm, fyk, log);
    for (double ribHeight : {0.05, 0.13, 0.19, 0.5})
        EXPECT_EQ(minimumReinforcement(h, ribHeight, l, fctm, fyk, log), reference) << ribHeight;
}

TEST(SlabReinforcement, MinimumReinforcementTakesTheGoverningRule)
{
    const double depth = h - 0.035;
    const double fyk = 500e6;
    struct Case
    {
        double fctm;
        double expected;
    } cases[] = {
        {2.0e6, 0.0013 * l * depth},             // fctm / fyk = 0.004 < 0.005
        {2.5e6, 0.0013 * l * depth},             // exactly 0.005: both rules agree
        {3.2e6, 0.26 * l * depth * 3.2e6 / fyk}, // 0.0064 > 0.005
    };
    for (const Case& k : cases) {
        std::ostringstream log;
        EXPECT_NEAR(minimumReinforcement(h, hr, 2.0 * l, k.fctm, fyk, log), 2.0 * k.expected, 1e-15) << k.fctm;
    }
}

TEST(SlabReinforcement, RequiredAreaIsTheLargerOfBendingAndMinimum)
{
    std::ostringstream log;
    const double Asmin = minimumReinforcement(h, hr, l, fctm, 1.15 * fyd, log);

    EXPECT_EQ(plateReinforcement(0.0, 0.0, h, hr, l, fcd, fctm, fyd, log), Asmin);

    const double small = 1000.0;
    // Guards the premise: about 6900 / 4e8 = 1.7e-5 lies well below the minimum of 2.145e-4. The
    // large moment below needs about 2.6e-3, so there bending governs.
    ASSERT_LT(force(small) / fyd, Asmin);
    EXPECT_EQ(plateReinforcement(small, 0.0, h, hr, l, fcd, fctm, fyd, log), Asmin);

    const double large = 0.6 * exhaustingMoment();
    ASSERT_GT(force(large) / fyd, Asmin);
    EXPECT_EQ(plateReinforcement(large, 0.0, h, hr, l, fcd, fctm, fyd, log), force(large) / fyd);
}

TEST(SlabReinforcement, LogIsOnePieceWithoutLineEnd)
{
    std::ostringstream log;
    plateReinforcement(0.0, 0.0, h, hr, l, fcd, fctm, fyd, log);
    EXPECT_EQ(log.str(), ", Fs=0 (d=0.145, c=0, r=0.655329, x=0, z=0.145), Asmin=0.0002145 (d=0.165), "
                         "As=0.0002145(fcd=2e+07, fctm=2e+06, fyd=4e+08)");
}

TEST(SlabReinforcement, BarForceSharesTheMomentAmongTheBarsOfAllRibs)
{
    // The lever is the height less 0.011, and the values fit M / (2 * n * lever): 1000 / (2 * 1 *
    // 0.1) = 5000, and a quarter of that for four ribs.
    EXPECT_NEAR(barForce(1000.0, 0.111, 1), 5000.0, 1e-9);
    EXPECT_NEAR(barForce(-1000.0, 0.111, 1), 5000.0, 1e-9);
    EXPECT_NEAR(barForce(1000.0, 0.111, 4), 1250.0, 1e-9);
    EXPECT_EQ(barForce(0.0, 0.15, 2), 0.0);
}

TEST(SlabReinforcement, BarForceRefusesNoRibsAndNoLever)
{
    EXPECT_THROW(barForce(1000.0, 0.13, 0), std::invalid_argument);
    // A height of exactly 0.011 leaves a lever of zero, which would otherwise be a division by
    // zero.
    EXPECT_THROW(barForce(1000.0, 0.011, 1), std::invalid_argument);
}

TEST(SlabReinforcement, NearlyZeroBelowTwoToTheMinus26)
{
    // The bound itself, about 1.49e-8, no longer counts as zero. nextafter gives the closest
    // double below it, so the two rows around it pin the comparison as strict.
    const double limit = std::ldexp(1.0, -26);
    struct Case
    {
        double x;
        bool nearlyZero;
    } cases[] = {
        {0.0, true},
        {-0.0, true},
        {std::nextafter(limit, 0.0), true},
        {-std::nextafter(limit, 0.0), true},
        {limit, false},
        {-limit, false},
        {1.0, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(isNearlyZero(k.x), k.nearlyZero) << k.x;
}
